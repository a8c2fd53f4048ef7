#pragma once

#include "core/protocol/protocol_model.h"
#include "exchange/common/conflict.h"
#include "exchange/common/import_file_list.h"
#include "exchange/directories/directory_item.h"
#include "exchange/directories/rows/row_set.h"

#include <optional>

class RunControl;

namespace exchange {

/// What the operations of directory exchange share: the protocol, the cancellation, and the steps that they all
/// take. A step that fails writes its line and gives nothing; the run then goes on with the next directory.
class TCustomImportExportSysTable
{
protected:
    TCustomImportExportSysTable(ProtocolModel& protocol, RunControl& control);

    void report(LineKind kind, const QString& text, const TSysTableItem& item) const;
    void reportFailure(const QString& text, const std::exception& failure, const TSysTableItem& item) const;

    std::optional<bool> IsTableExists(const TSysTableItem& item) const;
    /// The path of an exchange file; empty when there is none.
    QString findFile(const TImportFileList& files, const QString& baseName) const;
    /// The contents of an exchange file.
    std::optional<RowSet> readFile(const QString& path, TExportFileType type, const TSysTableItem& item) const;
    /// These two write a line when the answer is no.
    bool hasRows(const RowSet& set, const QString& name) const;
    bool hasKeys(const RowSet& file, const TSysTableItem& item) const;

    /// Asks about a row whose key is present, and notes in the protocol that it did.
    ConflictAnswer resolve(ConflictResolver& resolver, decltype(ConflictQuestion::onExport)& compose,
                           const QString& holder, const Row& row, const TSysTableItem& item) const;
    /// The row's key, to name it in a protocol line.
    static QString describeKey(const Columns& columns, const Row& row, const TSysTableItem& item);

    ProtocolModel& m_protocol;
    RunControl& m_control;
};

} // namespace exchange
