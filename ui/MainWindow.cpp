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

// Builds the main window and connects it to the rest of the game, then handles the sound setting
// and the face on show. The constructor first fills the hooks through which handlers reach
// dialogs, sound, the date and process exit, then creates the controls and menus, and applies the
// remembered language last. Positions given here are provisional, since DrawBoard places the
// controls again from the window's height. Image1 is shared state: it points at the current face,
// and SwitchFace moves it.
TImage* MakeFace(TForm* owner, const char* resource, int left, int top, int width, int height)
{
    auto* image = new TImage(owner);
    if (resource)
        image->LoadFromFile(resource);
    image->SetBounds(left, top, width, height);
    // Faces start hidden because SwitchFace hides just the current one; another left visible would
    // stay on the board.
    image->SetVisible(false);
    image->SetEnabled(false);
    return image;
}

TButton* MakeButton(TForm* owner, const lang::Text& caption, int left, int top, int tabOrder)
{
    auto* button = new TButton(owner);
    button->SetCaption(caption);
    // A starting size only: at the initial height of 333 DrawBoard makes the buttons 66 by 28.
    button->SetBounds(left, top, 41, 17);
    button->SetTabOrder(tabOrder);
    return button;
}

}  // namespace

// The folder is moved into session_, so code in the body must ask session_.Folder() for it.
TForm1::TForm1(std::filesystem::path folder, const std::string& settingsFile) : session_(std::move(folder))
{
    hooks_.exitProcess = [](int status) { std::exit(status); };
    // Application and the translated title are looked up when a dialog opens, not here, so
    // Application need not be set until then.
    hooks_.showMessage = [](const std::string& text) { Application->MessageBox(text, lang::Tr("Window", "ポルカラ").Str()); };
    hooks_.ask = [](const std::string& question) { return Application->Ask(question, lang::Tr("Window", "ポルカラ").Str()); };
    hooks_.chooseFolder = [this](const std::string& caption) {
        return Application->ChooseFolder(caption, session_.Folder().string());
    };
    hooks_.askText = [](const std::string& question, const std::string& start) {
        return Application->AskText(question, lang::Tr("Window", "ポルカラ").Str(), start);
    };
    hooks_.chooseSaveFile = [this] {
        return Application->ChooseSaveFile(lang::Tr("Editor", "盤面を書き出す").Str(), session_.Folder().string());
    };
    hooks_.playSound = [](const std::string& path) { PlayWaveSync(path); };
    hooks_.today = [] { return files::TodayText(); };
    // The session asks through the hook rather than holding its own copy, so replacing
    // hooks_.today later changes the session's date too.
    session_.SetToday([this] { return hooks_.today(); });

    CreateControls();
    CreateMenus(settingsFile);
    CreatePackMaking();
    CreateTrainer();
    FormCreate();
    // This reads settings_ and sets check marks on menu items, so it has to follow the creation of
    // both.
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

    controls_.Label1 = new TLabel(this);
    controls_.Label1->SetFontHeight(13);
    controls_.Label1->SetCaption("Label1");
    controls_.Label1->SetLeft(336);
    controls_.Label1->SetTop(112);
    controls_.Label2 = new TLabel(this);
    controls_.Label2->SetFontHeight(13);
    controls_.Label2->SetCaption("Label2");
    controls_.Label2->SetLeft(336);
    controls_.Label2->SetTop(88);
    controls_.Image1 = MakeFace(this, nullptr, 328, 16, 65, 65);
    controls_.Image1->SetVisible(true);  // an empty picture: nothing shows until a face is chosen
    controls_.Image2 = MakeFace(this, ":/assets/face1.bmp", 136, 16, 65, 57);
    controls_.Image3 = MakeFace(this, ":/assets/face2.bmp", 136, 88, 57, 49);
    controls_.Image4 = MakeFace(this, ":/assets/face3.bmp", 136, 152, 57, 57);
    controls_.Image5 = MakeFace(this, ":/assets/face4.bmp", 128, 216, 65, 65);
    // Tab order starts at the next button (0), then goes to previous, retry, quit and the list.
    controls_.Button1 = MakeButton(this, lang::Tr("Window", "＜前へ"), 328, 136, 1);
    controls_.Button2 = MakeButton(this, lang::Tr("Window", "次へ＞"), 376, 136, 0);
    controls_.Button3 = MakeButton(this, lang::Tr("Window", "やり直し"), 328, 160, 2);
    controls_.Button4 = MakeButton(this, lang::Tr("Window", "終了"), 376, 160, 3);
    controls_.ListBox1 = new TListBox(this);
    controls_.ListBox1->SetBounds(216, 64, 73, 97);
    controls_.ListBox1->SetItemHeight(12);
    controls_.ListBox1->SetVisible(false);
    controls_.ListBox1->SetTabOrder(4);

    controls_.Timer1 = new TTimer(this);
    // Other handlers take a running Timer1 as a sign that stones are being played and ignore
    // input, so it must start switched off.
    controls_.Timer1->SetEnabled(false);
    controls_.Timer1->SetInterval(600);

    // These two act on the press itself and receive the mouse button; Page Up and Page Down call
    // the same handlers with the left button.
    controls_.Button1->OnMouseDown = [this](TMouseButton b) { Button1MouseDown(b); };
    controls_.Button2->OnMouseDown = [this](TMouseButton b) { Button2MouseDown(b); };
    controls_.Button3->OnClick = [this] { Button3Click(); };
    controls_.Button4->OnClick = [this] { Button4Click(); };
    controls_.ListBox1->OnClick = [this] { ListBox1Click(); };
    controls_.Timer1->OnTimer = [this] { Timer1Timer(); };
    controls_.HintTimer = new TTimer(this);
    controls_.HintTimer->SetEnabled(false);
    // The hint stays for one interval: the tick calls ClearHint, which switches this timer off
    // again.
    controls_.HintTimer->SetInterval(3000);
    controls_.HintTimer->OnTimer = [this] { HintTimerTimer(); };
    controls_.Worker1 = new TWorker(this);
    // The form's own events are attached after the controls exist, because painting and resizing
    // run DrawBoard, which uses the labels, buttons, faces and list.
    OnPaint = [this] { FormPaint(); };
    OnResize = [this] { FormResize(); };
    OnMouseDown = [this](TMouseButton b, int x, int y) { FormMouseDown(b, x, y); };
    OnCloseQuery = [this](bool& canClose) { FormCloseQuery(canClose); };
    OnKeyDown = [this](TKey key, bool& handled) { FormKeyDown(key, handled); };
}

