// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Import.h"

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

struct Board {
    std::string author;
    int32_t cell[16][16] = {};  // [x][y], y from the top
    int rows = 0;               // rows read so far, from the top
};

bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

std::string Where(int line, size_t column, const std::string& what)
{
    return "line " + std::to_string(line) + ", column " + std::to_string(column + 1) + ": " + what;
}

// "15  . . X ...": the row label and a space, then 15 cells each after a space.
bool ReadRow(const std::string& text, int line, Board& board, std::string& error)
{
    const int y = board.rows + 1;
    const std::string label = RowName(y);
    size_t at = text.find_first_not_of(' ');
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
            error = Where(line, at, std::string("'") + c + "' is no point (X O . or a mark of show)");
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

// " H8->J9 K7->K8": each first stone's scripted White answer.
bool ReadScripted(const std::string& text, int line, Board& board, std::string& error)
{
    std::istringstream words(text.substr(kScripted.size()));
    std::string word;
    while (words >> word) {
        const size_t arrow = word.find("->");
        const auto from = ParsePointName(word.substr(0, arrow == std::string::npos ? 0 : arrow));
        const auto to = arrow == std::string::npos ? std::nullopt : ParsePointName(word.substr(arrow + 2));
        if (!from || !to || board.cell[from->x][from->y] != ceEmpty) {
            error = Where(line, text.find(word), "'" + word + "' is no scripted answer on an empty point");
            return false;
        }
        board.cell[from->x][from->y] = rules::Board::EncodeMarker(*to);
    }
    return true;
}

std::string Record(const Board& board, std::string& error)
{
    std::string author;
    if (!board.author.empty() && board.author != "(none)") {
        const auto cp932 = files::Utf8ToCp932(board.author);
        if (!cp932) {
            error = "the author " + board.author + " has no code page 932 spelling";
            return {};
        }
        author = *cp932;
    }
    return files::ProblemRecordText(board.cell, author);
}

bool IsColumnLabels(std::string_view text)
{
    return text.find_first_not_of(" ABCDEFGHIJKLMNO") == std::string_view::npos &&
           text.find('A') != std::string_view::npos;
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
        const bool inBoard = next.rows > 0 && next.rows < kBoardSize;
        if (inBoard || (!line.empty() && line.find_first_not_of(' ') != std::string::npos &&
                        line[line.find_first_not_of(' ')] >= '0' && line[line.find_first_not_of(' ')] <= '9' &&
                        line.find(" Black makes five") == std::string::npos)) {
            if (!ReadRow(line, number, next, error))
                return false;
            if (next.rows == kBoardSize)
                boards.push_back(next), next = Board{};
        } else if (StartsWith(line, kHeader) && line.find(kAuthor) != std::string::npos) {
            next.author = line.substr(line.find(kAuthor) + kAuthor.size());
        } else if (StartsWith(line, kScripted)) {
            if (boards.empty() || !ReadScripted(line, number, boards.back(), error)) {
                if (error.empty())
                    error = Where(number, 0, "scripted answers without a board");
                return false;
            }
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
