// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/Editor.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "rules/Notation.h"
#include "solver/BoardText.h"
#include "solver/Soundness.h"

namespace play {

namespace {

// At most this many sound first stones are searched for and named.
constexpr int kMostKeys = 4;

// A scratch state holding the record as problem `slot`, ready for the solver.
std::unique_ptr<GameState> Collection(const int32_t (&record)[16][16], int slot)
{
    // The record goes into the slot it is judged for, and problemCount is set to match so that the
    // slot counts as stored. The steps are ordered: PutProblemOnBoard needs currentProblem, and
    // the codes are converted on the board it has filled.
    auto gs = std::make_unique<GameState>();
    std::memcpy(gs->collection.problemBoard[slot], record, sizeof record);
    gs->collection.problemCount = slot;
    gs->attempt.currentProblem = slot;
    gs->PutProblemOnBoard();
    gs->attempt.board.ConvertProblemCodes();
    return gs;
}

std::string Names(const std::vector<TPoint>& points)
{
    std::string names;
    for (const TPoint p : points)
        names += (names.empty() ? "" : " ") + PointName(p);
    return names;
}

// Returns the first objection found, or an empty text when the stones can be judged. Slot 1 will
// do for the scratch state, because the tests made here look at nothing but the board.
lang::Text Impossible(const Composition& c, int blacks, int whites)
{
    if (blacks != whites)
        return lang::Tr("Editor", "石の数が違います (黒%1 白%2)").Arg(blacks).Arg(whites);
    int32_t record[16][16];
    std::memcpy(record, c.cell, sizeof record);
    const auto gs = Collection(record, 1);
    if (rules::HasLineOfFive(gs->attempt.board))
        return lang::Tr("Editor", "盤上に五があります");
    // The counts are equal by now, so no black stone means an empty board.
    if (blacks == 0)
        return lang::Tr("Editor", "黒石を置いてください");
    if (rules::HasFiveInOneStone(gs->attempt.board))
        return lang::Tr("Editor", "一手で五ができます");
    return {};
}

}  // namespace

Composition CompositionOf(const GameState& gs, int n)
{
    Composition c;
    ForEachPoint([&](int x, int y) {
        const int32_t code = rules::Board::BoardCode(gs.collection.problemBoard[n][x][y]);
        // Both white codes become ceWhite, so that EditPoint and the stone counts deal with a
        // single code for white.
        c.cell[x][y] = code == ceBlack ? ceBlack : code == ceWhite || code == cePresetWhite ? ceWhite : ceEmpty;
    });
    return c;
}

void EditPoint(Composition& c, int x, int y, bool white)
{
    if (!OnBoard(x, y))
        return;
    const int32_t colour = white ? ceWhite : ceBlack;
    // The same colour again clears the point, the other colour replaces the stone: a white press
    // on a black stone makes it white, a second one empties it.
    c.cell[x][y] = c.cell[x][y] == colour ? ceEmpty : colour;
}

Verdict JudgeComposition(const Composition& c, int slot)
{
    // Keeps the slot a valid array index: 0 becomes 1, and a number past the end becomes
    // kMaxProblems.
    slot = std::clamp(slot, 1, kMaxProblems);
    Verdict v;
    std::memcpy(v.record, c.cell, sizeof v.record);
    int blacks = 0, whites = 0;
    ForEachPoint([&](int x, int y) { blacks += c.cell[x][y] == ceBlack, whites += c.cell[x][y] == ceWhite; });
    // Stones that cannot form a problem are turned away before the costly proofs start.
    if (lang::Text why = Impossible(c, blacks, whites); !why.Empty()) {
        v.kind = VerdictKind::kImpossible;
        v.text = why;
        return v;
    }
    auto gs = Collection(v.record, slot);
    FullWidth full(gs->attempt);
    full.Prepare(gs->collection, slot);
    // Two sound first stones already spoil the problem; the search goes on to kMostKeys so that
    // the message can name more of them. With five or more, the list is not complete.
    const std::vector<FirstStoneProof> sound = full.SoundFirstStones(kMostKeys);
    for (const FirstStoneProof& p : sound)
        v.keys.push_back(p.first);
    if (sound.size() > 1) {
        v.kind = VerdictKind::kSeveralKeys;
        v.text = lang::Tr("Editor", "初手が複数: %1").Arg(Names(v.keys));
        return v;
    }
    // The sound first stones are known by now, and scripted answers are empty
    // points to their proofs: the examinations below spare that search.
    const std::vector<TPoint> known = v.keys;
    // how holds the address of known, which has to outlive both calls of ExamineProblem.
    const Examination how{.known = &known};
    Soundness s = ExamineProblem(*gs, slot, how);
    // A tempting first stone that beats the program's White only because of
    // its reply rules gets the refuting answer scripted, as the collection's
    // problems have it.
    if (sound.size() == 1 && !s.programOnly.empty()) {
        // The answer is written on the point of the tempting stone itself, as a marker that stands
        // for White's reply there. Stones without a refutation get none.
        for (const FirstStoneProof& p : s.programOnly)
            if (p.refutation.x != 0)
                v.record[p.first.x][p.first.y] = rules::Board::EncodeMarker(p.refutation);
        // The scratch state still holds the record without markers, so it is built anew and
        // examined again; the verdict below rests on this second result.
        gs = Collection(v.record, slot);
        s = ExamineProblem(*gs, slot, how);
    }
    // One sound first stone is not enough: the examination must also find no fault. v.record keeps
    // its markers here, ready to be appended.
    if (sound.size() == 1 && s.fault.empty()) {
        v.kind = VerdictKind::kSound;
        v.text = lang::Tr("Editor", "初手 %1 だけが勝ち").Arg(PointName(sound[0].first));
        return v;
    }
    // For the verdicts that follow, the scripted answers are taken out again and the record holds
    // the composer's stones alone.
    std::memcpy(v.record, c.cell, sizeof v.record);
    const auto refuted = std::find_if(s.programOnly.begin(), s.programOnly.end(),
                                      [](const FirstStoneProof& p) { return p.refutation.x != 0; });
    // No refuted stone is left to name. The text then tells two cases apart: no sound first stone
    // at all, or one that wins in the full-width proof but not against this White.
    if (refuted == s.programOnly.end()) {
        v.kind = VerdictKind::kNoWin;
        v.text = sound.empty() ? lang::Tr("Editor", "黒の勝ちはありません")
                               : lang::Tr("Editor", "%1 はこの白に勝てません").Arg(PointName(sound[0].first));
        return v;
    }
    v.kind = VerdictKind::kProgramOnly;
    v.tempting = refuted->first;
    v.refutation = refuted->refutation;
    v.text = lang::Tr("Editor", "%1 は白 %2 で止まる").Arg(PointName(v.tempting)).Arg(PointName(v.refutation));
    return v;
}

std::string CompositionText(const Verdict& v, const std::string& author)
{
    // The record alone is carried over, so slot 1 serves whatever slot the verdict was made for.
    auto gs = Collection(v.record, 1);
    return BoardText(*gs, 1, author);
}

}  // namespace play
