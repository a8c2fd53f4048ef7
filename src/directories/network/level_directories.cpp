/*
 * Builds the complete description of a level's directory: its select, columns, defaults, checks
 * and print layout. levelDirectory() puts it together from helpers that take the level, while
 * table and field names come from network_levels. The select lists the children of one parent,
 * whose codes the caller must put into the parameters. The check runs later on a record, and the
 * first rule that fails gives the message and the field it concerns.
 */
#include "directories/network/level_directories.h"

#include "directories/frame/directory_print.h"
#include "directories/network/facility_codes.h"
#include "directories/network/network_levels.h"

#include <QRegularExpression>

namespace directories {

namespace {

// What the user reads about one level: the titles of the directory and its columns, then a message
// for each way the common checks can refuse a node.
struct LevelTexts
{
    QString title;
    QString codeTitle, nameTitle;
    QString noCode, codeNotPositive, noName, noNumber;
};

LevelTexts textsOf(NetworkLevel level)
{
    // The entries stand in the order of NetworkLevels, since the depth less one picks them: a
    // group has depth 2 and gets entry 1. For the root at() throws.
    const std::array<LevelTexts, NetworkLevels.size()> texts{{
        {QObject::tr("Довідник областей"), QObject::tr("Обл. код"), QObject::tr("Обл. назва"),
         QObject::tr("Потрібно ввести код області!"), QObject::tr("Код області повинен бути більше нуля!"),
         QObject::tr("Потрібно ввести назву області!"), QObject::tr("Потрібно ввести № п/п області!")},
        {QObject::tr("Довідник груп"), QObject::tr("Гр. код"), QObject::tr("Гр. назва"),
         QObject::tr("Потрібно ввести код групи!"), QObject::tr("Код групи повинен бути більше нуля!"),
         QObject::tr("Потрібно ввести назву групи!"), QObject::tr("Потрібно ввести № п/п групи!")},
        {QObject::tr("Довідник територій"), QObject::tr("Тер. код"), QObject::tr("Тер. назва"),
         QObject::tr("Потрібно ввести код території!"), QObject::tr("Код території повинен бути більше нуля!"),
         QObject::tr("Потрібно ввести назву території!"), QObject::tr("Потрібно ввести № п/п території!")},
        {QObject::tr("Довідник ЛПЗ"), QObject::tr("ЛПЗ код"), QObject::tr("ЛПЗ назва"),
         QObject::tr("Потрібно ввести код ЛПЗ!"), QObject::tr("Код ЛПЗ повинен бути більше нуля!"),
         QObject::tr("Потрібно ввести назву ЛПЗ!"), QObject::tr("Потрібно ввести № п/п ЛПЗ!")},
        {QObject::tr("Довідник підрозділів"), QObject::tr("Підр. код"), QObject::tr("Підр. назва"),
         QObject::tr("Потрібно ввести код підрозділа!"), QObject::tr("Код підрозділа повинен бути більше нуля!"),
         QObject::tr("Потрібно ввести назву підрозділа!"), QObject::tr("Потрібно ввести № п/п підрозділа!")},
    }};
    return texts.at(depthOf(level) - 1);
}

std::optional<Refusal> checkCode(NetworkLevel level, const DirectoryRecord& node)
{
    const QString code = codeField(level);
    if (node.isBlank(code))
        return Refusal{textsOf(level).noCode, code};
    if (node.number(code) <= 0)
        return Refusal{textsOf(level).codeNotPositive, code};
    return {};
}

std::optional<Refusal> checkNameAndNumber(NetworkLevel level, const DirectoryRecord& node)
{
    if (node.isBlank(nameField(level)))
        return Refusal{textsOf(level).noName, nameField(level)};
    if (node.isBlank("NUM"))
        return Refusal{textsOf(level).noNumber, "NUM"};
    return {};
}

std::optional<Refusal> checkNode(NetworkLevel level, const DirectoryRecord& node)
{
    if (auto refusal = checkCode(level, node))
        return refusal;
    return checkNameAndNumber(level, node);
}

// Takes the place of checkNode() for facilities: the type is compared with the code between the
// code check and the name check, and the register code comes last. It may read the database, and
// so may throw DatabaseError.
std::optional<Refusal> checkFacility(const DirectoryRecord& facility)
{
    if (auto refusal = checkCode(NetworkLevel::Facility, facility))
        return refusal;
    // The type is optional; without one, neither its existence nor its match with the code is
    // looked at.
    if (!facility.isBlank("LPU_TYPE")) {
        const qint64 type = facility.value("LPU_TYPE").toLongLong();
        // A type may be deleted while it is in use, which must not lock its facilities.
        if (facility.hasChanged("LPU_TYPE") && !facilityTypeExists(type))
            return Refusal{unknownFacilityTypeText(), "LPU_TYPE"};
        const auto code = qint64(facility.number("NLPU"));
        // Code 10512 divided by 100 gives 105 and must stand with type 105; a code from 1 to 99
        // carries no type and goes with any. This is required of an unchanged type too.
        if (code >= CodesPerType && code / CodesPerType != type) {
            return Refusal{QObject::tr("Код ЛПЗ не відповідає вказаному типу ЛПЗ!") + "\r\n\r\n" + facilityCodeHelp(),
                           "LPU_TYPE"};
        }
    }
    if (auto refusal = checkNameAndNumber(NetworkLevel::Facility, facility))
        return refusal;

    // The optional group lets an empty field through, and the anchors refuse digits with anything
    // around them: 7 or 11 digits fail.
    static const QRegularExpression registerCode(QRegularExpression::anchoredPattern("([0-9]{8,10})?"));
    if (!registerCode.match(facility.text("KOD_EDRPOU")).hasMatch())
        return Refusal{QObject::tr("Поле \"Код ЄДРПОУ\" повинно мати 8-10 цифр!"), "KOD_EDRPOU"};
    return {};
}

QString selectOf(NetworkLevel level)
{
    // For a territory this gives n.*, p1.NAZV F_1 and p2.NAZV F_2, with SOBL joined as p1 on OBL,
    // and SGRUP as p2 on OBL and NGR.
    QString fields = "n.*";
    QString joins;
    for (int depth = 1; depth < depthOf(level); ++depth) {
        const auto parent = NetworkLevel(depth);
        const QString alias = u'p' + QString::number(depth);
        QStringList terms;
        for (const QString& field : keyFields(parent))
            terms << QString("%1.%2 = n.%2").arg(alias, field);
        fields += QString(", %1.%2 %3").arg(alias, nameField(parent), joinedNameField(parent));
        // A left join keeps a node in the list even when its parent's row is missing.
        joins += QString(" left join %1 %2 on %3").arg(levelTable(parent), alias, terms.join(" and "));
    }
    if (level == NetworkLevel::Subdivision) {
        fields += ", t.NAME PODRAZD_TYPE_NAME";
        joins += " left join SPODRTYPE t on t.PODRTYPE = n.PODRTYPE";
    }
    // A region has only the root above it, so the list of parent fields is empty and the condition
    // becomes 1 = 1.
    return QString("select %1 from %2 n%3 where %4 order by n.%5")
        .arg(fields, levelTable(level), joins, pathCondition(keyFields(levelAbove(level)), "n"), codeField(level));
}

QList<GridColumn> levelColumns(NetworkLevel level)
{
    constexpr int codeWidth = 52;
    const int depth = depthOf(level);
    // Wide enough for the whole name of a region or a district.
    constexpr int parentNameWidth = 150;
    // Each parent takes 52 + 150 = 202 of the width, so the room for the level's own name shrinks
    // with its depth.
    const int ownNameWidth = std::array{600, 480, 330, 220, 130}[depth - 1];

    QList<GridColumn> columns;
    for (int above = 1; above < depth; ++above) {
        const auto parent = NetworkLevel(above);
        columns << GridColumn{codeField(parent), textsOf(parent).codeTitle, codeWidth}
                << GridColumn{joinedNameField(parent), textsOf(parent).nameTitle, parentNameWidth};
    }
    // Must run before the level's own columns are added. The parent columns hold the same value in
    // every row, as the list has a single parent.
    for (GridColumn& column : columns)
        column.hasFilterCell = false;
    if (level == NetworkLevel::Facility)
        columns << GridColumn{"LPU_TYPE", QObject::tr("Тип ЛПЗ"), codeWidth};
    columns << GridColumn{codeField(level), textsOf(level).codeTitle, 64}
            << GridColumn{nameField(level),
                          level == NetworkLevel::Region ? QObject::tr("Назва") : textsOf(level).nameTitle,
                          ownNameWidth};
    if (level == NetworkLevel::Facility)
        columns << GridColumn{"KOD_EDRPOU", QObject::tr("Код ЄДРПОУ"), 90};
    if (level == NetworkLevel::Subdivision)
        columns << GridColumn{"PODRAZD_TYPE_NAME", QObject::tr("Тип підрозділу"), 100};
    return columns << GridColumn{"NUM", QObject::tr("№ п/п"), 60};
}

std::function<void(Sheet&)> pageFitOf(NetworkLevel level)
{
    switch (level) {
    case NetworkLevel::Group:
        return narrowedColumns({{2, 1, 1}, {4, 4, 5}});
    case NetworkLevel::Territory:
        return narrowedColumns({{2, 1, 1}, {4, 1, 3}, {6, 3, 4}});
    case NetworkLevel::Facility:
        return narrowedColumns({{2, 1, 1}, {4, 2, 2}, {6, 3, 4}, {9, 3, 4}});
    case NetworkLevel::Subdivision:
        return narrowedColumns({{2, 1, 1}, {4, 2, 2}, {6, 3, 4}, {8, 3, 4}, {10, 3, 4}, {11, 3, 4}});
    default:
        return cappedColumns({2}, 105, 159);
    }
}

QVariantMap defaultsOf(NetworkLevel level)
{
    if (level == NetworkLevel::Facility)
        return {{"PRIMARY_LEVEL", 0}, {"SECONDARY_LEVEL", 0}, {"TERTIARY_LEVEL", 0}};
    if (level == NetworkLevel::Subdivision)
        return {{"PODRTYPE", 0}};
    return {};
}

} // namespace

Directory levelDirectory(NetworkLevel level)
{
    // The parent key is empty here, so the parameters have their names but not yet the codes of a
    // real parent.
    return {
        .table = levelTable(level),
        .select = selectOf(level),
        .parameters = pathParameters(keyFields(levelAbove(level)), {}),
        .keyFields = keyFields(level),
        .columns = withPrintWidths(levelColumns(level)),
        .defaults = defaultsOf(level),
        .check =
            [level](DirectoryRecord& node) {
                // The lambda holds its own copy of level, as the check runs after levelDirectory()
                // has returned.
                return level == NetworkLevel::Facility ? checkFacility(node) : checkNode(level, node);
            },
        .codeField = codeField(level),
        .title = textsOf(level).title,
        .sheet = {.fit = pageFitOf(level)},
    };
}

QString unknownFacilityTypeText()
{
    return QObject::tr("Даний код типу ЛПЗ відсутній в довіднику!");
}

} // namespace directories
