// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace tabulix {

// What lets a user reach a window without the mouse and through a screen reader: the keys of
// its main buttons (named in their tooltips), a Tab order where the window's own would mislead,
// and accessible names for its inputs and for controls that look alike. Found by the objectNames
// of the controls, so that the windows stay as they are built; a window the program does not
// know gets the names of its spaced-out captions only. Part of every window's set-up.
void MakeReachable(QWidget& window);

} // namespace tabulix
