// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drawing/figureexport.h"

#include <functional>

class QPushButton;
class QWidget;

namespace tabulix {

class Prompts;
struct GraphPicture;

// A picture of the fit graph leaves the program as a PNG, SVG or PDF file at a size the user
// picks, through the clipboard, or on a printer (landscape A4 proposed).
void SaveGraphPicture(QWidget* parent, Prompts& prompts, const GraphPicture& picture);
void CopyGraphPicture(const GraphPicture& picture);
void PrintGraphPicture(QWidget* parent, Prompts& prompts, const GraphPicture& picture);

// Gives button a menu with those three actions (objectNames "SavePicture", "CopyPicture" and
// "PrintPicture"); picture is asked for the picture when an action is chosen.
void AttachPictureExport(QPushButton& button, Prompts& prompts, std::function<const GraphPicture&()> picture);

// A window's figure of a fit: as it shows it, and as an export asks for it.
struct FigureSource {
    std::function<const Figure&()> shown;
    std::function<Figure(const FigureExportChoice&)> make;
    std::function<FigureExportChoice()> proposal; // what the export dialog starts from
    std::function<FigureExportOffer()> offer;
};

// The same three actions on the figure as shown, and "ExportPicture" ("导出图片（报告用）…"):
// the export dialog, then the file's name, then the figure as the dialog asked for it.
void AttachFigureExport(QPushButton& button, Prompts& prompts, FigureSource source);
void ExportFigure(QWidget* parent, Prompts& prompts, const FigureSource& source);

} // namespace tabulix
