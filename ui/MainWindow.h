// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's one window: it holds one play session (play/Session.h), which
// owns everything of the collection and the attempt that is not a widget,
// the controls and menu, and every handler, split by concern: MainWindow.cpp
// the controls, Menus.cpp the menu bar, Drawing.cpp the board picture,
// Marks.cpp the board's optional marks, Attempt.cpp an attempt at a problem,
// Keyboard.cpp the keys, Help.cpp the help for a stuck player, Explain.cpp
// the explanation, Collection.cpp other collections, Editor.cpp composing a
// problem, Language.cpp the language of the texts, Shell.cpp start-up and
// the ways out.
#pragma once

#include "compose/Pack.h"
#include "files/FolderLock.h"
#include "files/History.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Grid.h"
#include "platform/Menus.h"
#include "platform/MiniBoard.h"
#include "platform/ProgressBox.h"
#include "platform/Settings.h"
#include "platform/Timer.h"
#include "play/Attempt.h"
#include "play/Editor.h"
#include "play/Explanation.h"
#include "play/Help.h"
#include "play/Session.h"
#include "rules/GameState.h"
#include "ui/ExplanationView.h"
#include "ui/Geometry.h"
#include "ui/ProgressView.h"
#include "ui/Trainer.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace porkar {
class TWorker;
}

// The window's caption and the application's title; the version is the
// project's, from the build.
inline lang::Text GameTitle() { return lang::Tr("Window", "ポルカラVer%1").Arg(std::string(PORKAR_VERSION_TEXT)); }

class TForm1 : public porkar::TForm {
public:
    // Builds the controls and runs FormCreate; the data files are read from
    // folder (the working folder in the game).
    // settingsFile empty: the player's own settings file.
    explicit TForm1(std::filesystem::path folder = ".", const std::string& settingsFile = {});
    // A pack being made is given up: its worker ends before the window goes.
    ~TForm1() override;

    // Controls, in creation order. Image1 starts as an empty picture and
    // then refers to the face that is shown.
    porkar::TLabel* Label1 = nullptr;
    porkar::TLabel* Label2 = nullptr;
    porkar::TImage* Image1 = nullptr;
    porkar::TImage* Image2 = nullptr;
    porkar::TImage* Image3 = nullptr;
    porkar::TImage* Image4 = nullptr;
    porkar::TImage* Image5 = nullptr;
    porkar::TButton* Button1 = nullptr;
    porkar::TButton* Button2 = nullptr;
    porkar::TButton* Button3 = nullptr;
    porkar::TButton* Button4 = nullptr;
    porkar::TListBox* ListBox1 = nullptr;
    porkar::TMainMenu* MainMenu1 = nullptr;
    porkar::TMenuItem* game = nullptr;
    porkar::TMenuItem* sentaku = nullptr;
    porkar::TMenuItem* oto = nullptr;
    porkar::TMenuItem* son = nullptr;
    porkar::TMenuItem* soff = nullptr;
    porkar::TMenuItem* owari = nullptr;
    porkar::TMenuItem* herupu = nullptr;
    // The help menu for a stuck player, between the game and the help.
    porkar::TMenuItem* tasuke = nullptr;
    porkar::TMenuItem* hinto = nullptr;
    porkar::TMenuItem* kaitou = nullptr;
    porkar::TMenuItem* kaisetsu = nullptr;
    porkar::TMenuItem* korekushon = nullptr;
    porkar::TMenuItem* hiraku = nullptr;
    porkar::TMenuItem* atarashii = nullptr;
    std::vector<porkar::TMenuItem*> recentItems;
    // Composing a problem; all but the first shown only while composing.
    porkar::TMenuItem* tsukuru = nullptr;
    porkar::TMenuItem* kuwaeru = nullptr;
    porkar::TMenuItem* kakidasu = nullptr;
    porkar::TMenuItem* yameru = nullptr;
    // The trainer's menu; its items and its record window are the trainer's.
    porkar::TMenuItem* renshuu = nullptr;
    porkar::TWorker* Worker1 = nullptr;  // the composer's verdicts
    // Making a new pack: its worker, its progress box and the timer that
    // brings the worker's count to the box.
    porkar::TWorker* PackWorker = nullptr;
    porkar::TProgressBox* Progress1 = nullptr;
    porkar::TTimer* PackTimer = nullptr;
    porkar::TMenuItem* modosu = nullptr;
    porkar::TMenuItem* seiseki = nullptr;
    // The board's optional marks, remembered in the settings file.
    porkar::TMenuItem* hyouji = nullptr;
    porkar::TMenuItem* zahyou = nullptr;
    porkar::TMenuItem* saigo = nullptr;
    porkar::TMenuItem* kinshu = nullptr;
    porkar::TMenuItem* kachisuji = nullptr;
    porkar::TMenuItem* kopii = nullptr;
    // The language of every text, remembered in the settings file.
    porkar::TMenuItem* gengo = nullptr;
    porkar::TMenuItem* nihongo = nullptr;
    porkar::TMenuItem* eigo = nullptr;
    porkar::TTimer* Timer1 = nullptr;

