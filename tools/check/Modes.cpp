// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/Explanation.h"
#include "Modes.h"

#include <algorithm>
#include <string>

#include "files/TextCodec.h"
#include "rules/Notation.h"
#include "solver/BoardText.h"
#include "solver/FullWidth.h"
#include "solver/Proof.h"
#include "solver/Solver.h"
#include "solver/Soundness.h"

using namespace files;

// Runs the checking modes over a loaded collection: each takes one problem or walks a range of
// numbers counted from 1, asks the rules or the solver, and prints the result as text.
// PrepareProblem overwrites the one board in gs.attempt, and the order of its steps matters: the
// number selects the problem, the problem is put on the board, and only then are its stored codes
// converted for judging. The solve and proof modes load through FullWidth::Prepare instead. The
// returned int is the exit status: solve, show, judge and reply end with 0 whatever they find, the
// others give 1 for a failed problem.
void PrepareProblem(GameState& gs, int n)
{
    gs.attempt.currentProblem = n;
    gs.PutProblemOnBoard();
    gs.attempt.board.ConvertProblemCodes();
}

int JudgeMode(GameState& gs, std::FILE* out)
{
    for (int n = 1; n <= gs.collection.problemCount; ++n) {
        PrepareProblem(gs, n);
        ForEachPoint([&](int x, int y) {
            if (gs.attempt.board[x][y] != ceEmpty)
                return;
            const int j = gs.attempt.board.JudgeMove(x, y);
            // threePoint is read only straight after a jdThree judgement, the one case it is
            // printed for. Other judgements print an empty point, so each line keeps its six
            // numbers.
            const TPoint t = j == jdThree ? gs.attempt.board.threePoint : TPoint{};
            std::fprintf(out, "%d %d %d %d %d %d\n", n, x, y, j, t.x, t.y);
        });
    }
    return 0;
}

// Tries every black move on a single preparation of each problem, which works because each trial
// stone is taken off again. The move count is set after PrepareProblem for each problem, so every
// reply is chosen with the caller's value.
int ReplyMode(GameState& gs, int moveCount, std::FILE* out)
{
    for (int n = 1; n <= gs.collection.problemCount; ++n) {
        PrepareProblem(gs, n);
        gs.attempt.moveCount = moveCount;
        ForEachPoint([&](int x, int y) {
            if (gs.attempt.board[x][y] != ceEmpty)
                return;
            const int j = gs.attempt.board.JudgeMove(x, y);
            // Forbidden points, such as a double three or an overline, get no output line, since
            // no white reply is asked for there.
            if (j != jdPlain && j != jdThree)
                return;
            // The stone is placed after JudgeMove, which is asked about an empty point, and before
            // ChooseWhiteReply, which has to see Black's move. Without the reset below, later
            // points would be judged with leftover stones.
            gs.attempt.board[x][y] = ceBlack;
            const WhiteReply r = gs.attempt.ChooseWhiteReply(j);
            std::fprintf(out, "%d %d %d %d %d %d %d\n", n, x, y, j, r.point.x, r.point.y, r.five ? 1 : 0);
            gs.attempt.board[x][y] = ceEmpty;
        });
    }
    return 0;
}

int ShowMode(GameState& gs, int n, std::FILE* out)
{
    // n indexes the authors directly, so the caller must pass a number within the collection.
    const std::string& author = gs.collection.problemAuthor[n];
    std::fputs(BoardText(gs, n, author.empty() ? "" : Cp932ToUtf8(author)).c_str(), out);
    return 0;
}

namespace {

// Takes proofs and wins alike, as both carry the stone in first. Each name brings its own leading
// space, so an empty list gives an empty string and the text can follow a colon directly.
std::string Names(const auto& stones)
{
    std::string names;
    for (const auto& s : stones)
        names += ' ', names += PointName(s.first);
    return names;
}

}  // namespace

