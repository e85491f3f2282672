// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/statisticswindow.h"

#include "analysis/statisticsgrid.h"
#include "ui/knowledgewindow.h"
#include "ui/platform/fonts.h"
#include "ui/platform/prompts.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/gridmodel.h"
#include "ui/widgets/pushbutton.h"
#include "ui/widgets/spreadsheetview.h"
#include "ui/widgets/toolwindow.h"
#include "workspace/textrules.h"

#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QVBoxLayout>

namespace tabulix {
namespace {

// Shows the statistics of a data matrix in a grid whose headings are written at construction and
// whose figures follow later. showEvent starts a single-shot timer that calls decimalsChosen; with
// nothing chosen yet, that only selects a list item, and the list's change signal calls it again
// to derive the pattern and fill the grid. Later choices by the user arrive through the same
// signal. m_pattern also serves as the mark that a fill has taken place. After each write by the
// program the undo stack is cleared.
constexpr int FirstFillDelay = 300; // ms after the window appears, so that it shows at once
constexpr double RowHeightPoints = 24.0;
constexpr double ColumnWidthPoints = 116.25;
constexpr int CellFontPoints = 14;
constexpr int VisibleColumns = 6; // the labels and five data columns; the rest scroll in

// The table's look: headings (row 1 and the labels in column A) centred, figures
// right-aligned, the corner cell in red.
class StatisticsCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    // The base call fills option from the model, so the changes must follow it; made earlier, they
    // could be overwritten.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const bool heading = index.row() == 0 || index.column() == 0;
        option->displayAlignment = (heading ? Qt::AlignHCenter : Qt::AlignRight) | Qt::AlignVCenter;
        // The Text role colours unselected cells only. Qt paints a selected cell in
        // HighlightedText, so the red is not seen while the corner is selected.
        if (index.row() == 0 && index.column() == 0)
            option->palette.setColor(QPalette::Text, Qt::red);
    }
};

// A point is 1/72 inch. At 96 dpi a row of 24 points is 32 pixels and a column of 116.25 points is
// 155; at 120 dpi they are 40 and 194 after rounding.
int PointsToPixels(double points, const QWidget& widget)
{
    return qRound(points * widget.logicalDpiY() / 72.0);
}

QLabel* MakeWrappedLabel(const QString& name, const QString& caption, QWidget* parent)
{
    QLabel* note = MakeLabel(name, caption, parent);
    note->setWordWrap(true);
    return note;
}

} // namespace

// Keeps references to both prompts and data, so the two must outlive the window.
FormTongJi::FormTongJi(Prompts& prompts, const DataMatrix& data, QWidget* parent)
    : QDialog(parent), m_data(data), m_prompts(prompts)
{
    SetUpToolWindow(*this, QStringLiteral("FormTongJi"), QStringLiteral(" Tabulix"));
    buildControls();
    m_timerB = new QTimer(this);
    m_timerB->setObjectName(QStringLiteral("TimerB"));
    m_timerB->setSingleShot(true);
    m_timerB->setInterval(FirstFillDelay);
    connect(m_timerB, &QTimer::timeout, this, &FormTongJi::decimalsChosen);
    // Connected only after buildControls has filled the list: adding items and resetting the index
    // to -1 can emit this signal, which would otherwise start a fill during construction.
    connect(m_comboWei, &QComboBox::currentIndexChanged, this, &FormTongJi::decimalsChosen);
    FinishToolWindow(*this);
}

void FormTongJi::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A window can be shown more than once. An empty m_pattern means no fill has happened, and the
    // second test keeps a repeated show from restarting the wait while the timer runs.
    if (m_pattern.isEmpty() && !m_timerB->isActive())
        m_timerB->start();
}

void FormTongJi::buildControls()
{
    // Creates m_sheetB, which the layout below takes in, so it has to come first.
    buildSheet();
    auto* whole = new QVBoxLayout(this);
    whole->addLayout(buildTitleRow());
    whole->addWidget(m_sheetB);
    whole->addWidget(MakeWrappedLabel(QStringLiteral("Label01"),
                                      tr("方差（Variance）是累积各个数据与平均值之差的平方和后再取平均数；"
                                         "方差等于均方差的平方，V = δ^ 2 。"),
                                      this));
    whole->addWidget(MakeWrappedLabel(QStringLiteral("Label1"),
                                      tr("均方差(Mean Square Error)也称为标准偏差或标准差(Standard "
                                         "Deviation)；变异系数 = 均方差 ÷ 平均值。"),
                                      this));
    whole->addWidget(MakeWrappedLabel(QStringLiteral("Label2"),
                                      tr("样本均方差等参数计算中使用频数为（N-1)的分母，总体均方差等参数计算"
                                         "中使用频数为 (N) 的分母。"),
                                      this));
}

