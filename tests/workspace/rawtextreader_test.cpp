// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/qtprinting.h"

#include "core/numbertext.h"
#include "workspace/rawtextreader.h"
#include "workspace/textrules.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace tabulix {
namespace {

// Checks the way from raw text to a data matrix: cleaning characters and blanks, replacing line
// ends and separators, then splitting lines into names, labels and values. Read resets the matrix
// before ReadRawText, so whatever the text does not supply keeps its default name or label. With
// labelsFlag true the first field is the label even if it is a number; with false it is one only
// if it does not start like a number. This is the opposite sense of the flag in ReadGrid.
std::unique_ptr<DataMatrix> Read(const QString& text, bool labelsFlag = false,
                                 const QString& sep = QStringLiteral(","))
{
    auto data = std::make_unique<DataMatrix>();
    ResetDataMatrix(*data);
    ReadRawText(*data, text, labelsFlag, sep);
    return data;
}

// Copies columns 1 to RowValueCount of one row, so that a single comparison checks both the number
// of values and the values themselves.
std::vector<double> RowValues(const DataMatrix& data, int row)
{
    std::vector<double> values;
    for (int j = 1; j <= data.RowValueCount[row]; ++j)
        values.push_back(data.V[row][j]);
    return values;
}

TEST(NormaliseText, FoldsFullWidthCharactersAndShrinksBlankRuns)
{
    struct Case {
        const char16_t* input;
        const char16_t* expected;
    } cases[] = {
        // clang-format off
        {u"１．５，２　３", u"1.5,2 3"},
        {u"＋１２―３·５", u"+12-3.5"},
        {u"＃＠＊＆／", u"#@*&/"},
        {u"０１２３４５６７８９", u"0123456789"},
        {u"a     b", u"a b"},  // five blanks: four become one, then two become one
        {u"a\u3000\u3000b", u"a b"},
        {u"", u""},
        {u"\t", u""},
        {u"\x01" "abc", u""},
        {u"\tabc", u"\tabc"}, // sorts after a lone TAB
        // clang-format on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.input).toStdString());
        // A text that sorts before a lone TAB is emptied as a whole: \x01abc loses its letters
        // too, because its first character is below TAB.
        EXPECT_EQ(NormaliseText(QString::fromUtf16(c.input)), QString::fromUtf16(c.expected));
    }
}

TEST(ReplaceAll, ReplacesNonOverlappingOccurrencesFromTheLeft)
{
    struct Case {
        const char* text;
        const char* before;
        const char* after;
        const char* expected;
    } cases[] = {
        // clang-format off
        {"aaaaa", "aa", "a", "aaa"},       // aa|aa|a: two matches, not four
        {"\r\r\r\r\r", "\r\r", "\r", "\r\r\r"},
        {"1TAB2TABTAB", "TAB", ",", "1,2,,"},
        {"abc", "x", "yy", "abc"},
        {"", "a", "b", ""},
        {"a\r\nb\r\n", "\r\n", "\r", "a\rb\r"},
        // clang-format on
    };
    for (const Case& c : cases) {
        // Percent encoding makes carriage returns and line feeds visible in a failure message.
        SCOPED_TRACE(QByteArray(c.text).toPercentEncoding().toStdString());
        QString text = QString::fromLatin1(c.text);
        // The replaced text is not searched again: aaaaa becomes aaa, which still contains aa.
        ReplaceAll(text, QString::fromLatin1(c.before), QString::fromLatin1(c.after));
        EXPECT_EQ(text, QString::fromLatin1(c.expected));
    }
}

TEST(NormaliseText, LongBlankRunsShrinkButNotAlwaysToOne)
{
    // 100 blanks: 25, then 9 (8 triples and 1), then 5 (4 pairs and 1), then 3.
    EXPECT_EQ(NormaliseText(u'a' + QString(100, u' ') + u'b'), u"a   b");
}

// Every run length, beside runs of other lengths and the other steps' characters, shrinks as
// the four blank-run replacements applied one after the other shrink it.
TEST(NormaliseText, BlankRunsShrinkAsTheFourReplacementsInTurn)
{
    QString text = QStringLiteral("x");
    // Every third run is followed by a full-width zero and a comma, the others by y, so runs also
    // border on a character that gets folded. The three blanks added after the loop put a run at
    // the end of the text.
    for (int run = 1; run <= 40; ++run)
        text += QString(run, u' ') + (run % 3 == 0 ? QStringLiteral("\uFF10,") : QStringLiteral("y"));
    text += QStringLiteral("   ");
    QString expected = text;
    // The order decides the result. A run of 11 is two fours and 3 left over, giving 5; then one
    // three and 2 left, giving 3; then 2, and the second pass over pairs gives 1.
    for (const char16_t* step : {u"    ", u"   ", u"  ", u"  "})
        ReplaceAll(expected, step, u" ");
    // Folding the zero neither adds nor removes blanks, so it can follow the four steps.
    expected.replace(QChar(0xFF10), u'0');
    EXPECT_EQ(NormaliseText(text), expected);
}

TEST(ReadRawText, LabelsAreDetectedByNumberLikeStart)
{
    struct Case {
        const char* line;
        bool labelsFlag;
        const char* label;
        std::vector<double> values;
    } cases[] = {
        // clang-format off
        {"A1,1,2", false, "A1", {1, 2}},
        {"1,2,3", false, "D001", {1, 2, 3}},
        {"-1.5,2", false, "D001", {-1.5, 2}},
        {".5,2", false, "D001", {0.5, 2}},
        {"+7,2", false, "D001", {7, 2}},
        {"1,2,3", true, "1", {2, 3}},
        {"1,,3", false, "D001", {1}},
        {"1,2,", false, "D001", {1, 2}},
        {"x,,3", false, "x", {}},
        {",5,6", true, "D001", {5, 6}}, // an empty label keeps the default
        {"12abc,abc", false, "D001", {12, 0}},
        {"1E999,&H,&H1F", false, "D001", {0, 0, 31}},
        // clang-format on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const auto data = Read(QString::fromLatin1(c.line), c.labelsFlag);
        // A line with a label and no values, such as x,,3, still counts as a row.
        ASSERT_EQ(data->RowCount, 1);
        EXPECT_EQ(data->RowLabels[1], QString::fromLatin1(c.label));
        // An empty field ends the row: 1,,3 keeps only the 1, and the 3 does not move up into
        // column 2. Fields after &H are read as hexadecimal, so &H1F gives 16 + 15 = 31, and a
        // bare &H gives 0.
        EXPECT_EQ(RowValues(*data, 1), c.values);
    }
}

TEST(ReadRawText, LastNoteLineBeforeDataNamesTheColumns)
{
    struct Case {
        const char16_t* text;
        const char16_t* names[3];
        const char16_t* labels[2];
    } cases[] = {
        // clang-format off
        {u"*序号,甲,乙\r\nD1,1,2\r\nD2,3,4", {u"*序号", u"甲", u"乙"}, {u"D1", u"D2"}},
        {u"*A,B\r\n1,2\r\n3,4", {u"*ID", u"*A", u"B"}, {u"D001", u"D002"}},
        {u"*first,x,y\r\n*second,p,q\r\n1,2\r\n*late,r,s\r\n3,4", {u"*ID", u"*second", u"p"}, {u"D001", u"D002"}},
        {u"*,,q\r\nL1,1,2\r\n", {u"*", u"X01", u"q"}, {u"L1", u"D002"}},
        {u"*n\r\nL1,1,2", {u"*n", u"X01", u"X02"}, {u"L1", u"D002"}},
        // clang-format on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
        const auto data = Read(QString::fromUtf16(c.text));
        // Where the data have labels, the first name belongs to column 0. Where they have none,
        // the names start at column 1, so *A names the first value column and column 0 keeps *ID.
        // An empty name keeps its default, and a note after the first data row, like *late,
        // changes nothing.
        for (int j = 0; j < 3; ++j)
            EXPECT_EQ(data->ColumnNames[j], QString::fromUtf16(c.names[j])) << "column " << j;
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(data->RowLabels[i + 1], QString::fromUtf16(c.labels[i])) << "row " << i + 1;
    }
    const auto data = Read(QString::fromUtf16(cases[0].text));
    EXPECT_EQ(data->RowCount, 2);
    EXPECT_EQ(data->ValidColumnCount, 2);
    EXPECT_EQ(data->MaxColumnCount, 2);
}

TEST(ReadRawText, SeparatorItemsSplitFields)
{
    struct Case {
        const char* text;
        const char* item;
        std::vector<double> values;
    } cases[] = {
        // clang-format off
        {"1,2", ",", {1, 2}},
        {"1\t2", ",", {1, 2}},
        {"1,2", "TAB", {1, 2}},
        {"1\t2", "TAB", {1, 2}},
        {"1;2", ";", {1, 2}},
        {"1,2", ";", {1}},
        {"1\t2", ";", {1}},
        {"1/2/3", "/", {1, 2, 3}},
        {"1%2", "%", {1, 2}},
        {"1$2", "$", {1, 2}},
        {"1#2", "#", {1, 2}},
        {"1@2", "@", {1, 2}},
        {"1&2", "&", {1, 2}},
        {"1 ; 2 ;", ";", {1, 2}},
        {"1,2", "", {1, 2}},
        {"1,2", "\x01", {1, 2}},
        // clang-format on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " with " + c.item);
        // The comma and TAB items each split at both characters, while the semicolon splits at
        // itself only. With it, 1,2 is a single field whose leading number is 1. A separator at
        // the end of the line adds no value.
        const auto data = Read(QString::fromLatin1(c.text), false, QString::fromLatin1(c.item));
        ASSERT_EQ(data->RowCount, 1);
        EXPECT_EQ(RowValues(*data, 1), c.values);
    }
}

TEST(ReadRawText, LineEndsOfEveryKindSeparateRows)
{
    // Blank lines between, before or after the data make no rows, however many follow each other.
    const char* texts[] = {"1,2\r\n3,4\r\n", "1,2\r3,4\r", "1,2\n3,4\n", "1,2\n\n\n\n\n\n\n\n\n\n3,4",
                           "\r\n\r\n1,2\r\n\r\n3,4"};
    for (const char* text : texts) {
        SCOPED_TRACE(QString::fromLatin1(text).toUtf8().toPercentEncoding().toStdString());
        const auto data = Read(QString::fromLatin1(text));
        ASSERT_EQ(data->RowCount, 2);
        EXPECT_EQ(RowValues(*data, 1), (std::vector<double>{1, 2}));
        EXPECT_EQ(RowValues(*data, 2), (std::vector<double>{3, 4}));
    }
}

TEST(ReadRawText, KeepsTwentyFourValuesAndOneThousandRows)
{
    QString wide;
    // Writes 30 fields, six more than a row can hold; the surplus is dropped and the row is kept.
    for (int j = 1; j <= 30; ++j)
        wide += QString::number(j) + u',';
    auto data = Read(wide);
    EXPECT_EQ(data->RowValueCount[1], 24);
    EXPECT_EQ(data->V[1][24], 24.0);

    QString tall;
    // Writes five rows too many. The second number is twice the first, so both fields of a line
    // differ.
    for (int i = 1; i <= 1005; ++i)
        tall += QStringLiteral("%1,%2\r\n").arg(i).arg(i * 2);
    data = Read(tall);
    EXPECT_EQ(data->RowCount, 1000);
    // The first thousand lines are kept, not the last: row 1000 still holds 1000.
    EXPECT_EQ(data->V[1000][1], 1000.0);
    EXPECT_EQ(data->RowLabels[1000], u"D1000");
}

TEST(ReadRawText, EmptyOrBlankTextReadsNothing)
{
    // The last text has data behind a NUL character and still reads as nothing.
    const QString texts[] = {QString(), QStringLiteral("     "), QStringLiteral("\r\n\r\n"),
                             QStringLiteral("*only a note"), QString(1, QChar(0)) + QStringLiteral("1,2")};
    for (const QString& text : texts) {
        const auto data = Read(text);
        EXPECT_EQ(data->RowCount, 0);
        EXPECT_EQ(data->ValidColumnCount, 0);
        EXPECT_EQ(data->V[1][1], 0.0);
    }
}

TEST(ReadRawText, SurvivesHostileInput)
{
    // A million-character line, ten thousand columns, binary noise and text of many scripts:
    // the reader must finish and keep within its limits.
    QString columns;
    for (int j = 1; j <= 10000; ++j)
        columns += QString::number(j) + u',';
    QString noise;
    // The remainder plus 1 lies between 1 and 0xD7FF, so the noise has neither NUL nor surrogates.
    // It is the same on every run, and the largest product, about 158 million, fits an int.
    for (int k = 0; k < 20000; ++k)
        noise += QChar(char16_t((k * 7919 + 13) % 0xD7FF + 1));
    const QString texts[] = {
        QStringLiteral("1,") + QString(1000000, u'9') + QStringLiteral("\r\n2,3"),
        QStringLiteral("x,") + QString(1000000, u',') + QStringLiteral("\r\n"),
        QStringLiteral("*") + columns + QStringLiteral("\r\n") + columns,
        QStringLiteral("1,") + noise,
        QStringLiteral("*Имя,اسم,名前,이름,😀\r\nΑ,1,2\r\nक,3,4"),
    };
    for (const QString& text : texts) {
        const auto data = Read(text);
        // These texts only have to stay within the limits; exact results are checked below for two
        // of them.
        EXPECT_LE(data->RowCount, MaxRows);
        EXPECT_LE(data->MaxColumnCount, MaxColumns);
    }
    const auto wide = Read(texts[2]);
    EXPECT_EQ(wide->RowValueCount[1], 24);
    // The data line starts with a number, so there is no label column and *1 names column 1. That
    // puts the name 24 at column 24.
    EXPECT_EQ(wide->ColumnNames[24], u"24");
    const auto scripts = Read(texts[4]);
    // Here the data lines start with letters and have labels, so the names count from column 0 and
    // the third one belongs to column 2.
    EXPECT_EQ(scripts->ColumnNames[0], u"*Имя");
    EXPECT_EQ(scripts->ColumnNames[2], u"名前");
    EXPECT_EQ(scripts->RowLabels[2], u"क");
}

} // namespace
} // namespace tabulix
