// SPDX-License-Identifier: GPL-3.0-or-later
// The graph window's own controls for the figure: off when it opens, drawing the overlays
// without refitting, and the export for a report, which writes what tabulix-cli plot writes.
#include "clioutput.h"
#include "findcontrol.h"
#include "launchcheck.h"
#include "recordingprompts.h"

#include "analysis/graphpoints.h"
#include "drawing/figurepainter.h"
#include "drawing/graphpainter.h"
#include "ui/graphwindow.h"
#include "ui/mainwindow.h"

#include "workspace/startupsample.h"

#include "support/filecontent.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace tabulix {
namespace {

using testing::RecordingPrompts;

// These tests work the graph window's figure controls and check the result in two ways: through
// the data and style that figure() reports, and through images rendered off screen and compared
// pixel by pixel. The fixture selects columns 1 and 2 of the start-up sample, then builds and
// shows the window on them. The last test does without the fixture: it goes through the main
// window, answers the export dialogs in advance and compares the written SVG with the command's
// file byte for byte.
class GraphFigureWindowTest : public ::testing::Test {
protected:
    // The selection must be in settings before the window is built, because the tests expect a
    // drawn figure as soon as it is shown.
    void SetUp() override
    {
        data = testing::StartupSampleData();
        PrepareGraphSelection(settings, *data, 1, 2);
        form = std::make_unique<FormXgFenXi>(prompts, settings);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }

    template <class Control> Control* control(const QString& name) const
    {
        return FindControl<Control>(*form, name);
    }
    // The size and resolution are fixed, so two calls differ only if the figure itself changed.
    QImage shown() const { return RenderFigureImage(form->figure(), QSize(880, 560), 96); }

