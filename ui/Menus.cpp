// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// The whole menu bar from one table, in the order it shows. A new command is
// one row here and its handler; a new board mark one row with its settings
// key and its drawing.
#include "ui/Menus.h"
#include "ui/MainWindow.h"

using namespace porkar;

namespace {

constexpr MenuRow kMenuBar[] = {
    {0, &TForm1::game, "ゲーム(&G)", &TForm1::gameClick},
    {1, &TForm1::sentaku, "問題選択(&M)", &TForm1::sentakuClick},
    {1, &TForm1::oto, "サウンド(&S)"},
    {2, &TForm1::son, "ON(&N)", &TForm1::sonClick},
    {2, &TForm1::soff, "OFF(&F)", &TForm1::soffClick},
    {1, &TForm1::owari, "終了(&Q)", &TForm1::owariClick},
    {0, &TForm1::tasuke, "ヒント(&T)"},
    {1, &TForm1::hinto, "ヒント(&H)", &TForm1::hintoClick, "Ctrl+H"},
    {1, &TForm1::kaitou, "解答を見る(&A)", &TForm1::kaitouClick},
    {1, &TForm1::kaisetsu, "解説(&E)", &TForm1::kaisetsuClick},
    {1, &TForm1::modosu, "一手戻す(&U)", &TForm1::modosuClick, "Ctrl+Z"},
    {1, &TForm1::seiseki, "成績(&R)", &TForm1::seisekiClick},
    {0, &TForm1::hyouji, "表示(&V)"},
    {1, &TForm1::zahyou, "座標(&Z)", nullptr, nullptr, "marks/coordinates"},
    {1, &TForm1::saigo, "最後の手(&L)", nullptr, nullptr, "marks/lastMove"},
    {1, &TForm1::kinshu, "禁手点(&K)", nullptr, nullptr, "marks/forbidden"},
    {1, &TForm1::kachisuji, "勝ち筋(&W)", nullptr, nullptr, "marks/winningLine"},
    {1, &TForm1::kopii, "手順をコピー(&C)", &TForm1::kopiiClick, "Ctrl+C"},
    {0, &TForm1::korekushon, "コレクション(&C)"},
    {1, &TForm1::hiraku, "開く…(&O)", &TForm1::hirakuClick},
    {1, &TForm1::atarashii, "新しい問題集…(&N)", &TForm1::atarashiiClick},
    {1, nullptr},
    {1, &TForm1::tsukuru, "問題を作る(&M)", &TForm1::tsukuruClick},
    {1, &TForm1::kuwaeru, "問題集に加える…(&A)", &TForm1::kuwaeruClick},
    {1, &TForm1::kakidasu, "盤面を書き出す…(&X)", &TForm1::kakidasuClick},
    {1, &TForm1::yameru, "作るのをやめる(&Q)", &TForm1::yameruClick},
    {0, &TForm1::herupu, "ヘルプ(&H)", &TForm1::herupuClick},
};

}  // namespace

std::span<const MenuRow> MenuBar() { return kMenuBar; }

void TForm1::CreateMenus(const std::string& settingsFile)
{
    settings_ = std::make_unique<TSettings>(settingsFile);
    MainMenu1 = new TMainMenu(this);
    TMenuItem* parents[3] = {};
    for (const MenuRow& row : kMenuBar) {
        if (row.item == nullptr) {
            CreateRecentItems(parents[row.depth - 1]);
            continue;
        }
        TMenuItem* item = new TMenuItem(this);
        this->*row.item = item;
        item->SetCaption(row.caption);
        if (row.shortcut)
            item->SetShortcut(row.shortcut);
        if (row.settingsKey) {
            item->SetChecked(settings_->ReadBool(row.settingsKey, false));
            item->OnClick = [this, item] { OptionClick(item); };
        } else if (row.onClick) {
            item->OnClick = [this, handler = row.onClick] { (this->*handler)(); };
        }
        if (row.depth == 0)
            MainMenu1->Add(item);
        else
            parents[row.depth - 1]->Add(item);
        parents[row.depth] = item;
    }
    son->SetChecked(true);  // until the progress file says otherwise
    RefreshRecent();
    UpdateEditorMenu();
}
