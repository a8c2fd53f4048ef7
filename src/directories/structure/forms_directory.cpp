/*
 * Describes the directories of forms and of their sections, each as one Directory value with its
 * query, key, columns and check. The checks get the edited record and return a Refusal with a
 * message, or nothing when the record may pass. The form check also changes the record, and asks
 * the dependency check before a code in use is replaced.
 */
#include "directories/structure/forms_directory.h"

#include "directories/frame/directory_print.h"
#include "directories/frame/lookups.h"
#include "directories/structure/directory_dependencies.h"

#include <QRegularExpression>

namespace directories {

namespace {

std::optional<Refusal> checkForm(DirectoryRecord& form)
{
    // F or P and then two or three characters other than a space: "F01" and "P123" pass, "F1" and
    // "f01" do not.
    static const QRegularExpression rule("^[FP][^ ]{2,3}$");
    const QString code = form.text("SHIFR").trimmed();
    // Stores the trimmed code, or blanks one that breaks the rule, so that the next test refuses a
    // malformed code and a missing one alike.
    form.set("SHIFR", rule.match(code).hasMatch() ? code : QString());
    if (form.isBlank("SHIFR"))
        return Refusal{QObject::tr("Потрібно ввести код форми!"), "SHIFR"};
    if (form.isBlank("NAZV"))
        return Refusal{QObject::tr("Потрібно ввести назву форми!"), "NAZV"};

    QString message;
    // Dependent rows still hold the old code, so that is the one looked up. A new record has none
    // to look for.
    if (!form.isNew() && form.hasChanged("SHIFR")
        && TDirectoryDependencies::isFormDirectoryDependenciesExists(form.oldText("SHIFR"), message))
        return Refusal{message};
    return {};
}

// Stops at the first blank field, in the order form, code, name, and names that field in the
// refusal.
std::optional<Refusal> checkSection(DirectoryRecord& section)
{
    if (section.isBlank("SHIFR"))
        return Refusal{QObject::tr("Потрібно вибрати форму!"), "SHIFR"};
    if (section.isBlank("NOMRAZ"))
        return Refusal{QObject::tr("Потрібно ввести код розрізу!"), "NOMRAZ"};
    if (section.isBlank("NAZRAZ"))
        return Refusal{QObject::tr("Потрібно ввести назву розрізу!"), "NAZRAZ"};
    return {};
}

} // namespace

Directory formsDirectory()
{
    return {
        .table = "SFORMS",
        .select = "select * from sforms order by SHIFR, NAZV",
        .keyFields = {"SHIFR"},
        .columns = {{"SHIFR", QObject::tr("Код"), 80},
                    {.field = "NAZV", .title = QObject::tr("Назва"), .width = 760, .printWidth = 1600}},
        .check = checkForm,
        .uniqueFields = 1,
        .codeField = "SHIFR",
        .title = QObject::tr("Довідник форм"),
        .sheet = {.withRequisites = true, .fit = cappedColumns({2, 3}, 112, 175)},
    };
}

// The key is the form together with the section code, so the section code alone does not identify
// a row.
Directory sectionsDirectory()
{
    return {
        .table = "SPRAZ",
        .select = "select * from spraz order by SHIFR, NOMRAZ",
        .keyFields = {"SHIFR", "NOMRAZ"},
        .columns = {{.field = "SHIFR", .title = QObject::tr("Код форми"), .width = 90, .filterValues = formsWithTables},
                    {"NOMRAZ", QObject::tr("Код розрізу"), 90},
                    {.field = "NAZRAZ", .title = QObject::tr("Назва розрізу"), .width = 660, .printWidth = 1300}},
        .check = checkSection,
        .uniqueFields = 2,
        .codeField = "NOMRAZ",
        .title = QObject::tr("Довідник розрізів"),
        .sheet = {.fit = narrowedColumn(1)},
    };
}

} // namespace directories
