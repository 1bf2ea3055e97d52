// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/Record.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <string_view>

#include "files/ProblemFile.h"
#include "solver/Sections.h"

namespace play {

// Groups the history by stones once, then looks each problem up. Problems with identical stones
// share the same attempts, whatever number or folder a line names.
std::vector<ProblemRecord> Records(const GameState& gs, const std::vector<files::Attempt>& history)
{
    // The pointers refer into history, which must not change while the map is in use.
    std::map<std::string, std::vector<const files::Attempt*>> byStones;
    for (const files::Attempt& a : history)
        byStones[a.stones].push_back(&a);
    // One extra entry lets the problem number be the index; a negative count leaves just entry 0.
    std::vector<ProblemRecord> records(static_cast<size_t>(std::max(0, gs.collection.problemCount)) + 1);
    for (int n = 1; n <= gs.collection.problemCount; ++n) {
        ProblemRecord& r = records[static_cast<size_t>(n)];
        bool clean = false, helped = false;
        if (const auto it = byStones.find(files::ProblemStones(gs.collection, n)); it != byStones.end())
            for (const files::Attempt* a : it->second) {
                // Unsolved attempts count too, but only solves go on to set the flags and the
                // time.
                ++r.attempts;
                if (!a->Solved())
                    continue;
                (a->Helped() ? helped : clean) = true;
                // The first solve seeds the minimum with its own time: solves of 40 and then 25
                // seconds give 40, then 25. Helped solves compete as well.
                r.bestSeconds = std::min(r.bestSeconds.value_or(a->seconds), a->seconds);
            }
        // One clean solve outranks any number of helped ones. The progress flag counts as clean
        // only when the history has no helped solve to explain it.
        if (clean || (gs.progress.solved[n] == 1 && !helped))
            r.standing = Standing::SolvedClean;
        else if (helped)
            r.standing = Standing::SolvedWithHelp;
        else if (r.attempts > 0)
            r.standing = Standing::Tried;
    }
    return records;
}

namespace {

// lupdate finds texts only in the marker calls of the folders it reads: the
// table's names are marked here, and must be its own, in its order.
constexpr const char* kMarkedNames[] = {lang::TrNoop("Record", "初級"), lang::TrNoop("Record", "中級"),
                                        lang::TrNoop("Record", "上級")};
constexpr bool MarkedAsTheTableNames()
{
    // The sizes must match before the loop, which indexes both arrays by the same i.
    if (std::size(kMarkedNames) != std::size(kSections))
        return false;
    // string_view compares the characters; comparing the pointers would not compare the names.
    for (size_t i = 0; i < std::size(kSections); ++i)
        if (std::string_view(kMarkedNames[i]) != kSections[i].name)
            return false;
    return true;
}
static_assert(MarkedAsTheTableNames(), "every section's name is marked for translation");

}  // namespace

lang::Text SectionName(const char* name) { return lang::Translate("Record", name); }

// Records are indexed without a check, so they must cover every section of problemCount.
lang::Text SectionTotals(const std::vector<ProblemRecord>& records, int problemCount)
{
    std::vector<lang::Text> parts;
    int helped = 0;
    for (const Section& s : SectionsOf(problemCount)) {
        int solved = 0;
        for (int n = s.first; n <= s.last; ++n) {
            const Standing st = records[static_cast<size_t>(n)].standing;
            // Each comparison adds 0 or 1; helped runs on across sections while solved starts
            // again in each.
            solved += st == Standing::SolvedClean || st == Standing::SolvedWithHelp;
            helped += st == Standing::SolvedWithHelp;
        }
        // Both ends belong to the section: 31 to 70 is 40 problems. An empty one has last below
        // first.
        if (s.last >= s.first)
            parts.push_back(
                lang::Text::Verbatim("%1 %2/%3").Arg(SectionName(s.name)).Arg(solved).Arg(s.last - s.first + 1));
    }
    // The sections side by side, two spaces apart.
    lang::Text text = parts.empty() ? lang::Text::Verbatim("") : std::move(parts[0]);
    // Each round wraps the text so far as %1, so the parts stay Text until the end.
    for (size_t i = 1; i < parts.size(); ++i)
        text = lang::Text::Verbatim("%1  %2").Arg(std::move(text)).Arg(std::move(parts[i]));
    return lang::Tr("Record", "%1  (助けあり %2)").Arg(std::move(text)).Arg(helped);
}

lang::Text RecordHint(lang::Text problemLine, const ProblemRecord& record)
{
    lang::Text hint = lang::Tr("Record", "%1\n挑戦 %2 回").Arg(std::move(problemLine)).Arg(record.attempts);
    if (record.bestSeconds)
        hint = lang::Tr("Record", "%1  最短 %2 秒").Arg(std::move(hint)).Arg(*record.bestSeconds);
    return hint;
}

// LogAttempt writes these words to the history, so they are data and stay untranslated.
const char* OutcomeWord(int moveOutcome)
{
    switch (moveOutcome) {
    case moSolved: return "solved";
    case moDoubleThree: return "double-three";
    case moDoubleFour: return "double-four";
    case moOverline: return "overline";
    case moOutOfStones: return "out-of-stones";
    case moWhiteFive: return "white-five";
    // Takes in moContinue, which EndUnfinishedAttempt passes for an attempt broken off.
    default: return "abandoned";
    }
}

}  // namespace play
