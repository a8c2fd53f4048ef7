/*
 * Turns typed form and table codes into criteria and erases from a row set the rows that meet none
 * of them. AddCriteria parses the text into a map from form code to table codes, and
 * FormFilter::apply tests the rows through the columns that filterFields names for their
 * directory. An empty map, or a directory without an entry, leaves the set as it is.
 */
#include "exchange/directories/form_filter.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>

namespace exchange {

namespace {

/// The columns of a directory that hold a form code, a table code and formulas; each may be empty.
struct FilterFields
{
    QString form;
    QString table;
    QStringList formulas = {};
};

const QHash<QString, FilterFields>& filterFields()
{
    static const QHash<QString, FilterFields> fields = {
        {"SFORMS", {"SHIFR", {}}},
        {"STABLES", {"SHIFR", "TABL"}},
        {"SPRAZ", {"SHIFR", {}}},
        {"SRAS", {{}, "NZAP"}},
        {"SCOL", {"SHIFR", "TABL"}},
        {"WCONG", {"SHIFR", "TABL"}},
        {"WCONV", {"SHIFR", "TABL"}},
        {"WCONMT", {"SHIFR", "TABL", {"PVIR"}}},
        {"WCONMF", {{}, "TABL", {"PVIR"}}},
        {"WCONMG", {"SHIFR", "TABL", {"CHISLIT", "ZNAMEN"}}},
        {"SPPOK", {"SHIFR", {}, {"CHISLIT", "ZNAMET"}}},
        {"PMAKET", {{}, "TABL"}},
        {"SUM47", {{}, "TABL", {"ALG47"}}},
        {"SFOTA", {"SHIFR", "TABL"}},
        {"WTABL", {"SHIFR", "TABL"}},
        {"SZAG", {{}, "NZAP"}},
        {"SHAPKA", {{}, "NSHAP"}},
    };
    return fields;
}

bool isFormCode(const QString& code)
{
    return (code.startsWith(u'F') || code.startsWith(u'P')) && code.size() <= 8;
}

QStringList formCodesOf(const QString& value)
{
    if (!value.contains(u'-'))
        return isFormCode(value) ? QStringList{value} : QStringList();

    // The back reference makes both ends share a letter, so F1-P3 gives no codes. The ends may
    // come in either order, and numbers are padded to two digits: F11-F9 gives F09, F10 and F11.
    static const QRegularExpression range(R"(^([FP])([0-9]{1,7})\s*-\s*\1([0-9]{1,7})$)");
    const QRegularExpressionMatch match = range.match(value);
    if (!match.hasMatch())
        return {};
    // No form has a number beyond this, and a slip of the keyboard must not make millions of criteria.
    constexpr int lastNumber = 9999;
    const auto [from, to] = std::minmax({match.captured(2).toInt(), match.captured(3).toInt()});
    QStringList codes;
    for (int number = from; number <= std::min(to, lastNumber); ++number)
        codes << match.captured(1) + QString::number(number).rightJustified(2, u'0');
    return codes;
}

bool belongsToForm(const QString& table, const QString& form)
{
    // At least one digit must follow the form code: F1001 is a table of F10, F10 itself is not.
    static const QRegularExpression number("^[0-9]+$");
    return table.startsWith(form) && number.match(table.mid(form.size())).hasMatch();
}

/// Indicator algorithms are kept under the code of the report form.
QString CheckShifrCorrection(const QString& directory, const QString& form)
{
    return directory == u"SPPOK" && form.startsWith(u'P') ? u'F' + form.mid(1) : form;
}

bool mentions(const QString& formula, const QString& form, const std::set<QString>& tables)
{
    const auto isMentioned = [&](const QString& code) { return formula.contains(code, Qt::CaseInsensitive); };
    // Once tables are chosen, a mention of the form alone is not enough; one of the table codes
    // must occur in the formula.
    return tables.empty() ? isMentioned(form) : std::ranges::any_of(tables, isMentioned);
}

} // namespace

void AddCriteria(FormCriteria& criteria, const QString& formsText, const QString& tablesText)
{
    const QStringList typedTables = tablesText.toUpper().split(u',');
    for (const QString& value : formsText.toUpper().split(u',')) {
        for (const QString& form : formCodesOf(value.trimmed())) {
            // The entry is made even if no typed table belongs to the form; an empty set stands
            // for all tables of the form.
            std::set<QString>& tables = criteria[form];
            for (const QString& table : typedTables) {
                if (belongsToForm(table.trimmed(), form))
                    tables.insert(table.trimmed());
            }
        }
    }
}

bool IsTableInFilterOptions(const QString& directory)
{
    return filterFields().contains(directory);
}

void FormFilter::apply(const QString& directory, RowSet& set, Use use) const
{
    if (criteria.empty() || !IsTableInFilterOptions(directory))
        return;

    const FilterFields fields = filterFields().value(directory);
    const auto position = [&](const QString& name) {
        // -1 stands for a column that the directory does not have; the tests below check the sign
        // before they compare the row's code.
        return name.isEmpty() ? -1 : requireColumns(set.columns, {name}).front();
    };
    const int formColumn = position(fields.form);
    const int tableColumn = position(fields.table);
    // Outside algorithmTables the list is empty, so a mention in a formula cannot keep a row.
    const std::vector<int> formulaColumns =
        requireColumns(set.columns, algorithmTables.contains(directory) ? fields.formulas : QStringList());

    std::erase_if(set.rows, [&](const Row& row) {
        const QString rowForm = row.value(formColumn).toString().trimmed();
        const QString rowTable = row.value(tableColumn).toString().trimmed();
        const auto holdsForm = [&](const QString& form) {
            return use == Use::Import ? rowTable.contains(form) : rowTable.startsWith(form);
        };
        return std::ranges::none_of(criteria, [&](const auto& criterion) {
            const QString& form = criterion.first;
            const std::set<QString>& tables = criterion.second;
            // Without a form column the form is judged by the table code, unless tables are
            // chosen, which then decide alone in the test below. With the form F10 and no tables,
            // an import keeps a row whose table code contains F10, another use only one that
            // starts with it.
            const bool ofForm =
                formColumn < 0 ? !tables.empty() || holdsForm(form) : rowForm == CheckShifrCorrection(directory, form);
            if (ofForm && (tableColumn < 0 || tables.empty() || tables.contains(rowTable)))
                return true;
            return std::ranges::any_of(formulaColumns,
                                       [&](int column) { return mentions(row[column].toString(), form, tables); });
        });
    });
}

} // namespace exchange
