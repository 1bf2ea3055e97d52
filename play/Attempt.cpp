// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/Attempt.h"

#include <cstdio>

#include "files/TextCodec.h"

namespace play {

namespace {

// The game's own credit on the problems it makes, spelt in the language shown.
constexpr const char* kGameCredit = lang::TrNoop("Attempt", "ポルカラ");

// The author as the lines credit them: the anonymous author alone, anyone
// else with 作; other authors' names as they are written.
lang::Text Credit(const std::string& author)
{
    const std::string name = files::Cp932ToUtf8(author);
    // The anonymous author is compared in the stored bytes, before conversion; the game's credit
    // below is compared after it, because kGameCredit is matched against the UTF-8 name.
    if (author == files::kAnonymousAuthor)
        return lang::Text::Verbatim(name);
    if (name == kGameCredit)
        return lang::Tr("Attempt", "%1 作").Arg(lang::Translate("Attempt", kGameCredit));
    return lang::Tr("Attempt", "%1 作").Arg(name);
}

// The problem k steps from n, around a collection of count problems.
int Around(int n, int k, int count) { return ((n - 1 + k) % count + count) % count + 1; }

}  // namespace

int NeighbourProblem(const GameState& gs, Way way, bool nearestUnsolved)
{
    const int count = gs.collection.problemCount, step = way == Way::Next ? 1 : -1;
    // k stops at count - 1, so the current problem itself is not tried. With one problem, or with
    // every other one solved, control falls through to the plain neighbour.
    if (nearestUnsolved)
        for (int k = 1; k < count; ++k) {
            // step * k can be negative, and a C++ remainder keeps the sign of its dividend, so
            // Around adds count before taking it again. One step back from problem 1 of 5 gives (0
            // - 1) % 5 = -1, then 4, then problem 5.
            const int n = Around(gs.attempt.currentProblem, step * k, count);
            if (gs.progress.solved[n] == 0)
                return n;
        }
    return Around(gs.attempt.currentProblem, step, count);
}

// The solved text follows the number, then the author when there is one:
// after a blank on the problem line, right after the date in the list.
lang::Text ProblemLine(const GameState& gs, int n)
{
    // n indexes the date and author arrays below, so a number outside 1..kMaxProblems has to leave
    // here with the bare heading.
    if (n < 1 || n > kMaxProblems)
        return lang::Tr("Attempt", "第%1問:").Arg(n);
    const std::string date = files::Cp932ToUtf8(gs.progress.solvedDate[n]);
    if (gs.collection.problemAuthor[n].empty())
        return lang::Tr("Attempt", "第%1問:%2").Arg(n).Arg(date);
    return lang::Tr("Attempt", "第%1問:%2 %3").Arg(n).Arg(date).Arg(Credit(gs.collection.problemAuthor[n]));
}

lang::Text ListLine(const GameState& gs, int n)
{
    // The number is padded to three digits and passed on as text, so that the zeros survive: 7
    // reads 007 and 101 stays 101. There is no range check as in ProblemLine; n must be a valid
    // entry.
    char number[16];
    std::snprintf(number, sizeof number, "%03d", n);
    const std::string date = files::Cp932ToUtf8(gs.progress.solvedDate[n]);
    if (gs.collection.problemAuthor[n].empty())
        return lang::Tr("Attempt", "第%1問:%2").Arg(std::string(number)).Arg(date);
    return lang::Tr("Attempt", "第%1問:%2%3")
        .Arg(std::string(number))
        .Arg(date)
        .Arg(Credit(gs.collection.problemAuthor[n]));
}

// currentProblem is read, not changed: to move to another problem, set it first and then call
// this. The solved marks and dates in progress stay as they are.
void ResetAttempt(GameState& gs)
{
    gs.attempt.moveCount = 0;
    gs.attempt.gameOver = 0;
    gs.attempt.moveOutcome = moContinue;
    gs.PutProblemOnBoard();
}

bool MayRetry(const GameState& gs) { return gs.attempt.moveCount != 0; }

bool TakesBlackStone(const GameState& gs, int x, int y)
{
    if (gs.attempt.gameOver == 1 || !OnBoard(x, y))
        return false;
    // Reply markers carry codes above cePresetWhite, so one comparison admits all of them. A new
    // cell code that must block a press therefore has to lie at or below cePresetWhite and differ
    // from ceEmpty.
    const int32_t cell = gs.attempt.board[x][y];
    return cell == ceEmpty || cell > cePresetWhite;
}

void SettleBlackStone(GameState& gs, int x, int y, const std::string& today, bool record)
{
    // This must come first: it sets the moveOutcome tested below.
    gs.attempt.SettleBlackMove(x, y);
    const int n = gs.attempt.currentProblem;
    // A problem solved before keeps its first date, and progressChanged is then left alone. With
    // record false even a first solve leaves no trace in progress.
    if (record && gs.attempt.moveOutcome == moSolved && gs.progress.solved[n] == 0) {
        gs.progress.solved[n] = 1;
        gs.progressChanged = 1;
        gs.progress.solvedDate[n] = today;
    }
}

// Nothing is changed here: the answer follows from the attempt and the tick alone, and fields not
// named in a result keep their defaults, such as no message and Face::None. The outcomes in the
// switch ignore tick, so the caller has to obey stop or they are shown again.
TickShow ReplyTick(const GameState& gs, int tick)
{
    switch (gs.attempt.moveOutcome) {
    case moSolved: return {.message = lang::TrNoop("Attempt", "正解です"), .face = Face::Solved, .stop = true};
    case moOutOfStones:
        return {.message = lang::TrNoop("Attempt", "珠数オーバーです"), .face = Face::Lost, .stop = true};
    case moDoubleThree: return {.message = lang::TrNoop("Attempt", "三々禁です"), .face = Face::Lost, .stop = true};
    case moDoubleFour: return {.message = lang::TrNoop("Attempt", "四々禁です"), .face = Face::Lost, .stop = true};
    case moOverline: return {.message = lang::TrNoop("Attempt", "長連禁です"), .face = Face::Lost, .stop = true};
    default: break;
    }
    // Board coordinates start at 1, so x of 0 means that White has no point.
    const bool whitePlayed = gs.attempt.whiteMove.x != 0;
    if (tick == 1)
        return {.marker = whitePlayed};
    if (tick != 2)
        return {};
    // The second tick ends the animation even when White passed. The message still follows, since
    // it depends on the outcome and not on the stone.
    TickShow show{.whiteStone = whitePlayed, .stop = true};
    if (gs.attempt.moveOutcome == moContinue) {
        show.message = lang::TrNoop("Attempt", "次はどこかな？");
        show.face = gs.attempt.moveCount == 1 || gs.attempt.moveCount == 3 ? Face::Reply : Face::Start;
    } else if (gs.attempt.moveOutcome == moWhiteFive) {
        show.message = lang::TrNoop("Attempt", "白五連です");
        show.face = Face::Lost;
    }
    return show;
}

// Takes ReplyTick's result and swaps the words, so marker, stone and stop keep the same timing. A
// lost outcome passes through unchanged.
TickShow WatchedTick(const GameState& gs, int tick)
{
    TickShow show = ReplyTick(gs, tick);
    // While the attempt goes on, the message is replaced just where ReplyTick set one: tick 1 has
    // none and stays silent, tick 2 reads kWatching.
    if (gs.attempt.moveOutcome == moSolved)
        show.message = kWatched, show.face = Face::Reply;
    else if (gs.attempt.moveOutcome == moContinue && show.message)
        show.message = kWatching;
    return show;
}

lang::Text Message(const char* source) { return lang::Translate("Attempt", source); }

// An empty text stands for success. Any status without a case of its own is reported as a damaged
// data file.
lang::Text LoadFailureMessage(int loadStatus)
{
    switch (loadStatus) {
    case lsOk: return {};
    case lsNoProblemFile: return lang::Tr("Attempt", "問題ファイルが見つかりません");
    default: return lang::Tr("Attempt", "データファイルが異常です");
    }
}

}  // namespace play
