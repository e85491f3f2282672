// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/rankedset.h"

#include <gtest/gtest.h>

#include <vector>

namespace tabulix::detail {
namespace {

using Set = std::vector<int>;

// Every `size`-set of first…from−1, in colexicographic order (by the highest element first),
// by plain enumeration of bit masks.
std::vector<Set> ColexSets(int size, int first, int from)
{
    std::vector<Set> sets;
    for (unsigned mask = 0; mask < (1u << from); ++mask) {
        Set set;
        for (int x = 0; x < from; ++x)
            if ((mask >> x) & 1u)
                set.push_back(x);
        if (static_cast<int>(set.size()) == size && (size == 0 || set.front() >= first))
            sets.push_back(set);
    }
    // Ascending masks put the sets in colexicographic order already.
    return sets;
}

// Σ C(y[t], t + 1): the rank of an increasing set, computed from scratch.
Offset RankOf(const Set& set)
{
    Offset rank = 0;
    for (std::size_t t = 0; t < set.size(); ++t)
        rank += Choose(set[t], static_cast<int>(t) + 1);
    return rank;
}

Set Current(const RankedSet& ranked, int size)
{
    Set set;
    for (int i = 0; i < size; ++i)
        set.push_back(ranked[i]);
    return set;
}

TEST(Choose, IsTheBinomialCoefficient)
{
    EXPECT_EQ(Choose(0, 0), 1u);
    EXPECT_EQ(Choose(5, 2), 10u);
    EXPECT_EQ(Choose(3, 4), 0u);
    EXPECT_EQ(Choose(24, 12), 2704156u);
    EXPECT_EQ(Choose(25, 12), 5200300u);
}

// Each case steps through all its sets; the upper part of larger sets whose lower elements
// are 0…place−1, so the ranks and offsets are checked on those larger sets.
TEST(RankedSet, StepsThroughEverySetInRankOrderWithItsOffsets)
{
    struct Case {
        int size;
        int from;
        int place;
        int first;
    };
    // clang-format off
    const Case cases[] = {
        {0, 4, 0, 0}, {1, 1, 0, 0}, {1, 5, 0, 0}, {2, 5, 0, 0}, {3, 6, 0, 0}, {4, 7, 0, 0}, {6, 6, 0, 0},
        {2, 7, 2, 2}, {3, 8, 3, 3}, {1, 6, 1, 1},
        {2, 7, 2, 4}, {3, 9, 1, 5},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "size " << c.size << " from " << c.from << " place " << c.place
                                          << " first " << c.first);
        const std::vector<Set> expected = ColexSets(c.size, c.first, c.from);
        RankedSet ranked(c.size, c.from, c.place, c.first);
        Set lower;
        for (int l = 0; l < c.place; ++l)
            lower.push_back(l);
        std::size_t index = 0;
        int changed = c.size - 1;
        Set previous;
        for (;;) {
            ASSERT_LT(index, expected.size());
            const Set set = Current(ranked, c.size);
            EXPECT_EQ(set, expected[index]);
            if (index > 0) {
                int highest = -1;
                for (int i = 0; i < c.size; ++i)
                    if (set[static_cast<std::size_t>(i)] != previous[static_cast<std::size_t>(i)])
                        highest = i;
                EXPECT_EQ(changed, highest);
            }
            Set larger = lower;
            larger.insert(larger.end(), set.begin(), set.end());
            EXPECT_EQ(ranked.rank(), RankOf(larger));
            for (int i = 0; i < c.size; ++i) {
                Set without = larger;
                without.erase(without.begin() + c.place + i);
                EXPECT_EQ(ranked.rank() + ranked.dropOffset(i), RankOf(without)) << "without x[" << i << "]";
            }
            if (c.place > 0) {
                // Without the lowest element the rest of the lower part keeps its weights.
                Set shifted(larger.begin() + 1, larger.end());
                EXPECT_EQ(RankOf(Set(lower.begin() + 1, lower.end())) + ranked.shiftedAll(), RankOf(shifted));
            }
            previous = set;
            ++index;
            changed = ranked.next();
            if (changed < 0)
                break;
        }
        EXPECT_EQ(index, expected.size());
    }
}

// A set started at an index is the set that stepping reaches there, with the same ranks and
// offsets, and steps on as that one does: parts of a level can be worked on apart.
TEST(RankedSet, StartsAtAnyIndexAsSteppingFromTheFirstSetWouldReachIt)
{
    struct Case {
        int size;
        int from;
        int place;
        int first;
    };
    const Case cases[] = {{0, 4, 0, 0}, {1, 5, 0, 0}, {3, 6, 0, 0},  {6, 6, 0, 0},
                          {2, 7, 2, 2}, {3, 9, 1, 5}, {4, 12, 3, 3}, {5, 16, 4, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "size " << c.size << " from " << c.from << " place " << c.place
                                          << " first " << c.first);
        const std::vector<Set> expected = ColexSets(c.size, c.first, c.from);
        ASSERT_EQ(expected.size(), Choose(c.from - c.first, c.size));
        RankedSet stepped(c.size, c.from, c.place, c.first);
        for (std::size_t index = 0; index < expected.size(); ++index) {
            RankedSet started(c.size, c.from, c.place, c.first, static_cast<Rank>(index));
            ASSERT_EQ(Current(started, c.size), expected[index]) << "index " << index;
            EXPECT_EQ(started.rank(), stepped.rank());
            EXPECT_EQ(started.shiftedAll(), stepped.shiftedAll());
            for (int i = 0; i < c.size; ++i)
                EXPECT_EQ(started.dropOffset(i), stepped.dropOffset(i));
            const int changed = stepped.next();
            EXPECT_EQ(started.next(), changed);
            if (changed >= 0) {
                EXPECT_EQ(Current(started, c.size), Current(stepped, c.size));
            }
        }
    }
}

} // namespace
} // namespace tabulix::detail
