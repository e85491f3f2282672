// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheets/spreadsheetfile.h"

#include "core/loadablemodule.h"
#include "sheets/orcusreader.h"
#include "sheets/zipdirectory.h"
#include "workspace/filebytes.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QFileInfo>
#include <QXmlStreamReader>

#include <chrono>
#include <cstdio>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace tabulix {

namespace {

// Holds no data: the macro gives it a static tr(), so the free functions here can translate under
// the context "Spreadsheet" without being QObjects.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Spreadsheet)
};

// A refusal carries no workbook; the general load-failure message stays as it is and only its
// detail says why.
WorkbookResult Refused(const QString& why)
{
    UserMessage message = LoadFailure();
    message.detail = why;
    return {std::nullopt, message};
}

QString DamagedReason()
{
    return Texts::tr("文件已损坏，无法读取。");
}

QString TooManyRowsReason()
{
    return Texts::tr("工作表超过 %1 行，远多于表格的 %2 行，没有读取。")
        .arg(QString::number(MaxSheetRows), QString::number(MainRangeRows));
}

// The module, loaded once.
const OrcusReader* Orcus()
{
    // A function-local static runs its initializer once, even when several threads arrive
    // together. A null result is kept too, so a module that could not be loaded is not tried again
    // in this process.
    static const OrcusReader* const reader = []() -> const OrcusReader* {
        using Entry = const OrcusReader* (*)(int);
        // ModuleEntry hands back an untyped symbol, so this cast must match the signature of
        // tabulix_orcus_reader in orcusreader.h; the compiler cannot check it.
        const auto entry = reinterpret_cast<Entry>(
            ModuleEntry(TABULIX_ORCUS_MODULE_INSTALLED, TABULIX_ORCUS_MODULE_BUILT, "tabulix_orcus_reader"));
        return entry ? entry(OrcusReaderVersion) : nullptr;
    }();
    return reader;
}

QString MissingModuleReason()
{
    return Texts::tr("找不到读取电子表格的组件（%1），无法读取。请重新安装本程序。")
        .arg(QStringLiteral(TABULIX_ORCUS_MODULE_NAME));
}

// What liborcus makes of the checked bytes, in this process.
WorkbookResult ParseInProcess(const OrcusReader& orcus, const QByteArray& bytes, bool xlsx)
{
    Workbook workbook;
    switch (orcus.parse(bytes, xlsx, workbook)) {
    case SheetParse::Parsed:
        break;
    case SheetParse::TooManyRows:
        return Refused(TooManyRowsReason());
    case SheetParse::Damaged:
        return Refused(DamagedReason());
    }
    // A parse can succeed and still yield nothing to show. Refusing it here means that a result
    // without a failure has at least one sheet.
    if (workbook.sheets.empty())
        return Refused(Texts::tr("文件中没有工作表。"));
    return {std::move(workbook), std::nullopt};
}

#ifdef Q_OS_UNIX

// The result of the parse as the child hands it to the parent.
QByteArray Serialized(const WorkbookResult& result)
{
    // Deserialized must read the same fields in the same order, so change both together. No stream
    // version is set because a forked child runs the same program and Qt as its parent.
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // The flag and the detail always come first, the detail empty on success. The rest of the
    // message is not sent, since Refused rebuilds it on the other side.
    out << result.failure.has_value() << (result.failure ? result.failure->detail : QString());
    if (!result.workbook)
        return bytes;
    out << static_cast<qint32>(result.workbook->sheets.size());
    for (const SheetCells& sheet : result.workbook->sheets) {
        out << sheet.name << static_cast<qint32>(sheet.rowsBeyond) << static_cast<qint32>(sheet.columnsBeyond)
            << static_cast<qint32>(sheet.rows.size());
        for (const auto& row : sheet.rows) {
            out << static_cast<qint32>(row.size());
            for (const CellValue& cell : row) {
                // The tag is the variant's index, and the reader takes 1 for a number and 2 for
                // text; reordering the alternatives of CellValue would break that. A cell that is
                // neither writes its tag alone, so a number takes 1 + 8 bytes and an empty cell 1.
                out << static_cast<quint8>(cell.index());
                if (const double* number = std::get_if<double>(&cell))
                    out << *number;
                else if (const QString* text = std::get_if<QString>(&cell))
                    out << *text;
            }
        }
    }
    return bytes;
}

