// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QString>

namespace tabulix {

// A folder the program cannot write into, for any user. Permission bits do not stop root, so
// while one of these lives a process running as root acts as the user "nobody" (its
// effective ids only, on every thread, given back when it goes out of scope); every folder
// above the read-only one must then be open to others, which the caller arranges with
// OpenToOthers.
class ReadOnlyFolder {
public:
    static constexpr uid_t Nobody = 65534;

    explicit ReadOnlyFolder(const QString& folder) : m_folder(QFile::encodeName(folder))
    {
        m_madeReadOnly = ::chmod(m_folder.constData(), 0555) == 0;
        if (::geteuid() == 0) {
            m_droppedRoot = ::setegid(Nobody) == 0 && ::seteuid(Nobody) == 0;
        }
    }
    ~ReadOnlyFolder()
    {
        if (m_droppedRoot) {
            if (::seteuid(0) != 0 || ::setegid(0) != 0)
                std::abort(); // a test run that cannot become root again must not go on
        }
        ::chmod(m_folder.constData(), 0755);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    // Whether writes into the folder now fail as they would for a user.
    bool active() const { return m_madeReadOnly && (::geteuid() != 0); }

    static void OpenToOthers(const QString& folder) { ::chmod(QFile::encodeName(folder).constData(), 0777); }

private:
    QByteArray m_folder;
    bool m_madeReadOnly = false;
    bool m_droppedRoot = false;
};

} // namespace tabulix