    // The trainer: its menu's commands and its record window.
    TrainerView& Trainer() { return *trainer_; }

    // The play the window shows.
    play::Session& Session() { return session_; }
    const play::Session& Session() const { return session_; }

    // The window's own state beside the game's.
    int32_t wi = 0;           // pixels per grid step (client height div 17)
    int32_t stoneRadius = 0;  // radius of a drawn stone in pixels

    // Event handlers.
    void FormCreate();
    void FormPaint();
    void FormResize();
    void FormMouseDown(porkar::TMouseButton button, int X, int Y);
    void FormCloseQuery(bool& canClose);
    void Button1MouseDown(porkar::TMouseButton button);
    void Button2MouseDown(porkar::TMouseButton button);
    void Button3Click();
    void Button4Click();
    void ListBox1Click();
    void gameClick();
    void sentakuClick();
    void sonClick();
    void soffClick();
    void owariClick();
    void herupuClick();
    void Timer1Timer();
    void hintoClick();
    void kaitouClick();
    void kaisetsuClick();
    void hirakuClick();
    void atarashiiClick();
    // Plays the collection in folder from now on: the current one saved as
    // the way out saves it, the folder's lock taken, its files loaded. False,
    // with the reason told and the current collection kept, when it cannot.
    bool OpenCollection(const std::filesystem::path& folder);
    void tsukuruClick();
    void kuwaeruClick();
    void kakidasuClick();
    void yameruClick();
    bool Editing() const { return session_.Editing(); }
    const std::optional<play::Verdict>& ShownVerdict() const { return session_.ShownVerdict(); }
    void modosuClick();
    void seisekiClick();
    void HintTimerTimer();
    void OptionClick(porkar::TMenuItem* option);
    void kopiiClick();
    void nihongoClick();
    void eigoClick();
    // Shows every text in the language code ("ja" or "en") for this run,
    // without remembering it; false, and nothing changed, for another code.
    bool UseLanguage(const std::string& code);
    void FormKeyDown(porkar::TKey key, bool& handled);

    void SetupProblem();
    void DrawBoard();
    void DrawBlackStone(int x, int y);
    void DrawWhiteStone(int x, int y);
    void DrawMarkerStone(int x, int y);

    // The help's own window and state, for the tests.
    porkar::TTimer* HintTimer = nullptr;
    std::optional<TPoint> ShownHint() const { return session_.HintShown(); }
    std::optional<TPoint> Cursor() const { return cursor_; }
    porkar::TForm* ProgressForm() const { return progress_.Form(); }
    porkar::TForm* ExplanationForm() const { return explanation_.Form(); }
    porkar::TListBox* ExplanationList() const { return explanation_.List(); }
    porkar::TMiniBoard* ExplanationPicture() const { return explanation_.Picture(); }
    porkar::TLabel* ProgressTitle() const { return progress_.Title(); }
    porkar::TLabel* ProgressSections() const { return progress_.Sections(); }
    porkar::TTileGrid* ProgressGrid() const { return progress_.Grid(); }

