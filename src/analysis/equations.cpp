// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/equations.h"

#include "core/cramer.h"
#include "core/crlf.h"
#include "core/format.h"
#include "core/numbertext.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace tabulix {

namespace {

// Lays out an equation system as text in a spreadsheet grid, reads it back as numbers, solves it
// by Cramer's rule and formats the answer. SolveEquationSheet runs the chain in a fixed order: the
// layout normalises the user cells and clears what lies beyond n, then ReadEquationSystem builds
// the 1-based vector and matrix, and SolveEquations turns them into an outcome. The sheet is the
// state shared between layout, reading and pasting, so the three must agree on the row and column
// arithmetic. A paste is split into fields, anchored to an equation and an unknown, and written
// into user cells; it needs a layout for the enlarged count around it.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Equations)
};

constexpr int FirstEquationRow = 2;
// Row 1 holds the headings, so 24 equations fill rows 2 to 25. The layout never touches row 26,
// which is why the hint can stay there.
constexpr int LastSheetRow = MaxEquationCount + 1;

// Unknown k owns columns 3k to 3k + 2: operator, coefficient, label. X1 has its coefficient in
// column 4 and X24 in column 73, with its label in 74.
int UserColumnOf(int unknown)
{
    return 3 * unknown + 1;
}

// The letter is counted up from A, so k = 2 gives "B * X2" and k = 24 gives "X * X24". A k above
// 26 would run past Z.
QString UnknownHeading(int k)
{
    // The small plus sign U+FE62 keeps the heading apart from the "+" cells below it.
    const QChar letter(static_cast<char16_t>(u'A' + (k - 1)));
    return QStringLiteral("﹢ ") + letter + QStringLiteral(" * X") + QString::number(k);
}

void Write(SpreadsheetGrid& sheet, int row, int column, const QString& text)
{
    sheet.setCell(row, column, CellValue{text});
}

void Empty(SpreadsheetGrid& sheet, int row, int column)
{
    sheet.setCell(row, column, CellValue{});
}

std::optional<double> CellNumber(const SpreadsheetGrid& sheet, int row, int column)
{
    return LeadingNumber(CellText(sheet.cell(row, column)));
}

void Normalise(SpreadsheetGrid& sheet, int row, int column)
{
    if (const auto value = CellNumber(sheet, row, column))
        Write(sheet, row, column, NumberText(*value));
}

void WriteHeadings(SpreadsheetGrid& sheet)
{
    Write(sheet, 1, 1, Texts::tr("序号"));
    Write(sheet, 1, 2, QStringLiteral("Y ="));
    Write(sheet, 1, 4, QStringLiteral("A * X1"));
    // X1 is headed above its coefficient, because column 3 holds the equals sign; from X2 on the
    // heading sits above the plus sign in column 3k. The headings don't depend on n.
    for (int k = 2; k <= MaxEquationCount; ++k)
        Write(sheet, 1, 3 * k, UnknownHeading(k));
}

// The first two unknowns are written without a test because n is at least 2 here. With n = 3 the
// loop fills columns 9 to 11 for X3 and empties columns 12 to 74.
void LayOutEquationRow(SpreadsheetGrid& sheet, int row, int n)
{
    Write(sheet, row, 3, QStringLiteral("="));
    Write(sheet, row, 5, QStringLiteral("* X1"));
    Write(sheet, row, 6, QStringLiteral("+"));
    Write(sheet, row, 8, QStringLiteral("* X2"));
    Normalise(sheet, row, 2);
    Normalise(sheet, row, 4);
    Normalise(sheet, row, 7);
    for (int k = 3; k <= MaxEquationCount; ++k) {
        if (k <= n) {
            Write(sheet, row, 3 * k, QStringLiteral("+"));
            Normalise(sheet, row, 3 * k + 1);
            Write(sheet, row, 3 * k + 2, QStringLiteral("* X") + QString::number(k));
        } else {
            Empty(sheet, row, 3 * k);
            Empty(sheet, row, 3 * k + 1);
            Empty(sheet, row, 3 * k + 2);
        }
    }
}

EquationOutcome Failure()
{
    return {false, EquationFailureText(), false, {}};
}

qsizetype LongestRow(const CellBlock& rows)
{
    qsizetype width = 0;
    for (const QStringList& row : rows)
        width = std::max(width, row.size());
    return width;
}

// The user column of the pasted field at position `field` of a line anchored at `anchor`:
// column 2 for Y, 3k + 1 for Xk; 0 beyond unknown n.
int PastedColumn(EquationPasteAnchor anchor, qsizetype field, int n)
{
    // The sum stays in qsizetype until it is known not to exceed n, so a very long pasted line
    // can't overflow the int. With the anchor at X2 and n = 3, field 1 is X3 in column 10 and
    // field 2 gives 0.
    const qsizetype unknown = anchor.unknown + field;
    if (unknown > n)
        return 0;
    return unknown == 0 ? 2 : UserColumnOf(static_cast<int>(unknown));
}

} // namespace

