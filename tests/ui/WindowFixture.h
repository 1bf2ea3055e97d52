// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// The real window under Qt's offscreen platform, on data files written into a
// temporary folder. Exits, message boxes, sounds and the date are recorded
// instead of acting, so a test sees them without losing its process.
#pragma once

#include "common/Diagram.h"
#include "ui/Geometry.h"
#include "ui/MainWindow.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct TestProblem {
    std::string header;              // code page 932 bytes
    Diagram rows;
    std::vector<CellCode> codes = {};  // extra cell codes (markers)
};

inline std::string RenText(const std::vector<TestProblem>& problems)
{
    std::string text;
    for (const auto& p : problems)
        text += ProblemRecord(p.header, p.rows, p.codes);
    return text;
}

// Black to play at (9, 8) for five; (4, 4) and friends make forbidden shapes.
inline const TestProblem kShapes = {"[A]", {
    "...............",
    "...............",
    "....XX.........",
    "......X........",
    "......X........",
    "...............",
    "...X.X.X.X.....",
    "....XXXX.......",
    "...............",
    "........O......",
    "XXXXX.X........",
}};

class WindowTest : public ::testing::Test {
protected:
    void WriteFile(const std::string& name, const std::string& bytes)
    {
        std::ofstream(Path(name), std::ios::binary) << bytes;
    }
    std::string ReadFile(const std::string& name) const
    {
        std::ifstream in(Path(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::string Path(const std::string& name) const { return dir.filePath(QString::fromStdString(name)).toStdString(); }

    // Problems plus a progress file: the sound word, then one word each.
    void WriteData(const std::vector<TestProblem>& problems, const std::vector<std::string>& progress = {})
    {
        WriteFile("PORKAR21.REN", RenText(problems));
        std::string dat = "--------\n";
        for (size_t n = 0; n < problems.size(); ++n)
            dat += (n < progress.size() ? progress[n] : std::string("--------")) + "\n";
        WriteFile("PORKAR21.DAT", dat);
    }

    TForm1& Open()
    {
        form = std::make_unique<TForm1>(dir.path().toStdString(), Path("settings.ini"));
        form->Hooks().exitProcess = [this](int status) { exitStatus = status; };
        form->Hooks().showMessage = [this](const std::string& text) { messages.push_back(text); };
        form->Hooks().playSound = [this](const std::string&) { ++sounds; };
        form->Hooks().today = [] { return std::string("26/12/16"); };
        form->Session().SetHistoryFile(Path("state/porkar21/history"));
        form->Show();
        Settle();
        return *form;
    }

    static void Settle()
    {
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }

    // A real mouse press on the board point (x, y).
    void PressPoint(int x, int y, Qt::MouseButton button = Qt::LeftButton)
    {
        const int c = form->GridStep();
        QTest::mousePress(form->Client(), button, {}, QPoint(Centre(x, c), Centre(y, c)));
        QTest::mouseRelease(form->Client(), button, {}, QPoint(Centre(x, c), Centre(y, c)));
    }

    // A key as the window system delivers it: to the focus, else the window.
    void Key(Qt::Key key)
    {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : form->Window(), key);
    }

    void Ticks(int n)
    {
        for (int i = 0; i < n && form->Controls().Timer1->Enabled(); ++i)
            form->Controls().Timer1->OnTimer();
    }

    porkar::TColor Pixel(int x, int y) const { return form->Canvas()->Pixel(x, y); }
    porkar::TImage* VisibleFace() const
    {
        porkar::TImage* shown = nullptr;
        int count = 0;
        for (auto* face : {form->Controls().Image2, form->Controls().Image3, form->Controls().Image4, form->Controls().Image5})
            if (face->Visible()) {
                shown = face;
                ++count;
            }
        return count == 1 ? shown : nullptr;
    }

    QTemporaryDir dir;
    std::unique_ptr<TForm1> form;
    std::optional<int> exitStatus;
    std::vector<std::string> messages;
    int sounds = 0;
};
