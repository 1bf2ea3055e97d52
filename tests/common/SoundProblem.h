// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// A problem sound against every defence with the one key I5, six stones a
// side: rows 15 to 3, in the legend of Diagram.h.
#pragma once

#include "common/Diagram.h"

inline const Diagram kSoundProblem = {
    "...............",
    "...............",
    "...............",
    "...............",
    "...............",
    "...............",
    "...............",
    ".........O.....",
    "...........O...",
    "........XX.....",
    "......OX.XX....",
    "........XO.....",
    ".....O..O......",
};
