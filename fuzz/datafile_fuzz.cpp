// SPDX-License-Identifier: GPL-3.0-or-later
// A data file's bytes through the load and read buttons: the file reading (size limit,
// binary refusal, encoding detection and decoding), the routing between the raw-text reader
// and the importer, the write-back into the grid and the grid reader. The first byte picks
// both check boxes, the separator item and the file's name (.txt, .csv or .tsv), so that the
// importer is reached as a load reaches it. Afterwards the matrix keeps its invariants, no
// number of the grid is lost without a notice, and a save of it reads back to the same matrix
// unless the save says what would change.

#include "fuzzcheck.h"

#include "workspace/datafile.h"
#include "workspace/gridreader.h"
#include "workspace/memorygrid.h"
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
    QString fileName;
};

Settings SettingsFromByte(std::uint8_t choice)
{
    static const QStringList names{QStringLiteral("load.txt"), QStringLiteral("load.csv"),
                                   QStringLiteral("load.tsv")};
    const QStringList& items = DataSeparatorItems();
    // The separator item "," most of the time: the importer is only reached with "," or TAB.
    const int item = (choice >> 2) % 4 == 0 ? (choice >> 4) % static_cast<int>(items.size()) : 0;
    return {(choice & 1) != 0, (choice & 2) != 0, items.at(item), names.at((choice >> 6) % 3)};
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

QString Describe(const DataMatrix& data)
{
    return WriteDataText(data, true, QStringLiteral(","));
}

void CheckSameMatrix(const DataMatrix& saved, const DataMatrix& read, const QString& file, bool storeLabels)
{
    // The details (the saved and the read-back file) are written only for a broken promise.
    const auto check = [&](bool holds, const char* what) {
        if (!holds)
            Check(false, what,
                  QStringLiteral("---- saved ----\n") + file + QStringLiteral("---- read back ----\n") +
                      Describe(read));
    };
    check(saved.RowCount == read.RowCount, "row count changed by a save");
    check(saved.MaxColumnCount == read.MaxColumnCount, "column count changed by a save");
    check(saved.ValidColumnCount == read.ValidColumnCount, "valid column count changed by a save");
    for (int j = 1; j <= saved.MaxColumnCount; ++j) {
        QString name = TrimBlanks(saved.ColumnNames[j]);
        if (j == 1 && !storeLabels && !name.startsWith(u'*'))
            name.prepend(u'*'); // the header line's mark
        check(name == read.ColumnNames[j], "column name changed by a save");
    }
    for (int i = 1; i <= saved.RowCount; ++i) {
        check(saved.RowValueCount[i] == read.RowValueCount[i], "row length changed by a save");
        if (storeLabels)
            check(SavedLabelText(saved.RowLabels[i]) == read.RowLabels[i], "row label changed by a save");
        // The file holds 15 significant digits: the value as shown must survive.
        for (int j = 1; j <= saved.RowValueCount[i]; ++j)
            check(NumberText(saved.V[i][j]) == NumberText(read.V[i][j]), "value changed by a save");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    if (size < 1)
        return 0;
    static QTemporaryDir folder;
    static const QString savePath = folder.filePath(QStringLiteral("save.txt"));
    const Settings settings = SettingsFromByte(bytes[0]);
    const QString loadPath = folder.filePath(settings.fileName);
    const QByteArray content(reinterpret_cast<const char*>(bytes + 1), static_cast<qsizetype>(size - 1));
    CheckReadUpTo(content, bytes[0]);

    // Kept between runs: a fresh quarter megabyte per run costs more than the run itself.
    static Workspace* const loaded = new Workspace;
    tabulix::fuzz::WriteBytes(loadPath, content);
    const FlowOutcome load = LoadDataFile(loadPath, loaded->grid, loaded->data, loaded->history,
                                          settings.labelsFlag, settings.separatorItem, settings.storeLabels);
    if (load.status != FlowStatus::Done) {
        Check(load.status == FlowStatus::Failed && load.message.has_value(),
              "a refused load without a message");
        return 0;
    }
    MemoryGrid beforeRead = loaded->grid;
    const ReadSummary read = ReadDataFromGrid(loaded->grid, loaded->data, &loaded->history,
                                              settings.labelsFlag, settings.storeLabels);
    tabulix::fuzz::CheckDataMatrix(loaded->data);
    tabulix::fuzz::CheckNoNumberLostSilently(beforeRead, settings.labelsFlag, settings.storeLabels,
                                             read.notice.lines, QString::fromUtf8(content));

    // The save writes "," as separator; the main window's list shows "," again after a read.
    const SaveText save =
        PrepareSaveText(loaded->grid, loaded->data, nullptr, settings.labelsFlag, settings.storeLabels);
    if (!save.text) {
        Check(save.refusal.has_value() && save.summary.notice.lostValues > 0,
              "a refused save without its reason");
        return 0;
    }
    if (save.changes)
        return 0; // the save says what will change
    tabulix::fuzz::WriteBytes(savePath, EncodeDataFile(*save.text + QStringLiteral("\r\n")));
    static Workspace* const reread = new Workspace;
    Check(LoadDataFile(savePath, reread->grid, reread->data, reread->history, settings.labelsFlag,
                       QStringLiteral(","), settings.storeLabels)
                  .status == FlowStatus::Done,
          "a saved file is refused");
    ReadDataFromGrid(reread->grid, reread->data, &reread->history, settings.labelsFlag, settings.storeLabels);
    tabulix::fuzz::CheckDataMatrix(reread->data);
    CheckSameMatrix(loaded->data, reread->data, *save.text, settings.storeLabels);
    return 0;
}
