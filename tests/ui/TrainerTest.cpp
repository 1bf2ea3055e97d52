// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// The menu 練習 on the real window: the next problem near the player's
// rating from the collections the player knows, the day's problem, and the
// record window with its course and its past attempts.
#include "WindowFixture.h"

#include <QTemporaryDir>
#include <QThread>

#include "compose/Pack.h"
#include "files/History.h"
#include "files/ProblemFile.h"
#include "train/Calendar.h"
#include "train/Plan.h"

using namespace porkar;

class TrainerTest : public WindowTest {
protected:
    // The game folder holds the shipped collection, unsolved.
    TForm1& OpenShipped()
    {
        WriteFile("PORKAR21.REN", std::string(compose::ShippedCollection()));
        std::string dat = "--------\n";
        for (int n = 0; n < 101; ++n)
            dat += "--------\n";
        WriteFile("PORKAR21.DAT", dat);
        return OpenWithTrainer();
    }

    TForm1& OpenWithTrainer()
    {
        TForm1& f = Open();
        f.Hooks().packsFolder = Path("data/collections");
        f.Trainer().Hosting().today = [] { return std::string("2026-12-18"); };
        f.Trainer().Hosting().makeStock = nullptr;
        return f;
    }

    static std::unique_ptr<rules::Collection> Shipped()
    {
        auto shipped = std::make_unique<rules::Collection>();
        std::istringstream in{std::string(compose::ShippedCollection())};
        EXPECT_EQ(files::ReadProblemFile(in, *shipped), lsOk);
        return shipped;
    }

    // History lines for problems of the shipped collection.
    void Played(const std::vector<std::pair<int, const char*>>& lines)
    {
        const auto shipped = Shipped();
        for (const auto& [n, outcome] : lines) {
            files::Attempt a;
            a.when = "2026-12-10T20:00:00", a.stones = files::ProblemStones(*shipped, n), a.folder = dir.path().toStdString();
            a.number = n, a.outcome = outcome, a.moves = 2, a.seconds = 40;
            ASSERT_TRUE(files::AppendAttempt(form->Session().HistoryFile(), a));
        }
    }

    void Choose(const char* source) { form->Trainer().Item(source)->Click(); }
};

TEST_F(TrainerTest, TheNextProblemFollowsTheRatingAndNeverASolvedOne)
{
    TForm1& f = OpenShipped();
    Choose("次の問題(&N)");
    const int first = f.Session().Problem();
    EXPECT_TRUE(first >= 25 && first <= 40) << "a new player starts between 初級 and 中級: " << first;
    Choose("やさしめの問題(&E)");
    EXPECT_LT(f.Session().Problem(), first);

    // Solved cleanly: never offered again as new.
    Played({{first, "solved"}});
    Choose("次の問題(&N)");
    EXPECT_NE(f.Session().Problem(), first);

    // A strong record is offered the hard section.
    Played({{75, "solved"}, {85, "solved"}, {95, "solved"}, {100, "solved"}});
    Choose("難しめの問題(&H)");
    EXPECT_GE(f.Session().Problem(), 71);
    EXPECT_TRUE(messages.empty());
}

TEST_F(TrainerTest, TheDaysProblemComesFromTheBuiltInCollection)
{
    const int today = train::DailyNumber(*train::DayNumber("2026-12-18"), 101);
    {
        TForm1& f = OpenShipped();
        Choose("今日の問題(&D)");
        EXPECT_EQ(f.Folder(), std::filesystem::path(dir.path().toStdString()));
        EXPECT_EQ(f.Session().Problem(), today);
    }
    // A game folder of other problems: the built-in collection is kept in
    // the player's data folder and played there.
    WriteData({{"[A]", {".XXXX.........."}}});
    TForm1& f = OpenWithTrainer();
    Choose("今日の問題(&D)");
    EXPECT_EQ(f.Folder(), std::filesystem::path(Path("data/daily")));
    EXPECT_EQ(f.Session().Problem(), today);
    EXPECT_TRUE(std::filesystem::exists(Path("data/daily/PORKAR21.DAT")));
    EXPECT_EQ(ReadFile("PORKAR21.REN"), RenText({{"[A]", {".XXXX.........."}}})) << "the game folder untouched";
}

