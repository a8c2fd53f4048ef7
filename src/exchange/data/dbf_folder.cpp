/*
 * Turns folders of dBASE exchange files into lists to choose from. ScanFolder collects the paths,
 * groupFiles puts them under codes cut from their names, and FillKeyList writes the distinct key
 * sets as text lines. FillTablesPresence makes rows from those lines or from the records, with
 * names that NetworkNames has loaded from the database. The texts made by tablesFilter and
 * tablesSortOrder go to FillTablesPresence and sortTablesPresence. The first six fields are read
 * by position, so hasKeyFields has to be asked before a file's records are read.
 */
#include "exchange/data/dbf_folder.h"

#include "core/log.h"
#include "dbf/table.h"
#include "platform/firebird/transaction.h"

#include <QDir>
#include <QFileInfo>
#include <QObject>
#include <QSet>

#include <algorithm>
#include <unordered_set>

namespace exchange {

namespace {

// The order is part of the format: the readers below take fields 0 to 5 as these codes without
// looking up their names.
const QStringList keyFields{"OGOD", "ROZ", "OBL", "NGR", "TER", "NLPU"};

QString all()
{
    return QObject::tr("Всі");
}

// Both texts are compared trimmed. An empty filter lets everything pass, so rows with an empty
// name, such as those of a network code 0, cannot be picked out by themselves.
bool passes(const QString& filter, const QString& name)
{
    const QString wanted = filter.trimmed();
    return wanted.isEmpty() || wanted == all() || wanted == name.trimmed();
}

void addOnce(QStringList& list, const QString& text)
{
    if (!list.contains(text))
        list << text;
}

// A blank becomes "0" so that the key line can be read back as a number; keyCode likewise takes a
// blank field as 0.
QString cellText(const dbf::TDBaseTable& table, int field)
{
    const QVariant value = table.value(field);
    return value.isNull() || value.toString().isEmpty() ? QStringLiteral("0") : value.toString();
}

/// Orders two rows of the tables list by one field: the year, the file and the names as text, the other codes as
/// numbers, as the list's columns hold them.
int compareField(const TablePresenceRow& a, const TablePresenceRow& b, const QString& field)
{
    // The positions in these lists must match codesOf and TablePresenceRow::names: NOMRAZ is at 0,
    // as are key.roz and the section's name.
    static const QStringList codes{"NOMRAZ", "OBL", "NGR", "TER", "NLPU", "NPODRAZD"};
    static const QStringList names{"NAZRAZ", "OBLNAZV", "NGRNAZV", "TERNAZV", "NLPUNAZV", "NPODRAZDNAZV"};
    const auto codesOf = [](const TablePresenceRow& row) {
        return std::array{row.key.roz, row.key.obl, row.key.ngr, row.key.ter, row.key.nlpu, row.key.npodrazd};
    };
    if (field == "FILENAME")
        return a.fileName.compare(b.fileName);
    // As text, a year 999 comes after 2012, because "9" is greater than "2".
    if (field == "OGOD")
        return QString::number(a.key.ogod).compare(QString::number(b.key.ogod));
    if (const auto code = codes.indexOf(field); code >= 0) {
        const int left = codesOf(a)[code];
        const int right = codesOf(b)[code];
        return left < right ? -1 : left > right ? 1 : 0;
    }
    if (const auto name = names.indexOf(field); name >= 0)
        return a.names[name].compare(b.names[name]);
    // An unknown field makes the rows equal, which leaves the decision to the next sort mark.
    return 0;
}

/// The exact codes of a record's key fields: each one's unscaled value and scale, the scale -1 for a blank.
using RawKey = std::array<qint64, 14>;

// The standard library has no hash for std::array, so the set of raw keys needs this one. It
// covers all 14 numbers, including the unused last pair of a file with six codes.
struct RawKeyHash
{
    size_t operator()(const RawKey& key) const { return qHashRange(key.begin(), key.end()); }
};

/// A key code; a fraction ends the fill, as the files must hold whole codes.
int keyCode(const dbf::TDBaseTable& table, int field)
{
    const Decimal code = table.number(field).value_or(Decimal());
    // A code such as 12.5 changes when its decimals are dropped, so it is refused instead of being
    // merged with the key set of another whole code.
    if (code.withScale(0) != code)
        throw dbf::Error(QObject::tr("%1: код %2 не є цілим числом").arg(table.TableName(), code.toString()));
    return int(code.toInt64());
}

/// The same for a code of the key list.
int keyCode(const QString& text, const QString& fileName)
{
    // An empty piece and a number beyond the range of int fail here as well.
    bool isInteger = false;
    const int code = text.toInt(&isInteger);
    if (!isInteger)
        throw dbf::Error(QObject::tr("%1: код %2 не є цілим числом").arg(fileName, text));
    return code;
}

} // namespace

bool isDataFileName(const QString& name)
{
    // The length is tested first, so name[0] exists when it is read. It also leaves groupFiles at
    // least three characters of code after cutting off eight.
    return name.size() > 10 && name.right(4).toUpper() == ".DBF"
           && (name[0].toUpper() == u'F' || name[0].toUpper() == u'P');
}

// The scan is added to and not cleared, so doubles are also found between the folders of
// successive calls. The first path found stays in the files, which makes the order of the folders
// matter.
void ScanFolder(const QString& folder, bool recursive, FolderScan& scan)
{
    const QDir directory(folder);
    const QFileInfoList entries = directory.entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo& entry : entries) {
        if (!isDataFileName(entry.fileName()))
            continue;
        // The test looks for the name anywhere in the list, as the window always did.
        if (scan.files.join('\n').contains(entry.fileName()))
            scan.doubles << entry.filePath();
        else
            scan.files << entry.filePath();
    }
    if (!recursive)
        return;
    for (const QFileInfo& entry : directory.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name))
        ScanFolder(entry.filePath(), true, scan);
}

