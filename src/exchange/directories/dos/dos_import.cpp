/*
 * Reads the DOS files of one directory group and either passes their rows straight to the
 * directory import or keeps them in memory and converts them into rows of today's directories.
 * ImportSysTable drives the work: loadFile opens, checks and filters a file, and
 * ConvertImportedTable or convertGroup then build the new rows and write them through
 * m_directories. The files that a conversion needs meet in one Loaded object, which lives for a
 * single call. The SFOTA group is converted after its last file, since its tables draw on all
 * three files. The first file that fails ends the group.
 */
#include "exchange/directories/dos/dos_import.h"

#include "core/database/connection.h"
#include "core/database/queries.h"
#include "core/run_control.h"
#include "core/text.h"
#include "dbf/dos_text.h"
#include "exchange/common/run_lines.h"
#include "exchange/directories/dos/dos_headers.h"
#include "exchange/directories/rows/dbf_rows.h"
#include "exchange/directories/rows/table_sink.h"
#include "platform/data/field.h"
#include "platform/files/file_io.h"

#include <QFileInfo>
#include <QSet>

namespace exchange {

namespace {

// Files of these names are kept in Loaded for a conversion; loadFile imports a file of any other
// name at once into the directory of the same name.
const QStringList stagedFiles = {"SFOTA", "WTABL", "SZAG", "SSLPU", "SHAPKA"};

/// The fields that a conversion reads from the old structures.
const QHash<QString, QStringList>& usedFields()
{
    // WTABL and SZAG have no entry here, because loadFile compares their whole column list with
    // that of the staging tables.
    static const QHash<QString, QStringList> fields = {
        {"SFOTA", {"SHIFR", "TABL", "NAZV"}},
        {"SSLPU", {"OBL", "NGR", "TER", "NLPU", "NAZ1"}},
        {"SHAPKA", {"NSHAP", "POLSHAP"}},
    };
    return fields;
}

struct Field
{
    QString name;
    SqlColumn::Type type = SqlColumn::Text;
};

RowSet emptySet(const QList<Field>& fields)
{
    RowSet set;
    for (const Field& field : fields)
        set.columns.push_back({field.name, {}, {}, field.type, field.type == SqlColumn::Text ? 260 : 0, 0});
    return set;
}

/// The values of a row by column name, for the conversions.
class RowReader
{
public:
    explicit RowReader(const Columns& columns)
        : m_columns(columns)
    {
    }
    QVariant operator()(const Row& row, const QString& name) const
    {
        // A column that is not in the file reads as an empty QVariant, so the callers' isNull
        // tests treat a missing column like an empty cell.
        const int position = findColumn(m_columns, name);
        return position < 0 ? QVariant() : row.value(position);
    }

private:
    // Held by reference: the set whose columns are read must outlive the reader.
    const Columns& m_columns;
};

bool isZero(const QVariant& value)
{
    return value.isNull() || cellNumber(value) == 0;
}

/// Drops every row of a key that occurs more than once: the DOS set gives no way to tell which is meant.
void dropRepeatedKeys(RowSet& set, const QStringList& key)
{
    const RowReader value(set.columns);
    const auto text = [&](const Row& row) {
        QStringList parts;
        for (const QString& field : key)
            parts << cellText(value(row, field));
        // The separator keeps the parts apart, so that the codes 1 and 23 do not give the same key
        // as 12 and 3.
        return parts.join(u'\x1F');
    };
    // The count needs a pass of its own, because the first row of a repeated key must go as well:
    // of the keys A, B, A only B is left.
    QHash<QString, int> counts;
    for (const Row& row : set.rows)
        ++counts[text(row)];
    std::erase_if(set.rows, [&](const Row& row) { return counts.value(text(row)) > 1; });
}

void dropRepeatedRows(RowSet& set)
{
    QSet<QString> seen;
    std::erase_if(set.rows, [&](const Row& row) {
        const QString text = rowTexts(row).join(u'\x1F');
        if (seen.contains(text))
            return true;
        seen.insert(text);
        return false;
    });
}

/// The STABLES rows that a form set gives, each table with its form and name.
RowSet tablesOf(const RowSet& sfota)
{
    RowSet set = emptySet({{"SHIFR"}, {"TABL"}, {"NAZV"}});
    const RowReader value(sfota.columns);
    for (const Row& row : sfota.rows) {
        if (!value(row, "SHIFR").isNull() && !value(row, "TABL").isNull() && !value(row, "NAZV").isNull())
            set.rows.push_back({value(row, "SHIFR"), value(row, "TABL"), value(row, "NAZV")});
    }
    dropRepeatedRows(set);
    return set;
}

RowSet formsOf(const RowSet& sfota)
{
    RowSet set = emptySet({{"SHIFR"}, {"NAZV"}});
    const RowReader value(sfota.columns);
    for (const Row& row : sfota.rows) {
        // An empty TABL is what marks a row as the form itself. A row without a name gives neither
        // a form nor a table.
        if (!value(row, "SHIFR").isNull() && value(row, "TABL").isNull() && !value(row, "NAZV").isNull())
            set.rows.push_back({value(row, "SHIFR"), value(row, "NAZV")});
    }
    dropRepeatedRows(set);
    return set;
}

/// The tables with their layouts and header lines, and the fixed settings of a table that the DOS set lacks.
RowSet describedTablesOf(const RowSet& sfota, const RowSet& wtabl, const RowSet& szag)
{
    static const QStringList layout = {"KSTROK", "KGRAF", "LEN",   "KZPT",  "NZAG",  "NSH",     "DLGRSH",
                                       "NRASTR", "DL2",   "KGRL1", "KGRL2", "KGRL3", "PRKODIR", "PRVGR"};
    static const QStringList texts = {"NZAG", "NSH", "NRASTR"};
    // The order of the fields must agree with the order in which the loop below appends the
    // values: the codes and the name, the layout, six numbers, the header lines and the font, the
    // margins.
    QList<Field> fields = {{"SHIFR"}, {"TABL"}, {"NAZV"}};
    for (const QString& name : layout)
        fields.push_back({name, texts.contains(name) ? SqlColumn::Text : SqlColumn::Integer});
    for (const QString name : {"DLD", "DLP", "DLSHSTRD", "DLSHSTRP", "ORIENT", "FONTSIZE"})
        fields.push_back({name, SqlColumn::Integer});
    for (const QString name : {"STR1", "STR2", "STR3", "STR4", "FONTNAME"})
        fields.push_back({name});
    for (const QString name : {"LMARGIN", "RMARGIN", "TMARGIN", "BMARGIN"})
        fields.push_back({name, SqlColumn::Double});
    RowSet set = emptySet(fields);

    const RowReader layoutValue(wtabl.columns);
    // The index holds pointers into wtabl.rows, which stay valid because the set is not changed
    // here. Of two layouts for one form and table, the later one wins.
    QHash<QString, const Row*> layouts;
    for (const Row& row : wtabl.rows)
        layouts.insert(cellText(layoutValue(row, "SHIFR")) + u'\x1F' + cellText(layoutValue(row, "TABL")), &row);
    const RowReader headerValue(szag.columns);
    QHash<QString, const Row*> headers;
    for (const Row& row : szag.rows)
        headers.insert(cellText(headerValue(row, "NZAP")), &row);

    const RowSet tables = tablesOf(sfota);
    for (const Row& table : tables.rows) {
        const QString code = cellText(table[1]);
        const Row* layoutRow = layouts.value(cellText(table[0]) + u'\x1F' + code);
        // A header is found by the table code alone, a layout by form and table. A table without
        // one of them stays in the result, with nulls in the columns it would have filled.
        const Row* headerRow = headers.value(code);
        const auto fromLayout = [&](const QString& name) {
            return layoutRow ? layoutValue(*layoutRow, name) : QVariant();
        };
        Row row = table;
        for (const QString& name : layout)
            row << fromLayout(name);
        row << fromLayout("DL") << fromLayout("DL") << 5 << 5 << 0 << 8;
        for (const QString name : {"STR1", "STR2", "STR3", "STR4"})
            row << (headerRow ? headerValue(*headerRow, name) : QVariant());
        row << QString("Arial") << 1.5 << 1.5 << 1.5 << 1.5;
        set.rows.push_back(row);
    }
    return set;
}

/// The four levels of the network; the code of a node is also its place in the order. A code that stands for two
/// nodes gives neither. When the directories are emptied first, a node listed twice alike is kept once; a merge takes
/// neither of them.
QList<std::pair<QString, RowSet>> networkOf(RowSet sslpu, bool rewrite)
{
    static const QStringList codes = {"OBL", "NGR", "TER", "NLPU"};
    static const QStringList directories = {"SOBL", "SGRUP", "STER", "SLPU"};
    // In a merge the repeats go before the rows are split, compared by all four codes, so even two
    // rows alike in everything are both dropped.
    if (!rewrite)
        dropRepeatedKeys(sslpu, codes);
    const RowReader value(sslpu.columns);
    QList<std::pair<QString, RowSet>> levels;
    for (int level = 0; level < directories.size(); ++level) {
        QList<Field> fields;
        for (int code = 0; code <= level; ++code)
            fields.push_back({codes[code], code == 3 ? SqlColumn::Double : SqlColumn::Integer});
        fields.push_back({"NAZV"});
        fields.push_back({"NUM", SqlColumn::Integer});
        RowSet set = emptySet(fields);
        for (const Row& row : sslpu.rows) {
            if (value(row, "NAZ1").isNull())
                continue;
            bool fits = true;
            // A row belongs to the level whose codes are all set while the deeper ones are zero.
            // The codes 5, 2, 0, 0 fit level 1 and give a SGRUP row; 5, 0, 3, 0 has a gap and fits
            // no level.
            for (int code = 0; code < codes.size(); ++code)
                fits = fits && isZero(value(row, codes[code])) == (code > level);
            if (!fits)
                continue;
            Row node;
            for (int code = 0; code <= level; ++code)
                node << value(row, codes[code]);
            node << value(row, "NAZ1") << qlonglong(cellNumber(value(row, codes[level])));
            set.rows.push_back(node);
        }
        // Alike rows must be reduced to one before the key test, or it would drop them too. In a
        // rewrite, code 5 named A twice leaves one row; code 5 named A and B leaves none.
        dropRepeatedRows(set);
        if (rewrite)
            dropRepeatedKeys(set, codes.first(level + 1));
        levels.push_back({directories[level], std::move(set)});
    }
    return levels;
}

bool sameFields(const Columns& file, const Columns& table)
{
    QStringList a = columnNames(file);
    QStringList b = columnNames(table);
    a.sort();
    b.sort();
    return a == b;
}

} // namespace

QList<TImportZentravSysTableItem> dosDirectoryGroups()
{
    // For a group of one file that has the name of its directory. The captions reach tr as
    // variables, so the calls mark them with QT_TRANSLATE_NOOP for Qt's translation tools to find
    // them.
    const auto one = [](const char* caption, const char* captionLong, const QString& table) {
        return TImportZentravSysTableItem{QObject::tr(caption), QObject::tr(captionLong), {table}, {table}};
    };
    return {
        {QObject::tr("Форми і Таблиці"),
         QObject::tr("Довідник форм і таблиць"),
         {"SFOTA", "WTABL", "SZAG"},
         {"SFORMS", "STABLES"}},
        one(QT_TRANSLATE_NOOP("QObject", "Розрізи"), QT_TRANSLATE_NOOP("QObject", "Довідник розрізів"), "SPRAZ"),
        {QObject::tr("ЛПЗ"),
         QObject::tr("Довідник ЛПЗ (Область, група, територія, ЛПЗ)"),
         {"SSLPU"},
         {"SOBL", "SGRUP", "STER", "SLPU"}},
        one(QT_TRANSLATE_NOOP("QObject", "Типи ЛПЗ"), QT_TRANSLATE_NOOP("QObject", "Довідник типів ЛПЗ"), "STYPLPU"),
        one(QT_TRANSLATE_NOOP("QObject", "Розшифровка рядків"),
            QT_TRANSLATE_NOOP("QObject", "Довідник розшифровки рядків"), "SRAS"),
        one(QT_TRANSLATE_NOOP("QObject", "Горизонтальний контроль"),
            QT_TRANSLATE_NOOP("QObject", "Довідник горизонтального контролю"), "WCONG"),
        one(QT_TRANSLATE_NOOP("QObject", "Вертикальний контроль"),
            QT_TRANSLATE_NOOP("QObject", "Довідник вертикального контролю"), "WCONV"),
        one(QT_TRANSLATE_NOOP("QObject", "Міжтабличний контроль"),
            QT_TRANSLATE_NOOP("QObject", "Довідник міжтабличного контролю"), "WCONMT"),
        one(QT_TRANSLATE_NOOP("QObject", "Міжформовий контроль"),
            QT_TRANSLATE_NOOP("QObject", "Довідник міжформового контролю"), "WCONMF"),
        one(QT_TRANSLATE_NOOP("QObject", "Міжрічний контроль"),
            QT_TRANSLATE_NOOP("QObject", "Довідник міжрічного контролю"), "WCONMG"),
        one(QT_TRANSLATE_NOOP("QObject", "Алгоритми показників"),
            QT_TRANSLATE_NOOP("QObject", "Довідник алгоритмів розрахунків показників"), "SPPOK"),
        one(QT_TRANSLATE_NOOP("QObject", "Вихідні форми"), QT_TRANSLATE_NOOP("QObject", "Довідник опису вихідних форм"),
            "PMAKET"),
        one(QT_TRANSLATE_NOOP("QObject", "Алгоритми формування F47"),
            QT_TRANSLATE_NOOP("QObject", "Довідник алгоритмів формування F47"), "SUM47"),
        {QObject::tr("Назви стовпців"), QObject::tr("Довідник назв стовпців (шапок таблиць)"), {"SHAPKA"}, {"SCOL"}},
    };
}

/// What the files of a group have given so far, kept until the group's conversion.
struct TImportZentravSysTable::Loaded
{
    QHash<QString, RowSet> files;
};

TImportZentravSysTable::TImportZentravSysTable(ProtocolModel& protocol, RunControl& control, AskConflict ask,
                                               TUpdateMessages& refreshes)
    : TCustomImportExportSysTable(protocol, control)
    , m_directories(protocol, control, std::move(ask), refreshes)
{
}

void TImportZentravSysTable::ImportSysTable(const TImportZentravSysTableItem& group, const TImportFileList& files,
                                            const DosImportOptions& options)
{
    if (m_control.cancelled() || group.ImpTables.isEmpty())
        return;
    Loaded loaded;
    for (const QString& name : group.ImpTables) {
        // A file that fails ends the group before the group's conversion, so convertGroup can
        // count on all the files that it needs.
        if (!loadFile(name, files, options, loaded))
            return;
        // The forms and tables wait for their layouts and header lines, so that STABLES is written once.
        if (options.rewrite && group.ImpTables.first() != u"SFOTA")
            ConvertImportedTable(name, options, loaded);
    }
    // In a merge the conversions start here, and for the SFOTA group in both modes. For a group
    // whose files were imported directly, convertGroup finds nothing to do.
    if (!options.rewrite || group.ImpTables.first() == u"SFOTA")
        convertGroup(group.ImpTables.first(), options, loaded);
}

// Returns the rows with their text trimmed, or nothing after a failure, which is told in the
// protocol; a cancelled read also gives nothing, but adds no line.
std::optional<RowSet> TImportZentravSysTable::DoOpenDBFTable(const QString& path, const QString& name) const
{
    const QString openFailure = QObject::tr("Помилка: Не вдається відкрити файл!");
    try {
        // A dBASE file keeps its memo texts in a DBT file beside it. Looking for that file first
        // lets the protocol name what is absent instead of reporting a general failure to open.
        if (name == u"SHAPKA" && !QFileInfo(resolvePath(QFileInfo(path).dir().filePath("SHAPKA.DBT"))).isFile()) {
            m_protocol.AddProtocolLine(LineKind::Error,
                                       openFailure + QObject::tr(" (Подробиці: Файл \"SHAPKA.DBT\" відсутній!)"), name);
            return {};
        }
        // A file that names its code page is read in it; one that does not is DOS text read as Windows text.
        const bool converted = dbf::TDBaseTable::Open(path).isDosCodePage();
        RowSet set = readDbfRows(path, &m_control);
        if (set.columns.empty()) {
            m_protocol.AddProtocolLine(LineKind::Error, QObject::tr("Не вдається визначити стовбці таблиці!"), name);
            return {};
        }
        for (int column = 0; column < int(set.columns.size()); ++column) {
            if (!isText(set.columns[column]))
                continue;
            for (Row& row : set.rows) {
                QString text = row[column].toString();
                // Text already read in its DOS code page must not be converted again, or its
                // Cyrillic letters would be garbled.
                if (!converted && !text.isEmpty())
                    text = dbf::DbfDosToWin(text);
                text = MyTrim(text);
                // Blank text becomes null here, and the conversions depend on that: formsOf tells
                // a form from a table by a null TABL.
                row[column] = text.isEmpty() ? QVariant() : QVariant(text);
            }
        }
        return set;
    } catch (const std::exception& failure) {
        // A cancelled read is no fault of the file.
        if (!m_control.cancelled())
            m_protocol.AddProtocolLine(LineKind::Error, withDetails(openFailure, failure), name);
        return {};
    }
}

void TImportZentravSysTable::fileLine(LineKind kind, const QString& text, const QString& name) const
{
    m_protocol.AddProtocolLine(kind, text, name);
}

// False stops the group. A file outside stagedFiles is imported within this call; a staged one is
// checked, filtered and moved into `loaded`, and nothing of it is written to the database yet.
bool TImportZentravSysTable::loadFile(const QString& name, const TImportFileList& files,
                                      const DosImportOptions& options, Loaded& loaded)
{
    const QString path = files.GetDbfTableName(name, m_protocol);
    if (path.isEmpty())
        return false;
    std::optional<RowSet> source = DoOpenDBFTable(path, name);
    if (!source)
        return false;

    if (!stagedFiles.contains(name)) {
        if (name == u"SRAS") {
            const int naim = findColumn(source->columns, "NAIM");
            const int shstr = findColumn(source->columns, "SHSTR");
            for (Row& row : source->rows) {
                if (naim >= 0 && shstr >= 0 && !row[naim].isNull()) {
                    const QString cut = CutShStrNumber(row[naim].toString(), cellNumber(row[shstr]));
                    row[naim] = cut.isEmpty() ? QVariant() : QVariant(cut);
                }
            }
        }
        if (!hasRows(*source, name))
            return false;
        m_directories.ImportRows(TSysTableItem(name), std::move(*source),
                                 {.rewrite = options.rewrite, .filter = options.filter});
        return !m_control.cancelled();
    }

    if (!hasRows(*source, name))
        return false;
    // The names go into the staging tables' insert only after they are found to be those tables' columns.
    for (SqlColumn& column : source->columns)
        column.name = column.name.toUpper();
    // For SFOTA, SSLPU and SHAPKA the columns that a conversion reads are enough. WTABL and SZAG
    // need the exact set, since updateTables inserts every column of the file into the staging
    // table. The result is reported further down, after the filter.
    bool fits = hasColumns(source->columns, usedFields().value(name));
    if (name == u"WTABL" || name == u"SZAG") {
        try {
            fits = sameFields(source->columns, GetTableColumns(GetReadTransaction(), name));
        } catch (const DatabaseError& failure) {
            fileLine(
                LineKind::Error,
                withDetails(QObject::tr("Помилка: Не вдається отримати інформацію про структуру таблиці!"), failure),
                name);
            return false;
        }
    }
    try {
        if (name == u"SFOTA") {
            // A form keeps its own row beside the rows of the tables chosen in it.
            RowSet formRows{source->columns, {}};
            // The filter would drop a form's own row when tables are chosen, because its empty
            // TABL is none of them. Such rows are therefore collected first: with F10 and its
            // table F1001 chosen, the F10 row without a table is saved here.
            const int table = findColumn(source->columns, "TABL");
            const int form = findColumn(source->columns, "SHIFR");
            for (const Row& row : source->rows) {
                if (table >= 0 && form >= 0 && row[table].isNull()
                    && options.filter.criteria.contains(cellText(row[form])))
                    formRows.rows.push_back(row);
            }
            options.filter.apply(name, *source, FormFilter::Use::Import);
            // With a form chosen but no tables, the filter has kept the form's own row, which is
            // also in formRows. Removing the rows without a table avoids having it twice once
            // formRows is appended. Without criteria formRows is empty, so nothing may be removed.
            if (!options.filter.criteria.empty())
                std::erase_if(source->rows, [&](const Row& row) { return table >= 0 && row[table].isNull(); });
            source->rows.insert(source->rows.end(), formRows.rows.begin(), formRows.rows.end());
        } else if (name != u"SSLPU") {
            options.filter.apply(name, *source, FormFilter::Use::Import);
        }
    } catch (const ExchangeError& failure) {
        fileLine(LineKind::Error, withDetails(QObject::tr("Не вдається застосувати умови фільтрації!"), failure), name);
        return false;
    }
    // The chosen tables need not all have a layout or header lines.
    if (name != u"WTABL" && name != u"SZAG" && !hasRows(*source, name))
        return false;
    fileLine(LineKind::Done, QObject::tr("Імпорт таблиці..."), name);
    if (!fits) {
        fileLine(LineKind::Error, QObject::tr("Не співпадають стовбці існуючої таблиці та таблиці, що імпортується!"),
                 name);
        return false;
    }
    // A header is tied to its table by this code alone, so a code that occurs twice gives no
    // header at all rather than a chance one.
    if (name == u"SZAG")
        dropRepeatedKeys(*source, {"NZAP"});
    else if (name == u"SHAPKA")
        dropRepeatedKeys(*source, {"NSHAP"});
    loaded.files.insert(name, std::move(*source));
    return true;
}

void TImportZentravSysTable::write(const QString& directory, RowSet rows, const DosImportOptions& options)
{
    if (m_control.cancelled())
        return;
    m_directories.ImportRows(TSysTableItem(directory), std::move(rows), {.rewrite = options.rewrite});
}

void TImportZentravSysTable::ConvertImportedTable(const QString& name, const DosImportOptions& options, Loaded& loaded)
{
    if (!loaded.files.contains(name))
        return;
    const RowSet& rows = loaded.files[name];
    if (name == u"SSLPU") {
        static const QHash<QString, QString> headings = {
            {"SOBL", QT_TRANSLATE_NOOP("QObject", "Імпорт ЛПЗ (Область)...")},
            {"SGRUP", QT_TRANSLATE_NOOP("QObject", "Імпорт ЛПЗ (Група)...")},
            {"STER", QT_TRANSLATE_NOOP("QObject", "Імпорт ЛПЗ (Територія)...")},
            {"SLPU", QT_TRANSLATE_NOOP("QObject", "Імпорт ЛПЗ (ЛПЗ)...")},
        };
        // The levels come in order from SOBL to SLPU and are written one by one, so a cancellation
        // between them leaves those already written and skips the rest.
        for (auto& [directory, level] : networkOf(rows, options.rewrite)) {
            if (m_control.cancelled())
                return;
            report(LineKind::Done, QObject::tr(headings.value(directory).toUtf8()), TSysTableItem(directory));
            write(directory, std::move(level), options);
        }
    } else if (name == u"SHAPKA") {
        ConvertShapka(rows, options);
    }
}

void TImportZentravSysTable::convertGroup(const QString& first, const DosImportOptions& options, Loaded& loaded)
{
    if (first == u"SFOTA" && options.rewrite) {
        report(LineKind::Done, QObject::tr("Імпорт довідника форм..."), TSysTableItem("SFORMS"));
        write("SFORMS", formsOf(loaded.files["SFOTA"]), options);
        if (m_control.cancelled())
            return;
        report(LineKind::Done, QObject::tr("Імпорт довідника таблиць..."), TSysTableItem("STABLES"));
        // A rewrite puts the bare tables into STABLES first and then adds the layouts and header
        // lines through the staging tables, inside the same transaction. All three files are in
        // `loaded` by now, because a file that fails ends the group earlier.
        m_directories.ImportRows(TSysTableItem("STABLES"), tablesOf(loaded.files["SFOTA"]),
                                 {.rewrite = true, .beforeCommit = [&](Transaction& transaction) {
                                      updateTables(transaction, "WTABL", loaded.files["WTABL"]);
                                      updateTables(transaction, "SZAG", loaded.files["SZAG"]);
                                  }});
    } else if (first == u"SFOTA") {
        // A merge does not use the staging tables: describedTablesOf joins the three files in
        // memory, so that each row is complete before it meets the one in the directory.
        write("SFORMS", formsOf(loaded.files["SFOTA"]), options);
        write("STABLES", describedTablesOf(loaded.files["SFOTA"], loaded.files["WTABL"], loaded.files["SZAG"]),
              options);
    } else if (first == u"SSLPU" || first == u"SHAPKA") {
        ConvertImportedTable(first, options, loaded);
    }
}

void TImportZentravSysTable::updateTables(Transaction& transaction, const QString& staging, const RowSet& rows)
{
    const bool layouts = staging == u"WTABL";
    const TSysTableItem item("STABLES");
    report(LineKind::Done,
           layouts ? QObject::tr("Імпорт даних опису таблиць...") : QObject::tr("Імпорт даних заголовків таблиць..."),
           item);
    try {
        // The table is emptied first so that no older rows mix with those of the file, and again
        // at the end so that none stay behind. Its name goes into the statement as text;
        // convertGroup passes fixed names.
        transaction.execute("DELETE FROM " + staging);
        TableSink sink(transaction, staging, columnNames(rows.columns));
        for (const Row& row : rows.rows)
            sink.put(row, {});
        transaction.execute(layouts ? "execute procedure SP_STABLES_UPDATE_WTABL"
                                    : "execute procedure SP_STABLES_UPDATE_SZAG");
        transaction.execute("DELETE FROM " + staging);
    } catch (const DatabaseError& failure) {
        reportFailure(layouts ? QObject::tr("Не вдається імпортувати опис таблиць!")
                              : QObject::tr("Не вдається імпортувати заголовки таблиць!"),
                      failure, item);
        // The exception goes on to the caller after the line is written, since swallowing it would
        // let the transaction commit tables without their layouts or header lines.
        throw;
    }
}

void TImportZentravSysTable::ConvertShapka(const RowSet& shapka, const DosImportOptions& options)
{
    if (m_control.cancelled())
        return;
    const TSysTableItem item("SCOL");
    report(LineKind::Done, QObject::tr("Перетворення шапок таблиць в назви стовпців..."), item);
    RowSet names = emptySet({{"SHIFR"}, {"TABL"}, {"COL", SqlColumn::Integer}, {"NAME"}});
    const RowReader value(shapka.columns);
    std::vector<const Row*> headers;
    for (const Row& row : shapka.rows)
        headers.push_back(&row);
    std::ranges::stable_sort(headers, {}, [&](const Row* row) { return cellText(value(*row, "NSHAP")); });
    for (const Row* row : headers) {
        const QString table = cellText(value(*row, "NSHAP"));
        QVariant form;
        try {
            // SHAPKA gives only the table code, so the form is looked up in STABLES, which must
            // therefore be filled before; dosDirectoryGroups lists the tables first. If a table
            // belongs to several forms, the first in the order of SHIFR is taken.
            form = GetReadTransaction().value("select first 1 shifr from stables where tabl = :tabl order by shifr",
                                              {{"tabl", table}});
        } catch (const DatabaseError& failure) {
            logDatabaseError(failure);
        }
        // A table that is not in STABLES and a failed query both end here: the header is skipped
        // with a warning and the others go on.
        if (form.isNull()) {
            m_protocol.AddProtocolLine(LineKind::Warning, QObject::tr("Не вдається визначити код форми для таблиці!"),
                                       table);
            continue;
        }
        const ConvertedHeader header = convertHeader(cellText(value(*row, "POLSHAP")));
        for (const QString& warning : header.warnings)
            m_protocol.AddProtocolLine(LineKind::Warning, warning, table);
        for (int column = 0; column < header.names.size(); ++column) {
            // COL is the index in `names`. An empty caption of the row-name column is left out,
            // but that of a value column is kept: the names "", "A", "" give the columns 1 and 2.
            if (column > 0 || !header.names[0].isEmpty())
                names.rows.push_back({form, table, column, header.names[column]});
        }
    }
    write("SCOL", std::move(names), options);
}

} // namespace exchange
