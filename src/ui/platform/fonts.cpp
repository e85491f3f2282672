// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/fonts.h"

#include "drawing/graphpainter.h"

#include <QApplication>

namespace tabulix {

QFont ProgramFont()
{
    constexpr int PointSize = 9; // the size the window layouts are drawn for
    QFont font(ProgramFontFamily(), PointSize);
    font.setStyleHint(QFont::Serif);
    return font;
}

void UseProgramFont()
{
    QApplication::setFont(ProgramFont());
}

} // namespace tabulix
