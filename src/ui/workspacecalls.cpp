/*
 * Passes the main window's save, load and determinant requests on to the data-file and analysis
 * functions, and copies their answers into plain structs of texts. The FromFlow overloads do that
 * copying for the file flows. SaveText comes before SaveFile, which takes the text it returned.
 */
#include "ui/workspacecalls.h"

#include "analysis/leadingminors.h"
#include "workspace/binaryfile.h"
#include "workspace/datafile.h"

namespace tabulix {
namespace {

WindowMessage FromFlow(const UserMessage& message)
{
    return {message.title, message.text, message.detail};
}

WindowFlowOutcome FromFlow(const FlowOutcome& outcome)
{
    // The message starts out as nullopt and is filled only for a failure, so the caller can test
    // it to decide whether there is anything to show.
    WindowFlowOutcome result{outcome.done, std::nullopt};
    if (outcome.failure)
        result.message = FromFlow(*outcome.failure);
    return result;
}

} // namespace

DataFileDialog SaveDialog()
{
    return {SaveDialogTitle(), DataFileFilter(), DataFileExtension(), DataFileInitialFolder()};
}

DataFileDialog LoadDialog()
{
    return {LoadDialogTitle(), DataFileFilter(), DataFileExtension(), DataFileInitialFolder()};
}

WindowMessage OverwriteConfirmation()
{
    return {OverwriteTitle(), OverwriteQuestion(), {}};
}

QString SaveText(SpreadsheetGrid& grid, DataMatrix& data, SnapshotHistory& history, bool labelsFlag,
                 bool storeLabels)
{
    // The history is passed by address because PrepareSaveText also accepts none. Grid and data
    // are already updated when this returns, even if no file is written afterwards.
    return PrepareSaveText(grid, data, &history, labelsFlag, storeLabels);
}

WindowFlowOutcome SaveFile(const QString& fileName, const QString& text,
                           const std::function<bool()>& confirmOverwrite)
{
    return FromFlow(SaveDataFile(fileName, text, confirmOverwrite));
}

WindowFlowOutcome LoadFile(const QString& fileName, SpreadsheetGrid& grid, DataMatrix& data,
                           SnapshotHistory& history, bool labelsFlag, const QString& separatorItem,
                           bool storeLabels)
{
    // This test has to precede LoadDataFile, which resets the matrix and rewrites the grid once it
    // has the file's text.
    if (FileLooksBinary(fileName)) {
        // Title and text stay those of the general load failure; only the detail tells the user
        // what was special about this file.
        WindowMessage refusal = FromFlow(LoadFailure());
        refusal.detail = QStringLiteral("这不是文本文件，没有读取。");
        return {false, refusal};
    }
    return FromFlow(LoadDataFile(fileName, grid, data, history, labelsFlag, separatorItem, storeLabels));
}

QString DeterminantCaption(int button)
{
    return LeadingMinorCaption(button);
}

std::optional<WindowMessage> DeterminantMessage(const DataMatrix& data, int order)
{
    const std::optional<AnalysisMessage> message = LeadingMinorMessage(data, order);
    if (!message)
        return std::nullopt;
    // An analysis message has just a title and a text, so the detail stays empty.
    return WindowMessage{message->Title, message->Text, {}};
}

} // namespace tabulix
