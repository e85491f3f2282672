// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/datafile.h"

#include "core/crlf.h"
#include "core/numbertext.h"
#include "workspace/gridreader.h"
#include "workspace/memorygrid.h"
#include "workspace/rawtextreader.h"
#include "workspace/readdata.h"
#include "workspace/textrouting.h"
#include "workspace/textrules.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <memory>

namespace tabulix {

namespace {

// Formats the data matrix as aligned text, saves it, and loads text files into the grid. A save
// has two halves: PrepareSaveText reads the grid, builds the text and tries it out by loading it
// into a scratch grid, and SaveDataFile writes the text once the caller has dealt with any refusal
// or reported change. A load checks the file first, then hands its text to LoadTextIntoGrid and
// rewinds the history. Both flows report through FlowOutcome, whose default value means cancelled.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(DataFile)
};

// Counts display columns, not characters, so that wide characters still line up: text of width 4
// padded to 6 gets two blanks. Text that is already too wide is returned whole, never cut.
QString PadRightToWidth(const QString& text, int width)
{
    const int missing = width - DisplayWidth(text);
    return missing > 0 ? text + QString(missing, u' ') : text;
}

QString HeaderLine(const DataMatrix& data, bool withLabels, const QString& joint)
{
    QString line;
    // "*ID" takes three columns itself, so a LabelWidth of 4 adds one blank; the max keeps the
    // count from going negative for a narrower label column.
    if (withLabels)
        line = QStringLiteral("*ID") + QString(std::max(data.LabelWidth - 3, 0), u' ') + joint;
    for (int j = 1; j <= data.MaxColumnCount; ++j) {
        if (j > 1)
            line += joint;
        line += PadRightToWidth(TrimBlanks(data.ColumnNames[j]), data.ColumnWidths[j]);
    }
    // Without the label column the line starts with the first name, which then gets the mark:
    // "X01" becomes "*X01". A name that already starts with "*" gets no second one.
    if (!line.startsWith(u'*'))
        line.prepend(u'*');
    return line;
}

QString DataLine(const DataMatrix& data, int row, bool withLabels, const QString& joint)
{
    QString line;
    if (withLabels)
        line = PadRightToWidth(SavedLabelText(data.RowLabels[row]), data.LabelWidth) + joint;
    const int valueCount = std::max(data.RowValueCount[row], 1); // an empty row still writes its 0
    for (int j = 1; j <= valueCount; ++j) {
        if (j > 1)
            line += joint;
        // rightJustified pads but does not cut, so a number wider than its column keeps all its
        // digits and only the alignment suffers.
        line += TrimBlanks(NumberText(data.V[row][j])).rightJustified(data.ColumnWidths[j]);
    }
    return line;
}

} // namespace

// Only the first character after trimming matters: "*12" becomes "﹡12", while "a*b" stays.
// SaveReadBackChange compares labels through this same function, so the swap itself is not
// reported as a change.
QString SavedLabelText(const QString& label)
{
    QString text = TrimBlanks(label);
    if (text.startsWith(u'*') || text.startsWith(u'\uFF0A'))
        text[0] = u'\uFE61';
    return text;
}

// Uses LabelWidth and ColumnWidths as they stand, so they must have been measured for the current
// contents or the columns will not line up. A matrix without rows still gives its header line.
QString WriteDataText(const DataMatrix& data, bool withLabels, const QString& sep)
{
    const QString joint = QStringLiteral(" ") + sep + QStringLiteral(" ");
    QString text = HeaderLine(data, withLabels, joint) + CrLf;
    for (int i = 1; i <= data.RowCount; ++i)
        text += DataLine(data, i, withLabels, joint) + CrLf;
    return text;
}

QString SaveDialogTitle()
{
    return Texts::tr("将数据存储为---文本文件");
}
QString LoadDialogTitle()
{
    return Texts::tr("提取文本文件中的数据");
}
QString DataFileFilter()
{
    return Texts::tr("文本文件( .txt)|*.txt");
}
QString LoadFileFilter()
{
    // Descriptions and patterns alternate between bars, so this part must begin with a bar to
    // follow the data-file pair, and a translation must keep the bars.
    return DataFileFilter() + Texts::tr("|表格文件( .csv .tsv .tab)|*.csv;*.tsv;*.tab|所有文件|*");
}
QString DataFileExtension()
{
    return QStringLiteral(".txt");
}
QString DataFileInitialFolder()
{
    return QStringLiteral("D:\\");
}
QString OverwriteQuestion()
{
    return Texts::tr("该文本文件已经存在！是否覆盖此文件？");
}
QString OverwriteTitle()
{
    return Texts::tr("是否覆盖？");
}

SaveText PrepareSaveText(SpreadsheetGrid& grid, DataMatrix& data, SnapshotHistory* history, bool labelsFlag,
                         bool storeLabels)
{
    SaveText save;
    // The read comes first because everything below works on the matrix it fills. It has already
    // changed the matrix by the time a save is refused.
    save.summary = ReadDataFromGrid(grid, data, history, labelsFlag, storeLabels);
    if (save.summary.notice.lostValues > 0) {
        save.refusal = LosingSaveRefusal(save.summary.notice);
        return save;
    }
    save.text = WriteDataText(data, storeLabels, QStringLiteral(","));
    // The added line break makes the tested text the same as the one SaveDataFile writes.
    save.changes = SaveReadBackChange(*save.text + CrLf, data, labelsFlag, storeLabels);
    return save;
}

