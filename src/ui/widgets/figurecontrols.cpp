// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/figurecontrols.h"

#include "regression/fitstatistics.h"
#include "ui/widgets/controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace tabulix {

// Offers a row of check boxes and lists for how a fit's picture is drawn, with a note line below.
// The controls themselves hold the state, and style, overlays and the σ column getters read it on
// demand. A user's change emits changed(), upon which the owner can read the getters again.
// choices and applyChoices carry the whole state out and back in; setSigmaColumns has to come
// before applyChoices, since a column that is not listed cannot be selected.
FigureControls::FigureControls(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("FigureControls"));
    setFrameShape(QFrame::NoFrame);
    auto* caption = MakeLabel(QStringLiteral("FigureCaption"), tr("图层（本程序增加）："), this);
    caption->setToolTip(tr("这些选项由本程序增加，默认全部关闭"));
    m_publication = MakeCheck(QStringLiteral("FigurePublication"), tr("出版样式"), false, this,
                              tr("白底、整数刻度、图例与拟合式，供论文和报告使用"));
    m_confidence = MakeCheck(QStringLiteral("FigureConfidence"), tr("置信带"), false, this,
                             tr("拟合曲线（平均响应）的置信带"));
    m_prediction =
        MakeCheck(QStringLiteral("FigurePrediction"), tr("预测带"), false, this, tr("单次新观测值的预测带"));
    m_level = MakeList(QStringLiteral("FigureLevel"), tr("置信带与预测带的置信水平"), this);
    // The percentage is just the text shown; the fraction is kept as item data, which overlays()
    // reads.
    for (const ConfidenceLevel level : ConfidenceLevels)
        m_level->addItem(QStringLiteral("%1%").arg(LevelPercent(level)), LevelFraction(level));
    // The enum value serves as the list position, so ConfidenceLevels must list the levels in the
    // order of the enum.
    m_level->setCurrentIndex(static_cast<int>(DefaultConfidenceLevel));
    m_residuals = MakeCheck(QStringLiteral("FigureResiduals"), tr("残差图"), false, this,
                            tr("在图下方画出各点的残差，与图共用横轴"));
    m_residualKind = MakeList(QStringLiteral("FigureResidualKind"), tr("残差或标准化残差"), this);
    m_residualKind->addItems({tr("残差"), tr("标准化残差")});
    m_sigmaLabel = MakeLabel(QStringLiteral("FigureSigmaLabel"), tr("误差棒 σ：竖"), this);
    m_ySigma = MakeList(QStringLiteral("FigureSigmaY"), tr("竖轴数据的 σ 所在的列"), this);
    m_xSigma = MakeList(QStringLiteral("FigureSigmaX"), tr("横轴数据的 σ 所在的列"), this);
    m_note = MakeLabel(QStringLiteral("FigureNote"), {}, this);
    m_note->setStyleSheet(QStringLiteral("color: #9a4d00;"));
    m_note->setWordWrap(true);
    m_note->hide();

    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(caption);
    for (QWidget* widget :
         std::initializer_list<QWidget*>{m_publication, m_confidence, m_prediction, m_level, m_residuals,
                                         m_residualKind, m_sigmaLabel, m_ySigma})
        row->addWidget(widget);
    m_xSigmaLabel = MakeLabel(QStringLiteral("FigureSigmaXLabel"), tr("横"), this);
    row->addWidget(m_xSigmaLabel);
    row->addWidget(m_xSigma);
    row->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(row);
    layout->addWidget(m_note);
    // Puts "无" into both σ lists and hides them until columns are given. Both σ labels must exist
    // by now, because they are hidden too.
    setSigmaColumns({});

    // Connected last, so that the defaults set above do not emit changed().
    for (QCheckBox* box : {m_publication, m_confidence, m_prediction, m_residuals})
        connect(box, &QCheckBox::toggled, this, &FigureControls::changed);
    for (QComboBox* list : {m_level, m_residualKind, m_ySigma, m_xSigma})
        connect(list, &QComboBox::currentIndexChanged, this, &FigureControls::changed);
}

