// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/keysort.h"
#include "support/onebased.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

namespace tabulix {
namespace {

// 1-based vectors from the listed values.
TEST(KeySort, SortsKeysAndCarriesTheCompanion)
{
    // Slot 0 of a 1-based vector carries no data, so the range 1 to 3 covers all three values.
    Vector keys = OneBased({3, 1, 2});
    Vector companion = OneBased({30, 10, 20});
    KeySort(keys, companion, 1, 3);
    EXPECT_EQ(keys, OneBased({1, 2, 3}));
    EXPECT_EQ(companion, OneBased({10, 20, 30}));
}

// Traced by hand through the steps: the first pass takes the pivot at 2 ((1 + 4) / 2 = 2.5
// rounds to even), the second at 4 ((3 + 4) / 2 = 3.5 rounds to 4).
TEST(KeySort, LeavesEqualKeysInTheOrderItsStepsProduce)
{
    // The result is not stable: the companions of the two 1 keys end up as 4, 2, where a stable
    // sort would give 2, 4. Another algorithm that sorts the keys correctly would still fail here.
    Vector keys = OneBased({2, 1, 2, 1});
    Vector companion = OneBased({1, 2, 3, 4});
    KeySort(keys, companion, 1, 4);
    EXPECT_EQ(keys, OneBased({1, 1, 2, 2}));
    EXPECT_EQ(companion, OneBased({4, 2, 1, 3}));
}

// Traced by hand: the pivot index (2 + 5) / 2 = 3.5 rounds to 4 (pivot 5); the index 3
// (pivot 1) would leave the companions of the equal keys as 4, 2, 1, 3 instead.
TEST(KeySort, TakesThePivotIndexHalfToEven)
{
    // The 9s at 1 and 6 lie outside the sorted range 2 to 5 and must stay where they are.
    Vector keys = OneBased({9, 5, 1, 5, 1, 9});
    Vector companion = OneBased({0, 1, 2, 3, 4, 0});
    KeySort(keys, companion, 2, 5);
    EXPECT_EQ(keys, OneBased({9, 1, 1, 5, 5, 9}));
    EXPECT_EQ(companion, OneBased({0, 2, 4, 3, 1, 0}));
}

// In the range 2 to 4 the keys 4, 3, 2 become 2, 3, 4; the 1 at index 5 stays last although it is
// the smallest.
TEST(KeySort, TouchesNothingOutsideTheRangeOrForAnEmptyRange)
{
    Vector keys = OneBased({5, 4, 3, 2, 1});
    Vector companion = OneBased({50, 40, 30, 20, 10});
    KeySort(keys, companion, 2, 4);
    EXPECT_EQ(keys, OneBased({5, 2, 3, 4, 1}));
    EXPECT_EQ(companion, OneBased({50, 20, 30, 40, 10}));

    // A range of one element and a range whose end lies before its start both leave the keys as
    // they are.
    const Vector before = keys;
    KeySort(keys, companion, 3, 3);
    KeySort(keys, companion, 4, 2);
    EXPECT_EQ(keys, before);
}

TEST(KeySort, StaysInsideVectorsWhenTheBoundsDoNot)
{
    Vector keys = OneBased({3, 2, 1});
    Vector companion = OneBased({30, 20, 10});
    // The upper bound 10 passes the last index 3, yet the whole vector gets sorted: the call is
    // not refused.
    KeySort(keys, companion, 1, 10);
    EXPECT_EQ(keys, OneBased({1, 2, 3}));
    // The companion has only index 1 while the range goes to 3.
    Vector shortCompanion = OneBased({7});
    KeySort(keys, shortCompanion, 1, 3);
    EXPECT_EQ(shortCompanion, OneBased({7}));
}

TEST(KeySort, SortsRandomKeysWithManyTiesAndKeepsThePairs)
{
    std::mt19937 random(11);
    for (const int n : {1, 2, 7, 100, 1000}) {
        // For n = 1000 the keys come from 0 to 334, so 335 values fill 1000 slots and ties are
        // certain.
        std::uniform_int_distribution<int> key(0, n / 3 + 1);
        Vector keys = MakeVector(n);
        Vector companion = MakeVector(n);
        std::vector<std::pair<double, double>> pairs;
        for (int i = 1; i <= n; ++i) {
            keys[static_cast<std::size_t>(i)] = key(random);
            // The original index is unique, so it identifies each element even among equal keys.
            companion[static_cast<std::size_t>(i)] = i;
            pairs.emplace_back(keys[static_cast<std::size_t>(i)], i);
        }
        KeySort(keys, companion, 1, n);
        EXPECT_TRUE(std::is_sorted(keys.begin() + 1, keys.end())) << n;
        std::vector<std::pair<double, double>> after;
        for (int i = 1; i <= n; ++i)
            after.emplace_back(keys[static_cast<std::size_t>(i)], companion[static_cast<std::size_t>(i)]);
        // Sorting both lists of pairs takes the order among equal keys out of the comparison,
        // while a lost, doubled or mismatched pair still shows.
        std::sort(pairs.begin(), pairs.end());
        std::sort(after.begin(), after.end());
        EXPECT_EQ(after, pairs) << n;
    }
}

TEST(KeySort, HandlesSortedReversedAndConstantKeys)
{
    // Pattern 0 rises from 1 to 1000, 1 falls from 1000 to 1, and 2 is constant; with a badly
    // chosen pivot such inputs make a quicksort deep and slow.
    for (const int pattern : {0, 1, 2}) {
        Vector keys = MakeVector(1000);
        Vector companion = MakeVector(1000);
        for (int i = 1; i <= 1000; ++i)
            keys[static_cast<std::size_t>(i)] = pattern == 0 ? i : (pattern == 1 ? 1001 - i : 5);
        KeySort(keys, companion, 1, 1000);
        EXPECT_TRUE(std::is_sorted(keys.begin() + 1, keys.end())) << pattern;
    }
}

} // namespace
} // namespace tabulix
