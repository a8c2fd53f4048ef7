#pragma once

#include <QtGlobal>

class PrivateServer;

/// Counts the answers that this process has received from a server since it was made: each one ends a round trip,
/// whatever the client library sent for it. Connections opened meanwhile count from their start.
class RoundTrips
{
public:
    explicit RoundTrips(const PrivateServer& server);

    qint64 count() const;

private:
    qint64 received() const;

    int m_port;
    qint64 m_before;
};
