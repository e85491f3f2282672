// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// "比较所有模型": every catalogue model that applies to the points, fitted from its automatic
// starts and ranked by AICc, the nonlinear analogue of the ranking report.

#include "nonlinear/nlrun.h"

#include <QJsonObject>
#include <QString>

#include <atomic>
#include <functional>
#include <vector>

namespace tabulix {

struct ModelRanking {
    QString name;    // catalogue name
    QString caption; // the window's list
    // Whether the model took part in the ranking: it applies to the data, converged and has
    // an AICc. Otherwise why not.
    bool ranked = false;
    QString why;
    NonlinearRun run; // empty when the model does not apply
    double deltaAicc = 0.0;
};

struct NonlinearComparison {
    std::vector<ModelRanking> models; // the ranked ones by ascending AICc, then the others in catalogue order
    bool cancelled = false;
    std::optional<UserMessage> message; // nothing to compare (no points, more than one X)
};

struct ComparisonHooks {
    const std::atomic<bool>* cancel = nullptr;
    // Before each model: its position (from 1), the count, and its caption.
    std::function<void(int model, int count, const QString& caption)> model;
};

NonlinearComparison CompareNonlinearModels(const NonlinearData& data, WeightMode weights,
                                           ConfidenceLevel level, const ComparisonHooks& hooks = {});

// The ranking as a report (lines end with CR LF), its JSON and TSV.
QString ComparisonReportText(const NonlinearData& data, const NonlinearComparison& comparison,
                             WeightMode weights);
QJsonObject ComparisonJson(const NonlinearData& data, const NonlinearComparison& comparison,
                           WeightMode weights);
QString ComparisonTsv(const NonlinearComparison& comparison);

} // namespace tabulix
