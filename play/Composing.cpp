// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// A composed problem added to a collection, the open one or another.
#include <memory>

#include "files/Append.h"
#include "files/Opening.h"
#include "files/ProblemFile.h"
#include "files/ProgressFile.h"
#include "play/Attempt.h"
#include "play/Session.h"

namespace play {

// The composition as the next problem of the collection in folder: the
// current collection in memory and on disk, another one under its lock.
lang::Text Session::AppendComposition(const std::filesystem::path& folder, const std::string& author,
                                      const std::function<void(const lang::Text&)>& tell)
{
    std::error_code ec;
    const bool current = std::filesystem::equivalent(folder, folder_, ec);
    std::unique_ptr<files::FolderLock> lock;
    auto other = std::make_unique<GameState>();
    if (!current) {
        if (!std::filesystem::exists(folder / files::kProblemFileName, ec) &&
            !files::CreateNewFile(folder / files::kProblemFileName, ""))
            return lang::Tr("Editor", "問題ファイルが作れません");
        files::FolderOpening opening = files::OpenFolder(folder, true);
        if (opening.outcome == files::FolderOpening::Outcome::Busy)
            return lang::Tr("Window", "ポルカラはすでに起動されています");
        if (opening.outcome == files::FolderOpening::Outcome::Refused)
            return opening.notice;
        if (!opening.notice.Empty())
            tell(opening.notice);
        lock = std::move(opening.lock);
        if (files::LoadProblems(folder, *other) != lsOk)
            return LoadFailureMessage(other->loadStatus);
    }
    GameState& target = current ? state_ : *other;
    if (target.collection.problemCount >= kMaxProblems)
        return lang::Tr("Files", "この問題集はいっぱいです (%1 問)").Arg(kMaxProblems);
    // White's reply rules depend on the slot the problem takes.
    const Verdict v = JudgeComposition(composition_, target.collection.problemCount + 1);
    if (v.kind != VerdictKind::kSound)
        return lang::Tr("Editor", "問題 %1 としては %2").Arg(target.collection.problemCount + 1).Arg(v.text);
    return files::AppendProblem(folder, target, v.record, author);
}

}  // namespace play
