/*
 * Shows White's reply to a black stone over two timer ticks, reading moveOutcome, whiteMove and
 * moveCount as the rules left them. An attempt that ended on Black's own stone is announced at
 * once and the timer stops; otherwise tick 1 draws the marker and tick 2 the stone, message and
 * face. The handler just counts tick up, so tick has to be 0 when the timer starts.
 */
#include "ui/MainWindow.h"

using namespace porkar;

namespace {

struct Announcement {
    const char* message;
    int face;  // 2..5: Image2..Image5
};

// Outcomes settled on Black's own stone, shown on the first tick.
bool EndedOnBlacksStone(int outcome, Announcement& out)
{
    switch (outcome) {
    case moSolved: out = {"正解です", 5}; return true;
    case moOutOfStones: out = {"珠数オーバーです", 4}; return true;
    case moDoubleThree: out = {"三々禁です", 4}; return true;
    case moDoubleFour: out = {"四々禁です", 4}; return true;
    case moOverline: out = {"長連禁です", 4}; return true;
    default: return false;
    }
}

}  // namespace

void TForm1::Timer1Timer()
{
    // The two null entries let a face number index the array directly: face 5 picks Image5.
    TImage* faces[] = {nullptr, nullptr, Image2, Image3, Image4, Image5};
    ++tick;
    if (Announcement a; EndedOnBlacksStone(moveOutcome, a)) {
        Label2->SetCaption(a.message);
        SwitchFace(faces[a.face]);
        Timer1->SetEnabled(false);
        return;
    }
    // White passes when it found no point at all: nothing to draw then.
    const bool whitePlayed = whiteMove.x != 0;
    if (tick == 1) {
        if (whitePlayed)
            DrawMarkerStone(whiteMove.x, whiteMove.y);
        return;
    }
    if (tick != 2)
        return;
    if (whitePlayed) {
        DrawWhiteStone(whiteMove.x, whiteMove.y);
        RepaintBox(false);
        PlayStoneSound();
    }
    if (moveOutcome == moContinue) {
        Label2->SetCaption("次はどこかな？");
        SwitchFace(moveCount == 1 || moveCount == 3 ? Image3 : Image2);
    } else if (moveOutcome == moWhiteFive) {
        Label2->SetCaption("白五連です");
        SwitchFace(Image4);
    }
    Timer1->SetEnabled(false);
}
