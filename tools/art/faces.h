// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "canvas.h"

namespace porkar::art {

inline constexpr int faceSize = 100;

enum class Pose {
    HandLeft,   // facing the player, one hand at the lower left
    HandRight,  // the same, the hand at the lower right
    Refusing,   // index finger raised in front of the face
    Bowing,     // head bowed so only the hair shows, hands joined
};

// The opponent, half length, in one of his four poses.
Image drawFace(Pose pose);

// The 32 x 32 program icon: the same man raising one hand over a yellow band.
Image drawIcon();

}  // namespace porkar::art
