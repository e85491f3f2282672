// The command line of tabulix-cli: the input split at line feeds into an argument vector,
// parsed up to the point where the command would run (no file is read or written). Options
// and their values, "--", "=" values and operands in any order.

#include "cli/command.h"

#include <QStringList>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
    QStringList arguments = text.split(u'\n');
    if (arguments.size() > 64)
        return 0;
    tabulix::cli::RunCli(arguments, tabulix::cli::CliRunMode::ParseOnly);
    return 0;
}
