#pragma once

#include <QFile>

namespace shell {

/// Marks the program folder as in use for as long as the object, or its process, lives. Where no lock can be had,
/// as in a read-only folder, every copy counts as the only one.
class InstanceLock
{
public:
    InstanceLock();

    bool isHeldElsewhere() const { return m_heldElsewhere; }

private:
    QFile m_file;
    bool m_heldElsewhere = false;
};

} // namespace shell
