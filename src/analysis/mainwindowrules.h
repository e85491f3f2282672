// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/usermessage.h"
#include "workspace/datamatrix.h"

#include <QString>

#include <optional>

namespace tabulix {

// The main window's rules between clicks, without widgets: what its lists and launch buttons
// do to the shared settings and which launches they refuse.

// The page the title label opens, and the tooltip that names it.
QString MakerPageAddress();
QString MakerPageTooltip();

// A list's selected index (-1 when nothing is selected) as a column: the Y list's item k is
// column k + 1, the X list's item k is column k (item 0: no X column, the row numbers).
int YColumnOfItem(int index);
int XColumnOfItem(int index);

// The Click of the Y list and of the X list: the selected column and its name into the
// one-variable selection; the X list's item 0 is named "频数".
void SelectYColumn(SharedSettings& settings, const DataMatrix& data, int yColumn);
void SelectXColumn(SharedSettings& settings, const DataMatrix& data, int xColumn);

// The part of the window's Unread state that lives in the settings: no columns, no points.
void ClearColumnSelection(SharedSettings& settings);

// "一元 相关性分析" needs a Y column; "误 差 分 析" needs a Y and an X column; the multivariate
// and combined windows need read data. The message to show instead of opening, if any.
std::optional<UserMessage> OneVariableRefusal(int yColumn);
std::optional<UserMessage> ErrorAnalysisRefusal(int yColumn, int xColumn);
std::optional<UserMessage> ReadDataRefusal(const DataMatrix& data);

// "函 数 图 形 分 析": the graph window without data, titled "查看函数图形".
void PrepareFunctionView(SharedSettings& settings);

} // namespace tabulix
