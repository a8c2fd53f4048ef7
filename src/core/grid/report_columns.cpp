/*
 * Describes the columns of a report table for a grid: captions, editing, order and remembered
 * layout. The array standardColumns drives most of it: findStandard looks a field up there, and
 * its kind decides defaults, sorting and what is saved. reportColumns reads the layout from the
 * ini file that SaveCol writes, both through rememberedLayout. AddNPP works afterwards on the
 * finished list, since its labels follow the order and visibility of the columns.
 */
#include "core/grid/report_columns.h"

#include "core/folders.h"
#include "core/grid/column_widths.h"
#include "core/grid/read_only_columns.h"
#include "core/log.h"
#include "core/messages.h"
#include "core/report/table_facts.h"
#include "core/report/year_expression.h"
#include "platform/files/file_io.h"
#include "platform/files/ini_file.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <stdexcept>

namespace {

using enum ReportColumnKind;

// The position of an entry in the array below is also its usual place in the grid, so moving one
// reorders the columns. An entry without a caption shows its field name.
struct StandardColumn
{
    const char* field;
    ReportColumnKind kind;
    int width;
    const char* caption;
};

constexpr StandardColumn standardColumns[] = {
    {"OGOD", KeyCode, 28, QT_TRANSLATE_NOOP("ReportColumns", "Рік")},
    {"ROZ", KeyCode, 24, QT_TRANSLATE_NOOP("ReportColumns", "Роз. код")},
    {"ROZN", KeyName, 111, QT_TRANSLATE_NOOP("ReportColumns", "Розріз")},
    {"OBL", KeyCode, 27, QT_TRANSLATE_NOOP("ReportColumns", "Обл. код")},
    {"OBLN", KeyName, 56, QT_TRANSLATE_NOOP("ReportColumns", "Область")},
    {"NGR", KeyCode, 19, QT_TRANSLATE_NOOP("ReportColumns", "Гр. код")},
    {"GRN", KeyName, 34, QT_TRANSLATE_NOOP("ReportColumns", "Група")},
    {"TER", KeyCode, 25, QT_TRANSLATE_NOOP("ReportColumns", "Тер. код")},
    {"TERN", KeyName, 54, QT_TRANSLATE_NOOP("ReportColumns", "Територія")},
    {"NLPU", KeyCode, 25, QT_TRANSLATE_NOOP("ReportColumns", "ЛПЗ код")},
    {"LPUN", KeyName, 25, QT_TRANSLATE_NOOP("ReportColumns", "ЛПЗ")},
    {"NPODRAZD", KeyCode, 25, QT_TRANSLATE_NOOP("ReportColumns", "Підр. код")},
    {"NPODRAZDN", KeyName, 25, QT_TRANSLATE_NOOP("ReportColumns", "Підрозділ")},
    {"SHSTR1", Row, 34, "№ п/п"},
    {"NAIM", Row, 328, QT_TRANSLATE_NOOP("ReportColumns", "Найменування")},
    {"SHSTR", Internal, 0, nullptr},
    {"SHOWFIRST", Internal, 0, nullptr},
    {"LPART", Difference, 41, QT_TRANSLATE_NOOP("ReportColumns", "Л-знач.")},
    {"RPART", Difference, 41, QT_TRANSLATE_NOOP("ReportColumns", "П-знач.")},
    {"DIF", Difference, 41, QT_TRANSLATE_NOOP("ReportColumns", "Різниця")},
};

const QString frozenKey = "FrozenCols";

const StandardColumn* findStandard(const QString& field)
{
    const auto found = std::ranges::find_if(standardColumns, [&](const StandardColumn& column) {
        return field.compare(QLatin1String(column.field), Qt::CaseInsensitive) == 0;
    });
    // The result points into the array, which lets place work out the entry's position by
    // subtraction.
    return found == std::end(standardColumns) ? nullptr : found;
}

bool isKey(ReportColumnKind kind)
{
    return kind == KeyCode || kind == KeyName;
}

IniFile rememberedLayout()
{
    // The file is named after the executable and not after a table, so one layout serves all
    // report tables.
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    return IniFile(resolvePath(GetIniDir() + program + ".INI"));
}

void applyStandard(GridColumn& column, const StandardColumn& standard, const IniFile& remembered)
{
    column.width = standard.width;
    // Until the user's choice is read below, only the row columns show; keys, differences and
    // internal columns start hidden.
    column.visible = standard.kind == Row;
    column.alignment = standard.kind == KeyCode || standard.kind == Difference ? Qt::AlignRight : Qt::AlignLeft;
    column.sortable = standard.kind != Difference;
    if (isKey(standard.kind) || standard.kind == Row) {
        // The standard width set above serves as the default for a column that has never been
        // saved.
        column.width = remembered.readInteger(standard.field, "Width", column.width);
        column.visible = remembered.readBool(standard.field, "Visible", column.visible);
    }
}

/// Keys in the user's order, the row columns, the values and the rest as they come, and the differences last.
std::tuple<int, int, int> place(const GridColumn& column, const IniFile& remembered)
{
    const StandardColumn* standard = findStandard(column.field);
    if (!standard)
        return {2, 0, 0};
    // Tuples compare from the left, so the group decides first. NAIM gives {1, 14, 0} and stands
    // after any key and before any value column. For keys the usual position comes third, to
    // settle two equal remembered indexes.
    const int usual = int(standard - standardColumns);
    if (isKey(standard->kind))
        return {0, remembered.readInteger(standard->field, "Index", usual), usual};
    return {standard->kind == Difference ? 3 : 1, usual, 0};
}

} // namespace

