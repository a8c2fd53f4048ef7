/*
 * Tells this computer's host name and its first IPv4 address off the loopback, asking the system
 * anew at each call.
 */
#include "platform/firebird/this_computer.h"

#include <QSysInfo>
#include <arpa/inet.h>
#include <ifaddrs.h>
#include <memory>
#include <net/if.h>

QString get_local_comp_name()
{
    return QSysInfo::machineHostName();
}

QString get_local_ip()
{
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0)
        return {};
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> list(first, freeifaddrs);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        // An interface without an address has a null ifa_addr, so that is tested before its family
        // is read.
        if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET || (entry->ifa_flags & IFF_LOOPBACK))
            continue;
        char text[INET_ADDRSTRLEN] = {};
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(entry->ifa_addr)->sin_addr, text, sizeof text);
        return QString::fromLatin1(text);
    }
    return {};
}
