/*
 * Runs SQL through the engine's prepared statements and hands out the result row by row. What a
 * statement holds lives in a State that enlists with its transaction, so the transaction can
 * interrupt or suspend it from outside. run() prepares again if the prepared handle was given up,
 * fills the input message from the bound arguments, and either opens a cursor or executes at once.
 * next() then moves rows from the cursor or from waitingRows into one row buffer. A failure met
 * while interrupting or suspending is kept and thrown by next() once no row is left.
 */
#include "platform/firebird/statement.h"

#include "platform/firebird/statement_state.h"
#include "platform/firebird/transaction.h"

#include <array>
#include <atomic>

using engine::status;

namespace {

// Adds the SQL to a DatabaseError on its way out. The error is caught by reference and rethrown as
// the same object, so the caller sees the added text.
template <typename Work>
auto namingSql(const QString& sql, Work work)
{
    try {
        return work();
    } catch (DatabaseError& error) {
        error.setSql(sql);
        throw;
    }
}

[[noreturn]] void fail(const QString& message, const QString& sql)
{
    DatabaseError error(message);
    error.setSql(sql);
    throw error;
}

/// As Decimal::toDouble() divides: each of these is exact as a double.
constexpr auto powersOfTen = [] {
    std::array<double, Decimal::maxScale + 1> powers{1};
    for (size_t i = 1; i < powers.size(); ++i)
        powers[i] = powers[i - 1] * 10;
    return powers;
}();

bool isSameName(QAnyStringView left, const QString& right)
{
    return QAnyStringView::compare(left, right, Qt::CaseInsensitive) == 0;
}

} // namespace

// The transaction keeps this bare address, so a State must not move; a Statement holds it by
// pointer and can be moved freely. The arguments are sized from text.names, which needs text to be
// declared before them.
Statement::State::State(Transaction& owner, const QString& statementText)
    : transaction(&owner)
    , sql(statementText)
    , text(statementText)
    , arguments(text.names.size())
{
    owner.m_statements.push_back(this);
}

Statement::State::~State()
{
    // The cursor goes first, while the transaction may still be there. The pointer is null when
    // the transaction was destroyed earlier, and then there is no list to leave.
    closeCursor();
    if (transaction)
        std::erase(transaction->m_statements, this);
}

Transaction& Statement::State::owner() const
{
    if (!transaction)
        fail("The statement has outlived its transaction.", sql);
    return *transaction;
}

engine::BlobStore Statement::State::blobs() const
{
    return {owner().database().attachment(), owner().handle()};
}

void Statement::State::closeCursor() noexcept
{
    if (!cursor)
        return;
    try {
        cursor->close(status());
        // A successful close() has already freed the engine's object, so the handle only lets go
        // of it; after a failed one reset() still has to free it.
        cursor.release();
    } catch (const DatabaseError& error) {
        qWarning("Closing a cursor: %s", error.what());
        cursor.reset();
    }
}

void Statement::State::interrupt() noexcept
{
    // Only an open cursor means lost rows. Rows in waitingRows are already in memory and stay
    // readable after the transaction's end.
    if (cursor)
        failure.emplace("The transaction ended before all rows were read.");
    closeCursor();
}

void Statement::State::suspend()
{
    try {
        // Rows are fetched into a buffer of their own because row.buffer may hold the current row,
        // whose fields must stay readable.
        std::vector<char> buffer(row.buffer.size());
        while (cursor && cursor->fetchNext(status(), buffer.data()) == engine::Status::RESULT_OK)
            waitingRows.push_back(buffer);
    } catch (const DatabaseError& error) {
        // Kept rather than thrown, so that next() first delivers the rows that did arrive.
        failure = error;
    }
    closeCursor();
    // A schema change has the tables released between its own prepare and its execute, so it must
    // keep its handle here or run() would execute a null one.
    if (kind != isc_info_sql_stmt_ddl)
        prepared.reset();
}

Statement::Statement(Transaction& transaction, const QString& sql)
    : m_state(std::make_unique<State>(transaction, sql))
{
    // If this throws, the finished m_state is destroyed and its destructor takes it off the
    // transaction's list again.
    namingSql(sql, [this] { prepare(); });
}

// Defaulted here because State is complete only in this source, and the unique_ptr needs that to
// delete it. A moved-from statement holds no State, so it may only be destroyed or assigned to.
Statement::Statement(Statement&&) noexcept = default;
Statement& Statement::operator=(Statement&&) noexcept = default;
Statement::~Statement() = default;

