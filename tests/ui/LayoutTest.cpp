// What the window draws and where it puts its controls, read back from the
// canvas and the controls.
#include "WindowFixture.h"

using namespace porkar;

namespace {

const ProblemSpec kPosition = {"[A]", {
    "...............",
    "...............",
    "...............",
    "...............",
    "...............",
    "...............",
    "......XO.......",
    "........P......",
}, {{{9, 9}, 15 * 3 + 3}}};

struct Box {
    int left, top, width, height;
};
Box BoundsOf(const TControl* c) { return {c->Left(), c->Top(), c->Width(), c->Height()}; }
bool operator==(const Box& a, const Box& b) { return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height; }
std::ostream& operator<<(std::ostream& os, const Box& b) { return os << b.left << "," << b.top << " " << b.width << "x" << b.height; }

}  // namespace

class LayoutTest : public WindowTest {};

TEST_F(LayoutTest, DesignedWindowAt553x333)
{
    WriteData({kPosition});
    TForm1& f = Open();
    EXPECT_EQ(f.Caption(), "ポルカラVer2.1");
    EXPECT_EQ(f.Left(), 102);
    EXPECT_EQ(f.Top(), 76);
    EXPECT_EQ(f.ClientWidth(), 553);
    EXPECT_EQ(f.ClientHeight(), 333);
    EXPECT_EQ(f.wi, 19);
    EXPECT_EQ(f.stoneRadius, 9);

    // Board (19, 19)-(323, 323), boxes (332, 19)-(465, 57) and (332, 285)-(465, 323):
    // outline on the first row and column, yellow inside, nothing past r-1.
    const struct { int l, t, r, b; } rects[] = {{19, 19, 323, 323}, {332, 19, 465, 57}, {332, 285, 465, 323}};
    for (const auto& r : rects) {
        EXPECT_EQ(Pixel(r.l, r.t + 5), clBlack);
        EXPECT_EQ(Pixel(r.r - 1, r.b - 5), clBlack);
        EXPECT_EQ(Pixel(r.l + 3, r.t + 3), clYellow) << r.l << "," << r.t;
        EXPECT_EQ(Pixel(r.r, r.b - 5), clWhite) << r.r;
    }
    // Star points (radius 2) on (4, 4) ... (12, 12); a plain crossing has no dot.
    for (const auto& s : {TPoint{5, 5}, {13, 5}, {9, 9}, {5, 13}, {13, 13}})
        EXPECT_EQ(Pixel(s.x * 19 - 1, s.y * 19 - 1), clBlack) << s.x;
    EXPECT_EQ(Pixel(7 * 19 - 1, 7 * 19 - 1), clYellow);

    EXPECT_EQ(BoundsOf(f.Button1), (Box{332, 220, 66, 28}));
    EXPECT_EQ(BoundsOf(f.Button2), (Box{399, 220, 66, 28}));
    EXPECT_EQ(BoundsOf(f.Button3), (Box{332, 252, 66, 28}));
    EXPECT_EQ(BoundsOf(f.Button4), (Box{399, 252, 66, 28}));
    EXPECT_EQ(f.Label2->Top(), 174);
    EXPECT_EQ(f.Label1->Top(), 197);
    EXPECT_EQ(f.Label1->Left(), 332);
    EXPECT_EQ(f.Label1->Height(), 19);
    for (auto* face : {f.Image2, f.Image3, f.Image4, f.Image5})
        EXPECT_EQ(BoundsOf(face), (Box{332, 57, 114, 114}));
    EXPECT_EQ(BoundsOf(f.ListBox1), (Box{57, 57, 209, 247}));
    EXPECT_FALSE(f.ListBox1->Visible());

    // Four black stones in their box, three white ones in theirs.
    for (int x : {418, 399, 380, 361})
        EXPECT_EQ(Pixel(x + 3, 304 + 3), clBlack) << x;
    for (int x : {399, 380, 361})
        EXPECT_EQ(Pixel(x + 3, 38 - 3), clWhite) << x;
    EXPECT_EQ(Pixel(342 + 3, 38 - 3), clYellow);

    // The position: black, white, preset white drawn as white, the marker
    // point as an empty crossing.
    auto inside = [&](int x, int y) { return Pixel(Centre(x, 19) + 3, Centre(y, 19) - 3); };
    EXPECT_EQ(inside(7, 7), clBlack);
    EXPECT_EQ(inside(8, 7), clWhite);
    EXPECT_EQ(inside(9, 8), clWhite);
    EXPECT_EQ(inside(9, 9), clYellow);
    EXPECT_EQ(f.Image1, f.Image2);
    EXPECT_EQ(VisibleFace(), f.Image2);
    EXPECT_FALSE(f.Timer1->Enabled());
    EXPECT_EQ(f.Timer1->Interval(), 600);
}

