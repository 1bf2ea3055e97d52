// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// porkar21-check: a tool for people who write problem files.
#include <charconv>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Import.h"
#include "Modes.h"
#include "files/InputFile.h"
#include "files/ProblemFile.h"

using namespace files;

namespace {

constexpr const char* kUsage =
    "usage: porkar21-check judge FILE\n"
    "       porkar21-check reply [--move-count M] FILE\n"
    "       porkar21-check show FILE N\n"
    "       porkar21-check solve FILE [N]\n"
    "       porkar21-check verify FILE\n"
    "       porkar21-check proof FILE N\n"
    "       porkar21-check import BOARDS\n"
    "       porkar21-check quality [--bar] FILE\n"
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

int Usage(const char* problem)
{
    std::fprintf(stderr, "porkar21-check: %s\n%s", problem, kUsage);
    return 2;
}

bool ParseInt(std::string_view text, int& value)
{
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

// Loads FILE into a fresh state; on failure says why and gives nullptr.
std::unique_ptr<GameState> Load(const char* file)
{
    auto gs = std::make_unique<GameState>();
    gs->InitBoard();
    gs->InitDirections();
    switch (ReadProblemFile(file, *gs)) {
    case lsOk:
        return gs;
    case lsNoProblemFile:
        std::fprintf(stderr, "porkar21-check: cannot open %s\n", file);
        return nullptr;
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
    if (ParseInt(text, n) && n >= 1 && n <= gs.problemCount)
        return true;
    std::fprintf(stderr, "porkar21-check: no problem %s (the file holds %d)\n", text, gs.problemCount);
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

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
        return Usage("missing arguments");
    const std::string_view mode = argv[1];
    if (mode == "import" && argc == 3)
        return ImportMode(argv[2], stdout, stderr);
    if (mode == "reply") {
        int moveCount = 1, file = 2;
        if (std::strcmp(argv[2], "--move-count") == 0) {
            if (argc != 5 || !ParseInt(argv[3], moveCount))
                return Usage("--move-count needs a number and a file");
            file = 4;
        } else if (argc != 3) {
            return Usage("reply takes one file");
        }
        const auto gs = Load(argv[file]);
        return gs ? ReplyMode(*gs, moveCount, stdout) : 2;
    }
    const bool numbered = mode == "show" || mode == "solve" || mode == "proof";
    if (mode == "quality" && (argc == 3 || (argc == 4 && std::strcmp(argv[2], "--bar") == 0))) {
        const auto gs = Load(argv[argc - 1]);
        return gs ? QualityMode(*gs, argc == 4, stdout, stderr) : 2;
    }
    if ((mode == "judge" || mode == "verify") && argc == 3) {
        const auto gs = Load(argv[2]);
        if (!gs)
            return 2;
        return mode == "judge" ? JudgeMode(*gs, stdout) : VerifyMode(*gs, stdout, stderr);
    }
    if (numbered && (argc == 4 || (mode == "solve" && argc == 3))) {
        const auto gs = Load(argv[2]);
        if (!gs)
            return 2;
        int n = 0;
        if (argc == 4 && !ProblemNumber(*gs, argv[3], n))
            return 2;
        if (mode == "show")
            return ShowMode(*gs, n, stdout);
        if (mode == "proof")
            return ProofMode(*gs, n, stdout);
        return argc == 4 ? SolveMode(*gs, n, n, stdout) : SolveMode(*gs, 1, gs->problemCount, stdout);
    }
    return Usage("unknown mode or wrong number of arguments");
}
