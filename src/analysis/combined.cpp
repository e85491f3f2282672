// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/combined.h"

#include "core/cramer.h"
#include "core/format.h"
#include "core/leastsquares.h"
#include "core/rounding.h"
#include "regression/fitreview.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace tabulix {

namespace {

// Fits Y = A + B·U + C·V + D·W by least squares, where each group joins up to three transformed
// data columns. The choices made in the window are turned into expression texts and, for a run,
// into a column Y and a matrix T with one column per active group. RunCombined then builds the
// normal equations, solves them by Cramer's rule, rounds the coefficients and measures the fit
// with the rounded values. Failures in the terms travel as OverflowSentinel and end the run with a
// message. Results written before a failure stay in the returned record.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Combined)
};

// Four fixed and nine optional places, 13 in all, the same precision as CoefficientDecimals. R and
// S are shown with it too.
QString CoefficientPattern()
{
    return QStringLiteral("0.0000#########");
}

QString MergeErrorText()
{
    return Texts::tr("Error！提取及合并数组数据过程中出现错误，某些数据可能存在溢出错误或除零错误！");
}
QString NormalEquationsErrorText()
{
    return Texts::tr("第四步：数据转换行列式时出错了，有可能两数据列相同或成比例等因素导致为零错误？");
}
QString SingularText()
{
    return Texts::tr("第四步：有可能两数据列相同或成比例等因素导致为零错误？");
}
QString InterceptOverflowText()
{
    return Texts::tr("第五步：转换行列式溢出错误？");
}
QString CoefficientOverflowText()
{
    return Texts::tr("第六步：转换行列式溢出错误？");
}
QString RuntimeFaultText()
{
    return Texts::tr("Error！相关回归分析过程中出现错误，可能存在溢出错误或除零错误！");
}

constexpr int CoefficientDecimals = 13;

// Relies on the four operators being numbered consecutively. This is stricter than comparing with
// OperatorNone: a value such as 7 is not "none", yet it is not set either.
bool OperatorSet(int op)
{
    return op >= OperatorTimes && op <= OperatorMinus;
}

// The first selector and the first operator of a group (1 = U, 2 = V, 3 = W).
int FirstSelector(int group)
{
    // Groups 1, 2 and 3 start at selectors 1, 4 and 7, because selector 0 belongs to Y.
    return 3 * group - 2;
}
int FirstOperator(int group)
{
    // Groups 1, 2 and 3 start at operators 0, 2 and 4; the group's second operator follows
    // directly.
    return 2 * group - 2;
}

QString OperatorText(int op)
{
    const QStringList& texts = CombinedOperatorTexts();
    return (op >= 0 && op < texts.size()) ? texts.at(op) : QString();
}

double DataCell(const DataMatrix& data, int row, int column)
{
    // A cell outside the table reads as 0, so a column choice beyond the data cannot index past
    // the arrays.
    if (row < 0 || row > MaxRows || column < 0 || column > MaxColumns) {
        return 0.0;
    }
    return At(At(data.V, row), column);
}

double SelectorValue(const DataMatrix& data, int row, const CombinedSelector& selector)
{
    return TermValue(DataCell(data, row, selector.column), selector.kind, 0);
}

// The group value at one row; OverflowSentinel as soon as a term or the result fails.
double GroupValueAt(const DataMatrix& data, int row, const CombinedChoices& choices, int group)
{
    const int a = FirstSelector(group);
    const int p = At(choices.operators, FirstOperator(group));
    const int r = At(choices.operators, FirstOperator(group) + 1);
    const double ta = SelectorValue(data, row, At(choices.selectors, a));
    // The sentinel is an ordinary double, so it must be caught before any arithmetic turns it into
    // a plausible value.
    if (ta == OverflowSentinel) {
        return OverflowSentinel;
    }
    double tb = 0.0;
    // A term without an operator is never evaluated, so a logarithm of a negative number in an
    // unused selector does not fail the row.
    if (OperatorSet(p)) {
        tb = SelectorValue(data, row, At(choices.selectors, a + 1));
        if (tb == OverflowSentinel) {
            return OverflowSentinel;
        }
    }
    double tc = 0.0;
    if (OperatorSet(r)) {
        tc = SelectorValue(data, row, At(choices.selectors, a + 2));
        if (tc == OverflowSentinel) {
            return OverflowSentinel;
        }
    }
    return CombinedGroupValue(ta, tb, tc, p, r);
}

