// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Coach.h"

#include <memory>

#include "files/ProblemFile.h"
#include "rules/GameState.h"
#include "train/Pool.h"

namespace train {

// Facts from an empty pool let Read work before the first Know.
Coach::Coach() : facts_(PoolFacts({})) {}

void Coach::Know(const std::filesystem::path& folder, const rules::Collection& collection)
{
    const auto it = collections_.find(folder);
    if (it != collections_.end()) {
        // When fewer problems remain than were measured, same starts false and the && below keeps
        // ProblemStones from being called.
        bool same = static_cast<int>(it->second.size()) <= collection.problemCount;
        for (const Problem& p : it->second)
            same = same && files::ProblemStones(collection, p.number) == p.stones;
        if (same)
            return;
    } else {
        // Only a new folder is appended, so one measured again keeps its place in the pool.
        order_.push_back(folder);
    }
    collections_[folder] = MeasureCollection(collection, folder);
    Rebuild();
}

bool Coach::KnowFolder(const std::filesystem::path& folder)
{
    auto gs = std::make_unique<GameState>();
    // A failed read leaves the pool and facts as they were.
    if (files::ReadProblemFile(folder / "PORKAR21.REN", gs->collection) != lsOk)
        return false;
    Know(folder, gs->collection);
    return true;
}

void Coach::Rebuild()
{
    pool_.clear();
    // Follows order_, not the map's order by path, so pool positions follow the order of first
    // knowing.
    for (const std::filesystem::path& folder : order_)
        pool_.insert(pool_.end(), collections_[folder].begin(), collections_[folder].end());
    // The history's problems are measured from the pool where it has them.
    facts_ = PoolFacts(pool_);
}

PlayerRecord Coach::Read(const std::vector<files::Attempt>& history) const { return ReadRecord(history, facts_); }

std::optional<Problem> Coach::Next(const std::vector<files::Attempt>& history, const Request& request) const
{
    Request one = request;
    one.count = 1;
    // The picks index into the pool passed here, so they must be looked up in the same pool_.
    const std::vector<Pick> picks = Plan(Read(history), pool_, history, std::nullopt, one);
    if (picks.empty())
        return std::nullopt;
    return pool_[picks[0].index];
}

std::optional<Problem> Coach::Find(const std::string& stones, const std::filesystem::path& folder) const
{
    std::optional<Problem> found;
    for (const Problem& p : pool_)
        if (p.stones == stones && (!found || (p.folder == folder && found->folder != folder)))
            found = p;
    return found;
}

}  // namespace train
