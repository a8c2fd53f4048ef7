#pragma once

#include "control/check/check_options.h"
#include "control/formula/calculator.h"
#include "control/rules/rule.h"
#include "control/rules/type_list.h"
#include "core/trees/selection.h"
#include "platform/firebird/statement.h"

#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

namespace control {

/// The engine of the five kinds of checks: for one node of the network it walks the chosen forms,
/// sections and tables, runs their rules and writes the protocol. One checker serves any number of
/// nodes, and reads and parses the rules of a table only once. Faults of formulas go to the
/// calculator's protocols and do not count as errors; database errors are thrown.
class TChecker
{
public:
    virtual ~TChecker() = default;
    Q_DISABLE_COPY_MOVE(TChecker)

    /// Advances the progress by one for each table and section. A cancelled check stops before the next table and still
    /// writes its footer.
    virtual void Check(const Selection& selection, const NetworkPlace& node);
    /// Of the last Check().
    bool Canceled() const { return m_canceled; }
    int TotalErrorCount() const { return m_totalErrorCount; }

    /// Takes a rule through a calculator in syntax-check mode, whatever its type lists say.
    void SyntaxCheck(const Rule& rule, const QString& table);

    /// Forgets the rules and all that the calculator holds.
    void ClearCache();

protected:
    /// Checks one parsed rule for the current key.
    using RuleCheck = std::function<void()>;

    struct Line
    {
        enum Flag { Plain = 0, Bold = 1, TableRow = 2, Merge = 4, TextOnly = 8, ExcelOnly = 16 };

        QStringList cells;
        int flags = Plain;
    };

    TChecker(RuleKind kind, TCalculator& calculator, CheckOptions options, std::vector<int> columnWidths);

    /// Parses a rule of the table. The check may refer to the rule, but not to the facts.
    virtual RuleCheck prepareRule(const Rule& rule, const TableFacts& table) = 0;
    /// Whether a table without rows for the key is passed over.
    virtual bool needsData() const { return false; }
    virtual void BeginTableCheck() {}

    virtual void WriteProtocolLine(const Line& line);
    virtual void WriteFormName(const SelectedForm& form);
    virtual void WriteColumnHeader();
    virtual QStringList columnTitles() const { return {}; }
    /// The heading of a section ("cut" is an older word for it).
    virtual void WriteCutHeader(const Section& section);
    virtual void WriteTableNoErrors();
    virtual void WriteFooter();
    virtual int GetProtocolWidth() const { return m_tableWidth; }
    virtual QString GetCheckTypeNameGenitive() const;
    virtual void SetupExcelSheet(TXlProtocol& protocol) const = 0;

    void setRequisites(const ReportKey& key, int nodeType);
    void SetTable(const QString& code, const QString& name = {});
    /// Reads the current table's rules again and parses them if they have changed.
    void reloadRules();
    /// Runs the rules of the current table; false when it was passed over for want of data.
    bool CheckTable();

    void AddError(int count = 1) { m_errorCount += count; }
    void WriteComment(const Rule& rule);
    /// For the table rows that follow; the dashed lines keep their width.
    void SetColumnWidths(std::vector<int> widths) { m_columnWidths = std::move(widths); }

    /// The expression that compares two values, for holds(), parsed once for all the rows that a rule compares.
    struct Comparison
    {
        QString text;
        Expression expression;
    };
    static Comparison comparison(const QString& operation);
    bool holds(const Comparison& comparison, Value left, Value right);
    /// With one decimal more than the current table has, or none when it has none.
    QString formatted(double number);
    static double difference(Value left, Value right) { return roundTo15Digits(left.number() - right.number()); }

    TCalculator& calculator() const { return m_calculator; }
    const CheckOptions& options() const { return m_options; }
    const ReportKey& key() const { return m_key; }
    const QString& form() const { return m_form; }
    const QString& table() const { return m_table; }
    const QString& tableName() const { return m_tableName; }

private:
    struct PreparedRule
    {
        TypeFilter types;
        RuleCheck check;
    };

    struct TableRules
    {
        std::vector<Rule> rules;
        std::vector<PreparedRule> prepared;
    };

    void checkForm(const SelectedForm& form);
    void checkTable(const ReportTable& table);
    const TableRules& keepRules(std::vector<Rule> rules);
    bool LocateRequisites();
    void WriteHeader(const Selection& selection, const NetworkPlace& node);
    void WriteUpperLine();
    void UpdateProgressText();
    std::vector<Rule> readTableRules();

    RuleKind m_kind;
    TCalculator& m_calculator;
    CheckOptions m_options;
    std::vector<int> m_columnWidths;
    int m_tableWidth = 0;
    std::unordered_map<QString, TableRules> m_rules;

    /// Prepared at the first reading of rules, as live checks read them again for every facility.
    std::optional<Statement> m_selectRules;

    ReportKey m_key;
    int m_nodeType = 0;
    QString m_form;
    QString m_table;
    QString m_tableName;
    int m_errorCount = 0;
    int m_totalErrorCount = 0;
    bool m_canceled = false;

    /// The date and time of the header, for the second since the epoch that they were last read in.
    qint64 m_headerSecond = -1;
    QString m_headerDate;
    QString m_headerTime;
};

} // namespace control
