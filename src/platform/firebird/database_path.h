#pragma once

#include <QString>

/// A database name taken apart: a plain file, which the embedded engine opens, or "host[/port]:file" on a server.
struct DatabasePath
{
    static constexpr int defaultPort = 3050;

    QString host;
    int port = defaultPort;
    QString file;

    /// A host has at least two characters, so a drive letter is never one.
    static DatabasePath parse(const QString& name);

    bool isEmbedded() const { return host.isEmpty(); }
    /// The host, with "/port" when the port is not the default; empty for a plain file.
    QString server() const;
    /// The full name of another file (or of a service) that is reached in the same way.
    QString nameOf(const QString& otherFile) const;
};
