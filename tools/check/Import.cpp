// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Import.h"

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <vector>

#include "files/ProblemFile.h"
#include "files/TextCodec.h"
#include "rules/GameState.h"
#include "rules/Notation.h"

namespace {

constexpr std::string_view kHeader = "Problem ";
constexpr std::string_view kAuthor = ", author ";
constexpr std::string_view kScripted = "Scripted answers:";
// Some editors put one before UTF-8 text.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

struct Board {
    std::string author;
    int headerLine = 0;         // 0: no header yet
    size_t authorColumn = 0;    // where the author starts on the header line
    int32_t cell[16][16] = {};  // [x][y], y from the top
    int rows = 0;               // rows read so far, from the top
};

bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// The whitespace the problem file's reader splits words at.
bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string Where(int line, size_t column, const std::string& what)
{
    return "line " + std::to_string(line) + ", column " + std::to_string(column + 1) + ": " + what;
}

// The user's text inside a message, no more than a line of it: whole UTF-8
// characters as they are, control bytes and any other byte as \xNN (every
// byte beyond ASCII when a lone ASCII byte was wanted).
std::string Shown(std::string_view text, bool asciiOnly = false)
{
    constexpr size_t kMost = 40;
    std::string shown;
    size_t at = 0;
    while (at < text.size() && at < kMost) {
        const auto b = static_cast<unsigned char>(text[at]);
        const size_t length = asciiOnly || b < 0xC2 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : b < 0xF5 ? 4 : 1;
        bool whole = (b < 0x80 || length > 1) && at + length <= text.size();
        for (size_t k = 1; whole && k < length; ++k)
            whole = (static_cast<unsigned char>(text[at + k]) & 0xC0) == 0x80;
        if (!whole || b < 0x20 || b == 0x7F) {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", b);
            shown += hex, ++at;
        } else {
            shown += text.substr(at, length), at += length;
        }
    }
    return at < text.size() ? shown + "..." : shown;
}

// "15  . . X ...": the row label and a space, then 15 cells each after a space.
bool ReadRow(const std::string& text, int line, Board& board, std::string& error)
{
    const int y = board.rows + 1;
    const std::string label = RowName(y);
    size_t at = text.find_first_not_of(' ');
    if (at == std::string::npos) {
        error = Where(line, text.size(), "an empty line inside the board; row " + label + " expected");
        return false;
    }
    if (text.compare(at, label.size(), label) != 0 ||
        (text.size() > at + label.size() && text[at + label.size()] != ' ')) {
        error = Where(line, at, "row " + label + " expected");
        return false;
    }
    at += label.size() + 1;
    for (int x = 1; x <= kBoardSize; ++x) {
        if (at + 1 >= text.size() || text[at] != ' ') {
            error = Where(line, std::min(at, text.size()), "row " + label + " needs 15 points");
            return false;
        }
        const char c = text[++at];
        if (c == 'X')
            board.cell[x][y] = ceBlack;
        else if (c == 'O')
            board.cell[x][y] = ceWhite;
        else if (c == '.' || c == '*' || c == '3' || c == '4' || c == '5' || c == '6')
            board.cell[x][y] = ceEmpty;
        else {
            error = Where(line, at, "'" + Shown({&c, 1}, true) + "' is no point (X O . or a mark of show)");
            return false;
        }
        ++at;
    }
    if (text.find_first_not_of(' ', at) != std::string::npos) {
        error = Where(line, at, "more than 15 points in row " + label);
        return false;
    }
    ++board.rows;
    return true;
}

// " H8->J9 K7->K8": each first stone's scripted White answer. The game puts
// a white stone on the answer's point, so it must not be one of Black's
// (the first stone's own included); on a white stone White gains nothing.
bool ReadScripted(const std::string& text, int line, Board& board, std::string& error)
{
    size_t at = kScripted.size();
    while (true) {
        while (at < text.size() && IsSpace(text[at]))
            ++at;
        const size_t start = at;
        while (at < text.size() && !IsSpace(text[at]))
            ++at;
        if (start == at)
            break;
        const std::string_view word(text.data() + start, at - start);
        const size_t arrow = std::min(word.find("->"), word.size());
        const TPoint from = ParsePointName(word.substr(0, arrow)).value_or(TPoint{});
        const TPoint to = ParsePointName(word.substr(std::min(arrow + 2, word.size()))).value_or(TPoint{});
        std::string wrong;
        if (from.x == 0 || to.x == 0)
            wrong = "is no scripted answer (like H8->J9)";
        else if (board.cell[from.x][from.y] != ceEmpty)
            wrong = "starts from a point with a stone or an answer already";
        else if (to == from || board.cell[to.x][to.y] == ceBlack)
            wrong = "answers on Black's stone";
        if (!wrong.empty()) {
            error = Where(line, start, "'" + Shown(word) + "' " + wrong);
            return false;
        }
        board.cell[from.x][from.y] = rules::Board::EncodeMarker(to);
    }
    return true;
}

// The board's record; an author the file cannot keep as it is is an error.
std::string Record(const Board& board, std::string& error)
{
    std::string author;
    if (!board.author.empty() && board.author != "(none)") {
        const auto cp932 = files::Utf8ToCp932(board.author);
        auto fail = [&](const std::string& what) {
            error = Where(board.headerLine, board.authorColumn, "the author " + Shown(board.author) + " " + what);
            return std::string();
        };
        if (!cp932)
            return fail("has no code page 932 spelling");
        // The reader ends the header at whitespace and the author at the
        // first byte ']', which may be the second of a double-byte character.
        if (std::any_of(cp932->begin(), cp932->end(), [](char c) {
                const auto b = static_cast<unsigned char>(c);
                return b <= 0x20 || b == 0x7F || b == ']';
            }))
            return fail("holds a space, a control character or a byte ']', which the file cannot keep");
        if (cp932->size() + 2 > files::kMaxHeaderBytes)
            return fail("is longer than " + std::to_string(files::kMaxHeaderBytes - 2) + " bytes in code page 932");
        author = *cp932;
    }
    return files::ProblemRecordText(board.cell, author);
}

bool IsColumnLabels(std::string_view text)
{
    return text.find_first_not_of(" ABCDEFGHIJKLMNO") == std::string_view::npos &&
           text.find('A') != std::string_view::npos;
}

bool IsRow(const std::string& text)
{
    const size_t first = text.find_first_not_of(' ');
    return first != std::string::npos && text[first] >= '0' && text[first] <= '9' &&
           text.find(" Black makes five") == std::string::npos;
}

}  // namespace