// Fills just the user cells and the hint; the signs, labels and headings come from
// LayOutEquationSheet, which also turns these numbers into text. The system's solution is X1 = 2,
// X2 = 2, X3 = 1.
void WriteEquationExample(SpreadsheetGrid& sheet)
{
    const double rows[3][4] = {{5, 1, 1, 1}, {9, 1, 2, 3}, {122, 1, 10, 100}};
    for (int i = 0; i < 3; ++i) {
        const int row = FirstEquationRow + i;
        sheet.setCell(row, 2, CellValue{rows[i][0]});
        for (int k = 1; k <= 3; ++k)
            sheet.setCell(row, UserColumnOf(k), CellValue{rows[i][k]});
    }
    Write(sheet, LastSheetRow + 1, 1, EquationHintText());
}

QStringList EquationCountItems()
{
    QStringList items;
    for (int n = MinEquationCount; n <= MaxEquationCount; ++n)
        items << Texts::tr("%1 项方程组").arg(TwoDigits(n));
    return items;
}

int EquationCountForIndex(int listIndex)
{
    // Index 0 means 2 equations and index 22 means 24. An index of -1, no choice in a list, gives
    // 1, which the layout and the reader raise to 2.
    return listIndex + MinEquationCount;
}

QString EquationTitleText()
{
    return Texts::tr("求 解 线 性 方 程 组");
}

QString EquationSolveButtonText()
{
    return Texts::tr("处 理 原 始 数 据，读 取 各 列 的 系 数 数 组  ===>  利 用 行 列 式 求 解 方 程 组");
}

QString EquationNoteText()
{
    return Texts::tr("请不要删除某行或某列，这将造成数据混乱；请仅修改蓝色数字所在格，"
                     "灰色字母格是程序自动生成的，不要修改！");
}

QString EquationHintText()
{
    return Texts::tr("Ｘ变量的系数：如果某列(行)的数值都为零，或某两列(两行)的数据完全对应成比例，"
                     "则没有唯一解(无解或多解)。");
}

QString EquationPlaceholderText()
{
    return CrLf + CrLf +
           Texts::tr(
               "　　此处显示方程组的解。。。。。。  显示方程组的解。。。。。。  显示方程组的解。。。。。。");
}

QString EquationProgressText(int marks)
{
    QString text = CrLf + Texts::tr("　　请等待。。。。。。正在计算中。。。。。。");
    for (int i = 0; i < marks; ++i)
        text += Texts::tr("。。。。");
    return text;
}

int EquationMarksAfterStep(int done)
{
    // For three unknowns the pre-test gives mark 3, and D with the three numerators makes done =
    // 4, so the last value is 7.
    return EquationMarksWhenRead + 1 + done;
}

QString EquationFailureText()
{
    return CrLf + CrLf + Texts::tr("　　Error -- 除数为零或数据溢出，无法得到方程组的唯一解！！！");
}

void LayOutEquationSheet(SpreadsheetGrid& sheet, int n)
{
    // ReadEquationSystem clamps in the same way, so an out-of-range n leads both to the same rows
    // and columns.
    n = std::clamp(n, MinEquationCount, MaxEquationCount);
    WriteHeadings(sheet);
    for (int i = 1; i <= MaxEquationCount; ++i)
        Write(sheet, FirstEquationRow + i - 1, 1, QString::number(i));
    for (int row = FirstEquationRow; row <= n + 1; ++row)
        LayOutEquationRow(sheet, row, n);
    // Column 1 is spared, so the numbers 1 to 24 remain beside emptied rows. With n = 3, rows 5 to
    // 25 are cleared. Values there are lost: going back to a larger n shows zeros, not the earlier
    // coefficients.
    for (int row = n + 2; row <= LastSheetRow; ++row)
        for (int column = 2; column <= LastEquationColumn; ++column)
            Empty(sheet, row, column);
}

// Reads the right-hand sides first and then the coefficients row by row, giving up at the first
// unreadable number, so a caller never receives a half-filled system.
std::optional<EquationSystem> ReadEquationSystem(const SpreadsheetGrid& sheet, int n)
{
    n = std::clamp(n, MinEquationCount, MaxEquationCount);
    EquationSystem system{n, MakeVector(n), Matrix(n, n)};
    for (int i = 1; i <= n; ++i) {
        const auto y = CellNumber(sheet, FirstEquationRow + i - 1, 2);
        if (!y)
            return std::nullopt;
        At(system.b, i) = *y;
    }
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) {
            const auto coefficient = CellNumber(sheet, FirstEquationRow + i - 1, UserColumnOf(j));
            if (!coefficient)
                return std::nullopt;
            system.m(i, j) = *coefficient;
        }
    return system;
}

