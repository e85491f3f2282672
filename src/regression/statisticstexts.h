// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The statistics record as the user sees it: the table and the figure lines of the panel
// "统计详情" and of tabulix-cli --stats (one text for both), its TSV copy, and its JSON.

#include "regression/fitstatistics.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <vector>

namespace tabulix {

// Lines of cells in columns padded to the widest cell by display width (in Chinese as
// DisplayWidth counts, every GBK double-byte character two; in English an East Asian wide
// character two and any other one), two blanks between columns; rightAligned[c] right-aligns column c. The
// last column is not padded.
QStringList AlignColumns(const std::vector<QStringList>& rows, const std::vector<bool>& rightAligned);

// The parameter table: 参数, 数值, 标准误, t 值, p 值, and the interval's two ends at level.
QStringList StatisticsTableHeadings(ConfidenceLevel level);
std::vector<QStringList> StatisticsTableRows(const FitStatistics& statistics, ConfidenceLevel level);

// The figures of the fit, one line each (n and the degrees of freedom, RSS and the residual
// SD, R², F, the information criteria), then the record's notes and a line for every figure
// that cannot be formed, with its reason.
QStringList StatisticsFigureLines(const FitStatistics& statistics);

// The heading of the block, naming it as the program's addition and the level.
QString StatisticsHeading(ConfidenceLevel level);

// Why a fit has no record, as the panel and tabulix-cli --stats say it.
QString NoStatisticsForHandSetParameters();
QString NoStatisticsWithoutTerms();

// The whole block: the heading, the table aligned by AlignColumns, the figure lines. Lines end
// with CR LF; the block begins with an empty line, as a block after a report does.
QString StatisticsText(const FitStatistics& statistics, ConfidenceLevel level);

// What the panel's copy button puts on the clipboard: the table and then the figures, one
// cell a field, TAB between fields, LF line ends, every number with all its digits.
QString StatisticsTsv(const FitStatistics& statistics, ConfidenceLevel level);

// The record for machines: every figure as a JSON number (null where it cannot be formed,
// with the reason under "unformed"), the parameters with their intervals at all levels, the
// residuals, leverages and standardised residuals, the notes. Schema in docs/cli.md.
QJsonObject StatisticsJson(const FitStatistics& statistics);

} // namespace tabulix
