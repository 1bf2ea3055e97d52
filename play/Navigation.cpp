/*
 * Moves between problems, restarts the current one and offers a list to pick from. Moves go
 * through StepToProblem, which sets the number, lets SetupProblem reset the attempt and captions,
 * then draws the board. SetupProblem does not draw by itself, so a restart calls DrawBoard too. A
 * solved flag of 0 steers the left-button search, and the list closes before its pick is opened.
 */
#include "files/TextCodec.h"
#include "ui/MainWindow.h"

#include <cstdio>

using namespace porkar;

namespace {

constexpr const char* kPrompt = "黒二手で四三勝ちは？";

// What follows the date: nothing without an author, the anonymous author
// alone, anyone else with 作; blank separates it from the date.
std::string AuthorPart(const std::string& author, const char* blank)
{
    if (author.empty())
        return {};
    // The stored author stays in CP932 for the comparison below; only the shown name is converted.
    const std::string name = blank + files::Cp932ToUtf8(author);
    return author == files::kAnonymousAuthor ? name : name + " 作";
}

// Navigation is idle while a reply is shown or the list is open.
bool Busy(const TForm1& f) { return f.Timer1->Enabled() || f.ListBox1->Visible(); }

}  // namespace

void TForm1::SetupProblem()
{
    moveCount = 0;
    gameOver = 0;
    Timer1->SetEnabled(false);
    PutProblemOnBoard();
    Label2->Hide();
    Label1->Hide();
    Label2->SetCaption(kPrompt);

    const int n = currentProblem;
    // Outside 1..kMaxProblems the arrays are not read, and the caption has neither date nor
    // author.
    const bool stored = n >= 1 && n <= kMaxProblems;
    const std::string date = stored ? files::Cp932ToUtf8(solvedDate[n]) : std::string();
    Label1->SetCaption("第" + std::to_string(n) + "問:" + date + AuthorPart(stored ? problemAuthor[n] : std::string(), " "));

    Image1->Hide();
    Image1 = Image2;
    tick = 0;
    moveOutcome = moContinue;
    Label1->Show();
    Label2->Show();
    Image1->Show();
}

void TForm1::StepToProblem(int problem)
{
    currentProblem = problem;
    SetupProblem();
    DrawBoard();
}

void TForm1::Button3Click()
{
    if (Busy(*this) || moveCount == 0)
        return;
    SetupProblem();
    DrawBoard();
}

// With no problem loaded at all there is nothing to move to.
void TForm1::Button1MouseDown(TMouseButton button)
{
    if (Busy(*this) || problemCount == 0)
        return;
    // The neighbour with wrap-around: from problem 1 of 30 this is 30.
    const int plain = currentProblem > 1 ? currentProblem - 1 : problemCount;
    if (button == TMouseButton::mbRight)
        return StepToProblem(plain);
    // Nearest unsolved first: from 4 of 10 this tries 3, 2, 1, then the loop below 10 down to 5.
    for (int n = currentProblem - 1; n >= 1; --n)
        if (solved[n] == 0)
            return StepToProblem(n);
    for (int n = problemCount; n >= currentProblem + 1; --n)
        if (solved[n] == 0)
            return StepToProblem(n);
    // No other problem is unsolved, so step to the neighbour.
    StepToProblem(plain);
}

void TForm1::Button2MouseDown(TMouseButton button)
{
    if (Busy(*this) || problemCount == 0)
        return;
    const int plain = currentProblem < problemCount ? currentProblem + 1 : 1;
    if (button == TMouseButton::mbRight)
        return StepToProblem(plain);
    for (int n = currentProblem + 1; n <= problemCount; ++n)
        if (solved[n] == 0)
            return StepToProblem(n);
    // Wraps to the start and stops before the current problem, which is not tested.
    for (int n = 1; n <= currentProblem - 1; ++n)
        if (solved[n] == 0)
            return StepToProblem(n);
    StepToProblem(plain);
}

void TForm1::sentakuClick()
{
    if (Busy(*this) || problemCount == 0)
        return;
    ListBox1->Clear();
    for (int n = 1; n <= problemCount; ++n) {
        char number[16];
        std::snprintf(number, sizeof number, "%03d", n);
        ListBox1->Add(std::string("第") + number + "問:" + files::Cp932ToUtf8(solvedDate[n]) + AuthorPart(problemAuthor[n], ""));
    }
    // Rows count from 0, problems from 1.
    ListBox1->SetItemIndex(currentProblem - 1);
    ListBox1->Show();
}

void TForm1::ListBox1Click()
{
    const int picked = ListBox1->ItemIndex();
    if (picked < 0 || picked >= problemCount)
        return;
    ListBox1->Hide();
    StepToProblem(picked + 1);
}

void TForm1::gameClick()
{
    if (ListBox1->Visible())
        ListBox1->Hide();
}
