// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/types.h"

namespace tabulix {

// Sorts keys(lo…hi) ascending and applies every exchange to companion too. A quicksort
// with the middle element as pivot whose exact steps fix the order of equal keys, which
// reports show; do not replace it with another sort. Bounds beyond either vector are cut
// to the part that exists.
void KeySort(Vector& keys, Vector& companion, int lo, int hi);

} // namespace tabulix
