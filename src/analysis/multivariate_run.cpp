// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/multivariate.h"
#include "workspace/textrules.h"

#include "core/cramer.h"
#include "core/fitquality.h"
#include "core/format.h"
#include "core/leastsquares.h"
#include "core/numbertext.h"
#include "core/rounding.h"
#include "core/statistics.h"
#include "regression/fitreview.h"

#include <QCoreApplication>
#include <QTime>

#include <algorithm>

namespace tabulix {

namespace {

// Carries one multivariate linear fit from the user's choices to the finished report: it
// transforms the chosen columns, forms the normal equations, solves them by Cramer's rule and
// measures the fit. A single MultivariateRun is filled on the way, and the steps depend on their
// order: the term count and Y column size the data, the column map names and places the
// coefficients, and the coefficients give the fitted values behind R and S. A failure at any of
// these steps ends the run early with a status and a message. The caller's hooks follow the
// progress, show coefficients as they appear and can decline a long run.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Multivariate)
};

constexpr int ProgressTrailLimit = 124;

QString NoXColumnText()
{
    return Texts::tr("请选择X1--Xn数据项，至少需要选择一个自变量！！！");
}
QString NoYColumnText()
{
    return Texts::tr("请设定 Y= 项（进行专题分析的数据项）！！！");
}
QString ReadErrorText()
{
    return Texts::tr(" Error -- 读取数据时出现异常！！！");
}
QString SolveFailedText()
{
    return Texts::tr(" Error -- 除数为零或数据溢出，无法得到计算结果！！！");
}

// The transformed data of a run: Y, the term matrix and the data column of each term.
struct TransformedData {
    Vector Y;
    Matrix T;
    // Indexed by term from 1; entry 0 belongs to no term and stays 0.
    std::vector<int> columnMap;
};

// Gives nullopt as soon as one cell cannot be transformed, so a caller never sees partly filled
// data. terms must be the count of the columns that IsMultivariateTerm accepts, because it fixes
// the width of T before the columns are looked at.
std::optional<TransformedData> BuildTransformedData(const MultivariateWorkspace& workspace,
                                                    const MultivariateChoices& choices, int yColumn,
                                                    int terms)
{
    const int n = workspace.rows;
    TransformedData data{MakeVector(n), Matrix(n, terms),
                         std::vector<int>(static_cast<std::size_t>(terms) + 1, 0)};
    const MultivariateColumn& y = At(choices.columns, yColumn);
    for (int i = 1; i <= n; ++i) {
        const double value = TermValue(workspace.W(i, yColumn), y.kind, y.option);
        // TermValue reports a failed transformation through this one value, so it has to be caught
        // before it enters the sums as an ordinary number.
        if (value == OverflowSentinel) {
            return std::nullopt;
        }
        At(data.Y, i) = value;
    }
    int t = 0;
    // Terms are numbered in column order without gaps. If only columns 1, 3 and 4 are terms,
    // columnMap becomes 0, 1, 3, 4 and the data of column 3 goes to column 2 of T. The test on t
    // keeps the writes within the width of T.
    for (int j = 1; j <= workspace.columns && t < terms; ++j) {
        const MultivariateColumn& column = At(choices.columns, j);
        if (!IsMultivariateTerm(column)) {
            continue;
        }
        ++t;
        At(data.columnMap, t) = j;
        for (int i = 1; i <= n; ++i) {
            const double value = TermValue(workspace.W(i, j), column.kind, column.option);
            if (value == OverflowSentinel) {
                return std::nullopt;
            }
            data.T(i, t) = value;
        }
    }
    return data;
}

// The accuracy check and the statistics record of the run's model; own: the run's
// coefficients, null when its solve failed.
void Review(MultivariateRun& run, const MultivariateWorkspace& workspace, const TransformedData& data,
            const Vector* own)
{
    // The names are looked up through run.columnMap, which must be set by now. Without own
    // coefficients R and S are not known either, so -2.0 goes in for R, a value outside the -1 to
    // 1 of a correlation coefficient.
    ReviewedLinearFit review = ReviewLinearFit(workspace.rows, run.terms, data.Y, data.T,
                                               MultivariateCoefficientNames(workspace, run), own,
                                               own ? run.R : -2.0, own ? run.S : 0.0);
    run.accuracy = std::move(review.accuracy);
    run.statistics = std::move(review.statistics);
}

// How a run ends: its status and, for every status that shows one, the message.
MultivariateRun& Finish(MultivariateRun& run, MultivariateStatus status)
{
    run.status = status;
    switch (status) {
    case MultivariateStatus::NoXColumn:
        run.message = ProgramMessage(NoXColumnText());
        break;
    case MultivariateStatus::NoYColumn:
        run.message = ProgramMessage(NoYColumnText());
        break;
    case MultivariateStatus::ReadError:
        run.message = ProgramMessage(ReadErrorText());
        break;
    // A cancelled run carries the same message as a failed solve; only the status tells them
    // apart.
    case MultivariateStatus::SolveFailed:
    case MultivariateStatus::Cancelled:
        run.message = ProgramMessage(SolveFailedText());
        break;
    case MultivariateStatus::Ok:
    case MultivariateStatus::Declined:
        run.message.reset();
        break;
    }
    // Only the texts are emptied. The accuracy and statistics that Review stored before this call
    // stay in the run, so a failed solve still delivers them.
    if (status != MultivariateStatus::Ok) {
        // The closing steps empty every coefficient box; nothing of a failed run is shown.
        run.coefficientTexts.fill(QString());
        run.rText.clear();
        run.sText.clear();
        run.report.clear();
    }
    return run;
}

// Cramer's rule with a progress step after the pre-test, after the main determinant and
// after every coefficient, each coefficient shown as it is known.
MultivariateStatus SolveWithSteps(const NormalSystem& system, const MultivariateHooks& hooks,
                                  const std::function<void()>& step, MultivariateRun& run)
{
    const auto onStage = [&](CramerStage stage, const CramerSolution& solution) {
        if (stage == CramerStage::CoefficientKnown) {
            // The solver appends one coefficient at a time, so the size tells which one is new: 1
            // is the intercept, and 3 is term 2, whose box is that of data column columnMap[2].
            const int col = static_cast<int>(solution.coefficients.size());
            const double coefficient = solution.coefficients.back();
            const bool intercept = col == 1;
            // The intercept belongs to no X column, so it takes the box of the Y column, marked
            // with "A= ".
            const int column = intercept ? run.yColumn : At(run.columnMap, col - 1);
            const QString text =
                intercept ? QStringLiteral("A= ") + NumberText(coefficient) : NumberText(coefficient);
            At(run.coefficientTexts, column) = text;
            if (hooks.coefficient) {
                hooks.coefficient(column, text);
            }
        }
        // Runs at every stage, and for a coefficient only after its text is stored and handed to
        // the hook.
        step();
    };
    // One unknown more than there are terms, for the intercept.
    const CramerSolution solution = SolveByCramer(run.terms + 1, system.A, system.B, hooks.solve, onStage);
    switch (solution.status) {
    case SolveStatus::Ok:
    case SolveStatus::NumeratorFailed:
    case SolveStatus::QuotientFault:
        // The coefficients found before a failing one stay, as the boxes that show them.
        run.coefficients = MakeVector(run.terms);
        // The intercept lands at index 0 and the coefficient of term t at index t. The vector must
        // have room for terms + 1 values, since the copy does not check.
        std::copy(solution.coefficients.begin(), solution.coefficients.end(), run.coefficients.begin());
        return solution.ok() ? MultivariateStatus::Ok : MultivariateStatus::SolveFailed;
    case SolveStatus::Cancelled:
        return MultivariateStatus::Cancelled;
    case SolveStatus::SingularByInspection:
    case SolveStatus::ZeroDeterminant:
    case SolveStatus::DeterminantFailed:
    case SolveStatus::BadSize:
        // These outcomes leave run.coefficients untouched.
        break;
    }
    return MultivariateStatus::SolveFailed;
}

} // namespace

