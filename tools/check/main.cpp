// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// porkar21-check: a tool for people who write problem files.
#include <cstdio>
#include <cstring>
#include <string>

#include "Commands.h"
#include "lang/Version.h"

namespace {

// Finds the command named by the first argument, runs it with the arguments after that name and
// passes its status on. Wrong calls end in Usage, which writes to stderr and gives 2, while --help
// and --version print to stdout and count only as the sole argument.
int Usage(const std::string& problem)
{
    std::fputs(check::UsageText(problem.c_str()).c_str(), stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    // fputs is negative on a failed write, so the status is 1 then and 0 otherwise.
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0)
        return std::fputs(check::UsageText(nullptr).c_str(), stdout) < 0;
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0)
        return std::fputs(lang::VersionText("porkar21-check").c_str(), stdout) < 0;
    if (argc < 3)
        return Usage("missing arguments");
    for (const check::Command& c : check::Commands())
        if (std::strcmp(argv[1], c.name) == 0) {
            const int status = c.run(check::Args(argv + 2, static_cast<size_t>(argc - 2)));
            return status == check::kWrongArguments ? Usage(std::string("wrong arguments for ") + c.name) : status;
        }
    return Usage("unknown mode");
}
