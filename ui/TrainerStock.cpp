// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// The trainer's stock: a few generated problems at each level, made ahead
// on a worker at the lowest priority, so that a player who has solved every
// problem near their rating never waits. Each batch is a collection folder
// "LEVEL-SEED" in the data folder's "stock"; it is made only once the
// trainer is used.
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <random>
#include <string>

#include "play/Session.h"
#include "ui/Trainer.h"

using namespace porkar;

namespace {

// Unsolved problems kept at each level, and how many a batch adds.
constexpr int kStockWanted = 3, kStockBatch = 3;

// The level a stock folder was made at, from its name; 0 for none.
int LevelOfStock(const std::filesystem::path& folder)
{
    const std::string name = folder.filename().string();
    const int level = name.size() > 2 && name[1] == '-' ? name[0] - '0' : 0;
    return level >= 1 && level <= static_cast<int>(std::size(kSections)) ? level : 0;
}

}  // namespace

std::filesystem::path TrainerView::StockFolder() const
{
    const std::filesystem::path data = host_.dataFolder ? host_.dataFolder() : std::filesystem::path();
    return data.empty() ? data : data / "stock";
}

void TrainerView::KeepStock(const std::vector<files::Attempt>& history)
{
    const std::filesystem::path stock = StockFolder();
    if (!host_.makeStock || stocking_ || stockFailed_ || stock.empty())
        return;
    const train::PlayerRecord record = coach_.Read(history);
    std::array<int, std::size(kSections) + 1> unsolved{};
    for (const train::Problem& p : coach_.Pool())
        if (p.folder.parent_path() == stock && !record.cleanSolved.contains(p.stones))
            ++unsolved[static_cast<size_t>(LevelOfStock(p.folder))];
    int level = 1;
    for (int l = 2; l <= static_cast<int>(std::size(kSections)); ++l)
        if (unsolved[static_cast<size_t>(l)] < unsolved[static_cast<size_t>(level)])
            level = l;
    if (unsolved[static_cast<size_t>(level)] >= kStockWanted)
        return;
    std::error_code ec;
    std::filesystem::create_directories(stock, ec);
    ::chmod(stock.c_str(), 0700);
    const compose::PackRequest request{static_cast<compose::Level>(level), kStockBatch, std::random_device{}()};
    const std::filesystem::path folder = stock / (std::to_string(level) + "-" + std::to_string(request.seed));
    stocking_ = true;
    stockWorker_->Post([this, make = host_.makeStock, request, folder, cancel = stockCancel_] {
        // The player's own play comes first.
        ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), 19);
        const auto made = make(request, [cancel](int, int) { return !*cancel; });
        const bool written = made && !*cancel && compose::WritePack(*made, folder.string()).empty();
        return std::function<void()>([this, folder, written] { StockMade(folder, written); });
    });
}

void TrainerView::StockMade(const std::filesystem::path& folder, bool written)
{
    stocking_ = false;
    // A stock that cannot be written is not tried again until the next start.
    stockFailed_ = !written;
    if (written && coach_.KnowFolder(folder))
        KeepStock(files::ReadHistory(session_.HistoryFile()));
}

bool TrainerView::StockIdle() const { return !stocking_ && stockWorker_->Idle(); }

void TrainerView::Stop()
{
    *stockCancel_ = true;
    stockWorker_->Stop();
    stocking_ = false;
}
