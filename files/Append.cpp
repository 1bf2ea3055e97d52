// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/Append.h"

#include <cstring>

#include "files/InputFile.h"
#include "files/ProblemFile.h"
#include "files/ProgressFile.h"

namespace files {

lang::Text AppendProblem(const std::filesystem::path& folder, GameState& gs, const int32_t (&record)[16][16],
                         const std::string& author)
{
    // Tested before anything in gs changes, so the new slot n never goes past kMaxProblems.
    if (gs.collection.problemCount >= kMaxProblems)
        return lang::Tr("Files", "この問題集はいっぱいです (%1 問)").Arg(kMaxProblems);
    // Read before gs is touched: a failure here can return at once with nothing to take back.
    std::optional<std::string> problems = ReadWholeFile(folder / kProblemFileName, kMaxProblemFileBytes);
    if (!problems)
        return lang::Tr("Files", "問題ファイルが読めません");
    const int n = gs.collection.problemCount + 1;
    std::memcpy(gs.collection.problemBoard[n], record, sizeof record);
    gs.collection.problemAuthor[n] = author;
    gs.progress.solvedDate[n] = kUnsolvedText;
    gs.progress.solved[n] = 0;
    gs.collection.problemCount = n;
    lang::Text failure;
    if (const SaveResult saved = SaveProgress(folder / kProgressFileName, gs.progress, n);
        saved != SaveResult::Ok)
        failure = SaveMessage(saved);
    else {
        // Without a newline at the end of the old text, the new record would run on from the last
        // line of the old one.
        if (!problems->empty() && problems->back() != '\n')
            *problems += '\n';
        if (ReplaceFile(folder / kProblemFileName, *problems + ProblemRecordText(record, author)) != SaveResult::Ok)
            failure = lang::Tr("Files", "問題ファイルが書き込めません");
    }
    if (!failure.Empty()) {
        // Lowering the count is enough to undo the change: slot n keeps the new board, author and
        // progress line, but lies past the count, and the next append overwrites it.
        gs.collection.problemCount = n - 1;
        return failure;
    }
    return {};
}

}  // namespace files
