// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/qtprinting.h"

#include "workspace/memorygrid.h"
#include "workspace/separatoritems.h"
#include "workspace/snapshothistory.h"
#include "workspace/textrouting.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>

namespace tabulix {
namespace {

// Free-form texts as people write them for the raw-text reader: any separator of the list,
// labels or not, numbers typed with a Chinese input method, notes before the data, rows of
// different lengths, one-line files, labels holding a separator other than the chosen one.
class FreeFormText {
public:
    explicit FreeFormText(unsigned seed) : m_random(seed) {}

    QString separatorItem()
    {
        return DataSeparatorItems().at(pick(static_cast<int>(DataSeparatorItems().size())));
    }

    QString text(const QString& item)
    {
        const QString separator = item == u"TAB" ? QStringLiteral("\t") : item;
        QString text;
        for (int notes = pick(3); notes > 0; --notes)
            text += (pick(2) ? QStringLiteral("*") : QStringLiteral("\uFF0A")) + word(item) + lineEnd();
        const bool labels = pick(2) == 0;
        const int rows = pick(4) == 0 ? 1 : 1 + pick(12);
        const int columns = 1 + pick(6);
        for (int row = 1; row <= rows; ++row) {
            QStringList fields;
            if (labels)
                fields.append(word(item) + QString::number(row));
            const int length = pick(5) == 0 ? 1 + pick(columns + 2) : columns;
            for (int column = 0; column < length; ++column)
                fields.append(number());
            text += fields.join(separator) + lineEnd();
        }
        return text;
    }

private:
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }

    QString lineEnd() { return pick(2) ? QStringLiteral("\r\n") : QStringLiteral("\n"); }

    // A label: letters, Chinese, and now and then a separator of the list other than the one
    // chosen (the raw-text reader keeps it in the label).
    QString word(const QString& item)
    {
        static const QStringList stems{QStringLiteral("A"), QStringLiteral("样品"), QStringLiteral("D"),
                                       QStringLiteral("x"), QStringLiteral("第一组")};
        QString label = stems.at(pick(static_cast<int>(stems.size())));
        if (pick(4) == 0) {
            const QString other =
                DataSeparatorItems().at(pick(static_cast<int>(DataSeparatorItems().size()) - 1));
            if (other != item && other != u"," && !(item == u"TAB" && other == u","))
                label += other;
        }
        return label;
    }

    QString number()
    {
        QString digits = QString::number(pick(2000) - 500);
        if (pick(3) == 0)
            digits += u'.' + QString::number(pick(100));
        if (pick(6) != 0)
            return digits;
        QString wide;
        for (QChar c : digits)
            wide += c.isDigit() ? QChar(char16_t(0xFF10 + (c.unicode() - u'0')))
                                : (c == u'.' ? QChar(u'\uFF0E') : c);
        return wide;
    }

    std::mt19937 m_random;
};

TEST(LoadTextIntoGrid, FreeFormTextsReadByDefaultExactlyAsByTheRawTextReader)
{
    FreeFormText generator(20);
    int compared = 0;
    for (int file = 0; file < 3000; ++file) {
        const QString item = generator.separatorItem();
        const QString text = generator.text(item);
        for (const bool labelsFlag : {true, false}) {
            const TextReadSettings settings{labelsFlag, true, item};
            MemoryGrid routed;
            MemoryGrid asText;
            auto routedData = std::make_unique<DataMatrix>();
            auto asTextData = std::make_unique<DataMatrix>();
            const TextLoad routedLoad = LoadTextIntoGrid(text, routed, *routedData, settings);
            const TextLoad asTextLoad = LoadTextIntoGrid(text, asText, *asTextData, settings, true);
            ASSERT_EQ(routedLoad.reader, TextReaderKind::RawText)
                << text.toStdString() << " item " << item.toStdString();
            ASSERT_EQ(GridSnapshot(routed), GridSnapshot(asText)) << text.toStdString();
            // A label may hold a ';' that looks like a table's: then the notice says that the
            // raw-text reader was kept, and why; nothing else may differ.
            QStringList routedLines = routedLoad.notice.lines;
            if (!routedLines.isEmpty() && routedLines.first().startsWith(QStringLiteral("文件像表格")))
                routedLines.removeFirst();
            ASSERT_EQ(routedLines, asTextLoad.notice.lines) << text.toStdString();
            ++compared;
        }
    }
    EXPECT_EQ(compared, 6000);
}

} // namespace
} // namespace tabulix
