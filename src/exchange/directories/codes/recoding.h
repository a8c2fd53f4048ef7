#pragma once

#include "core/database/current_user.h"
#include "core/run_control.h"
#include "exchange/directories/codes/code_fields.h"
#include "exchange/directories/codes/code_matcher.h"

#include <optional>

namespace exchange {

class CodeProtocol;
class DataTableMove;

struct CodeRecodeRequest
{
    enum Subject { Form, Table };

    Subject subject = Form;
    QString oldCode;
    QString newCode;
    /// Recode the form's indicator form too: P12 along with F12.
    bool withIndicators = false;
    CodeScope scope = {};

    /// The code, and its indicator code when that takes part.
    QStringList oldCodes() const;
    QStringList newCodes() const;
};

/// Gives a form or a table a new code: in the directories, and in the names of its data tables.
class CodeRecoding
{
public:
    /// Reads the forms and tables as they are before the run. Throws DatabaseError.
    explicit CodeRecoding(CodeRecodeRequest request);

    /// Why the codes will not do, for the user; empty when they will. Throws DatabaseError.
    QString refusal() const;
    bool hasDataTables() const;

    /// The directories and the figures change in one transaction: unless the result is Done, all is as it was. A field
    /// that fails is a red line and a question to `goOn`, with the failure's text, whether to go on without it. When
    /// STABLES is not in the scope, the data tables stay under the codes that describe them. Without `keepData` the
    /// figures of the old tables go, so a table that holds rows of a node that the rights do not allow refuses the
    /// run. Throws DatabaseError when the commit fails.
    RunResult RecodeCodes(bool keepData, const EditRights& rights, const CodeProtocol& protocol, RunControl& control,
                          const Confirm& goOn) const;

private:
    RunResult recodeAll(bool keepData, const EditRights& rights, const CodeProtocol& protocol, RunControl& control,
                        const Confirm& goOn) const;
    bool prepareTables(DataTableMove& tables, const CodeProtocol& protocol) const;
    std::optional<int> recodeDirectory(Transaction& transaction, const spr_info& directory,
                                       const CodeProtocol& protocol, RunControl& control, const Confirm& goOn) const;
    int recodeField(Transaction& transaction, const QString& directory, const QString& field,
                    RunControl& control) const;

    CodeRecodeRequest m_request;
    CodeMatcher m_matcher;
};

} // namespace exchange
