// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/curves.h"
#include "regression/rankingreport.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace tabulix {

// One row of the table "按 AICc 排序": a ranked function by the figures of its statistics
// record, the formula as printed.
struct AiccRow {
    int index = 0;
    QStringList cells; // 名次, 函数, 公式, n − p, R (printed formula), adjusted R², AICc, ΔAICc, marks
    bool ranked = false;    // false: its AICc could not be formed or its terms are singular; it comes last
    QString unrankedReason; // why not, when not ranked
};

// The rows, lowest AICc first (ties by function number), then the functions without AICc.
std::vector<AiccRow> AiccRows(const std::vector<RankedFit>& fits, LinearTerm linearTerm);
QStringList AiccHeadings();

// The block the program appends to the ranking report: its heading, the table in columns
// aligned by display width, the meaning of the marks and of AICc, and why a function has
// no AICc. Lines end with CR LF; the block begins with an empty line.
QString RankingStatisticsBlock(const std::vector<RankedFit>& fits, LinearTerm linearTerm);

} // namespace tabulix