ReportColumnKind reportColumnKind(const QString& field)
{
    if (const StandardColumn* standard = findStandard(field))
        return standard->kind;
    return valueColumnNumber(field) ? Value : Other;
}

bool isUnsizedKeyName(const GridColumn& column)
{
    const StandardColumn* standard = findStandard(column.field);
    // A width is taken for unchanged when it equals the standard one, so a user who sets exactly
    // that width is not told apart.
    return standard && standard->kind == KeyName && column.width == standard->width;
}

QString ProcessYear(const QString& caption, int year)
{
    const qsizetype open = caption.indexOf('{');
    const qsizetype close = caption.indexOf('}');
    if (open < 0 || close < 0)
        return caption;
    try {
        // For the year 2024, "{рік-1}" becomes "2024-1" before it is calculated. Just the first
        // opening and the first closing brace count; the text around them is kept.
        QString expression = close > open ? caption.mid(open + 1, close - open - 1) : QString();
        return caption.left(open) + CalcOgodExpr(expression.replace("рік", QString::number(year)))
               + caption.mid(close + 1);
    } catch (const std::invalid_argument&) {
        ShowErr(QObject::tr("Помилка синтаксису назви графи: ") + '\r' + caption);
        // A faulty caption gets a fixed text instead of an exception, so the other columns are
        // still built.
        return QObject::tr("Назву стовпця не визначено!");
    }
}

QString GetColName(const TableFacts& table, const QString& field, int year)
{
    if (const auto number = valueColumnNumber(field)) {
        const QString caption = table.columns.value(*number).caption;
        return caption.isEmpty() ? field : ProcessYear(caption, year);
    }
    const QString name = field.toUpper();
    // A row name caption of the table's own goes before the standard one.
    if (name == "NAIM" && table.rowNameCaption)
        return ProcessYear(*table.rowNameCaption, year);

    // These names are matched for captions only. reportColumnKind does not know them, so such a
    // column counts as Other.
    static const QHash<QString, QString> aliases = {
        {"F_1", "OBLN"}, {"F_2", "GRN"}, {"F_3", "TERN"}, {"F_4", "LPUN"}, {"NAZRAZ", "ROZN"}};
    const StandardColumn* standard = findStandard(aliases.value(name, name));
    return standard && standard->caption ? QCoreApplication::translate("ReportColumns", standard->caption) : field;
}

