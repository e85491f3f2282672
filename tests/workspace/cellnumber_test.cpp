// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/qtprinting.h"

#include "workspace/cellnumber.h"

#include <gtest/gtest.h>

namespace tabulix {
namespace {

// Pins down which texts count as missing-value markers, numbers, dates or decimal and thousands
// notations, and how number texts are rewritten. Each test runs through lists of spellings and
// names the text at fault. Many rejected spellings differ little from accepted ones, so that a
// loosened rule shows up. For markers, surrounding spaces are ignored but case matters: "NA" and
// "n/a" count, "na" does not.
TEST(IsMissingMarker, KnowsTheMarkersOfCommonPrograms)
{
    for (const char16_t* marker :
         {u"NA", u"NaN", u"nan", u".", u"-", u"#N/A", u" NA ", u"n/a", u"N/A", u"\u2014"})
        EXPECT_TRUE(IsMissingMarker(QString::fromUtf16(marker))) << QString::fromUtf16(marker).toStdString();
    for (const char16_t* value : {u"", u"  ", u"0", u"na", u"-1", u".5", u"NAME", u"--", u"N/A2"})
        EXPECT_FALSE(IsMissingMarker(QString::fromUtf16(value))) << QString::fromUtf16(value).toStdString();
}

TEST(IsWholeNumber, TellsANumberFromATextThatHoldsMore)
{
    // Besides plain decimals this takes d as an exponent letter and the &H and &O prefixes for
    // base 16 and 8.
    for (const char* number : {"12", "-1.5", ".5", "5.", "+3", "1E-3", "2.5d2", " 7 ", "&H1F", "&o17"})
        EXPECT_TRUE(IsWholeNumber(QString::fromLatin1(number))) << number;
    // The whole text has to be used up, so "2.6V" fails despite its leading number. "&O9" fails
    // because 9 is not an octal digit.
    for (const char* text :
         {"", "-", ".", "12 mm", "2.6V", "1,5", "1 000", "1e", "&H", "&O9", "1969-01", "5th"})
        EXPECT_FALSE(IsWholeNumber(QString::fromLatin1(text))) << text;
}

TEST(IsDateText, KnowsTheDatesThatExportsWrite)
{
    for (const char* date : {"1969-01", "2024-03-05", "2024/03/05", "2024.3.5", "05.03.2024", "3/5/2024",
                             "5-3-24", "2024-03-05 14:30", "2024-03-05 14:30:15"})
        EXPECT_TRUE(IsDateText(QString::fromLatin1(date))) << date;
    // Shape alone is not enough: month 13, day 32 and hour 25 are refused.
    for (const char* text :
         {"1969", "1969-13", "2024-03-32", "1.5", "1.5.2", "12-5", "2024-03-05 25:00", "99/99/2024"})
        EXPECT_FALSE(IsDateText(QString::fromLatin1(text))) << text;
}

// "1,234" fits two notations, and its point text follows the decimal reading, 1.234. With two
// commas, "12,345,678" can only be thousands and is left as it stands.
TEST(DecimalComma, ShapesOfNumbersAndTheirPointText)
{
    // clang-format off
    const struct { const char* text; bool comma; bool point; bool thousands; const char* pointText; } cases[] = {
        {"1,5",        true,  false, false, "1.5"},
        {"-0,25",      true,  false, false, "-0.25"},
        {"1.234,5",    true,  false, false, "1234.5"},
        {"12.345.678,9", true, false, false, "12345678.9"},
        {"1,5E3",      true,  false, false, "1.5E3"},
        {"1,234",      true,  false, true,  "1.234"},
        {"12,345,678", false, false, true,  "12,345,678"},
        {"1.5",        false, true,  false, "1.5"},
        {"-.25",       false, true,  false, "-.25"},
        {"1.234",      false, true,  false, "1234"}, // thousands dots, as a file with decimal commas writes them
        {"12",         false, false, false, "12"},
        {"1,",         false, false, false, "1,"},
        {"a,5",        false, false, false, "a,5"},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(IsDotThousandsNumber(text), QByteArrayView(c.text) == "1.234");
        EXPECT_EQ(IsDecimalCommaNumber(text), c.comma);
        EXPECT_EQ(IsDecimalPointNumber(text), c.point);
        EXPECT_EQ(IsCommaThousandsNumber(text), c.thousands);
        EXPECT_EQ(DecimalPointText(text), QString::fromLatin1(c.pointText));
    }
}

TEST(FoldNumberCharacters, FoldsWhatAChineseInputMethodTypesInANumber)
{
    // Full-width digits, point and plus become ASCII, the wide space a plain one, the long bar a
    // minus and the middle dot a point.
    EXPECT_EQ(FoldNumberCharacters(u"\uFF11\uFF0E\uFF15\u3000\uFF0B\uFF12\u2015\u00B7"),
              QStringLiteral("1.5 +2-."));
    EXPECT_EQ(FoldNumberCharacters(u"\uFF0C\uFF03\uFF0A"),
              QString::fromUtf16(u"\uFF0C\uFF03\uFF0A")); // separators stay
}

} // namespace
} // namespace tabulix
