// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/statisticspanel.h"

#include "core/crlf.h"
#include "drawing/graphpainter.h"
#include "regression/statisticstexts.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/pushbutton.h"
#include "ui/widgets/reportexport.h"
#include "ui/widgets/toolwindow.h"

#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace tabulix {
namespace {

// Rows the table shows before it scrolls: a fit of the catalogue has at most four parameters,
// a multivariate run up to 25.
constexpr int MostVisibleRows = 8;
constexpr int MostVisibleRowsBeside = 20;
// Lines of text the figures box has room for; longer text scrolls.
constexpr int FigureLines = 7;
constexpr int FigureLinesBeside = 10;
// Beside a window the panel is a column of this width; its table scrolls sideways.
constexpr int BesideWidth = 660;

} // namespace

// Builds the same controls for both placements. Beside a window, the panel has a fixed width, the
// heading stands above the controls and the figures wrap; otherwise heading and controls share a
// row and the figures keep their lines whole. The panel starts hidden and is opened through
// setOpen.
StatisticsPanel::StatisticsPanel(Prompts& prompts, QWidget* parent, Placement placement)
    : QFrame(parent), m_prompts(prompts), m_placement(placement)
{
    const bool beside = placement == Placement::Beside;
    setObjectName(QStringLiteral("StatisticsPanel"));
    setFrameShape(QFrame::StyledPanel);

    m_heading = MakeLabel(QStringLiteral("StatisticsHeading"), QString(), this);
    QFont bold = m_heading->font();
    bold.setBold(true);
    m_heading->setFont(bold);
    m_level = MakeList(QStringLiteral("StatisticsLevel"), tr("置信区间的置信水平"), this);
    for (ConfidenceLevel level : ConfidenceLevels)
        m_level->addItem(QString::number(LevelPercent(level)) + u'%');
    // The enumerator's value serves as the list index, so the enum must keep the order of
    // ConfidenceLevels.
    m_level->setCurrentIndex(static_cast<int>(DefaultConfidenceLevel));
    auto* copy = new PushButton(QStringLiteral("StatisticsCopy"), tr("复制（TSV）"), this);
    copy->setToolTip(tr("把参数表和拟合数值以制表符分隔复制到剪贴板，数值带全部位数"));
    m_copy = copy;
    auto* exporting = new PushButton(QStringLiteral("StatisticsExport"), tr("导出"), this);
    exporting->setToolTip(tr("保存、复制或打印统计详情"));
    m_export = exporting;
    // The text is made when an action is chosen, so an export follows the statistics and level of
    // that moment.
    AttachReportExport(
        *m_export, m_prompts, [this] { return text(); }, tr("统计详情.txt"), QStringLiteral("Statistics"));

    m_table = new QTableWidget(this);
    m_table->setObjectName(QStringLiteral("StatisticsTable"));
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::ContiguousSelection);
    m_table->verticalHeader()->hide();
    // Beside a window the columns take the width of their contents and may exceed the panel;
    // otherwise they share the width of the table.
    m_table->horizontalHeader()->setSectionResizeMode(beside ? QHeaderView::ResizeToContents
                                                             : QHeaderView::Stretch);

    m_figures = new QPlainTextEdit(this);
    m_figures->setObjectName(QStringLiteral("StatisticsFigures"));
    m_figures->setReadOnly(true);
    m_figures->setLineWrapMode(beside ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    QFont reportFont = m_figures->font();
    reportFont.setFamily(ReportFontFamily());
    m_figures->setFont(reportFont);
    // Counted in lines of the report font, so the font must be set before this.
    m_figures->setFixedHeight(
        m_figures->fontMetrics().lineSpacing() * (beside ? FigureLinesBeside : FigureLines) + 12);

    auto* controls = new QHBoxLayout;
    controls->addWidget(MakeLabel(QStringLiteral("StatisticsLevelLabel"), tr("置信水平"), this));
    controls->addWidget(m_level);
    controls->addWidget(m_copy);
    controls->addWidget(m_export);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 6);
    if (beside) {
        setFixedWidth(BesideWidth);
        controls->addStretch(1);
        layout->addWidget(m_heading);
        layout->addLayout(controls);
    } else {
        auto* top = new QHBoxLayout;
        top->addWidget(m_heading);
        top->addStretch(1);
        top->addLayout(controls);
        layout->addLayout(top);
    }
    layout->addWidget(m_table);
    layout->addWidget(m_figures);
    if (beside)
        layout->addStretch(1);

    // Connected only now, since showLevel uses the table, figures and copy button; filling the
    // list earlier would have called it too soon. The direct call below gives the panel its first
    // content.
    connect(m_level, &QComboBox::currentIndexChanged, this, &StatisticsPanel::showLevel);
    connect(m_copy, &QPushButton::clicked, this, [this] {
        if (m_statistics)
            QGuiApplication::clipboard()->setText(StatisticsTsv(*m_statistics, level()));
    });
    showLevel();
    hide();
}

