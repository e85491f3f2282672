// SPDX-License-Identifier: GPL-3.0-or-later
#include "project/projectfile.h"

#include "project/durablefile.h"
#include "project/jsontext.h"
#include "workspace/filebytes.h"
#include "workspace/textrules.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

#include <cmath>

namespace tabulix {
namespace {

// Turns a project into JSON bytes and back, and saves and opens such files with messages for the
// user. Saving goes from WriteProjectBytes to WriteFileDurably; opening goes from ReadFileBytes to
// ReadProjectBytes, which checks syntax, format name and version before Reader looks at the
// contents. Reader fills a local project that is handed over only when each part was accepted. The
// member names written and those read must stay the same, because an absent member is not an error
// and keeps its default.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Project)
};

// The name is written without escaping, so it must be a plain literal with no quotes or
// backslashes.
void AppendMember(QByteArray& out, const char* name)
{
    out += '"';
    out += name;
    out += "\":";
}

// The keys are read back by readMain. A key changed on one side alone would raise no error: the
// choice would quietly return to its default.
QJsonObject MainChoicesObject(const MainChoices& main)
{
    QJsonObject object;
    object.insert(QStringLiteral("labelsOnRead"), main.labelsOnRead);
    object.insert(QStringLiteral("labelsOnSave"), main.labelsOnSave);
    object.insert(QStringLiteral("separator"), main.separator);
    object.insert(QStringLiteral("errorBaseline"), main.errorBaseline);
    object.insert(QStringLiteral("read"), main.read);
    object.insert(QStringLiteral("yItem"), main.yItem);
    object.insert(QStringLiteral("xItem"), main.xItem);
    return object;
}

// The position in the array is the column, so an empty cell needs a null to hold its place: 1 in A
// and x in C give [1,null,"x"].
void AppendGridRow(QByteArray& out, const std::vector<CellValue>& cells)
{
    out += '[';
    for (std::size_t column = 0; column < cells.size(); ++column) {
        if (column > 0)
            out += ',';
        const CellValue& cell = cells[column];
        if (const double* number = std::get_if<double>(&cell))
            AppendJsonNumber(out, *number);
        else if (const QString* text = std::get_if<QString>(&cell); text && !text->isEmpty())
            AppendJsonString(out, *text);
        else
            out += "null";
    }
    out += ']';
}

// Reading: each step either fills its part or says what is wrong, and the first fault ends
// the reading; a project is only ever returned whole.
struct Reader {
    QString failure;

    // Keeps the first reason given and returns false, so that a check can report and leave in one
    // statement.
    bool fail(const QString& why)
    {
        if (failure.isEmpty())
            failure = why;
        return false;
    }

    bool readBool(const QJsonObject& object, const char* name, bool& target)
    {
        const QJsonValue value = object.value(QLatin1String(name));
        // Absent counts as success and leaves the target alone. An explicit null is not undefined
        // and fails the type check that follows.
        if (value.isUndefined())
            return true;
        if (!value.isBool())
            return fail(Texts::tr("“%1”不是是非值。").arg(QLatin1String(name)));
        target = value.toBool();
        return true;
    }

    bool readText(const QJsonObject& object, const char* name, QString& target)
    {
        const QJsonValue value = object.value(QLatin1String(name));
        if (value.isUndefined())
            return true;
        if (!value.isString())
            return fail(Texts::tr("“%1”不是文字。").arg(QLatin1String(name)));
        target = value.toString();
        return true;
    }

    bool readInt(const QJsonObject& object, const char* name, int& target, int min, int max)
    {
        const QJsonValue value = object.value(QLatin1String(name));
        if (value.isUndefined())
            return true;
        const double number = value.toDouble(std::nan(""));
        // JSON numbers arrive as doubles: 3.0 passes and 3.5 does not. The range is tested before
        // the cast, so the conversion to int cannot overflow.
        if (!value.isDouble() || number != std::floor(number) || number < min || number > max)
            return fail(
                Texts::tr("“%1”不是 %2 到 %3 之间的整数。").arg(QLatin1String(name)).arg(min).arg(max));
        target = static_cast<int>(number);
        return true;
    }

