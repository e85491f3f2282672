#pragma once

#include "workspace/datamatrix.h"
#include "workspace/snapshothistory.h"
#include "workspace/spreadsheetgrid.h"

#include <QString>

#include <functional>
#include <optional>

namespace tabulix {

// The data-file flows and the determinant message as the main window calls them. The data
// file and analysis modules word their messages in types of their own, which cannot share a
// translation unit with the windows' UserMessage; this unit turns them into plain texts.

struct WindowMessage {
    QString title;
    QString text;
    QString detail;
};

struct WindowFlowOutcome {
    bool done = false;
    std::optional<WindowMessage> message;
};

struct DataFileDialog {
    QString title;
    QString filter;
    QString extension;
    QString initialFolder;
};

DataFileDialog SaveDialog();
DataFileDialog LoadDialog();
WindowMessage OverwriteConfirmation();

// The save button before its dialog: the read's steps, then the text of the file.
QString SaveText(SpreadsheetGrid& grid, DataMatrix& data, SnapshotHistory& history, bool labelsFlag,
                 bool storeLabels);
WindowFlowOutcome SaveFile(const QString& fileName, const QString& text,
                           const std::function<bool()>& confirmOverwrite);

// The load button after its dialog (and a dropped file). A file that is not text is refused
// like one too large: the grid and the data stay as they were.
WindowFlowOutcome LoadFile(const QString& fileName, SpreadsheetGrid& grid, DataMatrix& data,
                           SnapshotHistory& history, bool labelsFlag, const QString& separatorItem,
                           bool storeLabels);

// The caption of determinant button 0…7.
QString DeterminantCaption(int button);

// The message of the determinant button of the given order (2…9); nullopt outside.
std::optional<WindowMessage> DeterminantMessage(const DataMatrix& data, int order);

} // namespace tabulix