bool ImportBoards(const std::string& text, std::string& out, std::string& error)
{
    std::istringstream lines(text);
    std::string line, records;
    std::vector<Board> boards;
    Board next;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (number == 1 && StartsWith(line, kByteOrderMark))
            line.erase(0, kByteOrderMark.size());
        const bool inBoard = next.rows > 0 && next.rows < kBoardSize;
        if (inBoard || IsRow(line)) {
            // More would make a file the game refuses whole.
            if (next.rows == 0 && std::ssize(boards) == kMaxProblems) {
                error = Where(number, 0, "a problem file holds at most " + std::to_string(kMaxProblems) + " boards");
                return false;
            }
            if (!ReadRow(line, number, next, error))
                return false;
            if (next.rows == kBoardSize)
                boards.push_back(next), next = Board{};
        } else if (StartsWith(line, kHeader) && line.find(kAuthor) != std::string::npos) {
            if (next.headerLine != 0) {
                error = Where(number, 0, "a second header before the board of line " + std::to_string(next.headerLine));
                return false;
            }
            next.headerLine = number;
            next.authorColumn = line.find(kAuthor) + kAuthor.size();
            next.author = line.substr(next.authorColumn);
            // Trailing blanks are an editor's, never part of a name.
            next.author.erase(next.author.find_last_not_of(" \t") + 1);
        } else if (StartsWith(line, kScripted)) {
            if (boards.empty() || next.headerLine != 0) {
                error = Where(number, 0, "scripted answers without a board just before them");
                return false;
            }
            if (!ReadScripted(line, number, boards.back(), error))
                return false;
        } else if (!line.empty() && !IsColumnLabels(line) && !StartsWith(line, "X black") &&
                   !StartsWith(line, "5 Black")) {
            error = Where(number, 0, "neither a header, the column letters, a row nor scripted answers");
            return false;
        }
    }
    if (next.rows != 0) {
        error = Where(number, 0, "the board ends after " + std::to_string(next.rows) + " rows");
        return false;
    }
    if (next.headerLine != 0) {
        error = Where(next.headerLine, 0, "a header without a board after it");
        return false;
    }
    if (boards.empty()) {
        error = "no board found";
        return false;
    }
    for (const Board& b : boards) {
        records += Record(b, error);
        if (!error.empty())
            return false;
    }
    out = records;
    return true;
}
