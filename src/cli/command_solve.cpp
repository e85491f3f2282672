// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command.h"

#include "analysis/equations.h"
#include "core/crlf.h"
#include "workspace/memorygrid.h"

#include <QJsonArray>

#include <QRegularExpression>

namespace tabulix::cli {

namespace {

// One equation a line (CR LF, CR or LF); blank lines are skipped.
QStringList EquationLines(const QString& text)
{
    // CR LF comes first in the pattern, so the pair counts as one line end. The empty piece after
    // a final line end is dropped by the blank test.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    // Only spaces and TABs make a line blank; a line of commas alone still counts as an equation,
    // one with no fields.
    static const QRegularExpression blank(QStringLiteral("^[ \t]*$"));
    QStringList lines;
    for (const QString& line : text.split(lineEnd))
        if (!blank.match(line).hasMatch())
            lines.append(line);
    return lines;
}

// Y and the coefficients, separated by runs of blanks, commas or TABs.
QStringList Fields(const QString& line)
{
    // A run of separators counts as one, so "5,,3" gives the two fields 5 and 3. An empty place
    // therefore cannot stand for a missing coefficient; only fields at the end of a line can be
    // missing.
    static const QRegularExpression separator(QStringLiteral("[ \t,]+"));
    return line.split(separator, Qt::SkipEmptyParts);
}

// Each field goes into its cell of the equation sheet as typed; a missing field leaves the
// cell empty and extra fields are ignored.
void TypeEquations(SpreadsheetGrid& sheet, const QStringList& lines)
{
    // The number of lines is also the number of unknowns, so it sets both the rows and the
    // coefficients taken from each.
    const int n = static_cast<int>(lines.size());
    for (int i = 1; i <= n; ++i) {
        const QStringList fields = Fields(lines.at(i - 1));
        const int row = i + 1;
        // Equation i goes to row i + 1, with Y in column 2 and the coefficient of Xj in column 3j
        // + 1. For the second line "10 2 3", row 3 gets 10 in column 2, 2 in column 4 and 3 in
        // column 7. QStringList::value returns an empty string past the end, which makes short
        // lines harmless here.
        sheet.setCell(row, 2, CellValue{fields.value(0)});
        for (int j = 1; j <= n; ++j)
            sheet.setCell(row, 3 * j + 1, CellValue{fields.value(j)});
    }
}

// Used for the error message only; standard input stays unquoted so that it does not look like a
// file name.
QString InputName(const QString& path)
{
    return path == u"-" ? QStringLiteral("standard input") : QLatin1Char('\'') + path + QLatin1Char('\'');
}

int RunSolve(Context& context)
{
    const std::optional<QString> text = context.inputText();
    if (!text)
        return ExitUsage;
    const QStringList lines = EquationLines(*text);
    const int n = static_cast<int>(lines.size());
    // The count is checked before the sheet is filled, so TypeEquations and the solver only see an
    // accepted n.
    if (n < MinEquationCount || n > MaxEquationCount)
        return context.usageError(QStringLiteral("%1 holds %2 equation lines; %3 to %4 are accepted")
                                      .arg(InputName(context.operand(0)))
                                      .arg(n)
                                      .arg(MinEquationCount)
                                      .arg(MaxEquationCount));
    MemoryGrid sheet;
    TypeEquations(sheet, lines);
    const EquationOutcome outcome = SolveEquationSheet(sheet, n);
    // The text is printed in both cases, as it holds either the result or the failure message.
    context.print(outcome.text);
    QJsonArray solution;
    for (double x : outcome.solution)
        solution.append(x);
    context.record().insert(QStringLiteral("ok"), outcome.ok);
    context.record().insert(QStringLiteral("n"), n);
    // A failed solution is recorded as null, so it cannot be taken for an empty or partial list.
    context.record().insert(QStringLiteral("solution"),
                            outcome.ok ? QJsonValue(solution) : QJsonValue(QJsonValue::Null));
    context.record().insert(QStringLiteral("text"), ToLf(outcome.text));
    return outcome.ok ? ExitSuccess : ExitFailure;
}

// The limits 2 and 24 are typed out in these texts, while RunSolve tests the constants; they must
// change together.
const Registrar solveCommand({
    .name = QStringLiteral("solve"),
    .summary = QStringLiteral("solve a system of 2 to 24 linear equations by Cramer's rule"),
    .operands = {QStringLiteral("FILE")},
    .run = RunSolve,
    .commonOptions = false,
    .details = QStringLiteral(
        "FILE holds one equation a line: Y, then the coefficients of X1 … Xn, separated by\n"
        "blanks, commas or TABs; n lines (2…24), blank lines skipped. A missing field counts\n"
        "as 0, extra fields are ignored. Prints the result text of the equation window, or\n"
        "its failure text with exit status 1.\n"),
    .machineRecord = true,
});

} // namespace

} // namespace tabulix::cli
