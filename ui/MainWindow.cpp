// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MainWindow.h"

#include "files/ProgressFile.h"
#include "platform/Application.h"
#include "platform/Sound.h"
#include "platform/Worker.h"

#include <cstdlib>

using namespace porkar;

namespace {

TImage* MakeFace(TForm* owner, const char* resource, int left, int top, int width, int height)
{
    auto* image = new TImage(owner);
    if (resource)
        image->LoadFromFile(resource);
    image->SetBounds(left, top, width, height);
    image->SetVisible(false);
    image->SetEnabled(false);
    return image;
}

TButton* MakeButton(TForm* owner, const lang::Text& caption, int left, int top, int tabOrder)
{
    auto* button = new TButton(owner);
    button->SetCaption(caption);
    button->SetBounds(left, top, 41, 17);
    button->SetTabOrder(tabOrder);
    return button;
}

}  // namespace

TForm1::TForm1(std::filesystem::path folder, const std::string& settingsFile) : session_(std::move(folder))
{
    exitProcess = [](int status) { std::exit(status); };
    showMessage = [](const std::string& text) { Application->MessageBox(text, lang::Tr("Window", "ポルカラ").Str()); };
    ask = [](const std::string& question) { return Application->Ask(question, lang::Tr("Window", "ポルカラ").Str()); };
    chooseFolder = [this](const std::string& caption) {
        return Application->ChooseFolder(caption, session_.Folder().string());
    };
    askText = [](const std::string& question, const std::string& start) {
        return Application->AskText(question, lang::Tr("Window", "ポルカラ").Str(), start);
    };
    chooseSaveFile = [this] {
        return Application->ChooseSaveFile(lang::Tr("Editor", "盤面を書き出す").Str(), session_.Folder().string());
    };
    playSound = [](const std::string& path) { PlayWaveSync(path); };
    today = [] { return files::TodayText(); };
    session_.SetToday([this] { return today(); });

    CreateControls();
    CreateMenus(settingsFile);
    CreatePackMaking();
    CreateTrainer();
    FormCreate();
    UseLanguage(RememberedLanguage());
}

void TForm1::CreateControls()
{
    SetCaption(GameTitle());
    SetLeft(102);
    SetTop(76);
    SetClientSize(553, 333);
    SetFontHeight(12);
    SetIcon(":/assets/porkar21.png");

    Label1 = new TLabel(this);
    Label1->SetFontHeight(13);
    Label1->SetCaption("Label1");
    Label1->SetLeft(336);
    Label1->SetTop(112);
    Label2 = new TLabel(this);
    Label2->SetFontHeight(13);
    Label2->SetCaption("Label2");
    Label2->SetLeft(336);
    Label2->SetTop(88);
    Image1 = MakeFace(this, nullptr, 328, 16, 65, 65);
    Image1->SetVisible(true);  // an empty picture: nothing shows until a face is chosen
    Image2 = MakeFace(this, ":/assets/face1.bmp", 136, 16, 65, 57);
    Image3 = MakeFace(this, ":/assets/face2.bmp", 136, 88, 57, 49);
    Image4 = MakeFace(this, ":/assets/face3.bmp", 136, 152, 57, 57);
    Image5 = MakeFace(this, ":/assets/face4.bmp", 128, 216, 65, 65);
    Button1 = MakeButton(this, lang::Tr("Window", "＜前へ"), 328, 136, 1);
    Button2 = MakeButton(this, lang::Tr("Window", "次へ＞"), 376, 136, 0);
    Button3 = MakeButton(this, lang::Tr("Window", "やり直し"), 328, 160, 2);
    Button4 = MakeButton(this, lang::Tr("Window", "終了"), 376, 160, 3);
    ListBox1 = new TListBox(this);
    ListBox1->SetBounds(216, 64, 73, 97);
    ListBox1->SetItemHeight(12);
    ListBox1->SetVisible(false);
    ListBox1->SetTabOrder(4);

    Timer1 = new TTimer(this);
    Timer1->SetEnabled(false);
    Timer1->SetInterval(600);

    Button1->OnMouseDown = [this](TMouseButton b) { Button1MouseDown(b); };
    Button2->OnMouseDown = [this](TMouseButton b) { Button2MouseDown(b); };
    Button3->OnClick = [this] { Button3Click(); };
    Button4->OnClick = [this] { Button4Click(); };
    ListBox1->OnClick = [this] { ListBox1Click(); };
    Timer1->OnTimer = [this] { Timer1Timer(); };
    HintTimer = new TTimer(this);
    HintTimer->SetEnabled(false);
    HintTimer->SetInterval(3000);
    HintTimer->OnTimer = [this] { HintTimerTimer(); };
    Worker1 = new TWorker(this);
    OnPaint = [this] { FormPaint(); };
    OnResize = [this] { FormResize(); };
    OnMouseDown = [this](TMouseButton b, int x, int y) { FormMouseDown(b, x, y); };
    OnCloseQuery = [this](bool& canClose) { FormCloseQuery(canClose); };
    OnKeyDown = [this](TKey key, bool& handled) { FormKeyDown(key, handled); };
}

void TForm1::sonClick() { ChooseSound(son, soff); }
void TForm1::soffClick() { ChooseSound(soff, son); }

// The progress's sound flag, shown by the two check marks; choosing the
// checked item changes nothing.
void TForm1::ChooseSound(TMenuItem* chosen, TMenuItem* other)
{
    if (chosen->Checked())
        return;
    chosen->SetChecked(true);
    other->SetChecked(false);
    session_.SetSound(chosen == son);
    SaveChange();
}

// The face shown changes in three steps so that exactly one is visible.
void TForm1::SwitchFace(TImage* face)
{
    Image1->SetVisible(false);
    Image1 = face;
    Image1->SetVisible(true);
}

void TForm1::PlayStoneSound()
{
    if (!son->Checked())
        return;
    Repaint();  // what was drawn must be on the screen while the sound blocks
    playSound((session_.Folder() / "PORKAR21.wav").string());
}
