// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/ProgressFile.h"

#include <ctime>
#include <memory>
#include <sys/stat.h>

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

int ReadWords(std::istream& in, GameState& gs, bool& soundOn)
{
    if (gs.collection.problemCount < 0 || gs.collection.problemCount > kMaxProblems)
        return Fail(gs);
    WordReader reader(in);
    std::string word;
    if (!reader.ReadWord(word, kMaxProgressWordBytes))
        return Fail(gs);
    soundOn = word == kUnsolvedText;
    for (int n = 1; n <= gs.collection.problemCount; ++n) {
        if (!reader.ReadWord(word, kMaxProgressWordBytes))
            return Fail(gs);
        const bool unsolved = word == kUnsolvedText;
        gs.solvedDate[n] = std::move(word);
        gs.solved[n] = unsolved ? 0 : 1;
        if (unsolved && gs.attempt.currentProblem == 0)
            gs.attempt.currentProblem = n;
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

lang::Text SaveMessage(SaveResult result)
{
    switch (result) {
    case SaveResult::Ok: return {};
    case SaveResult::NotFound: return lang::Tr("Files", "PORKAR21.DATが見つかりません");
    case SaveResult::Corrupt: return lang::Tr("Files", "ファイルが異常です");
    case SaveResult::CannotWrite: return lang::Tr("Files", "ファイルが書き込めません");
    }
    return {};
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

std::string ProgressText(const GameState& gs, bool soundOn)
{
    std::string content = std::string(soundOn ? kUnsolvedText : kSoundOffText) + "\n";
    for (int n = 1; n <= gs.collection.problemCount; ++n)
        content += ProgressLine(gs, n) + "\n";
    return content;
}

SaveResult SaveProgress(const std::filesystem::path& file, const GameState& gs, bool soundOn, const SaveIo& io,
                        FolderLock* lock)
{
    if (gs.collection.problemCount < 0 || gs.collection.problemCount > kMaxProblems) {
        struct stat info { };
        return ::stat(file.c_str(), &info) == 0 && S_ISREG(info.st_mode) ? SaveResult::Corrupt : SaveResult::NotFound;
    }
    return ReplaceFile(file, ProgressText(gs, soundOn), io, lock);
}

bool EnsureProgressFile(const std::filesystem::path& folder)
{
    struct stat entry { };
    if (::lstat((folder / kProgressFileName).c_str(), &entry) == 0)
        return true;
    auto gs = std::make_unique<GameState>();
    if (ReadProblemFile(folder / kProblemFileName, *gs) != lsOk)
        return false;
    return CreateNewFile(folder / kProgressFileName, ProgressText(*gs, true));
}

std::string TodayText()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    char text[16] = {};
    if (::localtime_r(&now, &local) == nullptr || std::strftime(text, sizeof text, "%y/%m/%d", &local) != kLineBytes)
        return "00/00/00";
    return text;
}

}  // namespace files
