#include "analysis/multivariate.h"

#include <algorithm>

namespace tabulix {

namespace {

constexpr int DefaultUsedColumns = 10;

bool validColumn(int column)
{
    return column >= 1 && column <= MaxColumns;
}

Vector workspaceColumn(const MultivariateWorkspace& workspace, int column)
{
    Vector x = MakeVector(workspace.Rows);
    for (int i = 1; i <= workspace.Rows; ++i) {
        x[static_cast<std::size_t>(i)] = workspace.W(i, column);
    }
    return x;
}

} // namespace

bool IsMultivariateTerm(const MultivariateColumn& column)
{
    return column.Used && !column.IsY;
}

MultivariateWorkspace PrepareMultivariate(const DataMatrix& data)
{
    MultivariateWorkspace workspace;
    workspace.Rows = std::max(1, std::min(data.RowCount, MaxRows));
    workspace.Columns = std::max(1, std::min(data.ValidColumnCount, MaxColumns));
    workspace.W = Matrix(workspace.Rows, workspace.Columns);
    for (int i = 1; i <= workspace.Rows; ++i) {
        for (int j = 1; j <= workspace.Columns; ++j) {
            workspace.W(i, j) = data.V[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
        }
    }
    for (int j = 1; j <= MaxColumns; ++j) {
        workspace.Names[static_cast<std::size_t>(j)] =
            j <= workspace.Columns ? data.ColumnNames[static_cast<std::size_t>(j)] : QString();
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
        choices.Columns[static_cast<std::size_t>(j)] =
            MultivariateColumn{0, 0, j <= DefaultUsedColumns, false};
    }
    SetYColumn(choices, 1, true);
    return choices;
}

void SetYColumn(MultivariateChoices& choices, int column, bool ticked)
{
    if (!validColumn(column)) {
        return;
    }
    if (!ticked) {
        choices.Columns[static_cast<std::size_t>(column)].IsY = false;
        return;
    }
    for (int j = 1; j <= MaxColumns; ++j) {
        choices.Columns[static_cast<std::size_t>(j)].IsY = j == column;
    }
    choices.Columns[static_cast<std::size_t>(column)].Used = true;
}

bool SetColumnUsed(MultivariateChoices& choices, int column, bool ticked)
{
    if (!validColumn(column)) {
        return false;
    }
    MultivariateColumn& choice = choices.Columns[static_cast<std::size_t>(column)];
    choice.Used = ticked || choice.IsY;
    return choice.Used;
}

DomainCheck ChooseMultivariateKind(MultivariateChoices& choices, const MultivariateWorkspace& workspace,
                                   int column, int kind)
{
    if (!validColumn(column)) {
        return {};
    }
    MultivariateColumn& choice = choices.Columns[static_cast<std::size_t>(column)];
    choice.Kind = kind;
    if (column > workspace.Columns) {
        return {};
    }
    DomainCheck check =
        CheckColumnDomain(column, workspace.Rows, workspaceColumn(workspace, column), kind, choice.Option);
    if (!check.Accepted()) {
        choice.Kind = 0;
    }
    return check;
}

int CountMultivariateTerms(const MultivariateChoices& choices, int q)
{
    const int last = std::min(q, MaxColumns);
    int terms = 0;
    for (int j = 1; j <= last; ++j) {
        if (IsMultivariateTerm(choices.Columns[static_cast<std::size_t>(j)])) {
            ++terms;
        }
    }
    return terms;
}

int FindMultivariateYColumn(const MultivariateChoices& choices, int q)
{
    const int last = std::min(q, MaxColumns);
    for (int j = 1; j <= last; ++j) {
        if (choices.Columns[static_cast<std::size_t>(j)].IsY) {
            return j;
        }
    }
    return 0;
}

bool NeedsLongRunConfirmation(int terms)
{
    return terms > 7;
}

QString LongRunQuestion()
{
    return QStringLiteral(
        "当选定数据的列数超过9列后，计算时间将逐渐成倍增加，可能从几分钟逐步增加到几小时。请你耐心等待！");
}

} // namespace tabulix