struct CombinedData {
    Vector Y;
    Matrix T;
};

// Rows and columns count from 1. One failing cell discards the whole build; rows are not skipped,
// since that would change the number of observations.
std::optional<CombinedData> BuildCombinedData(const DataMatrix& data, const CombinedChoices& choices, int n,
                                              int m)
{
    CombinedData built{MakeVector(n), Matrix(n, m)};
    for (int i = 1; i <= n; ++i) {
        const double y = SelectorValue(data, i, choices.selectors[0]);
        if (y == OverflowSentinel) {
            return std::nullopt;
        }
        At(built.Y, i) = y;
        for (int g = 1; g <= m; ++g) {
            const double value = GroupValueAt(data, i, choices, g);
            if (value == OverflowSentinel) {
                return std::nullopt;
            }
            built.T(i, g) = value;
        }
    }
    return built;
}

// The accuracy check and the statistics record of the run's model; own: the solve's
// coefficients, null when it failed.
void Review(CombinedRun& run, const CombinedChoices& choices, int n, const CombinedData& built,
            const std::vector<double>* own)
{
    // Reads run.R and run.S when own is given, so both must be set before the call. Without own
    // coefficients fixed figures stand in for them and no rounding is passed on.
    const int m = choices.groupCount();
    ReviewedLinearFit review =
        ReviewLinearFit(n, m, built.Y, built.T, CombinedCoefficientNames(choices), own, own ? run.R : -2.0,
                        own ? run.S : 0.0, own ? std::optional<int>(CoefficientDecimals) : std::nullopt);
    run.accuracy = std::move(review.accuracy);
    run.statistics = std::move(review.statistics);
}

// Leaves the texts, accuracy and statistics already stored in the run untouched, so a failed run
// still delivers what it reached.
CombinedRun& Fail(CombinedRun& run, const QString& text)
{
    run.ok = false;
    run.message = ProgramMessage(text);
    return run;
}

// The message of a failed solve; nullopt when it succeeded.
std::optional<QString> SolveFailureText(const CramerSolution& solution)
{
    switch (solution.status) {
    case SolveStatus::Ok:
        return std::nullopt;
    case SolveStatus::SingularByInspection:
    case SolveStatus::ZeroDeterminant:
        return SingularText();
    case SolveStatus::NumeratorFailed:
        // Column 1 of the system is the intercept A; every later column belongs to a group
        // coefficient and gets the other message.
        return solution.failedColumn == 1 ? InterceptOverflowText() : CoefficientOverflowText();
    case SolveStatus::DeterminantFailed: // an overflow, not a divisor
    case SolveStatus::QuotientFault:
    case SolveStatus::Cancelled:
    case SolveStatus::BadSize:
        break;
    }
    return RuntimeFaultText();
}

} // namespace

bool CombinedChoices::groupOn(int group) const
{
    switch (group) {
    case 1:
        return true;
    case 2:
        return vTicked;
    case 3:
        // Because W requires V, the active groups are always 1…m without a gap, which lets
        // BuildCombinedData use the group number as the matrix column.
        return vTicked && wTicked;
    default:
        return false;
    }
}

int CombinedChoices::groupCount() const
{
    return 1 + (groupOn(2) ? 1 : 0) + (groupOn(3) ? 1 : 0);
}

// With q = 1 all selectors stay on column 1, with q = 2 only selector 4 moves to column 2, and
// from q = 3 on selector 7 also moves to column 3.
CombinedChoices DefaultCombinedChoices(int q)
{
    CombinedChoices choices;
    if (q > 1) {
        choices.selectors[4].column = 2;
    }
    if (q > 2) {
        choices.selectors[7].column = 3;
    }
    return choices;
}

void SetCombinedGroup(CombinedChoices& choices, int group, CheckBox box)
{
    // Ticking V again does not bring W back. W can be ticked while V is clear, but groupOn reports
    // it as off until V is ticked.
    const bool ticked = box == CheckBox::Ticked;
    if (group == 2) {
        choices.vTicked = ticked;
        if (!ticked) {
            choices.wTicked = false;
        }
    } else if (group == 3) {
        choices.wTicked = ticked;
    }
}

