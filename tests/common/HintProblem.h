// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// A problem with one winning first stone, (7, 8); the solver's line goes on
// with (9, 8), (9, 7) and (9, 9). The help for a stuck player is tried on it.
#pragma once

#include "common/Diagram.h"

inline const Diagram kHintProblem = {
    "...............",
    "...............",
    "...............",
    "...............",
    "........X......",
    "........X......",
    "...............",
    "....XX.........",
    "...........O...",
    "...............",
    "....O..........",
};