TEST_F(TrainerTest, TheRecordShowsTheCourseAndOpensAPastAttempt)
{
    TForm1& f = OpenShipped();
    Played({{3, "solved"}, {40, "double-three"}, {50, "solved"}});
    Choose("記録…(&R)");
    TrainerView& t = f.Trainer();
    ASSERT_TRUE(t.RecordForm() && t.RecordForm()->Visible());
    EXPECT_EQ(t.Course()->Values().size(), 3u);
    EXPECT_EQ(t.Attempts()->Count(), 3);
    EXPECT_NE(t.Attempts()->Item(0).find("第50問"), std::string::npos) << "newest first: " << t.Attempts()->Item(0);
    EXPECT_NE(t.Attempts()->Item(1).find("三々禁"), std::string::npos) << t.Attempts()->Item(1);
    EXPECT_EQ(t.Summary()[0]->Caption().rfind("レーティング ", 0), 0u) << t.Summary()[0]->Caption();
    const int daily = train::DailyNumber(*train::DayNumber("2026-12-18"), 101);
    EXPECT_NE(t.Summary()[0]->Caption().find("今日の問題 第" + std::to_string(daily) + "問 まだ"), std::string::npos)
        << t.Summary()[0]->Caption();

    // The plot draws the course: the line's colour at its last point.
    const QImage shot = t.Course()->Widget()->grab().toImage();
    const QColor last = shot.pixelColor(t.Course()->XOf(2), t.Course()->YOf(t.Course()->Values()[2]));
    EXPECT_GT(last.blue(), 150) << "the course is drawn";

    t.Attempts()->SetItemIndex(1);
    t.Attempts()->OnClick();
    EXPECT_EQ(f.Session().Problem(), 40);

    // In English.
    f.Menu().eigo->Click();
    EXPECT_EQ(t.Summary()[0]->Caption().rfind("Rating ", 0), 0u) << t.Summary()[0]->Caption();
    EXPECT_EQ(f.Menu().renshuu->Caption(), "&Training");
}

// Once every problem the player knows is solved, the stock made on the
// trainer's worker has more; it is made only once the trainer is used.
TEST_F(TrainerTest, TheStockIsMadeAheadAndOfferedWhenAllElseIsSolved)
{
    TForm1& f = OpenShipped();
    std::vector<std::pair<int, const char*>> all;
    for (int n = 1; n <= 101; ++n)
        all.push_back({n, "solved"});
    Played(all);
    int made = 0;
    // Each batch: three shipped problems of the level, mirrored.
    f.Trainer().Hosting().makeStock = [&made](const compose::PackRequest& request, const compose::Progress&) {
        ++made;
        const auto shipped = Shipped();
        std::vector<compose::Problem> problems(3);
        for (int i = 0; i < 3; ++i) {
            const int n = static_cast<int>(request.level) * 30 - 10 + i;
            ForEachPoint([&](int x, int y) { problems[i].position.cell[16 - x][y] = shipped->problemBoard[n][x][y]; });
        }
        return std::optional<std::vector<compose::Problem>>(problems);
    };
    EXPECT_FALSE(std::filesystem::exists(Path("data/stock"))) << "nothing made before the trainer is used";

    Choose("次の問題(&N)");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "今は出せる問題がありません。新しい問題集を作ると増えます");
    for (int i = 0; i < 200 && !f.Trainer().StockIdle(); ++i) {
        QThread::msleep(10);
        Settle();
    }
    EXPECT_EQ(made, 3) << "a batch for each level";
    Choose("次の問題(&N)");
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(f.Folder().parent_path(), std::filesystem::path(Path("data/stock")));
    EXPECT_EQ(made, 3) << "enough left unsolved at every level";
}