const QStringList& CombinedOperatorTexts()
{
    // The order must match CombinedOperator, because an operator value is used directly as the
    // index.
    static const QStringList texts{QStringLiteral("   "), QStringLiteral(" * "), QStringLiteral(" / "),
                                   QStringLiteral(" + "), QStringLiteral(" - ")};
    return texts;
}

QString CombinedColumnItem(int column, const QString& name)
{
    return QStringLiteral("X") + TwoDigits(column) + QStringLiteral(" -- ") + name;
}

QString CombinedSelectorText(const CombinedSelector& selector)
{
    const auto& catalogue = TermKindCatalogue();
    // An unknown kind is shown with the label of kind 0, so the catalogue is never indexed out of
    // range.
    const int kind = (selector.kind >= 0 && selector.kind < TermKindCount) ? selector.kind : 0;
    QString text = At(catalogue, kind).label;
    // Inserted text is not searched again, so the X of "X03" is not replaced a second time.
    return text.replace(QLatin1Char('X'), QStringLiteral("X") + TwoDigits(selector.column));
}

QString CombinedGroupText(const CombinedChoices& choices, int group)
{
    if (group < 1 || group > CombinedGroupCount) {
        return {};
    }
    const int a = FirstSelector(group);
    const int p = At(choices.operators, FirstOperator(group));
    const int r = At(choices.operators, FirstOperator(group) + 1);
    const QString ea = CombinedSelectorText(At(choices.selectors, a));
    const QString eb = CombinedSelectorText(At(choices.selectors, a + 1));
    const QString ec = CombinedSelectorText(At(choices.selectors, a + 2));
    // The brackets show that the first operator is applied first, as CombinedGroupValue does. With
    // only the second operator set, the middle term is left out.
    if (r != OperatorNone && p != OperatorNone) {
        return QStringLiteral("( ") + ea + OperatorText(p) + eb + QStringLiteral(" )") + OperatorText(r) + ec;
    }
    if (r != OperatorNone) {
        return ea + OperatorText(r) + ec;
    }
    if (p != OperatorNone) {
        return ea + OperatorText(p) + eb;
    }
    return ea;
}

// The boxes for V and W show their expressions whether or not the group is ticked; only the model
// text depends on the ticks.
QString CombinedExpressionBox(const CombinedChoices& choices, int box)
{
    switch (box) {
    case 0:
        return QStringLiteral("Y = ") + CombinedSelectorText(choices.selectors[0]);
    case 1:
        return QStringLiteral("U = ") + CombinedGroupText(choices, 1);
    case 2:
        return QStringLiteral("V = ") + CombinedGroupText(choices, 2);
    case 3:
        return QStringLiteral("W = ") + CombinedGroupText(choices, 3);
    default:
        return {};
    }
}

QString CombinedModelText(const CombinedChoices& choices)
{
    QString text = QStringLiteral("Y = A + B * U ");
    if (choices.groupOn(2)) {
        text += QStringLiteral("+ C * V ");
    }
    if (choices.groupOn(3)) {
        text += QStringLiteral("+ D * W ");
    }
    return text;
}

QString CombinedProbabilityLabel(const QString& errorBaselineText)
{
    return Texts::tr("%1拟合概率 T=").arg(errorBaselineText);
}

double CombineValues(double a, double b, int op)
{
    double result = 0.0;
    switch (op) {
    case OperatorTimes:
        result = a * b;
        break;
    case OperatorDivide:
        result = a / b;
        break;
    case OperatorPlus:
        result = a + b;
        break;
    case OperatorMinus:
        result = a - b;
        break;
    default:
        return 0.0;
    }
    // A division by zero needs no test of its own, since it yields infinity or NaN and both end up
    // as the sentinel here.
    return std::isfinite(result) ? result : OverflowSentinel;
}

double CombinedGroupValue(double ta, double tb, double tc, int p, int r)
{
    const double b = OperatorSet(p) ? tb : 0.0;
    const double c = OperatorSet(r) ? tc : 0.0;
    // For 2, 3, 4 with plus and then times the result is (2 + 3) · 4 = 20, not 14. An unknown
    // first operator still takes this path and makes the first part 0. A failed ta is not tested
    // here, so the caller has to rule it out.
    if (r != OperatorNone) {
        if (p != OperatorNone) {
            const double first = CombineValues(ta, b, p);
            return first == OverflowSentinel ? OverflowSentinel : CombineValues(first, c, r);
        }
        return CombineValues(ta, c, r);
    }
    return p != OperatorNone ? CombineValues(ta, b, p) : ta;
}

