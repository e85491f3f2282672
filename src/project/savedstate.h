// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/usermessage.h"
#include "project/gridcontent.h"

#include <QString>

#include <optional>
#include <vector>

namespace tabulix {

// What identifies one version of a file on disk: a save by another program changes at least
// one of these.
struct FileStamp {
    bool exists = false;
    long long size = 0;
    long long modifiedNs = 0; // last modification, nanoseconds since the epoch
    unsigned long long inode = 0;

    bool operator==(const FileStamp&) const = default;
};
FileStamp StampOfFile(const QString& path);

enum class DocumentKind { None, DataFile, Project };

// Whether the grid holds work that is in no saved file. The grid is compared, cell text for
// cell text, with what it held when it last matched a file (the start-up sample, a load, a
// save, an opened project), so an edit undone, a restore that brings the saved grid back
// (its numbers as texts), or a program write of the same cells counts as nothing, and any
// other change of a cell counts.
class SavedState {
public:
    // The grid now matches a file (or, with DocumentKind::None, holds nothing the user typed).
    void markSaved(GridContent content, DocumentKind kind = DocumentKind::None, const QString& path = {});
    bool hasUnsavedWork(const GridContent& now) const;

    DocumentKind kind() const { return m_kind; }
    QString path() const { return m_path; } // the file last loaded or saved; empty: none

    // Before a save over path: when path is the file last loaded or saved and another program
    // changed it on disk since, the detail to add to the overwrite question; nothing else.
    std::optional<QString> changedOnDisk(const QString& path) const;
    // path is the file last loaded or saved, and nobody changed it since.
    bool isUnchangedCurrentFile(const QString& path) const;
    // The read's write-back put the same data in normal form: the grid still matches its file,
    // in this form as in the one before (an undo of the write-back brings that one back).
    void rebase(GridContent content);

private:
    std::vector<GridContent> m_saved; // the forms of the saved grid, the newest last
    DocumentKind m_kind = DocumentKind::None;
    QString m_path;
    FileStamp m_stamp;
};

// The question before work is lost: "数据已修改，是否保存？" with 保存 / 不保存 / 取消.
UserMessage UnsavedWorkQuestion();

} // namespace tabulix
