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
#include "ui/WindowParts.h"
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

    // The controls, the menu bar's items and the ways out of the window, each
    // a part of its own (ui/WindowParts.h).
    WindowControls& Controls() { return controls_; }
    const WindowControls& Controls() const { return controls_; }
    MenuItems& Menu() { return menu_; }
    const MenuItems& Menu() const { return menu_; }
    WindowHooks& Hooks() { return hooks_; }

    // The trainer: its menu's commands and its record window.
    TrainerView& Trainer() { return *trainer_; }

    // The play the window shows.
    play::Session& Session() { return session_; }
    const play::Session& Session() const { return session_; }

    // Pixels per grid step (client height div 17) and a drawn stone's radius.
    int GridStep() const { return wi; }
    int StoneRadius() const { return stoneRadius; }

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
    std::optional<TPoint> ShownHint() const { return session_.HintShown(); }
    std::optional<TPoint> Cursor() const { return cursor_; }
    porkar::TForm* ProgressForm() const { return progress_.Form(); }
    porkar::TForm* ExplanationForm() const { return explanation_.Form(); }
    porkar::TListBox* ExplanationList() const { return explanation_.List(); }
    porkar::TMiniBoard* ExplanationPicture() const { return explanation_.Picture(); }
    porkar::TLabel* ProgressTitle() const { return progress_.Title(); }
    porkar::TLabel* ProgressSections() const { return progress_.Sections(); }
    porkar::TTileGrid* ProgressGrid() const { return progress_.Grid(); }

    const std::filesystem::path& Folder() const { return session_.Folder(); }

    // The folder's lock, which start-up took for this game.
    void HoldLock(std::unique_ptr<files::FolderLock> lock) { folderLock_ = std::move(lock); }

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
    bool AnyMarkShown() const;
    void DrawMarks();
    void DrawCoordinates();
    void DrawRing(TPoint p, int radius, porkar::TColor color);

    WindowControls controls_;
    MenuItems menu_;
    WindowHooks hooks_;
    // The window's own state beside the game's.
    int32_t wi = 0;           // pixels per grid step (client height div 17)
    int32_t stoneRadius = 0;  // radius of a drawn stone in pixels
    play::Session session_;
    std::unique_ptr<files::FolderLock> folderLock_;  // when this game holds it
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
