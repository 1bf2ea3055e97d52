// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/Update.h"

#include <charconv>
#include <cstdio>
#include <memory>
#include <optional>
#include <sstream>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

#include "files/FolderLock.h"
#include "files/InputFile.h"
#include "files/ProblemFile.h"
#include "files/ProgressFile.h"
#include "files/SafeWrite.h"

namespace fs = std::filesystem;

namespace files {

namespace {

// Moves a game folder to the shipped problem collection in steps that can be resumed.
// UpdateCollection takes the folder lock, settles any journal left by an earlier run, and only
// then lets SwitchCollection compare the collections. The switch works out the new progress in
// memory, keeps copies of the old pair, writes the journal and applies it. FinishInterruptedUpdate
// applies a pending journal through the same ApplyJournal, so both ways end in the same files. The
// order copies, journal, live files, removal of the journal is what makes a kill at any point
// recoverable.
constexpr const char* kJournalHeading = "PORKAR21 update journal\n";
// The 64 bytes beyond the two files hold the 24-byte heading and leave 40 for the line of sizes.
constexpr std::size_t kMaxJournalBytes = kMaxProblemFileBytes + kMaxProgressFileBytes + 64;

// lstat does not follow links, so a dangling symbolic link still counts as an entry that occupies
// the name.
bool Exists(const fs::path& entry)
{
    struct stat info { };
    return ::lstat(entry.c_str(), &info) == 0;
}

// The sizes stand before the contents, so no separator has to be searched for in them: 5 bytes of
// progress and 7 of problems give the heading, the line "5 7", then 12 bytes.
std::string JournalText(const std::string& progress, const std::string& problems)
{
    return kJournalHeading + std::to_string(progress.size()) + " " + std::to_string(problems.size()) + "\n" + progress +
           problems;
}

// from_chars stops quietly at the first byte that is no digit, hence the test that it reached the
// end: "12x" is refused, as are an empty text, a sign, and a number too large for size_t.
bool WholeNumber(std::string_view text, std::size_t& value)
{
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

// The two files a journal holds; false when it is damaged.
bool ParseJournal(const std::string& text, std::string& progress, std::string& problems)
{
    const std::string_view heading = kJournalHeading;
    // A text shorter than the heading is harmless here: find then gives npos, and the comparison
    // below fails.
    const std::size_t end = text.find('\n', heading.size());
    if (text.compare(0, heading.size(), heading) != 0 || end == std::string::npos)
        return false;
    const std::string_view sizes(text.data() + heading.size(), end - heading.size());
    const std::size_t space = sizes.find(' ');
    std::size_t progressSize = 0, problemsSize = 0;
    // The order of the tests matters: both sizes are held to their limits before they are added,
    // so the sum cannot wrap round and match by accident. The total must be exact, which refuses a
    // journal cut short as well as one with bytes to spare.
    if (space == std::string_view::npos || !WholeNumber(sizes.substr(0, space), progressSize) ||
        !WholeNumber(sizes.substr(space + 1), problemsSize) || progressSize > kMaxProgressFileBytes ||
        problemsSize > kMaxProblemFileBytes || text.size() - end - 1 != progressSize + problemsSize)
        return false;
    progress = text.substr(end + 1, progressSize);
    problems = text.substr(end + 1 + progressSize);
    return true;
}

// Puts both files in place, then ends the journal. Each step can be
// repeated, so a second run after a kill finishes the same switch.
bool ApplyJournal(const fs::path& folder, const std::string& progress, const std::string& problems)
{
    const fs::path live = folder / kProgressFileName;
    // The progress may be missing when a journal is finished later, so a new file is made in that
    // case.
    const bool written = Exists(live) ? ReplaceFile(live, progress) == SaveResult::Ok : CreateNewFile(live, progress);
    if (!written || !ReplaceEntry(folder / kProblemFileName, problems))
        return false;
    // The journal goes last. Removed any earlier, it would leave a kill between the two files with
    // new progress beside old problems and nothing to finish from.
    if (::unlink((folder / kUpdateJournalName).c_str()) != 0)
        return false;
    SyncFolder(folder);
    return true;
}

// The problems are parsed first because the progress reader needs their count. A null progress
// leaves that part as GameState constructs it; a failure in either text gives a null pointer.
std::unique_ptr<GameState> Read(const std::string& problems, const std::string* progress)
{
    auto gs = std::make_unique<GameState>();
    std::istringstream problemText(problems);
    if (ReadProblemFile(problemText, gs->collection) != lsOk)
        return nullptr;
    if (progress) {
        std::istringstream progressText(*progress);
        if (ReadProgressFile(progressText, gs->collection.problemCount, gs->progress) != lsOk)
            return nullptr;
    }
    return gs;
}

// The journal's two files when it is this user's regular file, whole, and
// its progress is the game's own text for its problems.
bool ReadOwnJournal(const fs::path& journal, std::string& progress, std::string& problems)
{
    // With lstat a symbolic link shows as a link and not as its target, so it fails the test for a
    // regular file.
    struct stat entry { };
    if (::lstat(journal.c_str(), &entry) != 0 || !S_ISREG(entry.st_mode) || entry.st_uid != ::geteuid())
        return false;
    const std::optional<std::string> text = ReadWholeFile(journal, kMaxJournalBytes);
    if (!text || !ParseJournal(*text, progress, problems))
        return false;
    // Parsing alone is not enough: the progress is written out again from what was read and must
    // give the same bytes.
    const auto gs = Read(problems, &progress);
    return gs && ProgressText(gs->progress, gs->collection.problemCount) == progress;
}

// The new collection's progress: each solved date on the problem with the
// same stones, each old date used once.
void CarryDates(const GameState& before, GameState& after, UpdateResult& result)
{
    // Problems count from 1, so index 0 stays unused.
    bool used[kMaxProblems + 1] = {};
    for (int i = 1; i <= before.collection.problemCount; ++i)
        result.solvedBefore += before.progress.solved[i] == 1;
    for (int n = 1; n <= after.collection.problemCount; ++n) {
        after.progress.solved[n] = 0, after.progress.solvedDate[n] = kUnsolvedText;
        const std::string stones = ProblemStones(after.collection, n);
        // Equal stones are paired in order. If old problems 3 and 8 are alike and both solved, the
        // first such new problem takes the date of 3 and the second that of 8; a third stays
        // unsolved.
        for (int i = 1; i <= before.collection.problemCount; ++i)
            if (!used[i] && before.progress.solved[i] == 1 && ProblemStones(before.collection, i) == stones) {
                used[i] = true;
                after.progress.solved[n] = 1, after.progress.solvedDate[n] = before.progress.solvedDate[i];
                ++result.carried;
                break;
            }
    }
}

// Whether a name holds exactly these bytes, as a regular file.
bool Holds(const fs::path& file, const std::string& bytes)
{
    struct stat entry { };
    if (::lstat(file.c_str(), &entry) != 0 || !S_ISREG(entry.st_mode))
        return false;
    // The expected size serves as the limit, since a longer file could not match anyway.
    const std::optional<std::string> text = ReadWholeFile(file, bytes.size());
    return text && *text == bytes;
}

// Copies of the player's two files under the first pair of free names. A
// pair an update killed between its two copies left half made is finished
// when its one copy holds these very bytes, so no lone copy stays behind.
bool KeepCopies(const fs::path& folder, const std::string& problems, const std::string& progress, UpdateResult& result)
{
    // Tries .old, then .old.2 up to .old.999. One number serves both files, so a pair can be
    // recognised by its suffix.
    for (int i = 1; i < 1000; ++i) {
        const std::string suffix = i == 1 ? ".old" : ".old." + std::to_string(i);
        const fs::path ren = folder / (std::string(kProblemFileName) + suffix);
        const fs::path dat = folder / (std::string(kProgressFileName) + suffix);
        const bool haveDat = Exists(dat), haveRen = Exists(ren);
        if (haveDat && haveRen)
            continue;
        // A lone copy with other bytes belongs to some other state of the folder, so the number is
        // passed over and the file left alone.
        if ((haveDat && !Holds(dat, progress)) || (haveRen && !Holds(ren, problems)))
            continue;
        if (!haveDat && !CreateNewFile(dat, progress))
            return false;
        if (!haveRen && !CreateNewFile(ren, problems)) {
            // Only a copy made by this call is taken back; one found here from an earlier run
            // stays.
            if (!haveDat)
                ::unlink(dat.c_str());
            return false;
        }
        result.keptProblems = ren.filename().string(), result.keptProgress = dat.filename().string();
        return true;
    }
    return false;
}

UpdateResult Outcome(UpdateResult::Outcome outcome, std::string reason = {})
{
    UpdateResult result;
    result.outcome = outcome;
    result.reason = std::move(reason);
    return result;
}

UpdateResult Failure(std::string reason) { return Outcome(UpdateResult::Outcome::Failed, std::move(reason)); }

// The switch to the shipped collection, once no journal is pending.
UpdateResult SwitchCollection(const fs::path& shippedFolder, const fs::path& folder)
{
    const std::optional<std::string> shipped = ReadWholeFile(shippedFolder / kProblemFileName, kMaxProblemFileBytes);
    if (!shipped)
        return Failure("the shipped problem file cannot be read");
    const std::optional<std::string> current = ReadWholeFile(folder / kProblemFileName, kMaxProblemFileBytes);
    // The comparison is by bytes, so a shipped file that differs in a single byte starts a switch.
    // An unreadable file of the player's counts as nothing to update, while an unreadable shipped
    // file is a failure.
    if (!current || *current == *shipped)
        return {};
    const std::optional<std::string> progress = ReadWholeFile(folder / kProgressFileName, kMaxProgressFileBytes);
    if (!progress)
        return {};

    // Both collections are parsed before anything is written, so a damaged file on either side
    // ends the update with the folder unchanged.
    const auto before = Read(*current, &*progress);
    const auto after = Read(*shipped, nullptr);
    if (!before)
        return Failure("the old problem or progress file cannot be read");
    if (!after)
        return Failure("the shipped problem file is damaged");
    UpdateResult result;
    CarryDates(*before, *after, result);
    // The copies must be complete before the journal exists, because from then on a later run may
    // replace the live files without coming through here.
    if (!KeepCopies(folder, *current, *progress, result))
        return Failure("cannot keep a copy of the old files");
    // The new state was read without a progress file, so the sound setting has to be brought over
    // by hand before the text is made.
    after->progress.soundOn = before->progress.soundOn;
    const std::string newProgress = ProgressText(after->progress, after->collection.problemCount);
    // This is the turning point: before it a kill leaves the old pair live, after it the next run
    // completes the switch from the journal alone.
    if (!CreateNewFile(folder / kUpdateJournalName, JournalText(newProgress, *shipped)))
        return Failure("cannot write the update journal");
    if (!ApplyJournal(folder, newProgress, *shipped))
        return Failure("cannot write the new files; the next start finishes the update");
    result.outcome = UpdateResult::Outcome::Updated;
    return result;
}

}  // namespace

// The file name goes in as an argument, so the sentence can be translated apart from it.
lang::Text JournalResult::Message() const
{
    switch (outcome) {
    case Outcome::None:
    case Outcome::Applied: return {};
    case Outcome::SetAside:
        return lang::Tr("Files", "この問題集の更新を終えられませんでした。壊れた更新記録を %1 として取りのけ、問題と成績は今のまま使います")
            .Arg(kSetAsideJournalName);
    case Outcome::Stuck:
        return lang::Tr("Files", "この問題集の更新記録 %1 は使えず、移すこともできません。手で削除してください")
            .Arg(kUpdateJournalName);
    case Outcome::CannotApply:
        return lang::Tr("Files", "この問題集の更新を終えられません (%1)。空き容量と書き込みの許可を確かめてください")
            .Arg(kUpdateJournalName);
    }
    return {};
}

JournalResult FinishInterruptedUpdate(const fs::path& folder)
{
    using Outcome = JournalResult::Outcome;
    JournalResult result;
    const fs::path journal = folder / kUpdateJournalName;
    if (!Exists(journal))
        return result;
    std::string progress, problems;
    // Whatever cannot be applied is renamed, which replaces an earlier file set aside under the
    // same name.
    if (!ReadOwnJournal(journal, progress, problems)) {
        // A rename moves a link or another user's file without touching
        // anything it leads to.
        const bool moved = std::rename(journal.c_str(), (folder / kSetAsideJournalName).c_str()) == 0;
        if (moved)
            SyncFolder(folder);
        result.outcome = moved ? Outcome::SetAside : Outcome::Stuck;
        return result;
    }
    result.outcome = ApplyJournal(folder, progress, problems) ? Outcome::Applied : Outcome::CannotApply;
    return result;
}

UpdateResult UpdateCollection(const fs::path& shippedFolder, const fs::path& folder)
{
    // Declared first so that the lock lasts until the function returns, over the journal, the
    // copies and the switch.
    FolderLock lock(folder);
    if (lock.HeldElsewhere())
        return Outcome(UpdateResult::Outcome::FolderBusy);
    // With a journal present the missing progress is no reason to stop, since the journal carries
    // its own.
    if (!Exists(folder / kUpdateJournalName) && !ReadWholeFile(folder / kProgressFileName, kMaxProgressFileBytes))
        return {};  // no progress to carry over: a first start copies the files
    lock.RemoveStaleTemporaries();
    // A pending journal comes first, because until it is applied the live files may not match, and
    // SwitchCollection reads them as a pair.
    const JournalResult journal = FinishInterruptedUpdate(folder);
    if (journal.outcome == JournalResult::Outcome::Stuck)
        return Failure("the update journal " + std::string(kUpdateJournalName) +
                       " is damaged or not yours and cannot be moved; remove it by hand");
    if (journal.outcome == JournalResult::Outcome::CannotApply)
        return Failure("the update journal " + std::string(kUpdateJournalName) + " cannot be applied");
    // Runs after an applied journal too: if that brought in the shipped collection the files are
    // equal and the result is Unchanged.
    UpdateResult result = SwitchCollection(shippedFolder, folder);
    result.journalSetAside = journal.outcome == JournalResult::Outcome::SetAside;
    return result;
}

}  // namespace files
