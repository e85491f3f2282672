// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/figureexportdialog.h"

#include "ui/findcontrol.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace tabulix {
namespace {

// Checks how the export dialog turns a proposed choice and an offer into controls, and the
// controls back into a choice. The proposal sets the starting values, and the offer decides which
// of them the figure can use. The tests find controls by object name, change them as a user would,
// and then read choice() or the state of the OK button. Both start from this PDF proposal with a
// 99% confidence band, so sizes are in millimetres until the format changes.
FigureExportChoice Proposal()
{
    FigureExportChoice proposed;
    proposed.file = ProposedExport(PictureFormat::Pdf, FigureStyle::Publication);
    proposed.overlays.confidenceLevel = 0.99;
    return proposed;
}

TEST(FigureExportDialog, StartsFromTheProposalAndGivesWhatWasChosen)
{
    FigureExportOffer offer;
    // Offering error bars is enough to have them in the choice below; the test never touches their
    // box.
    offer.errorBars = true;
    FigureExportDialog dialog(Proposal(), offer);
    EXPECT_EQ(FindControl<QDoubleSpinBox>(dialog, QStringLiteral("ExportWidth"))->value(), 160);
    EXPECT_EQ(FindControl<QLabel>(dialog, QStringLiteral("ExportUnit"))->text().toStdString(), "毫米");
    EXPECT_TRUE(FindControl<QCheckBox>(dialog, QStringLiteral("ExportConfidence"))->isChecked());
    EXPECT_EQ(FindControl<QComboBox>(dialog, QStringLiteral("ExportLevel"))->currentText().toStdString(),
              "99%");
    // A PDF is sized in millimetres, so the resolution has no effect and its box is disabled.
    EXPECT_FALSE(FindControl<QSpinBox>(dialog, QStringLiteral("ExportDpi"))->isEnabled());

    // PNG: the 160 × 100 mm carry over as pixels at 300 dpi, which now count.
    FindControl<QComboBox>(dialog, QStringLiteral("ExportFormat"))->setCurrentIndex(0);
    // 160 mm ÷ 25.4 × 300 is 1889.76, rounded to 1890; 100 mm gives 1181.1, rounded to 1181.
    EXPECT_EQ(FindControl<QDoubleSpinBox>(dialog, QStringLiteral("ExportWidth"))->value(), 1890);
    EXPECT_EQ(FindControl<QDoubleSpinBox>(dialog, QStringLiteral("ExportHeight"))->value(), 1181);
    EXPECT_TRUE(FindControl<QSpinBox>(dialog, QStringLiteral("ExportDpi"))->isEnabled());
    FindControl<QCheckBox>(dialog, QStringLiteral("ExportResiduals"))->setChecked(true);
    FindControl<QComboBox>(dialog, QStringLiteral("ExportResidualKind"))->setCurrentIndex(1);
    FindControl<QDoubleSpinBox>(dialog, QStringLiteral("ExportMarkerSize"))->setValue(3);

    const FigureExportChoice choice = dialog.choice();
    EXPECT_EQ(choice.file.format, PictureFormat::Png);
    EXPECT_EQ(choice.file.unit, SizeUnit::Pixels);
    EXPECT_EQ(choice.file.size, QSizeF(1890, 1181));
    EXPECT_EQ(choice.style, FigureStyle::Publication);
    EXPECT_EQ(choice.overlays.confidenceLevel, 0.99);
    // The level is optional, and no value means no band: the prediction box was never ticked.
    EXPECT_FALSE(choice.overlays.predictionLevel);
    EXPECT_EQ(choice.overlays.residuals, ResidualKind::Standardised);
    EXPECT_TRUE(choice.overlays.errorBars);
    EXPECT_EQ(choice.look.markerSize, 3.0);
}

TEST(FigureExportDialog, OffersOnlyWhatTheFigureCanDrawAndRefusesSizesItCannot)
{
    FigureExportOffer offer;
    // The proposal still asks for a 99% band, so this shows that the offer overrules it: the box
    // is unticked as well as disabled, and the choice carries no level.
    offer.bands = false;
    offer.residuals = false;
    offer.windowStyle = false;
    FigureExportDialog dialog(Proposal(), offer);
    EXPECT_FALSE(FindControl<QCheckBox>(dialog, QStringLiteral("ExportConfidence"))->isEnabled());
    EXPECT_FALSE(FindControl<QCheckBox>(dialog, QStringLiteral("ExportConfidence"))->isChecked());
    EXPECT_FALSE(FindControl<QCheckBox>(dialog, QStringLiteral("ExportResiduals"))->isEnabled());
    EXPECT_FALSE(FindControl<QCheckBox>(dialog, QStringLiteral("ExportErrorBars"))->isEnabled());
    // Without the window's own style a single entry is left in the list.
    EXPECT_EQ(FindControl<QComboBox>(dialog, QStringLiteral("ExportStyle"))->count(), 1);
    EXPECT_FALSE(dialog.choice().overlays.confidenceLevel);
    // Automatic marker size unless one is set.
    EXPECT_FALSE(dialog.choice().look.markerSize);

    QPushButton* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    // The format is still PDF, so this is 5 mm, which is refused: OK is disabled and the label
    // gives the reason. At 80 mm OK must come back without any other change.
    FindControl<QDoubleSpinBox>(dialog, QStringLiteral("ExportWidth"))->setValue(5);
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_FALSE(FindControl<QLabel>(dialog, QStringLiteral("ExportProblem"))->text().isEmpty());
    FindControl<QDoubleSpinBox>(dialog, QStringLiteral("ExportWidth"))->setValue(80);
    EXPECT_TRUE(ok->isEnabled());
}

} // namespace
} // namespace tabulix
