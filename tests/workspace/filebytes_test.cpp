// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/filebytes.h"

#include <QBuffer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tabulix {
namespace {

// Checks how the bytes of a file are judged and loaded: whether they look binary, how much memory
// a limited read reserves, and what a refused file reports. A NUL byte marks the bytes as binary
// unless they start with a UTF-16 byte order mark, as such text has NULs of its own. The last test
// takes a PNG header from disk through ReadTextFileChecked.
TEST(LooksBinary, NulBytesOutsideUtf16MarkAFileThatIsNotText)
{
    // clang-format off
    const struct { const char* name; QByteArray head; bool binary; } cases[] = {
        {"empty",            QByteArray(),                                 false},
        {"gbk text",         QByteArray("*ID , \xBC\xD7\r\n1 , 2\r\n"),    false},
        {"png header",       QByteArray("\x89PNG\r\n\x1a\n\0\0\0\r", 12),  true},
        {"nul late in text", QByteArray("1 , 2\r\n3\0", 9),                true},
        {"utf-16 le",        QByteArray("\xFF\xFE" "1\0,\0" "2\0", 8),     false},
        {"utf-16 be",        QByteArray("\xFE\xFF\0" "1\0,", 6),           false},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LooksBinary(c.head), c.binary);
    }
}

// Found by the fuzzer's speed: QIODevice::read(n) allocates n bytes first, so every load of
// a small file reserved the whole 64 MB limit.
TEST(ReadUpTo, ReservesAPieceNotTheWholeLimitForASmallFile)
{
    QByteArray source("*ID , X01\r\nD001 , 1\r\n");
    QBuffer device(&source);
    ASSERT_TRUE(device.open(QIODevice::ReadOnly));
    const QByteArray read = ReadUpTo(device, MaxDataFileBytes);
    EXPECT_EQ(read, source);
    // Equal content would not reveal an oversized buffer, so the capacity is checked too: 64 MB /
    // 64 allows less than 1 MB.
    EXPECT_LT(read.capacity(), MaxDataFileBytes / 64);
}

TEST(ReadTextFileChecked, RefusesAFileThatIsNotTextWithTheLoadMessage)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile file(dir.filePath(QStringLiteral("picture.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("\x89PNG\r\n\x1a\n\0\0\0\r", 12));
    // Closing flushes the buffered bytes, which must be on disk before the file is read by name.
    file.close();

    const TextFileResult result = ReadTextFileChecked(file.fileName());
    EXPECT_EQ(result.status, TextFileResult::Status::Binary);
    EXPECT_TRUE(result.text.isEmpty());
    // The lines below dereference the message, so the test must stop if there is none.
    ASSERT_TRUE(result.message);
    EXPECT_EQ(result.message->text, LoadFailure().text);
    EXPECT_EQ(result.message->title, LoadFailure().title);
}

} // namespace
} // namespace tabulix
