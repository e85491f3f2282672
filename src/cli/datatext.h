#pragma once

#include "cli/command.h"

namespace tabulix::cli {

// The bytes-to-be of the data file the main window's save writes in the state the read of
// FILE left (the text followed by the save's extra CR LF): the save reads the grid afresh
// first; with --raw there is no grid and the data are written as the raw-text reader left them.
QString SavedDataText(Context& context, DataMatrix& data);

} // namespace tabulix::cli
