// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/errorreportwindow.h"

#include "analysis/errorreport.h"
#include "core/crlf.h"
#include "ui/knowledgewindow.h"
#include "ui/platform/fonts.h"
#include "ui/platform/prompts.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/pushbutton.h"
#include "ui/widgets/reportexport.h"
#include "ui/widgets/toolwindow.h"
#include "workspace/textrules.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

namespace tabulix {
namespace {

// Shows the error analysis as a read-only text, written anew whenever another number of decimals
// is chosen. The window opens with a heading alone and an empty choice; showing it starts a
// one-shot timer. When that fires, decimalsChosen finds nothing chosen and selects an item, and
// the list's change signal calls decimalsChosen again, which writes the report. Later choices take
// the second half of that path directly. The export reads the text from the same box.
constexpr int FirstReportDelay = 300; // ms after the window appears, so that it shows at once
constexpr int ReportFontPoints = 18;

} // namespace

FormWuCha::FormWuCha(Prompts& prompts, const SharedSettings& settings, QWidget* parent,
                     std::function<QDate()> today)
    : QDialog(parent), m_settings(settings), m_prompts(prompts), m_today(std::move(today))
{
    SetUpToolWindow(*this, QStringLiteral("FormWuCha"), QStringLiteral(" Tabulix"));
    buildControls();
    m_timerB = new QTimer(this);
    m_timerB->setObjectName(QStringLiteral("TimerB"));
    m_timerB->setSingleShot(true);
    m_timerB->setInterval(FirstReportDelay);
    connect(m_timerB, &QTimer::timeout, this, &FormWuCha::decimalsChosen);
    // Connected after buildControls, because filling the list and resetting it to -1 emit
    // currentIndexChanged too and would produce a report during construction.
    connect(m_comboWei, &QComboBox::currentIndexChanged, this, &FormWuCha::decimalsChosen);
    FinishToolWindow(*this);
}

void FormWuCha::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // m_decimals stays 0 until a report has set it, so showing the window again later doesn't
    // restart the timer, nor does a second show while it is still counting.
    if (m_decimals == 0 && !m_timerB->isActive())
        m_timerB->start();
}

void FormWuCha::buildControls()
{
    m_textB = new QPlainTextEdit(tr("系统误差分析报告"), this);
    m_textB->setObjectName(QStringLiteral("TextB"));
    m_textB->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The report is the program's: what the export saves, copies and prints is what it
    // computed. Nothing can be typed or pasted in, so its lines, all short, wrap at words.
    m_textB->setReadOnly(true);
    m_textB->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QFont reportFont = ProgramFont();
    reportFont.setPointSize(ReportFontPoints);
    m_textB->setFont(reportFont);
    const QFontMetrics metrics(reportFont);
    // Room for the widest line of the report at a few decimals, and most of its lines.
    m_textB->setMinimumSize(metrics.horizontalAdvance(QString(38, QChar(u'国'))), 22 * metrics.lineSpacing());

    auto* whole = new QVBoxLayout(this);
    // Adding the row to the window's layout hands over its ownership; the widgets in it already
    // have the window as parent.
    whole->addLayout(buildTitleRow());
    whole->addWidget(m_textB, 1);
}

QLayout* FormWuCha::buildTitleRow()
{
    QLabel* title = MakeTitle(QStringLiteral("LabelName"), tr("系 统 误 差 分 析"), this);

    const QString decimalsTip = tr("统一设定输出系数的小数格式");
    QLabel* keep = MakeLabel(QStringLiteral("LabBaoLiu"), tr("保留"), this);
    keep->setToolTip(tr("误差分析及回归分析的误差基线"));
    m_comboWei = MakeList(QStringLiteral("ComboWei"), decimalsTip, this);
    m_comboWei->addItems(ErrorReportDecimalsItems());
    m_comboWei->setCurrentIndex(-1); // nothing chosen until the first report chooses

    auto* knowledge = new PushButton(QStringLiteral("dcButZhiShi"), tr("基础知识"), this);
    // Each click makes a new window with this one as parent, so it can't outlive the report
    // window.
    connect(knowledge, &QPushButton::clicked, this,
            [this] { ShowToolWindow(new FormZhiShi(m_prompts, this)); });
    auto* exportButton = new PushButton(QStringLiteral("dcButDaoChu"), tr("导出报告"), this);
    exportButton->setToolTip(tr("保存、复制或打印报告"));
    // The export gets a function and not a string, as no report exists yet when the button is set
    // up.
    AttachReportExport(
        *exportButton, m_prompts, [this] { return m_textB->toPlainText(); }, tr("误差分析报告.txt"));

    auto* row = new QHBoxLayout;
    row->addWidget(title);
    row->addStretch();
    row->addWidget(keep);
    row->addWidget(m_comboWei);
    row->addSpacing(12);
    row->addWidget(knowledge);
    row->addWidget(exportButton);
    return row;
}

void FormWuCha::decimalsChosen()
{
    const QString item = m_comboWei->currentText();
    // The timer arrives here with index -1 and so an empty text. An m_firstItem of 2 selects item
    // 2; a negative one selects the default. The selection has already run this method again
    // through the signal, so there is nothing left to do but return.
    if (TrimBlanks(item).isEmpty()) {
        m_comboWei->setCurrentIndex(m_firstItem >= 0 ? m_firstItem
                                                     : DefaultErrorReportDecimalsIndex); // reports
        return;
    }
    m_decimals = ErrorReportDecimals(item);
    // m_today is called for each report, so a window left open past midnight dates its next report
    // with the new day.
    m_textB->setPlainText(ToLf(ErrorReportText(m_settings, m_decimals, m_today())));
}

} // namespace tabulix
