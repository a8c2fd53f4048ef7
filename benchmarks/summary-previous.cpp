/*
 * Benchmarks summing facility rows into the country's key and compares the result with one SQL
 * statement. floor() inserts the sums and keeps the rows it made in m_expected; work() forms and
 * saves the same rows through the summary code. Both write under the same key, so prepare() has to
 * clear it between them, and check() needs floor() to have run first.
 */
#include "core/database/connection.h"
#include "core/report/table_facts.h"
#include "harness/bench_case.h"
#include "summaries/previous_summary.h"

using namespace summaries;
using report_frame::ReportLevel;

namespace {

/// The 200,000 facility rows of section 0 of one table and year, summed into the country's key and saved.
class PreviousSummaryCase : public BenchCase
{
public:
    double budget() const override { return 3; }

    void prepare() override { execute("delete from F101000 where " + countryKey); }

    void floor() override
    {
        // The join to slpu keeps only rows of listed facilities, and the join to sras only row
        // codes in the table's own directory. The zeros in the select are the levels from obl down
        // to nlpu, which make up the country's key.
        execute("insert into F101000 (ogod, roz, obl, ngr, ter, nlpu, shstr, p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, "
                "p11, p12) select 2026, 0, 0, 0, 0, 0, t.shstr, sum(t.p1), sum(t.p2), sum(t.p3), sum(t.p4), "
                "sum(t.p5), sum(t.p6), sum(t.p7), sum(t.p8), sum(t.p9), sum(t.p10), sum(t.p11), sum(t.p12) "
                "from F101000 t join slpu l on l.obl = t.obl and l.ngr = t.ngr and l.ter = t.ter and "
                "l.nlpu = t.nlpu join sras r on r.nzap = :directory and r.shstr = t.shstr "
                "where t.ogod = 2026 and t.roz = 0 group by t.shstr",
                {{"directory", m_facts.rowDirectory}});
        m_expected = countryRows();
    }

    void work() override
    {
        SummaryScope scope{.high = ReportLevel::rlRoz, .low = ReportLevel::rlLpu, .years = {2026}, .sections = {0}};
        scope.sectionForm = m_sectionForm;
        const std::vector<SummaryRow> rows = formSummary(GetReadTransaction(), m_facts, scope);
        // Lines reported while saving are dropped, and a conflict is answered with Replace so that
        // the run never stops for a question.
        SummarySaving saving{GetDatabase(), GetReadTransaction(), [](LineKind, const QString&, const QString&, bool) {},
                             [](const QString&, const QString&) { return exchange::ConflictAnswer::Replace; },
                             currentEditRights()};
        m_outcome = saveSummary(saving, m_facts, {2026, 0, {}}, rows);
    }

    void check() override
    {
        require(m_outcome == SaveOutcome::Saved, "the country's rows were saved");
        // Whole rows are compared, key columns included, and 50 is the number of row codes
        // expected.
        require(m_expected.size() == 50 && countryRows() == m_expected, "the sums of one grouping statement");
    }

private:
    static inline const QString countryKey = "ogod = 2026 and roz = 0 and obl = 0 and ngr = 0 and ter = 0 and nlpu = 0";

    static void execute(const QString& sql, const Parameters& parameters = {})
    {
        // The change is committed at once because countryRows() reads through another transaction,
        // which does not see uncommitted rows.
        Transaction transaction(GetDatabase());
        transaction.execute(sql, parameters);
        transaction.commit();
    }

    static QList<QVariantList> countryRows()
    {
        QList<QVariantList> rows;
        // The order by row code makes the two lists comparable position by position.
        for (const Statement& row :
             GetReadTransaction().query("select * from F101000 where " + countryKey + " order by shstr"))
            rows << row.values();
        return rows;
    }

    static QString readSectionForm()
    {
        // The form is named only when spraz has at least one row for it.
        const int sections = GetReadTransaction().value("select count(*) from spraz where shifr = 'F10'").toInt();
        return sections > 0 ? "F10" : QString();
    }

    const TableFacts m_facts = TableFacts::read(GetReadTransaction(), "F101000");
    const QString m_sectionForm = readSectionForm();
    QList<QVariantList> m_expected;
    SaveOutcome m_outcome = SaveOutcome::Failed;
};

} // namespace

std::unique_ptr<BenchCase> makeBenchCase()
{
    return std::make_unique<PreviousSummaryCase>();
}
