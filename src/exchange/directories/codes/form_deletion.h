#pragma once

#include "core/database/current_user.h"
#include "exchange/directories/codes/code_fields.h"

class RunControl;
class Transaction;

namespace exchange {

class CodeProtocol;

/// A form to delete, or only some of its tables.
struct FormChoice
{
    QString form;
    /// Empty for the whole form.
    QStringList tables = {};

    QStringList codes() const { return tables.isEmpty() ? QStringList{form} : tables; }
};

/// Deletes the directory rows that name the form or the tables, and first their data tables if asked to. Each field
/// is committed by itself; one that fails is a red line, and the others go on. When a data table that is to go holds
/// rows of a node that the rights do not allow, nothing is deleted. Throws DatabaseError when the forms cannot be
/// read.
void DeleteFormFromBase(const FormChoice& choice, bool dropDataTables, const EditRights& rights, const CodeScope& scope,
                        const CodeProtocol& protocol, RunControl& control);

/// Removes from a directory the forms that a package is about to replace.
class TImportFormRemover
{
public:
    TImportFormRemover() = default;
    /// The codes are separated by commas and may be quoted; empty entries are passed over.
    TImportFormRemover(const QString& commaText, bool useAlgorithmFields, bool useReferenceFields);

    bool NothingToDelete() const { return m_forms.isEmpty(); }
    /// Commits nothing; the transaction must be a Snapshot. Throws DatabaseError.
    void DeleteFromSysTable(Transaction& transaction, const QString& directory) const;

private:
    QStringList m_forms;
    FieldGroups m_groups = {};
};

} // namespace exchange
