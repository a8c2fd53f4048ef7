#pragma once

#include "core/database/queries.h"

#include <QSet>

namespace summaries {

/// The failed statements of one run. It shows the first of each table and only logs the rest: there may be one for
/// each of thousands of nodes, and the run cannot be cancelled while a box is open.
class QueryFailures
{
public:
    void report(const QString& table, const DatabaseError& error)
    {
        if (m_shown.contains(table))
            return logDatabaseError(error);
        m_shown << table;
        showQueryFailure(error);
    }

private:
    QSet<QString> m_shown;
};

} // namespace summaries
