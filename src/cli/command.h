// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The command framework of tabulix-cli. A command adds itself from its own source file with a
// static Registrar; nothing else needs editing:
//
//     namespace {
//     int RunFit(tabulix::cli::Context& context) { ... return tabulix::cli::ExitSuccess; }
//     const tabulix::cli::Registrar registrar({
//         .name = QStringLiteral("fit"),
//         .summary = QStringLiteral("fit one catalogue function to two columns"),
//         .operands = {QStringLiteral("FILE")},
//         .options = {{.name = QStringLiteral("--y"), .valueName = QStringLiteral("N"),
//                      .help = QStringLiteral("Y column (default 1)")}},
//         .run = RunFit,
//     });
//     }

#include "workspace/datamatrix.h"
#include "workspace/spreadsheetgrid.h"

#include <QByteArray>
#include <QDate>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tabulix::cli {

inline constexpr int ExitSuccess = 0;
inline constexpr int ExitFailure = 1; // the analysis failed; its message went to stderr
inline constexpr int ExitUsage = 2;   // usage error or unreadable input

// An option a command accepts besides the common ones. Without valueName it is a flag.
// A value may be given as "--y 3" or "--y=3"; it may begin with "-" ("--params -1,2,0,0").
struct OptionSpec {
    QString name;            // "--y", or a short name such as "-o"
    QString valueName = {};  // "N", "LIST", "COL=K"; empty for a flag
    QString help = {};       // one line for COMMAND --help
    bool repeatable = false; // may be given several times (Context::values gives them all)
    QStringList aliases = {};
    // Not empty: the value may be left out ("--stats" or "--stats 99"); the next argument is
    // taken as the value only when it is one of these, so "--stats FILE" leaves FILE alone.
    QStringList optionalValues = {};
};

class Context;

struct Command {
    QString name;                         // "fit"
    QString summary;                      // one line for `tabulix-cli --help`
    QStringList operands;                 // fixed operands, e.g. {"FILE"}, {"FILE", "OUT"}, {"FUNC", "X"}
    std::vector<OptionSpec> options = {}; // options of this command
    std::function<int(Context&)> run = {};
    // Adds --no-labels, --no-store-labels, --separator, --baseline, --date, --raw, --as-text and --sheet.
    bool commonOptions = true;
    QString details = {}; // optional paragraph printed by COMMAND --help after the options
    // Adds --format text|json|tsv: json and tsv print the record the command fills
    // (Context::record) instead of its text. Every analysis command has it.
    bool machineRecord = false;
};

// What a line on standard error is, for the machine-readable record.
enum class ErrorKind {
    Message, // what a window shows in a message box
    Warning, // the accuracy warnings and branch notes the program adds
    Notice,  // what a read did that a user may not expect ("注意：…")
};

// Registers a command at static initialisation. Define one per command source file.
class Registrar {
public:
    explicit Registrar(Command command);
};

// Everything a command works with: its parsed arguments, the common settings, the data of
// FILE (loaded on request) and the output streams.
class Context {
public:
    Context(const Command& command, QStringList operands, std::vector<std::pair<QString, QString>> options);
    ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    const Command& command() const { return m_command; }

    // Operands in the order given (FILE first). Their count is checked before run().
    const QStringList& operands() const { return m_operands; }
    QString operand(int index) const { return m_operands.value(index); }

    // Options by their main name as declared ("--y"); aliases are mapped to it.
    bool has(const QString& option) const;
    QString value(const QString& option) const;      // the last value given; empty when absent
    QStringList values(const QString& option) const; // every value, in order

    // An integer option in min…max; absent gives defaultValue. A bad value prints a usage
    // error naming the option and the accepted range and gives nullopt (return ExitUsage).
    std::optional<int> intOption(const QString& option, int defaultValue, int min, int max);
    // One of the accepted texts (exact match); absent gives defaultValue; else as above.
    std::optional<QString> choiceOption(const QString& option, const QString& defaultValue,
                                        const QStringList& accepted);

