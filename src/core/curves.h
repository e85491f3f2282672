// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/constants.h"
#include "core/types.h"

#include <QString>

#include <array>

namespace tabulix {

inline constexpr int CurveCount = 29;

// Whether a function stands on the line A + B·X rather than on the constant A.
enum class LinearTerm { Off, On };

// The list ComboDieJia (its items: LinearTermItems in analysis/graphcontrols.h): item 0 is Off,
// item 1 (and any other) On.
inline LinearTerm LinearTermOfItem(int item)
{
    return item != 0 ? LinearTerm::On : LinearTerm::Off;
}

// How a function is fitted: the constant A, the closed-form straight line A + B·X, or its
// terms by least squares on the base A (or A + B·X with the linear term).
enum class CurveShape { Constant, StraightLine, TermsOnBase };

struct CurveFunction {
    QString name;    // the key of FindCurveFunction; lists and reports show ShownName
    QString formula; // the function's own terms as reports show them
    QString letters; // parameters used besides A (and B with the linear term): "", "B", "C" or "CD"
    double yLow = 0; // default view ranges when the function is shown without data
    double yHigh = 0;
    double xLow = 0;
    double xHigh = 0;
    CurveShape shape = CurveShape::TermsOnBase;
    // ±√x·C: a value on each branch, and points below the reference level may be fitted
    // on the lower one.
    bool twoBranches = false;
};

// The 29 curve functions, index 0…28, built once on first use and read-only afterwards.
const std::array<CurveFunction, CurveCount>& CurveCatalogue();

// One entry of the catalogue; an index outside 0…28 gives an entry with empty texts.
const CurveFunction& CurveCatalogue(int index);

// Builds the catalogue now rather than on first use (start-up calls it once).
void BuildCurveCatalogue();

// The name as lists and reports show it, in the language in use.
QString ShownName(const CurveFunction& function);

// The first index whose name equals name code unit for code unit; CurveCount (29) when none.
int FindCurveFunction(const QString& name);

// The value(s) of one evaluation, numbered from 1 like the rest of the program: values[1]
// and, for the square-root functions, values[2]. count 0 means failure, and then both
// values[1] and values[2] are OverflowSentinel.
struct CurveValues {
    int count = 0;
    std::array<double, 3> values{0.0, OverflowSentinel, OverflowSentinel};
};

// Function index at x with parameters A, B, C, D. A function of shape TermsOnBase stands on
// the base A, or x·B + A with the linear term On; the constant and the line ignore linearTerm.
// Any domain error or floating-point fault, and an index outside 0…28, gives count 0.
CurveValues EvaluateCurve(int index, LinearTerm linearTerm, double x, double A, double B, double C, double D);

enum class CurveSeriesStatus {
    Complete,     // every point gave at least one value
    PointsFailed, // some points could not be evaluated; their Yfit(i) is OverflowSentinel
    Fault,        // a fault while choosing a branch; Yfit is incomplete and must not be used
};

// Which branches a series evaluation took: whether some point's value is the lower one
// (values[2]), and the upper value values[1] of every point.
struct BranchChoice {
    bool lowerTaken = false;
    Vector upper;
};

// Fills Yfit(1…n) (resized here) with the function's value at X(i). Where a function has
// two branches, Yfit(i) is the value nearest Y(i), the first of equally near ones; branches,
// when given, receives which ones were taken.
CurveSeriesStatus EvaluateCurveSeries(int index, LinearTerm linearTerm, int n, const Vector& Y,
                                      const Vector& X, Vector& Yfit, double A, double B, double C, double D,
                                      BranchChoice* branches = nullptr);

} // namespace tabulix
