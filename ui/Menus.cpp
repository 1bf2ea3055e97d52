// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// The whole menu bar from one table, in the order it shows. A new command is
// one row here and its handler; a new board mark one row with its settings
// key and its drawing.
#include "ui/Menus.h"
#include "ui/MainWindow.h"

using namespace porkar;

namespace {

// Order matters: a row is added under the nearest earlier row one level up, so a submenu's rows
// must directly follow its heading. Captions stay in their source form here and are translated
// only when the items are built, in CreateMenus.
constexpr MenuRow kMenuBar[] = {
    {0, &MenuItems::game, lang::TrNoop("Menu", "ゲーム(&G)"), &TForm1::gameClick},
    {1, &MenuItems::sentaku, lang::TrNoop("Menu", "問題選択(&M)"), &TForm1::sentakuClick},
    {1, &MenuItems::oto, lang::TrNoop("Menu", "サウンド(&S)")},
    {2, &MenuItems::son, lang::TrNoop("Menu", "ON(&N)"), &TForm1::sonClick},
    {2, &MenuItems::soff, lang::TrNoop("Menu", "OFF(&F)"), &TForm1::soffClick},
    {1, &MenuItems::owari, lang::TrNoop("Menu", "終了(&Q)"), &TForm1::owariClick},
    {0, &MenuItems::tasuke, lang::TrNoop("Menu", "ヒント(&T)")},
    {1, &MenuItems::hinto, lang::TrNoop("Menu", "ヒント(&H)"), &TForm1::hintoClick, "Ctrl+H"},
    {1, &MenuItems::kaitou, lang::TrNoop("Menu", "解答を見る(&A)"), &TForm1::kaitouClick},
    {1, &MenuItems::kaisetsu, lang::TrNoop("Menu", "解説(&E)"), &TForm1::kaisetsuClick},
    {1, &MenuItems::modosu, lang::TrNoop("Menu", "一手戻す(&U)"), &TForm1::modosuClick, "Ctrl+Z"},
    {1, &MenuItems::seiseki, lang::TrNoop("Menu", "成績(&R)"), &TForm1::seisekiClick},
    {0, &MenuItems::hyouji, lang::TrNoop("Menu", "表示(&V)")},
    {1, &MenuItems::zahyou, lang::TrNoop("Menu", "座標(&Z)"), nullptr, nullptr, "marks/coordinates"},
    {1, &MenuItems::saigo, lang::TrNoop("Menu", "最後の手(&L)"), nullptr, nullptr, "marks/lastMove"},
    {1, &MenuItems::kinshu, lang::TrNoop("Menu", "禁手点(&K)"), nullptr, nullptr, "marks/forbidden"},
    {1, &MenuItems::kachisuji, lang::TrNoop("Menu", "勝ち筋(&W)"), nullptr, nullptr, "marks/winningLine"},
    {1, &MenuItems::kopii, lang::TrNoop("Menu", "手順をコピー(&C)"), &TForm1::kopiiClick, "Ctrl+C"},
    // Each language's name in itself, the same whichever is shown.
    {1, &MenuItems::gengo, "言語 / Language(&G)", nullptr, nullptr, nullptr, true},
    {2, &MenuItems::nihongo, "日本語(&J)", &TForm1::nihongoClick, nullptr, nullptr, true},
    {2, &MenuItems::eigo, "English(&E)", &TForm1::eigoClick, nullptr, nullptr, true},
    {0, &MenuItems::korekushon, lang::TrNoop("Menu", "コレクション(&C)")},
    {1, &MenuItems::hiraku, lang::TrNoop("Menu", "開く…(&O)"), &TForm1::hirakuClick},
    {1, &MenuItems::atarashii, lang::TrNoop("Menu", "新しい問題集…(&N)"), &TForm1::atarashiiClick},
    {1, nullptr},
    {1, &MenuItems::tsukuru, lang::TrNoop("Menu", "問題を作る(&M)"), &TForm1::tsukuruClick},
    {1, &MenuItems::kuwaeru, lang::TrNoop("Menu", "問題集に加える…(&A)"), &TForm1::kuwaeruClick},
    {1, &MenuItems::kakidasu, lang::TrNoop("Menu", "盤面を書き出す…(&X)"), &TForm1::kakidasuClick},
    {1, &MenuItems::yameru, lang::TrNoop("Menu", "作るのをやめる(&Q)"), &TForm1::yameruClick},
    {0, &MenuItems::renshuu, lang::TrNoop("Menu", "練習(&R)")},
    {0, &MenuItems::herupu, lang::TrNoop("Menu", "ヘルプ(&H)"), &TForm1::herupuClick},
};

}  // namespace

// The one row with a null item has no settings key either, so callers that walk the table must
// test settingsKey before they follow the item pointer, as OptionClick and AnyMarkShown do.
std::span<const MenuRow> MenuBar() { return kMenuBar; }

void TForm1::CreateMenus(const std::string& settingsFile)
{
    // Opened before the loop, which reads the check items' states from it.
    settings_ = std::make_unique<TSettings>(settingsFile);
    controls_.MainMenu1 = new TMainMenu(this);
    // The latest item at each depth. ON, at depth 2, goes under parents[1], サウンド, which itself
    // went under parents[0], ゲーム. Depths past 2 would need a larger array.
    TMenuItem* parents[3] = {};
    for (const MenuRow& row : kMenuBar) {
        // This row stands for a run of items, not one: at depth 1 it hands over parents[0], the
        // コレクション menu, so they land between 新しい問題集 and 問題を作る. Its null member pointer must not be
        // applied to menu_ below.
        if (row.item == nullptr) {
            CreateRecentItems(parents[row.depth - 1]);
            continue;
        }
        TMenuItem* item = new TMenuItem(this);
        menu_.*row.item = item;
        item->SetCaption(row.verbatim ? lang::Text::Verbatim(row.caption) : lang::Translate("Menu", row.caption));
        if (row.shortcut)
            item->SetShortcut(row.shortcut);
        // A settings key takes precedence over onClick: such a row always toggles through
        // OptionClick, and a handler given beside the key would not be called. An option with no
        // stored value starts unchecked.
        if (row.settingsKey) {
            item->SetChecked(settings_->ReadBool(row.settingsKey, false));
            item->OnClick = [this, item] { OptionClick(item); };
        } else if (row.onClick) {
            item->OnClick = [this, handler = row.onClick] { (this->*handler)(); };
        }
        if (row.depth == 0)
            controls_.MainMenu1->Add(item);
        else
            parents[row.depth - 1]->Add(item);
        // Set for leaves too. A new menu on the bar leaves parents[1] on the previous menu's last
        // item until its own first depth 1 row, so a depth 2 row may not come straight after a
        // depth 0 row.
        parents[row.depth] = item;
    }
    menu_.son->SetChecked(true);  // until the progress file says otherwise
    // Only after the loop, when every item the table names exists in menu_.
    RefreshRecent();
    UpdateEditorMenu();
}
