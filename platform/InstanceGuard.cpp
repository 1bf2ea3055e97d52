#include "platform/InstanceGuard.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace porkar {

std::string InstanceGuard::LockPath(const std::string& name)
{
    namespace fs = std::filesystem;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code ec;
    if (runtime && *runtime && fs::is_directory(runtime, ec)) return (fs::path(runtime) / (name + ".lock")).string();
    fs::path temp = fs::temp_directory_path(ec);
    if (ec) temp = "/tmp";
    return (temp / (name + "-" + std::to_string(getuid()) + ".lock")).string();
}

InstanceGuard::InstanceGuard(const std::string& name) : path_(LockPath(name))
{
    fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd_ < 0) {
        acquired_ = true;
        return;
    }
    int rc;
    do {
        rc = ::flock(fd_, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    // Only another holder keeps us out; a file system without locks runs unguarded.
    acquired_ = rc == 0 || errno != EWOULDBLOCK;
    if (rc != 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

InstanceGuard::~InstanceGuard()
{
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace porkar
