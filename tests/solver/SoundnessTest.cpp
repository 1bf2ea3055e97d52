// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// The examination's shortcuts: sound first stones a caller already knows,
// one sound first stone with the others looked for among the program's wins,
// the quick full-width search, and the program's White left alone when the
// problem has not exactly one sound first stone. Each must give the full
// examination's figures (the one key's shortcut and the quick search may
// name other refutations) on problems of the collection as they stand, with
// their scripted answers taken away (a try then beats the program's White)
// and with a white stone taken away.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "files/ProblemFile.h"
#include "rules/Notation.h"
#include "solver/Soundness.h"

namespace {

std::string Summary(const Soundness& s)
{
    std::string text = "sound";
    for (const FirstStoneProof& p : s.sound)
        text += ' ' + PointName(p.first);
    text += "; program";
    for (const FirstStoneWin& w : s.programWins)
        text += ' ' + PointName(w.first);
    text += "; tries";
    for (const FirstStoneProof& p : s.programOnly)
        text += ' ' + PointName(p.first) + '/' + (p.refutation.x ? PointName(p.refutation) : "-");
    return text + "; " + s.fault;
}

// The same without White's refutations.
std::string Figures(const Soundness& s)
{
    std::string text = Summary(s);
    for (size_t slash; (slash = text.find('/')) != std::string::npos;)
        text.erase(slash, text.find_first_of(" ;", slash) - slash);
    return text.substr(0, text.find(" is refuted"));
}

TEST(Soundness, ShortcutsGiveTheFullFigures)
{
    auto gs = std::make_unique<GameState>();
    ASSERT_EQ(files::ReadProblemFile(PORKAR_ASSETS_DIR "/PORKAR21.REN", gs->collection), lsOk);
    int tries = 0, notOne = 0;
    for (int n = 1; n <= gs->collection.problemCount; n += 6) {
        auto& cells = gs->collection.problemBoard[n];
        int32_t kept[16][16];
        std::memcpy(kept, cells, sizeof kept);
        for (const char* variant : {"as it stands", "no scripted answers", "a white stone fewer"}) {
            SCOPED_TRACE("problem " + std::to_string(n) + ", " + variant);
            bool white = false;
            ForEachPoint([&](int x, int y) {
                if (variant[0] == 'n' && rules::Board::IsReplyMarker(cells[x][y]))
                    cells[x][y] = ceEmpty;
                if (variant[0] == 'a' && !white && cells[x][y] == ceWhite)
                    cells[x][y] = ceEmpty, white = true;
            });
            const Soundness full = ExamineProblem(*gs, n);
            std::vector<TPoint> known;
            for (const FirstStoneProof& p : full.sound)
                known.push_back(p.first);
            EXPECT_EQ(Summary(ExamineProblem(*gs, n, {.known = &known})), Summary(full));
            const Soundness one = ExamineProblem(*gs, n, {.onlyWithOneSound = true, .known = &known});
            if (full.sound.size() == 1) {
                EXPECT_EQ(Summary(one), Summary(full));
            } else {
                EXPECT_EQ(one.sound.size(), full.sound.size());
                EXPECT_TRUE(one.programWins.empty());
                EXPECT_EQ(one.fault.substr(0, one.fault.find(';')), full.fault.substr(0, full.fault.find(';')));
            }
            EXPECT_EQ(Figures(ExamineProblem(*gs, n, {.quick = true})), Figures(full));
            for (const FirstStoneProof& key : full.sound) {
                EXPECT_EQ(Figures(ExamineProblem(*gs, n, {.soundKey = key.first})), Figures(full));
                EXPECT_EQ(Figures(ExamineProblem(*gs, n, {.onlyWithOneSound = true, .soundKey = key.first})),
                          Figures(full.sound.size() == 1 ? full : one));
            }
            tries += !full.programOnly.empty(), notOne += full.sound.size() != 1;
            std::memcpy(cells, kept, sizeof kept);
        }
    }
    // The boards above must reach both shortcuts' other branches.
    EXPECT_GT(tries, 0);
    EXPECT_GT(notOne, 0);
}

}  // namespace
