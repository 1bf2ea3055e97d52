// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Commands.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "Import.h"
#include "Modes.h"
#include "files/InputFile.h"
#include "files/ProblemFile.h"
#include "train/Calendar.h"

using namespace files;

namespace check {

namespace {

// Turns command-line arguments into calls of the check modes. A caller picks a row from Commands()
// and calls its run with the arguments after the command's name. The Run functions check the shape
// of those arguments before a file is opened and return kWrongArguments if it does not fit;
// WithFile then loads the problem file, and WithProblem adds a checked problem number. A file that
// cannot be loaded or a number out of range gives 2, and otherwise the mode's own result is passed
// on. The usage text is built from the same table.
bool ParseInt(std::string_view text, int& value)
{
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "12x" fails, as do an empty string, a leading space or
    // plus sign and a number too large for int. The value may have been overwritten even on
    // failure: "12x" leaves 12 in it.
    return ec == std::errc() && end == text.data() + text.size();
}

// Loads FILE into a fresh state; on failure says why and gives nullptr.
std::unique_ptr<GameState> Load(const char* file)
{
    auto gs = std::make_unique<GameState>();
    // The state is handed over only on lsOk; on the other paths the unique_ptr frees it. A file
    // that cannot be opened gets its own message, and the remaining statuses share one.
    switch (ReadProblemFile(file, gs->collection)) {
    case lsOk: return gs;
    case lsNoProblemFile: std::fprintf(stderr, "porkar21-check: cannot open %s\n", file); return nullptr;
    default:
        std::fprintf(stderr,
                     "porkar21-check: %s is not a valid problem file (a record is cut short, a cell value is not "
                     "a number, or there are more than %d records)\n",
                     file, kMaxProblems);
        return nullptr;
    }
}

// Problem number argument: 1..problemCount.
bool ProblemNumber(const GameState& gs, const char* text, int& n)
{
    // The range is tested only after the parse succeeds, so n is usable by the caller only when
    // this returns true. In an empty file no number passes.
    if (ParseInt(text, n) && n >= 1 && n <= gs.collection.problemCount)
        return true;
    std::fprintf(stderr, "porkar21-check: no problem %s (the file holds %d)\n", text, gs.collection.problemCount);
    return false;
}

// Reads a file of text boards; its records go to out.
int ImportMode(const char* file, std::FILE* out, std::FILE* err)
{
    const std::optional<std::string> text = ReadWholeFile(file, kMaxProblemFileBytes);
    if (!text) {
        std::fprintf(err, "porkar21-check: cannot read %s\n", file);
        return 2;
    }
    std::string records, error;
    // Text that was read but does not hold valid boards gives 1, to tell it from an unreadable
    // file, which gives 2. Nothing is written to out in either case.
    if (!ImportBoards(*text, records, error)) {
        std::fprintf(err, "porkar21-check: %s: %s\n", file, error.c_str());
        return 1;
    }
    std::fwrite(records.data(), 1, records.size(), out);
    return 0;
}

// FILE: the problem file a mode reads; 2 when it cannot be read.
template <typename Run>
int WithFile(const char* file, Run&& run)
{
    const auto gs = Load(file);
    // The state belongs to this call and is gone when it returns, so run must not keep a reference
    // to it.
    return gs ? run(*gs) : 2;
}

int RunJudge(Args a)
{
    return a.size() != 1 ? kWrongArguments : WithFile(a[0], [](GameState& gs) { return JudgeMode(gs, stdout); });
}

int RunReply(Args a)
{
    int moveCount = 1;
    // The option counts only in front of the file and with a readable number. Otherwise the three
    // arguments stay and the size test below rejects them.
    if (a.size() == 3 && std::strcmp(a[0], "--move-count") == 0 && ParseInt(a[1], moveCount))
        a = a.subspan(2);
    if (a.size() != 1)
        return kWrongArguments;
    return WithFile(a[0], [&](GameState& gs) { return ReplyMode(gs, moveCount, stdout); });
}

// FILE N: problem N of FILE.
template <typename Run>
int WithProblem(Args a, Run&& run)
{
    if (a.size() != 2)
        return kWrongArguments;
    // The number is checked inside the callback because its upper limit is known only once the
    // file is loaded.
    return WithFile(a[0], [&](GameState& gs) {
        int n = 0;
        return ProblemNumber(gs, a[1], n) ? run(gs, n) : 2;
    });
}

int RunShow(Args a)
{
    return WithProblem(a, [](GameState& gs, int n) { return ShowMode(gs, n, stdout); });
}

int RunProof(Args a)
{
    return WithProblem(a, [](GameState& gs, int n) { return ProofMode(gs, n, stdout); });
}

int RunExplain(Args a)
{
    return WithProblem(a, [](GameState& gs, int n) { return ExplainMode(gs, n, stdout); });
}

int RunSolve(Args a)
{
    // A lone FILE means the range from 1 to the last problem; with N both ends are N. WithProblem
    // also turns away every other argument count.
    if (a.size() == 1)
        return WithFile(a[0], [](GameState& gs) { return SolveMode(gs, 1, gs.collection.problemCount, stdout); });
    return WithProblem(a, [](GameState& gs, int n) { return SolveMode(gs, n, n, stdout); });
}

int RunVerify(Args a)
{
    return a.size() != 1 ? kWrongArguments
                         : WithFile(a[0], [](GameState& gs) { return VerifyMode(gs, stdout, stderr); });
}

int RunImport(Args a) { return a.size() != 1 ? kWrongArguments : ImportMode(a[0], stdout, stderr); }

int RunQuality(Args a)
{
    // The flag is recognised only beside a second argument, so a lone "--bar" is taken as the file
    // name. Two arguments without the flag fail the count below, and that check also guarantees
    // that a.back() exists.
    const bool bar = a.size() == 2 && std::strcmp(a[0], "--bar") == 0;
    if (a.size() != (bar ? 2u : 1u))
        return kWrongArguments;
    return WithFile(a.back(), [&](GameState& gs) { return QualityMode(gs, bar, stdout, stderr); });
}

bool AimOf(std::string_view text, train::Aim& aim)
{
    constexpr std::pair<std::string_view, train::Aim> kAims[] = {
        {"easier", train::Aim::Easier}, {"same", train::Aim::Same}, {"harder", train::Aim::Harder}};
    for (const auto& [name, value] : kAims)
        if (text == name)
            return aim = value, true;
    return false;
}

int RunTrain(Args a)
{
    train::Request request;
    request.today = *train::DayNumber(train::Today());
    std::vector<const char*> files;
    // Options and file names may come in any order, and a repeated option overrides the earlier
    // one. Each option that takes a value moves i past it, so the value is not collected as a
    // file.
    for (size_t i = 0; i < a.size(); ++i) {
        const std::string_view option = a[i];
        const bool hasValue = i + 1 < a.size();
        if (option == "--count" && hasValue && ParseInt(a[i + 1], request.count) && request.count >= 0) {
            // DayNumber must accept the date and the text must be exactly 10 characters, the
            // length of YYYY-MM-DD.
            ++i;
        } else if (option == "--date" && hasValue && train::DayNumber(a[i + 1]) &&
                   std::strlen(a[i + 1]) == 10) {
            request.today = *train::DayNumber(a[++i]);
        } else if (option == "--aim" && hasValue && AimOf(a[i + 1], request.aim)) {
            // A known option with a missing or bad value fails its own branch and lands here, like
            // an unknown one. It must stay ahead of the last branch, which would take it for a
            // file name.
            ++i;
        } else if (option.starts_with("--")) {
            return kWrongArguments;
        } else {
            files.push_back(a[i]);
        }
    }
    if (files.size() != 2)
        return kWrongArguments;
    // Order matters for the two names: the first is the history, passed on by name, and the second
    // is the problem file loaded here.
    return WithFile(files[1], [&](GameState& gs) { return TrainMode(files[0], gs, request, stdout, stderr); });
}

// The manual page tells each command in full; a new command is one row, its
// step and its entry there.
constexpr Command kCommands[] = {
    {"judge", "FILE", "the judge code of every empty point of every problem", RunJudge},
    {"reply", "[--move-count M] FILE", "White's answer to every plain move and three, as Black's M-th stone", RunReply},
    {"show", "FILE N", "problem N drawn, with the judgement of every empty point", RunShow},
    {"solve", "FILE [N]", "the sound first stones, and those that beat the program's White", RunSolve},
    {"verify", "FILE", "fails unless each problem has one sound first stone and no other win", RunVerify},
    {"proof", "FILE N", "White's every answer to problem N's key, with Black's win against it", RunProof},
    {"explain", "FILE N", "problem N's key, its win against each defence and why the tempting tries fail",
     RunExplain},
    {"import", "BOARDS", "boards as show prints them, as problem records on standard output", RunImport},
    {"quality", "[--bar] FILE", "measures each problem: one key, equal counts, and with --bar the whole bar",
     RunQuality},
    {"train", "HISTORY FILE [--count N] [--date YYYY-MM-DD] [--aim A]",
     "the rating a history gives, and the problems of FILE to play next: daily, review or new", RunTrain},
};

}  // namespace

// The table has static storage, so the span stays valid for the whole run.
std::span<const Command> Commands() { return kCommands; }

std::string UsageText(const char* problem)
{
    // A call longer than the column has its help two spaces after it.
    constexpr size_t kColumn = 44;
    // The column is as wide as the longest call that fits the limit. That is reply with 27
    // characters; train, with 60, is left out so that it does not push every help text to the
    // right.
    size_t width = 0;
    for (const Command& c : kCommands)
        if (const size_t call = std::strlen(c.name) + 1 + std::strlen(c.arguments); call <= kColumn)
            width = std::max(width, call);
    std::string text = problem ? std::string("porkar21-check: ") + problem + "\n" : std::string();
    for (const Command& c : kCommands) {
        std::string call = std::string(c.name) + " " + c.arguments;
        // Taking the larger size means that resize only pads: judge FILE grows from 10 to 27
        // characters, while the long train call is not cut.
        call.resize(std::max(width, call.size()), ' ');
        // Comparing addresses finds the first row, which gets the "usage: " prefix; the others get
        // seven spaces to line up under it.
        text.append(&c == kCommands ? "usage: " : "       ").append("porkar21-check ").append(call);
        text.append("  ").append(c.help).append("\n");
    }
    return text + "Points are written in renju notation: column A-O from the left, row 1-15 from the bottom (H8 the "
                  "centre).\nThe manual page porkar21-check(6) tells each command in full.\n";
}

}  // namespace check
