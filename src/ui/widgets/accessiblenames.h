// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace tabulix {

// A caption as a screen reader should read it: the blanks that space out Chinese characters
// ("误 差 分 析") and the arrow of "处 理 数 据  ===>  读 取 …" go, which would otherwise be read
// one character at a time: "误差分析", "处理数据，读取…".
QString SpokenCaption(const QString& caption);

// The label names the input for screen readers: as its buddy (the relation that Linux screen
// readers follow) and as its accessible name (what the others read), without a closing colon.
void NameByLabel(QLabel& label, QWidget& input);

// Every button of window whose caption is spaced out gets its spoken caption as its accessible
// name. A button that already has a name keeps it.
void NameSpacedCaptions(QWidget& window);

} // namespace tabulix