FolderTrees groupFiles(const QStringList& files)
{
    QStringList forms;
    QStringList indicators;
    for (const QString& file : files) {
        const QString name = QFileInfo(file).fileName();
        // The last eight characters, four of them the extension, do not belong to the code:
        // F200100.DBF gives F20.
        const QString code = name.left(name.size() - 8).toUpper();
        addOnce(code.startsWith(u'F') ? forms : indicators, code);
    }
    const auto byText = [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; };
    std::ranges::sort(forms, byText);
    std::ranges::sort(indicators, byText);

    FolderTrees trees;
    for (const QString& code : forms) {
        FormFiles& form = trees.forms.emplace_back(FormFiles{code, {}});
        for (const QString& file : files) {
            const QString name = QFileInfo(file).fileName();
            if (name.left(name.size() - 8).toUpper() == code)
                form.files << file;
        }
    }
    for (const QString& code : indicators) {
        FormFiles& form = trees.indicators.emplace_back(FormFiles{code, {}});
        for (const QString& file : files) {
            // A prefix test, unlike the exact match for forms, so one file can stand under several
            // codes. P120100.DBF gives P12 and P1230100.DBF gives P123; the second file is listed
            // under both.
            if (QFileInfo(file).fileName().left(code.size()).toUpper() == code)
                form.files << file;
        }
    }
    return trees;
}

bool hasKeyFields(const QStringList& fieldNames)
{
    // Names and order must match exactly. A file with fewer than six fields yields a shorter list
    // and so fails too.
    return fieldNames.mid(0, keyFields.size()) == keyFields;
}

void FillKeyList(const QStringList& paths, QStringList& lines,
                 const std::function<void(const QString& path)>& wrongStructure)
{
    // Starts with the lines already present, so filling the same list again with the same files
    // adds nothing.
    QSet<QString> known(lines.begin(), lines.end());
    for (const QString& path : paths) {
        // An exception from opening or reading is not caught here: it ends the fill, and the lines
        // added so far stay in the list.
        auto table = dbf::TDBaseTable::Open(path);
        if (!hasKeyFields(table.GetFieldNames())) {
            wrongStructure(path);
            continue;
        }
        const int codes = table.FindField("NPODRAZD") ? 7 : 6;
        // Records are compared by their exact codes, and only a new key set is made into text.
        std::unordered_set<RawKey, RawKeyHash> seen;
        // The rows of a key set mostly follow one another.
        std::optional<RawKey> previous;
        for (; !table.Eof(); table.Next()) {
            RawKey raw{};
            for (int field = 0; field < codes; ++field) {
                const std::optional<Decimal> code = table.number(field);
                // The scale -1 keeps a blank apart from a stored zero, although both can read "0"
                // in the line. The text is therefore checked against the known lines once more
                // below.
                raw[2 * field] = code ? code->unscaled() : 0;
                raw[2 * field + 1] = code ? code->scale() : -1;
            }
            // An empty optional equals no key, so the first record is always taken further.
            if (raw == previous)
                continue;
            previous = raw;
            if (!seen.insert(raw).second)
                continue;
            // For a file with six codes the line looks like path|2012|1|5|2|0|0.
            QString line = path;
            for (int field = 0; field < codes; ++field)
                line += u'|' + cellText(table, field);
            if (!known.contains(line)) {
                known.insert(line);
                lines << line;
            }
        }
    }
}

