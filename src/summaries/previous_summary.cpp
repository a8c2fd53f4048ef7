/*
 * Sums a data table's rows over chosen years, sections or network elements and stores such sums
 * under one key. formSummary runs the grouping SELECT that summarySelect builds: the key is bound
 * down to the consolidation level, and addDataLevel then settles the data level. saveSummary takes
 * rows of that shape with a target, looks for stored rows, checks the rights, settles a conflict,
 * and only then deletes and inserts in a write transaction of its own. An answer for all stays in
 * the SummarySaving, so one object has to serve the whole run.
 */
#include "summaries/previous_summary.h"

#include "core/log.h"
#include "core/report/data_table_recreation.h"
#include "core/report/table_facts.h"
#include "platform/firebird/database.h"
#include "platform/firebird/statement.h"
#include "platform/firebird/transaction.h"

#include <QObject>

#include <algorithm>

namespace summaries {
namespace {

using enum TSummaryTableLevel;
using exchange::ConflictAnswer;
using report_frame::levelNumber;
using report_frame::networkLevelOf;

// Indexed by levelNumber(), so the order must follow the levels. Entry 0 is a filler, as
// summarySelect starts at 1, and the consolidation level must not go below NLPU, the last entry.
constexpr const char* keyColumnOf[] = {"", "OGOD", "ROZ", "OBL", "NGR", "TER", "NLPU"};

/// The joins that keep only rows whose element the directories list, and the zeros below the data level.
void addDataLevel(TSummaryTableLevel low, QString& from, QString& where)
{
    switch (low) {
    case rlNone:
    // Nothing is added for these levels, so the network codes are limited only by what
    // summarySelect has bound, such as scope.place.
    case rlGod:
        break;
    case rlRoz:
        where += " and T.OBL = 0 and T.NGR = 0 and T.TER = 0 and T.NLPU = 0";
        break;
    case rlObl:
        // An inner join both drops rows of unlisted elements and repeats a row for each match, so
        // the sums rely on a directory listing a key once.
        from += " JOIN SOBL O on (T.OBL = O.OBL)";
        where += " and T.NGR = 0 and T.TER = 0 and T.NLPU = 0";
        break;
    case rlGrp:
        // The chain climbs to the region: a group that SGRUP lists still drops out when SOBL lacks
        // its region.
        from += " JOIN SGRUP G on (T.OBL = G.OBL) and (T.NGR = G.NGR) JOIN SOBL O on (O.OBL = G.OBL)";
        where += " and T.TER = 0 and T.NLPU = 0";
        break;
    case rlTer:
        from += " JOIN STER TR on (T.OBL = TR.OBL) and (T.NGR = TR.NGR) and (T.TER = TR.TER)"
                " JOIN SGRUP G on (G.OBL = TR.OBL) and (G.NGR = TR.NGR) JOIN SOBL O on (O.OBL = G.OBL)";
        where += " and T.NLPU = 0";
        break;
    case rlLpu:
    case rlPodr:
        // NLPU is the last of the network codes bound here, so no code below it has to be zero.
        from += " JOIN SLPU L on (T.OBL = L.OBL) and (T.NGR = L.NGR) and (T.TER = L.TER) and (T.NLPU = L.NLPU)"
                " JOIN STER TR on (TR.OBL = L.OBL) and (TR.NGR = L.NGR) and (TR.TER = L.TER)"
                " JOIN SGRUP G on (G.OBL = TR.OBL) and (G.NGR = TR.NGR) JOIN SOBL O on (O.OBL = G.OBL)";
        break;
    }
}

struct SummarySelect
{
    QString sql;
    Parameters parameters;
};

/// The grouping SELECT of the sums. The chosen codes are bound, one parameter each.
SummarySelect summarySelect(const TableFacts& table, const SummaryScope& scope)
{
    SummarySelect select;
    const bool indicator = table.isIndicator();
    // formSummary reads the result by position. SHSTR is column 0; a report table adds SHSTR1 and
    // NAIM as 1 and 2, so its figures start at 3, while those of an indicator table start at 1.
    QString columns = "T.SHSTR";
    if (!indicator)
        columns += QString(", ConvertStr(T.SHSTR, '        ', %1) SHSTR1, RAS.NAIM").arg(table.recoded ? 1 : 0);
    for (int column = 1; column <= table.kgraf; ++column)
        columns += QString(", Sum(T.P%1) as P%1").arg(column);

    QString from = " from " + table.table + " T";
    QStringList where;
    if (!indicator) {
        from += " JOIN SRAS RAS on (T.SHSTR = RAS.SHSTR)";
        where << "RAS.NZAP = :NRASTR";
        // A table without a row directory of its own is looked up in SRAS under its own code.
        select.parameters["NRASTR"] = table.rowDirectory.isEmpty() ? table.table : table.rowDirectory;
    }
    const bool withSections = !scope.sectionForm.isEmpty();
    if (levelNumber(scope.high) <= levelNumber(rlRoz) && withSections) {
        from += " JOIN SPRAZ SR on (T.ROZ = SR.NOMRAZ)";
        where << "SR.SHIFR = :SRSHIFR";
        select.parameters["SRSHIFR"] = scope.sectionForm;
    }

    // Each code adds one parameter, so the map's size gives a fresh name every time: with NRASTR
    // and SRSHIFR already bound, the years 2023 and 2024 become :C2 and :C3. The list must not be
    // empty, as "in ()" is not valid SQL.
    const auto inList = [&](const QString& column, const std::vector<int>& codes) {
        QStringList names;
        for (const int code : codes) {
            const QString name = QString("C%1").arg(select.parameters.size());
            select.parameters[name] = code;
            names << ":" + name;
        }
        where << QString("T.%1 in (%2)").arg(column, names.join(','));
    };
    const auto equal = [&](const QString& column, int code) {
        where << QString("T.%1 = :T%1").arg(column);
        select.parameters["T" + column] = code;
    };

    const int year = scope.years.empty() ? 0 : scope.years.front();
    const int section = scope.sections.empty() ? 0 : scope.sections.front();
    const NetworkKey parent = scope.elements.empty() ? NetworkKey() : scope.elements.back();
    // Levels above the consolidation level are bound to one value, and that level itself to a
    // list. For groups 2 and 3 of region 5 in year 2024 and section 1 this gives OGOD = 2024, ROZ
    // = 1, OBL = 5 and NGR in (2, 3).
    for (int level = 1; level <= levelNumber(scope.high); ++level) {
        const QString column = keyColumnOf[level];
        if (level == levelNumber(scope.high)) {
            std::vector<int> codes;
            if (level == levelNumber(rlGod))
                codes = scope.years;
            else if (level == levelNumber(rlRoz))
                codes = scope.sections.empty() ? std::vector<int>{0} : scope.sections;
            else
                for (const NetworkKey& element : scope.elements)
                    codes.push_back(element.code(networkLevelOf(TSummaryTableLevel(level))));
            inList(column, codes);
        } else if (level == levelNumber(rlGod)) {
            equal(column, year);
        } else if (level == levelNumber(rlRoz)) {
            equal(column, section);
        } else {
            equal(column, parent.code(networkLevelOf(TSummaryTableLevel(level))));
        }
    }
    // equal() names its parameter after the column, so a network level bound above would share its
    // parameter with the place and take the place's value. A place therefore belongs with
    // consolidation by year or section.
    if (scope.place) {
        for (const auto& [column, code] : {std::pair("OBL", scope.place->obl),
                                           {"NGR", scope.place->ngr},
                                           {"TER", scope.place->ter},
                                           {"NLPU", scope.place->nlpu}})
            equal(column, code);
    }
    QString conditions = where.join(" and ");
    // Levels between the two get no condition of their own. A row stored with a zero code there
    // takes part only if the joined directories list that zero.
    addDataLevel(scope.low, from, conditions);
    // NAIM is selected without an aggregate and so must be grouped; a code listed under two
    // different names would come out as two rows.
    const QString groups = indicator ? "T.SHSTR" : "T.SHSTR, RAS.NAIM";
    select.sql = QString("select %1%2 where %3 group by %4 order by T.SHSTR").arg(columns, from, conditions, groups);
    return select;
}

// Serves both the probe and the delete, so what is checked is what goes. The parameter names must
// match those of keyValues().
QString keyFilter()
{
    return "OGOD = :OGOD and ROZ = :ROZ and OBL = :OBL and NGR = :NGR and TER = :TER and NLPU = :NLPU";
}

Parameters keyValues(const SummaryTarget& target)
{
    return {{"OGOD", target.year},     {"ROZ", target.section},   {"OBL", target.place.obl},
            {"NGR", target.place.ngr}, {"TER", target.place.ter}, {"NLPU", target.place.nlpu}};
}

} // namespace

std::vector<SummaryRow> formSummary(Transaction& transaction, const TableFacts& table, const SummaryScope& scope)
{
    const SummarySelect select = summarySelect(table, scope);
    std::vector<SummaryRow> rows;
    Statement statement(transaction, select.sql);
    const int first = table.isIndicator() ? 1 : 3;
    for (const Statement& row : statement.execute(select.parameters)) {
        SummaryRow summed;
        summed.code = RowCode(row[0].toFloat());
        if (table.isIndicator()) {
            // An indicator table names its rows through its layout, where a short layout is numbered in memory;
            // a row that the layout does not hold is left out, as a row without a name is in a report table.
            const std::optional<int> position = table.layout.find(summed.code);
            if (!position)
                continue;
            const LayoutRow& layoutRow = table.layout.rows()[*position];
            summed.shown = layoutRow.shstr1;
            summed.name = layoutRow.naim;
        } else {
            summed.shown = row[1].toString().trimmed();
            summed.name = row[2].toString();
        }
        for (int column = 0; column < table.kgraf; ++column)
            summed.values.push_back(row[first + column].toDecimal());
        rows.push_back(std::move(summed));
    }
    return rows;
}

QString SummaryTarget::line() const
{
    // Fifteen significant digits, as a facility code of the directories has at most.
    const QString facility = QString::number(double(place.nlpu), 'g', 15);
    // Each arg() fills the lowest placeholder left, so the calls must keep the order of the
    // numbers; the last call fills %8, %9 and %10 together.
    if (names)
        return QObject::tr("Рік: %1 Розріз: %2 Обл.: %3 %4 Гр.: %5 %6 Тер.: %7 %8 ЛПЗ: %9 %10")
            .arg(year)
            .arg(section)
            .arg(place.obl)
            .arg((*names)[0])
            .arg(place.ngr)
            .arg((*names)[1])
            .arg(place.ter)
            .arg((*names)[2], facility, (*names)[3]);
    return QObject::tr("Рік: %1 Розріз: %2 Обл.: %3 Гр.: %4 Тер.: %5 ЛПЗ: %6")
        .arg(year)
        .arg(section)
        .arg(place.obl)
        .arg(place.ngr)
        .arg(place.ter)
        .arg(facility);
}

SaveOutcome saveSummary(SummarySaving& saving, const TableFacts& table, const SummaryTarget& target,
                        const std::vector<SummaryRow>& rows)
{
    const QString code = table.table;
    // Returns before any query, so rows stored under the key stay without a question.
    if (rows.empty() && !saving.saveEmpty) {
        saving.report(LineKind::Warning, QObject::tr("Відсутні дані."), saving.emptyNamesKey ? target.line() : code,
                      true);
        return SaveOutcome::Nothing;
    }
    const Parameters key = keyValues(target);
    // The stored rows of every sub-division go, so each of them must be the user's to change.
    std::vector<int> subdivisions;
    try {
        Statement probe(saving.reading, QString("select distinct NPODRAZD from %1 where %2").arg(code, keyFilter()));
        for (const Statement& row : probe.execute(key))
            subdivisions.push_back(row[0].toInt());
    } catch (const DatabaseError& error) {
        LogStr(QString("%1: %2").arg(code, error.message()));
        saving.report(LineKind::Error, QObject::tr("Не вдається перевірити унікальність реквізитів зводу!"), code,
                      false);
        return SaveOutcome::Failed;
    }
    // Taken before the 0 is added, as the list is never empty afterwards. The 0 makes the target
    // itself subject to the rights even when nothing is stored: with stored sub-divisions 3 and 4,
    // the nodes 3, 4 and 0 must all be allowed.
    const bool stored = !subdivisions.empty();
    subdivisions.push_back(0);
    if (!std::ranges::all_of(subdivisions, [&](int subdivision) {
            NetworkKey node = target.place;
            node.podr = subdivision;
            return saving.rights.allows(node);
        })) {
        saving.report(LineKind::Error, EditRights::refusal(), target.line(), false);
        return SaveOutcome::Failed;
    }
    saving.report(LineKind::Done, QObject::tr("Збереження зводу..."), target.line(), true);

    // An empty summary gets this far only with saveEmpty, and without stored rows there is nothing
    // to delete.
    if (!stored && rows.empty())
        return SaveOutcome::Nothing;
    if (stored) {
        // Cancel is only a starting value: without a kept answer, ask() replaces it below.
        ConflictAnswer answer = saving.answerForAll.value_or(ConflictAnswer::Cancel);
        if (!saving.answerForAll) {
            saving.report(LineKind::Warning, QObject::tr("Таблиця вже містить дані!"), code, true);
            answer = saving.ask(code, target.line());
        }
        // A plain Skip or Replace holds for this table alone, and the next conflict asks again.
        if (answer == ConflictAnswer::SkipAll || answer == ConflictAnswer::ReplaceAll)
            saving.answerForAll = answer;
        if (answer == ConflictAnswer::Cancel)
            return SaveOutcome::Cancelled;
        if (answer == ConflictAnswer::Skip || answer == ConflictAnswer::SkipAll) {
            saving.report(LineKind::Done, QObject::tr("Збереження пропущено."), {}, true);
            return SaveOutcome::Skipped;
        }
    }

    try {
        // Opened only after the question is answered, so no write transaction waits on the user.
        // An exception leaves the block before commit(), which keeps the delete and the inserts
        // together.
        Transaction writing(saving.database);
        if (stored)
            writing.execute(QString("delete from %1 where %2").arg(code, keyFilter()), key);
        QString columns = "OGOD, ROZ, OBL, NGR, TER, NLPU, SHSTR";
        QString values = ":OGOD, :ROZ, :OBL, :NGR, :TER, :NLPU, :SHSTR";
        for (int column = 1; column <= table.kgraf; ++column) {
            columns += QString(", P%1").arg(column);
            values += QString(", :P%1").arg(column);
        }
        // One statement serves all rows, with the key, the code and the figures bound anew for
        // each. It has a parameter for each of the kgraf columns, so a row must bring that many
        // values, as those of formSummary do.
        Statement insert(writing, QString("insert into %1 (%2) values (%3)").arg(code, columns, values));
        for (const SummaryRow& row : rows) {
            insert.bind(key).bind("SHSTR", row.code.value());
            for (size_t column = 0; column < row.values.size(); ++column)
                insert.bind(QString("P%1").arg(column + 1), row.values[column]);
            insert.execute();
        }
        // Must stay ahead of commit(): a DatabaseError thrown here discards the delete and the
        // inserts as well.
        refuseWhileRecreated(writing, TableCode(code));
        writing.commit();
    } catch (const DatabaseError& error) {
        LogStr(QString("%1: %2").arg(code, error.message()));
        saving.report(LineKind::Error, QObject::tr("Не вдається зберегти звід!"), code, false);
        return SaveOutcome::Failed;
    }
    // Empty rows at this point mean that stored rows were deleted, since the case with neither has
    // returned above.
    return rows.empty() ? SaveOutcome::Deleted : SaveOutcome::Saved;
}

} // namespace summaries
