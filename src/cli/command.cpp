// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command.h"

#include "project/projectfile.h"

#include "cli/stream.h"
#include "core/crlf.h"
#include "core/numbertext.h"
#include "project/projectfile.h"
#include "sheets/spreadsheetfile.h"
#include "workspace/datafile.h"
#include "workspace/gridreader.h"
#include "workspace/memorygrid.h"
#include "workspace/rawtextreader.h"
#include "workspace/readdata.h"
#include "workspace/textrouting.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <cstdio>

namespace tabulix::cli {

namespace {

// Keeps the list of commands and carries the run of a single one: what was typed, the input it
// reads and the text it produces. The list is built on first use, so a Registrar may run before
// main, and it owns its commands by pointer, so addresses handed out stay valid as it grows. A
// Context needs applyCommonOptions before loadData or requireData, because loading uses the flags
// set there. Input is read once and kept, and data goes into the shared matrix. Errors are written
// at once, while normal output waits for takeOutput.
std::vector<std::unique_ptr<Command>>& Registry()
{
    static std::vector<std::unique_ptr<Command>> commands;
    return commands;
}

// The accepted values of --separator. The comparison is exact, so the tab is asked for as "TAB"
// and "tab" is refused.
const QStringList& SeparatorItems()
{
    static const QStringList items = {QStringLiteral(","), QStringLiteral("/"), QStringLiteral("%"),
                                      QStringLiteral("$"), QStringLiteral("#"), QStringLiteral("@"),
                                      QStringLiteral("&"), QStringLiteral(";"), QStringLiteral("TAB")};
    return items;
}

// The number of a baseline item: " 15 ％" → "15".
QString BaselineNumber(const QString& item)
{
    return QString(item).remove(u' ').remove(u'％');
}

// Finds the list item whose number equals the text and returns the item as listed, since the
// settings take the item and not the number. Signs, exponents and spaces are refused.
std::optional<QString> BaselineItemFor(const QString& text)
{
    static const QRegularExpression plainNumber(QStringLiteral("^[0-9]+(\\.[0-9]+)?$"));
    if (!plainNumber.match(text).hasMatch())
        return std::nullopt;
    // Compared as numbers, so "15.0" finds the item " 15 ％" as "15" does.
    const double wanted = text.toDouble();
    for (const QString& item : ErrorBaselineItems())
        if (BaselineNumber(item).toDouble() == wanted)
            return item;
    return std::nullopt;
}

std::optional<QDate> DateFor(const QString& text)
{
    static const QRegularExpression isoDate(QStringLiteral("^[0-9]{4}-[0-9]{2}-[0-9]{2}$"));
    if (!isoDate.match(text).hasMatch())
        return std::nullopt;
    // The pattern checks only the shape; 2023-02-30 passes it and is turned away here as no day of
    // the calendar.
    const QDate date = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
    return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
}

// How messages name an input path: "-" is standard input.
QString InputName(const QString& path)
{
    return path == u"-" ? QStringLiteral("standard input") : QLatin1Char('\'') + path + QLatin1Char('\'');
}

} // namespace

// Adds the command to the list unless its name is taken; a duplicate is dropped without a message.
Registrar::Registrar(Command command)
{
    if (FindCommand(command.name))
        return; // the first definition of a name wins
    Registry().push_back(std::make_unique<Command>(std::move(command)));
}

std::vector<const Command*> Commands()
{
    std::vector<const Command*> commands;
    for (const auto& command : Registry())
        commands.push_back(command.get());
    // The list is in the order of registration, which may differ between builds when registrars
    // sit in several source files; sorting by name gives a steady order.
    std::sort(commands.begin(), commands.end(),
              [](const Command* a, const Command* b) { return a->name < b->name; });
    return commands;
}

// The pointer belongs to the registry and is null for an unknown name. Names are compared exactly,
// with case.
const Command* FindCommand(const QString& name)
{
    for (const auto& command : Registry())
        if (command->name == name)
            return command.get();
    return nullptr;
}

// Starts with the default baseline and today's date, which hold until --baseline, --date or a
// project file replaces them.
Context::Context(const Command& command, QStringList operands,
                 std::vector<std::pair<QString, QString>> options)
    : m_command(command), m_operands(std::move(operands)), m_options(std::move(options)),
      m_baselineItem(ErrorBaselineItems().at(DefaultErrorBaselineIndex())), m_date(QDate::currentDate())
{
}

Context::~Context() = default;

bool Context::has(const QString& option) const
{
    return std::any_of(m_options.begin(), m_options.end(),
                       [&](const auto& given) { return given.first == option; });
}

// When an option is given several times the last one counts. The result is empty both for an
// absent option and for one given an empty value; has() tells them apart.
QString Context::value(const QString& option) const
{
    const QStringList all = values(option);
    return all.isEmpty() ? QString() : all.last();
}

QStringList Context::values(const QString& option) const
{
    QStringList all;
    for (const auto& [name, given] : m_options)
        if (name == option)
            all.append(given);
    return all;
}

// Nothing means that the usage error is already printed, so the caller only has to stop. The
// default is returned as it is, without a test against min and max.
std::optional<int> Context::intOption(const QString& option, int defaultValue, int min, int max)
{
    if (!has(option))
        return defaultValue;
    // Nine digits at most keep the number below the limit of a 32-bit int, so toInt cannot
    // overflow; longer input gets the same message as a number out of range.
    static const QRegularExpression integer(QStringLiteral("^[+-]?[0-9]{1,9}$"));
    const QString text = value(option);
    if (integer.match(text).hasMatch()) {
        const int number = text.toInt();
        if (number >= min && number <= max)
            return number;
    }
    usageError(QStringLiteral("%1: '%2' is not accepted; expected an integer from %3 to %4")
                   .arg(option, text, QString::number(min), QString::number(max)));
    return std::nullopt;
}

// Works as intOption does, for a fixed list of words: exact match with case, the default untested,
// and nothing once the error is printed.
std::optional<QString> Context::choiceOption(const QString& option, const QString& defaultValue,
                                             const QStringList& accepted)
{
    if (!has(option))
        return defaultValue;
    const QString text = value(option);
    if (accepted.contains(text))
        return text;
    usageError(QStringLiteral("%1: '%2' is not accepted; expected one of: %3")
                   .arg(option, text, accepted.join(QStringLiteral(" "))));
    return std::nullopt;
}

// Turns the options into the members that the load functions read, so it has to run before any
// data is loaded. It stops at the first value it cannot accept, with the error printed and false
// returned.
bool Context::applyCommonOptions()
{
    if (m_command.commonOptions) {
        m_labelsFlag = !has(QStringLiteral("--no-labels"));
        m_storeLabelsFlag = !has(QStringLiteral("--no-store-labels"));
        m_raw = has(QStringLiteral("--raw"));
        m_asText = has(QStringLiteral("--as-text"));
        const std::optional<QString> separator =
            choiceOption(QStringLiteral("--separator"), QStringLiteral(","), SeparatorItems());
        if (!separator)
            return false;
        m_separatorItem = *separator;
        if (has(QStringLiteral("--baseline"))) {
            const QString text = value(QStringLiteral("--baseline"));
            const std::optional<QString> item = BaselineItemFor(text);
            if (!item) {
                // The message lists the bare numbers, which is the form the option takes, not the
                // items with their spaces and percent sign.
                QStringList accepted;
                for (const QString& listed : ErrorBaselineItems())
                    accepted.append(BaselineNumber(listed));
                usageError(QStringLiteral("--baseline: '%1' is not in the list; expected one of: %2")
                               .arg(text, accepted.join(QStringLiteral(" "))));
                return false;
            }
            m_baselineItem = *item;
        }
        if (has(QStringLiteral("--date"))) {
            const QString text = value(QStringLiteral("--date"));
            const std::optional<QDate> date = DateFor(text);
            if (!date) {
                usageError(QStringLiteral("--date: '%1' is not a date; expected YYYY-MM-DD").arg(text));
                return false;
            }
            m_date = *date;
        }
    }
    // Done for commands without the common options too, so that the shared settings agree with
    // this context's baseline.
    SetErrorBaseline(TheSettings(), m_baselineItem);
    return true;
}

SharedSettings& Context::settings()
{
    return TheSettings();
}

std::optional<QString> Context::inputText()
{
    // Standard input cannot be read a second time, so the first outcome is kept. After a failure
    // later calls return nothing again, without repeating the message.
    if (m_inputTried)
        return m_inputText;
    m_inputTried = true;
    const QString path = operand(0);
    const auto refuseTooLarge = [&] {
        printError(
            QStringLiteral("tabulix-cli %1: %2 is larger than %3 MiB; refused")
                .arg(m_command.name, InputName(path), QString::number(MaxDataFileBytes / (1024 * 1024))));
        return std::nullopt;
    };
    const auto cannotRead = [&](const QString& reason) {
        printError(QStringLiteral("tabulix-cli %1: cannot read '%2': %3").arg(m_command.name, path, reason));
        return std::nullopt;
    };
    // The main window's load refuses such a file too: read as text it would fill the grid
    // with rubbish.
    const auto decode = [&](const QByteArray& bytes) -> std::optional<QString> {
        // A workbook is taken only when loadData started the reading, as only loadFile can use the
        // bytes. A command that asks for the text itself goes on to the binary test below.
        if (m_loadTried && (IsSpreadsheetFileName(path) || LooksLikeSpreadsheetBytes(bytes))) {
            m_spreadsheetBytes = bytes; // for loadFile; no text
            // An empty text, not an absent one: loadFile takes an absent text for a failure and
            // would never reach the workbook.
            m_inputText = QString();
            return m_inputText;
        }
        if (LooksBinary(bytes)) {
            printError(QStringLiteral("tabulix-cli %1: %2 is not a text file; refused")
                           .arg(m_command.name, InputName(path)));
            return std::nullopt;
        }
        // The raw bytes are kept beside the text because loadFile looks for a project file in them
        // and loadProject parses them.
        m_inputBytes = bytes;
        m_inputText = DecodeDataFile(bytes);
        return m_inputText;
    };
    if (path == u"-") {
        QFile in;
        if (!in.open(stdin, QIODevice::ReadOnly)) {
            printError(QStringLiteral("tabulix-cli %1: cannot read standard input").arg(m_command.name));
            return std::nullopt;
        }
        const QByteArray bytes = ReadUpTo(in, MaxDataFileBytes);
        // A size above the limit is how ReadUpTo's result shows that the input was too large, so a
        // stream of exactly the limit is still accepted.
        if (bytes.size() > MaxDataFileBytes)
            return refuseTooLarge();
        return decode(bytes);
    }
    const FileReadResult file = ReadFileBytes(path);
    switch (file.status) {
    case FileReadStatus::Read:
        return decode(file.bytes);
    case FileReadStatus::TooLarge:
        return refuseTooLarge();
    case FileReadStatus::Missing:
        return cannotRead(QStringLiteral("no such file"));
    case FileReadStatus::Directory:
        return cannotRead(QStringLiteral("is a directory"));
    case FileReadStatus::Unreadable:
        // Leaves the switch for the return below, the one case that reports the reason delivered
        // with the read.
        break;
    }
    return cannotRead(file.reason);
}

// Loads one sheet of the workbook into a new grid and from there into the shared matrix, so that
// cells pass through the same reading as text and projects do.
bool Context::loadSpreadsheet(const QByteArray& bytes)
{
    const WorkbookResult read = ReadWorkbook(bytes);
    if (read.failure) {
        printError(QStringLiteral("tabulix-cli %1: cannot read %2: %3")
                       .arg(m_command.name, InputName(operand(0)), read.failure->detail));
        return false;
    }
    const std::optional<int> sheet = FindSheet(*read.workbook, value(QStringLiteral("--sheet")));
    if (!sheet) {
        QStringList names;
        for (const SheetCells& cells : read.workbook->sheets)
            names.append(QLatin1Char('\'') + cells.name + QLatin1Char('\''));
        usageError(QStringLiteral("--sheet: '%1' is neither a sheet's name nor its number; the sheets are %2")
                       .arg(value(QStringLiteral("--sheet")), names.join(QStringLiteral(", "))));
        return false;
    }
    DataMatrix& data = TheDataMatrix();
    // Cleared only after the workbook and the sheet are found, so a failure above leaves the
    // shared matrix as it was.
    ResetDataMatrix(data);
    auto grid = std::make_unique<MemoryGrid>();
    ReadNotice notice = PlaceSheetInGrid(*grid, read.workbook->sheets[static_cast<std::size_t>(*sheet)],
                                         static_cast<int>(read.workbook->sheets.size()));
    notice.append(ReadDataFromGrid(*grid, data, nullptr, m_labelsFlag, m_storeLabelsFlag).notice);
    m_grid = std::move(grid);
    for (const QString& line : NoticeLines(notice))
        printError(line);
    return true;
}

// Chooses the reader by content: workbook, then project, then text. The workbook must come first,
// because for it inputText leaves the text empty and the raw bytes unset.
bool Context::loadFile()
{
    const std::optional<QString> input = inputText();
    if (!input)
        return false;
    if (m_spreadsheetBytes)
        return loadSpreadsheet(*m_spreadsheetBytes);
    if (LooksLikeProject(m_inputBytes))
        return loadProject();
    if (has(QStringLiteral("--sheet"))) {
        usageError(
            QStringLiteral("--sheet: %1 is not a spreadsheet (.xlsx, .ods)").arg(InputName(operand(0))));
        return false;
    }
    // Lines end as the main window's load ends them, so that a line break inside a quoted
    // field reaches the grid as it does there.
    const QString text = JoinLinesCrLf(*input);
    DataMatrix& data = TheDataMatrix();
    auto grid = std::make_unique<MemoryGrid>();
    ReadNotice notice;
    const TextReadSettings settings{m_labelsFlag, m_storeLabelsFlag, m_separatorItem};
    // With --raw the text goes straight into the matrix and no grid is kept, so grid() stays null
    // for the command.
    if (m_raw) {
        ResetDataMatrix(data);
        ReadRawText(data, text, m_labelsFlag, m_separatorItem, &notice);
    } else {
        notice = LoadTextIntoGrid(text, *grid, data, settings, m_asText).notice;
    }
    if (!m_raw) {
        // The second half of the normal path: the grid now holds the cells and the matrix is read
        // from them. Its notices follow those of the first half.
        notice.append(ReadDataFromGrid(*grid, data, nullptr, m_labelsFlag, m_storeLabelsFlag).notice);
        m_grid = std::move(grid);
    }
    for (const QString& line : NoticeLines(notice))
        printError(line, ErrorKind::Notice);
    return true;
}

// Restores the grid saved in the project and reads the matrix from it. The separator, --raw and
// --as-text play no part here, since the content is already split into cells.
bool Context::loadProject()
{
    const ProjectReading reading = ReadProjectBytes(m_inputBytes);
    if (!reading.project) {
        printError(QStringLiteral("tabulix-cli %1: %2 is a project file that cannot be read: %3")
                       .arg(m_command.name, InputName(operand(0)), reading.failure));
        return false;
    }
    const MainChoices& main = reading.project->main;
    // Both sides must agree: the project can switch labels off but cannot switch them on again
    // after --no-labels. The next line does the same for --no-store-labels.
    m_labelsFlag = m_labelsFlag && main.labelsOnRead;
    m_storeLabelsFlag = m_storeLabelsFlag && main.labelsOnSave;
    // A baseline given on the command line outranks the project's, and one that is not in the list
    // is ignored.
    if (!has(QStringLiteral("--baseline")) && ErrorBaselineItems().contains(main.errorBaseline)) {
        m_baselineItem = main.errorBaseline;
        // applyCommonOptions has already stored the earlier baseline in the shared settings, so
        // the project's must be stored again.
        SetErrorBaseline(TheSettings(), m_baselineItem);
    }
    DataMatrix& data = TheDataMatrix();
    ResetDataMatrix(data);
    auto grid = std::make_unique<MemoryGrid>();
    PutGridContent(*grid, reading.project->grid);
    const ReadNotice notice = ReadDataFromGrid(*grid, data, nullptr, m_labelsFlag, m_storeLabelsFlag).notice;
    m_grid = std::move(grid);
    for (const QString& line : NoticeLines(notice))
        printError(line);
    return true;
}

// Loads on the first call and afterwards repeats the outcome: the shared matrix, or null when
// loading failed and the reason has been printed.
DataMatrix* Context::loadData()
{
    if (!m_loadTried) {
        // Set before loadFile runs, because inputText reads this flag to decide whether a workbook
        // is acceptable.
        m_loadTried = true;
        m_loaded = loadFile();
    }
    return m_loaded ? &TheDataMatrix() : nullptr;
}

// For commands that cannot work on empty data: at least one row and one valid column are
// guaranteed when the result is not null.
DataMatrix* Context::requireData()
{
    DataMatrix* data = loadData();
    if (!data)
        return nullptr;
    if (data->RowCount < 1 || data->ValidColumnCount < 1) {
        printError(QStringLiteral("tabulix-cli %1: %2 holds no data row or no valid column")
                       .arg(m_command.name, InputName(operand(0))));
        return nullptr;
    }
    return data;
}

// The context keeps ownership. Null before loading, after a failed load and with --raw.
SpreadsheetGrid* Context::grid()
{
    return m_grid.get();
}

// Only collects the text; nothing reaches standard output until the caller fetches it with
// takeOutput.
void Context::print(const QString& text)
{
    m_output += ToLf(text);
}

// Keeps the message with its kind, trimmed, and writes it to standard error at once, ending in a
// line break. It can therefore appear before output that was printed earlier.
void Context::printError(const QString& text, ErrorKind kind)
{
    m_errors.emplace_back(kind, ToLf(text).trimmed());
    QString message = ToLf(text);
    if (!message.endsWith(u'\n'))
        message += u'\n';
    WriteStream(stderr, message);
}

// Returns the exit code so that a command can report and leave in one statement.
int Context::usageError(const QString& message)
{
    printError(UsageErrorText(m_command.name, message));
    return ExitUsage;
}

// Hands over the collected output and leaves the buffer empty, so a second call returns only what
// was printed since. Empty output stays empty and gains no line break.
QString Context::takeOutput()
{
    QString output = std::move(m_output);
    // A moved-from string has no guaranteed content, so it is cleared explicitly.
    m_output.clear();
    if (!output.isEmpty() && !output.endsWith(u'\n'))
        output += u'\n';
    return output;
}

} // namespace tabulix::cli
