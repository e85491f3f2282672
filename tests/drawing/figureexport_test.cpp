// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/figureexport.h"
#include "drawing/figuretexts.h"

#include "support/filecontent.h"
#include "support/picturefile.h"

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace tabulix {
namespace {

// A straight line through five points with its figures, drawn in the publication style.
Figure LineFigure()
{
    // The figures are set by hand and nothing is fitted here. The SVG test looks for texts made
    // from these same values, so a change to a title, a parameter, R² or the number of points must
    // be made there too.
    Figure figure;
    figure.style = FigureStyle::Publication;
    FigureData& data = figure.data;
    data.title = QStringLiteral("标定曲线");
    data.xTitle = QStringLiteral("浓度 c / (mg/L)");
    data.yTitle = QStringLiteral("Absorbance");
    data.x = {1, 2, 3, 4, 5};
    data.y = {2.1, 3.9, 6.2, 7.8, 10.1};
    data.curve = [](double x) { return std::vector<double>{0.05 + 1.99 * x}; };
    data.equation = QStringLiteral("Y = A + B*X");
    data.parameters = {{QStringLiteral("A"), 0.05, 0.2148}, {QStringLiteral("B"), 1.99, 0.06476}};
    data.rSquared = 0.996863;
    return figure;
}

// Writes the figure under the given name in a temporary folder and returns the file's bytes. The
// folder is deleted on return, so the content has to be read before that.
QByteArray Written(const Figure& figure, const FigureExport& file, const QString& name)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(name);
    const std::optional<QString> problem = WriteFigure(figure, path, file);
    // WriteFigure returns a message on failure and nothing on success. A failure is recorded but
    // the function goes on, since ASSERT macros cannot be used in a function that returns a value;
    // an unreadable file then comes back as empty bytes.
    EXPECT_FALSE(problem.has_value()) << problem.value_or(QString()).toStdString();
    QFile written(path);
    return written.open(QIODevice::ReadOnly) ? written.readAll() : QByteArray();
}

TEST(FigureExport, PngHasTheAskedPixelsAndRecordsItsDpi)
{
    // 160 × 100 mm at 300 dpi: 160 / 25.4 · 300 = 1889.8 and 1181.1 pixels.
    const QByteArray png = Written(LineFigure(), {PictureFormat::Png, {160, 100}, SizeUnit::Millimetres, 300},
                                   QStringLiteral("f.png"));
    // A PNG starts with 8 signature bytes and the 25-byte IHDR chunk, 33 in all. Width and height
    // are the first IHDR fields, after the chunk's length and type, at 8 + 4 + 4 = 16 and at 20.
    // The size is checked first so that these reads stay inside the data.
    ASSERT_GT(png.size(), 33);
    EXPECT_EQ(BigEndian32(png, 16), 1890u);
    EXPECT_EQ(BigEndian32(png, 20), 1181u);
    // The index found is that of the chunk's type, so its data begin 4 bytes later: two 4-byte
    // densities, then the unit byte at 12.
    const qsizetype phys = png.indexOf("pHYs");
    ASSERT_GE(phys, 0);
    // 300 dots an inch are 11811 a metre, stored for both directions with unit 1 (the metre).
    EXPECT_EQ(BigEndian32(png, phys + 4), 11811u);
    EXPECT_EQ(BigEndian32(png, phys + 8), 11811u);
    EXPECT_EQ(png.at(phys + 12), 1);

    // A size given in pixels is kept as it is; the dpi only changes the recorded density.
    const QImage image = QImage::fromData(Written(
        LineFigure(), {PictureFormat::Png, {640, 400}, SizeUnit::Pixels, 150}, QStringLiteral("g.png")));
    EXPECT_EQ(image.size(), QSize(640, 400));
    EXPECT_EQ(image.dotsPerMeterX(), 5906); // 150 / 0.0254
}

TEST(FigureExport, SvgIsSizedInMillimetresAndHoldsTheFiguresAsText)
{
    const QByteArray svg = Written(LineFigure(), {PictureFormat::Svg, {160, 100}, SizeUnit::Millimetres, 96},
                                   QStringLiteral("f.svg"));
    const QString text = QString::fromUtf8(svg);
    EXPECT_TRUE(text.contains(QStringLiteral("width=\"160mm\""))) << text.left(300).toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("height=\"100mm\"")));
    // The drawn text is escaped as XML, so each expected text is escaped the same way before the
    // search. R² is shown to four decimals, 0.996863 as 0.9969.
    for (const QString& shown :
         {QStringLiteral("Y = A + B*X"), UncertainValueText(0.05, 0.2148), UncertainValueText(1.99, 0.06476),
          QStringLiteral("R² = 0.9969"), QStringLiteral("n = 5"), QStringLiteral("标定曲线"),
          // Qt writes a run of Chinese and a run of Latin text as two texts.
          QStringLiteral("浓度"), QStringLiteral("c / (mg/L)")})
        EXPECT_TRUE(text.contains(shown.toHtmlEscaped())) << shown.toStdString();
    // The values themselves, as a reader searches for them.
    EXPECT_TRUE(text.contains(QStringLiteral("1.990 ± 0.065")));
}

