// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// The composer's verdict on shipped problems and on positions made from them
// by taking stones away or moving them.
#include "play/Editor.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "common/SoundProblem.h"
#include "files/ProblemFile.h"
#include "rules/Notation.h"

namespace {

// Holds the composer's verdicts against known answers, for positions typed as diagrams, set up
// point by point or taken from the shipped collection. JudgeComposition returns a kind, a text,
// the winning first moves and a record that carries the scripted answers; each test checks the
// parts that matter to it. One sound fixture serves several tests: they copy it and change single
// points by name with Set. Shipped turns a failed load into a test failure but still returns the
// state.
std::unique_ptr<GameState> Shipped()
{
    auto gs = std::make_unique<GameState>();
    EXPECT_EQ(files::ReadProblemFile(PORKAR_ASSETS_DIR "/PORKAR21.REN", gs->collection), lsOk);
    return gs;
}

play::Composition FromDiagram(const Diagram& rows)
{
    play::Composition c;
    const StoredCells cells = CellsOf(rows);
    // The cells are copied as raw bytes, so both arrays must have the same element type and the
    // same order, x first and then y.
    std::memcpy(c.cell, cells.at, sizeof c.cell);
    return c;
}

void Set(play::Composition& c, const char* point, int32_t code)
{
    // A name that does not parse makes value() throw, so a mistyped point fails the test and
    // doesn't change some other cell.
    const TPoint p = ParsePointName(point).value();
    c.cell[p.x][p.y] = code;
}

std::vector<std::string> Names(const std::vector<TPoint>& points)
{
    std::vector<std::string> names;
    for (const TPoint p : points)
        names.push_back(PointName(p));
    return names;
}

TEST(EditorTest, EditPointSetsAndClears)
{
    play::Composition c;
    play::EditPoint(c, 8, 8, false);
    EXPECT_EQ(c.cell[8][8], ceBlack);
    play::EditPoint(c, 8, 8, true);
    EXPECT_EQ(c.cell[8][8], ceWhite) << "the other button turns the stone";
    play::EditPoint(c, 8, 8, true);
    EXPECT_EQ(c.cell[8][8], ceEmpty) << "a second press clears";
    // x = 0 and y = 16 both lie outside the range 1 to 15. The press before has emptied the board,
    // so it can be compared with a new composition.
    play::EditPoint(c, 0, 16, false);
    EXPECT_EQ(c, play::Composition{}) << "off the board nothing changes";
}

// The fixture is sound with one key; taking away a white and a black stone,
// or moving a white stone to the corner, leaves a position that is not.
TEST(EditorTest, VerdictsOnAProblem)
{
    const play::Composition problem = FromDiagram(kSoundProblem);
    play::Verdict v = play::JudgeComposition(problem);
    EXPECT_EQ(v.kind, play::VerdictKind::kSound);
    EXPECT_EQ(Names(v.keys), std::vector<std::string>{"I5"});
    EXPECT_EQ(v.text.Str(), "初手 I5 だけが勝ち");

    play::Composition open = problem;
    Set(open, "G5", ceEmpty);
    // The white stone is put back in a far corner to keep the colours equal in number; with one
    // missing, the verdict would be about the count, as for uneven below.
    Set(open, "A1", ceWhite);
    v = play::JudgeComposition(open);
    EXPECT_EQ(v.kind, play::VerdictKind::kSeveralKeys);
    EXPECT_EQ(v.text.Str(), "初手が複数: E8 F7 F6 G8");

    play::Composition weak = problem;
    Set(weak, "J4", ceEmpty);
    // One stone of each colour is gone, so the counts still agree and the verdict is about play.
    // Its text names the first move and the white answer that stops it.
    Set(weak, "I6", ceEmpty);
    v = play::JudgeComposition(weak);
    EXPECT_EQ(v.kind, play::VerdictKind::kProgramOnly);
    EXPECT_EQ(v.text.Str(), "G6 は白 J3 で止まる");
}

TEST(EditorTest, PositionsThatCannotBeProblems)
{
    play::Composition uneven = FromDiagram(kSoundProblem);
    Set(uneven, "J4", ceEmpty);

    play::Composition five;
    for (const char* p : {"D4", "E4", "F4", "G4", "H4"})
        Set(five, p, ceBlack);
    // White gets as many stones as black, so that the five is the only thing wrong.
    for (const char* p : {"D6", "E6", "F6", "G6", "H6"})
        Set(five, p, ceWhite);

    play::Composition four;
    for (const char* p : {"D4", "E4", "F4", "G4"})
        Set(four, p, ceBlack);
    for (const char* p : {"D9", "F9", "H9", "K9"})
        Set(four, p, ceWhite);

    const struct {
        play::Composition c;
        const char* text;
    } cases[] = {
        {play::Composition{}, "黒石を置いてください"},
        {uneven, "石の数が違います (黒6 白5)"},
        {five, "盤上に五があります"},
        {four, "一手で五ができます"},
    };
    for (const auto& c : cases) {
        const play::Verdict v = play::JudgeComposition(c.c);
        EXPECT_EQ(v.kind, play::VerdictKind::kImpossible) << c.text;
        EXPECT_EQ(v.text.Str(), c.text);
    }
}

// Shipped problems with scripted answers, composed without them, are sound
// again with scripted answers of their own, each one the shipped problem has.
TEST(EditorTest, ScriptedAnswersComeBack)
{
    auto gs = Shipped();
    int restored = 0;
    for (int n = 1; n <= gs->collection.problemCount; ++n) {
        bool scripted = false;
        ForEachPoint([&](int x, int y) { scripted = scripted || rules::Board::IsReplyMarker(gs->collection.problemBoard[n][x][y]); });
        if (!scripted)
            continue;
        const play::Verdict v = play::JudgeComposition(play::CompositionOf(*gs, n), n);
        ASSERT_EQ(v.kind, play::VerdictKind::kSound) << n << ": " << v.text.Str();
        ForEachPoint([&](int x, int y) {
            // The check goes one way: the new record may hold fewer markers than the shipped
            // problem, but each one it holds must have the same reply.
            if (rules::Board::IsReplyMarker(v.record[x][y])) {
                EXPECT_EQ(v.record[x][y], gs->collection.problemBoard[n][x][y]) << n << " " << PointName({x, y});
            }
            restored += rules::Board::IsReplyMarker(v.record[x][y]);
        });
    }
    // Without this the test would also pass if no answer had come back at all.
    EXPECT_GT(restored, 0);
}

}  // namespace
