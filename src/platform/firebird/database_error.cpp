/*
 * Builds the exception, storing the message as UTF-8, which message() decodes again.
 */
#include "platform/firebird/database_error.h"

DatabaseError::DatabaseError(const QString& message, QList<int> codes, int sqlCode)
    : std::runtime_error(message.toStdString())
    , m_codes(std::move(codes))
    , m_sqlCode(sqlCode)
{
}