EquationOutcome SolveEquations(const EquationSystem& system, const CramerControl& control)
{
    // Every way a solve can fail, a cancel included, shows the one failure text.
    const CramerSolution solution = SolveByCramer(system.order, system.m, system.b, control);
    // Tested separately from ok() because the text is the same as for other failures; the
    // cancelled flag is what lets the caller tell them apart.
    if (solution.status == SolveStatus::Cancelled)
        return {false, EquationFailureText(), true, {}};
    if (!solution.ok())
        return Failure();
    Vector x = MakeVector(system.order);
    // The solver's coefficients start at position 0, while Vector is addressed from 1, so the copy
    // begins one slot in. It relies on one coefficient per unknown.
    std::copy(solution.coefficients.begin(), solution.coefficients.end(), x.begin() + 1);
    return {true, PadEquationResult(EquationResultLine(x, system.order)), false, solution.coefficients};
}

EquationOutcome SolveEquationSheet(SpreadsheetGrid& sheet, int n, const CramerControl& control)
{
    // Must precede the read: it replaces blank or non-numeric user cells with "0" in the caller's
    // sheet, so they enter the system as zeros.
    LayOutEquationSheet(sheet, n);
    const auto system = ReadEquationSystem(sheet, n);
    if (!system)
        return Failure();
    return SolveEquations(*system, control);
}

CellBlock EquationPasteRows(const QString& text)
{
    static const QRegularExpression blank(QStringLiteral("^[ \t]*$"));
    static const QRegularExpression separator(QStringLiteral("[ ,]+"));
    CellBlock rows;
    for (const QStringList& cells : ClipboardCells(text)) {
        // Joining with tabs lets one pattern recognise both an empty line and a spreadsheet row of
        // blank cells.
        const QString joined = cells.join(u'\t');
        if (blank.match(joined).hasMatch())
            continue;
        // Several cells are kept as they are, so an empty one still holds its place. A single cell
        // is split instead: "5, 1 1,1" gives the four fields 5, 1, 1, 1.
        if (cells.size() > 1)
            rows.append(cells);
        else
            rows.append(joined.split(separator, Qt::SkipEmptyParts));
    }
    return rows;
}

EquationPasteAnchor EquationPasteAnchorAt(int row, int column)
{
    // Row 1 gives 0 and is raised to equation 1; row 26 gives 25 and is lowered to 24. Columns 1
    // to 3 mean Y, columns 4 and 5 give X1, and 6 to 8 give X2 by integer division.
    return {std::clamp(row - 1, 1, MaxEquationCount),
            column <= 3 ? 0 : std::min(column / 3, MaxEquationCount)};
}

int EquationCountForPaste(int n, EquationPasteAnchor anchor, const CellBlock& rows)
{
    // With n = 3, four lines pasted at equation 3 end at equation 6, so 6 is returned. An empty
    // paste ends before its anchor and can't raise n.
    const qsizetype lastEquation = anchor.equation + rows.size() - 1;
    return static_cast<int>(
        std::clamp<qsizetype>(std::max<qsizetype>(n, lastEquation), MinEquationCount, MaxEquationCount));
}

void PasteEquationRows(SpreadsheetGrid& sheet, int n, EquationPasteAnchor anchor, const CellBlock& rows)
{
    const qsizetype width = LongestRow(rows);
    // With n = 3 and the anchor at equation 2, two lines fit, in rows 3 and 4, and a third is
    // dropped. An anchor beyond n gives zero or less and nothing is written.
    const qsizetype count = std::min<qsizetype>(rows.size(), n - anchor.equation + 1);
    for (qsizetype i = 0; i < count; ++i) {
        const int row = FirstEquationRow + anchor.equation - 1 + static_cast<int>(i);
        const QStringList& fields = rows.at(i);
        for (qsizetype field = 0; field < width; ++field) {
            const int column = PastedColumn(anchor, field, n);
            if (column == 0)
                break;
            // value() yields an empty string past the end of a short line, which clears the cell.
            // The fields go in as raw text and become normalised numbers at the next layout.
            sheet.setCell(row, column, CellValue{fields.value(field)});
        }
    }
}

bool PasteReachesBeyondLastEquation(EquationPasteAnchor anchor, const CellBlock& rows)
{
    // Two lines at equation 23 end exactly at 24 and pass; three would end at 25 and are reported.
    return anchor.equation + rows.size() - 1 > MaxEquationCount;
}

UserMessage EquationPasteCutMessage()
{
    return ProgramMessage(Texts::tr("粘贴的方程超过了 24 个，第 24 个以后的方程没有粘贴。"));
}

QString EquationResultLine(const Vector& x, int n)
{
    QString line;
    for (int j = 1; j <= n; ++j)
        line += QStringLiteral("X") + QString::number(j) + QStringLiteral("= ") + NumberText(At(x, j)) +
                Texts::tr(" ；　");
    return line;
}

QString PadEquationResult(QString result)
{
    if (result.size() < 200)
        result.prepend(CrLf);
    // Measures the text after the first CR LF has added two characters: a result of 97 becomes 99
    // and gets a second one, while 98 becomes 100 and doesn't.
    if (result.size() < 100)
        result.prepend(CrLf);
    return result;
}

} // namespace tabulix
