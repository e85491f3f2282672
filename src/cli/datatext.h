// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/command.h"

#include <optional>

namespace tabulix::cli {

// The bytes-to-be of the data file the main window's save writes in the state the read of
// FILE left (the text followed by the save's extra CR LF): the save reads the grid afresh
// first; with --raw there is no grid and the data are written as the raw-text reader left them.
// nullopt when the save is refused because its read did not keep every number of the grid;
// the refusal is then in refusal (the read's notice already went to stderr).
struct SavedData {
    std::optional<QString> text;
    QString refusal;
    std::optional<QString> changes; // what a load of the saved file would read otherwise
};
SavedData SavedDataText(Context& context, DataMatrix& data);

} // namespace tabulix::cli
