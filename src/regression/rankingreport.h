// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/curves.h"
#include "core/types.h"
#include "regression/onevariablefit.h"

#include <QDate>
#include <QString>

#include <functional>

namespace tabulix {

// Beyond this many points the report asks first (a Yes/No box without a title of its own).
inline constexpr int RankingQuietPointLimit = 89;
QString RankingConfirmationQuestion();

inline bool RankingNeedsConfirmation(int n)
{
    return n > RankingQuietPointLimit;
}

// The data of the graph window that the report fits.
struct RankingRequest {
    int n = 0;
    const Vector* Y = nullptr; // 1…n, sorted by ascending X
    const Vector* X = nullptr;
    LinearTerm linearTerm = LinearTerm::On; // ComboDieJia
    bool swapped = false;                   // CheckShunXu: the names are swapped already, the columns not
    int yColumn = 0;                        // YColumn and XColumn of the one-variable selection
    int xColumn = 0;
    QString yName; // the window's axis names
    QString xName;
    double errorBaseline = 0.15;
    QString errorBaselineText = QStringLiteral("15％");
    QDate date; // printed after the closing line
};

// Called with each fit of the report as soon as it is made, while what it worked with is
// still at hand and in the cache: checking all 28 fits afterwards cost the check twice as much.
using RankedFitObserver = std::function<void(int index, const FitResult& fit, const FitWorkings& workings)>;

// The text of TextRead: functions 1…28 fitted in turn, one block each, then the same blocks
// again by falling R (ties in the reverse of the order KeySort leaves them, failed fits
// last), then the closing lines. Lines end with CR LF.
QString RankingReport(const RankingRequest& request, const RankedFitObserver& observe = {});

// The report and the accuracy check of its fits, each fit checked as soon as it is made:
// notes has one entry for each function whose figures cannot be trusted or whose printed
// formula is not the fitted one, under a heading that marks the list as the program's
// addition to the report. Lines end with CR LF.
struct CheckedRanking {
    QString report;
    QString notes; // empty when every fit can be trusted
};
CheckedRanking CheckedRankingReport(const RankingRequest& request);

// The one line tabulix-cli writes on standard error when the notes are not empty.
QString RankingAccuracyWarningLine();

// LabelMiao after the report: the elapsed time in units of 1E-5 days (0.864 s).
QString RankingElapsedText(double elapsedDays);

} // namespace tabulix
