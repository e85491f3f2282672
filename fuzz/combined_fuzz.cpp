// SPDX-License-Identifier: GPL-3.0-or-later
// The combined window on fuzzed columns: every selector's domain check, the expression group
// texts and the run. A refused kind falls back to the linear one, values and texts stay
// finite, and the term kinds' own domain checks never let through a value they cannot compute.

#include "fuzzcheck.h"

#include "analysis/combined.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>

using namespace tabulix;
using tabulix::fuzz::Check;
using tabulix::fuzz::ShowsNoNonFinite;

namespace {

constexpr int MaxFuzzedRows = 40; // enough for every branch; more only slows each run

// A column value as a reader stores it: finite, but otherwise any double.
double AnyValue(FuzzedDataProvider& input)
{
    // About half the values are small integers, so zeros, negatives and repeated values, which
    // random doubles seldom hit, turn up often.
    if (input.ConsumeBool())
        return input.ConsumeIntegralInRange(-3, 3);
    const double value = input.ConsumeFloatingPoint<double>();
    return std::isfinite(value) ? value : 0.0;
}

// Both counts start at 1 because later draws use 1 to ValidColumnCount as their range, and
// FuzzedDataProvider aborts on a range whose minimum exceeds its maximum.
void FillData(FuzzedDataProvider& input, DataMatrix& data)
{
    ResetDataMatrix(data);
    data.RowCount = input.ConsumeIntegralInRange(1, MaxFuzzedRows);
    data.ValidColumnCount = data.MaxColumnCount = input.ConsumeIntegralInRange(1, 6);
    for (int i = 1; i <= data.RowCount; ++i) {
        // Every row gets the full width, so any column can be read down all rows without meeting
        // an unset cell.
        data.RowValueCount[i] = data.ValidColumnCount;
        for (int j = 1; j <= data.ValidColumnCount; ++j)
            data.V[i][j] = AnyValue(input);
    }
}

void CheckTermKinds(FuzzedDataProvider& input, const DataMatrix& data)
{
    const int column = input.ConsumeIntegralInRange(1, data.ValidColumnCount);
    // The range reaches one step past both ends of the 0 to TermKindCount - 1 that AnyChoices
    // draws from, so out-of-range kinds go through the domain check too.
    const int kind = input.ConsumeIntegralInRange(-1, TermKindCount);
    const int option = input.ConsumeIntegralInRange(-1, ParameterOptionCount);
    Vector x = MakeVector(data.RowCount);
    for (int i = 1; i <= data.RowCount; ++i)
        x[static_cast<std::size_t>(i)] = data.V[i][column];
    // The promise is tested one way only: acceptance must mean finite terms in every row, while a
    // rejection needs just a message and a row from 1 to RowCount. A check that refuses too much
    // would pass here.
    const DomainCheck check = CheckColumnDomain(column, data.RowCount, x, kind, option);
    if (!check.accepted()) {
        Check(check.message.has_value(), "a rejection without a message");
        Check(check.row >= 1 && check.row <= data.RowCount, "a rejection names a row outside the column");
        return;
    }
    for (int i = 1; i <= data.RowCount; ++i)
        Check(std::isfinite(TermValue(x[static_cast<std::size_t>(i)], kind, option)),
              "an accepted column gives a non-finite term");
}

CombinedChoices AnyChoices(FuzzedDataProvider& input, const DataMatrix& data)
{
    CombinedChoices choices = DefaultCombinedChoices(data.ValidColumnCount);
    choices.vTicked = input.ConsumeBool();
    // w can be ticked only together with v; with v off, the short circuit also leaves the input
    // unconsumed.
    choices.wTicked = choices.vTicked && input.ConsumeBool();
    for (int& op : choices.operators)
        op = input.ConsumeIntegralInRange(0, static_cast<int>(CombinedOperatorTexts().size()) - 1);
    for (int k = 0; k < CombinedSelectorCount; ++k) {
        choices.selectors[k].kind = input.ConsumeIntegralInRange(0, TermKindCount - 1);
        choices.selectors[k].column = input.ConsumeIntegralInRange(1, data.ValidColumnCount);
        // Selectors are settled in order, so while selector k is checked the later ones still hold
        // their defaults. The call may change choices: after a refusal the kind must read 0,
        // whatever was drawn.
        const DomainCheck check = ChooseCombinedSelector(choices, data, k);
        Check(check.accepted() || (check.message && choices.selectors[k].kind == 0),
              "a refused kind did not fall back with a message");
    }
    return choices;
}

// A failed run owes only a message; its figures are not looked at.
void CheckRun(const CombinedRun& run)
{
    Check(run.ok || run.message.has_value(), "a failed run without a message");
    if (!run.ok)
        return;
    for (double c : run.coefficients)
        Check(std::isfinite(c), "a coefficient is not finite");
    Check(std::isfinite(run.R) && std::isfinite(run.S) && std::isfinite(run.T), "R, S or T not finite");
    for (const std::optional<QString>& text : run.coefficientTexts)
        Check(!text || ShowsNoNonFinite(*text), "a coefficient text shows a non-finite value", *text);
    // The loop walks pointers to optionals: *text is the optional, **text its string. An absent
    // text passes.
    for (const std::optional<QString>* text : {&run.rText, &run.sText, &run.tText})
        Check(!*text || ShowsNoNonFinite(**text), "a figure shows a non-finite value", **text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    // All helpers draw from this one provider, so reordering them or adding a draw changes what a
    // stored input decodes to.
    FuzzedDataProvider input(bytes, size);
    auto data = std::make_unique<DataMatrix>();
    FillData(input, *data);
    CheckTermKinds(input, *data);
    const CombinedChoices choices = AnyChoices(input, *data);
    // The bound is inclusive, giving one box more than CombinedGroupCount.
    for (int box = 0; box <= CombinedGroupCount; ++box)
        Check(!CombinedExpressionBox(choices, box).isEmpty(), "an empty expression box");
    Check(!CombinedModelText(choices).isEmpty(), "an empty model text");
    CheckRun(RunCombined(*data, choices, input.ConsumeFloatingPointInRange(0.0, 2.0)));
    return 0;
}
