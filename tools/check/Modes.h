// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// The modes of porkar21-check. Each prints to out, reports problems to err
// and returns the exit status.
#pragma once

#include <cstdio>

#include "rules/GameState.h"
#include "train/Plan.h"

// Puts problem n on the board as the game has it before Black's first judged
// move: the record's codes, preset white as white, markers empty.
void PrepareProblem(GameState& gs, int n);

int JudgeMode(GameState& gs, std::FILE* out);
int ReplyMode(GameState& gs, int moveCount, std::FILE* out);
int ShowMode(GameState& gs, int n, std::FILE* out);
int SolveMode(GameState& gs, int first, int last, std::FILE* out);
// For the one sound first stone of problem n: every White answer with
// Black's win after it, answers with the same win grouped.
int ProofMode(GameState& gs, int n, std::FILE* out);
int VerifyMode(GameState& gs, std::FILE* out, std::FILE* err);
// Per problem: stone counts, key and its kind, motif, White's counter-four,
// the reading a player needs and the difficulty, the idle stones. Fails when
// a problem has no single key or unequal counts, and with wholeBar when the
// collection is below the rest of the quality bar too.
int QualityMode(GameState& gs, bool wholeBar, std::FILE* out, std::FILE* err);
// The explanation the game shows for problem n, one entry a line: the key
// first, then Black's win against each of White's defences, then the wrong
// tries and why they fail. Fails when the problem has no sound first stone.
int ExplainMode(GameState& gs, int n, std::FILE* out);
// The player's rating from a history file as "rating R D", then the problems
// of gs the trainer offers next, one "NUMBER DIFFICULTY WHY" line each.
int TrainMode(const char* historyFile, GameState& gs, const train::Request& request, std::FILE* out,
              std::FILE* err);