// Returns nullopt when the bytes end early or do not decode, which is different from a refusal the
// child sent on purpose: that one comes back as a result with its reason.
std::optional<WorkbookResult> Deserialized(const QByteArray& bytes)
{
    QDataStream in(bytes);
    bool failed = false;
    QString reason;
    in >> failed >> reason;
    // A child that died before writing leaves no bytes at all, and the stream reports that here as
    // reading past the end.
    if (in.status() != QDataStream::Ok)
        return std::nullopt;
    if (failed)
        return Refused(reason);
    Workbook workbook;
    qint32 sheets = 0;
    in >> sheets;
    for (qint32 k = 0; k < sheets && in.status() == QDataStream::Ok; ++k) {
        SheetCells sheet;
        qint32 beyondRows = 0, beyondColumns = 0, rows = 0;
        in >> sheet.name >> beyondRows >> beyondColumns >> rows;
        sheet.rowsBeyond = beyondRows;
        sheet.columnsBeyond = beyondColumns;
        // The count comes from the stream, so it is capped at the grid's size, and the status
        // check ends the loop as soon as the data runs out. A negative count runs no round.
        for (qint32 i = 0; i < std::min(rows, MainRangeRows) && in.status() == QDataStream::Ok; ++i) {
            qint32 cells = 0;
            in >> cells;
            std::vector<CellValue>& row = sheet.rows.emplace_back();
            for (qint32 j = 0; j < std::min(cells, MainRangeColumns) && in.status() == QDataStream::Ok; ++j) {
                quint8 type = 0;
                in >> type;
                if (type == 1) {
                    double number = 0;
                    in >> number;
                    row.emplace_back(number);
                } else if (type == 2) {
                    QString text;
                    in >> text;
                    row.emplace_back(text);
                } else {
                    // A default-made CellValue holds the variant's first alternative, the one with
                    // tag 0.
                    row.emplace_back();
                }
            }
        }
        workbook.sheets.push_back(std::move(sheet));
    }
    if (in.status() != QDataStream::Ok)
        return std::nullopt;
    return WorkbookResult{std::move(workbook), std::nullopt};
}

// Reads what the child writes until it closes its end or the deadline passes.
std::optional<QByteArray> ReadChild(int fd, std::chrono::steady_clock::time_point deadline)
{
    QByteArray bytes;
    char buffer[65536];
    while (true) {
        // Worked out anew each round, so neither interrupted calls nor a child that writes in
        // small pieces can stretch the deadline. The cast drops fractions: 0.4 ms left counts as 0
        // and ends the wait.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return std::nullopt;
        pollfd wait{fd, POLLIN, 0};
        const int ready = poll(&wait, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return std::nullopt;
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        // 0 is the end of the stream. A read error also returns what has arrived, and Deserialized
        // then decides whether it is complete.
        if (got <= 0)
            return bytes;
        bytes.append(buffer, got);
    }
}

#endif

// liborcus 0.17 as Debian builds it keeps its assertions, and the fuzzer found several that a
// hostile file trips (each ends the process) beside the checks above; a file that loops it
// would hold the window. So it parses in a child process: a crash there is a damaged file, and
// a parse that outlasts the deadline is stopped. (Where there is no fork, in this process.)
WorkbookResult ParseIsolated(const OrcusReader& orcus, const QByteArray& bytes, bool xlsx)
{
#ifdef Q_OS_UNIX
    constexpr auto Deadline = std::chrono::milliseconds(1500);
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return ParseInProcess(orcus, bytes, xlsx);
    // The child gets a copy of the stdio buffers; emptied before the fork, they hold nothing that
    // could be written out twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) {
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        return ParseInProcess(orcus, bytes, xlsx);
    }
    if (child == 0) {
        close(pipeEnds[0]);
        // liborcus's assertion texts are not the program's messages.
        if (const int quiet = open("/dev/null", O_WRONLY); quiet >= 0)
            dup2(quiet, STDERR_FILENO);
        const QByteArray result = Serialized(ParseInProcess(orcus, bytes, xlsx));
        // A pipe may take only part of a large result, so the loop goes on from the bytes already
        // written.
        for (qsizetype done = 0; done < result.size();) {
            const ssize_t wrote =
                write(pipeEnds[1], result.constData() + done, static_cast<std::size_t>(result.size() - done));
            if (wrote < 0 && errno == EINTR)
                continue;
            if (wrote <= 0)
                break;
            done += wrote;
        }
        // _exit skips the exit handlers and static destructors, which belong to the parent's state
        // and must not run in its copy.
        _exit(0);
    }
    // The parent's copy of the write end must go before reading: while it is open, read never sees
    // the end of the stream and each parse would last until the deadline.
    close(pipeEnds[1]);
    // Reading comes before waitpid: a result larger than the pipe's buffer blocks the child until
    // someone reads it, so waiting first would hang both.
    const std::optional<QByteArray> result =
        ReadChild(pipeEnds[0], std::chrono::steady_clock::now() + Deadline);
    close(pipeEnds[0]);
    // Without the kill, the waitpid below would last as long as the stuck parse.
    if (!result)
        kill(child, SIGKILL);
    int status = 0;
    // Collects the child so that it does not remain as a zombie; a signal that interrupts the wait
    // only repeats it.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!result)
        return Refused(Texts::tr("文件读取超过 %1 秒仍未读完，没有读取。").arg(Deadline.count() / 1000.0));
    // A failed assertion ends the child by a signal, so WIFEXITED is false even if some bytes came
    // through.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return Refused(DamagedReason());
    return Deserialized(*result).value_or(Refused(DamagedReason()));
#else
    return ParseInProcess(orcus, bytes, xlsx);
#endif
}

} // namespace