QList<GridColumn> reportColumns(const TableFacts& table, const MemTable& rows, int year)
{
    const IniFile remembered = rememberedLayout();
    const ReadOnlyColumns closed(table.table);

    QList<GridColumn> columns = columnsOf(rows);
    for (GridColumn& column : columns) {
        column.title = GetColName(table, column.field, year);
        column.entry = reportColumnKind(column.field) == Value;
        // Anything but a value column is read-only, whatever the ini file says.
        column.readOnly = !column.entry || closed.contains(column.field);
        if (column.entry) {
            column.alignment = Qt::AlignRight;
            column.emptyValue = 0;
        } else if (const StandardColumn* standard = findStandard(column.field)) {
            applyStandard(column, *standard, remembered);
        }
    }
    // All value columns compare equal, as {2, 0, 0}, so the sort must be stable to keep them in
    // the order of the query.
    std::ranges::stable_sort(columns, {}, [&](const GridColumn& column) { return place(column, remembered); });
    return columns;
}

void AddNPP(QList<GridColumn>& columns, bool withCaptions)
{
    // A translation brings its own letters, but as many: a printed table's labels must not shift.
    static const struct
    {
        const char* source;
        const char* comment;
    } letters = QT_TRANSLATE_NOOP3("QObject", "АБВГДЕЄЖЗИІЙКЛМНОПРСТУФХЦЧШЩЬЮЯ",
                                   "the 31 letters that label the columns, in order");
    QString alphabet = QObject::tr(letters.source, letters.comment);
    // A translation of another length is dropped for the source letters, as the labels below count
    // on 31.
    if (alphabet.size() != 31)
        alphabet = QString::fromUtf8(letters.source);
    int lettered = 0;
    int numbers = 0;
    for (GridColumn& column : columns) {
        const ReportColumnKind kind = reportColumnKind(column.field);
        column.numberOnly = !withCaptions;
        column.number.clear();
        if (kind == Value) {
            // Value columns are counted even when hidden, so hiding one does not renumber the
            // others. Letters, by contrast, go to visible columns and to the differences.
            column.number = QString::number(++numbers);
        } else if (column.visible || kind == Difference) {
            // After the last letter come doubled ones.
            column.number = QString(lettered / alphabet.size() + 1, alphabet[lettered % alphabet.size()]);
            ++lettered;
        }
    }
}

void DelNPPProc(QList<GridColumn>& columns)
{
    for (GridColumn& column : columns)
        column.number.clear();
}

QString TruncCaption(const QString& caption)
{
    const QStringList levels = caption.split('|');
    // Length alone decides, not whether the characters are digits: "Усього|12" gives "Усього". A
    // title of one level is returned however short it is.
    return levels.size() > 1 && levels.last().size() <= 2 ? levels[levels.size() - 2] : levels.last();
}

bool FrozenColsOn()
{
    return rememberedLayout().readBool(frozenKey, frozenKey, true);
}

void SaveCol(const QList<GridColumn>& columns, bool frozen)
{
    IniFile remembered = rememberedLayout();
    for (const StandardColumn& standard : standardColumns) {
        const int index = findColumn(columns, standard.field);
        // Nothing is written for a column that this list lacks, so it does not overwrite what was
        // remembered for it.
        if (index < 0 || standard.kind == Internal)
            continue;
        remembered.writeInteger(standard.field, "Width", columns[index].width);
        if (standard.kind != Difference) {
            remembered.writeBool(standard.field, "Visible", columns[index].visible);
            // The index is the position in the whole list, which place later compares among the
            // keys.
            remembered.writeInteger(standard.field, "Index", index);
        }
    }
    remembered.writeBool(frozenKey, frozenKey, frozen);
    // A layout that cannot be saved is no reason to interrupt the user, so the error stops here.
    try {
        remembered.save();
    } catch (const FileError& error) {
        LogStr(QString::fromUtf8(error.what()));
    }
}
