/*
 * Turns board points into names, a column letter A to O then a row 1 to 15, so (8, 8) is H8, and
 * back; the parser takes either case but refuses "pass".
 */
#include "solver/Coordinates.h"

#include <charconv>

std::string PointName(TPoint p)
{
    if (p.x < 1 || p.x > 15 || p.y < 1 || p.y > 15)
        return "pass";
    std::string name = std::to_string(p.y);
    name.insert(name.begin(), static_cast<char>('A' + p.x - 1));
    return name;
}

std::optional<TPoint> ParsePointName(std::string_view name)
{
    if (name.size() < 2)
        return std::nullopt;
    const char c = name[0];
    const int x = c >= 'a' && c <= 'o' ? c - 'a' + 1 : c >= 'A' && c <= 'O' ? c - 'A' + 1 : 0;
    int y = 0;
    const auto [end, ec] = std::from_chars(name.data() + 1, name.data() + name.size(), y);
    // Stopping before the end means trailing text, as in H8x.
    if (x == 0 || ec != std::errc() || end != name.data() + name.size() || y < 1 || y > 15)
        return std::nullopt;
    return TPoint{x, y};
}
