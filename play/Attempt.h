// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// The decisions of an attempt at a problem, apart from any window: where the
// navigation buttons lead, what the problem line and the list read, what
// follows a press on the board, and what each tick of White's reply shows.
// The window only carries them out. Standard library only.
#pragma once

#include <string>

#include "lang/Text.h"
#include "rules/GameState.h"

namespace play {

inline constexpr const char* kPrompt = lang::TrNoop("Attempt", "黒二手で四三勝ちは？");

// The opponent's faces, in the window's order Image2..Image5.
enum class Face { None, Start, Reply, Lost, Solved };

enum class Way { Previous, Next };

// The problem ＜前へ or 次へ＞ leads to from currentProblem: the nearest
// unsolved problem that way, wrapping around the collection, when
// nearestUnsolved; otherwise, or when no other problem is unsolved, the plain
// neighbour (also wrapping). Needs problemCount >= 1.
int NeighbourProblem(const GameState& gs, Way way, bool nearestUnsolved);

// The problem line, "第n問:" then the solved text and the author. n need not
// be a stored problem (no date or author then).
lang::Text ProblemLine(const GameState& gs, int n);
// Entry n (1..problemCount) of the problem list: "第nnn問:" date author.
lang::Text ListLine(const GameState& gs, int n);

// Empties the attempt and puts problem currentProblem on the board.
void ResetAttempt(GameState& gs);
// Retry starts the problem again only once a stone is down.
bool MayRetry(const GameState& gs);

// A press may put Black's stone on (x, y): while the attempt goes on, on the
// board, on an empty point or a reply marker.
bool TakesBlackStone(const GameState& gs, int x, int y);
// Settles Black's stone on (x, y), already counted in moveCount, and, when
// record, gives a problem solved for the first time today's date.
void SettleBlackStone(GameState& gs, int x, int y, const std::string& today, bool record = true);

// What one tick of the reply animation shows, in this order: the marker on
// White's point, or White's stone (with its box and the sound); then the
// message with its face; then whether the animation ends.
struct TickShow {
    bool marker = false;
    bool whiteStone = false;
    const char* message = nullptr;
    Face face = Face::None;
    bool stop = false;
};
// tick counts from 1. An attempt that ended on Black's own stone is told at
// the first tick; otherwise the marker comes at tick 1 and White's stone and
// the next prompt at tick 2. White passes (no marker, no stone) when it found
// no point at all.
TickShow ReplyTick(const GameState& gs, int tick);

inline constexpr const char* kWatching = lang::TrNoop("Attempt", "解答を再生中");
inline constexpr const char* kWatched = lang::TrNoop("Attempt", "これが解答です");
inline constexpr const char* kExplaining = lang::TrNoop("Attempt", "解説の手順です");
// The messages above and the tick's, in the language chosen now.
lang::Text Message(const char* source);
// The same ticks while a solution is watched: watching is not solving, so the
// messages say what is shown, and its end keeps the thinking face.
TickShow WatchedTick(const GameState& gs, int tick);

// The message of a failed load, told before the program ends.
lang::Text LoadFailureMessage(int loadStatus);

}  // namespace play
