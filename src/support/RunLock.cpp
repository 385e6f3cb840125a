#include "RunLock.h"

#include <QFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#endif

// Record locks of the open file rather than of the process, so that two holders in one process
// exclude each other too and a lock held alone becomes a shared one in one step, without a moment
// in which a third could take it alone.
#if defined(Q_OS_UNIX) && defined(F_OFD_SETLK)

namespace {

enum class Wait
{
    No,
    Yes,
};

bool SetLock(int descriptor, short type, Wait wait)
{
    struct flock lock = {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    int result = 0;
    do {
        result = ::fcntl(descriptor, wait == Wait::Yes ? F_OFD_SETLKW : F_OFD_SETLK, &lock);
    } while (result != 0 && errno == EINTR);
    return result == 0;
}

} // namespace

void RunLock::Take(const QString& path, const std::function<void()>& aloneWork)
{
    Release();
    m_descriptor = ::open(QFile::encodeName(path).constData(),
                          O_RDWR | O_CREAT | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0600);
    if (m_descriptor >= 0 && SetLock(m_descriptor, F_WRLCK, Wait::No)) {
        aloneWork();
        if (!SetLock(m_descriptor, F_RDLCK, Wait::No))
            Release();
        return;
    }
    if (m_descriptor >= 0 && (errno == EAGAIN || errno == EACCES)) {
        // The others' holds are shared: this one waits only while a program is at its work alone.
        if (!SetLock(m_descriptor, F_RDLCK, Wait::Yes))
            Release();
        return;
    }
    Release();
    aloneWork();
}

#else

void RunLock::Take(const QString&, const std::function<void()>& aloneWork)
{
    aloneWork();
}

#endif

RunLock::~RunLock()
{
    Release();
}

void RunLock::Release()
{
#ifdef Q_OS_UNIX
    if (m_descriptor >= 0)
        ::close(m_descriptor);
#endif
    m_descriptor = -1;
}