QStringList splitKeyLine(const QString& line)
{
    // A blank line gives an empty list, so a caller must check the size before taking the path
    // from the first piece.
    if (line.trimmed().isEmpty())
        return {};
    QStringList pieces = line.split(u'|');
    for (QString& piece : pieces)
        piece = piece.trimmed();
    return pieces;
}

NetworkNames::NetworkNames(Transaction& reading)
{
    // Makes keys such as "L|5|2|1|17" from the leading columns. The letter keeps the levels apart,
    // since equal codes can occur in several directories.
    const auto tag = [](const Statement& row, int codes, char prefix) {
        QString key(prefix);
        for (int field = 0; field < codes; ++field)
            key += u'|' + row[field].toString().trimmed();
        return key;
    };
    // The directory's order is kept for the lists of children, which only some windows make.
    const auto add = [&](const Statement& row, int codes, char prefix) {
        const QString key = tag(row, codes, prefix);
        // The name is the column right after the codes, so the number passed to add must equal the
        // number of code columns in its query. The integer casts in the queries give codes the
        // same spelling that of() makes from ints.
        m_names.insert(key, row[codes].toString().trimmed());
        m_order.push_back(key);
    };
    for (const Statement& row : reading.query("select SHIFR, NAZV from SFORMS"))
        m_forms.insert(row[0].toString().trimmed(), row[1].toString().trimmed());
    for (const Statement& row : reading.query("select SHIFR, cast(NOMRAZ as integer), NAZRAZ from SPRAZ"))
        add(row, 2, 'S');
    for (const Statement& row : reading.query("select cast(OBL as integer), NAZV from SOBL order by OBL"))
        add(row, 1, 'O');
    for (const Statement& row : reading.query("select cast(OBL as integer), cast(NGR as integer), NAZV from SGRUP"))
        add(row, 2, 'G');
    for (const Statement& row :
         reading.query("select cast(OBL as integer), cast(NGR as integer), cast(TER as integer), NAZV from STER"))
        add(row, 3, 'T');
    for (const Statement& row :
         reading.query("select cast(OBL as integer), cast(NGR as integer), cast(TER as integer), "
                       "cast(NLPU as integer), NAZV from SLPU"))
        add(row, 4, 'L');
    for (const Statement& row :
         reading.query("select cast(OBL as integer), cast(NGR as integer), cast(TER as integer), "
                       "cast(NLPU as integer), cast(PODRAZD as integer), NAME from SPODRAZD"))
        add(row, 5, 'D');
}

const QHash<QString, QStringList>& NetworkNames::children() const
{
    if (m_children.isEmpty()) {
        for (const QString& key : m_order) {
            // Cuts the key at its last code: "G|5|2" adds "2 - name" to the list under "G|5". The
            // letter is that of the child's level, which is why below() looks up with the prefix
            // of the level it lists.
            const qsizetype last = key.lastIndexOf(u'|');
            m_children[key.left(last)] << key.mid(last + 1) + " - " + m_names.value(key);
        }
    }
    return m_children;
}

QStringList NetworkNames::sections(const QString& formCode) const
{
    return children().value("S|" + formCode);
}

// The level must be 0 to 4, and above must hold at least that many codes, or at() throws; further
// ones are ignored. Level 2 with 5 and 2 looks up "T|5|2".
QStringList NetworkNames::below(int level, const std::vector<int>& above) const
{
    static const char prefixes[] = {'O', 'G', 'T', 'L', 'D'};
    QString key(QChar::fromLatin1(prefixes[level]));
    for (int code = 0; code < level; ++code)
        key += u'|' + QString::number(above.at(code));
    return children().value(key);
}