    // Ways of ending the process and of telling the user, replaceable so
    // that tests can watch them instead of losing the test process.
    std::function<void(int status)> exitProcess;
    std::function<void(const std::string& text)> showMessage;
    std::function<bool(const std::string& question)> ask;
    std::function<std::string(const std::string& caption)> chooseFolder;
    std::function<std::optional<std::string>(const std::string& question, const std::string& start)> askText;
    std::function<std::string()> chooseSaveFile;
    // Asks for a new pack's level and size, the level startChoice (from 0) shown first.
    std::function<std::optional<porkar::ChoiceAndNumber>(int startChoice)> askPack;
    std::function<std::optional<std::vector<compose::Problem>>(const compose::PackRequest&, const compose::Progress&)>
        makePack;
    // Where new packs are made, one folder each.
    std::filesystem::path packsFolder;
    std::function<void(const std::string& path)> playSound;
    std::function<std::string()> today;

    const std::filesystem::path& Folder() const { return session_.Folder(); }

    // The folder's lock, when this game holds it.
    std::unique_ptr<files::FolderLock> folderLock;

private:
    void CreateControls();
    bool SaveProgress();
    void SaveChange();
    void ReportLoadStatus();
    void Quit();
    void ChooseSound(porkar::TMenuItem* chosen, porkar::TMenuItem* other);
    void SwitchFace(porkar::TImage* face);
    void DrawBox(bool black);
    // used: the side's stones on the board, the attempt's count when negative.
    void DrawBoxStones(bool black, int used = -1);
    void RepaintBox(bool black, int used = -1);
    void PlayStoneSound();
    void StepToProblem(int problem);
    void ShowAttempt();
    // What the window shows of the game; every change goes through the session.
    const GameState& Game() const { return session_.Game(); }
    bool Busy() const;
    porkar::TImage* FaceImage(play::Face face) const;
    play::Face FaceOf(const porkar::TImage* image) const;
    void PutBlackStone(int x, int y);
    void DrawHintMark(TPoint p);
    void ClearHint();
    bool StopPlayback();
    void ShowExplained(int index);
    void ExplainTick();
    bool StopExplained();
    void UpdateCommands();
    void RefreshProgress();
    // A problem chosen in one of the side windows, unless a line is playing.
    void StepFromView(int problem);
    void CloseExplanation();
    void CreateMenus(const std::string& settingsFile);
    void ChooseLanguage(const std::string& code);
    std::string RememberedLanguage() const;
    void CreateRecentItems(porkar::TMenuItem* menu);
    void CreateTrainer();
    std::vector<std::filesystem::path> KnownCollections() const;
    bool PlayProblem(const std::filesystem::path& folder, int n);
    void CreatePackMaking();
    void FinishPack(bool made, const std::string& failure, const std::filesystem::path& folder);
    void StopWorkers();
    void RefreshRecent(const std::filesystem::path& opened = {});
    void UpdateEditorMenu();
    void EditPress(int x, int y, bool white);
    void ShowComposition();
    lang::Text AppendComposition(const std::filesystem::path& folder, const std::string& author);
    bool AnyMarkShown() const;
    void DrawMarks();
    void DrawCoordinates();
    void DrawRing(TPoint p, int radius, porkar::TColor color);

    play::Session session_;
    std::filesystem::path startFolder_;  // the collection the game began with
    std::unique_ptr<TrainerView> trainer_;
    bool loadReported_ = false;
    Layout layout_;  // of the last full redraw
    ProgressView progress_{[this](int n) { StepFromView(n); }};
    std::unique_ptr<porkar::TSettings> settings_;
    std::optional<TPoint> cursor_;  // shown once the keyboard is used
    TPoint cursorAt_{8, 8};         // where it comes back
    ExplanationView explanation_{{[this](int index) { ShowExplained(index); }, [this] { return StopPlayback(); }}};
    // Shared with the pack's worker: the cancel request and the problems made.
    std::shared_ptr<std::atomic<bool>> packCancel_;
    std::shared_ptr<std::atomic<int>> packDone_;
};
