// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/determinant.h"
#include "core/types.h"
#include "core/usermessage.h"
#include "workspace/clipboardtext.h"
#include "workspace/spreadsheetgrid.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace tabulix {

// The equation-system window solves n equations Y = A·X1 + B·X2 + … in n unknowns typed
// into its own sheet. Equation i lives in sheet row i + 1: Y in column 2, the coefficient of
// Xk in column 3k + 1; every other cell of the layout is generated.
inline constexpr int MinEquationCount = 2;
inline constexpr int MaxEquationCount = 24;
inline constexpr int LastEquationColumn = 74;      // the "* X24" of 24 unknowns
inline constexpr int DefaultEquationListIndex = 1; // three unknowns: the example system

// The design-time content of the sheet: the example system 5 = X1 + X2 + X3,
// 9 = X1 + 2·X2 + 3·X3, 122 = X1 + 10·X2 + 100·X3 as numbers, and the hint in row 26.
void WriteEquationExample(SpreadsheetGrid& sheet);

// ComboFcz's items "02 项方程组" … "24 项方程组"; list index i lays out i + 2 equations.
QStringList EquationCountItems();
int EquationCountForIndex(int listIndex);

// The window's static texts.
QString EquationTitleText();       // LabelName
QString EquationSolveButtonText(); // dcButJiSuan
QString EquationNoteText();        // LabelShuoMing
QString EquationHintText();        // LabRead

// LabelJieGuo after a layout, while solving (with the "。。。。" marks appended so far), and
// after a failed solve. Line breaks are CR LF.
QString EquationPlaceholderText();
QString EquationProgressText(int marks);

// The marks while solving: two once the sheet has been read (the right-hand sides, then the
// coefficients), then one for the pre-test and one per step a Cramer solve reports through
// CramerControl::progress (D, then each numerator), so the solve of n unknowns ends at n + 4.
inline constexpr int EquationMarksWhenRead = 2;
int EquationMarksAfterStep(int done);
QString EquationFailureText();

// Rewrites the generated cells for n equations (clamped to 2…24), normalises every user
// cell to NumberText of its leading number (an empty cell or "abc" becomes "0") and empties
// the cells beyond n. A user cell whose number lies beyond the double range keeps its text,
// so that the solve that reads it reports the failure. The caller then shows
// EquationPlaceholderText().
void LayOutEquationSheet(SpreadsheetGrid& sheet, int n);

struct EquationSystem {
    int order = 0;
    Vector b; // right-hand sides, 1…order
    Matrix m; // m(i, j): coefficient of Xj in equation i
};

// The system of the first n equations as the sheet holds it; nullopt when a cell holds a
// number beyond the double range.
std::optional<EquationSystem> ReadEquationSystem(const SpreadsheetGrid& sheet, int n);

struct EquationOutcome {
    bool ok = false;
    QString text;                 // LabelJieGuo after the solve: the result, or EquationFailureText()
    bool cancelled = false;       // the solve stopped at the caller's cancel; text is the failure text
    std::vector<double> solution; // x(1…n) at positions 0…n − 1 when ok
};

// Cramer's rule: the pre-test, the determinant D, then the n numerators. No unique solution
// (pre-test true, D = 0), a determinant or quotient that overflows, or a cancelled solve give
// the failure text. Safe to run off the user-interface thread: it touches no shared state.
EquationOutcome SolveEquations(const EquationSystem& system, const CramerControl& control = {});

// What the solve button does: lay the sheet out, read it and solve.
EquationOutcome SolveEquationSheet(SpreadsheetGrid& sheet, int n, const CramerControl& control = {});

// "X1= 2 ；　X2= 2 ；　…" for the values x(1…n).
QString EquationResultLine(const Vector& x, int n);

// The result is pushed down in the label when short: one CR LF in front below 200
// characters, and a second one when it is then still below 100.
QString PadEquationResult(QString result);

// Pasting a system, one equation a line: Y, then the coefficients of X1, X2, …. A line
// holding a TAB comes from a spreadsheet and gives one field per cell (an empty cell is an
// empty field); any other line is split at runs of blanks and commas, as tabulix-cli solve
// reads its file. Blank lines are skipped.
CellBlock EquationPasteRows(const QString& text);

// Where a paste lands: the first pasted line is equation `equation` (1…24), and the first
// field of each line is its Y when `unknown` is 0, else the coefficient of X(unknown).
struct EquationPasteAnchor {
    int equation = 1;
    int unknown = 0;
};

// The anchor of the sheet cell (row, column), 1-based: the equation of its row (the
// heading row counts as equation 1) and the Y or the unknown whose three cells hold column.
EquationPasteAnchor EquationPasteAnchorAt(int row, int column);

// The number of equations that holds `rows` pasted at `anchor` while n are laid out: n, or
// more when the lines reach beyond equation n (at most 24). Fields beyond the last unknown
// are left out, as tabulix-cli solve ignores extra fields.
int EquationCountForPaste(int n, EquationPasteAnchor anchor, const CellBlock& rows);

// Writes the pasted fields into the user cells of n equations and nothing else: a line
// shorter than the longest one empties the user cells its missing fields would fill, and
// whatever lies beyond n equations or n unknowns is left out. The generated cells keep what
// the layout wrote.
void PasteEquationRows(SpreadsheetGrid& sheet, int n, EquationPasteAnchor anchor, const CellBlock& rows);

// Shown when pasted lines reach beyond equation 24: those lines are left out.
bool PasteReachesBeyondLastEquation(EquationPasteAnchor anchor, const CellBlock& rows);
UserMessage EquationPasteCutMessage();

} // namespace tabulix
