// SPDX-License-Identifier: GPL-3.0-or-later
// tabulix-cli plot: the files it writes are read back as what their extension says, without
// comparing pixels (fonts differ between machines).

#include "support/clienvironment.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <optional>

namespace {

const QString StartUpSample = QStringLiteral(TABULIX_TEST_DATA "/cli/inputs/startup_sample.txt");

struct PlotRun {
    int exitCode = -1;
    QByteArray standardError;
};

// Puts "plot" in front of the arguments, so callers pass only what follows the subcommand. The
// checks inside are non-fatal, as the function returns a value.
PlotRun Plot(const QStringList& arguments)
{
    QProcess process;
    process.setProcessEnvironment(tabulix::testing::CliTestEnvironment());
    process.start(QStringLiteral(TABULIX_CLI), QStringList{QStringLiteral("plot")} + arguments);
    EXPECT_TRUE(process.waitForFinished(60'000));
    // Checked apart from the exit code, which means nothing after a crash.
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << "tabulix-cli crashed";
    return {process.exitCode(), process.readAllStandardError()};
}

// A file that cannot be opened reads as empty, so a picture that was not written fails the
// caller's check of its first bytes or its size.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

quint32 BigEndian32(const QByteArray& bytes, int at)
{
    quint32 value = 0;
    // The cast to quint8 matters where char is signed: a byte such as 0x80 would otherwise be
    // sign-extended and overwrite the higher bytes. For 00 00 02 80 the result is 2 · 256 + 128 =
    // 640. The caller makes sure that four bytes exist from the offset on.
    for (int i = 0; i < 4; ++i)
        value = (value << 8) | static_cast<quint8>(bytes.at(at + i));
    return value;
}

TEST(CliPlot, WritesAPngOfTheRequestedSize)
{
    QTemporaryDir folder;
    const QString out = folder.filePath(QStringLiteral("fit.png"));
    const PlotRun run =
        Plot({StartUpSample, QStringLiteral("-o"), out, QStringLiteral("--size"), QStringLiteral("640x480")});
    EXPECT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    const QByteArray png = ReadAll(out);
    // The 8-byte signature and the whole IHDR chunk (4 length, 4 type, 13 data, 4 checksum) take
    // 33 bytes, so the reads below stay inside the array.
    ASSERT_GT(png.size(), 33);
    EXPECT_TRUE(png.startsWith("\x89PNG\r\n\x1a\n"));
    EXPECT_EQ(png.mid(12, 4), QByteArray("IHDR"));
    // IHDR's data starts at byte 16 with the width, and the height follows at byte 20, both
    // big-endian.
    EXPECT_EQ(BigEndian32(png, 16), 640u);
    EXPECT_EQ(BigEndian32(png, 20), 480u);
}

TEST(CliPlot, WritesAnSvgWhoseRootIsSvg)
{
    QTemporaryDir folder;
    const QString out = folder.filePath(QStringLiteral("fit.svg"));
    const PlotRun run =
        Plot({StartUpSample, QStringLiteral("--function"), QStringLiteral("2"), QStringLiteral("-o"), out});
    EXPECT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    QXmlStreamReader xml(ReadAll(out));
    ASSERT_TRUE(xml.readNextStartElement());
    EXPECT_EQ(xml.name(), QLatin1String("svg"));
    // No --size is given here, so this also pins the default drawing size of 1200 by 800.
    EXPECT_EQ(xml.attributes().value(QLatin1String("viewBox")).toString(), QStringLiteral("0 0 1200 800"));
    // Reading to the end makes the parser meet errors further down, such as an unclosed element,
    // which the root alone would not show.
    while (!xml.atEnd())
        xml.readNext();
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
}

TEST(CliPlot, WritesAOnePagePdf)
{
    QTemporaryDir folder;
    // The upper-case extension is deliberate: the format has to be recognised whatever its case.
    const QString out = folder.filePath(QStringLiteral("fit.PDF"));
    const PlotRun run = Plot({StartUpSample, QStringLiteral("-o"), out});
    EXPECT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    const QByteArray pdf = ReadAll(out);
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    // Trimmed first, because a line end may follow the end marker.
    EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
    // The last class keeps out "/Type /Pages", the node of the page tree, so only page objects are
    // counted. Latin-1 maps each byte to one character, which lets the pattern run over the binary
    // parts too.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page[^s]"));
    EXPECT_EQ(QString::fromLatin1(pdf).count(page), 1);
}

TEST(CliPlot, AFailedFitStillWritesThePictureAndSaysWhy)
{
    QTemporaryDir folder;
    const QString data = folder.filePath(QStringLiteral("zero.txt"));
    QFile file(data);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("*ID , Y , X\r\nD01 , 1 , 0\r\nD02 , 2 , 1\r\nD03 , 3 , 2\r\n");
    // Closed explicitly because the QFile lives until the end of the test, and buffered rows might
    // otherwise not be on disk when the CLI reads them.
    file.close();
    const QString out = folder.filePath(QStringLiteral("fail.png"));
    const PlotRun run =
        Plot({data, QStringLiteral("--function"), QStringLiteral("5"), QStringLiteral("-o"), out});
    // Status 1 stands for a fit that failed on valid arguments; refused arguments give 2, as the
    // tests below expect.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(QString::fromUtf8(run.standardError)
                    .contains(QStringLiteral("计算数据的相关性时出错了，数据溢出！！！")));
    EXPECT_TRUE(ReadAll(out).startsWith("\x89PNG"));
}

TEST(CliPlot, RefusesUnknownFormatsAndSizes)
{
    QTemporaryDir folder;
    // In turn: an extension that is no supported format, a size that is refused, a number of
    // divisions that is refused, and no output file at all.
    for (const QStringList& arguments :
         {QStringList{StartUpSample, QStringLiteral("-o"), folder.filePath(QStringLiteral("fit.bmp"))},
          QStringList{StartUpSample, QStringLiteral("-o"), folder.filePath(QStringLiteral("fit.png")),
                      QStringLiteral("--size"), QStringLiteral("12x8")},
          QStringList{StartUpSample, QStringLiteral("-o"), folder.filePath(QStringLiteral("fit.png")),
                      QStringLiteral("--divisions-y"), QStringLiteral("7")},
          QStringList{StartUpSample}}) {
        SCOPED_TRACE(arguments.join(u' ').toStdString());
        const PlotRun run = Plot(arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_FALSE(run.standardError.isEmpty());
    }
    // Two of the refused commands named this file, so its absence shows that they stopped before
    // writing.
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("fit.png"))));
}