QStringList MultivariateCoefficientNames(const MultivariateWorkspace& workspace, const MultivariateRun& run)
{
    QStringList names{QStringLiteral("A")};
    // The second condition covers a run whose column map is not filled: with an empty map only "A"
    // is returned. For two terms the map has size 3, which admits j = 1 and 2.
    for (int j = 1; j <= run.terms && j < static_cast<int>(run.columnMap.size()); ++j) {
        names << TrimBlanks(At(workspace.names, At(run.columnMap, j)));
    }
    return names;
}

QString NextProgressTrail(const QString& trail)
{
    const QString piece = QStringLiteral("*@#");
    // The limit is tested before appending, so the trail may pass it: from an empty start it grows
    // by 3 up to 123, once more to 126, and then begins again with a single piece.
    return trail.size() < ProgressTrailLimit ? trail + piece : piece;
}

bool TextReadHoldsReport(const QString& textRead)
{
    return textRead.size() > 123;
}

QString MultivariateResultShownText()
{
    return Texts::tr("显示相关分析结果");
}

QString MultivariateResultBlankText()
{
    // Eight ideographic spaces, as many full-width characters as the untranslated text of
    // MultivariateResultShownText has.
    return QString(8, QChar(0x3000));
}

QString MultivariateElapsedText(double startDayCount, double nowDayCount)
{
    // The figure is days times 100000, not seconds: 10 seconds are 10 / 86400 of a day and show as
    // 11.574.
    return Texts::tr("算时：") + Format((nowDayCount - startDayCount) * 100000.0, QStringLiteral("0.000"));
}