DomainCheck ChooseCombinedSelector(CombinedChoices& choices, const DataMatrix& data, int selector)
{
    // An invalid selector number changes nothing and returns a default check.
    if (selector < 0 || selector >= CombinedSelectorCount) {
        return {};
    }
    CombinedSelector& chosen = At(choices.selectors, selector);
    const int n = std::clamp(data.RowCount, 0, MaxRows);
    Vector x = MakeVector(n);
    for (int i = 1; i <= n; ++i) {
        At(x, i) = DataCell(data, i, chosen.column);
    }
    DomainCheck check = CheckColumnDomain(chosen.column, n, x, chosen.kind, 0);
    // Resetting the kind keeps a rejected combination of kind and column from staying in the
    // choices and reaching a later run.
    if (!check.accepted()) {
        chosen.kind = 0;
    }
    return check;
}

QStringList CombinedCoefficientNames(const CombinedChoices& choices)
{
    const QStringList letters{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                              QStringLiteral("D")};
    // The letters match the coefficient order of the solve: two active groups give A, B and C.
    return letters.mid(0, 1 + choices.groupCount());
}

CombinedRun RunCombined(const DataMatrix& data, const CombinedChoices& choices, double errorBaseline)
{
    CombinedRun run;
    const int n = std::clamp(data.RowCount, 0, MaxRows);
    const int m = choices.groupCount();
    // One unknown for the intercept plus one per active group, so at most 4, the size of c.
    const int order = m + 1;

    const std::optional<CombinedData> built = BuildCombinedData(data, choices, n, m);
    if (!built) {
        return Fail(run, MergeErrorText());
    }
    const std::optional<NormalSystem> system = NormalEquations(n, m, built->Y, built->T);
    if (!system) {
        // The terms exist even though the solve failed, so the reference solve can still supply
        // accuracy and statistics.
        Review(run, choices, n, *built, nullptr);
        return Fail(run, NormalEquationsErrorText());
    }
    const CramerSolution solution = SolveByCramer(order, system->A, system->B);
    // Starts at zero, so coefficients of groups that are off, or that the solver did not deliver,
    // stay 0.
    std::array<double, 4> c{};
    for (std::size_t k = 0; k < solution.coefficients.size(); ++k) {
        c[k] = RoundHalfEven(solution.coefficients[k], CoefficientDecimals);
    }
    // Placed before the failure test on purpose: when the solver delivered A and failed later, its
    // text is still shown.
    if (!solution.coefficients.empty()) {
        run.coefficientTexts[0] = Format(c[0], CoefficientPattern());
    }
    if (const std::optional<QString> failure = SolveFailureText(solution)) {
        Review(run, choices, n, *built, nullptr);
        return Fail(run, *failure);
    }
    // All three texts are written, so a group that is off shows a zero and not the value of an
    // earlier run.
    for (int k = 1; k <= 3; ++k) {
        At(run.coefficientTexts, k) = Format(At(c, k), CoefficientPattern());
    }
    run.coefficients = c;

    // Only the first m + 1 values go on, to match the columns of T. They are the rounded ones, so
    // R, S and T describe the coefficients the user sees.
    const std::vector<double> used(c.begin(), c.begin() + order);
    const std::optional<Vector> fitted = FittedValues(n, m, built->T, used);
    if (!fitted) {
        return Fail(run, RuntimeFaultText());
    }
    const FitMeasures measures = MeasureFit(n, built->Y, *fitted, m, errorBaseline);
    run.R = measures.R;
    run.S = measures.S;
    run.T = measures.T;
    run.rText = Format(run.R, CoefficientPattern());
    run.sText = Format(run.S, CoefficientPattern());
    run.tText = PercentText(run.T);
    // The solve's own coefficients, before their rounding to 13 decimals, and R and S of the
    // reference measured after the same rounding: the check asks whether the solve kept its
    // digits, and the rounding of a coefficient like 2.5E-9 would otherwise be blamed on
    // ill-conditioned normal equations that are not.
    Review(run, choices, n, *built, &solution.coefficients);
    run.ok = true;
    return run;
}

} // namespace tabulix
