// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// The bytes the program asks of operator new, counted while switched on.
#pragma once

#include <cstddef>

void StartCountingAllocations();
// The bytes asked for since the start; stops counting.
std::size_t StopCountingAllocations();
