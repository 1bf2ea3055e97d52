#include "ui/Geometry.h"
#include "ui/MainWindow.h"

using namespace porkar;

// Any mouse button plays: the press names a point, the stone is drawn and
// counted before it is judged, then the rules settle the move and the timer
// presents the outcome.
void TForm1::FormMouseDown(TMouseButton, int X, int Y)
{
    if (gameOver == 1 || Timer1->Enabled() || ListBox1->Visible() || wi == 0)
        return;
    const int x = PointFromPress(X, wi), y = PointFromPress(Y, wi);
    if (!OnBoard(x, y))
        return;
    if (board[x][y] != ceEmpty && board[x][y] <= cePresetWhite)
        return;

    DrawBlackStone(x, y);
    ++moveCount;
    RepaintBox(true);
    PlayStoneSound();

    SettleBlackMove(x, y);
    if (moveOutcome == moSolved && solved[currentProblem] == 0) {
        solved[currentProblem] = 1;
        progressChanged = 1;
        solvedDate[currentProblem] = today();
    }
    tick = 0;
    Timer1->SetEnabled(true);
}
