// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a data file for reading without trusting what the name points to:
// a FIFO, a device or a folder in its place must neither block the game nor
// feed it without end, so only a regular file of bounded size is read.
#pragma once

#include <cstdint>
#include <filesystem>
#include <istream>
#include <optional>
#include <streambuf>
#include <string>
#include <sys/stat.h>

namespace files {

enum class OpenStatus { Ok, Missing, NotRegular, TooLarge };

// Opens path with O_NONBLOCK (so a FIFO cannot hold the open) and checks with
// fstat that it is a regular file. Returns the descriptor, or -1 with the
// reason in status; info is filled whenever fstat ran. A symbolic link as the
// last part of path is followed only when it belongs to this user or to the
// owner of its folder (the rule the kernel applies in shared folders): a link
// another user planted counts as NotRegular.
int OpenRegularFile(const std::filesystem::path& path, int flags, OpenStatus& status, struct stat& info);

// The whole content of a regular file of at most maxBytes, or nothing.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::uintmax_t maxBytes);

// A regular file of at most maxBytes as a stream. Reading past maxBytes (a
// file that grows while it is read) or a read error makes the stream bad, so
// a reader sees a failure, never a silent end.
class InputFile : private std::streambuf {
public:
    InputFile(const std::filesystem::path& path, std::uintmax_t maxBytes);
    ~InputFile() override;
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    OpenStatus Status() const { return status_; }
    std::istream& Stream() { return stream_; }

    // False when closing reports an error.
    bool Close();

private:
    int_type underflow() override;

    int fd_ = -1;
    OpenStatus status_ = OpenStatus::Missing;
    std::uintmax_t left_ = 0;
    std::istream stream_;
    char buffer_[16 * 1024];
};

}  // namespace files
