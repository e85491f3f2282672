// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/multivariate.h"

#include <QCoreApplication>

#include <algorithm>

namespace tabulix {

namespace {

// Holds the multivariate window's choices and the rules that keep them consistent, together with
// the private copy of the data they are checked against. A column that is used and not Y is a term
// of the model, and the counting and long-run functions build on that single test. The setters
// keep at most one Y column and keep it used, so changes to the flags should go through them.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Multivariate)
};

// Column 1, the default Y, is among these ten, so data with ten or more columns start with nine
// terms and already meet the long-run question.
constexpr int DefaultUsedColumns = 10;

bool ValidColumn(int column)
{
    return column >= 1 && column <= MaxColumns;
}

Vector WorkspaceColumn(const MultivariateWorkspace& workspace, int column)
{
    Vector x = MakeVector(workspace.rows);
    for (int i = 1; i <= workspace.rows; ++i) {
        At(x, i) = workspace.W(i, column);
    }
    return x;
}

} // namespace

bool IsMultivariateTerm(const MultivariateColumn& column)
{
    return column.used && !column.isY;
}

MultivariateWorkspace PrepareMultivariate(const DataMatrix& data)
{
    MultivariateWorkspace workspace;
    // The lower bound of 1 holds even for empty data: with RowCount 0 the copy still takes row 1
    // of the matrix, so the loops and the matrix never have size 0.
    workspace.rows = std::max(1, std::min(data.RowCount, MaxRows));
    workspace.columns = std::max(1, std::min(data.ValidColumnCount, MaxColumns));
    workspace.W = Matrix(workspace.rows, workspace.columns);
    for (int i = 1; i <= workspace.rows; ++i) {
        for (int j = 1; j <= workspace.columns; ++j) {
            workspace.W(i, j) = At(At(data.V, i), j);
        }
    }
    for (int j = 1; j <= MaxColumns; ++j) {
        At(workspace.names, j) = j <= workspace.columns ? At(data.ColumnNames, j) : QString();
    }
    return workspace;
}

BaselineSetting BaselineOf(const SharedSettings& settings)
{
    return {settings.ErrorBaseline, settings.ErrorBaselineText};
}

MultivariateChoices DefaultMultivariateChoices()
{
    MultivariateChoices choices;
    for (int j = 1; j <= MaxColumns; ++j) {
        At(choices.columns, j) = MultivariateColumn{0, 0, j <= DefaultUsedColumns, false};
    }
    SetYColumn(choices, 1, CheckBox::Ticked);
    return choices;
}

void SetYColumn(MultivariateChoices& choices, int column, CheckBox box)
{
    if (!ValidColumn(column)) {
        return;
    }
    // Only the Y mark goes; the column stays used and therefore counts as a term from now on.
    if (box == CheckBox::Cleared) {
        At(choices.columns, column).isY = false;
        return;
    }
    for (int j = 1; j <= MaxColumns; ++j) {
        // One pass marks the new column and unmarks the others, so two Y columns cannot remain.
        // The former Y column keeps its used flag and becomes a term.
        At(choices.columns, j).isY = j == column;
    }
    At(choices.columns, column).used = true;
}

bool SetColumnUsed(MultivariateChoices& choices, int column, CheckBox box)
{
    if (!ValidColumn(column)) {
        return false;
    }
    MultivariateColumn& choice = At(choices.columns, column);
    // For the Y column the result is true even when the box was cleared; the caller needs the
    // returned value to tick the box again.
    choice.used = box == CheckBox::Ticked || choice.isY;
    return choice.used;
}

DomainCheck ChooseMultivariateKind(MultivariateChoices& choices, const MultivariateWorkspace& workspace,
                                   int column, int kind)
{
    if (!ValidColumn(column)) {
        return {};
    }
    MultivariateColumn& choice = At(choices.columns, column);
    choice.kind = kind;
    // The workspace has no values for such a column, so its kind is kept without a check; W must
    // not be read there.
    if (column > workspace.columns) {
        return {};
    }
    DomainCheck check =
        CheckColumnDomain(column, workspace.rows, WorkspaceColumn(workspace, column), kind, choice.option);
    // The kind was stored before the check, so a rejection has to undo it. The option is left
    // alone.
    if (!check.accepted()) {
        choice.kind = 0;
    }
    return check;
}

int CountMultivariateTerms(const MultivariateChoices& choices, int q)
{
    // q may exceed the array, so it is cut to MaxColumns; a q of 0 or less skips the loop and
    // counts no terms.
    const int last = std::min(q, MaxColumns);
    int terms = 0;
    for (int j = 1; j <= last; ++j) {
        if (IsMultivariateTerm(At(choices.columns, j))) {
            ++terms;
        }
    }
    return terms;
}

int FindMultivariateYColumn(const MultivariateChoices& choices, int q)
{
    const int last = std::min(q, MaxColumns);
    for (int j = 1; j <= last; ++j) {
        if (At(choices.columns, j).isY) {
            return j;
        }
    }
    return 0;
}

bool NeedsLongRunConfirmation(int terms)
{
    return terms > 7;
}

bool NeedsLongRunQuestion(const MultivariateWorkspace& workspace, const MultivariateChoices& choices)
{
    const int terms = CountMultivariateTerms(choices, workspace.columns);
    // A run without terms or without a Y column ends with its own status, so asking about its
    // duration would be pointless.
    return terms > 0 && FindMultivariateYColumn(choices, workspace.columns) != 0 &&
           NeedsLongRunConfirmation(terms);
}

QString LongRunQuestion()
{
    return Texts::tr(
        "当选定数据的列数超过9列后，计算时间将逐渐成倍增加，可能从几分钟逐步增加到几小时。请你耐心等待！");
}

} // namespace tabulix
