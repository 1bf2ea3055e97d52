// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// A problem as a text board a person can read and porkar21-check import reads
// back: rows 15 to 1, columns A to O, the judge's marks on empty points and
// the scripted answers.
#pragma once

#include <string>

#include "rules/GameState.h"

// Problem n of gs, headed with its number and author (UTF-8, "(none)" when
// empty). Leaves problem n on the board as an attempt starts it.
std::string BoardText(GameState& gs, int n, const std::string& author);