    // Destruction runs from the bottom up, so the window goes before the prompts and settings it
    // was given. Keep form last.
    std::unique_ptr<DataMatrix> data;
    SharedSettings settings;
    RecordingPrompts prompts;
    std::unique_ptr<FormXgFenXi> form;
};

TEST_F(GraphFigureWindowTest, OurControlsAreOffWhenTheWindowOpens)
{
    for (const char* name : {"FigurePublication", "FigureConfidence", "FigurePrediction", "FigureResiduals"})
        EXPECT_FALSE(control<QCheckBox>(QString::fromLatin1(name))->isChecked()) << name;
    auto* sigma = control<QComboBox>(QStringLiteral("FigureSigmaY"));
    // Item 0 means no error bars and the columns follow in order, so item 3 is Columns[2], the
    // third column.
    ASSERT_EQ(sigma->count(), static_cast<int>(settings.Selection.Columns.size()) + 1);
    EXPECT_EQ(sigma->itemText(0).toStdString(), "无");
    EXPECT_EQ(sigma->itemText(3).toStdString(), settings.Selection.Columns[2].name.toStdString());
    EXPECT_EQ(form->figure().style, FigureStyle::Window);
    EXPECT_FALSE(form->figure().hasOverlays());
    // With the window style and no overlays, the figure painter must give exactly the pixels of
    // the plain graph painter at the same size.
    EXPECT_TRUE(shown() == RenderGraphImage(form->picture(), QSize(880, 560)));
    EXPECT_FALSE(control<QLabel>(QStringLiteral("FigureNote"))->isVisibleTo(form.get()));
}

// The overlays come from the last drawing: no box of the window changes and nothing is fitted
// again, and switching them off brings the picture back as it was.
TEST_F(GraphFigureWindowTest, OverlaysRedrawThePictureAndLeaveTheBoxesAsTheyAre)
{
    // The picture and two text boxes are recorded before any control is touched; a new fit would
    // be expected to show up in those boxes.
    const QImage before = shown();
    const QString show = control<QLineEdit>(QStringLiteral("TextShow"))->text();
    const QString a = control<QLineEdit>(QStringLiteral("TextCS_0"))->text();
    for (const char* name : {"FigureConfidence", "FigurePrediction", "FigureResiduals"})
        control<QCheckBox>(QString::fromLatin1(name))->setChecked(true);
    control<QComboBox>(QStringLiteral("FigureSigmaY"))->setCurrentIndex(3);
    // Hides the fixture's member data for the rest of this test; here it means the figure's
    // overlay data.
    const FigureData& data = form->figure().data;
    EXPECT_TRUE(data.confidence && data.prediction && data.residuals);
    // One sigma for each of the sample's ten points.
    ASSERT_EQ(data.ySigma.size(), 10u);
    EXPECT_EQ(data.ySigmaName.toStdString(), settings.Selection.Columns[2].name.toStdString());
    // Without this check, the final comparison with before would also pass if the overlays never
    // drew anything.
    EXPECT_FALSE(shown() == before);
    EXPECT_EQ(control<QLineEdit>(QStringLiteral("TextShow"))->text().toStdString(), show.toStdString());
    EXPECT_EQ(control<QLineEdit>(QStringLiteral("TextCS_0"))->text().toStdString(), a.toStdString());

    control<QCheckBox>(QStringLiteral("FigurePublication"))->setChecked(true);
    EXPECT_EQ(form->figure().style, FigureStyle::Publication);
    // Every control touched above has to be put back, the style and the sigma column included, for
    // the pixels to match before again.
    for (const char* name : {"FigurePublication", "FigureConfidence", "FigurePrediction", "FigureResiduals"})
        control<QCheckBox>(QString::fromLatin1(name))->setChecked(false);
    control<QComboBox>(QStringLiteral("FigureSigmaY"))->setCurrentIndex(0);
    EXPECT_TRUE(shown() == before);
}

// The order matters: hand-set parameters are switched on, the analysis button redraws with them,
// and only then is the band asked for. The box can be ticked, yet the figure gets no band and the
// note gives the reason.
TEST_F(GraphFigureWindowTest, HandSetParametersSayWhyThereIsNoBand)
{
    control<QCheckBox>(QStringLiteral("CheckCs"))->setChecked(true);
    control<QPushButton>(QStringLiteral("dcButFenXi"))->click();
    control<QCheckBox>(QStringLiteral("FigureConfidence"))->setChecked(true);
    EXPECT_FALSE(form->figure().data.confidence);
    auto* note = control<QLabel>(QStringLiteral("FigureNote"));
    EXPECT_TRUE(note->isVisibleTo(form.get()));
    EXPECT_TRUE(note->text().contains(QStringLiteral("手调"))) << note->text().toStdString();
}

// The window as the user reaches it (read the start-up sample, press 一元 相关性分析) exports
// for a report the very file that tabulix-cli plot writes for the sample's file.
TEST(GraphFigureWindowLaunch, TheExportForAReportIsWhatTabulixCliPlotWrites)
{
    RecordingPrompts prompts;
    FormXgChuLi main(prompts);
    main.show();
    // The sample has to be read before the analysis button is pressed, since the graph window
    // opens on the data read.
    Press(main, "dcButDuQv");
    Press(main, "dcBut002Yuan");
    auto* form = main.findChild<FormXgFenXi*>(QStringLiteral("FormXgFenXi"));
    ASSERT_NE(form, nullptr);
    // Error bars are chosen in the window itself, as the export choice built below sets none; the
    // command's counterpart is --errors 3.
    FindControl<QComboBox>(*form, QStringLiteral("FigureSigmaY"))->setCurrentIndex(3);

    QTemporaryDir folder;
    FigureExportChoice choice;
    choice.file = {PictureFormat::Svg, {160, 100}, SizeUnit::Millimetres, 300};
    choice.style = FigureStyle::Publication;
    // Levels are fractions here and percentages on the command line: 0.95 matches --band 95 and
    // 0.99 matches --prediction 99.
    choice.overlays.confidenceLevel = 0.95;
    choice.overlays.predictionLevel = 0.99;
    choice.overlays.residuals = ResidualKind::Standardised;
    prompts.figureExportAnswer = choice;
    // Both answers must be in place before the action is triggered. The name has no suffix, so the
    // default suffix .svg has to turn it into window.svg, which is read back below.
    prompts.saveAnswer = folder.filePath(QStringLiteral("window"));
    FindControl<QAction>(*form, QStringLiteral("ExportPicture"))->trigger();

    ASSERT_EQ(prompts.figureExportProposals.size(), 1u);
    // What the window proposed before the answer replaced it: PDF at 160 by 100 mm, although the
    // answer asks for SVG.
    const FigureExportChoice& proposed = prompts.figureExportProposals[0];
    EXPECT_EQ(proposed.style, FigureStyle::Publication);
    EXPECT_EQ(proposed.file.format, PictureFormat::Pdf);
    EXPECT_EQ(proposed.file.size, QSizeF(160, 100));
    EXPECT_EQ(proposed.file.unit, SizeUnit::Millimetres);
    // The offer tells the dialog what this figure can take: bands, and error bars because a sigma
    // column is chosen.
    EXPECT_TRUE(prompts.figureExportOffers[0].bands);
    EXPECT_TRUE(prompts.figureExportOffers[0].errorBars);
    ASSERT_FALSE(prompts.dialogs.empty());
    EXPECT_EQ(prompts.dialogs.back().defaultSuffix, QStringLiteral(".svg"));

    const QString cliFile = folder.filePath(QStringLiteral("cli.svg"));
    // Each option repeats one setting made above, so a change to the choice or to the sigma column
    // needs the same change here.
    testing::CliOutput({QStringLiteral("plot"), QStringLiteral("inputs/startup_sample.txt"),
                        QStringLiteral("-o"), cliFile, QStringLiteral("--style"),
                        QStringLiteral("publication"), QStringLiteral("--band"), QStringLiteral("95"),
                        QStringLiteral("--prediction"), QStringLiteral("99"),
                        QStringLiteral("--standardised"), QStringLiteral("--errors"), QStringLiteral("3"),
                        QStringLiteral("--size"), QStringLiteral("160x100mm")});
    const QByteArray written = testing::FileBytes(folder.filePath(QStringLiteral("window.svg")));
    // Two empty results would also be equal, so the window's file must have content before the
    // bytes are compared.
    ASSERT_FALSE(written.isEmpty());
    // Shows that the band reached the file, which equality alone would not if both sides left it
    // out.
    EXPECT_TRUE(written.contains("95% 置信带"));
    EXPECT_TRUE(written == testing::FileBytes(cliFile));
    EXPECT_TRUE(prompts.boxes.empty());
    form->close();
}

} // namespace
} // namespace tabulix