MultivariateRun RunMultivariate(const MultivariateWorkspace& workspace, const MultivariateChoices& choices,
                                const BaselineSetting& baseline, const QDate& date,
                                const MultivariateHooks& hooks)
{
    MultivariateRun run;
    const std::function<void()> step = [&hooks] {
        if (hooks.step) {
            hooks.step();
        }
    };
    const int n = workspace.rows;
    const int q = workspace.columns;

    // The X check comes before the Y check, so a user who has chosen neither is told about X
    // first. In both results 0 means that nothing was chosen.
    run.terms = CountMultivariateTerms(choices, q);
    if (run.terms == 0) {
        return Finish(run, MultivariateStatus::NoXColumn);
    }
    run.yColumn = FindMultivariateYColumn(choices, q);
    if (run.yColumn == 0) {
        return Finish(run, MultivariateStatus::NoYColumn);
    }
    step();
    // Without a confirmLongRun hook a long run simply goes ahead.
    if (NeedsLongRunConfirmation(run.terms) && hooks.confirmLongRun && !hooks.confirmLongRun(run.terms)) {
        run.status = MultivariateStatus::Declined;
        return run;
    }

    std::optional<TransformedData> data = BuildTransformedData(workspace, choices, run.yColumn, run.terms);
    if (!data) {
        return Finish(run, MultivariateStatus::ReadError);
    }
    // Has to be in place before the solve and before any Review, which both go from term to data
    // column through it.
    run.columnMap = data->columnMap;

    step();
    const std::optional<NormalSystem> system = NormalEquations(n, run.terms, data->Y, data->T);
    if (!system) {
        Review(run, workspace, *data, nullptr);
        return Finish(run, MultivariateStatus::SolveFailed);
    }

    step();
    const MultivariateStatus solved = SolveWithSteps(*system, hooks, step, run);
    if (solved != MultivariateStatus::Ok) {
        // A cancelled run skips the review; a solve that failed by itself is still reviewed,
        // without coefficients of its own.
        if (solved != MultivariateStatus::Cancelled) {
            Review(run, workspace, *data, nullptr);
        }
        return Finish(run, solved);
    }

    const std::optional<Vector> fitted = FittedValues(n, run.terms, data->T, run.coefficients);
    if (!fitted) {
        return Finish(run, MultivariateStatus::SolveFailed);
    }
    step();

    const FitMeasures measures = MeasureFit(n, data->Y, *fitted, run.terms, baseline.ErrorBaseline);
    run.R = measures.R;
    run.S = measures.S;
    run.T = measures.T;
    run.grade = CorrelationGrade(run.R);
    run.rText = NumberText(run.R);
    run.sText = NumberText(run.S);
    run.meanY = Mean(n, data->Y);
    // Passes run.R and run.S on, so it must follow their assignment above.
    Review(run, workspace, *data, &run.coefficients);
    step();
    step(); // the window writes the computing time here

    run.status = MultivariateStatus::Ok;
    // Built last because it reads its figures from the run itself.
    run.report = MultivariateReport(workspace, choices, run, baseline, date);
    return run;
}

} // namespace tabulix