QString NetworkNames::missing()
{
    return QObject::tr("Код відсутній в довіднику");
}

std::array<QString, 6> NetworkNames::of(const QString& formCode, const ReportKey& key) const
{
    const auto name = [this](int code, const QString& tag) {
        // Only the code itself is tested for 0, not those above it: territory 3 in region 5
        // without a group is looked up as "T|5|0|3".
        return code == 0 ? QString() : m_names.value(tag, missing());
    };
    const QString network =
        QString("|%1|%2|%3|%4|%5").arg(key.obl).arg(key.ngr).arg(key.ter).arg(key.nlpu).arg(key.npodrazd);
    // The text begins with a separator, so piece 0 is empty and part(2) of "|5|2|1|17|0" is
    // "|5|2", ready to follow the letter.
    const auto part = [&](int codes) { return network.section(u'|', 0, codes); };
    // Section 0 is a section like any other where the form names it; only a network code 0 stands for no code.
    const auto section = m_names.find(QString("S|F%1|%2").arg(formCode.mid(1)).arg(key.roz));
    return {section != m_names.end() ? *section
            : key.roz == 0           ? QString()
                                     : missing(),
            name(key.obl, 'O' + part(1)),
            name(key.ngr, 'G' + part(2)),
            name(key.ter, 'T' + part(3)),
            name(key.nlpu, 'L' + part(4)),
            name(key.npodrazd, 'D' + part(5))};
}

QString NetworkNames::section(const QString& formCode, int roz) const
{
    return m_names.value(QString("S|%1|%2").arg(formCode).arg(roz));
}

QString NetworkNames::form(const QString& code) const
{
    return m_forms.value(code, QObject::tr("Форма відсутня в довіднику"));
}

bool TablePresenceRow::hasMissingNames() const
{
    return std::ranges::find(names, NetworkNames::missing()) != names.end();
}

std::vector<TablePresenceRow> FillTablesPresence(const std::vector<TickedFile>& files, const NetworkNames& names,
                                                 const TablePresenceFilters& filters, TablePresenceChoices& choices,
                                                 const std::function<void(const QString& message)>& failed,
                                                 const QStringList& keyList)
{
    // The choices are rebuilt on each call, so nothing offered for an earlier set of files or
    // filters remains.
    choices.fileNames = QStringList{all()};
    for (QStringList& list : choices.names)
        list = QStringList{all()};
    // A list of thousands of facilities is searched through a set.
    std::array<QSet<QString>, 6> offered;
    for (QSet<QString>& names : offered)
        names.insert(all());

    std::vector<TablePresenceRow> rows;
    for (const TickedFile& file : files) {
        const QString fileName = QFileInfo(file.path).fileName();
        if (!passes(filters.fileName, fileName))
            continue;
        std::optional<dbf::TDBaseTable> table;
        // What opening or setting the filter throws costs only this file. The reading of the codes
        // further down is outside the try, so a bad code there ends the whole fill.
        try {
            table.emplace(dbf::TDBaseTable::Open(file.path));
            if (!filters.codes.isEmpty())
                table->SetFilter(filters.codes);
        } catch (const std::exception& failure) {
            LogStr(QString::fromUtf8(failure.what()));
            failed(QObject::tr("Помилка при відкритті: ") + file.path);
            continue;
        }
        if (!hasKeyFields(table->GetFieldNames())) {
            failed(QObject::tr("Не правильна структура : ") + file.path);
            continue;
        }
        std::vector<ReportKey> keys;
        // The key lines cover all records of a file and cannot be tested against a dBASE
        // expression, so they serve only when there is no code filter. An empty key list also
        // leads to reading the file.
        if (filters.codes.isEmpty() && !keyList.isEmpty()) {
            // The separator belongs to the prefix, so a path that merely begins another one does
            // not match. The path must be spelt as it was given to FillKeyList.
            const QString prefix = file.path + u'|';
            for (const QString& line : keyList) {
                if (!line.startsWith(prefix))
                    continue;
                const QStringList pieces = line.mid(prefix.size()).split(u'|');
                // Starts with zeros, so a line with six codes gets the sub-division 0, just as a
                // file without NPODRAZD does below.
                std::array<int, 7> codes{};
                for (int piece = 0; piece < std::min<int>(7, pieces.size()); ++piece)
                    codes[piece] = keyCode(pieces[piece], fileName);
                keys.push_back({codes[0], codes[1], codes[2], codes[3], codes[4], codes[5], codes[6]});
            }
        } else {
            const std::optional<int> subdivision = table->FindField("NPODRAZD");
            QSet<ReportKey> known;
            for (; !table->Eof(); table->Next()) {
                std::array<int, 7> codes{};
                for (int field = 0; field < 6; ++field)
                    codes[field] = keyCode(*table, field);
                if (subdivision)
                    codes[6] = keyCode(*table, *subdivision);
                const ReportKey key{codes[0], codes[1], codes[2], codes[3], codes[4], codes[5], codes[6]};
                if (!known.contains(key)) {
                    known.insert(key);
                    keys.push_back(key);
                }
            }
        }
        for (const ReportKey& key : keys) {
            // Done for each key set, so a file without any is not offered, and two files of the
            // same name in different folders are offered once.
            addOnce(choices.fileNames, fileName);
            TablePresenceRow row{fileName, key, names.of(file.formCode, key)};
            bool kept = true;
            // The first column that refuses the row ends the loop, so later columns do not offer
            // its names, while earlier ones already have. A name must pass its own column's filter
            // too: a column with a chosen name offers just "Всі" and that name.
            for (size_t column = 0; column < row.names.size() && kept; ++column) {
                kept = passes(filters.names[column], row.names[column]);
                if (kept && !offered[column].contains(row.names[column])) {
                    offered[column].insert(row.names[column]);
                    choices.names[column] << row.names[column];
                }
            }
            if (kept)
                rows.push_back(std::move(row));
        }
    }
    return rows;
}

