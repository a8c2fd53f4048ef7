#include "shell/instance_lock.h"

#include "core/folders.h"
#include "core/log.h"
#include "platform/files/file_lock.h"

namespace shell {

InstanceLock::InstanceLock()
    : m_file(GetAppDir() + "Zentrav.lock")
{
    // The file may have been left by another user of this computer.
    if (m_file.open(QIODevice::ReadWrite) || m_file.open(QIODevice::ReadOnly))
        m_heldElsewhere = !tryLockFile(m_file, FileLock::Exclusive);
    else
        LogStr(m_file.fileName() + ": " + m_file.errorString());
}

} // namespace shell
