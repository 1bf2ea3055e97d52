// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "compose/Pack.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

#include "files/ProblemFile.h"
#include "files/ProgressFile.h"
#include "files/SafeWrite.h"
#include "files/TextCodec.h"

namespace compose {

namespace {

namespace fs = std::filesystem;

// The problems are the generator's own work, and say so.
constexpr const char* kAuthor = "ポルカラ";

const std::set<std::string>& ShippedKeys()
{
    static const std::set<std::string> keys = [] {
        std::set<std::string> k;
        auto gs = std::make_unique<GameState>();
        std::istringstream in{std::string(ShippedCollection())};
        if (files::ReadProblemFile(in, gs->collection) != lsOk)
            return k;
        for (int n = 1; n <= gs->collection.problemCount; ++n) {
            Position pos;
            ForEachPoint([&](int x, int y) { pos.cell[x][y] = gs->collection.problemBoard[n][x][y]; });
            k.insert(StonesKey(pos));
        }
        return k;
    }();
    return keys;
}

std::string CollectionText(const std::vector<Problem>& problems)
{
    std::string text;
    for (const Problem& p : problems)
        text.append("[").append(kAuthor).append("]\n").append(PositionText(p.position));
    return text;
}

// What a level's problems must be, and what brings them sooner: the
// level's difficulty and kinds of key, and the kind its difficulty follows
// kept first (DIFFICULTY.md). A level that takes only some kinds of key
// starts every candidate from three black stones in a line that White
// closes at one end: the four at hand gives the four-three second stone that
// most candidates lack (measured at 初級 and 上級: twice as many problems an
// hour; at 中級, which takes every kind, no faster, so its candidates stay
// varied).
void AimAt(const Section& level, Generator::Aims& aims)
{
    aims.least = level.least, aims.most = level.most;
    aims.favoured = level.favoured, aims.kinds = level.kinds;
    if (level.kinds != kAnyKind)
        aims.richShare = 0, aims.lineShare = 100;
}

}  // namespace

std::string StonesKey(const Position& pos)
{
    std::string best;
    for (int s = 0; s < 8; ++s) {
        std::string key(kBoardSize * kBoardSize, '.');
        ForEachPoint([&](int x, int y) {
            const int32_t c = pos.cell[x][y];
            if (c != ceBlack && c != ceWhite && c != cePresetWhite)
                return;
            const TPoint t = Transform({x, y}, s);
            key[static_cast<size_t>((t.x - 1) * kBoardSize + t.y - 1)] = c == ceBlack ? 'X' : 'O';
        });
        if (best.empty() || key < best)
            best = std::move(key);
    }
    return best;
}

bool IsShipped(const Position& pos) { return ShippedKeys().contains(StonesKey(pos)); }

std::optional<std::vector<Problem>> MakePack(const PackRequest& request, const Progress& progress, int workers)
{
    const int count = std::clamp(request.count, 1, kMaxProblems);
    workers = std::clamp(workers, 1, 16);
    ShippedKeys();  // built once, before the workers share it

    std::mutex mutex;
    std::vector<Problem> made;
    std::set<std::string> keys;
    bool cancelled = false;
    // Under the mutex: whether this worker goes on.
    auto goOn = [&] {
        if (!cancelled && std::ssize(made) < count && progress && !progress(static_cast<int>(made.size()), count))
            cancelled = true;
        return !cancelled && std::ssize(made) < count;
    };
    auto work = [&](uint32_t seed) {
        Generator generator(seed);
        Generator::Aims aims = kEconomyAims;
        aims.mostAdded = kMostIdlePerProblem;
        AimAt(SectionOf(request.level), aims);
        // A stretch evens the counts with white stoppers that are rarely all
        // needed: a problem made so keeps more than one idle stone as a rule,
        // and the time it takes is better spent on new candidates.
        aims.stretch = 0;
        generator.SetAims(aims);
        for (;;) {
            {
                std::lock_guard lock(mutex);
                if (!goOn())
                    return;
            }
            Problem p;
            if (!generator.Make(p) || std::ssize(p.idle) > kMostIdlePerProblem || IsShipped(p.position))
                continue;
            std::string key = StonesKey(p.position);
            std::lock_guard lock(mutex);
            if (std::ssize(made) < count && keys.insert(std::move(key)).second) {
                made.push_back(std::move(p));
                if (progress && !progress(static_cast<int>(made.size()), count))
                    cancelled = true;
            }
        }
    };
    if (workers == 1) {
        work(request.seed);
    } else {
        std::vector<std::thread> threads;
        for (int w = 0; w < workers; ++w)
            threads.emplace_back(work, request.seed + static_cast<uint32_t>(w) * 7919u);
        for (std::thread& t : threads)
            t.join();
    }
    if (cancelled)
        return std::nullopt;
    std::stable_sort(made.begin(), made.end(),
                     [](const Problem& a, const Problem& b) { return a.difficulty < b.difficulty; });
    return made;
}

namespace {

// Where a pack folder goes: the folder itself, without a trailing slash, and
// the pattern of the temporary sibling it is made in first.
struct PackPlace {
    fs::path target, parent;
    std::string temp;
    explicit PackPlace(const std::string& folder) : target(fs::path(folder).lexically_normal())
    {
        if (!target.has_filename() && target.has_relative_path())
            target = target.parent_path();
        parent = target.has_parent_path() ? target.parent_path() : fs::path(".");
        temp = (parent / ("." + target.filename().string() + ".XXXXXX")).string();
    }
    std::string Taken() const
    {
        std::error_code ec;
        if (fs::exists(fs::symlink_status(target, ec)) &&
            !(fs::is_directory(fs::symlink_status(target, ec)) && fs::is_empty(target, ec)))
            return target.string() + " exists and is not an empty folder";
        return {};
    }
    // Makes the temporary folder, its name in temp; an error text on failure.
    std::string MakeTemp()
    {
        if (::mkdtemp(temp.data()) == nullptr)
            return "cannot make a folder in " + parent.string() + ": " + std::strerror(errno);
        return {};
    }
};

}  // namespace

std::string PackFolderError(const std::string& folder)
{
    PackPlace place(folder);
    std::string error = place.Taken();
    if (error.empty() && (error = place.MakeTemp()).empty()) {
        std::error_code ec;
        fs::remove(place.temp, ec);
    }
    return error;
}

std::string WritePack(const std::vector<Problem>& problems, const std::string& folder)
{
    if (problems.empty() || std::ssize(problems) > kMaxProblems)
        return "a collection holds 1 to " + std::to_string(kMaxProblems) + " problems";
    PackPlace place(folder);
    if (std::string taken = place.Taken(); !taken.empty())
        return taken;
    const std::optional<std::string> text = files::Utf8ToCp932(CollectionText(problems));
    if (!text)
        return "the collection's text has no code page 932 form";
    if (std::string refused = place.MakeTemp(); !refused.empty())
        return refused;
    const std::string& temp = place.temp;
    std::string error;
    if (!files::CreateNewFile(fs::path(temp) / files::kProblemFileName, *text))
        error = "cannot write " + std::string(files::kProblemFileName);
    else if (!files::EnsureProgressFile(temp))
        error = "cannot write " + std::string(files::kProgressFileName);
    // rename(2) puts a folder in the place of an empty one in one step.
    else if (std::rename(temp.c_str(), place.target.c_str()) != 0)
        error = "cannot make " + place.target.string() + ": " + std::strerror(errno);
    if (!error.empty()) {
        std::error_code ec;
        fs::remove_all(temp, ec);
        return error;
    }
    files::SyncFolder(place.parent);
    return {};
}

}  // namespace compose