bool IsSpreadsheetFileName(const QString& fileName)
{
    // Only the part after the last dot counts, in any case: "a.b.XLSX" gives "xlsx".
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    return suffix == u"xlsx" || suffix == u"ods";
}

bool LooksLikeSpreadsheetBytes(const QByteArray& bytes)
{
    // The first signature is that of a zip entry, the second that of the older compound file.
    // ReadWorkbook cannot read the second, but accepting it here lets the user see the reason.
    return bytes.startsWith("PK\x03\x04") || bytes.startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1");
}

// The checks run from cheap to costly: signature, zip directory, manifest, XML parts, and only
// then the parse. Each step relies on the ones before it, so keep the order.
WorkbookResult ReadWorkbook(const QByteArray& bytes)
{
    if (bytes.startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1")) {
        // Compound files store their stream names in UTF-16, and an encrypted .xlsx is wrapped in
        // one with a stream EncryptionInfo. Its 14 letters take 28 bytes, the last being the
        // literal's own terminator; the length is given because the zeros would otherwise end the
        // string.
        const bool encrypted =
            bytes.contains(QByteArray::fromRawData("E\0n\0c\0r\0y\0p\0t\0i\0o\0n\0I\0n\0f\0o", 28));
        return Refused(
            encrypted
                ? Texts::tr("文件设有密码（已加密），无法读取。请在电子表格程序中去掉密码后再提取。")
                : Texts::tr(
                      "这是旧的 .xls 格式，无法读取。请在电子表格程序中另存为 .xlsx 或 .ods 后再提取。"));
    }
    const ZipDirectory directory = ReadZipDirectory(bytes);
    if (!directory.valid)
        return Refused(Texts::tr("文件已损坏，或不是 .xlsx / .ods 文件，无法读取。"));
    const QString encrypted =
        Texts::tr("文件设有密码（已加密），无法读取。请在电子表格程序中去掉密码后再提取。");
    if (directory.encrypted)
        return Refused(encrypted);
    // Before anything is unpacked (found by the fuzzer: a manifest declaring 1.7 GB).
    if (directory.unpackedBytes > MaxDataFileBytes || directory.unsupported)
        return Refused(Texts::tr("文件解压后大于 64 MB，没有读取。"));
    // Loaded only now, so a file refused by its directory does not cost the loading of the module.
    const OrcusReader* orcus = Orcus();
    if (!orcus)
        return Refused(MissingModuleReason());
    if (orcus->hasEncryptionManifest(bytes))
        return Refused(encrypted);
    const bool ods = directory.names.contains(QStringLiteral("content.xml"));
    const bool xlsx = directory.names.contains(QStringLiteral("[Content_Types].xml"));
    if (!ods && !xlsx)
        return Refused(Texts::tr("这个压缩文件不是 .xlsx / .ods 电子表格，无法读取。"));
    switch (orcus->checkXmlParts(bytes, directory.names)) {
    case PartCheck::WellFormed:
        break;
    case PartCheck::Damaged:
        return Refused(Texts::tr("文件已损坏，无法读取。"));
    case PartCheck::TooManyRows:
        return Refused(TooManyRowsReason());
    }
    // Only xlsx is passed on, so an archive with both marker entries is read as .xlsx.
    return ParseIsolated(*orcus, bytes, xlsx);
}