TEST(FigureExport, PdfIsOnePageOfTheSizeWithItsFontsEmbedded)
{
    const QByteArray pdf = Written(LineFigure(), {PictureFormat::Pdf, {160, 100}, SizeUnit::Millimetres, 96},
                                   QStringLiteral("f.pdf"));
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page[^s]"));
    // The character after "/Page" must not be an "s", or the "/Pages" tree node would count as a
    // page. Latin-1 turns each byte into one character, so the binary streams in the file do no
    // harm to the search.
    EXPECT_EQ(QString::fromLatin1(pdf).count(page), 1);
    // 160 × 100 mm are 453.5 × 283.5 points.
    static const QRegularExpression box(
        QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+([0-9.]+)\\s+([0-9.]+)"));
    const QRegularExpressionMatch match = box.match(QString::fromLatin1(pdf));
    ASSERT_TRUE(match.hasMatch());
    // A point is 1/72 inch: 160 / 25.4 · 72 = 453.54.
    EXPECT_NEAR(match.captured(1).toDouble(), 453.54, 0.5);
    EXPECT_NEAR(match.captured(2).toDouble(), 283.46, 0.5);
    // Every font the page uses travels with it: each font's descriptor names its font file.
    static const QRegularExpression descriptor(QStringLiteral("/Type\\s*/FontDescriptor[^>]*>>"));
    int fonts = 0;
    for (const QRegularExpressionMatch& m : descriptor.globalMatch(QString::fromLatin1(pdf))) {
        ++fonts;
        // The key is FontFile, FontFile2 or FontFile3, depending on the kind of font program
        // embedded.
        EXPECT_TRUE(m.captured().contains(QRegularExpression(QStringLiteral("/FontFile[23]?\\s"))))
            << m.captured().toStdString();
    }
    // Without this, a file in which no descriptor was found would pass the loop unchecked.
    EXPECT_GT(fonts, 0);
}

TEST(FigureExport, SizesOutsideWhatCanBeReadAreRefused)
{
    // An empty result means the size is accepted; otherwise it holds the problem.
    EXPECT_FALSE(ExportSizeProblem({PictureFormat::Pdf, {160, 100}, SizeUnit::Millimetres, 96}));
    EXPECT_TRUE(ExportSizeProblem({PictureFormat::Pdf, {5, 100}, SizeUnit::Millimetres, 96}));
    EXPECT_TRUE(ExportSizeProblem({PictureFormat::Png, {50, 800}, SizeUnit::Pixels, 96}));
    // 800 pixels at 2400 dpi are a third of an inch, about 8.5 mm.
    EXPECT_TRUE(ExportSizeProblem({PictureFormat::Png, {800, 800}, SizeUnit::Pixels, 2400}));
    // 900 mm at 600 dpi would be 21260 pixels wide.
    EXPECT_TRUE(ExportSizeProblem({PictureFormat::Png, {900, 100}, SizeUnit::Millimetres, 600}));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("small.png"));
    // The refusal comes back as a problem text and must leave no file behind.
    EXPECT_TRUE(WriteFigure(LineFigure(), path, {PictureFormat::Png, {10, 10}, SizeUnit::Pixels, 96}));
    EXPECT_FALSE(QFile::exists(path));
}

TEST(FigureExport, ChangingTheFormatConvertsTheSizeToItsUnit)
{
    const FigureExport pdf{PictureFormat::Pdf, {160, 100}, SizeUnit::Millimetres, 300};
    const FigureExport png = WithFormat(pdf, PictureFormat::Png);
    EXPECT_EQ(png.unit, SizeUnit::Pixels);
    // Pixels are whole numbers: 1889.8 × 1181.1 becomes 1890 × 1181.
    EXPECT_EQ(png.size, QSizeF(1890, 1181));
    const FigureExport back = WithFormat(png, PictureFormat::Svg);
    EXPECT_EQ(back.unit, SizeUnit::Millimetres);
    // The way back starts from the rounded pixels, so it is not exact: 1890 / 300 · 25.4 = 160.02
    // mm. Half a pixel at 300 dpi is about 0.042 mm, just within the tolerance.
    EXPECT_NEAR(back.size.width(), 160, 0.05);
    EXPECT_NEAR(back.size.height(), 100, 0.05);
}

} // namespace
} // namespace tabulix
