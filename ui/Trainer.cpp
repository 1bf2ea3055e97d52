// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Trainer.h"

#include <sys/stat.h>

#include <memory>
#include <sstream>

#include "compose/Pack.h"
#include "files/ProblemFile.h"
#include "files/SafeWrite.h"
#include "play/Session.h"
#include "train/Calendar.h"
#include "train/Texts.h"

using namespace porkar;

namespace {

// Turns clicks in the trainer's menu into a problem to play and shows the player's record. Next,
// Daily and OpenAttempt first make folders known to coach_, then ask it for a problem and hand
// that to Play; when it has none, the host tells the player. The history file is read afresh by
// each KnowAll, so choices and the record window rest on what is saved there. ShowRecord builds
// the window once, RefreshRecord fills it, and a successful Play fills it again.
struct Command {
    const char* caption;
    void (TrainerView::*run)();
};

constexpr int kWidth = 640, kPlotHeight = 150, kListHeight = 240;

// The built-in collection, whose problems are the days' problems; read once.
const rules::Collection& Shipped()
{
    // A static local, so the parsing runs on the first call alone and later calls share the
    // result.
    static const std::unique_ptr<rules::Collection> shipped = [] {
        auto c = std::make_unique<rules::Collection>();
        std::istringstream in{std::string(compose::ShippedCollection())};
        // A failed read may leave some problems behind; a count of 0 keeps them from being
        // offered.
        if (files::ReadProblemFile(in, *c) != lsOk)
            c->problemCount = 0;
        return c;
    }();
    return *shipped;
}

int DailyOf(int day) { return train::DailyNumber(day, Shipped().problemCount); }

// The day's problem is known by its stones, not its number, so a copy in another collection counts
// as the same one. Number 0 means no problem and gives an empty string, on which Daily returns
// without a word.
std::string DailyStones(int day) { return DailyOf(day) ? files::ProblemStones(Shipped(), DailyOf(day)) : ""; }

}  // namespace

// The session is held by reference and must outlive the view. The cancel flag is shared because
// the stock job keeps its own pointer to it.
TrainerView::TrainerView(TForm* owner, TMenuItem* menu, const play::Session& session, Host host)
    : session_(session), host_(std::move(host)), stockCancel_(std::make_shared<std::atomic<bool>>(false))
{
    CreateItems(owner, menu);
    stockWorker_ = new TWorker(owner);
}

TrainerView::~TrainerView() { *stockCancel_ = true; }

void TrainerView::CreateItems(TForm* owner, TMenuItem* menu)
{
    // items_ keeps the source text beside the item, so Item finds it whatever language the caption
    // is shown in.
    auto add = [&](TMenuItem* parent, const char* caption, std::function<void()> run) {
        auto* item = new TMenuItem(owner);
        item->SetCaption(lang::Translate("Trainer", caption));
        item->OnClick = std::move(run);
        parent->Add(item);
        items_.push_back({caption, item});
        return item;
    };
    add(menu, lang::TrNoop("Trainer", "次の問題(&N)"), [this] { Next(train::Aim::Same); });
    add(menu, lang::TrNoop("Trainer", "やさしめの問題(&E)"), [this] { Next(train::Aim::Easier); });
    add(menu, lang::TrNoop("Trainer", "難しめの問題(&H)"), [this] { Next(train::Aim::Harder); });
    add(menu, lang::TrNoop("Trainer", "今日の問題(&D)"), [this] { Daily(); });
    streak_ = add(menu, lang::TrNoop("Trainer", "連続正解に挑戦(&S)"), [this] { ToggleStreak(); });
    // This item only opens a submenu, so it has no click handler.
    TMenuItem* themes = add(menu, lang::TrNoop("Trainer", "テーマ(&T)"), nullptr);
    themeItems_.push_back(add(themes, lang::TrNoop("Trainer", "すべて(&A)"), [this] { ChooseTheme(std::nullopt); }));
    // Motif m lands at index m + 1 of themeItems_, after the item for all themes; ChooseTheme
    // relies on that order. These items are not entered in items_, so Item does not find them.
    for (int m = 0; m < kMotifCount; ++m) {
        auto* item = new TMenuItem(owner);
        item->SetCaption(train::ThemeName(static_cast<Motif>(m)));
        item->OnClick = [this, m] { ChooseTheme(static_cast<Motif>(m)); };
        themes->Add(item);
        themeItems_.push_back(item);
    }
    themeItems_[0]->SetChecked(true);
    add(menu, lang::TrNoop("Trainer", "記録…(&R)"), [this] { ShowRecord(); });
}

TMenuItem* TrainerView::Item(const std::string& source) const
{
    for (const auto& [caption, item] : items_)
        if (caption == source)
            return item;
    return nullptr;
}

// Every collection the player knows, measured once each; the history. The
// stock is topped up for the next time.
std::vector<files::Attempt> TrainerView::KnowAll()
{
    std::vector<std::filesystem::path> folders = host_.collections();
    std::error_code ec;
    if (const std::filesystem::path data = host_.dataFolder(); !data.empty()) {
        folders.push_back(data / "daily");
        // Before the first batch there may be no stock folder; with ec, opening it then gives an
        // empty range instead of throwing.
        for (const auto& entry : std::filesystem::directory_iterator(data / "stock", ec))
            folders.push_back(entry.path());
    }
    for (const std::filesystem::path& folder : folders)
        coach_.KnowFolder(folder);
    std::vector<files::Attempt> history = files::ReadHistory(session_.HistoryFile());
    // Comes after the folders are known, because KeepStock counts the unsolved problems in the
    // coach's pool.
    KeepStock(history);
    return history;
}

void TrainerView::Play(const train::Problem& problem)
{
    if (host_.play(problem.folder, problem.number))
        RefreshRecord();
}

