// SPDX-License-Identifier: GPL-3.0-or-later
// The files a desktop opens Tabulix's files with: the menu entry hands the file to the
// program, and the MIME database knows Tabulix's own two types.

#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString Assets = QStringLiteral(TABULIX_ASSETS);

// The value of key in the desktop entry (its lists are ';'-separated, which QSettings would
// take for a comment).
QString EntryValue(const QString& key)
{
    QFile entry(Assets + QStringLiteral("/tabulix.desktop"));
    if (!entry.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    for (const QByteArray& line : entry.readAll().split('\n'))
        if (line.startsWith(key.toLatin1() + '='))
            return QString::fromUtf8(line.mid(key.size() + 1));
    return {};
}

TEST(DesktopEntry, HandsTheFileToTheProgramAndDeclaresTheTypesItOpens)
{
    EXPECT_EQ(EntryValue(QStringLiteral("Exec")), QStringLiteral("tabulix %f"));
    const QStringList types = EntryValue(QStringLiteral("MimeType")).split(u';', Qt::SkipEmptyParts);
    for (const char* type :
         {"application/x-tabulix-project", "application/x-tabulix-data", "text/csv",
          "text/tab-separated-values", "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet",
          "application/vnd.oasis.opendocument.spreadsheet"})
        EXPECT_TRUE(types.contains(QLatin1String(type))) << type;
}

// Our types compiled with the system's into a database of a temporary folder, which Qt then
// reads instead of the system's.
TEST(MimeTypes, AProjectIsKnownByItsNameAndASavedDataFileByItsContent)
{
    const QString compiler = QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
    const QString system = QStringLiteral("/usr/share/mime/packages/freedesktop.org.xml");
    if (compiler.isEmpty() || !QFile::exists(system))
        GTEST_SKIP() << "shared-mime-info is not installed";
    QTemporaryDir data;
    ASSERT_TRUE(QDir(data.path()).mkpath(QStringLiteral("mime/packages")));
    ASSERT_TRUE(QFile::copy(Assets + QStringLiteral("/tabulix-mime.xml"),
                            data.filePath(QStringLiteral("mime/packages/tabulix.xml"))));
    ASSERT_TRUE(QFile::copy(system, data.filePath(QStringLiteral("mime/packages/freedesktop.org.xml"))));
    QProcess update;
    update.start(compiler, {data.filePath(QStringLiteral("mime"))});
    ASSERT_TRUE(update.waitForFinished(60'000));
    ASSERT_EQ(update.exitCode(), 0) << update.readAllStandardError().toStdString();
    qputenv("XDG_DATA_DIRS", data.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", data.filePath(QStringLiteral("none")).toLocal8Bit());

    const QMimeDatabase types;
    EXPECT_EQ(types.mimeTypeForFile(QStringLiteral("work.tbx"), QMimeDatabase::MatchExtension).name(),
              QStringLiteral("application/x-tabulix-project"));
    // Without a name that says more: Qt believes a ".txt" name before the content, while a
    // desktop that follows the shared-mime-info rules (a sub-class found by content wins)
    // also knows a saved ".txt" data file.
    const auto ofContent = [&](const QByteArray& bytes) {
        QFile file(data.filePath(QStringLiteral("measurements")));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        return types.mimeTypeForFile(file.fileName()).name();
    };
    const QString saved = QStringLiteral(TABULIX_TEST_DATA "/cli/inputs/startup_sample.txt");
    QFile sample(saved);
    ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
    EXPECT_EQ(ofContent(sample.readAll()), QStringLiteral("application/x-tabulix-data")) << "GBK, as saved";
    EXPECT_EQ(ofContent("\xef\xbb\xbf*ID , A\r\nD1 , 5\r\n"), QStringLiteral("application/x-tabulix-data"));
    EXPECT_EQ(ofContent("* a list of things, not data\r\n"), QStringLiteral("text/plain"));
    EXPECT_EQ(ofContent("notes , nothing more\r\n"), QStringLiteral("text/plain"));
}

} // namespace
