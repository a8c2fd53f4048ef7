#include "support/round_trips.h"

#include "support/private_server.h"

#include <QDir>
#include <arpa/inet.h>
#include <linux/tcp.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>

RoundTrips::RoundTrips(const PrivateServer& server)
    : m_port(server.port())
    , m_before(received())
{
}

qint64 RoundTrips::count() const
{
    return received() - m_before;
}

/// The segments with data that came in on every connection to the server. The server answers each request with one
/// write, and on the loopback one write is one segment.
qint64 RoundTrips::received() const
{
    qint64 segments = 0;
    for (const QString& name : QDir("/proc/self/fd").entryList(QDir::Files | QDir::System)) {
        const int descriptor = name.toInt();
        struct stat status
        {
        };
        sockaddr_in peer{};
        socklen_t peerSize = sizeof peer;
        if (fstat(descriptor, &status) != 0 || !S_ISSOCK(status.st_mode)
            || getpeername(descriptor, reinterpret_cast<sockaddr*>(&peer), &peerSize) != 0 || peer.sin_family != AF_INET
            || ntohs(peer.sin_port) != m_port)
            continue;
        tcp_info info{};
        socklen_t infoSize = sizeof info;
        if (getsockopt(descriptor, IPPROTO_TCP, TCP_INFO, &info, &infoSize) == 0)
            segments += info.tcpi_data_segs_in;
    }
    return segments;
}
