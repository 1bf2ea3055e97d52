// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/InputFile.h"

#include <cerrno>
#include <fcntl.h>
#include <iterator>
#include <stdexcept>
#include <unistd.h>

namespace files {

namespace {

// Turns a file name into bounded input in two layers. OpenRegularFile vets the name, opens it and
// checks the descriptor again; InputFile then hands that descriptor to its own istream by acting
// as its stream buffer. Each refill takes its bytes off left_, so the limit holds even when the
// size seen at opening no longer does. ReadWholeFile runs both layers and checks Close before it
// returns the bytes.
bool MayFollow(const std::filesystem::path& path)
{
    struct stat link { };
    // A name that lstat cannot find passes too, so that the open reports it as Missing and not as
    // NotRegular.
    if (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode) || link.st_uid == ::geteuid())
        return true;
    const std::filesystem::path parent = path.parent_path();
    struct stat folder { };
    // A bare name such as "a.txt" has an empty parent and is judged by the current folder.
    return ::stat(parent.empty() ? "." : parent.c_str(), &folder) == 0 && folder.st_uid == link.st_uid;
}

}  // namespace

int OpenRegularFile(const std::filesystem::path& path, int flags, OpenStatus& status, struct stat& info)
{
    // Opening a device can have effects of its own; the fstat below still
    // decides, as the name may change between the two looks.
    if (!MayFollow(path) || (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode))) {
        status = OpenStatus::NotRegular;
        return -1;
    }
    const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        status = OpenStatus::Missing;
        return -1;
    }
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        status = OpenStatus::NotRegular;
        return -1;
    }
    status = OpenStatus::Ok;
    return fd;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::uintmax_t maxBytes)
{
    InputFile in(path, maxBytes);
    if (in.Status() != OpenStatus::Ok)
        return std::nullopt;
    // The iterators read the buffer directly, without the istream's own catching, so what
    // underflow throws arrives here as an exception.
    try {
        std::string bytes(std::istreambuf_iterator<char>(in.Stream()), {});
        if (in.Stream().bad() || !in.Close())
            return std::nullopt;
        return bytes;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

InputFile::InputFile(const std::filesystem::path& path, std::uintmax_t maxBytes) : stream_(this)
{
    struct stat info { };
    fd_ = OpenRegularFile(path, O_RDONLY, status_, info);
    if (fd_ >= 0 && static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        ::close(fd_);
        fd_ = -1;
        status_ = OpenStatus::TooLarge;
    }
    left_ = maxBytes;
    if (fd_ < 0)
        stream_.setstate(std::ios::badbit);
}

InputFile::~InputFile()
{
    if (fd_ >= 0)
        ::close(fd_);
}

bool InputFile::Close()
{
    const int fd = fd_;
    // Cleared before closing, so the destructor cannot close the number twice; a second Close
    // returns false.
    fd_ = -1;
    return fd >= 0 && ::close(fd) == 0;
}

// An exception thrown here reaches the reader as a bad stream.
InputFile::int_type InputFile::underflow()
{
    if (fd_ < 0)
        throw std::runtime_error("file closed");
    ssize_t n;
    do {
        // One byte more than is left tells a file that grew past the limit.
        const std::uintmax_t want = left_ + 1 < sizeof buffer_ ? left_ + 1 : sizeof buffer_;
        n = ::read(fd_, buffer_, static_cast<size_t>(want));
    } while (n < 0 && errno == EINTR);
    if (n < 0)
        throw std::runtime_error("read error");
    // With 10 left and a 10-byte file, the first read asks for 11 and gets 10; the next asks for 1
    // and gets 0, the end. An eleventh byte would land here.
    if (static_cast<std::uintmax_t>(n) > left_)
        throw std::length_error("file larger than its limit");
    if (n == 0)
        return traits_type::eof();
    left_ -= static_cast<std::uintmax_t>(n);
    setg(buffer_, buffer_, buffer_ + n);
    // to_int_type keeps a 0xFF byte from looking like eof.
    return traits_type::to_int_type(buffer_[0]);
}

}  // namespace files