TEST_F(LayoutTest, FiguresFollowTheHeightWithTruncation)
{
    WriteData({kPosition});
    TForm1& f = Open();
    const struct { int height, wi, radius, ten, button1Top, label2Top; } cases[] = {
        {340, 20, 9, 2, 231, 183},   // 0.15 * 20 and 11.6 * 20 land just below whole numbers
        {333, 19, 9, 2, 220, 174},
        {510, 30, 14, 4, 347, 275},
        {36, 2, 0, 0, 23, 18},
        {35, 2, 0, 0, 23, 18},
        {37, 2, 1, 0, 23, 18},
    };
    for (const auto& c : cases) {
        f.SetClientSize(553, c.height);
        WindowTest::Settle();
        EXPECT_EQ(f.wi, c.wi) << c.height;
        EXPECT_EQ(f.stoneRadius, c.radius) << c.height;
        EXPECT_EQ(Scaled(c.wi, 0.15), c.ten) << c.height;
        EXPECT_EQ(f.Button1->Top(), c.button1Top) << c.height;
        EXPECT_EQ(f.Label2->Top(), c.label2Top) << c.height;
        EXPECT_EQ(f.Image2->Width(), 6 * c.wi) << c.height;
    }
}

TEST_F(LayoutTest, StoneArcsAtHeight170)
{
    WriteData({{"[A]", {"...............", "...............", "...............", "...............", "...............", "...............",
                        "...............", ".......X......."}}});
    TForm1& f = Open();
    f.SetClientSize(553, 170);
    WindowTest::Settle();
    ASSERT_EQ(f.wi, 10);
    // The arc's box (87, 87)-(92, 92), from (90, 87) to (87, 88).
    EXPECT_EQ(Offset(90, 10, -0.3), 87);
    EXPECT_EQ(Offset(90, 10, 0.3), 92);
    EXPECT_EQ(Offset(90, 10, -0.1), 88);
    // The white highlight stands on the upper left of the black stone only.
    int upperLeft = 0, elsewhere = 0;
    for (int x = 85; x <= 95; ++x)
        for (int y = 85; y <= 95; ++y)
            if (Pixel(x, y) == clWhite)
                (x <= 90 && y <= 90 ? upperLeft : elsewhere)++;
    EXPECT_GT(upperLeft, 0);
    EXPECT_EQ(elsewhere, 0);
}

TEST_F(LayoutTest, TinyWindowCollapsesWithoutFailing)
{
    WriteData({kPosition});
    TForm1& f = Open();
    f.SetClientSize(553, 12);
    WindowTest::Settle();
    EXPECT_EQ(f.wi, 0);
    PressPoint(1, 1);
    QTest::mousePress(f.Client(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(f.moveCount, 0);
    EXPECT_FALSE(f.Timer1->Enabled());
}

TEST_F(LayoutTest, MenuCaptionsAndSoundSetting)
{
    WriteData({kPosition});
    TForm1& f = Open();
    ASSERT_EQ(f.MainMenu1->Count(), 2);
    EXPECT_EQ(f.MainMenu1->Items(0), f.game);
    EXPECT_EQ(f.MainMenu1->Items(1), f.herupu);
    EXPECT_EQ(f.game->Caption(), "ゲーム(&G)");
    EXPECT_EQ(f.herupu->Caption(), "ヘルプ(&H)");
    EXPECT_EQ(f.herupu->Count(), 0);
    const std::vector<std::pair<TMenuItem*, std::string>> items = {
        {f.sentaku, "問題選択(&M)"}, {f.oto, "サウンド(&S)"}, {f.owari, "終了(&Q)"}};
    for (size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(f.game->Items(static_cast<int>(i)), items[i].first);
        EXPECT_EQ(items[i].first->Caption(), items[i].second);
    }
    EXPECT_EQ(f.son->Caption(), "ON(&N)");
    EXPECT_EQ(f.soff->Caption(), "OFF(&F)");
    EXPECT_TRUE(f.son->Checked());
    EXPECT_FALSE(f.soff->Checked());

    f.son->Click();
    EXPECT_EQ(f.progressChanged, 0) << "choosing the checked item changes nothing";
    f.soff->Click();
    EXPECT_TRUE(f.soff->Checked());
    EXPECT_FALSE(f.son->Checked());
    EXPECT_EQ(f.progressChanged, 1);
    f.son->Click();
    EXPECT_TRUE(f.son->Checked());
    EXPECT_EQ(f.progressChanged, 1) << "undoing a change still saves";
}

TEST_F(LayoutTest, PressOnTheFaceIsAPressOffTheBoard)
{
    WriteData({kPosition});
    TForm1& f = Open();
    QTest::mousePress(f.Image2->Widget(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(f.moveCount, 0);
    EXPECT_EQ(f.currentProblem, 1);
}