    bool readMain(const QJsonValue& value, MainChoices& main)
    {
        if (value.isUndefined())
            return true;
        if (!value.isObject())
            return fail(Texts::tr("“main”不是对象。"));
        const QJsonObject object = value.toObject();
        // The chain stops at the first faulty member. Those before it are already stored, which
        // does no harm because ReadProjectBytes discards a project that fails.
        return readBool(object, "labelsOnRead", main.labelsOnRead) &&
               readBool(object, "labelsOnSave", main.labelsOnSave) &&
               readText(object, "separator", main.separator) &&
               readText(object, "errorBaseline", main.errorBaseline) && readBool(object, "read", main.read) &&
               readInt(object, "yItem", main.yItem, -1, MainRangeColumns) &&
               readInt(object, "xItem", main.xItem, -1, MainRangeColumns);
    }

    // Row and column serve only to name the cell in the message. The target must arrive empty,
    // because null and an empty text leave it untouched.
    bool readCell(const QJsonValue& value, CellValue& cell, int row, int column)
    {
        if (value.isNull())
            return true;
        if (value.isString()) {
            if (!value.toString().isEmpty()) // an empty text is an empty cell, as in the grid
                cell = value.toString();
            return true;
        }
        // Whatever is left, such as true, an array or an object, falls through to the failure
        // below.
        if (value.isDouble() && std::isfinite(value.toDouble())) {
            cell = value.toDouble();
            return true;
        }
        return fail(Texts::tr("单元格 %1 的内容无法识别。").arg(CellName(row, column)));
    }

    bool readGrid(const QJsonValue& value, GridContent& grid)
    {
        if (value.isUndefined())
            return true;
        if (!value.isArray())
            return fail(Texts::tr("“grid”不是数组。"));
        const QJsonArray rows = value.toArray();
        // Checked before the resize, so that a file cannot make the grid larger than the main
        // range.
        if (rows.size() > MainRangeRows)
            return fail(Texts::tr("表格超过 %1 行。").arg(MainRangeRows));
        grid.rows.resize(static_cast<std::size_t>(rows.size()));
        // Counts from 1 because the number appears in messages; array and vector are indexed one
        // lower.
        for (int row = 1; row <= rows.size(); ++row) {
            const QJsonValue line = rows.at(row - 1);
            if (!line.isArray())
                return fail(Texts::tr("表格第 %1 行不是数组。").arg(row));
            const QJsonArray cells = line.toArray();
            if (cells.size() > MainRangeColumns)
                return fail(Texts::tr("表格第 %1 行超过 %2 列。").arg(row).arg(MainRangeColumns));
            std::vector<CellValue>& target = grid.rows[static_cast<std::size_t>(row - 1)];
            // Creates the empty cells that readCell then fills.
            target.resize(static_cast<std::size_t>(cells.size()));
            for (int column = 1; column <= cells.size(); ++column) {
                if (!readCell(cells.at(column - 1), target[static_cast<std::size_t>(column - 1)], row,
                              column))
                    return false;
            }
        }
        // What the writer never writes, empty cells at a row's end and empty rows at the end,
        // is dropped, so that equal grids read as equal contents.
        for (std::vector<CellValue>& cells : grid.rows) {
            // Gaps inside a row stay, since they hold the column positions: [1,null,2,null] is cut
            // to three cells.
            while (!cells.empty() && IsEmptyCell(cells.back()))
                cells.pop_back();
        }
        // Has to follow the trimming of the rows, because a row of nulls becomes empty only there.
        while (!grid.rows.empty() && grid.rows.back().empty())
            grid.rows.pop_back();
        return true;
    }

    // Checks just that each window's entry is an object. What is inside is kept as it is, so
    // whoever uses the settings must check them.
    bool readWindows(const QJsonValue& value, QJsonObject& windows)
    {
        if (value.isUndefined())
            return true;
        if (!value.isObject())
            return fail(Texts::tr("“windows”不是对象。"));
        windows = value.toObject();
        for (auto it = windows.begin(); it != windows.end(); ++it) {
            if (!it.value().isObject())
                return fail(Texts::tr("窗口“%1”的设置不是对象。").arg(it.key()));
        }
        return true;
    }
};

QString NotAProject()
{
    return Texts::tr("这不是 Tabulix 工程文件。");
}

} // namespace

