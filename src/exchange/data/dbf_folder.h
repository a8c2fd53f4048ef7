#pragma once

#include "core/report/report_key.h"

#include <QHash>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class Transaction;

// What a folder of report-data exchange files holds: which files count, the forms they stand under, the key sets of
// each file and the lists of them with the names of their codes. Files are read with the dBASE engine, which throws
// dbf::Error.

namespace exchange {

/// "F" or "P" first, ".DBF" last, in any case, and longer than 10 characters.
bool isDataFileName(const QString& name);

struct FolderScan
{
    QStringList files;
    /// Files whose name is already among the files; they take no further part.
    QStringList doubles;
};

/// Adds the accepted files of the folder, and of its sub-folders after them when `recursive`. A name counts as a
/// double when it occurs anywhere in the paths found so far, so F200100.DBF after PF200100.DBF is one too.
void ScanFolder(const QString& folder, bool recursive, FolderScan& scan);

/// A form code and the files that stand under it, in the order found.
struct FormFiles
{
    QString code;
    QStringList files;
};

/// The two trees of a choice of files: each file under its form code, and under every indicator code that begins
/// its name. Codes are sorted as text without regard to case.
struct FolderTrees
{
    std::vector<FormFiles> forms;
    std::vector<FormFiles> indicators;
};

FolderTrees groupFiles(const QStringList& files);

/// The first six fields of an exchange file are the key fields up to NLPU.
bool hasKeyFields(const QStringList& fieldNames);

/// Appends the key lines of the files that the list lacks: the path, then "|" and each of OGOD to NLPU, and NPODRAZD
/// when the file has it, "0" for a blank. Files without the key fields are passed to `wrongStructure`.
void FillKeyList(const QStringList& paths, QStringList& lines,
                 const std::function<void(const QString& path)>& wrongStructure);

/// The key list's line split into the path and the codes, six or seven.
QStringList splitKeyLine(const QString& line);

/// The names of the codes of the network and of sections, read once.
class NetworkNames
{
public:
    /// Throws DatabaseError.
    explicit NetworkNames(Transaction& reading);

    /// The text that stands for a code missing from the directories.
    static QString missing();

    /// Section, region, group, territory, facility, sub-division: missing() for an unknown code, empty for a network
    /// code 0 and for a section 0 that the form does not name. An indicator form takes the sections of the form of
    /// its number.
    std::array<QString, 6> of(const QString& formCode, const ReportKey& key) const;
    /// The name of a section of exactly this form, or empty.
    QString section(const QString& formCode, int roz) const;
    /// "NOMRAZ - NAZRAZ" of the sections of exactly this form, in the directory's order.
    QStringList sections(const QString& formCode) const;
    /// "code - name" of the regions (level 0), or of the groups, territories, facilities or sub-divisions (levels 1
    /// to 4) under the codes of the levels above, in the directory's order.
    QStringList below(int level, const std::vector<int>& above) const;
    /// The name of a form, or "Форма відсутня в довіднику".
    QString form(const QString& code) const;

private:
    QHash<QString, QString> m_forms;
    /// "code - name" under the tag of the parent, made at the first call.
    const QHash<QString, QStringList>& children() const;

    QHash<QString, QString> m_names;
    /// The tags of m_names in the directories' order.
    std::vector<QString> m_order;
    mutable QHash<QString, QStringList> m_children;
};

/// A row of the tables presence list: one key set of one file.
struct TablePresenceRow
{
    QString fileName;
    ReportKey key;
    std::array<QString, 6> names;
    bool ticked = false;

    bool hasMissingNames() const;
};

/// The title filters of the tables list. A name filter "Всі" or empty lets every name pass.
struct TablePresenceFilters
{
    /// A dBASE filter expression, as tablesFilter() makes it.
    QString codes;
    QString fileName;
    std::array<QString, 6> names;
};

/// What each title filter of the tables list offers: "Всі", then the names of the rows that pass the filters of the
/// columns before it.
struct TablePresenceChoices
{
    QStringList fileNames;
    std::array<QStringList, 6> names;
};

/// A ticked file and the form code of its node.
struct TickedFile
{
    QString path;
    QString formCode;
};

/// The distinct key sets of each file in order of first appearance. A file that cannot be opened or lacks the key
/// fields is passed to `failed` with the message, and left out. Without a code filter the key sets are those of the
/// key list, which holds them in the same order; with one, the file is read again.
std::vector<TablePresenceRow> FillTablesPresence(const std::vector<TickedFile>& files, const NetworkNames& names,
                                                 const TablePresenceFilters& filters, TablePresenceChoices& choices,
                                                 const std::function<void(const QString& message)>& failed,
                                                 const QStringList& keyList = {});

/// The typed filters of Рік, Розріз, Область, Група, Територія and ЛПЗ.
struct CodeFilter
{
    /// "(OGOD=2012)AND(ROZ=1)", or empty.
    QString expression;
    /// The first filter that is not an integer; it is to be cleared, and no code filter applies.
    std::optional<int> notInteger;
};

CodeFilter tablesFilter(const std::array<QString, 6>& typed);

/// A sort mark of the tables list: the field and whether it sorts upwards.
struct SortMark
{
    QString field;
    bool ascending = true;
};

/// "FILENAME ASC;OGOD ASC;…": the marks, then every key field that no mark names within its own.
QString tablesSortOrder(const std::vector<SortMark>& marks);
/// Sorts by such an order: the codes other than the year as numbers, the rest as text.
void sortTablesPresence(std::vector<TablePresenceRow>& rows, const QString& order);

} // namespace exchange
