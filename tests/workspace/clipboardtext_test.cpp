// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/qtprinting.h"

#include "workspace/clipboardtext.h"

#include <gtest/gtest.h>

namespace tabulix {
namespace {

// Checks the conversion between spreadsheet clipboard text and blocks of cells in both directions.
// A case pairs a text with its cells: the parsing test goes from text to cells, the writing test
// uses the same pair backwards and then parses its own output. The remaining tests give the parser
// very wide, very long, binary and quote-heavy texts, where losing characters or scanning again
// and again would show.
struct ParseCase {
    const char* name;
    QString text;
    CellBlock expected;
};

// A final line break closes the last row instead of opening another, so "1\r\n\r\n" is two rows,
// not three. A quote is special only as the first character of a cell and only when a closing
// quote follows; otherwise it is kept as text. Whatever follows the closing quote is appended, so
// a quoted ab followed by cd gives abcd.
TEST(ClipboardCells, ReadsSpreadsheetText)
{
    // clang-format off
    const ParseCase cases[] = {
        {"empty text",                        u""_qs,                                   {}},
        {"CR LF lines",                       u"1\t2\r\n3\t4\r\n"_qs,                   {{"1", "2"}, {"3", "4"}}},
        {"LF lines",                          u"1\t2\n3\t4\n"_qs,                       {{"1", "2"}, {"3", "4"}}},
        {"lone CR lines",                     u"1\r2"_qs,                               {{"1"}, {"2"}}},
        {"no final line break",               u"1\t2\r\n3"_qs,                          {{"1", "2"}, {"3"}}},
        {"only the last line break dropped",  u"1\r\n\r\n"_qs,                          {{"1"}, {""}}},
        {"one empty line",                    u"\r\n"_qs,                               {{""}}},
        {"empty cells kept in place",         u"\t\tx\t\r\n\t"_qs,                      {{"", "", "x", ""}, {"", ""}}},
        {"ragged rows",                       u"a\r\nb\tc\td\r\ne\tf"_qs,               {{"a"}, {"b", "c", "d"}, {"e", "f"}}},
        {"quoted TAB",                        u"\"a\tb\"\tc"_qs,                        {{"a\tb", "c"}}},
        {"quoted CR LF",                      u"\"line 1\r\nline 2\"\t2\r\n3"_qs,       {{"line 1\r\nline 2", "2"}, {"3"}}},
        {"quoted LF",                         u"\"x\ny\"\n"_qs,                         {{"x\ny"}}},
        {"doubled quotes",                    u"\"say \"\"hi\"\"\"\t1"_qs,              {{"say \"hi\"", "1"}}},
        {"quoted empty cell",                 u"\"\"\tx"_qs,                            {{"", "x"}}},
        {"text after the closing quote kept", u"\"ab\"cd\te"_qs,                        {{"abcd", "e"}}},
        {"quote inside a cell is literal",    u"5\"3\tx\"\"y\r\n"_qs,                   {{"5\"3", "x\"\"y"}}},
        {"quote never closed is literal",     u"\"abc\tdef\r\n1"_qs,                    {{"\"abc", "def"}, {"1"}}},
        {"full-width and CJK text",           u"第一列\t１２\r\n"_qs,                   {{"第一列", "１２"}}},
    };
    // clang-format on
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ClipboardCells(c.text), c.expected);
    }
}

// Every row gets a line end, the last one too. That is what lets a blank last row survive:
// "x\r\n\r\n" reads back as two rows, while "x\r\n" would be one.
TEST(ClipboardText, QuotesOnlyCellsThatNeedItAndEndsEveryRowWithCrLf)
{
    // clang-format off
    const ParseCase cases[] = {
        {"plain cells",        u"1\t2\r\n3\t\r\n"_qs,                 {{"1", "2"}, {"3", ""}}},
        {"TAB, CR, LF, quote", u"\"a\tb\"\t\"c\rd\"\t\"e\nf\"\t\"5\"\"3\"\r\n"_qs, {{"a\tb", "c\rd", "e\nf", "5\"3"}}},
        {"empty last row",     u"x\r\n\r\n"_qs,                         {{"x"}, {""}}},
        {"no rows",            u""_qs,                                  {}},
    };
    // clang-format on
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ClipboardText(c.expected), c.text);
        // Writing and reading again must give the same block, including TABs, line breaks and
        // quotes within cells.
        EXPECT_EQ(ClipboardCells(ClipboardText(c.expected)), c.expected);
    }
}

TEST(ClipboardCells, TakesTenThousandColumnsAndAMillionCharacterCell)
{
    QStringList wide;
    for (int column = 0; column < 10'000; ++column)
        wide.append(QString::number(column));
    // There is no line break at all, so everything has to arrive as one row.
    const CellBlock wideBlock = ClipboardCells(wide.join(u'\t'));
    ASSERT_EQ(wideBlock.size(), 1);
    EXPECT_EQ(wideBlock.at(0), wide);

    const QString huge(1'000'000, u'x');
    // The long cell stands between a short one and a further row, which shows that parsing goes on
    // correctly after it.
    const CellBlock hugeBlock = ClipboardCells(u"a\t"_qs + huge + u"\r\nb"_qs);
    ASSERT_EQ(hugeBlock.size(), 2);
    EXPECT_EQ(hugeBlock.at(0).at(1).size(), 1'000'000);
    EXPECT_EQ(hugeBlock.at(1), QStringList{"b"});
}

TEST(ClipboardCells, KeepsBinaryJunkIncludingNulAsCellText)
{
    QString junk;
    // Steps of 7 from 0 cover the whole 16-bit range, including NUL and unpaired surrogates.
    for (int code = 0; code < 0x10000; code += 7)
        junk += QChar(static_cast<char16_t>(code));
    const CellBlock block = ClipboardCells(junk);
    QString rebuilt;
    // Joining puts back a TAB between cells and a line feed after each row, whichever line end was
    // read. The comparison therefore strips separators and quotes from both sides.
    for (const QStringList& row : block)
        rebuilt += row.join(u'\t') + u'\n';
    // Every character other than the separators survives in order.
    auto withoutSeparators = [](QString text) {
        return text.remove(u'\t').remove(u'\r').remove(u'\n').remove(u'"');
    };
    EXPECT_EQ(withoutSeparators(rebuilt), withoutSeparators(junk));
    EXPECT_TRUE(junk.contains(QChar(u'\0')));
}

TEST(ClipboardCells, QuotesAfterAnUnclosedQuoteStillWork)
{
    // Every cell after the first scans for its closing quote; rescanning to the end for each
    // of them would take hours.
    QString text = u"\"x"_qs;
    // Within quotes a doubled quote stands for one quote character, so none of these closes the
    // first cell, which stays as a quote and an x. Each later cell opens and closes its quotes at
    // once and then has a y, so it reads as y.
    for (int cell = 0; cell < 200'000; ++cell)
        text += u"\t\"\"y"_qs;
    const CellBlock block = ClipboardCells(text);
    ASSERT_EQ(block.size(), 1);
    // The unclosed first cell plus the 200,000 added by the loop.
    ASSERT_EQ(block.at(0).size(), 200'001);
    EXPECT_EQ(block.at(0).at(0), u"\"x"_qs);
    EXPECT_EQ(block.at(0).at(1), u"y"_qs);
    EXPECT_EQ(block.at(0).at(200'000), u"y"_qs);
}

} // namespace
} // namespace tabulix
