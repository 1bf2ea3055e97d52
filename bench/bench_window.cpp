// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's costs: a full redraw at two sizes, one whole press on the
// hardest points we know (judgement, reply and drawing; the sound is left
// out), and the start-up to the first paint with the shipped data.
#include "platform/Application.h"
#include "ui/Geometry.h"
#include "ui/MainWindow.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

namespace {

// Set by the first DataFolder call and shared by the whole run, so the windows opened one after
// another work on the same copied files.
QTemporaryDir* g_data = nullptr;

// The shipped collection when it is there, else one empty problem.
std::filesystem::path DataFolder()
{
    if (!g_data) {
        // The windows get a copy in a temporary folder, so what they write there leaves the assets
        // as they are.
        g_data = new QTemporaryDir;
        const std::filesystem::path to = g_data->path().toStdString();
        const std::filesystem::path from = PORKAR_ASSETS_DIR;
        if (std::filesystem::exists(from / "PORKAR21.REN")) {
            // Only the .REN file is checked for; the .DAT file must lie beside it, since copy_file
            // throws when its source is missing.
            std::filesystem::copy_file(from / "PORKAR21.REN", to / "PORKAR21.REN");
            std::filesystem::copy_file(from / "PORKAR21.DAT", to / "PORKAR21.DAT");
        } else {
            std::string record = "x";
            // 225 zeros are one for each of the 15 x 15 points, which makes the board empty.
            for (int i = 0; i < 225; ++i)
                record += " 0";
            std::ofstream(to / "PORKAR21.REN") << record << "\n";
            std::ofstream(to / "PORKAR21.DAT") << "--------\n--------\n";
        }
    }
    return g_data->path().toStdString();
}

std::unique_ptr<TForm1> OpenWindow(int height)
{
    auto form = std::make_unique<TForm1>(DataFolder(), (DataFolder() / "settings.ini").string());
    // The hooks are replaced before Show, so that no sound plays, no message waits for an answer
    // and no exit request ends the run.
    form->Hooks().playSound = [](const std::string&) {};
    form->Hooks().exitProcess = [](int) {};
    form->Hooks().showMessage = [](const std::string&) {};
    form->Session().SetHistoryFile(DataFolder() / "history");  // the player's own history stays out of it
    form->Show();
    // The multiplication comes first because 553 / 333 alone is 1 in integers: height 333 gives
    // width 553, height 1400 gives 2324.
    form->SetClientSize(height * 553 / 333, height);
    // Works off the events that showing and resizing queued, so they do not fall into the timed
    // part.
    for (int i = 0; i < 10; ++i)
        QApplication::processEvents();
    return form;
}

void BM_DrawBoard(benchmark::State& state)
{
    auto form = OpenWindow(static_cast<int>(state.range(0)));
    for (auto _ : state)
        form->DrawBoard();
}
BENCHMARK(BM_DrawBoard)->Arg(333)->Arg(1400)->Unit(benchmark::kMillisecond);

// A crowded board where Black's shapes keep the judge and the four-three
// search busy.
void CrowdedPosition(TForm1& f, unsigned seed)
{
    std::mt19937 rng(seed);
    // Coordinates 3 to 13 keep the stones off the two outer lines; a draw that hits a taken point
    // is repeated without counting.
    std::uniform_int_distribution<int> coord(3, 13);
    for (int placed = 0; placed < 50;) {
        const int x = coord(rng), y = coord(rng);
        if (f.Session().Game().attempt.board[x][y] == ceEmpty) {
            // Every third stone is white, starting with the first: 17 white and 33 black of the
            // 50.
            f.Session().Game().attempt.board[x][y] = placed % 3 == 0 ? ceWhite : ceBlack;
            ++placed;
        }
    }
}

void BM_WholePress(benchmark::State& state)
{
    auto form = OpenWindow(333);
    TForm1& f = *form;
    f.soffClick();
    CrowdedPosition(f, 5);
    int32_t saved[kBoardCells][kBoardCells];
    std::copy(&f.Session().Game().attempt.board[0][0], &f.Session().Game().attempt.board[0][0] + kBoardCells * kBoardCells, &saved[0][0]);
    // A press changes the board and the attempt, so each timed press must start from this same
    // state.
    auto reset = [&] {
        std::copy(&saved[0][0], &saved[0][0] + kBoardCells * kBoardCells, &f.Session().Game().attempt.board[0][0]);
        f.Session().Game().attempt.moveCount = 1;
        f.Session().Game().attempt.gameOver = 0;
        f.Controls().Timer1->SetEnabled(false);
    };
    // The slowest point of this position.
    using Clock = std::chrono::steady_clock;
    std::vector<double> times;
    TPoint hardest{};
    double worst = 0;
    for (int x = 1; x <= kBoardSize; ++x)
        for (int y = 1; y <= kBoardSize; ++y) {
            if (saved[x][y] != ceEmpty)
                continue;
            double us = 1e30;  // best of a few, so that a preemption is not a slow point
            for (int run = 0; run < 5; ++run) {
                reset();
                const auto t0 = Clock::now();
                // FormMouseDown takes pixels, so Centre turns the board point into the middle of
                // its cell at the present grid step.
                f.FormMouseDown(porkar::TMouseButton::mbLeft, Centre(x, f.GridStep()), Centre(y, f.GridStep()));
                us = std::min(us, std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
            }
            times.push_back(us);
            if (us > worst)
                worst = us, hardest = {x, y};
        }
    std::sort(times.begin(), times.end());
    // The benchmark's own time covers the hardest point alone; the other points show only in the
    // counters.
    for (auto _ : state) {
        state.PauseTiming();
        reset();
        state.ResumeTiming();
        f.FormMouseDown(porkar::TMouseButton::mbLeft, Centre(hardest.x, f.GridStep()), Centre(hardest.y, f.GridStep()));
    }
    state.counters["median_point_us"] = times[times.size() / 2];
    state.counters["worst_point_us"] = worst;
    state.counters["hardest_x"] = hardest.x;
    state.counters["hardest_y"] = hardest.y;
}
BENCHMARK(BM_WholePress)->Unit(benchmark::kMicrosecond);

void BM_StartToFirstPaint(benchmark::State& state)
{
    // Called ahead of the loop so that copying the files is not charged to the first start.
    DataFolder();
    for (auto _ : state) {
        auto form = std::make_unique<TForm1>(DataFolder(), (DataFolder() / "settings.ini").string());
        form->Show();
        // A grid step of 0 means the window has not been laid out yet; leaving zero is taken as
        // the end of the start-up.
        while (form->GridStep() == 0)
            QApplication::processEvents();
        // Closing the window and its remaining events stay out of the start-up time.
        state.PauseTiming();
        form.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartToFirstPaint)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // The last argument 0 keeps a platform already set in the environment; it must come before the
    // application, which reads it when constructed.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Built before the benchmarks because their windows need it, and before Initialize so that
    // Qt's own options are already gone from argv.
    porkar::TApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
