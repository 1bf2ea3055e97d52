// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pool.h"

#include <map>
#include <memory>

#include "files/ProblemFile.h"
#include "rules/GameState.h"
#include "solver/Measure.h"

namespace train {

namespace {

Facts FactsOfMeasure(const ProblemMeasure& m) { return {m.difficulty, m.motif}; }

}  // namespace

std::vector<Problem> MeasureCollection(const rules::Collection& collection, const std::filesystem::path& folder)
{
    std::vector<Problem> pool;
    auto gs = std::make_unique<GameState>();
    gs->collection = collection;
    // Problems count from 1, and one without a measure is skipped, so an index in the pool does
    // not give the number: if problem 2 has no measure, problem 3 stands at index 1.
    for (int n = 1; n <= collection.problemCount; ++n)
        if (const std::optional<ProblemMeasure> m = MeasureProblem(*gs, n))
            pool.push_back({folder, n, files::ProblemStones(collection, n), FactsOfMeasure(*m)});
    return pool;
}

std::optional<Facts> MeasureStones(const std::string& stones, int number)
{
    // These bounds guard the indexing below: number picks the board, and the string is read one
    // character per point.
    if (number < 1 || number > kMaxProblems || stones.size() != kBoardSize * kBoardSize)
        return std::nullopt;
    auto gs = std::make_unique<GameState>();
    gs->collection.problemCount = number;
    int i = 0;
    bool valid = true;
    ForEachPoint([&](int x, int y) {
        const char c = stones[i++];
        gs->collection.problemBoard[number][x][y] = c == 'X' ? ceBlack : c == 'O' ? ceWhite : ceEmpty;
        // The callback only notes a bad character; the result is refused after the walk, before
        // anything is measured.
        valid = valid && (c == 'X' || c == 'O' || c == '.');
    });
    if (!valid)
        return std::nullopt;
    const std::optional<ProblemMeasure> m = MeasureProblem(*gs, number);
    return m ? std::optional<Facts>(FactsOfMeasure(*m)) : std::nullopt;
}

FactsOf PoolFacts(const std::vector<Problem>& pool)
{
    // Held by shared pointer so that copies of the returned function use one store, and so that
    // the lambda can add to it.
    auto known = std::make_shared<std::map<std::string, std::optional<Facts>>>();
    for (const Problem& p : pool)
        known->emplace(p.stones, p.facts);
    return [known](const files::Attempt& a) {
        const auto it = known->find(a.stones);
        if (it != known->end())
            return it->second;
        // An empty result is stored as well, so stones that cannot be measured are tried only
        // once. The key is the stones alone: the number of the first attempt asked about decides
        // the measure.
        return known->emplace(a.stones, MeasureStones(a.stones, a.number)).first->second;
    };
}

}  // namespace train
