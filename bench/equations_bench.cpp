// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/equations.h"
#include "workspace/memorygrid.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <filesystem>

namespace {

using namespace tabulix;

// The dense 24-unknown system and the text the literal method gives for it: every one of
// its determinants is exact (see tests/data/equations/generate_dense.py).
const std::filesystem::path systemFolder =
    std::filesystem::path(__FILE__).parent_path().parent_path() / "tests/data/equations/dense_24";

QString ReadText(const std::filesystem::path& path)
{
    QFile file(QString::fromStdString(path.string()));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// Types the equations into the sheet as tabulix-cli solve does: Y, then the coefficients.
int TypeEquations(SpreadsheetGrid& sheet, const QString& text)
{
    const QStringList lines =
        text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")), Qt::SkipEmptyParts);
    const int n = static_cast<int>(lines.size());
    for (int i = 1; i <= n; ++i) {
        const QStringList fields =
            lines.at(i - 1).split(QRegularExpression(QStringLiteral("[ \t,]+")), Qt::SkipEmptyParts);
        for (int k = 0; k <= n; ++k)
            sheet.setCell(i + 1, k == 0 ? 2 : 3 * k + 1, CellValue{fields.value(k)});
    }
    return n;
}

// What the solve button (and tabulix-cli solve) does on a dense system of 24 unknowns:
// layout, the pre-test, D and the 24 numerators.
void BM_SolveEquationSheetDense24(benchmark::State& state)
{
    const QString equations = ReadText(systemFolder / "equations.txt");
    QString expected = ReadText(systemFolder / "expected.txt");
    expected.chop(1); // the final line end that tabulix-cli adds; it prints CR LF as LF
    for (auto _ : state) {
        MemoryGrid sheet;
        const int n = TypeEquations(sheet, equations);
        const EquationOutcome outcome = SolveEquationSheet(sheet, n);
        QString shown = outcome.text;
        shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        if (n != 24 || shown != expected) {
            state.SkipWithError("the solve does not give the text of the literal method");
            break;
        }
    }
}
BENCHMARK(BM_SolveEquationSheetDense24)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