void Statement::prepare()
{
    State& state = *m_state;
    Transaction& transaction = state.owner();
    const QByteArray sql = state.text.positional.toUtf8();
    // Held locally until every step has succeeded: after a failure state.prepared is still empty,
    // and the next run() prepares again.
    engine::Handle<Firebird::IStatement> prepared(
        transaction.database().attachment().prepare(status(), &transaction.handle(), unsigned(sql.size()), sql,
                                                    SQL_DIALECT_V6, Firebird::IStatement::PREPARE_PREFETCH_METADATA));
    state.kind = prepared->getType(status());
    state.hasCursor = prepared->getFlags(status()) & Firebird::IStatement::FLAG_HAS_CURSOR;
    state.input = engine::ParameterMessage(prepared->getInputMetadata(status()));
    state.row = engine::Message(prepared->getOutputMetadata(status()));
    state.columns = state.row.columns();
    // run() fills field i of the message from mark i, so the engine must count as many parameters
    // as SqlText found.
    if (state.input.size() != state.text.marks.size())
        fail("The statement has parameters where none can be bound.", state.sql);
    state.prepared = std::move(prepared);
}

const QString& Statement::sql() const
{
    return m_state->sql;
}

const QStringList& Statement::parameterNames() const
{
    return m_state->text.names;
}

// Every "?" has an empty name, so a search by name can reach only the first of them; the others
// are bound by index.
int Statement::parameterIndex(QAnyStringView name) const
{
    const QStringList& names = parameterNames();
    for (int i = 0; i < names.size(); ++i) {
        if (isSameName(name, names[i]))
            return i;
    }
    fail("The statement has no parameter " + name.toString() + '.', sql());
}

Statement& Statement::bind(int index, QVariant value)
{
    // An index outside parameterNames() makes at() throw std::out_of_range.
    m_state->arguments.at(index) = std::move(value);
    return *this;
}

Statement& Statement::bind(const Parameters& parameters)
{
    for (auto parameter = parameters.begin(); parameter != parameters.end(); ++parameter) {
        // Keys that differ only in case meet the same parameter, and the later one in the map's
        // order wins: of "ID" and "id" that is "id".
        const qsizetype index = parameterNames().indexOf(parameter.key().toUpper());
        if (index >= 0)
            bind(int(index), parameter.value());
    }
    return *this;
}

namespace {

std::atomic<qint64> executionCount = 0;

} // namespace

qint64 Statement::executions()
{
    return executionCount;
}

Statement& Statement::execute()
{
    return run(m_state->hasCursor);
}

Statement& Statement::executeForOneRow()
{
    return run(false);
}

Statement& Statement::run(bool asCursor)
{
    // Counted before anything can fail, so a run that throws counts as well.
    ++executionCount;
    State& state = *m_state;
    // The old result has to go before prepare() below may lay out a new row buffer, which the old
    // rows might not fit.
    state.closeCursor();
    state.waitingRows.clear();
    state.failure.reset();
    state.isOnRow = false;

    namingSql(state.sql, [&] {
        if (!state.prepared)
            prepare();
        state.owner().beforeStatement(state.kind == isc_info_sql_stmt_ddl);

        // Taken only after beforeStatement(), which may replace the transaction whose handle this
        // refers to.
        const engine::BlobStore blobs = state.blobs();
        // A name used twice is converted twice: with the marks 0, 0, 1 the first argument fills
        // fields 0 and 1, the second field 2.
        for (size_t i = 0; i < state.text.marks.size(); ++i) {
            const int argument = state.text.marks[i];
            // Only an argument that was never bound fails here; one bound to an invalid variant is
            // present and passes as NULL.
            if (!state.arguments[argument])
                throw DatabaseError("The parameter " + state.text.names[argument] + " has no value.");
            state.input.set(i, *state.arguments[argument], blobs);
        }
        engine::Message& input = state.input.message();
        if (asCursor) {
            state.cursor.reset(state.prepared->openCursor(status(), &blobs.transaction, input.metadata.get(),
                                                          input.buffer.data(), state.row.metadata.get(), 0));
            return;
        }
        state.isOnRow = !state.columns.empty();
        state.prepared->execute(status(), &blobs.transaction, input.metadata.get(), input.buffer.data(),
                                state.isOnRow ? state.row.metadata.get() : nullptr, state.row.buffer.data());
        // The row can be read at once, and this copy lets a loop over next() see it too: the first
        // call returns it again, the second returns false.
        if (state.isOnRow)
            state.waitingRows.push_back(state.row.buffer);
    });
    return *this;
}