QLayout* FormTongJi::buildTitleRow()
{
    QLabel* title = MakeTitle(QStringLiteral("LabelName"), tr("数 据 统 计 分 析"), this);

    m_comboWei = MakeList(QStringLiteral("ComboWei"), tr("统一设定输出系数的小数格式"), this);
    m_comboWei->addItems(StatisticsDecimalsItems());
    m_comboWei->setCurrentIndex(-1); // nothing chosen until the first fill chooses

    auto* knowledge = new PushButton(QStringLiteral("dcButZhiShi"), tr("基础知识"), this);
    connect(knowledge, &QPushButton::clicked, this,
            [this] { ShowToolWindow(new FormZhiShi(m_prompts, this)); });
    auto* copy = new PushButton(QStringLiteral("dcButFuZhi"), tr("复制表格"), this);
    copy->setToolTip(tr("把整个表格复制到剪贴板（TAB 分隔），可粘贴到电子表格中"));
    connect(copy, &QPushButton::clicked, this, &FormTongJi::copyGrid);

    // Has no parent yet; addLayout in buildControls takes ownership. The widgets in it already
    // belong to the window.
    auto* row = new QHBoxLayout;
    row->addWidget(title);
    row->addStretch();
    row->addWidget(m_comboWei);
    row->addSpacing(12);
    row->addWidget(knowledge);
    row->addWidget(copy);
    return row;
}

void FormTongJi::buildSheet()
{
    m_model = new GridModel(this);
    m_model->setObjectName(QStringLiteral("SheetBModel"));
    {
        // The braces end the ProgramEdit before the undo stack is cleared, so nothing recorded
        // when it closes stays behind, and the user has no undo step that removes the template.
        GridModel::ProgramEdit edit(*m_model, tr("统计表格"));
        WriteStatisticsTemplate(*m_model);
    }
    m_model->undoStack().clear();

    m_sheetB = new SpreadsheetView(*m_model, this);
    m_sheetB->setObjectName(QStringLiteral("SheetB"));
    m_sheetB->setItemDelegate(new StatisticsCellDelegate(m_sheetB));
    QFont cellFont = ProgramFont();
    cellFont.setPointSize(CellFontPoints);
    m_sheetB->setFont(cellFont);
    m_sheetB->horizontalHeader()->hide();
    m_sheetB->verticalHeader()->hide();
    const int rowHeight = PointsToPixels(RowHeightPoints, *m_sheetB);
    const int columnWidth = PointsToPixels(ColumnWidthPoints, *m_sheetB);
    m_sheetB->verticalHeader()->setDefaultSectionSize(rowHeight);
    m_sheetB->horizontalHeader()->setDefaultSectionSize(columnWidth);
    // The table has twelve rows: the view shows them all and no more.
    m_sheetB->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_sheetB->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    const int frame = 2 * m_sheetB->frameWidth();
    // Both headers are hidden, so the size is cells, frame on both sides and the horizontal scroll
    // bar, which is always on. At 96 dpi, six columns take 930 pixels and twelve rows 384, plus
    // frame and bar.
    m_sheetB->setFixedSize(VisibleColumns * columnWidth + frame,
                           StatisticsGridRows * rowHeight + frame +
                               m_sheetB->horizontalScrollBar()->sizeHint().height());
    m_sheetB->clearSelection(); // the red corner cell shows until the user clicks into the grid
    connect(m_sheetB, &SpreadsheetView::messageRaised, this,
            [this](const UserMessage& message) { m_prompts.inform(this, message); });
}

// Runs from the timer and from the list. If the user picks an item before the timer fires, the
// list's signal fills the grid at once and the timer's call fills it again with the same pattern.
void FormTongJi::decimalsChosen()
{
    const QString item = m_comboWei->currentText();
    if (TrimBlanks(item).isEmpty()) {
        // The signal sent by setCurrentIndex runs this method again before the call returns, now
        // with a text, and that inner call does the fill. The return is needed because item here
        // still holds the blank text.
        m_comboWei->setCurrentIndex(m_firstItem >= 0 ? m_firstItem : DefaultStatisticsDecimalsIndex); // fills
        return;
    }
    m_pattern = StatisticsPattern(item);
    fillGrid(m_pattern);
}

// Passes m_data in again at every fill instead of reworking the cells. Clearing the undo stack
// also drops the steps of edits the user made before choosing new decimals.
void FormTongJi::fillGrid(const QString& pattern)
{
    {
        GridModel::ProgramEdit edit(*m_model, tr("统计"));
        FillStatisticsGrid(*m_model, m_data, pattern);
    }
    // Undo is for the user's own edits; it does not take the figures back out.
    m_model->undoStack().clear();
}

void FormTongJi::copyGrid()
{
    // The text comes from the model, not from m_data, so it carries what the cells hold now,
    // including the user's edits.
    QGuiApplication::clipboard()->setText(StatisticsGridClipboardText(*m_model));
}

} // namespace tabulix