QString ProjectFormatName()
{
    // Both ReadProjectBytes and LooksLikeProject compare against this name, so changing it would
    // make existing files unrecognised.
    return QStringLiteral("tabulix-project");
}

// The outer object is put together by hand to fix the order of its members: LooksLikeProject needs
// the format first, and a QJsonObject would sort by key.
QByteArray WriteProjectBytes(const Project& project)
{
    QByteArray out;
    // A rough size to save reallocations, with 416 bytes per row: 100 rows reserve 41664 bytes. A
    // larger result simply grows the array.
    out.reserve(64 + 16 * 26 * static_cast<qsizetype>(project.grid.rows.size()));
    out += "{\n";
    AppendMember(out, "format");
    AppendJsonString(out, ProjectFormatName());
    out += ",\n";
    AppendMember(out, "version");
    AppendJsonNumber(out, ProjectFormatVersion);
    out += ",\n";
    AppendMember(out, "main");
    AppendJsonValue(out, MainChoicesObject(project.main));
    out += ",\n";
    AppendMember(out, "windows");
    AppendJsonValue(out, project.windows);
    out += ",\n";
    AppendMember(out, "grid");
    out += '[';
    for (std::size_t row = 0; row < project.grid.rows.size(); ++row) {
        // Each row gets its own line, with the comma ending the line before. Without rows the
        // brackets enclose a single line break, which is still a valid empty array.
        out += row > 0 ? ",\n" : "\n";
        AppendGridRow(out, project.grid.rows[row]);
    }
    out += "\n]\n}\n";
    return out;
}

ProjectReading ReadProjectBytes(const QByteArray& bytes)
{
    ProjectReading reading;
    QJsonParseError error{};
    // A UTF-8 byte-order mark is not part of the JSON and is removed before parsing.
    const QByteArray body = bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError) {
        // Text that does not parse has no format member to ask, so the start of the bytes decides
        // between a damaged project and some other file.
        reading.failure = LooksLikeProject(bytes) ? Texts::tr("文件已损坏或不完整（第 %1 个字节处：%2）。")
                                                        .arg(error.offset)
                                                        .arg(error.errorString())
                                                  : NotAProject();
        return reading;
    }
    const QJsonObject root = document.object();
    // The document may also be an array, whose object is empty. A format that is missing or not a
    // string reads as empty text and is refused as well.
    if (!document.isObject() || root.value(QStringLiteral("format")).toString() != ProjectFormatName()) {
        reading.failure = NotAProject();
        return reading;
    }
    const QJsonValue version = root.value(QStringLiteral("version"));
    const double number = version.toDouble(std::nan(""));
    // The version must be a whole number from 1 to 1e9; the upper bound keeps the cast below
    // within int.
    if (!version.isDouble() || number != std::floor(number) || number < 1 || number > 1e9) {
        reading.failure = Texts::tr("文件没有有效的格式版本。");
        return reading;
    }
    // Stored before the comparison, so the caller learns the version of a file that is too new as
    // well.
    reading.version = static_cast<int>(number);
    // Stops before the contents are read, so a newer file is reported as newer and not as damaged
    // for members this program does not know.
    if (reading.version > ProjectFormatVersion) {
        reading.newer = true;
        reading.failure =
            Texts::tr("这个工程文件由较新版本的 Tabulix 保存（格式版本 %1），本程序只能打开版本 %2 "
                      "及以前的工程文件。请使用新版本的 Tabulix 打开它。")
                .arg(reading.version)
                .arg(ProjectFormatVersion);
        return reading;
    }
    // Filled separately and moved into the result only after all three parts succeed, so a caller
    // sees a whole project or none.
    Project project;
    Reader reader;
    if (reader.readMain(root.value(QStringLiteral("main")), project.main) &&
        reader.readWindows(root.value(QStringLiteral("windows")), project.windows) &&
        reader.readGrid(root.value(QStringLiteral("grid")), project.grid)) {
        reading.project = std::move(project);
    } else {
        reading.failure = Texts::tr("文件已损坏：%1").arg(reader.failure);
    }
    return reading;
}

