// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/types.h"
#include "core/usermessage.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace tabulix {

inline constexpr int TermKindCount = 35;
inline constexpr int ParameterOptionCount = 8;

// A transform applied to a data column before it enters a multivariate or combined fit.
// A raw value x may be chosen for the kind when lowerBound ≤ x ≤ upperBound, and x = 0
// only when zeroAllowed.
struct TermKind {
    int index = 0;
    QString name;        // the key of the CLI's lookup; list boxes and reports show ShownName
    QString formulaText; // the coefficient form, "C * X^2"
    QString termText;    // written after a coefficient, " * X^2"; X becomes the column label
    QString label;       // the kind applied to X in an expression, "X^2"
    double lowerBound = 0.0;
    double upperBound = 0.0;
    bool zeroAllowed = true;
};

// The 35 kinds in index order (list position = index). Built on first use; read-only.
const std::vector<TermKind>& TermKindCatalogue();

// The name as lists and reports show it, in the language in use.
QString ShownName(const TermKind& kind);

// The list texts of the 8 pre-transforms (ParameterOption 0…7) in list order.
QStringList ParameterOptionTexts();

// x after ParameterOption option (0: unchanged, 1: |x|, 2: Fix(x), 3: Fix(|x|), 4: even,
// 5: odd, 6: positive even, 7: positive odd). Options above 7 (or below 0) leave x unchanged.
double ApplyParameterOption(double x, int option);

// The term of kind at x after the option; OverflowSentinel when any step faults
// (division by zero, overflow, square root or logarithm outside its domain, a negative
// base with a fractional exponent). A kind outside 1…34 returns the optioned x unchanged.
double TermValue(double x, int kind, int option);

enum class DomainRejection { None, Range, Zero, Overflow };

// The outcome of checking a column against a kind. When rejected, row and value are the
// first offending value and message the message box (lines joined by CR LF).
struct DomainCheck {
    DomainRejection rejection = DomainRejection::None;
    int row = 0;
    double value = 0.0;
    std::optional<UserMessage> message;

    bool accepted() const { return rejection == DomainRejection::None; }
};

// Checks x(1…n) of data column `column` (the number quoted in the message) against kind
// with option, row by row, stopping at the first problem: out of bounds, a forbidden
// zero, or a term that cannot be computed. Resetting the list box to kind 0 after a
// rejection is the window's business. A kind outside 0…34 is checked as kind 0.
DomainCheck CheckColumnDomain(int column, int n, const Vector& x, int kind, int option);

} // namespace tabulix