// Reads the names from one XML part without parsing the cells, so no child process is needed. A
// file that cannot be read gives an empty list; XML that breaks off gives the names found before
// the break.
QStringList SheetNames(const QByteArray& bytes)
{
    const ZipDirectory directory = ReadZipDirectory(bytes);
    if (!directory.valid || directory.encrypted || directory.unsupported ||
        directory.unpackedBytes > MaxDataFileBytes)
        return {};
    const bool xlsx = directory.names.contains(QStringLiteral("xl/workbook.xml"));
    const char* part = xlsx ? "xl/workbook.xml" : "content.xml";
    const OrcusReader* orcus = Orcus();
    QByteArray xml;
    if (!orcus || !orcus->zipEntry(bytes, part, xml))
        return {};
    QStringList names;
    QXmlStreamReader reader(xml);
    // QXmlStreamReader's name() leaves out the prefix, so "table" matches <table:table> in an .ods
    // file.
    const QString element = xlsx ? QStringLiteral("sheet") : QStringLiteral("table");
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement || reader.name() != element)
            continue;
        for (const QXmlStreamAttribute& attribute : reader.attributes()) // "name" or "table:name"
            if (attribute.name() == u"name")
                names.append(attribute.value().toString());
    }
    return names;
}

// Returns a 0-based index. An empty selector means the first sheet, and a name goes before a
// position: "2" finds a sheet called "2" if there is one, otherwise the second sheet, index 1.
std::optional<int> FindSheet(const Workbook& workbook, const QString& selector)
{
    if (selector.isEmpty())
        return workbook.sheets.empty() ? std::nullopt : std::optional<int>(0);
    for (std::size_t k = 0; k < workbook.sheets.size(); ++k)
        if (workbook.sheets[k].name == selector)
            return static_cast<int>(k);
    bool number = false;
    const int index = selector.toInt(&number);
    // Positions count from 1, so with three sheets "0" and "4" find nothing.
    if (number && index >= 1 && static_cast<std::size_t>(index) <= workbook.sheets.size())
        return index - 1;
    return std::nullopt;
}

ReadNotice PlaceSheetInGrid(SpreadsheetGrid& grid, const SheetCells& sheet, int sheetCount)
{
    ReadNotice notice;
    if (sheetCount > 1)
        notice.lines.append(
            Texts::tr("读入工作表“%1”（文件中共 %2 个工作表）").arg(sheet.name).arg(sheetCount));
    // Cleared first because the loop skips empty cells; otherwise old values would show through
    // the gaps of the new sheet.
    grid.clearMainRange();
    // Grid cells count from 1: rows[0][0] goes to row 1, column 1.
    for (std::size_t i = 0; i < sheet.rows.size(); ++i)
        for (std::size_t j = 0; j < sheet.rows[i].size(); ++j)
            if (!IsEmptyCell(sheet.rows[i][j]))
                grid.setCell(static_cast<int>(i) + 1, static_cast<int>(j) + 1, sheet.rows[i][j]);
    if (sheet.rowsBeyond > 0)
        notice.lines.append(Texts::tr("表格只有 %1 行，工作表中其后的 %2 行没有放入表格")
                                .arg(QString::number(MainRangeRows), QString::number(sheet.rowsBeyond)));
    // Both places marked %1 take the column limit, and %2 takes the number of columns left out.
    if (sheet.columnsBeyond > 0)
        notice.lines.append(
            Texts::tr("表格只有 %1 列（A～Z），第 %1 列以后的 %2 列没有放入表格")
                .arg(QString::number(MainRangeColumns), QString::number(sheet.columnsBeyond)));
    return notice;
}

} // namespace tabulix
