// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/ProblemFile.h"

#include <algorithm>

#include "files/InputFile.h"
#include "files/WordReader.h"

namespace files {

// Reads a problem collection from text and turns single problems back into text. The path overload
// opens the file under its size limit and passes the stream to the other overload, which takes a
// header and then the cells of each record until the words run out. Problems are numbered from 1,
// and a failure midway leaves the records read so far in collection under the old problemCount.
std::string CutAuthor(std::string_view header)
{
    // A missing bracket counts as standing at the end: "[abc" gives p 0 and q 4, so "abc", while
    // "abc]" gives p 4 and q 3, so nothing.
    const size_t p = std::min(header.find('['), header.size());
    const size_t q = std::min(header.find(']'), header.size());
    if (p >= q)
        return {};
    return std::string(header.substr(p + 1, q - p - 1));
}

namespace {
int ReadRecords(std::istream& in, rules::Collection& collection)
{
    WordReader reader(in);
    std::string header;
    int n = 0;
    while (reader.ReadWord(header, kMaxHeaderBytes)) {
        // A clear error beats silently dropping the surplus problems.
        if (n == kMaxProblems)
            return lsBadDataFile;
        ++n;
        collection.problemAuthor[n] = CutAuthor(header);
        for (int y = 1; y <= kBoardSize; ++y) {
            for (int x = 1; x <= kBoardSize; ++x) {
                // The file runs along x first, so the second number of a record lands in [2][1].
                if (!reader.ReadInt(collection.problemBoard[n][x][y]))
                    return lsBadDataFile;
            }
        }
    }
    // ReadWord also returns false for a header it cannot take, so the end of the loop alone does
    // not prove a whole file.
    if (reader.Failed())
        return lsBadDataFile;
    collection.problemCount = n;
    return lsOk;
}

}  // namespace

int ReadProblemFile(std::istream& in, rules::Collection& collection)
{
    try {
        return ReadRecords(in, collection);
    } catch (const std::exception&) {
        // Out of memory.
        return lsBadDataFile;
    }
}

int ReadProblemFile(const std::filesystem::path& file, rules::Collection& collection)
{
    InputFile in(file, kMaxProblemFileBytes);
    switch (in.Status()) {
    case OpenStatus::Ok: break;
    case OpenStatus::TooLarge: return lsBadDataFile;
    case OpenStatus::Missing:
    case OpenStatus::NotRegular: return lsNoProblemFile;
    }
    const int status = ReadProblemFile(in.Stream(), collection);
    // Close runs whatever the status, but its error replaces only a success, so an earlier reason
    // is kept.
    if (!in.Close() && status == lsOk)
        return lsBadDataFile;
    return status;
}

std::string ProblemStones(const rules::Collection& collection, int n)
{
    std::string stones;
    ForEachPoint([&](int x, int y) {
        const int32_t code = rules::Board::BoardCode(collection.problemBoard[n][x][y]);
        // Any other code becomes a dot, which keeps one character per point.
        stones += code == ceBlack ? 'X' : code == ceWhite || code == cePresetWhite ? 'O' : '.';
    });
    return stones;
}

std::string ProblemRecordText(const int32_t (&cell)[16][16], const std::string& author)
{
    std::string record;
    if (author.empty()) {
        // An empty header line would be skipped as whitespace and the first cell taken for the
        // header; "-" holds the place and CutAuthor reads it as no author.
        record.push_back('-');
    } else {
        record.push_back('[');
        record += author;
        record.push_back(']');
    }
    record.push_back('\n');
    for (int y = 1; y <= kBoardSize; ++y) {
        for (int x = 1; x <= kBoardSize; ++x) {
            if (x > 1)
                record += ' ';
            record += std::to_string(cell[x][y]);
        }
        record += "\n";
    }
    return record;
}

}  // namespace files
