// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "nonlinear/formula.h"
#include "nonlinear/nlsolver.h"

#include <memory>
#include <vector>

namespace tabulix {

// The formula as a model of the points whose X values are the columns x (each of the same
// length; x[k] is the column of x(k+1)). The model evaluates its own copy of the formula.
NonlinearModel FormulaModel(const CompiledFormula& formula, const std::vector<std::vector<double>>& x);

} // namespace tabulix
