/*
 * Finds directory rows whose form, table or network parent does not exist, and deletes them on
 * request. The constructor describes each query as data, and Query builds both its select and its
 * delete from that description, so what is shown and what is deleted rest on the same conditions.
 * check closes the result tables and reopens the chosen ones through the shared transaction.
 * cleanUp runs the deletes in transactions of their own and ends with a new check. A query's place
 * in m_queries is its Finding value, so the order in the constructor has to match the enum.
 */
#include "shell/database_check/directory_checks.h"

#include "core/database/connection.h"
#include "core/database/queries.h"
#include "core/log.h"
#include "core/run_control.h"
#include "shell/database_check/check_choices.h"

#include <QObject>

namespace shell {
namespace {

/// A fault of a directory row: its text and the condition on the row, whose alias is t.
struct Fault
{
    const char* text;
    const char* condition;
};

// A null code counts as a fault here, because a comparison with null matches no row and "not
// exists" is then true. Where null is allowed, as in NRASTR or FORMA, the condition has to test
// "is not null" first.
constexpr auto formMissing = "not exists (select 1 from SFORMS f where f.SHIFR = t.SHIFR)";
constexpr auto tableMissing = "not exists (select 1 from STABLES s where s.TABL = t.TABL)";

} // namespace

// One entry of the check, in one of two kinds told apart by parentKey. When it is empty, the
// conditions in faults pick the bad rows under the alias t. When it is filled, the single fault
// carries only a text and parentMissing builds the condition.
struct DirectoryChecks::Query
{
    /// 0 for the query that no box turns off.
    int box = 0;
    QString directory;
    QString header;
    QList<Labelled> fields;
    /// Each fault's text and condition.
    QList<std::pair<QString, QString>> faults;
    /// The network queries list the missing parent's key, and their conditions name the row g.
    QStringList parentKey;
    // Set only for the network queries, together with parentKey.
    QString parentTable;
    std::unique_ptr<SqlTable> rows;

    // With parentTable SGRUP and parentKey OBL, NGR this gives "not exists (select 1 from SGRUP p
    // where p.OBL = g.OBL and p.NGR = g.NGR)". A child row with a null in one of these codes
    // matches no parent and so counts as missing it.
    QString parentMissing() const
    {
        QStringList equal;
        for (const QString& column : parentKey)
            equal << QString("p.%1 = g.%1").arg(column);
        return QString("not exists (select 1 from %1 p where %2)").arg(parentTable, equal.join(" and "));
    }

    QString selectSql() const
    {
        // Only the parent's key is selected, so the result has one row for each missing parent,
        // however many children name it: thirty facilities of one missing territory give one row.
        if (!parentKey.isEmpty()) {
            QStringList columns;
            for (const QString& column : parentKey)
                columns << "g." + column;
            // A bare parameter in a select list has no type for the database, hence the cast. The
            // fault's text, translated or not, has to fit into its 150 characters.
            return QString("select distinct %1, cast(:d0 as varchar(150)) NAZV from %2 g where %3 order by %4")
                .arg(columns.join(", "), directory, parentMissing(), columns.join(", "));
        }
        // Each fault adds one select with its own text, so a row with two faults appears twice,
        // once under each. Within one fault, identical rows collapse into one. The t.* gives the
        // branches the same columns and supplies the fields that the protocol shows.
        QStringList parts;
        for (int i = 0; i < faults.size(); ++i)
            parts << QString("select distinct cast(:d%1 as varchar(150)) DESCRIPTION, t.* from %2 t where %3")
                         .arg(QString::number(i), directory, faults[i].second);
        return parts.join(" union ");
    }

    // The names have to follow the numbering in selectSql: the text of faults[0] goes to :d0, that
    // of faults[1] to :d1. A network query has one fault and so only d0.
    Parameters parameters() const
    {
        Parameters values;
        for (int i = 0; i < faults.size(); ++i)
            values.insert("d" + QString::number(i), faults[i].first);
        return values;
    }

