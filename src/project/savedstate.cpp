// SPDX-License-Identifier: GPL-3.0-or-later
#include "project/savedstate.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include <sys/stat.h>

namespace tabulix {

FileStamp StampOfFile(const QString& path)
{
    struct stat info {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    return {true, static_cast<long long>(info.st_size),
            static_cast<long long>(info.st_mtim.tv_sec) * 1'000'000'000LL + info.st_mtim.tv_nsec,
            static_cast<unsigned long long>(info.st_ino)};
}

void SavedState::markSaved(GridContent content, DocumentKind kind, const QString& path)
{
    m_saved.clear();
    m_saved.push_back(std::move(content));
    m_kind = kind;
    m_path = path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
    m_stamp = StampOfFile(m_path);
}

bool SavedState::hasUnsavedWork(const GridContent& now) const
{
    return std::none_of(m_saved.begin(), m_saved.end(),
                        [&](const GridContent& form) { return SameCellTexts(now, form); });
}

void SavedState::rebase(GridContent content)
{
    // A read of a grid in normal form writes back the same form, so there are seldom more
    // than two; a few are kept in case the user undoes several reads.
    constexpr std::size_t KeptForms = 4;
    if (!hasUnsavedWork(content))
        return;
    if (m_saved.size() >= KeptForms)
        m_saved.erase(m_saved.begin() + 1); // the first is the file's own
    m_saved.push_back(std::move(content));
}

std::optional<QString> SavedState::changedOnDisk(const QString& path) const
{
    if (m_path.isEmpty() || QFileInfo(path).absoluteFilePath() != m_path)
        return std::nullopt;
    const FileStamp now = StampOfFile(m_path);
    if (now == m_stamp || !now.exists)
        return std::nullopt;
    return QCoreApplication::translate(
        "Project", "注意：这个文件在提取或保存之后已被其他程序修改，覆盖会丢掉那些修改。");
}

bool SavedState::isUnchangedCurrentFile(const QString& path) const
{
    return !m_path.isEmpty() && QFileInfo(path).absoluteFilePath() == m_path && m_stamp.exists &&
           StampOfFile(m_path) == m_stamp;
}

UserMessage UnsavedWorkQuestion()
{
    return {ProgramTitle(), QCoreApplication::translate("Project", "数据已修改，是否保存？")};
}

} // namespace tabulix
