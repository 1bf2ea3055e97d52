// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// The commands of porkar21-check, one row each: the usage text is made from
// the rows, and the manual page lists the same commands.
#pragma once

#include <span>
#include <string>

namespace check {

using Args = std::span<char* const>;
// What a command's step returns when its arguments do not fit it.
inline constexpr int kWrongArguments = -1;

struct Command {
    const char* name;
    const char* arguments;  // as the usage and the manual page write them
    const char* help;       // one line
    // Checks the arguments and runs the command: the exit status, or
    // kWrongArguments.
    int (*run)(Args args);
};

std::span<const Command> Commands();

// "porkar21-check: problem" (none for a null problem: --help), then a line
// per command and how points are written.
std::string UsageText(const char* problem);

}  // namespace check
