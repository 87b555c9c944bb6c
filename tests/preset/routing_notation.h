/*
 * Lets tests write a routing grid as text and read a failed comparison in the same notation.
 * grid() builds both rows through fillRow(), which passes each token to cell(); print() goes the
 * other way and names each value through name(). PrintTo stands in the namespace of Grid because
 * gtest finds it there by argument-dependent lookup.
 */
#pragma once
// Grids written as rows of cell names: L1-L7, VL, OL, OR, BM, VA, VB, VS, F (filler), - (empty),
// each with optional marks +s (split), +m (mix), +c (carry-over); a number stands for itself.
// Missing columns at a row's end are empty.
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>

#include "pages/preset/routing_grid.h"

namespace notation {

using routing::Grid;
using routing::Integer;

// The position of a name is its cell value without marks: cell() stores the index and name() looks
// up v & 15, so a changed order changes what each grid means.
inline const char* const kNames[16] = {"L1", "L2", "L3", "L4", "L5", "L6", "L7", "VL",
                                       "OL", "OR", "BM", "VA", "VB", "VS", "F",  "-"};

inline Integer cell(const std::string& token)
{
    const auto plus = token.find('+');
    // Without a plus, find gives npos: substr then takes the whole token and the mark loop below
    // does not run.
    const std::string name = token.substr(0, plus);
    Integer value = -1;
    for (int i = 0; i < 16; ++i)
        if (name == kNames[i])
            value = i;
    if (value < 0) {
        if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos)
            throw std::invalid_argument("bad cell " + token);
        return std::stoll(name);
    }
    // Starts on the plus itself, which the switch skips, so VA+s+m and VA+sm give the same value.
    for (auto i = plus; i != std::string::npos && i < token.size(); ++i) {
        switch (token[i]) {
        case 's':
            value |= routing::kSplitMark;
            break;
        case 'm':
            value |= routing::kMixMark;
            break;
        case 'c':
            value |= routing::kCarryMark;
            break;
        case '+':
            break;
        default:
            throw std::invalid_argument("bad mark in " + token);
        }
    }
    return value;
}

inline void fillRow(Grid& g, int row, const std::string& text)
{
    std::string spaced = text;
    for (char& ch : spaced)
        if (ch == ',')
            ch = ' ';
    std::istringstream in(spaced);
    std::string token;
    int c = 0;
    for (; c < routing::kColumns; ++c)
        g.set(row, c, routing::Empty);
    c = 0;
    while (in >> token) {
        if (c >= routing::kColumns)
            throw std::invalid_argument("row too long: " + text);
        g.set(row, c++, cell(token));
    }
}

inline Grid grid(const std::string& main, const std::string& upper = "")
{
    Grid g;
    fillRow(g, 0, main);
    fillRow(g, 1, upper);
    return g;
}

inline std::string name(Integer v)
{
    std::string s = kNames[v & 15];
    if (v & routing::kSplitMark)
        s += "+s";
    if (v & routing::kMixMark)
        s += "+m";
    if (v & routing::kCarryMark)
        s += "+c";
    // A value with bit 7 set has no name here; its decimal number replaces the text built so far,
    // and cell() reads that number back unchanged.
    if (v & 128)
        s = std::to_string(v);
    return s;
}

inline std::string print(const Grid& g)
{
    std::string out;
    for (int r = 0; r < routing::kRows; ++r) {
        out += r == 0 ? "main " : " / upper ";
        for (int c = 0; c < routing::kColumns; ++c) {
            if (c)
                out += ' ';
            out += name(g.at(r, c));
        }
    }
    return out;
}

inline const Grid& factory()
{
    static const Grid g = grid("L1 L2 L3 L4 BM VL L5 L6 VA+s OL", "- - - - - - - - VB OR");
    return g;
}

} // namespace notation

namespace routing {
// gtest prints grids in the notation.
inline void PrintTo(const Grid& g, std::ostream* os) { *os << notation::print(g); }
} // namespace routing
