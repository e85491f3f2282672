// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command.h"

#include "analysis/statisticsgrid.h"
#include "workspace/memorygrid.h"

#include <QJsonArray>

namespace tabulix::cli {

namespace {

// Computes the statistics of the valid columns in a grid held in memory and gives its cells out as
// text. RunStats checks the option, gets the data, writes the template and then fills the same
// grid. Each row is then read once and goes to both the output and the record, so the two agree
// cell by cell.
int RunStats(Context& context)
{
    const std::optional<QString> decimals = context.choiceOption(
        QStringLiteral("--decimals"), QStringLiteral("4"),
        {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
         QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8"),
         QStringLiteral("9"), QStringLiteral("max")});
    if (!decimals)
        return ExitUsage;
    const DataMatrix* data = context.requireData();
    if (!data)
        return ExitUsage;

    MemoryGrid grid;
    WriteStatisticsTemplate(grid);
    // The choice list admits only 1 to 9 and max, so a pattern argument of 0 always means max.
    FillStatisticsGrid(grid, *data,
                       StatisticsPattern(*decimals == QLatin1String("max") ? 0 : decimals->toInt()));
    // The grid is one column wider than the data: three valid columns give columns 1 to 4, hence
    // three TABs a line. Empty cells are joined too, which keeps the fields aligned.
    const int lastColumn = data->ValidColumnCount + 1;
    QJsonArray rows;
    for (int row = 1; row <= StatisticsGridRows; ++row) {
        QStringList cells;
        for (int column = 1; column <= lastColumn; ++column)
            cells << CellText(grid.cell(row, column));
        context.printLine(cells.join(QLatin1Char('\t')));
        // The record holds the cells as strings as shown, so --decimals limits its precision as
        // well.
        rows.append(QJsonArray::fromStringList(cells));
    }
    context.record().insert(QStringLiteral("decimals"), *decimals);
    context.record().insert(QStringLiteral("grid"), rows);
    return ExitSuccess;
}

// The choices in the help repeat the list and the default in RunStats and must follow any change
// there.
const Registrar statsCommand({
    .name = QStringLiteral("stats"),
    .summary = QStringLiteral("print the statistics window's grid for every valid column"),
    .operands = {QStringLiteral("FILE")},
    .options = {{.name = QStringLiteral("--decimals"),
                 .valueName = QStringLiteral("D"),
                 .help = QStringLiteral("decimals shown, 1…9 or max (default 4)")}},
    .run = RunStats,
    .details = QStringLiteral(
        "Prints the 12 rows of the statistics grid, one a line, cells A…(columns + 1) joined by TAB:\n"
        "the column names, then count, maximum, minimum, mean, sum, the sample variance, deviation\n"
        "and coefficient of variation, and the same with divisor N. With max every figure is shown\n"
        "with up to 15 significant digits.\n"),
    .machineRecord = true,
});

} // namespace

} // namespace tabulix::cli
