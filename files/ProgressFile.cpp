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

// Carries the player's progress between its text file and rules::Progress. Loading goes through
// the problem file first, because its problemCount says how many words the progress reader must
// find. Saving builds the whole text in memory, line by line, before ReplaceFile touches the disk.
// A new folder's file comes from the same ProgressText, fed with a fresh Progress, so both kinds
// of file have one format.
constexpr char kFillByte = '_';
constexpr size_t kLineBytes = 8;

int ReadWords(std::istream& in, int problemCount, rules::Progress& progress)
{
    // The count bounds the index n below, so it is checked before anything is stored.
    if (problemCount < 0 || problemCount > kMaxProblems)
        return lsBadDataFile;
    WordReader reader(in);
    std::string word;
    if (!reader.ReadWord(word, kMaxProgressWordBytes))
        return lsBadDataFile;
    // Any word other than kUnsolvedText turns the sound off, not just kSoundOffText.
    progress.soundOn = word == kUnsolvedText;
    for (int n = 1; n <= problemCount; ++n) {
        if (!reader.ReadWord(word, kMaxProgressWordBytes))
            return lsBadDataFile;
        // Compared before the move below, which leaves word without a dependable value.
        const bool unsolved = word == kUnsolvedText;
        progress.solvedDate[n] = std::move(word);
        progress.solved[n] = unsolved ? 0 : 1;
        if (unsolved && progress.firstUnsolved == 0)
            progress.firstUnsolved = n;
    }
    if (reader.Failed())
        return lsBadDataFile;
    return lsOk;
}

}  // namespace

int ReadProgressFile(std::istream& in, int problemCount, rules::Progress& progress)
{
    // ReadWords sets this only while it is 0, so a number left from an earlier load would
    // otherwise stay.
    progress.firstUnsolved = 0;
    try {
        return ReadWords(in, problemCount, progress);
    } catch (const std::exception&) {
        // Out of memory.
        return lsBadDataFile;
    }
}

int ReadProgressFile(const std::filesystem::path& file, int problemCount, rules::Progress& progress)
{
    InputFile in(file, kMaxProgressFileBytes);
    if (in.Status() != OpenStatus::Ok)
        return lsBadDataFile;
    const int status = ReadProgressFile(in.Stream(), problemCount, progress);
    if (!in.Close() && status == lsOk)
        return lsBadDataFile;
    return status;
}

int LoadProblems(const std::filesystem::path& folder, GameState& gs)
{
    int status = ReadProblemFile(folder / kProblemFileName, gs.collection);
    if (status == lsOk) {
        status = ReadProgressFile(folder / kProgressFileName, gs.collection.problemCount, gs.progress);
        // A problem already chosen is kept. When all are solved, firstUnsolved is 0 and so
        // currentProblem stays 0.
        if (gs.attempt.currentProblem == 0)
            gs.attempt.currentProblem = gs.progress.firstUnsolved;
    }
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

std::string ProgressLine(const rules::Progress& progress, int n)
{
    if (progress.solved[n] != 1)
        return kUnsolvedText;
    // "5/1/2" becomes "5/1/2___", and "2026/03/05" is cut to "2026/03/".
    std::string line = progress.solvedDate[n].substr(0, kLineBytes);
    line.resize(kLineBytes, kFillByte);
    for (char& c : line) {
        if (WordReader::IsSpace(static_cast<unsigned char>(c)))
            c = kFillByte;
    }
    // Eight dashes would load as unsolved; "-------_" still loads as solved.
    if (line == kUnsolvedText)
        line.back() = kFillByte;
    return line;
}

std::string ProgressText(const rules::Progress& progress, int problemCount)
{
    // Two problems give three lines of 9 bytes with the line end, 27 in all.
    std::string content = std::string(progress.soundOn ? kUnsolvedText : kSoundOffText) + "\n";
    for (int n = 1; n <= problemCount; ++n)
        content += ProgressLine(progress, n) + "\n";
    return content;
}

SaveResult SaveProgress(const std::filesystem::path& file, const rules::Progress& progress, int problemCount,
                        const SaveIo& io)
{
    // Stops before ProgressText can index past the problems. Nothing is written; the stat only
    // chooses between the two failures.
    if (problemCount < 0 || problemCount > kMaxProblems) {
        struct stat info { };
        return ::stat(file.c_str(), &info) == 0 && S_ISREG(info.st_mode) ? SaveResult::Corrupt : SaveResult::NotFound;
    }
    return ReplaceFile(file, ProgressText(progress, problemCount), io);
}

bool EnsureProgressFile(const std::filesystem::path& folder)
{
    struct stat entry { };
    // lstat sees the entry itself, so even a link that leads nowhere counts as present.
    if (::lstat((folder / kProgressFileName).c_str(), &entry) == 0)
        return true;
    auto collection = std::make_unique<rules::Collection>();
    if (ReadProblemFile(folder / kProblemFileName, *collection) != lsOk)
        return false;
    // CreateNewFile fails if the name has appeared since the lstat, so a progress file made
    // meanwhile is not overwritten.
    return CreateNewFile(folder / kProgressFileName, ProgressText(rules::Progress{}, collection->problemCount));
}

std::string TodayText()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    char text[16] = {};
    // strftime returns the length written, 8 for a date such as "26/03/05". The fallback has 8
    // bytes too and differs from kUnsolvedText, so a solve without a readable clock still counts
    // as solved.
    if (::localtime_r(&now, &local) == nullptr || std::strftime(text, sizeof text, "%y/%m/%d", &local) != kLineBytes)
        return "00/00/00";
    return text;
}

}  // namespace files
