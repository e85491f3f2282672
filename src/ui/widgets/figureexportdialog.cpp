// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/figureexportdialog.h"

#include "regression/fitstatistics.h"
#include "ui/platform/accessibleids.h"
#include "ui/widgets/controls.h"
#include "ui/windowreach.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

#include <cmath>

namespace tabulix {
namespace {

// Lets the user settle the format, size, resolution, style and overlays of an exported picture.
// The constructor fills the controls from a proposed choice and disables or leaves out what the
// offer does not allow; choice() reads them back. m_file keeps the format and unit, which the
// number boxes do not carry, and file() joins it with their current values. formatChosen converts
// the size to the new unit, and checkSize disables OK while ExportSizeProblem reports a problem.
// Formats must keep the order of the items in the format list, whose position indexes it.
constexpr PictureFormat Formats[] = {PictureFormat::Png, PictureFormat::Svg, PictureFormat::Pdf};

QDoubleSpinBox* MakeNumberBox(const QString& name, double low, double high, double step, int decimals,
                              QWidget* parent)
{
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(name);
    box->setRange(low, high);
    box->setSingleStep(step);
    box->setDecimals(decimals);
    return box;
}

int FormatPosition(PictureFormat format)
{
    // The 3 is the length of Formats and has to grow with it. A format that is not found falls
    // back to position 0, PNG.
    for (int k = 0; k < 3; ++k)
        if (Formats[k] == format)
            return k;
    return 0;
}

} // namespace

FigureExportDialog::FigureExportDialog(const FigureExportChoice& proposed, const FigureExportOffer& offer,
                                       QWidget* parent)
    : QDialog(parent), m_file(proposed.file)
{
    setObjectName(QStringLiteral("FigureExportDialog"));
    setWindowTitle(tr("导出图片（报告用）"));
    auto* form = new QFormLayout(this);

    m_format = MakeList(QStringLiteral("ExportFormat"),
                        tr("PDF 与 SVG 为矢量图，按毫米计；PNG 按像素与分辨率计"), this);
    m_format->addItems({QStringLiteral("PNG"), QStringLiteral("SVG"), QStringLiteral("PDF")});
    m_format->setCurrentIndex(FormatPosition(proposed.file.format));
    form->addRow(tr("格式："), m_format);

    // One wide range serves pixels and millimetres alike; checkSize judges whether a size can be
    // exported.
    m_width = MakeNumberBox(QStringLiteral("ExportWidth"), 1, 100000, 10, 1, this);
    m_height = MakeNumberBox(QStringLiteral("ExportHeight"), 1, 100000, 10, 1, this);
    m_unit = MakeLabel(QStringLiteral("ExportUnit"), {}, this);
    auto* size = new QHBoxLayout;
    size->addWidget(m_width);
    size->addWidget(new QLabel(QStringLiteral("×"), this));
    size->addWidget(m_height);
    size->addWidget(m_unit);
    form->addRow(tr("宽 × 高："), size);
    m_dpi = new QSpinBox(this);
    m_dpi->setObjectName(QStringLiteral("ExportDpi"));
    m_dpi->setRange(static_cast<int>(MinExportDpi), static_cast<int>(MaxExportDpi));
    // The box holds whole numbers, so a proposed 299.6 becomes 300, and a value outside the range
    // is moved to its nearest end.
    m_dpi->setValue(static_cast<int>(std::lround(proposed.file.dpi)));
    m_dpi->setSuffix(QStringLiteral(" dpi"));
    form->addRow(tr("分辨率："), m_dpi);

    m_style = MakeList(QStringLiteral("ExportStyle"), tr("出版样式：白底、整数刻度、图例与拟合式"), this);
    // The style is kept as item data, so that choice() and styleChosen() need not know whether the
    // second item was added.
    m_style->addItem(tr("出版样式"), static_cast<int>(FigureStyle::Publication));
    if (offer.windowStyle)
        m_style->addItem(tr("窗口原样式"), static_cast<int>(FigureStyle::Window));
    // Item 1 exists only if the window's style is offered; without that test the index would point
    // past the list.
    m_style->setCurrentIndex(proposed.style == FigureStyle::Window && offer.windowStyle ? 1 : 0);
    form->addRow(tr("样式："), m_style);

    const FigureOverlays& overlays = proposed.overlays;
    // Ticked only if bands are offered as well as proposed. choice() looks at the tick and not at
    // whether the box is enabled, so a disabled box left ticked would still put its band into the
    // export.
    m_confidence = MakeCheck(QStringLiteral("ExportConfidence"), tr("置信带"),
                             offer.bands && overlays.confidenceLevel.has_value(), this);
    m_prediction = MakeCheck(QStringLiteral("ExportPrediction"), tr("预测带"),
                             offer.bands && overlays.predictionLevel.has_value(), this);
    m_level = MakeList(QStringLiteral("ExportLevel"), tr("置信带与预测带的置信水平"), this);
    // The two bands share one level here. The confidence band's level comes first, then the
    // prediction band's, then the default: proposed levels of 0.95 and 0.99 give 0.95 for both.
    const double level = overlays.confidenceLevel.value_or(
        overlays.predictionLevel.value_or(LevelFraction(DefaultConfidenceLevel)));
    for (const ConfidenceLevel choice : ConfidenceLevels) {
        m_level->addItem(QStringLiteral("%1%").arg(LevelPercent(choice)), LevelFraction(choice));
        // Fractions are compared with a tolerance, as equal levels may differ in their last bits.
        // If none matches, the first item stays selected, because a list selects the first item
        // added to it.
        if (std::fabs(LevelFraction(choice) - level) < 1e-9)
            m_level->setCurrentIndex(m_level->count() - 1);
    }
    auto* bands = new QHBoxLayout;
    bands->addWidget(m_confidence);
    bands->addWidget(m_prediction);
    bands->addWidget(m_level);
    bands->addStretch(1);
    form->addRow(tr("拟合带："), bands);
    for (QWidget* widget : std::initializer_list<QWidget*>{m_confidence, m_prediction, m_level})
        widget->setEnabled(offer.bands);

    m_residuals = MakeCheck(QStringLiteral("ExportResiduals"), tr("残差图"),
                            offer.residuals && overlays.residuals.has_value(), this);
    m_residualKind = MakeList(QStringLiteral("ExportResidualKind"), tr("残差或标准化残差"), this);
    m_residualKind->addItems({tr("残差"), tr("标准化残差")});
    // An empty optional is not equal to Standardised, so a proposal without residuals selects the
    // plain kind.
    m_residualKind->setCurrentIndex(overlays.residuals == ResidualKind::Standardised ? 1 : 0);
    m_residuals->setEnabled(offer.residuals);
    m_residualKind->setEnabled(offer.residuals);
    auto* residuals = new QHBoxLayout;
    residuals->addWidget(m_residuals);
    residuals->addWidget(m_residualKind);
    residuals->addStretch(1);
    form->addRow(tr("残差："), residuals);
    m_errorBars = MakeCheck(QStringLiteral("ExportErrorBars"), tr("误差棒 ±σ"),
                            offer.errorBars && overlays.errorBars, this);
    m_errorBars->setEnabled(offer.errorBars);
    m_errorBars->setToolTip(offer.errorBars ? QString() : tr("先在窗口中选定 σ 所在的列"));
    form->addRow(tr("误差棒："), m_errorBars);

    // 0 stands for the size the number of points suggests.
    m_markerSize = MakeNumberBox(QStringLiteral("ExportMarkerSize"), 0, 20, 0.5, 1, this);
    // This text replaces the number at the box's minimum, so the minimum has to stay 0 for it to
    // mean the automatic size.
    m_markerSize->setSpecialValueText(tr("自动"));
    m_markerSize->setValue(proposed.look.markerSize.value_or(0));
    m_markerSize->setSuffix(QStringLiteral(" pt"));
    m_lineWidth = MakeNumberBox(QStringLiteral("ExportLineWidth"), 0.2, 6, 0.1, 1, this);
    m_lineWidth->setValue(proposed.look.lineWidth);
    m_lineWidth->setSuffix(QStringLiteral(" pt"));
    form->addRow(tr("点的直径："), m_markerSize);
    form->addRow(tr("曲线线宽："), m_lineWidth);

    m_problem = MakeLabel(QStringLiteral("ExportProblem"), {}, this);
    m_problem->setStyleSheet(QStringLiteral("color: #b00000;"));
    form->addRow(m_problem);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // The button belongs to the button box; the pointer is kept so that checkSize can enable and
    // disable it.
    m_ok = buttons->button(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);

    // Set before formatChosen(), which reads the size back from the boxes through file().
    // Otherwise it would take their minimum values in place of the proposed size.
    m_width->setValue(m_file.size.width());
    m_height->setValue(m_file.size.height());
    // Called directly, before the signals are connected, to bring the decimals, unit label and
    // resolution box into line with the proposal. It ends in checkSize(), so m_problem and m_ok
    // must already exist.
    formatChosen();
    styleChosen();
    connect(m_format, &QComboBox::currentIndexChanged, this, &FigureExportDialog::formatChosen);
    connect(m_style, &QComboBox::currentIndexChanged, this, &FigureExportDialog::styleChosen);
    for (QDoubleSpinBox* box : {m_width, m_height})
        connect(box, &QDoubleSpinBox::valueChanged, this, &FigureExportDialog::checkSize);
    connect(m_dpi, &QSpinBox::valueChanged, this, &FigureExportDialog::checkSize);
    MakeReachable(*this);
    PublishObjectNames(*this);
}

FigureExport FigureExportDialog::file() const
{
    // The format and unit come from the last formatChosen(); the size and resolution are read
    // afresh, so edits count without being stored in m_file.
    FigureExport file = m_file;
    file.size = QSizeF(m_width->value(), m_height->value());
    file.dpi = m_dpi->value();
    return file;
}

void FigureExportDialog::formatChosen()
{
    // The size already typed carries over in the new format's unit.
    m_file = WithFormat(file(), Formats[std::max(0, m_format->currentIndex())]);
    const bool pixels = m_file.unit == SizeUnit::Pixels;
    for (QDoubleSpinBox* box : {m_width, m_height}) {
        // Changing the decimals rounds the value and may signal valueChanged, which would run
        // checkSize() on a size still in the old unit but already labelled with the new one in
        // m_file.
        const QSignalBlocker blocker(box);
        box->setDecimals(pixels ? 0 : 1);
        box->setSingleStep(pixels ? 10 : 5);
    }
    {
        const QSignalBlocker width(m_width);
        const QSignalBlocker height(m_height);
        // Comes after setDecimals, because a box rounds to the decimals it has: 85.5 set while it
        // still had none would be stored as 86. Both boxes stay blocked so that no check sees the
        // new width with the old height.
        m_width->setValue(m_file.size.width());
        m_height->setValue(m_file.size.height());
    }
    m_unit->setText(pixels ? tr("像素") : tr("毫米"));
    // A vector file has no pixels; its resolution only converts a size given in pixels.
    m_dpi->setEnabled(pixels);
    // The blocked boxes have not called it, and a size that was acceptable in one format may not
    // be in the next.
    checkSize();
}

void FigureExportDialog::styleChosen()
{
    // The marker size and line width can be edited for the publication style alone. Their values
    // stay in the boxes while disabled and come back into use when that style is chosen again.
    const bool publication = m_style->currentData().toInt() == static_cast<int>(FigureStyle::Publication);
    m_markerSize->setEnabled(publication);
    m_lineWidth->setEnabled(publication);
}

void FigureExportDialog::checkSize()
{
    // An empty optional means the size can be exported: the message is cleared and OK enabled.
    const std::optional<QString> problem = ExportSizeProblem(file());
    m_problem->setText(problem.value_or(QString()));
    m_ok->setEnabled(!problem);
}

FigureExportChoice FigureExportDialog::choice() const
{
    FigureExportChoice choice;
    choice.file = file();
    choice.style = static_cast<FigureStyle>(m_style->currentData().toInt());
    // At 0, the automatic setting, markerSize is left unset, the counterpart of the value_or(0) in
    // the constructor.
    if (m_markerSize->value() > 0)
        choice.look.markerSize = m_markerSize->value();
    choice.look.lineWidth = m_lineWidth->value();
    // Read once for both bands, so proposed levels that differed come back as the one selected
    // here.
    const double level = m_level->currentData().toDouble();
    if (m_confidence->isChecked())
        choice.overlays.confidenceLevel = level;
    if (m_prediction->isChecked())
        choice.overlays.predictionLevel = level;
    if (m_residuals->isChecked())
        choice.overlays.residuals =
            m_residualKind->currentIndex() == 1 ? ResidualKind::Standardised : ResidualKind::Plain;
    choice.overlays.errorBars = m_errorBars->isChecked();
    return choice;
}

} // namespace tabulix
