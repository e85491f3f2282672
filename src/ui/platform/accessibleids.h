// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace tabulix {

// The last step of every window's set-up. Qt does not publish objectName over AT-SPI, so UI
// test tools could not find a control by its name: when the environment variable
// TABULIX_ACCESSIBLE_IDS is "1", every named widget of the window (and the window) gets its
// objectName as accessible description. Otherwise nothing changes and the description stays
// the tooltip. accessibleName is not touched here: MakeReachable names the inputs.
void PublishObjectNames(QWidget& window);

} // namespace tabulix
