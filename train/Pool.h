// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// The problems a trainer chooses from, measured; and the facts of a problem
// known only from a history line.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "rules/Collection.h"
#include "train/Plan.h"

namespace train {

// Every problem of the collection with a single sound first stone, measured
// as porkar21-check quality measures it.
std::vector<Problem> MeasureCollection(const rules::Collection& collection, const std::filesystem::path& folder);

// The facts of a problem known only from its stones (X O . as the history
// writes them) and its number, measured in that place of an otherwise empty
// collection: a problem whose own file is gone is still counted.
std::optional<Facts> MeasureStones(const std::string& stones, int number);

// Facts from the pool by stones first, measured from the line otherwise;
// measures are kept for the life of the returned function.
FactsOf PoolFacts(const std::vector<Problem>& pool);

}  // namespace train
