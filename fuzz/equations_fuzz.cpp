// SPDX-License-Identifier: GPL-3.0-or-later
// Equations from outside: the equation file of `tabulix-cli solve`, and fuzzed cells in the
// equation window's sheet before its layout and solve. The layout leaves the generated cells
// in place, every value read is finite and no result text spells an infinity or NaN.

#include "fuzzcheck.h"

#include "analysis/equations.h"
#include "cli/command.h"
#include "workspace/memorygrid.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QRegularExpression>
#include <QTemporaryDir>

#include <cmath>
#include <cstddef>
#include <cstdint>

using namespace tabulix;
using tabulix::fuzz::Check;

namespace {

// The cofactor expansion doubles its work with each order (the window asks before a long
// solve and can cancel it); above this order one run outlasts libFuzzer's one-second limit
// for a hang. The layout and the file parsing are the same for every order.
constexpr int MaxFuzzedOrder = 10;

int EquationLineCount(const QByteArray& content)
{
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    static const QRegularExpression blank(QStringLiteral("^[ \t]*$"));
    int count = 0;
    for (const QString& line : QString::fromUtf8(content).split(lineEnd))
        count += blank.match(line).hasMatch() ? 0 : 1;
    return count;
}

void SolveEquationFile(const QByteArray& content)
{
    static QTemporaryDir folder;
    static const QString path = folder.filePath(QStringLiteral("equations.txt"));
    if (EquationLineCount(content) > MaxFuzzedOrder)
        return;
    tabulix::fuzz::WriteBytes(path, content);
    const int exitCode = cli::RunCli({QStringLiteral("solve"), path});
    Check(exitCode == cli::ExitSuccess || exitCode == cli::ExitFailure || exitCode == cli::ExitUsage,
          "solve gave an unknown exit code");
}

CellValue AnyCell(FuzzedDataProvider& input)
{
    switch (input.ConsumeIntegralInRange(0, 2)) {
    case 0:
        return std::monostate{};
    case 1: {
        const double value = input.ConsumeFloatingPoint<double>();
        return std::isfinite(value) ? CellValue{value} : CellValue{std::monostate{}};
    }
    default: {
        const std::string text = input.ConsumeRandomLengthString(24);
        return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    }
    }
}

void CheckSystem(const EquationSystem& system, int n)
{
    Check(system.order == n, "the system has another order than the layout");
    for (int i = 1; i <= n; ++i) {
        Check(std::isfinite(system.b[static_cast<std::size_t>(i)]), "a right-hand side is not finite");
        for (int j = 1; j <= n; ++j)
            Check(std::isfinite(system.m(i, j)), "a coefficient is not finite");
    }
}

void SolveFuzzedSheet(FuzzedDataProvider& input)
{
    const int n = input.ConsumeIntegralInRange(MinEquationCount - 1, MaxEquationCount + 1);
    const int clamped = std::clamp(n, MinEquationCount, MaxEquationCount);
    MemoryGrid sheet;
    WriteEquationExample(sheet);
    while (input.remaining_bytes() > 0) {
        const int row = input.ConsumeIntegralInRange(1, MaxEquationCount + 2);
        const int column = input.ConsumeIntegralInRange(1, LastEquationColumn + 1);
        sheet.setCell(row, column, AnyCell(input));
    }
    LayOutEquationSheet(sheet, n);
    for (int i = 1; i <= clamped; ++i)
        Check(CellText(sheet.cell(i + 1, 3)) == u"=", "the layout lost an equals sign");
    if (const std::optional<EquationSystem> system = ReadEquationSystem(sheet, n))
        CheckSystem(*system, clamped);
    if (clamped > MaxFuzzedOrder)
        return;
    const EquationOutcome outcome = SolveEquationSheet(sheet, n);
    Check(tabulix::fuzz::ShowsNoNonFinite(outcome.text), "the solve shows a non-finite value", outcome.text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    if (size < 1)
        return 0;
    if (bytes[0] & 1) {
        SolveEquationFile(
            QByteArray(reinterpret_cast<const char*>(bytes + 1), static_cast<qsizetype>(size - 1)));
        return 0;
    }
    FuzzedDataProvider input(bytes + 1, size - 1);
    SolveFuzzedSheet(input);
    return 0;
}
