// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

class QPushButton;
class QWidget;

namespace tabulix {

class Prompts;

// A report leaves the program in three ways: a UTF-8 text file (LF line ends, as tabulix-cli
// prints it), the clipboard, or the printer.
void SaveReportText(QWidget* parent, Prompts& prompts, const QString& report, const QString& fileName);
void CopyReportText(const QString& report);
void PrintReportText(QWidget* parent, Prompts& prompts, const QString& report);

// Gives button a menu with those three actions (objectNames "SaveReport", "CopyReport" and
// "PrintReport", after actionPrefix when a window has more than one such menu). report is
// asked for the text when an action is chosen; the save dialog proposes fileName.
void AttachReportExport(QPushButton& button, Prompts& prompts, std::function<QString()> report,
                        const QString& fileName, const QString& actionPrefix = {});

} // namespace tabulix