void TrainerView::Next(train::Aim aim)
{
    const std::vector<files::Attempt> history = KnowAll();
    train::Request request;
    request.today = train::DayNumber(host_.today()).value_or(0);
    // The menu item's check mark is itself the streak setting; ToggleStreak flips nothing else.
    request.aim = aim, request.theme = theme_, request.streak = streak_->Checked();
    if (const std::optional<train::Problem> next = coach_.Next(history, request))
        Play(*next);
    else
        host_.tell(lang::Tr("Trainer", "今は出せる問題がありません。新しい問題集を作ると増えます").Str());
}

void TrainerView::Daily()
{
    const std::string stones = DailyStones(train::DayNumber(host_.today()).value_or(0));
    if (stones.empty())
        return;
    // Called for what it teaches the coach; the history it returns is not needed here.
    KnowAll();
    std::optional<train::Problem> daily = coach_.Find(stones);
    if (const std::filesystem::path data = host_.dataFolder(); !daily && !data.empty()) {
        const std::filesystem::path folder = data / "daily";
        // No collection the player knows holds it: the built-in one, kept
        // in the player's data folder, does.
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        ::chmod(folder.c_str(), 0700);
        const std::filesystem::path file = folder / "PORKAR21.REN";
        // An existing file is left as it is, so the collection is written at most once.
        if (!std::filesystem::exists(file, ec))
            files::CreateNewFile(file, compose::ShippedCollection());
        coach_.KnowFolder(folder);
        daily = coach_.Find(stones);
    }
    if (daily)
        Play(*daily);
    else
        host_.tell(lang::Tr("Trainer", "今日の問題を用意できませんでした").Str());
}

void TrainerView::ToggleStreak() { streak_->SetChecked(!streak_->Checked()); }

void TrainerView::ChooseTheme(std::optional<Motif> theme)
{
    theme_ = theme;
    // Checks exactly one item: no theme checks index 0, and the motif with value 2 checks index 3.
    for (size_t i = 0; i < themeItems_.size(); ++i)
        themeItems_[i]->SetChecked(theme ? i == static_cast<size_t>(*theme) + 1 : i == 0);
}

void TrainerView::ShowRecord()
{
    if (!form_) {
        form_ = std::make_unique<TForm>();
        form_->SetCaption(lang::Tr("Trainer", "記録"));
        int top = 6;
        // Five labels 20 apart starting at 6 leave top at 106. The plot then spans 110 to 260, the
        // list 268 to 508, and the client height is 516.
        for (TLabel** label : {&rating_, &streaks_, &sections_, &themes_[0], &themes_[1]}) {
            *label = new TLabel(form_.get());
            (*label)->SetBounds(8, top, 0, 18);
            top += 20;
        }
        course_ = new TPlot(form_.get());
        course_->SetBounds(8, top + 4, kWidth - 16, kPlotHeight);
        attempts_ = new TListBox(form_.get());
        attempts_->SetBounds(8, top + kPlotHeight + 12, kWidth - 16, kListHeight);
        attempts_->OnClick = [this] { OpenAttempt(attempts_->ItemIndex()); };
        form_->SetClientSize(kWidth, top + kPlotHeight + kListHeight + 20);
    }
    // Filled before it is shown, but after the controls exist, since RefreshRecord does nothing
    // without a form.
    RefreshRecord();
    form_->Show();
}

void TrainerView::RefreshRecord()
{
    if (!form_)
        return;
    const std::vector<files::Attempt> history = KnowAll();
    const int today = train::DayNumber(host_.today()).value_or(0);
    const train::PlayerRecord record = coach_.Read(history);
    const train::DayStreak days = train::DaysInARow(history, DailyStones, today);
    int due = 0;
    // Adds 1 for each review due today or overdue: with today 100, due days 98, 100 and 101 give
    // 2.
    for (const auto& [stones, review] : record.reviews)
        due += review.due <= today;
    const bool dailySolved = train::SolvedOn(history, DailyStones(today), today);
    rating_->SetCaption(lang::Text::Verbatim("%1    %2")
                            .Arg(train::RatingText(record.rating))
                            .Arg(train::DailyText(DailyOf(today), dailySolved)));
    streaks_->SetCaption(train::StreaksText(record, days, due));
    sections_->SetCaption(train::SectionsText(record));
    // The motifs are split over two labels, an odd one going to the second: 7 motifs would give 0
    // to 2 and 3 to 6.
    themes_[0]->SetCaption(train::ThemesText(record, 0, kMotifCount / 2 - 1));
    themes_[1]->SetCaption(train::ThemesText(record, kMotifCount / 2, kMotifCount - 1));
    std::vector<double> course;
    for (const train::RatingPoint& p : record.course)
        course.push_back(p.rating.rating);
    course_->SetValues(std::move(course));
    // Row i of the list must be shown_[i], as OpenAttempt looks the clicked row up there; both are
    // refilled together in the same order.
    shown_.assign(history.rbegin(), history.rend());
    attempts_->Clear();
    for (const files::Attempt& a : shown_)
        attempts_->Add(train::AttemptText(a));
}

// A past attempt's problem: in its own collection where that still holds
// it, else wherever the player has it.
void TrainerView::OpenAttempt(int row)
{
    if (row < 0 || row >= static_cast<int>(shown_.size()))
        return;
    const files::Attempt a = shown_[static_cast<size_t>(row)];
    // The attempt's folder may no longer be among those KnowAll gathers, so it is made known
    // before the search.
    coach_.KnowFolder(a.folder);
    const std::optional<train::Problem> there = coach_.Find(a.stones, a.folder);
    if (there)
        Play(*there);
    else
        host_.tell(lang::Tr("Trainer", "この問題のある問題集が見つかりません").Str());
}
