// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QDialog;
class QString;

namespace tabulix {

// The frame every tool window shares: a modal dialog of the main window with its caption, a
// close button and no minimise or maximise box.
void SetUpToolWindow(QDialog& window, const QString& objectName, const QString& caption);

// The last step of a tool window's set-up: its keys and accessible names given, the size its
// layout asks for fixed (in a scroll area where that does not fit the screen), the window
// centred on its screen and the control names published.
void FinishToolWindow(QDialog& window);

// Fits a finished tool window again to what its layout asks for, after a part of it was
// shown or hidden; within the room of its screen, as FinishToolWindow does.
void RefitToolWindow(QDialog& window);

// Moves a tool window that grew beyond its screen's free area back into it, as far as it fits
// (its top left corner stays on the screen).
void KeepToolWindowOnScreen(QDialog& window);

// Shows a new tool window without waiting for it: modal, it blocks the other windows while
// it is open, and it deletes itself when closed.
void ShowToolWindow(QDialog* window);

} // namespace tabulix
