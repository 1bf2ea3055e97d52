// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/History.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

#include "files/InputFile.h"

namespace fs = std::filesystem;

namespace files {

namespace {

constexpr char kTab = '\t';

// Takes the whole text or nothing: "12" passes, while "12a", "+5", "-5", an empty text and a
// number too large for int fail. value may already be changed when this returns false, as "12a"
// stores 12, so callers must go by the result.
bool Number(const std::string& text, int& value)
{
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty() && value >= 0;
}

bool IsStones(const std::string& text)
{
    return text.size() == 225 && text.find_first_not_of("XO.") == std::string::npos;
}

// An outcome missing from this list makes ParseAttemptLine reject its line, so a new one has to be
// added here too.
bool IsOutcome(const std::string& text)
{
    for (const char* known :
         {"solved", "double-three", "double-four", "overline", "out-of-stones", "white-five", "abandoned"})
        if (text == known)
            return true;
    return false;
}

// No field may break the line apart.
bool Plain(const std::string& text) { return text.find_first_of("\t\n\r") == std::string::npos; }

}  // namespace

fs::path StateFolder()
{
    // The XDG rules have a relative path ignored, so only one starting with a slash counts;
    // otherwise HOME is tried.
    if (const char* state = std::getenv("XDG_STATE_HOME"); state && *state == '/')
        return fs::path(state) / "porkar21";
    if (const char* home = std::getenv("HOME"); home && *home == '/')
        return fs::path(home) / ".local" / "state" / "porkar21";
    return {};
}

fs::path HistoryFile()
{
    const fs::path folder = StateFolder();
    // Appending to an empty folder would give the relative path "history", a file in the working
    // directory.
    return folder.empty() ? folder : folder / "history";
}

std::string AttemptLine(const Attempt& a)
{
    std::ostringstream line;
    line << a.when << kTab << a.stones << kTab << a.folder << kTab << a.number << kTab << a.outcome << kTab << a.moves
         << kTab << a.help << kTab << a.seconds;
    return line.str();
}

std::optional<Attempt> ParseAttemptLine(const std::string& line)
{
    std::vector<std::string> fields;
    std::string::size_type start = 0;
    for (;;) {
        // Empty fields are kept, so seven tabs always give eight fields. For the last one tab is
        // npos, and substr cuts the huge length down to the end of the line.
        const auto tab = line.find(kTab, start);
        fields.push_back(line.substr(start, tab - start));
        if (tab == std::string::npos)
            break;
        start = tab + 1;
    }
    Attempt a;
    // The count is tested first because the tests after it index up to fields[7]. The folder is
    // the one field taken unchecked.
    if (fields.size() != 8 || fields[0].empty() || !IsStones(fields[1]) || !Number(fields[3], a.number) ||
        !IsOutcome(fields[4]) || !Number(fields[5], a.moves) || fields[6].empty() ||
        fields[6].find_first_not_of("-hse") != std::string::npos || !Number(fields[7], a.seconds))
        return std::nullopt;
    a.when = fields[0], a.stones = fields[1], a.folder = fields[2], a.outcome = fields[4], a.help = fields[6];
    return a;
}

bool AppendAttempt(const fs::path& file, const Attempt& attempt)
{
    if (file.empty() || !Plain(attempt.when) || !Plain(attempt.folder) || !IsStones(attempt.stones))
        return false;
    const fs::path folder = file.parent_path();
    std::error_code ec;
    if (!fs::exists(folder, ec)) {
        // Folders further up get the default permissions; only the last one is made private, by
        // mkdir. Failures are not checked here, since the open below then fails.
        fs::create_directories(folder.parent_path(), ec);
        ::mkdir(folder.c_str(), 0700);
    }
    const int fd =
        ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    // O_NONBLOCK keeps the open from waiting on a FIFO, but one with a reader still opens, so the
    // file's type is checked before the write.
    struct stat info { };
    const std::string line = AttemptLine(attempt) + "\n";
    // One write: an appended line lands whole, whatever else writes.
    const bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
                    ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size());
    ::close(fd);
    return ok;
}

std::vector<Attempt> ReadHistory(const fs::path& file)
{
    std::vector<Attempt> attempts;
    const std::optional<std::string> text = file.empty() ? std::nullopt : ReadWholeFile(file, kMaxHistoryBytes);
    if (!text)
        return attempts;
    std::istringstream lines(*text);
    std::string line;
    while (std::getline(lines, line))
        if (auto a = ParseAttemptLine(line))
            attempts.push_back(std::move(*a));
    return attempts;
}

std::string NowText()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    char text[32] = {};
    // The text takes 19 characters and fits the buffer. The fallback has the same shape, so the
    // line's first field is never empty, which ParseAttemptLine would reject.
    if (::localtime_r(&now, &local) == nullptr || std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local) == 0)
        return "0000-00-00T00:00:00";
    return text;
}

}  // namespace files
