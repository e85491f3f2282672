// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/checkbox.h"
#include "core/determinant.h"
#include "core/types.h"
#include "core/usermessage.h"
#include "regression/fitaccuracy.h"
#include "regression/fitstatistics.h"
#include "terms/termkinds.h"
#include "workspace/datamatrix.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace tabulix {

// The multivariate window's own copy of the data, taken when the window opens: a run
// reads only this copy, so it may go on while the shared matrix is read elsewhere.
struct MultivariateWorkspace {
    int rows = 1;                              // n, 1…MaxRows
    int columns = 1;                           // q, 1…MaxColumns
    Matrix W{1, 1};                            // W(1…n, 1…q)
    std::array<QString, MaxColumns + 1> names; // [1…q] the column names, empty beyond q
};

// n and q are clamped to 1…MaxRows and 1…MaxColumns, so the copy is never empty.
MultivariateWorkspace PrepareMultivariate(const DataMatrix& data);

// What the window's controls of one data column say.
struct MultivariateColumn {
    int kind = 0;      // ComboFx: term kind 0…34
    int option = 0;    // ComboCS: ParameterOption 0…7
    bool used = false; // CheckCS
    bool isY = false;  // CheckYX
};

struct MultivariateChoices {
    std::array<MultivariateColumn, MaxColumns + 1> columns; // [1…24]
};

// The defaults the window loads with and dcButMoRen restores: Y is column 1, columns
// 1…10 take part, every kind linear and every option none.
MultivariateChoices DefaultMultivariateChoices();

// CheckYX(column) ticked: the column becomes the only Y column and takes part.
// Cleared: no column is Y.
void SetYColumn(MultivariateChoices& choices, int column, CheckBox box);

// CheckCS(column) ticked or cleared; the Y column always takes part, so clearing it is
// undone. Returns whether the box ends up ticked.
bool SetColumnUsed(MultivariateChoices& choices, int column, CheckBox box);

// A term kind chosen in ComboFx(column). Columns within the data (column ≤ q) are checked
// against the kind with the column's option; a rejected kind falls back to kind 0 and the
// returned check carries the message to show.
DomainCheck ChooseMultivariateKind(MultivariateChoices& choices, const MultivariateWorkspace& workspace,
                                   int column, int kind);

// Whether a column enters the model as a term: it takes part and is not Y.
bool IsMultivariateTerm(const MultivariateColumn& column);

// m: columns 1…q that take part and are not Y.
int CountMultivariateTerms(const MultivariateChoices& choices, int q);

// The first Y column among 1…q; 0 when none is marked.
int FindMultivariateYColumn(const MultivariateChoices& choices, int q);

// A run with more than seven terms takes minutes to hours through the determinants, so
// the window asks this question (Yes/No) before it starts one.
bool NeedsLongRunConfirmation(int terms);
QString LongRunQuestion();

// Whether a run with these choices would reach the long-run question: it has X columns, a Y
// column and more than seven terms. A window asks on its own thread before it hands the run
// to a worker, which cannot show a dialog.
bool NeedsLongRunQuestion(const MultivariateWorkspace& workspace, const MultivariateChoices& choices);

// The ProgressTrail after one more step: grows by "*@#" and starts over once it has
// reached 124 characters.
QString NextProgressTrail(const QString& trail);

// A click on LabelRR, LabelQQ or LabelXgShow shows FrameRead again only when TextRead
// holds a report (more than 123 characters), not a ProgressTrail.
bool TextReadHoldsReport(const QString& textRead);

// Texts of LabelXgShow: after a successful run, and blank (eight ideographic spaces).
QString MultivariateResultShownText();
QString MultivariateResultBlankText();

// LabelMiao after a run: "算时：" and the elapsed day count × 100000 with three decimals.
// The clock counts days with whole seconds (DayCount of core/dayclock.h).
QString MultivariateElapsedText(double startDayCount, double nowDayCount);

enum class MultivariateStatus {
    Ok,
    NoXColumn,
    NoYColumn,
    Declined,    // the long-run question was answered No: nothing computed, no message
    ReadError,   // a term could not be computed for some row
    SolveFailed, // sums overflowed, singular matrix, zero determinant, failed numerator, fault
    Cancelled,   // the solve was cancelled; reported like a failed solve
};

// Observers of a run. Every member is optional; all are called on the running thread.
struct MultivariateHooks {
    std::function<void()> step; // one step of the ProgressTrail
    // A coefficient is known: TextCS(column) shows text ("A= …" for the Y column).
    std::function<void(int column, const QString& text)> coefficient;
    // Asked when NeedsLongRunConfirmation(m); false ends the run as Declined. Without a
    // hook the run goes on (tabulix-cli asks nothing; a window may ask before it starts).
    std::function<bool(int terms)> confirmLongRun;
    // Fine-grained progress and the cancel flag of the Cramer solve.
    CramerControl solve;
};

// The error baseline a run uses, copied from the shared settings when the run starts.
struct BaselineSetting {
    double ErrorBaseline = 0.15; // a fraction
    QString ErrorBaselineText = QStringLiteral("15％");
};
BaselineSetting BaselineOf(const SharedSettings& settings);

struct MultivariateRun {
    MultivariateStatus status = MultivariateStatus::SolveFailed;
    std::optional<UserMessage> message; // shown for every status but Ok and Declined
    int terms = 0;                      // m
    int yColumn = 0;
    std::vector<int> columnMap; // [1…m] data column of each term
    Vector coefficients;        // [0…m] c0…cm, valid when Ok
    double R = 0.0;
    double S = 0.0;
    double T = 0.0;     // a share, rounded to 12 decimals
    double meanY = 0.0; // mean of the transformed Y
    QString grade;
    QString rText; // TextRR
    QString sText; // TextQQ
    // TextCS(1…q) after the run (empty for every column without a coefficient); a window
    // applies them for every status but Declined, which leaves the boxes as they were.
    std::array<QString, MaxColumns + 1> coefficientTexts;
    QString report; // TextRead, lines ending CR LF; empty unless Ok
    // The run's figures held against a reference solve; none when nothing was solved or
    // the run was cancelled.
    std::optional<AccuracyCheck> accuracy;
    // The statistics record of the model, from the same reference solve; none when no term
    // could be formed or the run was cancelled.
    std::optional<FitStatistics> statistics;
};

// The whole run of dcButFenXi on the copied data: the selection checks, the transformed
// data, the normal equations, the Cramer solve, the fit figures and the report dated
// `date`. Keeps no state and touches nothing shared, so it may run off the UI thread.
MultivariateRun RunMultivariate(const MultivariateWorkspace& workspace, const MultivariateChoices& choices,
                                const BaselineSetting& baseline, const QDate& date,
                                const MultivariateHooks& hooks = {});

// The names of a run's coefficients: "A" for the intercept, then each term's column name.
QStringList MultivariateCoefficientNames(const MultivariateWorkspace& workspace, const MultivariateRun& run);

// TextRead after a successful run: the report dated `date`, lines ending CR LF.
QString MultivariateReport(const MultivariateWorkspace& workspace, const MultivariateChoices& choices,
                           const MultivariateRun& run, const BaselineSetting& baseline, const QDate& date);

// Gathers pieces into lines no wider than `width` display columns: the first line starts
// with `start`; before a piece is added, a line that would grow beyond `width` is written
// out and a new one begun with `restart` followed by the piece.
QStringList GatherLines(const QString& start, const QStringList& pieces, const QString& restart, int width);

inline constexpr int ReportWidth = 72;

} // namespace tabulix