// Asks two separate questions per problem: which first stones win against every defence, and which
// win against the program's White. A stone may pass the second and fail the first, and is then
// printed with its refutation.
int SolveMode(GameState& gs, int first, int last, std::FILE* out)
{
    // The first three split the problems by winning stones against the program's White: three
    // problems with 1, 2 and 0 wins add one each to unique, several and none. sound is counted
    // independently of them.
    int unique = 0, several = 0, none = 0, sound = 0;
    for (int n = first; n <= last; ++n) {
        FullWidth full(gs.attempt);
        full.Prepare(gs.collection, n);
        const std::vector<FirstStoneProof> proofs = full.SoundFirstStones();
        const std::vector<FirstStoneWin> wins = Solver(gs.attempt, gs.collection).SolveProblem(n);
        std::fprintf(out, "Problem %d: %zu sound first stone%s%s%s\n", n, proofs.size(), proofs.size() == 1 ? "" : "s",
                     proofs.empty() ? "" : ":", Names(proofs).c_str());
        for (const FirstStoneProof& p : proofs)
            std::fprintf(out, "  %s against every defence: %s\n", PointName(p.first).c_str(), LineText(p.line).c_str());
        std::fprintf(out, "  %zu winning first stone%s against the program's White%s%s\n", wins.size(),
                     wins.size() == 1 ? "" : "s", wins.empty() ? "" : ":", Names(wins).c_str());
        // The solver was built on the same gs.attempt as full, so the problem is loaded again
        // before the next proofs instead of relying on the board SolveProblem left.
        full.Prepare(gs.collection, n);
        for (const FirstStoneWin& w : wins) {
            std::string refuted;
            // An unsound proof whose refutation has x 0 names no white stone: the first stone
            // loses without one. A sound proof leaves the remark empty.
            if (const FirstStoneProof p = full.ProveFirstStone(w.first); !p.sound)
                refuted = p.refutation.x == 0 ? " (loses by itself against every defence)"
                                              : " (refuted by White " + PointName(p.refutation) + ")";
            std::fprintf(out, "  %s: %s%s\n", PointName(w.first).c_str(), LineText(w.line).c_str(), refuted.c_str());
        }
        (wins.empty() ? none : wins.size() == 1 ? unique : several)++;
        sound += proofs.size() == 1;
    }
    std::fprintf(out,
                 "Summary: %d problem%s, %d with one sound first stone; against the program's White %d with one "
                 "winning first stone, %d with several, %d without a win\n",
                 last - first + 1, last == first ? "" : "s", sound, unique, several, none);
    return 0;
}

int ProofMode(GameState& gs, int n, std::FILE* out)
{
    FullWidth full(gs.attempt);
    full.Prepare(gs.collection, n);
    const std::vector<FirstStoneProof> sound = full.SoundFirstStones();
    // Zero and several sound stones both end here, so sound[0] below is the only key.
    if (sound.size() != 1) {
        std::fprintf(out, "Problem %d: %zu sound first stones, no single key\n", n, sound.size());
        return 1;
    }
    const TPoint key = sound[0].first;
    const std::vector<SolverLine> wins = full.WinsAgainstEachAnswer(key);
    const std::vector<AnswerGroup> groups = GroupAnswers(wins);
    std::fprintf(out, "Problem %d: key %s; %zu White answer%s, each answered by a win:\n", n, PointName(key).c_str(),
                 wins.size(), wins.size() == 1 ? "" : "s");
    for (size_t i = 0; i < groups.size(); ++i) {
        std::string answers;
        // Only the last group is shortened, and only above 8 answers: 9 print as "any other answer
        // (9)", 8 are listed by name. Earlier groups are listed in full at any size.
        if (i + 1 == groups.size() && groups[i].answers.size() > 8)
            answers = "any other answer (" + std::to_string(groups[i].answers.size()) + ")";
        else
            for (const TPoint w : groups[i].answers)
                answers += answers.empty() ? "" : " ", answers += PointName(w);
        std::fprintf(out, "  White %s:%s\n", answers.c_str(), groups[i].continuation.c_str());
    }
    return 0;
}

// Examines every problem before returning, so err names each failing one and not just the first.
// An empty fault string means the problem passed.
int VerifyMode(GameState& gs, std::FILE* out, std::FILE* err)
{
    int failures = 0;
    for (int n = 1; n <= gs.collection.problemCount; ++n)
        if (const Soundness s = ExamineProblem(gs, n); !s.fault.empty()) {
            std::fprintf(err, "problem %d: %s\n", n, s.fault.c_str());
            ++failures;
        }
    if (failures != 0) {
        std::fprintf(err, "%d of %d problems failed\n", failures, gs.collection.problemCount);
        return 1;
    }
    std::fprintf(out,
                 "All %d problems are sound: one first stone wins against every defence, and it is the only one "
                 "that wins against the program's White\n",
                 gs.collection.problemCount);
    return 0;
}

int ExplainMode(GameState& gs, int n, std::FILE* out)
{
    PrepareProblem(gs, n);
    const play::Explanation explanation = play::Explain(gs);
    for (const play::Entry& e : explanation.entries)
        std::fprintf(out, "%s\n", e.text.Str().c_str());
    // The entries are printed even without a key; only the status tells the two cases apart.
    return explanation.key ? 0 : 1;
}
