// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// porkar21-check: a tool for people who write problem files.
#include <charconv>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "Import.h"
#include "Modes.h"
#include "files/InputFile.h"
#include "files/ProblemFile.h"

using namespace files;

namespace {

// Every mode: its name, the arguments it takes (for the usage text) and the
// step that checks them and runs it. A new mode is one row and its step.
using Args = std::span<char* const>;
constexpr int kWrongArguments = -1;

struct Mode {
    const char* name;
    const char* arguments;
    int (*run)(Args args);
};

int Usage(const char* problem);

constexpr const char* kModeHelp =
    "solve lists, per problem, the first stones that win against every defence (\"sound\": White may answer\n"
    "on any empty point) and those that win against the program's own White, with one winning line each.\n"
    "verify fails, naming the problem and the refuting White answer, unless exactly one first stone is sound\n"
    "and it is the only one that wins against the program's White. In the search against every defence,\n"
    "Black's stones after the first are restricted to fours, blocks of a white four and quiet stones that\n"
    "can still lead to a straight four; that can only hide a win, never claim a false one. Reply markers\n"
    "count there as empty points. proof shows, for problem N's sound first stone, White's every answer with\n"
    "Black's win against it. import reads boards as show prints them and writes their records, in the\n"
    "problem file's code page, on standard output.\n"
    "quality fails unless every problem has one sound first stone and as many black stones as white; with\n"
    "--bar also unless every problem has at most one idle stone (one the problem stays sound without), 30 in\n"
    "all, the keys hold at least 10 fours, 10 quiet stones, at most 70 threes, at least 15 problems have a\n"
    "white counter-four, no motif is in more than 20 problems and the three sections rise in difficulty.\n"
    "Points are written in renju notation: column A-O from the left, row 1-15 from the bottom (H8 the centre).\n";

bool ParseInt(std::string_view text, int& value)
{
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

// Loads FILE into a fresh state; on failure says why and gives nullptr.
std::unique_ptr<GameState> Load(const char* file)
{
    auto gs = std::make_unique<GameState>();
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
    return gs ? run(*gs) : 2;
}

int RunJudge(Args a)
{
    return a.size() != 1 ? kWrongArguments : WithFile(a[0], [](GameState& gs) { return JudgeMode(gs, stdout); });
}

int RunReply(Args a)
{
    int moveCount = 1;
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

int RunSolve(Args a)
{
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
    const bool bar = a.size() == 2 && std::strcmp(a[0], "--bar") == 0;
    if (a.size() != (bar ? 2u : 1u))
        return kWrongArguments;
    return WithFile(a.back(), [&](GameState& gs) { return QualityMode(gs, bar, stdout, stderr); });
}

constexpr Mode kModes[] = {
    {"judge", "FILE", RunJudge},     {"reply", "[--move-count M] FILE", RunReply},
    {"show", "FILE N", RunShow},     {"solve", "FILE [N]", RunSolve},
    {"verify", "FILE", RunVerify},   {"proof", "FILE N", RunProof},
    {"import", "BOARDS", RunImport}, {"quality", "[--bar] FILE", RunQuality},
};

int Usage(const char* problem)
{
    std::fprintf(stderr, "porkar21-check: %s\n", problem);
    for (const Mode& m : kModes)
        std::fprintf(stderr, "%s porkar21-check %s %s\n", &m == kModes ? "usage:" : "      ", m.name, m.arguments);
    std::fputs(kModeHelp, stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
        return Usage("missing arguments");
    for (const Mode& m : kModes)
        if (std::strcmp(argv[1], m.name) == 0) {
            const int status = m.run(Args(argv + 2, static_cast<size_t>(argc - 2)));
            return status == kWrongArguments ? Usage((std::string("wrong arguments for ") + m.name).c_str()) : status;
        }
    return Usage("unknown mode");
}
