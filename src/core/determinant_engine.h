// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/determinant.h"

// The evaluation behind Determinant and CramerNumerators for orders 4…25.
//
// The cofactor expansion along the last row only ever evaluates minors made of the rows
// 1…k and an increasing set S of k columns, and it evaluates such a minor by the same
// operations wherever it occurs, so its value depends on (k, S) alone. Evaluating every
// such minor once, level by level from k = 3 upwards, reproduces the expansion to the last
// bit in O(n·2^n) steps instead of O(n!). One level is held as a table indexed by the rank
// of S in the combinatorial number system.
//
// A minor that fails is stored as OverflowSentinel and fails the determinant only where
// the expansion uses it with a nonzero multiplier, as the expansion itself would.
namespace tabulix::detail {

// order 1…25; the caller has checked the order and the size of a.
DeterminantResult SubsetDeterminant(int order, const Matrix& a, const CramerControl& control = {});

// order 4…25; the caller has checked the order and the sizes of m and b. With a gate, D
// comes first from the minors without b, and the numerators follow only when the gate lets them.
CramerNumeratorsResult SubsetCramerNumerators(int order, const Matrix& m, const Vector& b,
                                              const CramerControl& control, const DeterminantGate* gate);

} // namespace tabulix::detail
