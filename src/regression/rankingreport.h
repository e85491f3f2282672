// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/curves.h"
#include "core/types.h"
#include "regression/fitstatistics.h"
#include "regression/onevariablefit.h"

#include <QDate>
#include <QString>

#include <functional>
#include <vector>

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

// The order of the report's second listing: the functions 1…28 by falling R (R at 1…28,
// −2 for a failed fit), ties in the reverse of the order KeySort leaves them.
std::vector<int> RankingOrder(const Vector& R);

// The formula of function index as the report prints it ("Y = A + B*X + C * X^3"), with
// "  (Err??)" after it for a failed fit.
QString RankedFormulaText(int index, LinearTerm linearTerm, bool failed);

// What the program adds to one ranked fit.
struct RankedFit {
    int index = 0;
    FitResult fit;
    // The record of the formula as printed (see ReviewCurveFit), a Summary without the
    // figures of each point; empty when the report ran without statistics.
    FitStatistics statistics;
    bool branchesMixed = false; // ±: the points took both branches, the printed formula gives another R
    bool untrusted = false;     // ⚠: the fit's own figures keep fewer than TrustedDigits
};

// What a text of the ranking holds besides the report, and in which order.
struct RankingTextParts {
    bool notes = true;            // the accuracy notes
    bool statistics = true;       // the block "按 AICc 排序"
    bool statisticsFirst = false; // the block before the report (as the window shows it)
};

// The report, the accuracy check of its fits (each checked as soon as it is made) and the
// statistics record of each, with the blocks the program adds to the report. Lines end with
// CR LF.
struct CheckedRanking {
    QString report;              // the report, exactly as RankingReport gives it
    QString notes;               // one entry for each function whose figures cannot be trusted or whose
                                 // printed formula is not the fitted one, under a heading that marks the
                                 // list as the program's addition; empty when there is none
    QString statistics;          // the functions by AICc (see RankingStatisticsBlock); empty without
    std::vector<RankedFit> fits; // functions 1…28 in order

    // The text the panel, its export and tabulix-cli rank take: the report with the parts
    // asked for (notes before statistics, unless statisticsFirst puts the block first).
    QString text(const RankingTextParts& parts = {}) const;
};

enum class RankingStatistics { Off, On };
CheckedRanking CheckedRankingReport(const RankingRequest& request,
                                    RankingStatistics statistics = RankingStatistics::On);

// What the report's blocks of a flagged fit are marked with, in place and by colour only.
enum class RankingFlag { Untrusted, BranchesMixed };
struct FlaggedLine {
    int line = 0; // 0-based, in the report
    RankingFlag flag = RankingFlag::Untrusted;
};
// Every line of the blocks of the flagged fits, in both listings of the report; a fit with
// both flags is marked Untrusted.
std::vector<FlaggedLine> RankingFlaggedLines(const CheckedRanking& ranking);

// The lines tabulix-cli rank writes on standard error: "精度警告：" naming the fits that
// cannot be trusted, "双值提示：" naming those whose printed formula is not the fitted one;
// each only when there is such a fit.
QStringList RankingWarningLines(const CheckedRanking& ranking);

// LabelMiao after the report: the elapsed time in units of 1E-5 days (0.864 s).
QString RankingElapsedText(double elapsedDays);

} // namespace tabulix
