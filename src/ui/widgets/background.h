// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace tabulix {

// The windows' background picture, our own: pale paper with faint rules. Called from a
// window's paintEvent, before its children paint over it.
void PaintQuietBackground(QWidget& window);

} // namespace tabulix
