// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/qtprinting.h"

#include "workspace/datafile.h"
#include "workspace/memorygrid.h"
#include "workspace/readdata.h"
#include "workspace/separatoritems.h"
#include "workspace/snapshothistory.h"
#include "workspace/textrouting.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>

namespace tabulix {
namespace {

using namespace Qt::Literals::StringLiterals;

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

// Each silent change the readers made before, on a small file: the cells a person reads in it.
TEST(LoadDataFile, ReadsEachFileAsAPersonReadsItAndSaysWhatItChanged)
{
    // clang-format off
    const struct { const char* file; QStringList labels; std::vector<std::vector<double>> rows; const char16_t* noticePart; } cases[] = {
        {"import/german_export_thousands_dots_and_dates.csv", {u"1969-01"_s, u"1969-02"_s, u"1969-03"_s}, {{1687, 12.5}, {2004, 13.75}, {987, 9.05}}, u"A 列是日期，按序号读入"},
        {"import/tsv_decimal_commas.tsv",        {}, {{1.5, 2.25}, {3.5, 4}}, u"B、C 列的数用小数逗号，按小数逗号读入：B2“1,5”为 1.5"},
        {"import/units_in_cells.csv",            {u"A"_s, u"B"_s}, {{2.6, 12}, {3.1, 14}}, u"2 个单元格除了数还有别的字，按开头的数读入：B2“2.6V”为 2.6、C2“12 mm”为 12"},
        {"import/gbk_fullwidth_digit_numbers.csv", {}, {{1, 2}, {3, 4}}, nullptr},
        {"import/hole_short_row_and_marker.csv", {}, {{1, 2, 3}, {7, 8}, {11, 12, 13}}, u"2 行有缺失值（空单元格、NA 等），没有读入：第 3、5 行"},
        {"number_in_first_row.csv",       {}, {{8, 0}}, u"没有数，按 0 读入"}, // the 8 is data, not a name
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        MemoryGrid grid;
        auto data = std::make_unique<DataMatrix>();
        SnapshotHistory history;
        const FlowOutcome load =
            LoadDataFile(QStringLiteral(TABULIX_TEST_DATA "/workspace/") + QLatin1String(c.file), grid, *data,
                         history, true, QStringLiteral(","), true);
        ASSERT_EQ(load.status, FlowStatus::Done);
        const ReadSummary read = ReadDataFromGrid(grid, *data, nullptr, true, true);
        ASSERT_EQ(data->RowCount, static_cast<int>(c.rows.size()));
        for (int i = 1; i <= data->RowCount; ++i) {
            const std::vector<double>& row = c.rows.at(static_cast<std::size_t>(i - 1));
            ASSERT_EQ(data->RowValueCount[i], static_cast<int>(row.size())) << "row " << i;
            for (int j = 1; j <= data->RowValueCount[i]; ++j)
                EXPECT_EQ(data->V[i][j], row.at(static_cast<std::size_t>(j - 1)))
                    << "row " << i << " column " << j;
            if (!c.labels.isEmpty()) {
                EXPECT_EQ(data->RowLabels[i], c.labels.at(i - 1));
            }
        }
        if (c.noticePart) {
            const QString notices = (load.notice.lines + read.notice.lines).join(u'\n');
            EXPECT_TRUE(notices.contains(QString::fromUtf16(c.noticePart))) << notices.toStdString();
        }
    }
}

} // namespace
} // namespace tabulix
