// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// What every program of the game answers to --version, as GNU programs do:
// its name, the game and the version, then the copyright and the licence.
#pragma once

#include <string>

namespace lang {

inline std::string VersionText(const char* program)
{
    return std::string(program) + " (ポルカラ) " PORKAR_VERSION "\n"
                                  "Copyright (C) 2026 Porkar team\n"
                                  "License GPL-3.0-or-later <https://gnu.org/licenses/gpl.html>.\n"
                                  "This is free software: you are free to change and redistribute it.\n"
                                  "There is NO WARRANTY, to the extent permitted by law.\n";
}

}  // namespace lang
