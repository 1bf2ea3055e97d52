// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// A folder for the progress file and a game state to read it into.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "TempFolder.h"
#include "files/ProgressFile.h"

class ProgressFileTest : public testing::Test {
protected:
    // A collection of count empty problems, already loaded.
    void SetCount(int count) { gs->collection.problemCount = count; }

    int Read(const std::string& text)
    {
        return files::ReadProgressFile(folder.Write(files::kProgressFileName, text), gs->collection.problemCount, gs->progress);
    }

    std::filesystem::path DataFile() const { return folder.path() / files::kProgressFileName; }

    TempFolder folder;
    std::unique_ptr<GameState> gs = Fresh();
    // A state whose sound flag is off, so that reading it on is seen.
    static std::unique_ptr<GameState> Fresh()
    {
        auto gs = std::make_unique<GameState>();
        gs->progress.soundOn = false;
        return gs;
    }
};
