// SPDX-License-Identifier: GPL-3.0-or-later
// Typed formulas: the parser on any text, the evaluator on what it accepts, and a short fit of
// the small ones. A parse gives a formula or an error whose position lies in the text; a
// formula names valid, distinct parameters and no X beyond the columns; a copy evaluates to
// the same bits; a fit's report never shows an infinity or NaN.

#include "fuzzcheck.h"

#include "nonlinear/formula.h"
#include "nonlinear/nlreport.h"
#include "nonlinear/nlrun.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <cstring>

using namespace tabulix;
using tabulix::fuzz::Check;
using tabulix::fuzz::ShowsNoNonFinite;

namespace {

// The fit of a formula of at most this many parameters and characters on a few points: more
// only slows each run.
constexpr int FittedParameters = 4;
constexpr int FittedLength = 120;
constexpr int FittedPoints = 6;

bool SameBits(double a, double b)
{
    if (std::isnan(a) && std::isnan(b))
        return true;
    return std::memcmp(&a, &b, sizeof a) == 0;
}

void CheckNames(const FormulaNames& names, int columns, const QString& text)
{
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    Check(!names.parameters.isEmpty(), "a formula without parameters was accepted", text);
    Check(names.xCount >= 0 && names.xCount <= columns, "a formula reads an X beyond its columns", text);
    for (qsizetype j = 0; j < names.parameters.size(); ++j) {
        Check(identifier.match(names.parameters[j]).hasMatch(), "a parameter name is not an identifier",
              text);
        Check(names.parameters.indexOf(names.parameters[j]) == j, "a parameter is named twice", text);
    }
}

void CheckEvaluation(FuzzedDataProvider& input, CompiledFormula& formula, const QString& text)
{
    const std::unique_ptr<CompiledFormula> copy = formula.clone();
    const auto p = static_cast<std::size_t>(formula.names().parameters.size());
    for (int round = 0; round < 3; ++round) {
        std::vector<double> x(static_cast<std::size_t>(std::max(formula.names().xCount, 1)));
        std::vector<double> theta(p);
        for (double& v : x)
            v = input.ConsumeFloatingPointInRange(-1e6, 1e6);
        for (double& v : theta)
            v = input.ConsumeBool() ? input.ConsumeIntegralInRange(-3, 3)
                                    : input.ConsumeFloatingPoint<double>();
        Check(SameBits(formula.evaluate(x.data(), theta.data()), copy->evaluate(x.data(), theta.data())),
              "a copy of the formula evaluates differently", text);
    }
}

void CheckFit(FuzzedDataProvider& input, const QString& text, int columns)
{
    NonlinearData data;
    data.x.resize(static_cast<std::size_t>(columns));
    data.xColumns.assign(static_cast<std::size_t>(columns), 1);
    for (int i = 0; i < FittedPoints; ++i) {
        data.y.push_back(input.ConsumeFloatingPointInRange(-100.0, 100.0));
        for (auto& column : data.x)
            column.push_back(input.ConsumeFloatingPointInRange(-10.0, 10.0));
    }
    NonlinearChoices choices;
    choices.formula = text;
    choices.weights = input.ConsumeBool() ? WeightMode::None : WeightMode::InverseY;
    const NonlinearRun run = RunNonlinearFit(data, choices);
    if (run.fitted()) {
        for (double v : run.fit.values)
            Check(std::isfinite(v), "a fitted value is not finite", text);
        Check(std::isfinite(run.fit.rss), "the sum of squares is not finite", text);
    } else {
        Check(run.message.has_value(), "a fit that failed says nothing", text);
    }
    // The names are the user's ("inflow", "nan" are parameters like any other): the figures
    // are what must never spell an infinity or NaN.
    QString figures = NonlinearReportText(data, run);
    figures.remove(run.formula);
    QStringList names = run.parameterNames;
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    for (const QString& name : names)
        figures.remove(name);
    Check(ShowsNoNonFinite(figures), "the report shows an infinity or NaN", text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    FuzzedDataProvider input(bytes, size);
    const int columns = input.ConsumeIntegralInRange(1, 3);
    const bool fit = input.ConsumeBool();
    const QString text = QString::fromUtf8(input.ConsumeRandomLengthString(MaxFormulaLength + 10));
    FormulaParse parse = ParseFormula(text, columns);
    Check(static_cast<bool>(parse.formula) != parse.error.has_value(), "a parse gives both or neither", text);
    if (parse.error) {
        Check(parse.error->position >= 0 &&
                  parse.error->position <= std::max<qsizetype>(text.size(), MaxFormulaLength),
              "an error position lies outside the text", text);
        Check(!parse.error->text.isEmpty(), "an error without a text", text);
        return 0;
    }
    CheckNames(parse.formula->names(), columns, text);
    CheckEvaluation(input, *parse.formula, text);
    if (fit && parse.formula->names().parameters.size() <= FittedParameters && text.size() <= FittedLength)
        CheckFit(input, text, columns);
    return 0;
}