// tabulix-cli hands plot over to the plot program in its own folder; a copy of tabulix-cli
// alone says that it cannot run it instead of failing without a word.
TEST(CliPlot, SaysSoWhenThePlotProgramIsMissing)
{
    QTemporaryDir folder;
    const QString lonely = folder.filePath(QStringLiteral("tabulix-cli"));
    // QFile::copy carries the permissions over, so the copy can be executed. The folder holds
    // nothing else, which is what makes the plot program missing.
    ASSERT_TRUE(QFile::copy(QStringLiteral(TABULIX_CLI), lonely));
    QProcess process;
    process.setProcessEnvironment(tabulix::testing::CliTestEnvironment());
    process.start(lonely, {QStringLiteral("plot"), StartUpSample, QStringLiteral("-o"),
                           folder.filePath(QStringLiteral("fit.png"))});
    ASSERT_TRUE(process.waitForFinished(60'000));
    EXPECT_EQ(process.exitCode(), 1);
    // The temporary folder may be reached through a symbolic link, while the message gives the
    // resolved path; canonicalPath makes the two agree.
    EXPECT_EQ(QString::fromUtf8(process.readAllStandardError()),
              QStringLiteral("tabulix-cli plot: cannot run %1: No such file or directory\n")
                  .arg(QDir(folder.path()).canonicalPath() + QStringLiteral("/tabulix-cli-plot")));
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("fit.png"))));
}

// The start-up sample's third column holds the σ of its first.
const QStringList ReportOptions = {
    QStringLiteral("--style"),     QStringLiteral("publication"),  QStringLiteral("--band"),
    QStringLiteral("95"),          QStringLiteral("--prediction"), QStringLiteral("95"),
    QStringLiteral("--residuals"), QStringLiteral("--errors"),     QStringLiteral("3"),
    QStringLiteral("--size"),      QStringLiteral("160x100mm"),    QStringLiteral("--dpi"),
    QStringLiteral("300")};