    // Common settings (defaults when the command has no common options).
    bool labelsFlag() const { return m_labelsFlag; }           // "读取数据是否有序号"
    bool storeLabelsFlag() const { return m_storeLabelsFlag; } // "存储数据是否有序号"
    QString separatorItem() const { return m_separatorItem; }  // "," … ";" or "TAB"
    QString baselineItem() const { return m_baselineItem; }    // " 15 ％"
    QDate date() const { return m_date; }                      // --date, else today
    bool raw() const { return m_raw; }                         // --raw: no grid round trip
    bool asText() const { return m_asText; }                   // --as-text: the raw-text reader

    // The process-wide settings, with SetErrorBaseline(baselineItem()) already applied.
    SharedSettings& settings();

    // The decoded text of FILE (operand 0; "-" is standard input): GBK, or UTF-8 with a BOM
    // or when valid UTF-8 and not plain ASCII. nullopt: a message went to stderr (ExitUsage).
    std::optional<QString> inputText();

    // FILE read as the main window does after loading it and pressing the read button
    // (raw-text reader and write-back, or for other tables the importer, into an in-memory
    // grid, then the grid reader), into TheDataMatrix(). Loaded once, on the first call; what
    // the reads did that a user may not expect goes to stderr as "注意：" lines. nullptr:
    // unreadable input, a message went to stderr (return ExitUsage).
    DataMatrix* loadData();
    // loadData(), and also nullptr (with a message) when there is no data row or no valid
    // column. For every command that analyses data.
    DataMatrix* requireData();
    // The in-memory grid in the state the read left it (nullptr before loadData or with --raw).
    SpreadsheetGrid* grid();

    // Standard output: CR LF (and a lone CR) become LF; at exit the output gets a final LF
    // when it lacks one. Written as UTF-8.
    void print(const QString& text);
    // Prints text and one line end.
    void printLine(const QString& text) { print(text + QLatin1Char('\n')); }
    // Standard error, immediately, as one message ending with LF (CR LF become LF); kept,
    // with its kind, for the record.
    void printError(const QString& text, ErrorKind kind = ErrorKind::Message);
    const std::vector<std::pair<ErrorKind, QString>>& errors() const { return m_errors; }

    // The machine-readable record of the run (see Command::machineRecord); commands add
    // their figures to it whatever the format, and the framework adds what every record has.
    QJsonObject& record() { return m_record; }
    const QJsonObject& record() const { return m_record; }
    // "tabulix-cli COMMAND: message" on stderr plus a hint to --help; returns ExitUsage.
    int usageError(const QString& message);

    // Used by the framework.
    bool applyCommonOptions(); // false: a usage error was printed
    QString takeOutput();

private:
    bool loadFile();
    bool loadSpreadsheet(const QByteArray& bytes);
    // FILE is a project file: its grid is read as the main window reads it after opening
    // the project, with the project's check boxes and error baseline unless the command line
    // says otherwise.
    bool loadProject();

    const Command& m_command;
    QStringList m_operands;
    std::vector<std::pair<QString, QString>> m_options;
    bool m_labelsFlag = true;
    bool m_storeLabelsFlag = true;
    QString m_separatorItem = QStringLiteral(",");
    QString m_baselineItem;
    QDate m_date;
    bool m_raw = false;
    bool m_asText = false;
    bool m_loadTried = false;
    bool m_loaded = false;
    std::optional<QString> m_inputText;
    std::optional<QByteArray> m_spreadsheetBytes; // FILE is a spreadsheet: its bytes, and no text
    QByteArray m_inputBytes;                      // as read, before decoding
    bool m_inputTried = false;
    std::unique_ptr<SpreadsheetGrid> m_grid;
    QString m_output;
    std::vector<std::pair<ErrorKind, QString>> m_errors;
    QJsonObject m_record;
};

// The registered commands, sorted by name.
std::vector<const Command*> Commands();
const Command* FindCommand(const QString& name);

// ParseOnly stops where the command would run and gives ExitSuccess there, so that the
// argument parsing can be exercised without reading or writing any file.
enum class CliRunMode { Full, ParseOnly };

// The whole program: parses arguments, runs the command, writes the output. Returns the exit
// code. Separate from main() so that tests can call it.
int RunCli(const QStringList& arguments, CliRunMode mode = CliRunMode::Full);

} // namespace tabulix::cli
