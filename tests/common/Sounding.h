// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/Progress.h"

// A copy of progress with the sound flag a test saves it with.
inline rules::Progress Sounding(rules::Progress progress, bool on)
{
    progress.soundOn = on;
    return progress;
}
