// SPDX-License-Identifier: GPL-3.0-or-later
#include "nonlinear/formulamodel.h"

namespace tabulix {

NonlinearModel FormulaModel(const CompiledFormula& formula, const std::vector<std::vector<double>>& x)
{
    NonlinearModel model;
    model.parameterNames = formula.names().parameters;
    model.pointCount = x.empty() ? 0 : static_cast<int>(x.front().size());
    const int xCount = formula.names().xCount;
    // Point by point, the X values of one point side by side, as the formula reads them.
    auto points = std::make_shared<std::vector<double>>();
    for (int i = 0; i < model.pointCount; ++i)
        for (int k = 0; k < xCount; ++k)
            points->push_back(k < static_cast<int>(x.size()) ? x[k][i] : 0.0);
    std::shared_ptr<CompiledFormula> own = formula.clone();
    const int n = model.pointCount;
    model.values = [own, points, n, xCount](const double* theta, double* values) {
        for (int i = 0; i < n; ++i)
            values[i] = own->evaluate(points->data() + static_cast<std::size_t>(i) * xCount, theta);
    };
    return model;
}

} // namespace tabulix