void TForm1::sonClick() { ChooseSound(menu_.son, menu_.soff); }
void TForm1::soffClick() { ChooseSound(menu_.soff, menu_.son); }

// The progress's sound flag, shown by the two check marks; choosing the
// checked item changes nothing.
void TForm1::ChooseSound(TMenuItem* chosen, TMenuItem* other)
{
    if (chosen->Checked())
        return;
    // PlayStoneSound reads the mark on son, not the session's flag, so marks and flag must change
    // together.
    chosen->SetChecked(true);
    other->SetChecked(false);
    // Choosing soff passes it as chosen, the comparison is false and the sound goes off. The
    // session has the new value before SaveChange runs.
    session_.SetSound(chosen == menu_.son);
    SaveChange();
}

// The face shown changes in three steps so that exactly one is visible.
void TForm1::SwitchFace(TImage* face)
{
    // The old face must be hidden before the pointer moves, or it would remain visible beside the
    // new one. Passing the current face again is harmless, as it is hidden and then shown; a null
    // face is not allowed.
    controls_.Image1->SetVisible(false);
    controls_.Image1 = face;
    controls_.Image1->SetVisible(true);
}

void TForm1::PlayStoneSound()
{
    if (!menu_.son->Checked())
        return;
    Repaint();  // what was drawn must be on the screen while the sound blocks
    hooks_.playSound((session_.Folder() / "PORKAR21.wav").string());
}
