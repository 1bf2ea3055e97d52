// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// porkar21-update: brings a player's game folder to the shipped problem
// collection without losing progress. When the folder's PORKAR21.REN differs
// from the shipped one, the player's two files are kept beside them
// (PORKAR21.REN.old, PORKAR21.DAT.old; .old.2 and on when those hold an
// earlier collection), the shipped problems replace the player's, and every
// solved date goes to the new problem with the same stones, if there is one.
// The sound setting is kept. Dates without such a problem stay in the .old
// copy and are counted in the message.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include "files/ProblemFile.h"
#include "files/ProgressFile.h"

namespace fs = std::filesystem;
using namespace files;

namespace {

std::optional<std::string> Bytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Writes through a temporary file and a rename, so a crash leaves either the
// old file or the whole new one.
bool WriteWhole(const fs::path& file, const std::string& bytes)
{
    const fs::path part = file.string() + ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        if (!(out << bytes) || !out.flush())
            return false;
    }
    std::error_code ec;
    fs::rename(part, file, ec);
    return !ec;
}

// A stone set: what "the same problem" means across collections. Preset
// white counts as white; reply markers are empty points.
std::string Stones(const GameState& gs, int n)
{
    std::string stones;
    ForEachPoint([&](int x, int y) {
        const int32_t code = GameState::BoardCode(gs.problemBoard[n][x][y]);
        stones += code == ceBlack ? 'X' : code == ceWhite || code == cePresetWhite ? 'O' : '.';
    });
    return stones;
}

std::unique_ptr<GameState> Fresh()
{
    auto gs = std::make_unique<GameState>();
    gs->InitBoard();
    gs->InitDirections();
    return gs;
}

int Fail(const std::string& message)
{
    std::fprintf(stderr, "porkar21-update: %s; the problem and progress files are left as they were\n", message.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: porkar21-update SHIPPED_FOLDER GAME_FOLDER\n");
        return 2;
    }
    const fs::path shippedRen = fs::path(argv[1]) / kProblemFileName;
    const fs::path folder = argv[2];
    const fs::path ren = folder / kProblemFileName, dat = folder / kProgressFileName;
    const std::optional<std::string> shipped = Bytes(shippedRen), current = Bytes(ren);
    if (!shipped || !current || *shipped == *current || !fs::exists(dat))
        return 0;  // nothing to carry over: a first start copies the files

    // The slot for the player's two files. A slot whose problem file equals
    // the folder's is an update cut short: its copies are the true old files.
    fs::path oldRen, oldDat;
    for (int i = 1;; ++i) {
        const std::string suffix = i == 1 ? ".old" : ".old." + std::to_string(i);
        oldRen = ren.string() + suffix, oldDat = dat.string() + suffix;
        const bool free = !fs::exists(oldRen) && !fs::exists(oldDat);
        if (free) {
            const std::optional<std::string> progress = Bytes(dat);
            if (!progress || !WriteWhole(oldDat, *progress) || !WriteWhole(oldRen, *current))
                return Fail("cannot keep a copy of the old files");
            break;
        }
        if (Bytes(oldRen) == current && fs::exists(oldDat))
            break;
    }

    auto before = Fresh(), after = Fresh();
    bool soundOn = true;
    if (ReadProblemFile(oldRen, *before) != lsOk || ReadProgressFile(oldDat, *before, soundOn) != lsOk)
        return Fail("the old problem or progress file cannot be read");
    if (ReadProblemFile(shippedRen, *after) != lsOk)
        return Fail("the shipped problem file cannot be read");

    int carried = 0, solvedBefore = 0;
    bool used[kMaxProblems + 1] = {};
    for (int i = 1; i <= before->problemCount; ++i)
        solvedBefore += before->solved[i] == 1;
    for (int n = 1; n <= after->problemCount; ++n) {
        after->solved[n] = 0, after->solvedDate[n] = kUnsolvedText;
        const std::string stones = Stones(*after, n);
        for (int i = 1; i <= before->problemCount; ++i)
            if (!used[i] && before->solved[i] == 1 && Stones(*before, i) == stones) {
                used[i] = true;
                after->solved[n] = 1, after->solvedDate[n] = before->solvedDate[i];
                ++carried;
                break;
            }
    }
    // Progress first: until the problems are replaced, the slot above still
    // marks the update as unfinished and a rerun starts from the copies.
    if (SaveProgress(dat, *after, soundOn) != SaveResult::Ok || !WriteWhole(ren, *shipped))
        return Fail("cannot write the new files");
    std::fprintf(stderr,
                 "porkar21-update: new problem collection; %d of %d solved dates carried over, the old files are "
                 "kept as %s and %s\n",
                 carried, solvedBefore, oldRen.filename().c_str(), oldDat.filename().c_str());
    return 0;
}
