#pragma once

// The way into the client library. Only the sources of this folder include it.

#include <QByteArray>
#include <QString>
#include <firebird/Interface.h>
#include <memory>

namespace engine {

/// The status argument of every call; a failed call throws DatabaseError.
class Status : public Firebird::BaseStatusWrapper<Status>
{
public:
    using BaseStatusWrapper::BaseStatusWrapper;

    static void checkException(Status* status);
};

Firebird::IMaster& master();
Firebird::IProvider& provider();
Status* status();
/// The library takes SIGTERM and SIGINT for itself as it attaches, and then closes the databases and ends the
/// process. Called after each attachment, this makes sure that the process ends some seconds later in any case.
void followLibrarySignals();

struct Release
{
    void operator()(Firebird::IReferenceCounted* object) const { object->release(); }
};

/// Owns one reference. A call that ends the object (commit, close, detach) takes the reference when it succeeds,
/// so it is followed by release() of the pointer.
template <typename Interface>
using Handle = std::unique_ptr<Interface, Release>;

/// A block of tagged options, for an attachment, a transaction or a service.
class Options
{
public:
    /// kind is one of IXpbBuilder's block kinds.
    explicit Options(unsigned kind);
    ~Options();
    Q_DISABLE_COPY_MOVE(Options)

    Options& add(unsigned char tag);
    Options& add(unsigned char tag, int value);
    /// For the options whose value is one byte, such as a mode.
    Options& addByte(unsigned char tag, unsigned char value);
    /// An empty text is left out.
    Options& add(unsigned char tag, const QString& value);

    unsigned size() const;
    const unsigned char* data() const;

private:
    Firebird::IXpbBuilder* m_builder;
};

/// Keeps a plain file name from being tried on a server of this computer after the embedded engine refused it.
inline const QString embeddedOnly = QStringLiteral("Providers=Engine12");

} // namespace engine
