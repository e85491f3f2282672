// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>

class QWidget;

namespace tabulix {

// The size a window may take on the screen it opens on: the screen's free area less the
// frame the window system draws around it (its title bar and borders).
QSize ScreenRoom(const QWidget& window);

// Fixes window at wanted, the size its layout asks for, where that fits the room of its
// screen. A window that would not fit shows its content in a scroll area instead, at the
// largest size that fits, so that every control stays reachable; a window that fits looks as
// it always did. Works on a dialog with a layout and on a main window's central widget.
void FitToScreen(QWidget& window, QSize wanted);

// The widget that holds a window's controls: the content of its scroll area once FitToScreen
// gave it one, else the window (or the main window's central widget) itself.
QWidget& WindowContent(QWidget& window);

// Places window on its screen: centred, or at the top when atTop, its frame inside the free
// area.
void PlaceOnScreen(QWidget& window, bool atTop);

} // namespace tabulix
