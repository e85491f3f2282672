// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Typed formulas: y = f(x; a, b, …) in ordinary notation, parsed by muParser.
//
// The language: numbers in the program's number forms (12, 1.5, .5, 5., 1E-3, 1D-3, &H1F,
// &O17); + - * / and ^ or ** (power, right to left: 2^3^2 = 512; −x^2 = −(x²)); parentheses
// ( ) and brackets [ ]; the constants pi and e; the functions exp, ln, log (natural, as
// ln), log10 and lg, sqrt, abs, sin cos tan, asin acos atan (also arcsin arccos arctan),
// sinh cosh tanh, asinh acosh atanh (also arsinh arcosh artanh), in any letter case; sind,
// cosd and tand take degrees, every other angle is in radians. The X values are x (or X)
// for one column and x1, x2, … for several; a leading "y =" is allowed. Every other name
// (a letter or _, then letters, digits, _) is a parameter; names are case-sensitive, and
// the parameters are listed in natural order (a, b, c; b1, b2, …, b10).

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace tabulix {

// A parse error: what is wrong and the 0-based position in the typed text where it is.
struct FormulaError {
    int position = 0;
    QString text; // for the user; names the position counted from 1
};

// What a formula uses; the parameters in natural order of their names (a < b < b2 < b10).
struct FormulaNames {
    QStringList parameters;
    int xCount = 0; // how many X values the formula reads (x1…xk); 0 when it uses none
};

class CompiledFormula;

struct FormulaParse {
    std::unique_ptr<CompiledFormula> formula; // null on error
    std::optional<FormulaError> error;
};

// Parses text for a fit on xColumns X columns (1: the variable is x or x1; more: x1…xk).
// A formula without any parameter, or one that reads an X beyond xColumns, is an error too.
FormulaParse ParseFormula(const QString& text, int xColumns);

// The longest formula accepted, in characters.
inline constexpr int MaxFormulaLength = 2000;

// A parsed formula, ready to evaluate. Each thread evaluates its own copy (clone()), because
// evaluating writes the values of x and of the parameters into the evaluator.
class CompiledFormula {
public:
    ~CompiledFormula();
    CompiledFormula(const CompiledFormula&) = delete;
    CompiledFormula& operator=(const CompiledFormula&) = delete;

    const QString& text() const { return m_text; }
    const FormulaNames& names() const { return m_names; }

    // The value at one point: x holds names().xCount values, parameters one per name. A
    // domain error or an overflow gives a value that is not finite; the caller rejects it.
    double evaluate(const double* x, const double* parameters);

    std::unique_ptr<CompiledFormula> clone() const;

private:
    struct Engine;
    CompiledFormula(QString text, FormulaNames names, std::unique_ptr<Engine> engine);
    friend FormulaParse ParseFormula(const QString& text, int xColumns);

    QString m_text;
    FormulaNames m_names;
    std::unique_ptr<Engine> m_engine;
};

} // namespace tabulix