void FigureControls::setSigmaColumns(const std::vector<std::pair<int, QString>>& columns)
{
    for (QComboBox* list : {m_ySigma, m_xSigma}) {
        // Clearing and refilling move the current item, which would emit changed() for each list.
        // The earlier selection is lost without a signal: both lists return to "无".
        const QSignalBlocker blocker(list);
        list->clear();
        // The data value 0 means no σ column, so a real column must not carry the number 0.
        list->addItem(tr("无"), 0);
        for (const auto& [column, name] : columns)
            list->addItem(name, column);
        list->setVisible(!columns.empty());
    }
    m_sigmaLabel->setVisible(!columns.empty());
    m_xSigmaLabel->setVisible(!columns.empty());
}

FigureStyle FigureControls::style() const
{
    return m_publication->isChecked() ? FigureStyle::Publication : FigureStyle::Window;
}

FigureOverlays FigureControls::overlays() const
{
    FigureOverlays overlays;
    // One level serves both bands. A band that is not ticked keeps its optional empty: with just
    // the confidence box ticked, predictionLevel stays unset.
    const double level = m_level->currentData().toDouble();
    if (m_confidence->isChecked())
        overlays.confidenceLevel = level;
    if (m_prediction->isChecked())
        overlays.predictionLevel = level;
    // Position 1 is the standardised kind, by the order in which the constructor adds the two
    // items.
    if (m_residuals->isChecked())
        overlays.residuals =
            m_residualKind->currentIndex() == 1 ? ResidualKind::Standardised : ResidualKind::Plain;
    return overlays;
}

int FigureControls::ySigmaColumn() const
{
    // A list without a current item gives an invalid QVariant, which converts to 0 and so also
    // reads as no column.
    return m_ySigma->currentData().toInt();
}

int FigureControls::xSigmaColumn() const
{
    return m_xSigma->currentData().toInt();
}

FigureControlChoices FigureControls::choices() const
{
    // The level and the residual kind are kept as list positions, the σ columns as column numbers,
    // because the σ lists are refilled. If columns 3 and 5 are offered, column 5 is item 2; if
    // later just column 5 is offered, it is item 1 and is still found by its number.
    return {.publication = m_publication->isChecked(),
            .confidence = m_confidence->isChecked(),
            .prediction = m_prediction->isChecked(),
            .levelItem = m_level->currentIndex(),
            .residuals = m_residuals->isChecked(),
            .residualKindItem = m_residualKind->currentIndex(),
            .ySigmaColumn = ySigmaColumn(),
            .xSigmaColumn = xSigmaColumn()};
}

namespace {

void SelectItem(QComboBox& list, int item)
{
    // A position the list does not have, such as -1 or 2 in a list of two, leaves the current
    // selection as it is.
    if (item >= 0 && item < list.count())
        list.setCurrentIndex(item);
}

void SelectColumn(QComboBox& list, int column)
{
    // findData gives -1 for a column that is not offered; item 0, "无", is taken then.
    const int item = list.findData(column);
    list.setCurrentIndex(item >= 0 ? item : 0);
}

} // namespace

void FigureControls::applyChoices(const FigureControlChoices& choices)
{
    {
        const QSignalBlocker oneRedraw(this); // the controls' changes reach changed() through this
        m_publication->setChecked(choices.publication);
        m_confidence->setChecked(choices.confidence);
        m_prediction->setChecked(choices.prediction);
        SelectItem(*m_level, choices.levelItem);
        m_residuals->setChecked(choices.residuals);
        SelectItem(*m_residualKind, choices.residualKindItem);
        SelectColumn(*m_ySigma, choices.ySigmaColumn);
        SelectColumn(*m_xSigma, choices.xSigmaColumn);
    }
    // Stands outside the block because the blocker would swallow it there. It is emitted even when
    // the choices equal the current state.
    Q_EMIT changed();
}

void FigureControls::showNote(const QString& note)
{
    m_note->setText(note);
    // A hidden label takes no room in the layout, so an empty note leaves no gap under the row.
    m_note->setVisible(!note.isEmpty());
}

} // namespace tabulix
