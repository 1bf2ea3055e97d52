// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ProgressView.h"

#include <algorithm>

#include "play/Attempt.h"
#include "play/Help.h"
#include "play/Record.h"

using namespace porkar;

namespace {

constexpr TColor kSolvedTileColor = RGBColor(150, 220, 150);
constexpr TColor kHelpedTileColor = RGBColor(170, 200, 240);
constexpr TColor kTriedTileColor = RGBColor(250, 210, 150);

// The switch has no default, so a compiler can warn when a new standing lacks a colour. Untouched
// falls through to white.
TColor TileColor(play::Standing standing)
{
    switch (standing) {
    case play::Standing::SolvedClean: return kSolvedTileColor;
    case play::Standing::SolvedWithHelp: return kHelpedTileColor;
    case play::Standing::Tried: return kTriedTileColor;
    case play::Standing::Untouched: break;
    }
    return clWhite;
}
constexpr int kTileColumns = 10;
constexpr int kTileSize = 30;

}  // namespace

void ProgressView::Show(const play::Session& session)
{
    // Built at the first showing and kept; later calls reuse the same window and only refresh it.
    if (!form_) {
        form_ = std::make_unique<TForm>();
        form_->SetCaption(lang::Tr("Help", "成績"));
        title_ = new TLabel(form_.get());
        title_->SetBounds(8, 6, 0, 18);
        sections_ = new TLabel(form_.get());
        sections_->SetBounds(8, 26, 0, 18);
        grid_ = new TTileGrid(form_.get());
        // Tiles count from 0, problems from 1.
        grid_->OnTileClick = [this](int index) { open_(index + 1); };
    }
    // Filled and sized before it appears.
    Refresh(session);
    form_->Show();
}

void ProgressView::Refresh(const play::Session& session)
{
    // Before the first Show there is nothing to update, so a caller may refresh at any time.
    if (!form_)
        return;
    const GameState& game = session.Game();
    title_->SetCaption(play::ProgressTitle(game));
    // The history file is read again at each refresh. Records are indexed by problem number, so
    // the tiles start from element 1.
    const std::vector<play::ProblemRecord> records = play::Records(game, files::ReadHistory(session.HistoryFile()));
    sections_->SetCaption(play::SectionTotals(records, game.collection.problemCount));
    std::vector<TTile> tiles;
    for (int n = 1; n <= game.collection.problemCount; ++n) {
        const play::ProblemRecord& r = records[static_cast<size_t>(n)];
        tiles.push_back(
            {std::to_string(n), play::RecordHint(play::ProblemLine(game, n), r).Str(), TileColor(r.standing)});
    }
    grid_->SetTiles(std::move(tiles), kTileColumns, kTileSize);
    // Rounded up: 25 problems give (25 + 9) / 10 = 3 rows. An empty collection gives 0, which is
    // raised to 1 below so that the grid keeps a height.
    const int rows = (game.collection.problemCount + kTileColumns - 1) / kTileColumns;
    grid_->SetBounds(8, 50, kTileColumns * kTileSize, std::max(1, rows) * kTileSize);
    // As wide as the tiles, or as the longest line in the language shown.
    const int lines = std::max(title_->Left() + title_->Width(), sections_->Left() + sections_->Width()) + 8;
    // For 25 problems the height is 3 * 30 + 58 = 148: 50 above the grid and 8 below. The width is
    // at least 300 + 16, and the label widths count only once their new captions are set.
    form_->SetClientSize(std::max(kTileColumns * kTileSize + 16, lines), std::max(1, rows) * kTileSize + 58);
}
