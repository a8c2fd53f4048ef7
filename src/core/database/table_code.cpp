/*
 * Decides which texts may be spliced into SQL as names. isIdentifier is the base test; TableCode
 * adds trimming and upper-casing on top of it, either throwing from its constructor or answering
 * with an empty optional from parse. reportTableCodeFault goes through parse and then
 * isProgramObjectName, and gives the user's message instead of throwing. Both word lists are
 * upper-case sets built on first use, so a text is upper-cased before it is looked up.
 */
#include "core/database/table_code.h"

#include <QObject>
#include <QSet>
#include <algorithm>

namespace {

constexpr int maxIdentifierLength = 31;

// Compares ranges rather than calling QChar::isLetter, which would also accept Cyrillic letters,
// among them those that look just like Latin ones.
bool isLatinLetter(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

/// The engine's reserved words, which it takes for a name only in quotes.
bool isReserved(QStringView text)
{
    // clang-format off
    static const QStringList list = QString(
        "ADD ADMIN ALL ALTER AND ANY AS AT AVG BEGIN BETWEEN BIGINT BIT_LENGTH BLOB BOOLEAN BOTH BY CASE "
        "CAST CHAR CHARACTER CHARACTER_LENGTH CHAR_LENGTH CHECK CLOSE COLLATE COLUMN COMMIT CONNECT "
        "CONSTRAINT CORR COUNT COVAR_POP COVAR_SAMP CREATE CROSS CURRENT CURRENT_CONNECTION CURRENT_DATE "
        "CURRENT_ROLE CURRENT_TIME CURRENT_TIMESTAMP CURRENT_TRANSACTION CURRENT_USER CURSOR DATE DAY DEC "
        "DECIMAL DECLARE DEFAULT DELETE DELETING DETERMINISTIC DISCONNECT DISTINCT DOUBLE DROP ELSE END "
        "ESCAPE EXECUTE EXISTS EXTERNAL EXTRACT FALSE FETCH FILTER FLOAT FOR FOREIGN FROM FULL FUNCTION "
        "GDSCODE GLOBAL GRANT GROUP HAVING HOUR IN INDEX INNER INSENSITIVE INSERT INSERTING INT INTEGER INTO "
        "IS JOIN LEADING LEFT LIKE LONG LOWER MAX MERGE MIN MINUTE MONTH NATIONAL NATURAL NCHAR NO NOT NULL "
        "NUMERIC OCTET_LENGTH OF OFFSET ON ONLY OPEN OR ORDER OUTER OVER PARAMETER PLAN POSITION POST_EVENT "
        "PRECISION PRIMARY PROCEDURE REAL RECORD_VERSION RECREATE RECURSIVE REFERENCES REGR_AVGX REGR_AVGY "
        "REGR_COUNT REGR_INTERCEPT REGR_R2 REGR_SLOPE REGR_SXX REGR_SXY REGR_SYY RELEASE RETURN "
        "RETURNING_VALUES RETURNS REVOKE RIGHT ROLLBACK ROW ROWS ROW_COUNT SAVEPOINT SCROLL SECOND SELECT "
        "SENSITIVE SET SIMILAR SMALLINT SOME SQLCODE SQLSTATE START STDDEV_POP STDDEV_SAMP SUM TABLE THEN "
        "TIME TIMESTAMP TO TRAILING TRIGGER TRIM TRUE UNION UNIQUE UNKNOWN UPDATE UPDATING UPPER USER USING "
        "VALUE VALUES VARCHAR VARIABLE VARYING VAR_POP VAR_SAMP VIEW WHEN WHERE WHILE WITH YEAR").split(u' ');
    // clang-format on
    static const QSet<QString> words(list.begin(), list.end());
    // The list holds upper case only, so "Select" is found as "SELECT".
    return words.contains(text.toString().toUpper());
}

} // namespace

// The base class keeps bytes, so the message is stored as UTF-8, and a reader has to decode it
// with fromUtf8, as MyExcept does.
InvalidName::InvalidName(const QString& text)
    : std::invalid_argument(
        QObject::tr("Неприпустиме ім'я \"%1\": дозволено лише латинські літери, цифри та знак підкреслення, "
                    "першою має бути літера, і не службове слово SQL.")
            .arg(text)
            .toStdString())
{
}

bool isIdentifier(QStringView text)
{
    const auto isAllowed = [](QChar c) { return isLatinLetter(c) || (c >= u'0' && c <= u'9') || c == u'_'; };
    // The emptiness check must stay ahead of front(), which needs at least one character. "P_1"
    // passes, "1P" fails on its first letter, "DATE" fails as reserved, and a name of 32
    // characters fails on length.
    return !text.isEmpty() && text.size() <= maxIdentifierLength && isLatinLetter(text.front())
           && std::all_of(text.begin(), text.end(), isAllowed) && !isReserved(text);
}

TableCode::TableCode(const QString& text)
    : m_text(text.trimmed())
{
    // Tests the trimmed text but reports the text as it was given. The test comes before the
    // upper-casing: once the text is known to be Latin letters, digits and underscores, toUpper
    // can change neither its length nor its validity.
    if (!isIdentifier(m_text))
        throw InvalidName(text);
    m_text = m_text.toUpper();
}

std::optional<TableCode> TableCode::parse(const QString& text)
{
    // Tests first, so that the constructor, which repeats the test, does not throw here.
    return isIdentifier(text.trimmed()) ? std::optional(TableCode(text)) : std::nullopt;
}

bool isProgramObjectName(QStringView name)
{
    // clang-format off
    static const QStringList list = QString(
        // The tables of the delivered database.
        "CARE_RUNS EMPTY PMAKET RECREATIONS REG_USERS SCOL SET_ASIDE_ROWS SFORMS SGRUP SLPU SOBL SPODRAZD SPODRTYPE SPPOK SPRAZ "
        "SRAS STABLES STER STYPLPU SUM47 SZAG V_PARAM_VALUES WCONG WCONMF WCONMG WCONMT WCONV WTABL "
        // Its view, procedures, generator, domain, exception and roles.
        "GET_ALL_LPZ GETALLLPZ ISEMPTYTABLE SP_STABLES_UPDATE_WTABL SP_STABLES_UPDATE_SZAG PR_USER_PRIVILEGE "
        "PR_ROLE_PRIVILEGE GEN_STR_NO D_ID BAD_NAME POWERADMIN SCHEDULER POWERUSER SIMPLYADMIN SIMPLYUSER "
        // Work tables that the program makes and drops.
        "TMP_DATA_TABLE TMP_TABLE").split(u' ');
    // clang-format on
    static const QSet<QString> names(list.begin(), list.end());
    // The prefixes below match any name that begins with them, the list only whole names:
    // "spare_x" is taken, "SPARE" is not.
    const QString upper = name.toString().trimmed().toUpper();
    // A re-creation's throw-away table is SPARE_ and the code of the table.
    return names.contains(upper) || upper.startsWith(u"SPARE_") || upper.startsWith(u"RDB$")
           || upper.startsWith(u"MON$") || upper.startsWith(u"SEC$");
}

std::optional<QString> reportTableCodeFault(const QString& code)
{
    const std::optional<TableCode> table = TableCode::parse(code);
    // A code is accepted only if it already has the form that TableCode would give it. "ab1"
    // parses to "AB1", which differs, so it is refused, and so is "AB1" with a space before it.
    if (!table || table->text() != code)
        return QObject::tr("Код таблиці \"%1\" не може бути назвою таблиці: дозволено лише великі латинські літери, "
                           "цифри та знак підкреслення, першою має бути літера, і не службове слово SQL.")
            .arg(code);
    if (isProgramObjectName(code))
        return QObject::tr("Код таблиці \"%1\" не може бути назвою таблиці: так називається таблиця або інший об'єкт "
                           "бази даних самої програми.")
            .arg(code);
    return std::nullopt;
}