bool LooksLikeProject(const QByteArray& bytes)
{
    constexpr qsizetype HeadBytes = 256;
    // Taking the smaller length is required, because first must not ask for more bytes than there
    // are.
    QByteArrayView head = QByteArrayView(bytes).first(std::min(bytes.size(), HeadBytes));
    if (head.startsWith("\xEF\xBB\xBF"))
        head = head.sliced(3);
    // simplified turns runs of white space into single spaces, which are then removed, so
    // indentation and line breaks do not matter to the comparison.
    const QByteArray compact = head.toByteArray().simplified().replace(" ", "");
    // Accepts only a file whose first member is the format. This concerns damaged files alone: one
    // that parses is judged by its format member wherever that stands.
    return compact.startsWith("{\"format\":\"" + ProjectFormatName().toLatin1() + '"');
}

QString SaveProjectDialogTitle()
{
    return Texts::tr("保存工程");
}

QString OpenProjectDialogTitle()
{
    return Texts::tr("打开工程");
}

QString ProjectFileFilter()
{
    return Texts::tr("Tabulix 工程文件( .tbx)|*.tbx");
}

QString ProjectFileExtension()
{
    return QStringLiteral(".tbx");
}

UserMessage ProjectOverwriteQuestion()
{
    return {OverwriteTitle(), Texts::tr("该工程文件已经存在！是否覆盖此文件？")};
}

FlowOutcome SaveProjectFile(const QString& fileName, const Project& project,
                            const std::function<bool()>& confirmOverwrite)
{
    // A blank name ends the call with a default outcome, before anything is asked or written.
    if (TrimBlanks(fileName).isEmpty())
        return {};
    // Without a confirmOverwrite function an existing file counts as refused, so a caller that
    // means to overwrite has to pass one.
    if (QFileInfo::exists(fileName) && !(confirmOverwrite && confirmOverwrite()))
        return {};
    // The bytes are complete before the file system is touched. WriteFileDurably returns a reason
    // only on failure, so an empty optional means saved.
    if (const std::optional<QString> reason = WriteFileDurably(fileName, WriteProjectBytes(project))) {
        return {FlowStatus::Failed, UserMessage{Texts::tr("保存工程"),
                                                Texts::tr("工程文件没有保存，原有文件保持不变。"), *reason}};
    }
    return {FlowStatus::Done, std::nullopt};
}

UserMessage ProjectOpenFailure(const ProjectReading& reading)
{
    // Relies on the failure text being set, which holds for each path in OpenProjectFile that ends
    // without a project.
    return {Texts::tr("打开工程"), Texts::tr("没有打开工程文件，表格和设置保持不变。"), reading.failure};
}

ProjectOpening OpenProjectFile(const QString& fileName)
{
    if (TrimBlanks(fileName).isEmpty())
        return {};
    const FileReadResult file = ReadFileBytes(fileName);
    ProjectReading reading;
    // Each status other than Read sets a failure and leaves the project empty, so one test after
    // the switch covers them all.
    switch (file.status) {
    case FileReadStatus::Read:
        reading = ReadProjectBytes(file.bytes);
        break;
    case FileReadStatus::Missing:
        reading.failure = Texts::tr("文件不存在。");
        break;
    case FileReadStatus::TooLarge:
        // The size is judged in ReadFileBytes; the figure here is plain text and has to follow
        // that limit.
        reading.failure = Texts::tr("文件大于 64 MB。");
        break;
    case FileReadStatus::Directory:
    case FileReadStatus::Unreadable:
        reading.failure = Texts::tr("文件无法读取。") + file.reason;
        break;
    }
    // Also catches bytes that were read but refused by ReadProjectBytes, whose own reason is
    // passed on.
    if (!reading.project)
        return {FlowStatus::Failed, ProjectOpenFailure(reading), std::nullopt};
    return {FlowStatus::Done, std::nullopt, std::move(reading.project)};
}

} // namespace tabulix
