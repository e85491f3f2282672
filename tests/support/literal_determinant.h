// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/determinant.h"

namespace tabulix::reference {

// The cofactor expansion along the last row exactly as it is defined: explicit formulas at
// orders 1 to 3, recursion with a scratch minor per call above, every product and partial
// sum checked as it is formed. Cost n!/6 order-3 evaluations: the slow, plainly faithful form
// that the fast evaluation is measured against.
double LiteralDeterminant(int order, const Matrix& a);

// Cramer's numerators the literal way: one LiteralDeterminant per copy of m with column j
// replaced by b, j = 1…order, stopping after the first OverflowSentinel (status Failed).
CramerNumeratorsResult LiteralCramerNumerators(int order, const Matrix& m, const Vector& b);

} // namespace tabulix::reference
