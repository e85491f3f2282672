// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/loadablemodule.h"

#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QString>
#include <QStringList>

namespace tabulix {

QFunctionPointer ModuleEntry(const char* installedFromProgram, const char* built, const char* entry)
{
    // The program's own folder, also without a QCoreApplication (tests, fuzz targets).
    const QString programDir =
        QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath();
    const QStringList paths{programDir + u'/' + QString::fromUtf8(installedFromProgram),
                            QString::fromUtf8(built)};
    for (const QString& path : paths) {
        if (!QFileInfo::exists(path))
            continue;
        QLibrary module(path); // stays loaded for the rest of the run
        if (const QFunctionPointer found = module.resolve(entry))
            return found;
    }
    return nullptr;
}

} // namespace tabulix
