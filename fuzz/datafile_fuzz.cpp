// SPDX-License-Identifier: GPL-3.0-or-later
// A data file's bytes through the load and read buttons: the file reading (size limit,
// binary refusal, encoding detection and decoding), the raw-text reader, the write-back into
// the grid and the grid reader. The first byte picks both check boxes and the separator item.
// Afterwards the matrix keeps its invariants, and a save of it reads back to the same matrix.

#include "fuzzcheck.h"

#include "workspace/datafile.h"
#include "workspace/gridreader.h"
#include "workspace/memorygrid.h"
#include "workspace/rawtextreader.h"
#include "workspace/readdata.h"
#include "workspace/separatoritems.h"

#include <QBuffer>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <memory>

using namespace tabulix;
using tabulix::fuzz::Check;

namespace {

struct Settings {
    bool labelsFlag = true;
    bool storeLabels = true;
    QString separatorItem;
};

Settings SettingsFromByte(std::uint8_t choice)
{
    const QStringList& items = DataSeparatorItems();
    return {(choice & 1) != 0, (choice & 2) != 0, items.at((choice >> 2) % items.size())};
}

// ReadUpTo on a device that hands over its bytes at once: a prefix, and all of it within the limit.
void CheckReadUpTo(const QByteArray& bytes, qint64 limit)
{
    QByteArray source = bytes;
    QBuffer device(&source);
    device.open(QIODevice::ReadOnly);
    const QByteArray read = ReadUpTo(device, limit);
    Check(bytes.startsWith(read), "ReadUpTo is not a prefix");
    if (bytes.size() <= limit)
        Check(read == bytes, "ReadUpTo lost bytes within the limit");
}

struct Workspace {
    MemoryGrid grid;
    DataMatrix data;
    SnapshotHistory history;
};

// The load button, then the read button, as the main window does them.
FlowOutcome LoadAndRead(Workspace& workspace, const QString& path, const Settings& settings)
{
    const FlowOutcome outcome =
        LoadDataFile(path, workspace.grid, workspace.data, workspace.history, settings.labelsFlag,
                     settings.separatorItem, settings.storeLabels);
    if (outcome.status == FlowStatus::Done)
        ReadDataFromGrid(workspace.grid, workspace.data, &workspace.history, settings.labelsFlag,
                         settings.storeLabels);
    return outcome;
}

QString Describe(const DataMatrix& data)
{
    return WriteDataText(data, true, QStringLiteral(","));
}

// A name or label as the load folds its line: runs of blanks shrink to one, full-width
// signs and digits become ASCII. That is how the reader treats every file, not a loss.
// (The leading "x" keeps a control character at the start from counting as the file's.)
QString Folded(const QString& field)
{
    return TrimBlanks(NormaliseText(u'x' + field).mid(1));
}

// Judged on the label as the saved file gives it back: "１号" is a word to the grid, but
// the load folds it to "1号", which looks like a number.
bool HasWordLabel(const DataMatrix& data)
{
    for (int i = 1; i <= data.RowCount; ++i)
        if (!HasNumberLikeStart(Folded(SavedLabelText(data.RowLabels[i]))))
            return true;
    return data.RowCount == 0;
}

void CheckSameMatrix(const DataMatrix& saved, const DataMatrix& read, const QString& file)
{
    const QString detail =
        QStringLiteral("---- saved ----\n") + file + QStringLiteral("---- read back ----\n") + Describe(read);
    Check(saved.RowCount == read.RowCount, "row count changed by a save", detail);
    Check(saved.MaxColumnCount == read.MaxColumnCount, "column count changed by a save", detail);
    Check(saved.ValidColumnCount == read.ValidColumnCount, "valid column count changed by a save", detail);
    for (int j = 1; j <= saved.MaxColumnCount; ++j)
        Check(Folded(saved.ColumnNames[j]) == read.ColumnNames[j], "column name changed by a save", detail);
    for (int i = 1; i <= saved.RowCount; ++i) {
        Check(saved.RowValueCount[i] == read.RowValueCount[i], "row length changed by a save", detail);
        Check(Folded(SavedLabelText(saved.RowLabels[i])) == read.RowLabels[i], "row label changed by a save",
              detail);
        // The file holds 15 significant digits: the value as shown must survive.
        for (int j = 1; j <= saved.RowValueCount[i]; ++j)
            Check(NumberText(saved.V[i][j]) == NumberText(read.V[i][j]), "value changed by a save", detail);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    if (size < 1)
        return 0;
    static QTemporaryDir folder;
    static const QString loadPath = folder.filePath(QStringLiteral("load.txt"));
    static const QString savePath = folder.filePath(QStringLiteral("save.txt"));
    const Settings settings = SettingsFromByte(bytes[0]);
    const QByteArray content(reinterpret_cast<const char*>(bytes + 1), static_cast<qsizetype>(size - 1));
    CheckReadUpTo(content, bytes[0]);

    // Kept between runs: a fresh quarter megabyte per run costs more than the run itself.
    static Workspace* const loaded = new Workspace;
    tabulix::fuzz::WriteBytes(loadPath, content);
    const FlowOutcome load = LoadAndRead(*loaded, loadPath, settings);
    if (load.status != FlowStatus::Done) {
        Check(load.status == FlowStatus::Failed && load.message.has_value(),
              "a refused load without a message");
        return 0;
    }
    tabulix::fuzz::CheckDataMatrix(loaded->data);

    // The save writes "," as separator. It reads back unchanged with both check boxes ticked,
    // the start-up state: the file then holds the labels and the readers expect them. (With
    // "存储数据是否有序号" cleared the file has no labels, and a read that declares column A
    // to be labels takes the first values for them, as the user asked. Labels that all look
    // like numbers are read as values by the ticked grid reader, by design.)
    if (!HasWordLabel(loaded->data))
        return 0;
    const QString saved = WriteDataText(loaded->data, true, QStringLiteral(","));
    tabulix::fuzz::WriteBytes(savePath, EncodeDataFile(saved + QStringLiteral("\r\n")));
    static Workspace* const reread = new Workspace;
    const Settings readBack{true, true, QStringLiteral(",")};
    Check(LoadAndRead(*reread, savePath, readBack).status == FlowStatus::Done, "a saved file is refused");
    tabulix::fuzz::CheckDataMatrix(reread->data);
    CheckSameMatrix(loaded->data, reread->data, saved);
    return 0;
}
