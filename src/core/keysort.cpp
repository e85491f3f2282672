// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/keysort.h"

#include <algorithm>
#include <utility>

namespace tabulix {

namespace {

// (lo + hi) / 2 converted to an integer half to even: 1…28 gives 14, 2…5 gives 4.
int MiddleIndex(int lo, int hi)
{
    const int sum = lo + hi;
    const int half = sum >= 0 ? sum / 2 : -((-sum + 1) / 2); // floor of sum / 2
    if (sum % 2 == 0)
        return half;
    return half % 2 == 0 ? half : half + 1;
}

void SortRange(Vector& keys, Vector& companion, int lo, int hi)
{
    // Runs once even when lo = hi; only the partition needs lo ≤ hi.
    do {
        const double pivot = keys[MiddleIndex(lo, hi)];
        int i = lo;
        int j = hi;
        if (lo <= hi) {
            for (;;) {
                while (keys[i] < pivot && i < hi)
                    ++i;
                while (pivot < keys[j] && j > lo)
                    --j;
                if (j < i)
                    break;
                std::swap(keys[i], keys[j]);
                std::swap(companion[i], companion[j]);
                ++i;
                --j;
                if (j < i)
                    break;
            }
        }
        if (lo < j)
            SortRange(keys, companion, lo, j);
        lo = i;
    } while (lo < hi);
}

} // namespace

void KeySort(Vector& keys, Vector& companion, int lo, int hi)
{
    // Bounds outside either vector would make the steps read or write past the end:
    // such a call sorts only the part that exists.
    const int last = static_cast<int>(std::min(keys.size(), companion.size())) - 1;
    lo = std::max(lo, 0);
    hi = std::min(hi, last);
    if (lo > hi)
        return;
    SortRange(keys, companion, lo, hi);
}

} // namespace tabulix
