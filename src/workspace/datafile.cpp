// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/datafile.h"

#include "core/crlf.h"
#include "core/numbertext.h"
#include "workspace/gridreader.h"
#include "workspace/rawtextreader.h"
#include "workspace/readdata.h"
#include "workspace/tableimport.h"
#include "workspace/textrules.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace tabulix {

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(DataFile)
};

QString PadRightToWidth(const QString& text, int width)
{
    const int missing = width - DisplayWidth(text);
    return missing > 0 ? text + QString(missing, u' ') : text;
}

QString HeaderLine(const DataMatrix& data, bool withLabels, const QString& joint)
{
    QString line;
    if (withLabels)
        line = QStringLiteral("*ID") + QString(std::max(data.LabelWidth - 3, 0), u' ') + joint;
    for (int j = 1; j <= data.MaxColumnCount; ++j) {
        if (j > 1)
            line += joint;
        line += PadRightToWidth(TrimBlanks(data.ColumnNames[j]), data.ColumnWidths[j]);
    }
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
        line += TrimBlanks(NumberText(data.V[row][j])).rightJustified(data.ColumnWidths[j]);
    }
    return line;
}

} // namespace

QString SavedLabelText(const QString& label)
{
    QString text = TrimBlanks(label);
    if (text.startsWith(u'*') || text.startsWith(u'\uFF0A'))
        text[0] = u'\uFE61';
    return text;
}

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
    save.summary = ReadDataFromGrid(grid, data, history, labelsFlag, storeLabels);
    if (save.summary.notice.lostValues > 0)
        save.refusal = LosingSaveRefusal(save.summary.notice);
    else
        save.text = WriteDataText(data, storeLabels, QStringLiteral(","));
    return save;
}

UserMessage LosingSaveRefusal(const ReadNotice& notice)
{
    const QString why = Texts::tr("保存前读取表格时，有 %1 个数没有读入，保存会丢掉它们，所以没有保存。")
                            .arg(notice.lostValues);
    const QString what = notice.lostNeedsLabelBoxes
                             ? Texts::tr("请勾选“读取数据是否有序号”和“存储数据是否有序号”，"
                                         "重新提取文件或读取数据后再保存。")
                             : Texts::tr("请删去表格中间的空行、空单元格，或把数据减到 1000 行、"
                                         "每行 24 个数以内，再保存。");
    return {Texts::tr("没有保存"), why + what, notice.lines.join(u'\n')};
}

FlowOutcome SaveDataFile(const QString& fileName, const QString& text,
                         const std::function<bool()>& confirmOverwrite)
{
    if (TrimBlanks(fileName).isEmpty())
        return {};
    if (QFileInfo::exists(fileName) && !(confirmOverwrite && confirmOverwrite()))
        return {};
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
    if (file.message)
        return {FlowStatus::Failed, file.message};
    FlowOutcome outcome{FlowStatus::Done, std::nullopt};
    ResetDataMatrix(data);
    if (file.status == TextFileResult::Status::Read &&
        ChooseTextReader(fileName, file.text) == TextReaderKind::Importer) {
        outcome.notice = PlaceTableInGrid(grid, ImportTable(file.text), labelsFlag);
    } else {
        ReadRawText(data, file.text, labelsFlag, separatorItem, &outcome.notice);
        WriteBackLoadedData(grid, data, storeLabels, outcome.notice);
    }
    history.rewindAfterLoad();
    return outcome;
}

} // namespace tabulix
