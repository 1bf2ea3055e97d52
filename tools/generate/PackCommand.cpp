// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// porkar21-generate --count N --level 1|2|3 [--seed S] [--workers W] --out FOLDER:
// a new collection folder of N problems at one level.
#include "PackCommand.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "compose/Pack.h"
#include "lang/Version.h"
#include "rules/Notation.h"
#include "solver/Sections.h"

namespace {

// The levels, the rows of solver/Sections.h, as a list: their numbers, with
// their names when named, `between` the first ones and `last` before the
// last one.
std::string Levels(const char* between, const char* last, bool named)
{
    std::string list;
    for (size_t i = 0; i < std::size(kSections); ++i) {
        // The separator goes before every item but the first, and the final item takes last
        // instead of between: with three rows, ", " and " or " give "1, 2 or 3".
        if (i > 0)
            list += i + 1 == std::size(kSections) ? last : between;
        // Rows count from 0 but levels from 1, matching the range that --level accepts.
        list += std::to_string(i + 1);
        if (named)
            list.append(" (").append(kSections[i].name).append(")");
    }
    return list;
}

// The list of named levels ends the third line with its " or".
std::string UsageText()
{
    return
        "usage: porkar21-generate --count N --level " + Levels("|", "|", false) +
        " [--seed S] [--workers W] --out FOLDER\n"
        "       porkar21-generate SEED [PROBLEMS [WORKERS [CANDIDATES [SECONDS [EARLIER.REN...]]]]]\n"
        "The first form makes a new collection folder of N (1-101) problems at level " +
        Levels(", ", " or\n", true) +
        "; FOLDER must not exist or be empty. The second rebuilds a whole collection on standard output.\n";
}

// Status 2 stands for a wrong call; failures during the work itself return 1.
int Usage(const std::string& problem)
{
    std::fprintf(stderr, "porkar21-generate: %s\n%s", problem.c_str(), UsageText().c_str());
    return 2;
}

// The whole text as a number from least to most, or nothing.
std::optional<long long> Number(std::string_view text, long long least, long long most)
{
    long long value = 0;
    // from_chars skips no leading blanks and takes no plus sign. An empty text or one too large
    // for long long sets ec, and "12x" stops before the end, so the test below turns all of them
    // away.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size() || value < least || value > most)
        return std::nullopt;
    return value;
}

}  // namespace

// Two leading dashes select this form, --help and --version included; a plain seed such as 7 or a
// call without arguments does not.
bool IsPackCommand(int argc, char** argv) { return argc > 1 && std::strncmp(argv[1], "--", 2) == 0; }

int PackCommand(int argc, char** argv)
{
    if (argc == 2 && std::string_view(argv[1]) == "--help")
        return std::fputs(UsageText().c_str(), stdout) < 0;
    if (argc == 2 && std::string_view(argv[1]) == "--version")
        return std::fputs(lang::VersionText("porkar21-generate").c_str(), stdout) < 0;
    // count and level start empty so that a missing one can be noticed after the loop; seed and
    // workers fall back to 1.
    std::optional<long long> count, level, seed = 1, workers = 1;
    std::string out;
    // Options come in pairs of name and value, hence the step of 2. When one is repeated, the last
    // value counts.
    for (int a = 1; a < argc; a += 2) {
        const std::string_view option = argv[a];
        if (a + 1 >= argc)
            return Usage(std::string(option) + " needs a value");
        const std::string_view value = argv[a + 1];
        // The assignment sits inside the test, so the branch is entered only for a bad value.
        // After "--count 5" the value is stored, the test is false and control runs down the chain
        // to the last branch. That branch therefore has to list the four number options, or a
        // valid one would be reported as unknown.
        if (option == "--count" && !(count = Number(value, 1, kMaxProblems)))
            return Usage("--count takes a number from 1 to 101");
        else if (option == "--level" && !(level = Number(value, 1, std::ssize(kSections))))
            return Usage("--level takes " + Levels(", ", " or ", false));
        else if (option == "--seed" && !(seed = Number(value, 0, UINT32_MAX)))
            return Usage("--seed takes a number from 0 to 4294967295");
        else if (option == "--workers" && !(workers = Number(value, 1, 16)))
            return Usage("--workers takes a number from 1 to 16");
        else if (option == "--out")
            out = value;
        else if (option != "--count" && option != "--level" && option != "--seed" && option != "--workers")
            return Usage("unknown option " + std::string(option));
    }
    // An empty text given to --out is treated like a missing one.
    if (!count || !level || out.empty())
        return Usage("--count, --level and --out are needed");
    // Before the minutes of making the problems, not after.
    if (const std::string error = compose::PackFolderError(out); !error.empty()) {
        std::fprintf(stderr, "porkar21-generate: %s\n", error.c_str());
        return 1;
    }

    // The ranges were checked while parsing, so the casts to int and uint32_t lose nothing. The
    // level number is cast straight to the enum, so compose::Level has to be numbered as --level
    // counts.
    const compose::PackRequest request{static_cast<compose::Level>(*level), static_cast<int>(*count),
                                       static_cast<uint32_t>(*seed)};
    // A steady clock keeps the elapsed times right even if the system time is changed during the
    // run.
    const auto start = std::chrono::steady_clock::now();
    auto seconds = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
    int reported = 0;
    const auto problems = compose::MakePack(
        request,
        [&](int done, int total) {
            // Prints only when the count has changed, so repeated calls with the same done stay
            // quiet, as does a first call with 0. The new count is stored within the argument list
            // itself.
            if (done != reported)
                std::fprintf(stderr, "%d of %d problems (%.1f s)\n", reported = done, total, seconds());
            return true;
        },
        static_cast<int>(*workers));
    if (!problems) {
        std::fprintf(stderr, "porkar21-generate: cancelled\n");
        return 1;
    }
    // Like the progress lines, the summary goes to stderr; the problems themselves go into the
    // folder.
    for (size_t i = 0; i < problems->size(); ++i) {
        const compose::Problem& p = (*problems)[i];
        std::fprintf(stderr, "problem %zu: difficulty %d, key %s (%s), %s, stones %d, idle %zu\n", i + 1, p.difficulty,
                     PointName(p.first).c_str(), KeyKindName(p.kind), MotifName(p.motif), p.stones, p.idle.size());
    }
    // WritePack is reached only once all problems are made, and an empty string from it means
    // success.
    if (const std::string error = compose::WritePack(*problems, out); !error.empty()) {
        std::fprintf(stderr, "porkar21-generate: %s\n", error.c_str());
        return 1;
    }
    std::fprintf(stderr, "%s: %zu problems, %s, in %.1f s\n", out.c_str(), problems->size(),
                 compose::LevelName(request.level), seconds());
    return 0;
}
