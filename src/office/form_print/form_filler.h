#pragma once

#include "core/report/report_key.h"
#include "core/report/table_facts.h"
#include "core/run_control.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>

class FormDocument;
class FormTable;
class ProtocolModel;
class Transaction;

/// What a zero is printed as. The value is the position in the window's list, which is stored.
enum class ZeroMode { Zeros = 0, Blanks = 1, Dash = 2 };

/// What a form is printed with: the key set, the tables whose figures go in, and the requisites.
struct FormFillRequest
{
    QString form;
    ReportKey key;
    /// Upper-case codes of the tables to fill; the others are left blank.
    QSet<QString> ticked;
    ZeroMode zeroMode = ZeroMode::Blanks;
    /// Placeholders, as "<org_nazv>", with their values, in the order in which they are replaced. Those of a group
    /// that is not printed are given empty values.
    QList<QPair<QString, QString>> requisites;
};

/// Fills a template with a form's tables, which it shows in three ways:
/// - numbered placeholders "<n|row|column>", n being the table's place in the list of the template's last paragraph;
/// - a table tagged "<CODE>" in its first cell, whose header row "А" numbers its value columns, with an optional
///   row "<not_empty>" that becomes one row for each stored row;
/// - a place "<CODE|c1|c2|r1|r2>" in a cell, from which a block of the table is written.
/// A zero is written as the request's zero mode says. Tables that are not ticked are left blank. Every step is
/// written to the protocol; run() gives Failed when a step failed, and then leaves the requisites as they are.
class FormFiller
{
public:
    FormFiller(FormDocument& document, Transaction& transaction, ProtocolModel& protocol, RunControl& control);

    /// Called with a message to show, such as the warning that a data table does not match its description.
    std::function<void(const QString&)> warn;

    RunResult run(const FormFillRequest& request);
    /// False when the run ended before it read the form's tables: the document is then no printout to keep.
    bool readTheForm() const { return m_formRead; }

    /// The parts of the text between the bars of a table list.
    static QStringList SplitTableList(const QString& text);

private:
    struct FormTableRow
    {
        QString code;
        int kgraf = 0;
    };

    bool fillNumberedPlaceholders(int number, const TableFacts& facts, bool blank, const QString& fillText);
    bool fillTaggedTable(const TableFacts& facts);
    bool fillTablePlaces(const QString& untickedPlaces);
    bool fillPlace(FormTable& table, const QStringList& place, int column, int row);
    void outputRequisites();
    QString zeroText() const;
    const FormTableRow* formTable(const QString& code) const;
    /// The facts of a table of the form, read with the others at the start and without its layout, whose rows the
    /// selects give.
    const TableFacts& factsOf(const QString& code);

    FormDocument& m_document;
    Transaction& m_transaction;
    ProtocolModel& m_protocol;
    RunControl& m_control;
    const FormFillRequest* m_request = nullptr;
    QList<FormTableRow> m_formTables;
    bool m_formRead = false;
    QHash<QString, TableFacts> m_facts;
    /// The ticked tables of numbered placeholders, whose decimals are read at once when the first is filled.
    QStringList m_numbered;
    std::optional<QHash<QString, QHash<int, int>>> m_decimals;
};
