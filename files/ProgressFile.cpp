// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/ProgressFile.h"

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#include "files/InputFile.h"
#include "files/ProblemFile.h"
#include "files/WordReader.h"

namespace files {

namespace {

int Fail(GameState& gs)
{
    gs.loadStatus = lsBadDataFile;
    return lsBadDataFile;
}

constexpr char kFillByte = '_';
constexpr size_t kLineBytes = 8;

SaveIo WithDefaults(const SaveIo& io)
{
    SaveIo full = io;
    if (!full.createTemp)
        full.createTemp = [](std::string& pathTemplate) { return ::mkstemp(pathTemplate.data()); };
    if (!full.write)
        full.write = [](int fd, const char* data, size_t size) { return ::write(fd, data, size); };
    if (!full.sync)
        full.sync = [](int fd) { return ::fsync(fd); };
    if (!full.rename)
        full.rename = [](const char* from, const char* to) { return std::rename(from, to); };
    return full;
}

bool WriteAll(const SaveIo& io, int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = io.write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// Makes a finished rename survive a crash; failing here loses nothing.
void SyncFolder(const std::filesystem::path& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// For a folder that takes no new file: the content goes over the old bytes
// and the file is then cut to its length, so at no moment is it empty.
SaveResult RewriteInPlace(const SaveIo& io, const std::filesystem::path& file, std::string_view content)
{
    OpenStatus opened = OpenStatus::Missing;
    struct stat info {};
    const int fd = OpenRegularFile(file, O_WRONLY, opened, info);
    if (fd < 0)
        return opened == OpenStatus::NotRegular ? SaveResult::NotFound : SaveResult::CannotWrite;
    bool ok = WriteAll(io, fd, content);
    ok = ok && ::ftruncate(fd, static_cast<off_t>(content.size())) == 0;
    ok = ok && io.sync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    return ok ? SaveResult::Ok : SaveResult::Corrupt;
}


int ReadWords(std::istream& in, GameState& gs, bool& soundOn)
{
    if (gs.problemCount < 0 || gs.problemCount > kMaxProblems)
        return Fail(gs);
    WordReader reader(in);
    std::string word;
    if (!reader.ReadWord(word, kMaxProgressWordBytes))
        return Fail(gs);
    soundOn = word == kUnsolvedText;
    for (int n = 1; n <= gs.problemCount; ++n) {
        if (!reader.ReadWord(word, kMaxProgressWordBytes))
            return Fail(gs);
        const bool unsolved = word == kUnsolvedText;
        gs.solvedDate[n] = std::move(word);
        gs.solved[n] = unsolved ? 0 : 1;
        if (unsolved && gs.currentProblem == 0)
            gs.currentProblem = n;
    }
    if (reader.Failed())
        return Fail(gs);
    return lsOk;
}

}  // namespace

int ReadProgressFile(std::istream& in, GameState& gs, bool& soundOn)
{
    try {
        return ReadWords(in, gs, soundOn);
    } catch (const std::exception&) {
        // Out of memory.
        return Fail(gs);
    }
}

int ReadProgressFile(const std::filesystem::path& file, GameState& gs, bool& soundOn)
{
    InputFile in(file, kMaxProgressFileBytes);
    if (in.Status() != OpenStatus::Ok)
        return Fail(gs);
    const int status = ReadProgressFile(in.Stream(), gs, soundOn);
    if (!in.Close() && status == lsOk)
        return Fail(gs);
    return status;
}

int LoadProblems(const std::filesystem::path& folder, GameState& gs, bool& soundOn)
{
    int status = ReadProblemFile(folder / kProblemFileName, gs);
    if (status == lsOk)
        status = ReadProgressFile(folder / kProgressFileName, gs, soundOn);
    gs.loadStatus = status;
    return status;
}

const char* SaveMessage(SaveResult result)
{
    switch (result) {
    case SaveResult::Ok: return "";
    case SaveResult::NotFound: return "PORKAR21.DATが見つかりません";
    case SaveResult::Corrupt: return "ファイルが異常です";
    case SaveResult::CannotWrite: return "ファイルが書き込めません";
    }
    return "";
}

std::string ProgressLine(const GameState& gs, int n)
{
    if (gs.solved[n] != 1)
        return kUnsolvedText;
    std::string line = gs.solvedDate[n].substr(0, kLineBytes);
    line.resize(kLineBytes, kFillByte);
    for (char& c : line) {
        if (WordReader::IsSpace(static_cast<unsigned char>(c)))
            c = kFillByte;
    }
    if (line == kUnsolvedText)
        line.back() = kFillByte;
    return line;
}

SaveResult SaveProgress(const std::filesystem::path& file, const GameState& gs, bool soundOn, const SaveIo& hooks)
{
    const SaveIo io = WithDefaults(hooks);

    // The file a link leads to is the one to replace; the link itself stays.
    std::error_code ec;
    const std::filesystem::path target = std::filesystem::canonical(file, ec);
    if (ec)
        return SaveResult::NotFound;
    OpenStatus opened = OpenStatus::Missing;
    struct stat info {};
    const int existing = OpenRegularFile(target, O_RDONLY, opened, info);
    if (existing < 0)
        return SaveResult::NotFound;
    if (::close(existing) != 0)
        return SaveResult::Corrupt;
    if (::access(target.c_str(), W_OK) != 0)
        return SaveResult::CannotWrite;
    if (gs.problemCount < 0 || gs.problemCount > kMaxProblems)
        return SaveResult::Corrupt;

    std::string content = std::string(soundOn ? kUnsolvedText : kSoundOffText) + "\n";
    for (int n = 1; n <= gs.problemCount; ++n)
        content += ProgressLine(gs, n) + "\n";

    const std::filesystem::path folder = target.parent_path();
    std::string tempPath = (folder / (target.filename().string() + ".XXXXXX")).string();
    const int fd = io.createTemp(tempPath);
    if (fd < 0) {
        if (errno == EACCES || errno == EPERM)
            return RewriteInPlace(io, target, content);
        return SaveResult::CannotWrite;
    }
    // Marks the file as in use, so that a game starting meanwhile does not
    // take it for the leftover of a killed save.
    ::flock(fd, LOCK_EX | LOCK_NB);

    // The new file keeps the old one's permission bits.
    bool ok = ::fchmod(fd, info.st_mode & 07777) == 0;
    ok = ok && WriteAll(io, fd, content);
    ok = ok && io.sync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && io.rename(tempPath.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(tempPath.c_str());
        return SaveResult::Corrupt;
    }
    SyncFolder(folder);
    return SaveResult::Ok;
}

std::string TodayText()
{
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    char text[16] = {};
    if (::localtime_r(&now, &local) == nullptr || std::strftime(text, sizeof text, "%y/%m/%d", &local) != kLineBytes)
        return "00/00/00";
    return text;
}

}  // namespace files
