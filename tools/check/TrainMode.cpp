// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// The trainer from the command line: the player's rating from a history
// file, and the problems of a file it offers next.
#include <cmath>
#include <filesystem>
#include <system_error>

#include "Modes.h"
#include "files/History.h"
#include "files/ProblemFile.h"
#include "train/Calendar.h"
#include "train/Pool.h"

namespace {

// The history as the game reads it, with a note when it is not read.
std::vector<files::Attempt> ReadHistoryTold(const char* file, std::FILE* err)
{
    std::error_code ec;
    const auto status = std::filesystem::status(file, ec);
    if (!std::filesystem::exists(status))
        return {};
    if (!std::filesystem::is_regular_file(status))
        std::fprintf(err, "porkar21-check: %s is not a regular file; read as an empty history\n", file);
    else if (std::filesystem::file_size(file, ec) > files::kMaxHistoryBytes)
        std::fprintf(err, "porkar21-check: %s is larger than %ju bytes; read as an empty history\n", file,
                     files::kMaxHistoryBytes);
    return files::ReadHistory(file);
}

}  // namespace

int TrainMode(const char* historyFile, GameState& gs, const train::Request& request, std::FILE* out,
              std::FILE* err)
{
    const std::vector<files::Attempt> history = ReadHistoryTold(historyFile, err);
    const std::vector<train::Problem> pool = train::MeasureCollection(gs.collection, {});
    const train::PlayerRecord record = train::ReadRecord(history, train::PoolFacts(pool));

    std::optional<int> daily;
    if (const int n = train::DailyNumber(request.today, gs.collection.problemCount)) {
        const std::string stones = files::ProblemStones(gs.collection, n);
        for (int i = 0; i < static_cast<int>(pool.size()); ++i)
            if (pool[i].stones == stones)
                daily = i;
    }
    std::fprintf(out, "rating %ld %ld\n", std::lround(record.rating.rating), std::lround(record.rating.deviation));
    for (const train::Pick& pick : train::Plan(record, pool, history, daily, request))
        std::fprintf(out, "%d %d %s\n", pool[pick.index].number, pool[pick.index].facts.difficulty,
                     train::WhyName(pick.why));
    return 0;
}
