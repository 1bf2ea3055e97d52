#include "files/ProgressFile.h"

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <string_view>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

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


int ReadWords(std::istream& in, GameState& gs, bool& soundOn)
{
    if (gs.problemCount < 0 || gs.problemCount > kMaxProblems)
        return Fail(gs);
    WordReader reader(in);
    std::string word;
    if (!reader.ReadWord(word))
        return Fail(gs);
    soundOn = word == kUnsolvedText;
    for (int n = 1; n <= gs.problemCount; ++n) {
        if (!reader.ReadWord(word))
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
        // A word too long for memory.
        return Fail(gs);
    }
}

int ReadProgressFile(const std::filesystem::path& file, GameState& gs, bool& soundOn)
{
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec))
        return Fail(gs);
    std::ifstream in(file, std::ios::binary);
    if (!in.is_open())
        return Fail(gs);
    return ReadProgressFile(in, gs, soundOn);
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

    const int existing = ::open(file.c_str(), O_RDONLY);
    if (existing < 0)
        return SaveResult::NotFound;
    struct stat info {};
    const bool haveInfo = ::fstat(existing, &info) == 0;
    if (::close(existing) != 0 || !haveInfo)
        return SaveResult::Corrupt;
    if (!S_ISREG(info.st_mode) || ::access(file.c_str(), W_OK) != 0)
        return SaveResult::CannotWrite;
    if (gs.problemCount < 0 || gs.problemCount > kMaxProblems)
        return SaveResult::Corrupt;

    std::filesystem::path folder = file.parent_path();
    if (folder.empty())
        folder = ".";
    std::string tempPath = (folder / (file.filename().string() + ".XXXXXX")).string();
    const int fd = io.createTemp(tempPath);
    if (fd < 0)
        return SaveResult::CannotWrite;

    std::string content = std::string(soundOn ? kUnsolvedText : kSoundOffText) + "\n";
    for (int n = 1; n <= gs.problemCount; ++n)
        content += ProgressLine(gs, n) + "\n";

    // The new file keeps the old one's permission bits.
    bool ok = ::fchmod(fd, info.st_mode & 07777) == 0;
    ok = ok && WriteAll(io, fd, content);
    ok = ok && io.sync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && io.rename(tempPath.c_str(), file.c_str()) == 0;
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
