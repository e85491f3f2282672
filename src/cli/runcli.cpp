// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command.h"
#include "cli/record.h"
#include "cli/stream.h"
#include "i18n/language.h"

#include <algorithm>
#include <cstdio>
#include <variant>

namespace tabulix::cli {

namespace {

// Built once and kept until the program ends, since AcceptedOptions hands out pointers to the
// elements.
const std::vector<OptionSpec>& CommonOptions()
{
    // clang-format off
    static const std::vector<OptionSpec> options = {
        {.name = QStringLiteral("--no-labels"),
         .help = QStringLiteral("untick \"读取数据是否有序号\" (ticked by default)")},
        {.name = QStringLiteral("--no-store-labels"),
         .help = QStringLiteral("untick \"存储数据是否有序号\" (ticked by default)")},
        {.name = QStringLiteral("--separator"), .valueName = QStringLiteral("S"),
         .help = QStringLiteral("separator item: , / % $ # @ & ; TAB (default ,)")},
        {.name = QStringLiteral("--baseline"), .valueName = QStringLiteral("P"),
         .help = QStringLiteral("error baseline item by its number: 0.0 … 200 (default 15)")},
        {.name = QStringLiteral("--date"), .valueName = QStringLiteral("YYYY-MM-DD"),
         .help = QStringLiteral("the date reports print (default today)")},
        {.name = QStringLiteral("--raw"),
         .help = QStringLiteral("take the raw-text reader's data, without the grid round trip")},
        {.name = QStringLiteral("--as-text"),
         .help = QStringLiteral("read FILE with the raw-text reader even when it is a .csv or another table")},
        {.name = QStringLiteral("--sheet"), .valueName = QStringLiteral("NAME|N"),
         .help = QStringLiteral("the sheet of a .xlsx or .ods FILE, by name or number from 1 (default the first)")},
    };
    // clang-format on
    return options;
}

// The pointers lead into command.options and two static objects, so the command must outlive the
// result. The order, own options first, then --format, then the common ones, is that of the help
// and of the error texts, and FindOption takes the first match.
std::vector<const OptionSpec*> AcceptedOptions(const Command& command)
{
    static const OptionSpec format = FormatOption();
    std::vector<const OptionSpec*> accepted;
    for (const OptionSpec& option : command.options)
        accepted.push_back(&option);
    if (command.machineRecord)
        accepted.push_back(&format);
    if (command.commonOptions)
        for (const OptionSpec& option : CommonOptions())
            accepted.push_back(&option);
    return accepted;
}

// Finds an option by its name or an alias. Callers go on with the name in the spec, so an alias is
// recorded under the main name.
const OptionSpec* FindOption(const std::vector<const OptionSpec*>& accepted, const QString& name)
{
    for (const OptionSpec* option : accepted)
        if (option->name == name || option->aliases.contains(name))
            return option;
    return nullptr;
}

QString GeneralUsage()
{
    QString text = QStringLiteral("Usage: tabulix-cli COMMAND [OPTIONS] [FILE]\n"
                                  "       tabulix-cli COMMAND --help\n"
                                  "\n"
                                  "Runs a Tabulix analysis on a data file and prints what its window shows.\n"
                                  "FILE - is standard input. Options may come before or after FILE.\n"
                                  "\n"
                                  "Commands:\n");
    // Names are padded to ten characters; a longer one is not cut but pushes its summary to the
    // right.
    for (const Command* command : Commands())
        text += QStringLiteral("  %1  %2\n").arg(command->name.leftJustified(10), command->summary);
    text += QStringLiteral("\n"
                           "Every command also takes --lang en|zh, the language of what it prints (default:\n"
                           "English when LANGUAGE, LC_ALL, LC_MESSAGES or LANG asks for it, else Chinese).\n"
                           "\n"
                           "Exit status: 0 success, 1 the analysis failed (its message on standard error),\n"
                           "2 usage error or unreadable input.\n");
    return text;
}

QString OptionLabel(const OptionSpec& option)
{
    QString label = option.name;
    for (const QString& alias : option.aliases)
        label += QStringLiteral(", ") + alias;
    // Brackets mark a value that may be left out, as in "--name [V]"; a required one stands bare,
    // as in "--sheet NAME|N", and a flag shows none.
    if (!option.optionalValues.isEmpty())
        label += QStringLiteral(" [") + option.valueName + u']';
    else if (!option.valueName.isEmpty())
        label += u' ' + option.valueName;
    return label;
}

QString CommandUsage(const Command& command)
{
    QString text = QStringLiteral("Usage: tabulix-cli %1 [OPTIONS]").arg(command.name);
    for (const QString& operand : command.operands)
        text += u' ' + operand;
    text += QStringLiteral("\n%1\n").arg(command.summary);
    const std::vector<const OptionSpec*> accepted = AcceptedOptions(command);
    text += QStringLiteral("\nOptions:\n");
    for (const OptionSpec* option : accepted)
        text += QStringLiteral("  %1  %2\n").arg(OptionLabel(*option).leftJustified(24), option->help);
    // Added by hand, because --help is handled in ParseArguments and is in no option list.
    text += QStringLiteral("  %1  %2\n")
                .arg(QStringLiteral("--help").leftJustified(24), QStringLiteral("print this help"));
    if (!command.details.isEmpty()) {
        text += u'\n' + command.details;
        if (!text.endsWith(u'\n'))
            text += u'\n';
    }
    return text;
}

// Lists main names without aliases, and adds --help for the same reason as the usage text does.
QString AcceptedList(const Command& command)
{
    QStringList names;
    for (const OptionSpec* option : AcceptedOptions(command))
        names.append(option->name);
    names.append(QStringLiteral("--help"));
    return names.join(QStringLiteral(", "));
}

QString CommandList()
{
    QStringList names;
    for (const Command* command : Commands())
        names.append(command->name);
    return names.join(QStringLiteral(", "));
}

// Prints the message and returns the exit code, so that ParseArguments can report and leave in one
// statement.
int CommandUsageError(const Command& command, const QString& message)
{
    WriteStream(stderr, UsageErrorText(command.name, message) + QLatin1Char('\n'));
    return ExitUsage;
}

// A lone "-" is standard input and "-5" or "-.5" a negative operand, not options.
bool LooksLikeOption(const QString& argument)
{
    // "--" passes this test as an option, which is how ParseArguments gets to see it as the end of
    // the options.
    if (argument.size() < 2 || !argument.startsWith(u'-'))
        return false;
    const QChar second = argument.at(1);
    return !(second.isDigit() || second == u'.');
}

// Options stand in command-line order under their main names; a flag, or an optional value left
// out, has an empty text. Help and language are kept apart because they are not among the declared
// options.
struct ParsedArguments {
    QStringList operands;
    std::vector<std::pair<QString, QString>> options;
    bool help = false;
    std::optional<QString> language; // --lang, which every command takes
};

// "--lang X" or "--lang=X" at arguments[k]: its value, k moved past it; nullopt for any other
// argument.
std::optional<QString> LanguageArgument(const QStringList& arguments, qsizetype& k)
{
    const QString& argument = arguments.at(k);
    // "--lang=" has seven characters, so "--lang=en" gives "en" and k stays where it is.
    if (argument.startsWith(QStringLiteral("--lang=")))
        return argument.mid(7);
    if (argument != u"--lang")
        return std::nullopt;
    // As the last argument, --lang gives an empty text instead of nullopt, so that it still counts
    // as a language request. k then equals the size of the list, which callers must allow for.
    return ++k < arguments.size() ? arguments.at(k) : QString();
}

// The language the output is printed in: the one asked for, else the environment's.
// False: the value names no language of the program (a usage error was printed).
bool ApplyLanguage(const std::optional<QString>& asked, const QString& commandName)
{
    // The environment's language is only the starting point; a language asked for replaces it even
    // when the name is unknown, so a wrong --lang is an error and not silently ignored.
    std::optional<Language> language = LanguageOfEnvironment();
    if (asked)
        language = LanguageNamed(*asked);
    if (!language) {
        const QString message = QStringLiteral("--lang: '%1' is not accepted; expected en or zh").arg(*asked);
        // The name is empty while no command is known yet; the message then begins with the
        // program's name alone.
        WriteStream(stderr, commandName.isEmpty() ? QStringLiteral("tabulix-cli: %1\n").arg(message)
                                                  : UsageErrorText(commandName, message) + QLatin1Char('\n'));
        return false;
    }
    UseLanguage(*language);
    return true;
}

// Returns the parsed arguments, or the exit code of a usage error already reported.
std::variant<ParsedArguments, int> ParseArguments(const Command& command, const QStringList& arguments)
{
    // One pass sorts the arguments into operands and options; the counts are checked after it,
    // when everything has been seen.
    ParsedArguments parsed;
    const std::vector<const OptionSpec*> accepted = AcceptedOptions(command);
    bool operandsOnly = false;
    for (qsizetype k = 0; k < arguments.size(); ++k) {
        const QString& argument = arguments.at(k);
        if (operandsOnly || !LooksLikeOption(argument)) {
            parsed.operands.append(argument);
            continue;
        }
        if (argument == u"--") {
            operandsOnly = true;
            continue;
        }
        QString name = argument;
        std::optional<QString> inlineValue;
        // Splits at the first equals sign, so "--title=a=b" gives the name --title and the value
        // a=b. An argument with a single dash is not split: "-o=x" is looked up whole.
        if (const qsizetype equals = argument.indexOf(u'=');
            equals > 0 && argument.startsWith(QStringLiteral("--"))) {
            name = argument.left(equals);
            inlineValue = argument.mid(equals + 1);
        }
        // Parsing goes on after --help, so a later --lang still counts and a later unknown option
        // is still an error.
        if (name == u"--help" || name == u"-h") {
            parsed.help = true;
            continue;
        }
        // Must come before FindOption, which does not know --lang. When it is given several times
        // the last one holds, and the check for repeats does not apply to it.
        if (const std::optional<QString> language = LanguageArgument(arguments, k)) {
            parsed.language = language;
            continue;
        }
        const OptionSpec* option = FindOption(accepted, name);
        if (!option)
            return CommandUsageError(
                command,
                QStringLiteral("unknown option '%1'; accepted: %2").arg(name, AcceptedList(command)));
        // A flag refuses even an empty value, as in "--raw=".
        if (option->valueName.isEmpty()) {
            if (inlineValue)
                return CommandUsageError(command, QStringLiteral("option '%1' takes no value").arg(name));
            parsed.options.emplace_back(option->name, QString());
            continue;
        }
        // The next argument is taken only if it is one of the listed values; otherwise it gets its
        // own turn, for instance as FILE. A value after "=" skips this block and is stored without
        // being compared with the list.
        if (!inlineValue && !option->optionalValues.isEmpty()) {
            const bool given =
                k + 1 < arguments.size() && option->optionalValues.contains(arguments.at(k + 1));
            parsed.options.emplace_back(option->name, given ? arguments.at(++k) : QString());
            continue;
        }
        if (!inlineValue) {
            // A required value is whatever comes next, even if it looks like an option: "-o --raw"
            // makes --raw the value of -o.
            if (k + 1 >= arguments.size())
                return CommandUsageError(
                    command, QStringLiteral("option '%1' needs a value %2").arg(name, option->valueName));
            inlineValue = arguments.at(++k);
        }
        parsed.options.emplace_back(option->name, *inlineValue);
    }
    // Help needs neither operands nor unrepeated options, so both checks are skipped.
    if (parsed.help)
        return parsed;
    for (const OptionSpec* option : accepted) {
        if (option->repeatable)
            continue;
        // Counts main names, so an option given once by its name and once by an alias counts as
        // two.
        const auto given = std::count_if(parsed.options.begin(), parsed.options.end(),
                                         [&](const auto& o) { return o.first == option->name; });
        if (given > 1)
            return CommandUsageError(command,
                                     QStringLiteral("option '%1' given more than once").arg(option->name));
    }
    // The number of operands given is also the index of the first one missing: with none given,
    // the message names operand 0. The test above it in size makes that index valid.
    if (parsed.operands.size() < command.operands.size())
        return CommandUsageError(
            command, QStringLiteral("missing %1; expected %2")
                         .arg(command.operands.at(parsed.operands.size()), command.operands.join(u' ')));
    // Here the index runs the other way: the first surplus argument stands just past the expected
    // ones.
    if (parsed.operands.size() > command.operands.size())
        return CommandUsageError(command, QStringLiteral("unexpected argument '%1'; expected %2")
                                              .arg(parsed.operands.at(command.operands.size()),
                                                   command.operands.isEmpty() ? QStringLiteral("no operands")
                                                                              : command.operands.join(u' ')));
    return parsed;
}

} // namespace

// Settles the language, then the command, its arguments, the common options and the record format,
// and only then runs the command. Any failure before the run prints its message to standard error
// and gives ExitUsage.
int RunCli(const QStringList& commandLine, CliRunMode mode)
{
    // "tabulix-cli --lang en COMMAND …" as well as "tabulix-cli COMMAND --lang en …".
    QStringList arguments = commandLine;
    std::optional<QString> language;
    // Takes off each leading --lang, the last one winning. For "--lang en read" k becomes 1 and
    // two arguments go; for "--lang=en" k stays 0 and one goes. A lone "--lang" leaves k at 1,
    // past the end, and std::min limits the removal to the one argument there is.
    for (qsizetype k = 0; !arguments.isEmpty();) {
        const std::optional<QString> leading = LanguageArgument(arguments, k);
        if (!leading)
            break;
        language = leading;
        arguments.remove(0, std::min(k + 1, arguments.size()));
        k = 0;
    }
    // Done before anything is printed. A --lang after the command is applied only once parsing has
    // succeeded, so errors in the arguments still appear in the language set here.
    if (!ApplyLanguage(language, {}))
        return ExitUsage;
    if (arguments.isEmpty()) {
        WriteStream(stderr, GeneralUsage());
        return ExitUsage;
    }
    const QString& first = arguments.first();
    // Only as the sole argument; with anything after it, --version is looked up as a command name.
    if (first == u"--version" && arguments.size() == 1) {
        WriteStream(stdout, QStringLiteral("tabulix-cli ") + ProgramVersion() + u'\n');
        return ExitSuccess;
    }
    // An unknown name after help falls back to the general usage and still counts as success.
    if (first == u"--help" || first == u"-h" || first == u"help") {
        // "tabulix-cli --help read" is "tabulix-cli read --help".
        const Command* named = arguments.size() == 2 ? FindCommand(arguments.at(1)) : nullptr;
        WriteStream(stdout, named ? CommandUsage(*named) : GeneralUsage());
        return ExitSuccess;
    }
    const Command* command = FindCommand(first);
    if (!command) {
        WriteStream(
            stderr,
            QStringLiteral("tabulix-cli: unknown command '%1'; commands: %2\nTry 'tabulix-cli --help'.\n")
                .arg(first, CommandList()));
        return ExitUsage;
    }
    // The result holds either the arguments or the exit code of an error already printed, so
    // nothing more is reported here.
    const auto parsed = ParseArguments(*command, arguments.mid(1));
    if (const int* exitCode = std::get_if<int>(&parsed))
        return *exitCode;
    const ParsedArguments& given = std::get<ParsedArguments>(parsed);
    if (given.language && !ApplyLanguage(given.language, command->name))
        return ExitUsage;
    // Comes after the language, so that the help is printed with the one asked for, and before the
    // context, so that no option values are applied.
    if (given.help) {
        WriteStream(stdout, CommandUsage(*command));
        return ExitSuccess;
    }
    Context context(*command, given.operands, given.options);
    if (!context.applyCommonOptions())
        return ExitUsage;
    const std::optional<RecordFormat> format = ChosenRecordFormat(context);
    if (!format)
        return ExitUsage;
    // Must come before the run, as the command can only then learn that a record is wanted.
    context.setRecordWanted(*format != RecordFormat::Text);
    // ParseOnly ends here with the arguments accepted; checks a command makes inside its run, such
    // as those of plot, do not take place.
    if (mode == CliRunMode::ParseOnly)
        return ExitSuccess;
    // Remains the status if the command has no run function.
    int exitCode = ExitFailure;
    if (command->run)
        exitCode = command->run(context);
    // Fetched for every format but printed only as text; the other two print the record instead.
    // The record is finished after the run because it carries the exit code and the collected
    // error lines, and it is printed for a failed analysis too.
    const QString text = context.takeOutput();
    switch (*format) {
    case RecordFormat::Text:
        WriteStream(stdout, text);
        break;
    case RecordFormat::Json:
        WriteStream(stdout, RecordJson(FinishedRecord(context, exitCode)));
        break;
    case RecordFormat::Tsv:
        WriteStream(stdout, RecordTsv(FinishedRecord(context, exitCode)));
        break;
    }
    return exitCode;
}

} // namespace tabulix::cli