CodeFilter tablesFilter(const std::array<QString, 6>& typed)
{
    static const std::array<const char*, 6> fields{"OGOD", "ROZ", "OBL", "NGR", "TER", "NLPU"};
    CodeFilter filter;
    for (size_t column = 0; column < typed.size(); ++column) {
        const QString text = typed[column].trimmed();
        if (text.isEmpty())
            continue;
        bool isInteger = false;
        text.toInt(&isInteger);
        // The conditions collected from earlier columns are dropped as well, so the caller gets
        // either a whole expression or the column at fault.
        if (!isInteger)
            return {{}, int(column)};
        if (!filter.expression.isEmpty())
            filter.expression += "AND";
        // Only text that has been read as an integer gets into the expression. Typing 2012 as the
        // first filter and 5 as the third gives "(OGOD=2012)AND(OBL=5)".
        filter.expression += QString("(%1=%2)").arg(fields[column], text);
    }
    return filter;
}

QString tablesSortOrder(const std::vector<SortMark>& marks)
{
    QStringList parts;
    for (const SortMark& mark : marks)
        parts << mark.field + (mark.ascending ? " ASC" : " DESC");
    QString order = parts.isEmpty() ? QStringLiteral("FILENAME ASC") : parts.join(u';');
    for (const char* field : {"FILENAME", "OGOD", "NOMRAZ", "OBL", "NGR", "TER", "NLPU"}) {
        // The search is within the whole text, so a mark on OBLNAZV also keeps OBL from being
        // added. A single descending mark on NLPU gives "NLPU DESC;FILENAME ASC;OGOD ASC" and so
        // on up to TER.
        if (!order.contains(QLatin1String(field)))
            order += QString(";%1 ASC").arg(QLatin1String(field));
    }
    return order;
}

void sortTablesPresence(std::vector<TablePresenceRow>& rows, const QString& order)
{
    std::vector<SortMark> marks;
    for (const QString& part : order.split(u';', Qt::SkipEmptyParts)) {
        const QStringList words = part.split(u' ', Qt::SkipEmptyParts);
        // Any second word other than "DESC", or none at all, means ascending.
        marks.push_back({words.value(0), words.value(1) != "DESC"});
    }
    // Rows that are equal in every mark keep their present order. This concerns rows that differ
    // only in NPODRAZD, which tablesSortOrder does not add by itself.
    std::ranges::stable_sort(rows, [&](const TablePresenceRow& a, const TablePresenceRow& b) {
        for (const SortMark& mark : marks) {
            const int order = compareField(a, b, mark.field);
            if (order != 0)
                return mark.ascending ? order < 0 : order > 0;
        }
        return false;
    });
}

} // namespace exchange
