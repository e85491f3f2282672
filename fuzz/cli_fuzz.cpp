// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of tabulix-cli: the input split at line feeds into an argument vector,
// parsed up to the point where the command would run (no file is read or written). Options
// and their values, "--", "=" values and operands in any order end in a command ready to
// run, help, or a usage error.

#include "fuzzcheck.h"

#include "cli/command.h"

#include <QStringList>

#include <cstddef>
#include <cstdint>

using namespace tabulix;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    constexpr qsizetype MaxArguments = 64; // more only repeats what fewer reach
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
    const QStringList arguments = text.split(u'\n');
    if (arguments.size() > MaxArguments)
        return 0;
    const int exitCode = cli::RunCli(arguments, cli::CliRunMode::ParseOnly);
    fuzz::Check(exitCode == cli::ExitSuccess || exitCode == cli::ExitUsage, "parsing gave another exit code",
                arguments.join(u' '));
    return 0;
}