TEST(CliPlot, DrawsTheFigureForAReportAtItsPrintSize)
{
    QTemporaryDir folder;
    const QString png = folder.filePath(QStringLiteral("fit.png"));
    PlotRun run = Plot(QStringList{StartUpSample, QStringLiteral("-o"), png} + ReportOptions);
    EXPECT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    // With options that can all be honoured there must be no notice either, so a warning about a
    // band left out would fail here.
    EXPECT_TRUE(run.standardError.isEmpty()) << run.standardError.toStdString();
    const QByteArray image = ReadAll(png);
    ASSERT_GT(image.size(), 33);
    // 160 × 100 mm at 300 dpi, and the 11811 dots a metre recorded.
    EXPECT_EQ(BigEndian32(image, 16), 1890u);
    // 160 / 25.4 · 300 = 1889.8 rounds to 1890 dots across, and 100 / 25.4 · 300 = 1181.1 to 1181
    // down.
    EXPECT_EQ(BigEndian32(image, 20), 1181u);
    const qsizetype phys = image.indexOf("pHYs");
    ASSERT_GE(phys, 0);
    // The chunk's data begins right after its four-letter type, with the horizontal density first:
    // 300 / 0.0254 = 11811 dots a metre.
    EXPECT_EQ(BigEndian32(image, static_cast<int>(phys) + 4), 11811u);

    const QString svg = folder.filePath(QStringLiteral("fit.svg"));
    run = Plot(QStringList{StartUpSample, QStringLiteral("-o"), svg} + ReportOptions);
    EXPECT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    const QString text = QString::fromUtf8(ReadAll(svg));
    EXPECT_TRUE(text.contains(QStringLiteral("width=\"160mm\" height=\"100mm\"")));
    // Finding these strings also shows that the labels stay text in the SVG and are not turned
    // into outlines.
    for (const char* shown : {"Y = A + B*X", "R² = 0.979", "n = 10", "95% 置信带", "95% 预测带", "数据点"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(shown))) << shown;

    const QString pdf = folder.filePath(QStringLiteral("fit.pdf"));
    run = Plot(QStringList{StartUpSample, QStringLiteral("-o"), pdf} + ReportOptions);
    EXPECT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    const QByteArray document = ReadAll(pdf);
    EXPECT_TRUE(document.startsWith("%PDF-"));
    // Either key marks an embedded font program, so the figure does not depend on the fonts of the
    // machine that opens it.
    EXPECT_TRUE(document.contains("/FontFile2") || document.contains("/FontFile3"));
}

// Every option reaches the command: Qt's own are unknown, and a value outside what can be drawn
// is refused before anything is written.
TEST(CliPlot, RefusesOptionsItCannotDraw)
{
    QTemporaryDir folder;
    const QString out = folder.filePath(QStringLiteral("fit.png"));
    // clang-format off
    const QStringList refused[] = {
        {QStringLiteral("--style"), QStringLiteral("foo")},
        {QStringLiteral("--reverse")},
        {QStringLiteral("-platform"), QStringLiteral("x")},
        {QStringLiteral("--band"), QStringLiteral("120")},
        {QStringLiteral("--prediction"), QStringLiteral("many")},
        {QStringLiteral("--size"), QStringLiteral("5x5mm")},
        {QStringLiteral("--size"), QStringLiteral("160x100cm")},
        {QStringLiteral("--dpi"), QStringLiteral("5000")},
        {QStringLiteral("--size"), QStringLiteral("900x900mm"), QStringLiteral("--dpi"), QStringLiteral("600")},
        {QStringLiteral("--errors"), QStringLiteral("99")},
        {QStringLiteral("--marker"), QStringLiteral("0")},
    };
    // clang-format on
    for (const QStringList& options : refused) {
        // Each entry begins with the option at fault, which the check of the message relies on.
        // For the pair of --size and --dpi it is --size: 900 mm at 600 dpi would be about 21260
        // dots a side.
        SCOPED_TRACE(options.join(u' ').toStdString());
        const PlotRun run = Plot(QStringList{StartUpSample, QStringLiteral("-o"), out} + options);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(QString::fromUtf8(run.standardError).contains(options.front()))
            << run.standardError.toStdString();
        // All rounds share one output path, so checking inside the loop ties a file that was
        // written to the options that caused it.
        EXPECT_FALSE(QFile::exists(out));
    }
}

TEST(CliPlot, SaysWhyItDrawsNoBandForHandSetParameters)
{
    QTemporaryDir folder;
    const QString out = folder.filePath(QStringLiteral("fit.svg"));
    // Parameters given by hand do not come from a fit, so the band asked for is left out with a
    // notice. This is no error: the status stays 0 and the curve is still drawn.
    const PlotRun run =
        Plot({StartUpSample, QStringLiteral("-o"), out, QStringLiteral("--params"),
              QStringLiteral("-2.6,0.078,0,0"), QStringLiteral("--band"), QStringLiteral("95")});
    EXPECT_EQ(run.exitCode, 0);
    const QString message = QString::fromUtf8(run.standardError);
    EXPECT_TRUE(message.startsWith(QStringLiteral("注意："))) << message.toStdString();
    // The notice has to name the reason, that the parameters were set by hand, and not merely that
    // the band is absent.
    EXPECT_TRUE(message.contains(QStringLiteral("手调"))) << message.toStdString();
    EXPECT_TRUE(ReadAll(out).contains("<svg"));
}

} // namespace