// Creates the button on the first call and returns the same one afterwards, so only the first
// call's parent counts. The link runs one way: the button drives setOpen, but setOpen does not
// change the button's checked state.
QPushButton* StatisticsPanel::toggleButton(QWidget* parent)
{
    if (!m_toggle) {
        m_toggle = new PushButton(QStringLiteral("StatisticsToggle"), tr("统计详情"), parent);
        m_toggle->setCheckable(true);
        m_toggle->setToolTip(tr("显示或隐藏本程序附加的统计详情：标准误、t、p、置信区间、R²、AIC 等"));
        connect(m_toggle, &QPushButton::toggled, this, &StatisticsPanel::setOpen);
    }
    return m_toggle;
}

// Without statistics, missing is the text shown in place of the figures; with them it is stored
// but not shown.
void StatisticsPanel::showStatistics(const std::optional<FitStatistics>& statistics, const QString& missing)
{
    m_statistics = statistics;
    m_missing = missing;
    showLevel();
}

// An empty choice has index -1 and is read as the first level. The upper bound 2 is the last index
// allowed, so a fourth level in the list would be read as the third until the bound is raised.
ConfidenceLevel StatisticsPanel::level() const
{
    return ConfidenceLevels.at(static_cast<std::size_t>(std::clamp(m_level->currentIndex(), 0, 2)));
}

// Rebuilds all that depends on the statistics or the level. It runs at construction, on each
// choice of level and after showStatistics, so the heading, table and figures stay in step.
void StatisticsPanel::showLevel()
{
    const ConfidenceLevel chosen = level();
    m_heading->setText(StatisticsHeading(chosen));
    const QStringList headings = StatisticsTableHeadings(chosen);
    const std::vector<QStringList> rows =
        m_statistics ? StatisticsTableRows(*m_statistics, chosen) : std::vector<QStringList>{};
    // clear() drops the items and headings but keeps the table's dimensions, so both counts are
    // set again. The columns must exist before their labels are given.
    m_table->clear();
    m_table->setColumnCount(static_cast<int>(headings.size()));
    m_table->setHorizontalHeaderLabels(headings);
    m_table->setRowCount(static_cast<int>(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (qsizetype c = 0; c < rows[r].size(); ++c) {
            auto* item = new QTableWidgetItem(rows[r].at(c));
            if (c > 0)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The table takes ownership of the item.
            m_table->setItem(static_cast<int>(r), static_cast<int>(c), item);
        }
    // Must follow setColumnCount, as a mode can be set only for a section that exists. The other
    // columns keep the mode from the constructor.
    m_table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    fitTableHeight();
    m_figures->setPlainText(m_statistics ? StatisticsFigureLines(*m_statistics).join(u'\n') : m_missing);
    // Only the copy needs statistics; the export stays enabled because text() can give the reason
    // they are missing.
    m_copy->setEnabled(m_statistics.has_value());
}

// As many rows as there are parameters, up to MostVisibleRows; the window follows an open
// panel's new height.
void StatisticsPanel::fitTableHeight()
{
    // An empty table still gets the height of one row; 25 rows are cut to 20 beside a window and
    // to 8 otherwise.
    const int rows = std::clamp(m_table->rowCount(), 1,
                                m_placement == Placement::Beside ? MostVisibleRowsBeside : MostVisibleRows);
    // Beside a window the columns are wider than the panel: room for the scroll bar under them.
    const int scrollBar =
        m_placement == Placement::Beside ? m_table->horizontalScrollBar()->sizeHint().height() : 0;
    // With a header of 25 pixels, 4 rows of 30, a frame of 1 and no scroll bar, this gives 25 +
    // 120 + 2 + 2 = 149.
    const int height = m_table->horizontalHeader()->sizeHint().height() +
                       rows * m_table->verticalHeader()->defaultSectionSize() + 2 * m_table->frameWidth() +
                       2 + scrollBar;
    // The minimum is compared too, because a table may happen to have this height without being
    // fixed at it. Returning here spares the window a needless refit when only the level changes.
    if (height == m_table->height() && m_table->minimumHeight() == height)
        return;
    m_table->setFixedHeight(height);
    // A hidden panel takes no room in the layout; setOpen refits the window when it opens.
    if (!isHidden())
        if (auto* dialog = qobject_cast<QDialog*>(window())) {
            RefitToolWindow(*dialog);
            KeepToolWindowOnScreen(*dialog);
        }
}

void StatisticsPanel::setOpen(bool open)
{
    // isHidden() tells the panel's own state, so a panel opened before its window is shown already
    // counts as open.
    if (open == !isHidden())
        return;
    setVisible(open);
    // The window is refitted after the change of visibility, so that its layout counts the panel
    // or leaves it out. A window that is not a QDialog is left as it is.
    if (auto* dialog = qobject_cast<QDialog*>(window())) {
        RefitToolWindow(*dialog);
        KeepToolWindowOnScreen(*dialog);
    }
}

// What the export menu saves, copies or prints. Without statistics it is the heading and the
// reason; the CRLF line ends used here are turned into LF by the export functions.
QString StatisticsPanel::text() const
{
    if (!m_statistics)
        return JoinCrLf({StatisticsHeading(level()), m_missing});
    return StatisticsText(*m_statistics, level());
}

} // namespace tabulix
