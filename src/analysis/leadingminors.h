// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/usermessage.h"
#include "workspace/datamatrix.h"

#include <QString>

#include <optional>

namespace tabulix {

// The main window's eight determinant buttons dcButHls(0…7) show the determinant of the
// top-left block of order i + 2 of the data.
inline constexpr int LeadingMinorButtonCount = 8;
inline constexpr int SmallestLeadingMinorOrder = 2;
inline constexpr int LargestLeadingMinorOrder = 9;

// The caption of dcButHls(button), button 0…7; empty outside that range.
QString LeadingMinorCaption(int button);

// Whether dcButHls(button) is enabled after a successful read: the data must hold at least
// button + 2 rows and button + 2 valid columns.
bool LeadingMinorEnabled(const DataMatrix& data, int button);

// The message box of the button of the given order (2…9), with the program's title: the
// order's text followed by NumberText of the determinant of rows and columns 1…order
// (OverflowSentinel shows as its number). nullopt for any other order, where the button
// does nothing.
std::optional<UserMessage> LeadingMinorMessage(const DataMatrix& data, int order);

// The determinant that message shows (OverflowSentinel when it cannot be formed); nullopt for
// an order outside 2…9.
std::optional<double> LeadingMinorDeterminant(const DataMatrix& data, int order);

} // namespace tabulix
