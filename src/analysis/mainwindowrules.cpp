// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/mainwindowrules.h"

#include "core/types.h"

#include <QCoreApplication>

#include <algorithm>

namespace tabulix {
namespace {

// Turns list clicks and launch requests into changes of the shared one-variable selection, or into
// a message that refuses the launch. List indexes first become column numbers, where 0 means no
// column; the Select functions store these, and the refusal functions test for values below 1. A
// refusal function returns nullopt when the launch may go ahead.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(MainWindowRules)
};

const QString& ColumnName(const DataMatrix& data, int column)
{
    // The clamp keeps an odd column number inside the name array. The result refers into data and
    // is valid only as long as data is.
    return At(data.ColumnNames, std::clamp(column, 0, MaxColumns));
}

} // namespace

QString MakerPageAddress()
{
    // Stands for the maker's web page until the project has one: the documentation that the
    // package installs.
    return QStringLiteral("file:///usr/share/doc/tabulix/");
}

QString MakerPageTooltip()
{
    return Texts::tr("欢迎使用 Tabulix！  ") + MakerPageAddress();
}

int YColumnOfItem(int index)
{
    // No selection (-1) gives 0, which OneVariableRefusal rejects; item 0 gives column 1.
    return std::max(index, -1) + 1;
}

int XColumnOfItem(int index)
{
    return std::max(index, 0);
}

void SelectYColumn(SharedSettings& settings, const DataMatrix& data, int yColumn)
{
    // Only the number and the name change here. The values and PointCount follow when
    // PrepareGraphSelection runs.
    settings.Selection.YColumn = yColumn;
    settings.Selection.YName = ColumnName(data, yColumn);
}

void SelectXColumn(SharedSettings& settings, const DataMatrix& data, int xColumn)
{
    settings.Selection.XColumn = xColumn;
    // PrepareGraphSelection later replaces this name with "N" when it fills the selection for the
    // graph.
    settings.Selection.XName = xColumn == 0 ? Texts::tr("频数") : ColumnName(data, xColumn);
}

void ClearColumnSelection(SharedSettings& settings)
{
    settings.Selection.YColumn = 0;
    settings.Selection.XColumn = 0;
    // The value vectors and names stay as they were; a PointCount of 0 is enough to make
    // LoadGraphPoints return no points.
    settings.Selection.PointCount = 0;
}

std::optional<UserMessage> OneVariableRefusal(int yColumn)
{
    if (yColumn < 1)
        return ProgramMessage(Texts::tr("没有数据！没有设定 Y 值列！"));
    return std::nullopt;
}

std::optional<UserMessage> ErrorAnalysisRefusal(int yColumn, int xColumn)
{
    // Y is tested first, so with both columns missing the user sees only the message about Y.
    if (auto refusal = OneVariableRefusal(yColumn))
        return refusal;
    if (xColumn < 1)
        return ProgramMessage(Texts::tr("缺少数据！没有设定 X 值列！"));
    return std::nullopt;
}

std::optional<UserMessage> ReadDataRefusal(const DataMatrix& data)
{
    if (data.RowCount > 0 && data.ValidColumnCount > 0)
        return std::nullopt;
    return ProgramMessage(
        Texts::tr("你还没有设置合适的原始数据，\r\n\r\n请设置并读取原始数据后再进行多元相关分析！"));
}

void PrepareFunctionView(SharedSettings& settings)
{
    OneVariableSelection& selection = settings.Selection;
    selection.YColumn = 0;
    selection.XColumn = 0;
    selection.PointCount = 0;
    selection.YName = QStringLiteral("Y");
    selection.XName = QStringLiteral("X");
    selection.AnalysisTitle = Texts::tr("查看函数图形");
}

} // namespace tabulix
