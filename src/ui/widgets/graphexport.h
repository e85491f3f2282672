// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QPushButton;
class QWidget;

namespace tabulix {

class Prompts;
struct GraphPicture;

// The size a saved or copied picture starts from.
inline constexpr int ExportPictureWidth = 1200;
inline constexpr int ExportPictureHeight = 800;

// A picture of the fit graph leaves the program as a PNG, SVG or PDF file at a size the user
// picks, through the clipboard, or on a printer (landscape A4 proposed).
void SaveGraphPicture(QWidget* parent, Prompts& prompts, const GraphPicture& picture);
void CopyGraphPicture(const GraphPicture& picture);
void PrintGraphPicture(QWidget* parent, Prompts& prompts, const GraphPicture& picture);

// Gives button a menu with those three actions (objectNames "SavePicture", "CopyPicture" and
// "PrintPicture"); picture is asked for the picture when an action is chosen.
void AttachPictureExport(QPushButton& button, Prompts& prompts, std::function<const GraphPicture&()> picture);

} // namespace tabulix