// Loads the text into a scratch grid and reads that grid as the read button would, then compares
// counts, names, labels and values in that order, stopping at the first difference. The caller's
// grid and matrix are not touched.
std::optional<QString> SaveReadBackChange(const QString& text, const DataMatrix& data, bool labelsFlag,
                                          bool storeLabels)
{
    if (data.RowCount == 0)
        return std::nullopt;
    MemoryGrid grid;
    // On the heap because of its size: V alone takes 1001 × 25 × 8 = 200,200 bytes.
    auto back = std::make_unique<DataMatrix>();
    LoadTextIntoGrid(JoinLinesCrLf(text), grid, *back, {labelsFlag, storeLabels, QStringLiteral(",")}, false,
                     ReadWidths::Skip);
    // The null history keeps this trial read out of the user's snapshots.
    ReadDataFromGrid(grid, *back, nullptr, labelsFlag, storeLabels);
    const QString prefix = Texts::tr("保存的文件再提取时");
    // The shape is compared first, since the cell-by-cell loops below only make sense when both
    // matrices have the same rows and columns.
    if (back->RowCount != data.RowCount || back->ValidColumnCount != data.ValidColumnCount ||
        back->MaxColumnCount != data.MaxColumnCount)
        return prefix + Texts::tr("会读成 %1 行、%2 个有效列（现在是 %3 行、%4 个有效列）")
                            .arg(back->RowCount)
                            .arg(back->ValidColumnCount)
                            .arg(data.RowCount)
                            .arg(data.ValidColumnCount);
    for (int j = 1; j <= data.MaxColumnCount; ++j) {
        QString name = TrimBlanks(data.ColumnNames[j]);
        // Without labels the header line starts with the first name, marked with the "*" of
        // every header line: the file format's mark, which the load keeps, as it always has.
        if (j == 1 && !storeLabels && !name.startsWith(u'*'))
            name.prepend(u'*');
        if (back->ColumnNames[j] != name)
            return prefix + Texts::tr("第 %1 列的列名“%2”会成为“%3”")
                                .arg(j)
                                .arg(data.ColumnNames[j], back->ColumnNames[j]);
    }
    for (int i = 1; i <= data.RowCount; ++i) {
        if (storeLabels && back->RowLabels[i] != SavedLabelText(data.RowLabels[i]))
            return prefix + Texts::tr("第 %1 行的序号“%2”会成为“%3”")
                                .arg(i)
                                .arg(data.RowLabels[i], back->RowLabels[i]);
        // Values are compared as written text, because text is what the file holds: two doubles
        // that NumberText writes alike count as equal.
        for (int j = 1; j <= data.RowValueCount[i]; ++j)
            if (back->RowValueCount[i] != data.RowValueCount[i] ||
                NumberText(back->V[i][j]) != NumberText(data.V[i][j]))
                return prefix + Texts::tr("第 %1 行第 %2 个数会不同").arg(i).arg(j);
    }
    return std::nullopt;
}

UserMessage SaveChangesQuestion(const QString& changes)
{
    return {Texts::tr("保存后会有改变"), changes + Texts::tr("。仍然保存吗？")};
}

UserMessage LosingSaveRefusal(const ReadNotice& notice)
{
    const QString why = Texts::tr("保存前读取表格时，有 %1 个数没有读入，保存会丢掉它们，所以没有保存。")
                            .arg(notice.lostValues);
    QString what;
    // The order sets which advice wins when several causes apply: the label boxes come before
    // missing values. The last text names the limits MaxRows and MaxColumns as plain numbers, so
    // it must change with them.
    if (notice.lostNeedsLabelBoxes)
        what =
            Texts::tr("请勾选“读取数据是否有序号”和“存储数据是否有序号”，重新提取文件或读取数据后再保存。");
    else if (notice.lostInMissingRows)
        what = Texts::tr("请补全或删去有缺失值（空单元格、NA 等）的行，再保存。");
    else
        what = Texts::tr("请删去表格中间的空行、空单元格，或把数据减到 1000 行、每行 24 个数以内，再保存。");
    return {Texts::tr("没有保存"), why + what, notice.lines.join(u'\n')};
}

FlowOutcome SaveDataFile(const QString& fileName, const QString& text,
                         const std::function<bool()>& confirmOverwrite)
{
    if (TrimBlanks(fileName).isEmpty())
        return {};
    // A missing confirmOverwrite counts as No, so an existing file is never replaced without an
    // answer.
    if (QFileInfo::exists(fileName) && !(confirmOverwrite && confirmOverwrite()))
        return {};
    // A returned reason means the write failed; it goes into the detail beneath the general
    // failure message.
    if (const std::optional<QString> reason = WriteFileAtomically(fileName, EncodeDataFile(text + CrLf))) {
        UserMessage failure = SaveFailure();
        failure.detail = *reason;
        return {FlowStatus::Failed, failure};
    }
    return {FlowStatus::Done, std::nullopt};
}

FlowOutcome LoadDataFile(const QString& fileName, SpreadsheetGrid& grid, DataMatrix& data,
                         SnapshotHistory& history, bool labelsFlag, const QString& separatorItem,
                         bool storeLabels)
{
    if (TrimBlanks(fileName).isEmpty())
        return {};
    const TextFileResult file = ReadTextFileChecked(fileName);
    // Must come before LoadTextIntoGrid, the first step that touches the grid and the matrix.
    if (file.message)
        return {FlowStatus::Failed, file.message};
    FlowOutcome outcome{FlowStatus::Done, std::nullopt};
    outcome.notice = LoadTextIntoGrid(file.text, grid, data, {labelsFlag, storeLabels, separatorItem}).notice;
    // Reached only after a successful load; a cancelled or failed one leaves the history's cursor
    // where it was.
    history.rewindAfterLoad();
    return outcome;
}

} // namespace tabulix
