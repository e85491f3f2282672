// SPDX-License-Identifier: GPL-3.0-or-later
// The module that holds muParser for the typed formulas (see nonlinear/formulaengine.h). It
// uses the headers of the formula functions alone, so that it carries no copy of the
// program's libraries.
#include "nonlinear/formulaengine.h"

#include "nonlinear/formulafunctions.h"

#include <muParserBase.h>

#include <limits>
#include <memory>

namespace tabulix {

namespace {

// Compiles a typed formula with muParser and evaluates it behind a table of three plain functions,
// so a caller holds an engine only as a pointer. Create ties variable names to slots in the
// engine's own vectors; Evaluate copies new numbers into those slots and runs the parser again.
// Exceptions end in Create and Evaluate, where they become a FormulaEngineError or NaN. An engine
// from Create goes to Destroy once, and two threads must not evaluate the same engine together,
// since they would share its slots.
class FormulaParser final : public mu::ParserBase {
public:
    explicit FormulaParser(FormulaNumberReader reader)
    {
        AddValIdent(reader);
        // The character sets come first because muParser checks the names and operators defined
        // next against them.
        InitCharSets();
        InitFun();
        InitConst();
        InitOprt();
    }

protected:
    void InitCharSets() override
    {
        DefineNameChars("0123456789_abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
        DefineOprtChars("+-*^/");
        DefineInfixOprtChars("+-");
    }
    void InitFun() override
    {
        for (const formula::FormulaFunction& f : formula::Functions)
            DefineFun(f.name, f.function);
    }
    void InitConst() override
    {
        DefineConst("pi", std::numbers::pi);
        DefineConst("e", std::numbers::e);
    }
    void InitOprt() override
    {
        // ParserBase has no sign operators of its own; without these two, "-x" would be rejected.
        DefineInfixOprt("-", formula::Negate);
        DefineInfixOprt("+", formula::Same);
    }
};

FormulaFault Fault(const mu::ParserError& error)
{
    switch (error.GetCode()) {
    case mu::ecUNEXPECTED_EOF:
        return FormulaFault::UnexpectedEnd;
    case mu::ecUNEXPECTED_OPERATOR:
        return FormulaFault::UnexpectedOperator;
    case mu::ecUNEXPECTED_ARG_SEP:
        return FormulaFault::UnexpectedComma;
    // muParser gives these codes when an operand directly follows another, as in "a x".
    case mu::ecUNEXPECTED_VAL:
    case mu::ecUNEXPECTED_VAR:
    case mu::ecUNEXPECTED_FUN:
        return FormulaFault::MissingOperator;
    case mu::ecUNEXPECTED_PARENS:
        return FormulaFault::UnexpectedParenthesis;
    case mu::ecMISSING_PARENS:
        return FormulaFault::MissingParenthesis;
    case mu::ecTOO_MANY_PARAMS:
    case mu::ecTOO_FEW_PARAMS:
        return FormulaFault::WrongArgumentCount;
    default:
        return FormulaFault::Other;
    }
}

} // namespace

struct FormulaEngine {
    explicit FormulaEngine(FormulaNumberReader reader) : parser(reader) {}

    // The parser keeps raw addresses of elements of x and parameters, so neither vector may change
    // size once its names are defined.
    FormulaParser parser;
    std::vector<double> x;
    std::vector<double> parameters;
};

namespace {

FormulaEngine* Create(FormulaNumberReader reader, const std::string& expression,
                      const std::vector<std::string>& xNames, const std::vector<std::string>& parameterNames,
                      bool parseNow, FormulaEngineError* error)
{
    try {
        auto engine = std::make_unique<FormulaEngine>(reader);
        engine->x.assign(xNames.size(), 0.0);
        engine->parameters.assign(parameterNames.size(), 0.0);
        // An unnamed X keeps its slot, so indexes still match the caller's array: with names {"",
        // "x2"} the formula reads x[1].
        for (std::size_t k = 0; k < xNames.size(); ++k)
            if (!xNames[k].empty())
                engine->parser.DefineVar(xNames[k], &engine->x[k]);
        for (std::size_t j = 0; j < parameterNames.size(); ++j)
            engine->parser.DefineVar(parameterNames[j], &engine->parameters[j]);
        engine->parser.SetExpr(expression);
        // Without parseNow a syntax error stays unnoticed here, and Evaluate then returns NaN.
        if (parseNow)
            engine->parser.Eval(); // parses the whole text: errors show now, not in a fit
        // Ownership passes to the caller; if anything above throws, the unique_ptr frees the
        // engine.
        return engine.release();
    } catch (const mu::ParserError& failure) {
        if (error)
            *error = {Fault(failure), failure.GetPos(), failure.GetToken()};
    } catch (...) {
        if (error)
            *error = {FormulaFault::Other, 0, {}};
    }
    return nullptr;
}

double Evaluate(FormulaEngine* engine, const double* x, const double* parameters)
{
    // The caller's arrays carry no length: x needs a number for each X, unnamed ones included.
    std::copy(x, x + engine->x.size(), engine->x.begin());
    std::copy(parameters, parameters + engine->parameters.size(), engine->parameters.begin());
    try {
        return engine->parser.Eval();
    } catch (...) {
        return std::numeric_limits<double>::quiet_NaN(); // parsed once already: not expected
    }
}

void Destroy(FormulaEngine* engine)
{
    delete engine;
}

constexpr FormulaEngineFunctions Engine{Create, Evaluate, Destroy};

} // namespace

} // namespace tabulix

extern "C" __attribute__((visibility("default"))) const tabulix::FormulaEngineFunctions*
tabulix_formula_engine(int version)
{
    // A caller built for another version gets nullptr instead of a table it might misread.
    return version == FormulaEngineVersion ? &tabulix::Engine : nullptr;
}
