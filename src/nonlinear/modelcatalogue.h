// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The catalogue of nonlinear models of one X: the curves labs fit (exponentials, power law,
// enzyme kinetics, sigmoids, peaks, rational functions), each with its derivatives and its
// automatic starting values taken from the data.

#include "nonlinear/nlsolver.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace tabulix {

// Where a model is defined in x.
enum class XDomain { All, NonNegative, Positive };

struct CatalogueModel {
    QString name;    // the key of tabulix-cli --model: "exp-decay"
    QString caption; // the window's list: "指数衰减"
    // The model in the formula language (a typed formula of this text is the same model).
    QString formula;
    QStringList parameters; // in the order of values and gradients
    XDomain domain = XDomain::All;
    double (*value)(double x, const double* p) = nullptr;
    // ∂f/∂pⱼ at x into g, one per parameter.
    void (*gradient)(double x, const double* p, double* g) = nullptr;
    // Starting values from the points (x, y), which lie in the domain; nullopt when the
    // data give none (too few usable points).
    std::optional<std::vector<double>> (*starts)(const std::vector<double>& x,
                                                 const std::vector<double>& y) = nullptr;
};

// The models, in the order the window lists them.
const std::vector<CatalogueModel>& ModelCatalogue();

// The model of that name (exactly), or nullptr.
const CatalogueModel* FindCatalogueModel(const QString& name);

// Whether every x lies in the model's domain.
bool InDomain(XDomain domain, const std::vector<double>& x);

// The model as the solver sees it, on the points x (copied).
NonlinearModel CatalogueNonlinearModel(const CatalogueModel& model, const std::vector<double>& x);

} // namespace tabulix
