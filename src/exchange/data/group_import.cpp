#include "exchange/data/group_import.h"

#include <algorithm>

namespace exchange {

namespace {

bool hasFigure(const FigureRow& row)
{
    return std::ranges::any_of(row.values, [](const auto& figure) { return figure && !figure->isZero(); });
}

QVariantList valuesOf(const FigureRow& row, const QVariant& blank)
{
    QVariantList values;
    values.reserve(std::ssize(row.values));
    for (const auto& figure : row.values)
        values << (figure ? QVariant::fromValue(*figure) : blank);
    return values;
}

ConflictQuestion duplicatesQuestion(const TableCode& table, const KeyGroup& group)
{
    return {QObject::tr("Таблиця \"%1\", що імпортується, містить дублікати рядків!").arg(table.text()) + u'\n'
                + group.line(),
            {},
            QObject::tr("\"Так\" - видалити дублікати рядків і продовжити імпорт.\n"
                        "\"Пропустити\" - пропустити імпорт даної таблиці."),
            QObject::tr("Видалити дублікати рядків?")};
}

} // namespace

GroupImport::GroupImport(const DataRun& run, Questions& questions, Transaction& reading, const TableCode& table,
                         DataFile& file)
    : m_run(run)
    , m_questions(questions)
    , m_file(file)
    , m_writer(run.database, table)
    , m_rowCodes(reading)
{
    m_rowCodes.LoadShStrs(table.text());
}

GroupImport::Outcome GroupImport::take(const KeyGroup& group)
{
    if (!m_file.contains(group.key)) {
        m_run.warning(group.line(), QObject::tr("Відсутні дані."));
        return Outcome::Passed;
    }
    if (!m_run.rights.allows(group.key)) {
        reportError(group, EditRights::refusal());
        return leaveAsItWas(group);
    }

    Intake intake = readIntake(group);
    if (m_run.control.cancelled())
        return Outcome::Passed;
    // A group with a refused row is not stored anyway, so nothing is asked; its rows are still tried, so that the
    // protocol names every row that the database would refuse as well.
    if (intake.hasErrors)
        return store(group, intake);
    if (const std::optional<Outcome> outcome = storeUnasked(group, intake))
        return *outcome;

    const std::optional<bool> replaces = hasStoredRows(group);
    if (!replaces)
        return Outcome::Refused;
    if (*replaces && !mayReplace(group))
        return Outcome::Passed;
    // Rows of zeros say that the group has no figures, and so do replace the stored ones.
    if (intake.rows.empty() && (!*replaces || !intake.hasKnownRow))
        return Outcome::Passed;
    if (!settleDuplicates(group, intake.rows))
        return Outcome::Passed;
    return store(group, intake);
}

std::optional<bool> GroupImport::hasStoredRows(const KeyGroup& group)
{
    try {
        return m_writer.hasRows(group.key);
    } catch (const DatabaseError& failure) {
        reportError(
            group,
            withDetails(
                QObject::tr(
                    "Імпорт таблиці не виконаний. Не вдається перевірити унікальність ключових реквізитів існуючих даних!"),
                failure));
        return {};
    }
}

bool GroupImport::mayReplace(const KeyGroup& group)
{
    const ConflictAnswer answer = m_questions.stored.resolve([&] {
        m_run.warning(group.line(), QObject::tr("Таблиця вже містить деякі з даних!"));
        return ConflictQuestion::onImport(m_writer.table().text(), ConflictQuestion::Subject::Table, group.line());
    });
    return goesAhead(group, answer);
}

GroupImport::Intake GroupImport::readIntake(const KeyGroup& group)
{
    Intake intake;
    for (FigureRow& row : m_file.rows(group.key, m_run.control)) {
        if (!m_rowCodes.Invalid(row.code)) {
            intake.hasKnownRow = true;
            if (hasFigure(row))
                intake.rows.push_back(std::move(row));
        } else if (!row.code.whole() && hasFigure(row)) {
            intake.hasErrors = true;
            reportError(group, QObject::tr("Помилка: рядок %1 - код рядка не є цілим числом, рядок не імпортовано.")
                                   .arg(row.code.toString()));
        }
    }
    if (!intake.rows.empty() && m_file.hasBlankCodes(group.key))
        m_run.warning(QObject::tr("Таблиця, що імпортується, містить пусті значення ключових реквізитів!"),
                      QObject::tr("Реквізити збережуться як 0 (нуль)."));
    return intake;
}

/// Of the rows with one code the first stays.
bool GroupImport::settleDuplicates(const KeyGroup& group, FigureRows& rows)
{
    std::ranges::stable_sort(rows, {}, &FigureRow::code);
    const auto duplicates = std::ranges::unique(rows, {}, &FigureRow::code);
    if (duplicates.empty())
        return true;

    rows.erase(duplicates.begin(), duplicates.end());
    m_run.warning(group.line(), QObject::tr("Таблиця, що імпортується, містить дублікати рядків!"));
    return goesAhead(group,
                     m_questions.duplicates.resolve([&] { return duplicatesQuestion(m_writer.table(), group); }));
}

bool GroupImport::goesAhead(const KeyGroup& group, ConflictAnswer answer) const
{
    if (answer == ConflictAnswer::Skip)
        m_run.note(group.line(), QObject::tr("Імпорт пропущено."));
    if (answer == ConflictAnswer::Cancel)
        m_run.control.cancel();
    return answer == ConflictAnswer::Replace;
}

/// Whether the key has stored rows matters only for the question about them and for a group of zeros. Where neither
/// comes in, the rows are stored without asking first, and the block that deletes the old rows tells how many there
/// were: when there were some that the user has not said to replace, or the database refused anything, the attempt
/// is rolled back unseen and the group goes the long way, which asks and reports as ever.
std::optional<GroupImport::Outcome> GroupImport::storeUnasked(const KeyGroup& group, Intake& intake)
{
    if (intake.rows.empty())
        return {};
    std::ranges::stable_sort(intake.rows, {}, &FigureRow::code);
    if (std::ranges::adjacent_find(intake.rows, {}, &FigureRow::code) != intake.rows.end())
        return {};
    try {
        KeyRowsWriter::Change change(m_writer, group.key);
        for (const FigureRow& row : intake.rows) {
            if (m_run.control.cancelled())
                return Outcome::Passed;
            change.insert(row.code, valuesOf(row, QVariant::fromValue(Decimal())));
        }
        if (change.storeAll() > 0 && !m_questions.stored.replacesAll())
            return {};
        change.commit();
    } catch (const DatabaseError&) {
        return {};
    }
    m_run.protocol.AddProtocolLine(LineKind::Done, group.line(), QObject::tr("Імпортовано."));
    return Outcome::Stored;
}

GroupImport::Outcome GroupImport::store(const KeyGroup& group, const Intake& intake)
{
    std::optional<KeyRowsWriter::Change> change;
    try {
        change.emplace(m_writer, group.key);
        bool whole = !intake.hasErrors;
        for (const FigureRow& row : intake.rows) {
            if (m_run.control.cancelled())
                return Outcome::Passed;
            whole =
                tried(group, [&] { change->insert(row.code, valuesOf(row, QVariant::fromValue(Decimal()))); }) && whole;
        }
        // Each store() stores the rows up to the next refused one, which it names.
        while (!tried(group, [&] { change->store(); }))
            whole = false;
        if (!whole) {
            change.reset();
            return leaveAsItWas(group);
        }
        change->commit();
    } catch (const DatabaseError& failure) {
        const bool deleted = !dynamic_cast<const KeyDeleteError*>(&failure);
        reportError(group, withDetails(deleted ? QObject::tr("Не вдається зберегти додані в результаті імпорту дані!")
                                               : QObject::tr("Не вдається замінити (видалити) існуючі дані!"),
                                       failure));
        return Outcome::Refused;
    }
    m_run.protocol.AddProtocolLine(LineKind::Done, group.line(), QObject::tr("Імпортовано."));
    return Outcome::Stored;
}

bool GroupImport::tried(const KeyGroup& group, const std::function<void()>& step) const
{
    try {
        step();
        return true;
    } catch (const RowWriteError& failure) {
        reportError(group, withDetails(QObject::tr("Помилка: рядок %1 не імпортовано!").arg(failure.row().toString()),
                                       failure));
        return false;
    }
}

GroupImport::Outcome GroupImport::leaveAsItWas(const KeyGroup& group) const
{
    m_run.error(group.line(), QObject::tr("Не імпортовано, наявні дані залишено без змін."));
    return Outcome::Refused;
}

void GroupImport::reportError(const KeyGroup& group, const QString& text) const
{
    m_run.error(text, m_writer.table().text() + ": " + group.line());
}

} // namespace exchange