    // Takes no parameters, as the fault texts play no part in it. For a network query it removes
    // the children, not the parents that selectSql lists: with SGRUP and SOBL, every group whose
    // OBL is not in SOBL. Otherwise a row goes when at least one of its faults applies.
    QString deleteSql() const
    {
        if (!parentKey.isEmpty())
            return QString("delete from %1 g where %2").arg(directory, parentMissing());
        QStringList conditions;
        for (const auto& fault : faults)
            conditions << "(" + fault.second + ")";
        return QString("delete from %1 t where %2").arg(directory, conditions.join(" or "));
    }
};

DirectoryChecks::DirectoryChecks(Transaction& transaction)
    : m_transaction(transaction)
{
    // Appends at the end of m_queries, so the order of the calls below decides which Finding reads
    // which query. The box is a separate number: Groups is at index 12 but has box 18.
    const auto directory = [this](int box, const QString& table, const QString& header, QList<Labelled> fields,
                                  QList<std::pair<QString, QString>> faults) {
        auto query = std::make_unique<Query>();
        query->box = box;
        query->directory = table;
        query->header = header;
        query->fields = std::move(fields);
        query->faults = std::move(faults);
        m_queries.push_back(std::move(query));
    };
    // A rule directory names the form, except the one of rules between forms, and the table.
    const auto rules = [&](int box, const QString& table, const QString& header, const QString& formText,
                           const QString& tableText) {
        // The form's fault and its field are added or left out together. With a form text the form
        // is :d0 and the table :d1; without one, the table's text moves up to :d0.
        QList<std::pair<QString, QString>> faults;
        QList<Labelled> fields{{{}, "DESCRIPTION"}};
        if (!formText.isEmpty()) {
            faults.append({formText, formMissing});
            fields.append({QObject::tr("Форма:"), "SHIFR"});
        }
        faults.append({tableText, tableMissing});
        fields.append({QObject::tr("Таблиця:"), "TABL"});
        directory(box, table, header, fields, faults);
    };

    // NRASTR refers back to STABLES itself and may be null, which is no fault.
    directory(1, "STABLES", QObject::tr("Довідник таблиць"),
              {{{}, "DESCRIPTION"},
               {QObject::tr("Код:"), "TABL"},
               {QObject::tr("Форма:"), "SHIFR"},
               {QObject::tr("Код розшифровки рядків:"), "NRASTR"}},
              {{QObject::tr("Довідник таблиць: поле \"Форма\" посилається на форму, яка не існує в довіднику форм"),
                formMissing},
               {QObject::tr("Довідник таблиць: поле \"Код розшифровки рядків\" посилається на таблицю, яка не існує в "
                            "довіднику таблиць"),
                "t.NRASTR is not null and not exists (select 1 from STABLES s where s.TABL = t.NRASTR)"}});
    directory(
        2, "SCOL", QObject::tr("Довідник назв стовпців"),
        {{{}, "DESCRIPTION"},
         {QObject::tr("Таблиця:"), "TABL"},
         {QObject::tr("Форма:"), "SHIFR"},
         {QObject::tr("№ стовпця:"), "COL"}},
        {{QObject::tr("Довідник назв стовпців: поле \"Форма\" посилається на форму, яка не існує в довіднику форм"),
          formMissing},
         {QObject::tr(
              "Довідник назв стовпців: поле \"Таблиця\" посилається на таблицю, яка не існує в довіднику таблиць"),
          tableMissing}});
    // This directory keeps its table code in NZAP, so the shared tableMissing condition, which
    // reads t.TABL, does not fit.
    directory(3, "SRAS", QObject::tr("Довідник назв рядків"),
              {{{}, "DESCRIPTION"}, {QObject::tr("Таблиця:"), "NZAP"}, {QObject::tr("Рядок:"), "SHSTR"}},
              {{QObject::tr(
                    "Довідник назв рядків: поле \"Таблиця\" посилається на таблицю, яка не існує в довіднику таблиць"),
                "not exists (select 1 from STABLES s where s.TABL = t.NZAP)"}});
    // A layout row without NZAP takes its captions from its own table, so only a named table can be missing.
    directory(
        4, "PMAKET", QObject::tr("Макет показників"),
        {{{}, "DESCRIPTION"},
         {QObject::tr("Форма:"), "FORMA"},
         {QObject::tr("Розш.табл.:"), "NZAP"},
         {QObject::tr("Таблиця:"), "TABL"}},
        {{QObject::tr("Макет показників: поле \"Форма\" посилається на форму, яка не існує в довіднику форм"),
          "t.FORMA is not null and not exists (select 1 from SFORMS f where f.SHIFR = t.FORMA)"},
         {QObject::tr("Макет показників: поле \"Розш.табл.\" посилається на таблицю, яка не існує в довіднику "
                      "таблиць"),
          "t.NZAP is not null and not exists (select 1 from STABLES s where s.TABL = t.NZAP)"},
         {QObject::tr("Макет показників: поле \"Таблиця\" посилається на таблицю, яка не існує в довіднику таблиць"),
          tableMissing}});
    directory(5, "SPPOK", QObject::tr("Довідник показників"),
              {{{}, "DESCRIPTION"},
               {QObject::tr("Код форми:"), "SHIFR"},
               {QObject::tr("Група:"), "NGRUP"},
               {QObject::tr("№ показника:"), "NPOKAZ"}},
              {{QObject::tr("Довідник показників: поле \"Форма\" посилається на форму, яка не існує в довіднику форм"),
                formMissing}});
    directory(6, "SPRAZ", QObject::tr("Довідник розрізів"),
              {{{}, "DESCRIPTION"}, {QObject::tr("Код форми:"), "SHIFR"}, {QObject::tr("Код розрізу:"), "NOMRAZ"}},
              {{QObject::tr("Довідник розрізів: поле \"Форма\" посилається на форму, яка не існує в довіднику форм"),
                formMissing}});
    directory(
        7, "SUM47", QObject::tr("Довідник алгоритмів формування форми №47"),
        {{{}, "DESCRIPTION"},
         {QObject::tr("Таблиця:"), "TABL"},
         {QObject::tr("Рядок:"), "STR47"},
         {QObject::tr("Графа:"), "GR47"}},
        {{QObject::tr(
              "Довідник алгоритмів формування форми №47: поле \"Таблиця\" посилається на таблицю, яка не існує в довіднику таблиць"),
          tableMissing}});
    rules(
        8, "WCONG", QObject::tr("Довідник алгоритмів горизонтального контролю"),
        QObject::tr(
            "Довідник алгоритмів горизонтального контролю: поле \"Форма\" посилається на форму, яка не існує в довіднику форм"),
        QObject::tr(
            "Довідник алгоритмів горизонтального контролю: поле \"Таблиця\" посилається на таблицю, яка не існує в довіднику таблиць"));
    rules(
        9, "WCONV", QObject::tr("Довідник алгоритмів вертикального контролю"),
        QObject::tr(
            "Довідник алгоритмів вертикального контролю: поле \"Форма\" посилається на форму, яка не існує в довіднику форм"),
        QObject::tr(
            "Довідник алгоритмів вертикального контролю: поле \"Таблиця\" посилається на таблицю, яка не існує в довіднику таблиць"));
    rules(
        10, "WCONMT", QObject::tr("Довідник алгоритмів міжтабличного контролю"),
        QObject::tr(
            "Довідник алгоритмів міжтабличного контролю: поле \"Форма\" посилається на форму, яка не існує в довіднику форм"),
        QObject::tr(
            "Довідник алгоритмів міжтабличного контролю: поле \"Таблиця\" посилається на таблицю, яка не існує в довіднику таблиць"));
    // The empty form text leaves out SHIFR, both as a condition and as a protocol field.
    rules(
        11, "WCONMF", QObject::tr("Довідник алгоритмів міжформового контролю"), {},
        QObject::tr(
            "Довідник алгоритмів міжформового контролю: поле \"Таблиця\" посилається на таблицю, яка не існує в довіднику таблиць"));
    rules(
        12, "WCONMG", QObject::tr("Довідник алгоритмів міжрічного контролю"),
        QObject::tr(
            "Довідник алгоритмів міжрічного контролю: поле \"Форма\" посилається на форму, яка не існує в довіднику форм"),
        QObject::tr(
            "Довідник алгоритмів міжрічного контролю: поле \"Таблиця\" посилається на таблицю, яка не існує в довіднику таблиць"));

    // The codes serve both as protocol fields and as the key that joins child to parent, so each
    // field has to be a column of that name in both tables.
    const auto network = [this](int box, const QString& table, const QString& parent, const QString& header,
                                const QString& text, const QList<Labelled>& codes) {
        auto query = std::make_unique<Query>();
        query->box = box;
        query->directory = table;
        query->parentTable = parent;
        query->header = header;
        query->fields = {{{}, "NAZV"}};
        query->fields.append(codes);
        for (const Labelled& code : codes)
            query->parentKey << code.field;
        query->faults = {{text, {}}};
        m_queries.push_back(std::move(query));
    };
    const Labelled region{QObject::tr("Область:"), "OBL"};
    const Labelled group{QObject::tr("Група:"), "NGR"};
    const Labelled territory{QObject::tr("Територія:"), "TER"};
    network(18, "SGRUP", "SOBL", QObject::tr("Відсутні області, на які посилається довідник груп"),
            QObject::tr("Відсутня область, на яку посилається довідник груп"), {region});
    network(19, "STER", "SGRUP", QObject::tr("Відсутні групи на які посилається довідник територій"),
            QObject::tr("Відсутня група, на яку посилається довідник територій"), {region, group});
    network(20, "SLPU", "STER", QObject::tr("Відсутні території, на які посилається довідник ЛПЗ"),
            QObject::tr("Відсутня територія, на яку посилається довідник ЛПЗ"), {region, group, territory});
    // Box 0 makes check read this query whatever is ticked and keeps it out of cleanUp. Its header
    // is empty, so header() returns an empty string for SubDivisions.
    network(0, "SPODRAZD", "SLPU", {}, QObject::tr("Відсутній заклад, на який посилається довідник підрозділів"),
            {region, group, territory, {QObject::tr("ЛПЗ:"), "NLPU"}});

    // The select text is built here once, so a query has to be complete before this loop; faults
    // added later would not reach it.
    for (auto& query : m_queries)
        query->rows = std::make_unique<SqlTable>(m_transaction, query->selectSql());
}

// Defined here because destroying the unique_ptr elements needs the complete Query, which the
// header only declares.
DirectoryChecks::~DirectoryChecks() = default;

// The reference stays valid as long as this object, since the tables are created once and check
// only closes and reopens them.
SqlTable& DirectoryChecks::findings(Finding finding) const
{
    return *m_queries.at(finding)->rows;
}

QString DirectoryChecks::header(Finding finding) const
{
    return m_queries.at(finding)->header;
}

const QList<DirectoryChecks::Labelled>& DirectoryChecks::protocolFields(Finding finding) const
{
    return m_queries.at(finding)->fields;
}

void DirectoryChecks::check(const CheckChoices& choices, RunControl& control)
{
    // All tables are closed before the first is opened, so that neither an unticked box nor a
    // query that throws midway leaves rows of an earlier check on show.
    for (auto& query : m_queries)
        query->rows->close();
    for (auto& query : m_queries) {
        // Box 0 is tested first, so choices is not asked about it.
        if (query->box != 0 && !choices[query->box])
            continue;
        control.setProgressText(query->header);
        query->rows->open(query->parameters());
        control.cancelled();
    }
}

void DirectoryChecks::cleanUp(const CheckChoices& choices, RunControl& control,
                              const std::function<void(const QString&)>& failed)
{
    // The network goes from the lowest level up, each level committed, so that the children of a group deleted here
    // are found only by the next check.
    std::vector<const Query*> order;
    for (const auto& query : m_queries) {
        if (query->box != 0 && query->parentKey.isEmpty())
            order.push_back(query.get());
    }
    // For example, region 5 is missing and group 5/2 with territory 5/2/1 exists. STER is handled
    // while the group is still there, so the territory stays; then the group is deleted, and the
    // next check reports it as missing for that territory. The other way round, one run would
    // delete both.
    for (int box : {20, 19, 18}) {
        for (const auto& query : m_queries) {
            if (query->box == box)
                order.push_back(query.get());
        }
    }
    // The directories outside the network do cascade, because they run in the order of m_queries
    // and each delete is committed before the next begins. A table removed from STABLES for its
    // missing form takes its SCOL rows with it in the same run if box 2 is ticked too.
    for (const Query* query : order) {
        if (!choices[query->box])
            continue;
        // Built outside the try block because the handler passes it to failed.
        const QString sql = query->deleteSql();
        try {
            // Local to the try block, so after an error it is destroyed before the handler runs,
            // and failed is called with this transaction already ended.
            Transaction transaction(GetDatabase());
            const int deleted = transaction.execute(sql);
            transaction.commit();
            if (deleted > 0)
                LogStr(QString("Database check: %1 rows deleted from %2").arg(deleted).arg(query->directory));
        } catch (const DatabaseError& error) {
            logDatabaseError(error);
            failed(sql);
        }
        control.cancelled();
    }
    // Reads through m_transaction, not through the transactions of the deletes. A DatabaseError
    // thrown here is not handed to failed but leaves cleanUp, with the deletes already committed.
    check(choices, control);
}

} // namespace shell
