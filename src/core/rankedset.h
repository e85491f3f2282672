// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// Increasing sets of small non-negative integers numbered by the combinatorial number
// system, stepped through in rank order: the index of the tables of minors.
namespace tabulix::detail {

inline constexpr int MaxSetElement = 25;
using Rank = std::uint32_t;
using Offset = std::ptrdiff_t;

// C(x, i) for 0 ≤ x, i ≤ 25, 0 when i > x: the weights of the combinatorial number system.
// The increasing column set x[0] < … < x[k−1] (0-based) has the rank Σ C(x[i], i + 1), and
// the sets of one size ordered by rank are in colexicographic order.
struct BinomialTable {
    std::array<std::array<Rank, MaxSetElement + 1>, MaxSetElement + 1> value{};
    constexpr BinomialTable()
    {
        for (int x = 0; x <= MaxSetElement; ++x) {
            value[x][0] = 1;
            for (int i = 1; i <= x; ++i)
                value[x][i] = value[x - 1][i - 1] + value[x - 1][i];
        }
    }
};
inline constexpr BinomialTable Binomials;

inline Rank Choose(int x, int i)
{
    return Binomials.value[x][i];
}

// The sets of `size` increasing elements x[0] < … < x[size−1] with first ≤ x[0] and
// x[size−1] < from, taken as the upper part, from position `place` on, of larger sets:
// stepped through in rank order, with the weights of the combinatorial number system that
// belong to those positions. A step changes only the positions up to the one it increments,
// so only those are updated.
class RankedSet {
public:
    RankedSet(int size, int from, int place = 0) : RankedSet(size, from, place, place) {}
    RankedSet(int size, int from, int place, int first) : m_size(size), m_place(place), m_first(first)
    {
        for (int i = 0; i < size; ++i)
            m_x[i] = first + i;
        setUpperBound(from);
    }

    // The same sequence from its index-th set on (0-based, index below C(from − first, size)):
    // a part of the sequence can be stepped through on its own.
    RankedSet(int size, int from, int place, int first, Rank index)
        : m_size(size), m_place(place), m_first(first)
    {
        for (int i = size - 1; i >= 0; --i) {
            int y = i;
            while (Choose(y + 1, i + 1) <= index)
                ++y;
            index -= Choose(y, i + 1);
            m_x[i] = first + y;
        }
        setUpperBound(from);
    }

    int operator[](int i) const { return m_x[i]; }

    // Σ C(x[i], place + i + 1): the rank of the larger set when its lower elements are
    // 0…place−1, whose weights are 0.
    Offset rank() const { return m_suffix[0]; }

    // The rank of the larger set without x[i], less the rank of the larger set; the same for
    // every choice of its lower elements.
    Offset dropOffset(int i) const { return Offset(m_shifted[i]) - Offset(m_suffix[i]); }

    // Σ C(x[i], place + i): the weights of these elements in a set that lacks one lower element.
    Offset shiftedAll() const
    {
        return m_size > 0 ? Offset(m_shifted[0]) + Offset(Choose(m_x[0], m_place)) : 0;
    }

    // Advances to the next set; returns the highest position that changed, −1 after the last.
    int next()
    {
        int i = 0;
        while (i < m_size && m_x[i] + 1 == m_x[i + 1])
            ++i;
        if (i == m_size)
            return -1;
        ++m_x[i];
        for (int lower = 0; lower < i; ++lower)
            m_x[lower] = m_first + lower;
        update(i);
        return i;
    }

private:
    // The end marker above the elements, and the weights of them all.
    void setUpperBound(int from)
    {
        m_x[m_size] = from;
        m_suffix[m_size] = 0;
        m_shifted[m_size] = 0;
        if (m_size > 0)
            update(m_size - 1);
    }

    void update(int top)
    {
        for (int i = top; i >= 0; --i) {
            m_suffix[i] = m_suffix[i + 1] + Choose(m_x[i], m_place + i + 1);
            m_shifted[i] = i + 1 < m_size ? m_shifted[i + 1] + Choose(m_x[i + 1], m_place + i + 1) : 0;
        }
    }

    int m_size;
    int m_place;
    int m_first;
    int m_x[MaxSetElement + 1];
    Rank m_suffix[MaxSetElement + 1];  // Σ C(x[j], place + j + 1), j ≥ i
    Rank m_shifted[MaxSetElement + 1]; // Σ C(x[j], place + j), j > i
};

} // namespace tabulix::detail
