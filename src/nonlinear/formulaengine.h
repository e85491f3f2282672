// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a typed formula needs of muParser, in a module of its own (libtabulix-formula.so) that
// the formulas load when the first one is parsed: linked into the programs, muParser cost
// every start of tabulix-cli about 1 M instructions (its relocations and the longer search of
// every other library's symbols), more than a fit of 1000 points. Nothing here throws.

#include <string>
#include <vector>

namespace tabulix {

// Why muParser refused an expression, in the terms the formulas word their messages by.
enum class FormulaFault {
    None,
    UnexpectedEnd,
    UnexpectedOperator,
    UnexpectedComma,
    MissingOperator,
    UnexpectedParenthesis,
    MissingParenthesis,
    WrongArgumentCount,
    Other,
};

struct FormulaEngineError {
    FormulaFault fault = FormulaFault::None;
    int position = 0;  // in the expression
    std::string token; // the operator or function concerned
};

// muParser's hook for a number at the start of text: adds its length to *position, writes
// its value and gives 1; gives 0 when no number starts there.
using FormulaNumberReader = int (*)(const char* text, int* position, double* value);

struct FormulaEngine; // one evaluator; each thread uses its own

struct FormulaEngineFunctions {
    // An evaluator of expression (muParser's notation) whose variables are the non-empty
    // xNames (read from x[k]) and parameterNames (from parameters[j]). With parseNow the
    // whole expression is parsed at once: null, and error filled, when it does not parse.
    FormulaEngine* (*create)(FormulaNumberReader reader, const std::string& expression,
                             const std::vector<std::string>& xNames,
                             const std::vector<std::string>& parameterNames, bool parseNow,
                             FormulaEngineError* error);
    // The value at one point; not finite on a domain error or an overflow.
    double (*evaluate)(FormulaEngine* engine, const double* x, const double* parameters);
    void (*destroy)(FormulaEngine* engine);
};

} // namespace tabulix

// The module's one entry point; the version guards against a module of another build.
inline constexpr int FormulaEngineVersion = 1;
extern "C" const tabulix::FormulaEngineFunctions* tabulix_formula_engine(int version);