int Statement::rowsAffected() const
{
    const State& state = *m_state;
    // The count lives in the prepared statement, so after suspend() has dropped that, the answer
    // is 0.
    if (!state.prepared || state.hasCursor || state.kind == isc_info_sql_stmt_ddl)
        return 0;
    return int(state.prepared->getAffectedRecords(status()));
}

bool Statement::next()
{
    State& state = *m_state;
    state.isOnRow = false;
    if (state.cursor) {
        try {
            state.isOnRow = state.cursor->fetchNext(status(), state.row.buffer.data()) == engine::Status::RESULT_OK;
        } catch (const DatabaseError& error) {
            state.failure = error;
        }
        // Closing at the last row keeps a later end of the transaction from being reported as an
        // interruption.
        if (!state.isOnRow)
            state.closeCursor();
    } else if (!state.waitingRows.empty()) {
        state.row.buffer = std::move(state.waitingRows.front());
        state.waitingRows.pop_front();
        state.isOnRow = true;
    }
    // Thrown only when no row is left. The failure is not cleared, so further calls throw again
    // until the next run.
    if (!state.isOnRow && state.failure) {
        state.failure->setSql(state.sql);
        throw *state.failure;
    }
    return state.isOnRow;
}

Statement::Iterator Statement::begin()
{
    // The iterator's constructor already steps to a row, so a second begin() goes on from there
    // instead of starting over.
    return Iterator(*this);
}

const std::vector<SqlColumn>& Statement::columns() const
{
    return m_state->columns;
}

// Of several columns with the same name the first is found; the others can be read by index only.
int Statement::findColumn(QAnyStringView name) const
{
    for (int i = 0; i < columnCount(); ++i) {
        if (isSameName(name, columns()[i].name))
            return i;
    }
    return -1;
}

Statement::Field Statement::operator[](int column) const
{
    if (column < 0 || column >= columnCount())
        fail("The statement has no column " + QString::number(column) + '.', sql());
    if (!m_state->isOnRow)
        fail("The statement stands on no row.", sql());
    return Field(*m_state, column);
}

Statement::Field Statement::operator[](QAnyStringView name) const
{
    const int column = findColumn(name);
    if (column < 0)
        fail("The statement has no column " + name.toString() + '.', sql());
    return (*this)[column];
}

QVariantList Statement::values() const
{
    QVariantList values;
    values.reserve(columnCount());
    for (int i = 0; i < columnCount(); ++i)
        values << (*this)[i].value();
    return values;
}

void Statement::readDoubles(int first, std::span<double> numbers) const
{
    // With first 2 and three numbers, columns 2 to 4 are needed; if there are fewer, the message
    // names 2 + 3 - 1 = 4, the last one asked for.
    if (first < 0 || first + std::ssize(numbers) > columnCount())
        fail("The statement has no column " + QString::number(first + std::ssize(numbers) - 1) + '.', sql());
    if (!m_state->isOnRow)
        fail("The statement stands on no row.", sql());

    const engine::Message& row = m_state->row;
    for (size_t i = 0; i < numbers.size(); ++i) {
        const int column = first + int(i);
        const engine::Slot& slot = row.fields[column];
        if (row.read<qint16>(slot.nullOffset) != 0) {
            numbers[i] = 0;
            continue;
        }
        // The exact types as Decimal::toDouble() turns them; any other as the field does.
        const bool scaled = slot.scale <= 0 && -slot.scale <= Decimal::maxScale;
        switch (slot.type) {
        case SQL_FLOAT:
            numbers[i] = row.read<float>(slot.offset);
            break;
        case SQL_DOUBLE:
            numbers[i] = row.read<double>(slot.offset);
            break;
        case SQL_SHORT:
        case SQL_LONG:
        case SQL_INT64:
            if (scaled) {
                const qint64 unscaled = slot.type == SQL_SHORT  ? row.read<qint16>(slot.offset)
                                        : slot.type == SQL_LONG ? row.read<qint32>(slot.offset)
                                                                : row.read<qint64>(slot.offset);
                // The scale is zero or negative here: an unscaled 12345 with scale -2 is divided
                // by powersOfTen[2] and gives 123.45.
                numbers[i] = double(unscaled) / powersOfTen[-slot.scale];
                break;
            }
            [[fallthrough]];
        default:
            numbers[i] = Field(*m_state, column).toDouble();
        }
    }
}
