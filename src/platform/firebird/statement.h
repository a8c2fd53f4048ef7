#pragma once

#include "platform/firebird/database_error.h"
#include "platform/firebird/decimal.h"

#include <QDateTime>
#include <QStringList>
#include <QVariant>
#include <iterator>
#include <memory>
#include <span>
#include <vector>

class Transaction;

/// Values by parameter name, without the colon and in any case. Names that a statement does not use are passed over.
/// An invalid variant is NULL; a null QString is the empty text.
using Parameters = QVariantMap;

/// A column of a result set.
struct SqlColumn
{
    /// With the type of Field::value(): int, int, qlonglong, Decimal, float, double, bool, QString, QString,
    /// QByteArray, QDate, QTime, QDateTime. A NUMERIC without decimals is Numeric as well.
    enum Type { SmallInt, Integer, BigInt, Numeric, Float, Double, Boolean, Text, Memo, Bytes, Date, Time, Timestamp };

    /// The alias, in upper case unless it was quoted.
    QString name;
    /// Where the column comes from; both are empty for an expression.
    QString table;
    QString field;
    Type type = Text;
    /// The characters that a Text holds at most.
    int length = 0;
    /// The decimals of a Numeric.
    int scale = 0;
    bool nullable = true;
};

/// An SQL statement with ":name" (or "?") parameters, prepared once and run any number of times. A parameter keeps
/// its value until it is bound again. A statement never stands in the way of a change of the schema made through the
/// same Database. Failures throw DatabaseError.
///
///     Statement insert(transaction, "insert into t (id, name) values (:id, :name)");
///     insert.bind("id", 1).bind("name", name).execute();
///
///     Statement select(transaction, "select id, name from t where id > :id");
///     select.execute({{"id", 0}});
///     while (select.next())
///         use(select[0].toInt(), select["name"].toString());
class Statement
{
public:
    class Field;
    class Iterator;
    struct State;

    /// Prepares the statement, which starts the transaction.
    Statement(Transaction& transaction, const QString& sql);
    Statement(Statement&&) noexcept;
    Statement& operator=(Statement&&) noexcept;
    ~Statement();

    const QString& sql() const;

    /// In upper case, each once, in the order of their first use; bind(int) counts in this list.
    const QStringList& parameterNames() const;
    int parameterIndex(QAnyStringView name) const;
    /// The engine converts the value to the parameter's type and refuses one that does not fit.
    Statement& bind(int index, QVariant value);
    Statement& bind(int index, Decimal value) { return bind(index, QVariant::fromValue(value)); }
    Statement& bind(QAnyStringView name, QVariant value) { return bind(parameterIndex(name), std::move(value)); }
    Statement& bind(QAnyStringView name, Decimal value) { return bind(parameterIndex(name), value); }
    Statement& bind(const Parameters& parameters);

    /// Every parameter must have been bound. The one row of RETURNING or EXECUTE PROCEDURE can be read at once.
    Statement& execute();
    Statement& execute(const Parameters& parameters) { return bind(parameters).execute(); }
    /// For a select of exactly one row, such as a block that suspends once: runs it to its end and holds the row,
    /// where execute() and next() would take a round trip each to open it and to learn that no row follows. A select
    /// of more rows throws.
    Statement& executeForOneRow();
    /// The rows that the last execute() inserted, updated or deleted.
    int rowsAffected() const;
    /// How many times execute() has run in this process, each a round trip to a server: what a test counts to see
    /// that a bulk run does not talk to the server row by row.
    static qint64 executions();

    /// Steps to the next row. Throws when the transaction ended before the last row was read.
    bool next();
    Iterator begin();
    std::default_sentinel_t end() const { return {}; }

    const std::vector<SqlColumn>& columns() const;
    int columnCount() const { return int(columns().size()); }
    /// In any case; -1 when there is no such column.
    int findColumn(QAnyStringView name) const;
    /// A field of the current row. An index is quicker than a name.
    Field operator[](int column) const;
    Field operator[](QAnyStringView name) const;
    QVariantList values() const;
    /// The columns from `first` on, one for each of `numbers`, as Field::toDouble() reads them: for rows of many
    /// figures, without a look at the statement for every figure.
    void readDoubles(int first, std::span<double> numbers) const;

private:
    void prepare();
    Statement& run(bool asCursor);

    std::unique_ptr<State> m_state;
};

/// One field of a statement's current row. NULL reads as zero, an empty text or an invalid date.
class Statement::Field
{
public:
    bool isNull() const;
    /// Fractions are rounded.
    int toInt() const;
    qint64 toInt64() const;
    bool toBool() const { return toInt64() != 0; }
    float toFloat() const { return float(toDouble()); }
    /// A FLOAT is widened as it is, so 5.3 becomes 5.30000019; toDecimal() and toString() give 5.3.
    double toDouble() const;
    Decimal toDecimal() const;
    /// CHAR columns lose their padding; numbers have a point and no exponent.
    QString toString() const;
    QByteArray toBytes() const;
    /// The bytes of a CHAR or VARCHAR as the row holds them, the padding dropped; empty for any other type. Good until
    /// the next row.
    QByteArrayView textBytes() const;
    QDate toDate() const { return value().toDate(); }
    QDateTime toDateTime() const { return value().toDateTime(); }
    /// In the type that SqlColumn::Type names; an invalid variant for NULL.
    QVariant value() const;

private:
    friend class Statement;

    Field(const State& state, int column)
        : m_state(state)
        , m_column(column)
    {
    }

    const State& m_state;
    int m_column;
};

/// Lets a range-based for loop step through the rows of an executed statement.
class Statement::Iterator
{
public:
    explicit Iterator(Statement& statement)
        : m_statement(statement)
        , m_onRow(statement.next())
    {
    }

    const Statement& operator*() const { return m_statement; }
    void operator++() { m_onRow = m_statement.next(); }
    bool operator==(std::default_sentinel_t) const { return !m_onRow; }

private:
    Statement& m_statement;
    bool m_onRow;
};
