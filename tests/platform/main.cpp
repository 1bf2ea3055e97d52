// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/Application.h"

// Runs the tests with one TApplication alive throughout, choosing Qt's offscreen platform first so
// no display is needed.
int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::testing::InitGoogleTest(&argc, argv);
    porkar::TApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
