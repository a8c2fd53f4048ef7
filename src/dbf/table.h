#pragma once

#include "dbf/error.h"
#include "dbf/field_def.h"
#include "platform/firebird/decimal.h"

#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>

namespace dbf {

/// A cursor over one dBASE file, read a window of records at a time, so that its size costs no memory. Changes reach
/// the disk only with Close(), through a copy beside the file, so the file is either replaced whole or left as it was;
/// a table that is destroyed without Close() drops them. Records flagged as deleted, and those that fail the filter,
/// are passed over.
///
/// Every failure is an Error that names the file. A cell is checked when it is read, or by checkValues().
class TDBaseTable
{
public:
    enum class Access { Read, Exclusive };

    /// Stands on the first record. Only Exclusive allows changes, and a read-only file refuses it.
    static TDBaseTable Open(const QString& path, Access access = Access::Read);
    /// An empty dBASE IV table in Windows-1251, open for exclusive use; Close() replaces any file of that name.
    static TDBaseTable CreateTableEx(const QString& path, const TDBaseFieldDefs& fields);

    TDBaseTable(TDBaseTable&&) noexcept;
    TDBaseTable& operator=(TDBaseTable&&) noexcept;
    ~TDBaseTable();

    /// Writes the changes and releases the file. The records can still be read afterwards.
    void Close();

    /// The file's name without its folder.
    QString TableName() const;
    /// The file says that its text is in the DOS code page, and value() has converted it: no DbfDosToWin is needed.
    bool isDosCodePage() const;

    const TDBaseFieldDefs& FieldDefs() const;
    int FieldCount() const;
    /// In upper case, without blanks around them.
    QStringList GetFieldNames() const;
    /// A field's position. A name longer than ten characters is found by its first ten.
    std::optional<int> FindField(const QString& name) const;
    int FieldByName(const QString& name) const;

    void First();
    void Next();
    bool Eof() const;
    bool IsEmpty() const;
    /// Counts from 1 and includes hidden records, so it stays valid until PackTable().
    int RecNo() const;
    void SetRecNo(int number);
    int GetExactRecordCount() const;

    /// Takes a FilterExpression, or an empty text for none, and goes to the first record.
    void SetFilter(const QString& expression);
    /// Goes to the first record whose fields (names separated by ";") have exactly these values; null equals blank.
    bool Locate(const QString& fieldNames, const QVariantList& values);

    /// Null for a blank cell; else a QString (without trailing blanks), QDate, bool, or for a number a qlonglong
    /// when the field has no decimals and the cell no fraction, and a double otherwise.
    QVariant value(int field) const;
    /// The exact value of a numeric field; empty for a blank cell.
    std::optional<Decimal> number(int field) const;
    /// Reads every cell of every record, so that a damaged one shows before any work is done.
    void checkValues() const;

    /// Append() starts a blank record and Edit() a change of the current one; neither counts until Post().
    void Append();
    void Edit();
    /// A text is cut to the field's width. A number is rounded to its decimals, and is an Error when too wide.
    void setValue(int field, const QVariant& value);
    void setNumber(int field, Decimal number);
    void Post();
    /// Flags the current record as deleted and moves on.
    void Delete();
    /// Removes the flagged records and goes to the first record.
    void PackTable();

private:
    struct Private;

    explicit TDBaseTable(const QString& path);

    std::unique_ptr<Private> d;
};

} // namespace dbf
