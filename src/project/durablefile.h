// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <sys/types.h>

#include <functional>
#include <optional>

namespace tabulix {

struct DurableWrite {
    // The mode of a new file, before the umask. A file that is replaced keeps its own mode
    // unless forceMode is set.
    mode_t mode = 0666;
    bool forceMode = false;
    // Test hook: when chunkBytes > 0 the bytes go out in pieces of that size and afterChunk
    // runs after each one, so that a test can stop the program in the middle of a write.
    qsizetype chunkBytes = 0;
    std::function<void()> afterChunk = {};
};

// Writes bytes to path so that path holds either its old content or all of the new one,
// whatever happens (a full disk, a killed process, a power cut after the call returned): a
// temporary file beside it, written, flushed to the disk, renamed over path, and the folder
// flushed. On failure the temporary file is removed and the system's reason returned.
std::optional<QString> WriteFileDurably(const QString& path, const QByteArray& bytes,
                                        const DurableWrite& how = {});

// The temporary files that a killed writer may have left beside path's folder: ".NAME.tmp-…".
bool IsDurableTemporaryName(const QString& fileName);

} // namespace tabulix
