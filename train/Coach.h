// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// The trainer as a game keeps it: the collections it has measured, each
// measured once for as long as its problems stay the same, and the measures
// of problems met only in the history.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <vector>

#include "train/Plan.h"

namespace train {

class Coach {
public:
    Coach();

    // Adds the collection in folder to the pool, or measures it again when
    // its problems changed.
    void Know(const std::filesystem::path& folder, const rules::Collection& collection);
    // Reads the collection in folder and knows it; false when it cannot be
    // read.
    bool KnowFolder(const std::filesystem::path& folder);
    const std::vector<Problem>& Pool() const { return pool_; }

    PlayerRecord Read(const std::vector<files::Attempt>& history) const;
    // The first of Plan's picks; none when nothing is left to offer.
    std::optional<Problem> Next(const std::vector<files::Attempt>& history, const Request& request) const;
    // The pool's problem with these stones, the one in folder when it has
    // them too.
    std::optional<Problem> Find(const std::string& stones, const std::filesystem::path& folder = {}) const;

private:
    void Rebuild();

    std::map<std::filesystem::path, std::vector<Problem>> collections_;
    std::vector<std::filesystem::path> order_;  // as known
    std::vector<Problem> pool_;
    FactsOf facts_;
};

}  // namespace train
