// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/mainwindow.h"

#include "analysis/errorreport.h"
#include "analysis/graphpoints.h"
#include "analysis/leadingminors.h"
#include "analysis/mainwindowrules.h"
#include "project/recovery.h"
#include "sheets/loadfile.h"
#include "ui/calculatorwindow.h"
#include "ui/combinedwindow.h"
#include "ui/equationwindow.h"
#include "ui/errorreportwindow.h"
#include "ui/graphwindow.h"
#include "ui/knowledgewindow.h"
#include "ui/multivariatewindow.h"
#include "ui/nonlinearwindow.h"
#include "ui/platform/accessibleids.h"
#include "ui/platform/prompts.h"
#include "ui/platform/waitpointer.h"
#include "ui/statisticswindow.h"
#include "ui/timingwindow.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/gridmodel.h"
#include "ui/widgets/pushbutton.h"
#include "ui/widgets/screenfit.h"
#include "ui/widgets/spreadsheetview.h"
#include "ui/widgets/toolwindow.h"
#include "ui/windowreach.h"
#include "workspace/datafile.h"
#include "workspace/datamatrix.h"
#include "workspace/readdata.h"
#include "workspace/readnotice.h"
#include "workspace/separatoritems.h"
#include "workspace/startupsample.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QScrollArea>
#include <QUrl>
#include <QVBoxLayout>

namespace tabulix {
namespace {

// Runs the main window: a data sheet, the controls around it, and the buttons that read, save and
// load data and open the analysis windows. ReadData turns the grid into the shared data matrix,
// fills the column lists and enables the analyses; a later change of the grid takes that state
// back through gridChanged. The analysis windows get their input from the shared matrix and
// settings, so the click handlers prepare these before opening a window. Program writes to the
// grid go through editGrid, and results are shown only after it returns.
FileDialogRequest DataFileDialog(const QString& title, const QString& fileName,
                                 const QString& filter = DataFileFilter())
{
    return {title, filter, DataFileExtension(), DataFileInitialFolder(), fileName};
}

QPushButton* MakeButton(const QString& name, const QString& caption, QWidget* parent,
                        const QString& tooltip = {})
{
    auto* button = new PushButton(name, caption, parent);
    button->setToolTip(tooltip);
    return button;
}

// Gives the path when exactly one local file is dragged, and an empty string for no data, several
// files or a web address. Both drag handlers use it, so they agree on what is acceptable.
QString DroppedFile(const QMimeData* data)
{
    // The null test must come first, and the size test guarantees that constFirst below has an
    // element.
    if (data == nullptr || !data->hasUrls() || data->urls().size() != 1)
        return {};
    const QUrl url = data->urls().constFirst();
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

} // namespace

// The order matters: connectControls needs the widgets, and load relies on the handlers being
// connected. Sizing and placing come last, when the window has its full content.
FormXgChuLi::FormXgChuLi(Prompts& prompts, QWidget* parent) : QMainWindow(parent), m_prompts(prompts)
{
    setObjectName(QStringLiteral("FormXgChuLi"));
    setWindowTitle(QStringLiteral(" Tabulix"));
    // With CustomizeWindowHint only the listed decorations are asked for: a title and a close
    // button, but no minimise or maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setAcceptDrops(true);
    buildControls();
    connectControls();
    load();
    MakeReachable(*this);
    adjustSize();
    // After adjustSize, size() is the size the content asks for, and that is what is fitted to the
    // screen.
    FitToScreen(*this, size());
    PlaceOnScreen(*this, true);
    PublishObjectNames(*this);
}

FormXgChuLi::~FormXgChuLi()
{
    // The handler captures this window, but the model is its child and is deleted later, by the
    // base class. Without this line, a change during that teardown would call into a window
    // already partly destroyed.
    m_model->setChangeHandler({});
}

void FormXgChuLi::buildControls()
{
    auto* central = new QWidget(this);
    setCentralWidget(central);

    m_model = new GridModel(this);
    m_model->setObjectName(QStringLiteral("SheetAModel"));
    m_sheet = new SpreadsheetView(*m_model, central);
    m_sheet->setObjectName(QStringLiteral("SheetA"));
    m_sheet->setMinimumSize(740, 600);
    // The sheet raises messages without showing them; the window shows them through the same
    // prompts object as its own.
    connect(m_sheet, &SpreadsheetView::messageRaised, this,
            [this](const UserMessage& message) { m_prompts.inform(this, message); });

    auto* side = new QVBoxLayout;
    side->addLayout(buildFileButtons(central));
    side->addWidget(buildReadFrame(central));
    side->addWidget(buildAnalysisFrame(central));
    side->addWidget(buildToolFrame(central));
    // The stretch gives the notice area the spare height of the side column, so the frames above
    // it stay compact.
    side->addWidget(buildNoticeArea(central), 1);

    auto* middle = new QHBoxLayout;
    // Extra window width goes to the sheet; the side column keeps the width it asks for.
    middle->addWidget(m_sheet, 1);
    middle->addLayout(side);

    auto* whole = new QVBoxLayout(central);
    whole->addLayout(buildTitleRow(central));
    whole->addLayout(buildOptionRow(central));
    whole->addLayout(middle, 1);
}

QLayout* FormXgChuLi::buildTitleRow(QWidget* parent)
{
    m_labelName = MakeLabel(QStringLiteral("LabelName"), QStringLiteral("Tabulix"), parent);
    QFont titleFont = m_labelName->font();
    titleFont.setPointSize(24);
    titleFont.setBold(true);
    m_labelName->setFont(titleFont);
    m_labelName->setToolTip(MakerPageTooltip());
    m_labelName->setCursor(Qt::PointingHandCursor);
    // A label has no click signal, so eventFilter watches for the mouse release.
    m_labelName->installEventFilter(this);

    const QString baselineTip = tr("误差分析及回归分析的误差基线");
    auto* labWCX = MakeLabel(QStringLiteral("LabWCX"), tr("设置拟合函数的误差基线"), parent);
    labWCX->setToolTip(baselineTip);
    m_comboWCX = MakeList(QStringLiteral("ComboWCX"), baselineTip, parent);
    // Filling an empty list selects its first item and emits a change. The handler is not
    // connected yet, so the settings are not touched here.
    m_comboWCX->addItems(ErrorBaselineItems());
    m_dcButZhiShi = MakeButton(QStringLiteral("dcButZhiShi"), tr("基础知识"), parent);
    // Our own button takes the free middle of the title row, whose height the title sets:
    // nothing given moves.
    m_nonlinearFit = MakeButton(QStringLiteral("NonlinearFitButton"), tr("非线性拟合（本程序附加）"), parent,
                                tr("用模型目录或输入的公式做非线性最小二乘拟合（Y 轴和 X 轴取右边选的列）"));

    auto* row = new QHBoxLayout;
    row->addWidget(m_labelName);
    row->addStretch();
    row->addWidget(m_nonlinearFit);
    row->addSpacing(16);
    row->addWidget(labWCX);
    row->addWidget(m_comboWCX);
    row->addSpacing(16);
    row->addWidget(m_dcButZhiShi);
    return row;
}

QLayout* FormXgChuLi::buildOptionRow(QWidget* parent)
{
    const QString separatorTip = tr("存储数据时的分隔符，平时请不要随意修改分隔符！");
    auto* labelFgf = MakeLabel(QStringLiteral("LabelFgf"), tr(" 数据分隔符"), parent);
    labelFgf->setToolTip(separatorTip);
    m_comboFgf = MakeList(QStringLiteral("ComboFgf"), separatorTip, parent);
    m_comboFgf->addItems(DataSeparatorItems());
    // The user cannot change the list while it is disabled, but loadDataFile still passes its
    // current text to the loader.
    m_comboFgf->setEnabled(false);
    m_checkIdF = MakeCheck(QStringLiteral("CheckIdF"), tr("读取数据是否有序号"), true, parent);
    m_checkPId = MakeCheck(QStringLiteral("CheckPId"), tr("存储数据是否有序号"), true, parent,
                           tr("存储成果时，是否带有序号一栏"));
    auto* labelFgf2 = MakeLabel(QStringLiteral("LabelFgf2"),
                                tr("涉及到角度时，全采用百分制角，例：89.9999接近直角。"), parent);

    auto* row = new QHBoxLayout;
    row->addWidget(labelFgf);
    row->addWidget(m_comboFgf);
    row->addSpacing(16);
    row->addWidget(m_checkIdF);
    row->addWidget(m_checkPId);
    row->addSpacing(16);
    row->addWidget(labelFgf2);
    row->addStretch();
    row->addLayout(buildProjectButtons(parent));
    return row;
}

QLayout* FormXgChuLi::buildFileButtons(QWidget* parent)
{
    m_dcButTiQu =
        MakeButton(QStringLiteral("dcButTiQu"), tr("提取数据"), parent, tr("从已有的文本文件中提取数据"));
    m_dcButBaoCun =
        MakeButton(QStringLiteral("dcButBaoCun"), tr("保存数据"), parent, tr("向文本文件中存储数据"));
    m_dcButHuiFu = MakeButton(QStringLiteral("dcButHuiFu"), tr("恢复前值"), parent, tr("恢复至整理前的状态"));
    // Stays off until showHistory finds something to restore.
    m_dcButHuiFu->setEnabled(false);
    m_dcButClear =
        MakeButton(QStringLiteral("dcButClear"), tr("清空数据"), parent, tr("清空数据，并存储整理字符串"));

    auto* buttons = new QGridLayout;
    buttons->addWidget(m_dcButTiQu, 0, 0);
    buttons->addWidget(m_dcButBaoCun, 0, 1);
    buttons->addWidget(m_dcButHuiFu, 1, 0);
    buttons->addWidget(m_dcButClear, 1, 1);
    return buttons;
}

QFrame* FormXgChuLi::buildReadFrame(QWidget* parent)
{
    QFrame* frame = MakeFrame(QStringLiteral("Frame0"), parent);
    m_dcButDuQv = MakeButton(QStringLiteral("dcButDuQv"),
                             tr("处 理 数 据  ===>  读 取 原 始 数 据 数 组 至 内 存"), frame);
    m_dcButDuQv->setMinimumHeight(36);
    auto* label01 = MakeLabel(QStringLiteral("Label01"), tr("总行数："), frame);
    auto* label03 = MakeLabel(QStringLiteral("Label03"), tr("有效列数："), frame);
    auto* label05 = MakeLabel(QStringLiteral("Label05"), tr("冗余列数："), frame);
    // The zeros in these three labels are placeholders; load clears them through ResetReadState
    // before the constructor ends.
    m_rowCount = MakeLabel(QStringLiteral("Label02"), QStringLiteral("000"), frame);
    m_validColumns = MakeLabel(QStringLiteral("Label04"), QStringLiteral("000"), frame);
    m_redundantColumns = MakeLabel(QStringLiteral("Label06"), QStringLiteral("000"), frame);
    auto* labelYL = MakeLabel(QStringLiteral("LabelYL"), tr("Y 轴"), frame);
    auto* labelXL = MakeLabel(QStringLiteral("LabelXL"), tr("X 轴"), frame);
    m_comboYZ = MakeList(QStringLiteral("ComboYZ"), tr("设定 Y 轴对应的数据列"), frame);
    m_comboXZ = MakeList(QStringLiteral("ComboXZ"), tr("设定 X 轴对应的数据列"), frame);
    labelYL->setToolTip(m_comboYZ->toolTip());
    labelXL->setToolTip(m_comboXZ->toolTip());
    for (QComboBox* list : {m_comboYZ, m_comboXZ}) {
        // The width follows the minimum length set below and not the longest item, so a long
        // column name cannot widen the side column.
        list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        list->setMinimumContentsLength(18);
        // There are no columns to choose from before a successful read; showReadSummary enables
        // both lists.
        list->setEnabled(false);
    }

    auto* counts = new QGridLayout;
    counts->addWidget(label01, 0, 0);
    counts->addWidget(m_rowCount, 0, 1);
    counts->addWidget(label03, 0, 2);
    counts->addWidget(m_validColumns, 0, 3);
    counts->addWidget(label05, 0, 4);
    counts->addWidget(m_redundantColumns, 0, 5);
    // The number labels share the spare width, while their captions in columns 0, 2 and 4 stay
    // tight.
    for (int column : {1, 3, 5})
        counts->setColumnStretch(column, 1);
    auto* axes = new QGridLayout;
    axes->addWidget(labelYL, 0, 0);
    axes->addWidget(m_comboYZ, 0, 1);
    axes->addWidget(labelXL, 1, 0);
    axes->addWidget(m_comboXZ, 1, 1);
    axes->setColumnStretch(1, 1);
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(m_dcButDuQv);
    layout->addLayout(counts);
    layout->addLayout(axes);
    return frame;
}

// The notice has a place of its own at the foot of the side column, kept when it is hidden,
// so that it moves none of the controls when it comes or goes; it scrolls beyond the whole
// lines that fit there.
QScrollArea* FormXgChuLi::buildNoticeArea(QWidget* parent)
{
    m_notice = MakeLabel(QStringLiteral("LabelNotice"), QString(), parent);
    m_notice->setWordWrap(true);
    m_notice->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_notice->setStyleSheet(QStringLiteral("color: #a04000;"));
    m_notice->hide();
    m_noticeArea = new QScrollArea(parent);
    m_noticeArea->setObjectName(QStringLiteral("LabelNoticeArea"));
    m_noticeArea->setFrameShape(QFrame::NoFrame);
    m_noticeArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The label follows the width of the viewport, so its text wraps there. This is needed because
    // the horizontal scroll bar is switched off.
    m_noticeArea->setWidgetResizable(true);
    m_noticeArea->setWidget(m_notice);
    m_noticeArea->viewport()->setAutoFillBackground(false);
    // Leaves room for at least two lines of notice, even when the window is low.
    m_noticeArea->setMinimumHeight(2 * m_notice->fontMetrics().lineSpacing());
    KeepPlaceWhenHidden(*m_noticeArea);
    m_noticeArea->hide();
    return m_noticeArea;
}

QFrame* FormXgChuLi::buildAnalysisFrame(QWidget* parent)
{
    QFrame* frame = MakeFrame(QStringLiteral("Frame1"), parent);
    m_dcBut002Yuan = MakeButton(QStringLiteral("dcBut002Yuan"), tr("一元 相关性分析"), frame);
    m_dcButWuCha = MakeButton(QStringLiteral("dcButWuCha"), tr("误 差 分 析"), frame);
    // The index k ties each button to its name, its caption and, in connectControls, its click
    // handler.
    for (int k = 0; k < static_cast<int>(m_dcButHls.size()); ++k)
        At(m_dcButHls, k) = MakeButton(ControlArrayName("dcButHls", k), LeadingMinorCaption(k), frame);
    m_dcButTongJi = MakeButton(QStringLiteral("dcButTongJi"), tr("数 理 统 计"), frame);
    m_dcButHunYuan = MakeButton(QStringLiteral("dcButHunYuan"), tr("组合 相关性分析"), frame);
    m_dcButDuoYuan = MakeButton(QStringLiteral("dcButDuoYuan"), tr("多元 相关性分析"), frame);
    m_labelRead = MakeLabel(QStringLiteral("LabelRead"),
                            tr("操作步骤： 1、输入原始数据； 2、执行数据读取； 3、设置参数(前两项)； "
                               "4、选择命令按钮，执行相关操作。"),
                            frame);
    m_labelRead->setWordWrap(true);
    // A double click on these instructions opens another window; see eventFilter.
    m_labelRead->installEventFilter(this);

    auto* layout = new QGridLayout(frame);
    layout->addWidget(m_dcBut002Yuan, 0, 0, 1, 2);
    layout->addWidget(m_dcButWuCha, 0, 2, 1, 2);
    // Four buttons to a row, starting in row 1: k = 5 gives row 1 + 5 / 4 = 2 and column 5 % 4 =
    // 1. Row 3 is taken by the next buttons, so this block has room for eight.
    for (int k = 0; k < static_cast<int>(m_dcButHls.size()); ++k)
        layout->addWidget(At(m_dcButHls, k), 1 + k / 4, k % 4);
    layout->addWidget(m_dcButTongJi, 3, 0, 1, 2);
    layout->addWidget(m_dcButHunYuan, 3, 2, 1, 2);
    layout->addWidget(m_dcButDuoYuan, 4, 0, 1, 4);
    layout->addWidget(m_labelRead, 5, 0, 1, 4);
    return frame;
}

// These three tools need no data that was read, so ResetReadState leaves their buttons alone.
QFrame* FormXgChuLi::buildToolFrame(QWidget* parent)
{
    QFrame* frame = MakeFrame(QStringLiteral("Frame2"), parent);
    m_dcButFangCheng = MakeButton(QStringLiteral("dcButFangCheng"), tr("求 解 方 程 组"), frame);
    m_dcButHanShu = MakeButton(QStringLiteral("dcButHanShu"), tr("函 数 图 形 分 析"), frame);
    m_dcButJiSuan = MakeButton(QStringLiteral("dcButJiSuan"), tr("计 算 常 用 函 数"), frame);
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(m_dcButFangCheng);
    layout->addWidget(m_dcButHanShu);
    layout->addWidget(m_dcButJiSuan);
    return frame;
}

void FormXgChuLi::connectControls()
{
    // Reports changes of the grid, including those the program makes; the destructor removes it
    // again.
    m_model->setChangeHandler([this] { gridChanged(); });
    connect(m_comboWCX, &QComboBox::currentIndexChanged, this, &FormXgChuLi::applyErrorBaseline);
    // These two handlers also run when the program clears or refills the lists. Emptying a list
    // sends index -1, so the item-to-column functions must cope with it.
    connect(m_comboYZ, &QComboBox::currentIndexChanged, this,
            [this](int index) { SelectYColumn(TheSettings(), TheDataMatrix(), YColumnOfItem(index)); });
    connect(m_comboXZ, &QComboBox::currentIndexChanged, this,
            [this](int index) { SelectXColumn(TheSettings(), TheDataMatrix(), XColumnOfItem(index)); });
    connect(m_dcButDuQv, &QPushButton::clicked, this, &FormXgChuLi::ReadData);
    connect(m_dcButBaoCun, &QPushButton::clicked, this, &FormXgChuLi::saveClicked);
    connect(m_dcButTiQu, &QPushButton::clicked, this, &FormXgChuLi::loadClicked);
    connect(m_dcButHuiFu, &QPushButton::clicked, this, &FormXgChuLi::restoreClicked);
    connect(m_dcButClear, &QPushButton::clicked, this, &FormXgChuLi::clearClicked);
    connect(m_dcBut002Yuan, &QPushButton::clicked, this, &FormXgChuLi::oneVariableClicked);
    connect(m_dcButWuCha, &QPushButton::clicked, this, &FormXgChuLi::errorAnalysisClicked);
    connect(m_dcButDuoYuan, &QPushButton::clicked, this, &FormXgChuLi::multivariateClicked);
    connect(m_dcButHunYuan, &QPushButton::clicked, this, &FormXgChuLi::combinedClicked);
    connect(m_dcButTongJi, &QPushButton::clicked, this, &FormXgChuLi::statisticsClicked);
    // k is captured by value, so each button keeps its own number after the loop has ended.
    for (int k = 0; k < static_cast<int>(m_dcButHls.size()); ++k)
        connect(At(m_dcButHls, k), &QPushButton::clicked, this, [this, k] { determinantClicked(k); });
    connect(m_dcButHanShu, &QPushButton::clicked, this, &FormXgChuLi::functionViewClicked);
    connect(m_nonlinearFit, &QPushButton::clicked, this, &FormXgChuLi::nonlinearFitClicked);
    // The windows made in these handlers get the main window as parent, so they cannot outlive it.
    connect(m_dcButFangCheng, &QPushButton::clicked, this,
            [this] { ShowToolWindow(new FormFangCheng(m_prompts, this)); });
    connect(m_dcButJiSuan, &QPushButton::clicked, this, [this] { ShowToolWindow(new FormHanShuJSQ(this)); });
    connect(m_dcButZhiShi, &QPushButton::clicked, this,
            [this] { ShowToolWindow(new FormZhiShi(m_prompts, this)); });
    connect(m_saveProject, &QPushButton::clicked, this, &FormXgChuLi::saveProjectClicked);
    connect(m_openProject, &QPushButton::clicked, this, &FormXgChuLi::openProjectClicked);
}

// Puts the window into its starting state: sample data in the grid, default list positions, no
// read data and an empty history.
void FormXgChuLi::load()
{
    editGrid(tr("示例数据"), [this] { WriteStartupSample(*m_model); });
    // Drops the undo step of the sample, so that the user's first undo cannot take the sample
    // away.
    m_model->undoStack().clear();
    // A change of index also runs applyErrorBaseline, which is already connected by now.
    m_comboWCX->setCurrentIndex(DefaultErrorBaselineIndex());
    m_comboFgf->setCurrentIndex(0);
    ResetReadState();
    m_history.clear();
    showHistory();
    ResetDataMatrix(TheDataMatrix());
    // Comes last, when the sample, the history and the matrix are all in place; no file stands
    // behind this state.
    markSaved(DocumentKind::None, {});
}

// The edit object lives exactly as long as the writes and closes when this method returns. Callers
// therefore show results afterwards, when a reset caused by the writes can no longer wipe them
// out.
void FormXgChuLi::editGrid(const QString& undoText, const std::function<void()>& writes)
{
    GridModel::ProgramEdit edit(*m_model, undoText);
    writes();
}

// Reads the grid into the shared matrix and shows the outcome. Reading may also write to the grid,
// which is why it runs inside editGrid and gets the history.
void FormXgChuLi::ReadData()
{
    WaitPointer wait;
    applyErrorBaseline();
    const bool labelsFlag = m_checkIdF->isChecked();
    const bool storeLabels = m_checkPId->isChecked();
    ReadSummary summary;
    // Must be asked before the edit: the write-back could otherwise make a saved grid look like
    // unsaved work.
    const bool wasSaved = !hasUnsavedWork();
    editGrid(tr("读取数据"), [&] {
        summary = ReadDataFromGrid(*m_model, TheDataMatrix(), &m_history, labelsFlag, storeLabels);
    });
    keepSavedAcrossWriteBack(wasSaved);
    showHistory();
    showReadSummary(summary);
    // Has to follow showReadSummary, because a failed read resets the window there and clears the
    // notice that explains the failure.
    showNotice(summary.notice);
}

// Takes back everything a read made available: counts, notice, column lists, selection and
// analysis buttons. The grid and the history are left as they are.
void FormXgChuLi::ResetReadState()
{
    for (QLabel* count : {m_rowCount, m_validColumns, m_redundantColumns})
        count->clear();
    m_notice->clear();
    m_notice->hide();
    m_noticeArea->hide();
    for (QComboBox* list : {m_comboYZ, m_comboXZ}) {
        list->clear();
        list->setEnabled(false);
    }
    // Follows the clearing of the lists, since their change handlers write to the same selection
    // and would otherwise have the last word.
    ClearColumnSelection(TheSettings());
    for (QPushButton* button :
         {m_dcBut002Yuan, m_dcButWuCha, m_dcButDuoYuan, m_dcButTongJi, m_dcButHunYuan, m_nonlinearFit})
        button->setEnabled(false);
    for (QPushButton* button : m_dcButHls)
        button->setEnabled(false);
}

// Shows a successful read and enables what depends on it; a failed one ends in the same state as
// no read at all.
void FormXgChuLi::showReadSummary(const ReadSummary& summary)
{
    m_comboFgf->setCurrentIndex(0);
    if (!summary.read()) {
        ResetReadState();
        return;
    }
    m_rowCount->setText(summary.rowCountText);
    m_validColumns->setText(summary.validColumnText);
    m_redundantColumns->setText(summary.redundantColumnText);
    // The old items must go first, because addItems appends and the columns of the previous read
    // would remain.
    m_comboYZ->clear();
    m_comboXZ->clear();
    m_comboYZ->addItems(summary.yItems);
    m_comboXZ->addItems(summary.xItems);
    m_comboYZ->setEnabled(true);
    m_comboXZ->setEnabled(true);
    // Filling the empty list has already selected item 0 and told the settings. This moves on to
    // the proposed item, and if that is 0 no second signal is needed.
    m_comboYZ->setCurrentIndex(summary.ySelected);
    m_comboXZ->setCurrentIndex(summary.xSelected);
    for (QPushButton* button :
         {m_dcBut002Yuan, m_dcButWuCha, m_dcButDuoYuan, m_dcButTongJi, m_dcButHunYuan, m_nonlinearFit})
        button->setEnabled(true);
    // The determinant buttons are enabled one by one, as the summary allows for each size.
    for (int k = 0; k < static_cast<int>(m_dcButHls.size()); ++k)
        At(m_dcButHls, k)->setEnabled(At(summary.determinantEnabled, k));
}

// An empty notice hides both the label and its scroll area; otherwise both must be shown, because
// load and ResetReadState hide both.
void FormXgChuLi::showNotice(const ReadNotice& notice)
{
    m_notice->setText(NoticeLines(notice).join(u'\n'));
    m_notice->setVisible(!notice.isEmpty());
    m_noticeArea->setVisible(!notice.isEmpty());
}

void FormXgChuLi::showHistory()
{
    m_dcButHuiFu->setText(m_history.caption());
    m_dcButHuiFu->setEnabled(m_history.restoreEnabled());
}

// The enabled state of the one-variable button serves as the mark that a read is still valid. The
// reset disables it, so further changes skip the reset until the next read.
void FormXgChuLi::gridChanged()
{
    // Any change of the grid after a read makes the read data stale.
    if (m_dcBut002Yuan->isEnabled())
        ResetReadState();
    // Runs for every reported change, whether or not data had been read.
    scheduleRecovery();
}

// Copies the list's current text to the shared settings. Besides the list itself, ReadData and
// several analysis handlers call it, so they start from the value on display.
void FormXgChuLi::applyErrorBaseline()
{
    SetErrorBaseline(TheSettings(), m_comboWCX->currentText());
}

// Reads the grid again, then asks about changes, the file name and overwriting before it writes.
// The status tells the caller whether the data was saved, refused or cancelled.
FlowStatus FormXgChuLi::saveData()
{
    const bool labelsFlag = m_checkIdF->isChecked();
    const bool storeLabels = m_checkPId->isChecked();
    SaveText save;
    {
        // The inner block ends the wait pointer before any question or dialog appears.
        WaitPointer wait;
        const bool wasSaved = !hasUnsavedWork();
        editGrid(tr("读取数据"), [&] {
            save = PrepareSaveText(*m_model, TheDataMatrix(), &m_history, labelsFlag, storeLabels);
        });
        keepSavedAcrossWriteBack(wasSaved);
        showHistory();
        showReadSummary(save.summary);
        showNotice(save.summary.notice);
    }
    // Without a text there must be a refusal, because it is dereferenced unchecked.
    if (!save.text) {
        m_prompts.inform(this, *save.refusal);
        return FlowStatus::Failed;
    }
    // Answering no stops the saving only; the read and its write-back to the grid have already
    // taken place.
    if (save.changes && !m_prompts.askYesNo(this, SaveChangesQuestion(*save.changes)))
        return FlowStatus::Cancelled;
    const QString fileName = m_prompts.saveFileName(this, DataFileDialog(SaveDialogTitle(), m_dataFileName));
    // A cancelled dialog gives an empty name, which must not replace the one proposed next time.
    if (!fileName.isEmpty())
        m_dataFileName = fileName;
    // Also called with an empty name, so SaveDataFile decides the outcome of a cancelled dialog.
    // The callback asks about overwriting and adds a remark if the file is reported as changed on
    // disk.
    const FlowOutcome outcome = SaveDataFile(fileName, *save.text, [this, &fileName] {
        return m_prompts.askYesNo(this, {OverwriteTitle(), OverwriteQuestion(),
                                         m_saved.changedOnDisk(fileName).value_or(QString())});
    });
    // Only a completed save counts; after a failure or a cancel the work keeps its former state.
    if (outcome.status == FlowStatus::Done)
        markSaved(DocumentKind::DataFile, fileName);
    showFlowMessage(outcome);
    return outcome.status;
}

// Asks about unsaved work first, since loading replaces the grid. Declining there or in the file
// dialog leaves everything unchanged.
void FormXgChuLi::loadClicked()
{
    if (!confirmUnsavedWork())
        return;
    const QString fileName = m_prompts.openFileName(
        this, DataFileDialog(LoadDialogTitle(), m_dataFileName, LoadFileFilterWithSheets()));
    if (fileName.isEmpty())
        return;
    // Remembered before loading, so the dialog proposes this name again even if the load fails.
    m_dataFileName = fileName;
    loadDataFile(fileName);
}

void FormXgChuLi::loadDataFile(const QString& fileName)
{
    // The sheet is chosen before the wait pointer and the edit begin, so no dialog opens in the
    // middle of either.
    const std::optional<int> sheet = chooseSheet(fileName);
    // No value means the user cancelled; the grid has not been touched yet.
    if (!sheet)
        return;
    FlowOutcome outcome;
    {
        WaitPointer wait;
        const QString separatorItem = m_comboFgf->currentText();
        const bool labelsFlag = m_checkIdF->isChecked();
        const bool storeLabels = m_checkPId->isChecked();
        editGrid(tr("提取数据"), [&] {
            // The loader's question about the sheet is answered with the choice already made,
            // whatever names it passes.
            outcome = LoadAnyDataFile(fileName, *m_model, TheDataMatrix(), m_history, labelsFlag,
                                      separatorItem, storeLabels, [&](const QStringList&) { return sheet; });
        });
        showHistory();
    }
    if (outcome.status == FlowStatus::Done)
        markSaved(DocumentKind::DataFile, fileName);
    // Shown after the edit has closed, because changes to the grid can reset the window and clear
    // the notice.
    showNotice(outcome.notice);
    showFlowMessage(outcome);
}

// With fewer than two sheets there is nothing to ask and the answer is 0; a workbook of three
// sheets brings up the chooser. An empty result is kept apart from 0 and means cancelled.
std::optional<int> FormXgChuLi::chooseSheet(const QString& fileName)
{
    const QStringList sheets = SpreadsheetSheetNames(fileName);
    if (sheets.size() < 2)
        return 0;
    return m_prompts.chooseItem(this, {SheetChooserTitle(), SheetChooserLabel(), sheets});
}

void FormXgChuLi::showFlowMessage(const FlowOutcome& outcome)
{
    if (outcome.message)
        m_prompts.inform(this, *outcome.message);
}

// Puts back an earlier state from the history. The button is refreshed afterwards, because its
// caption and enabled state come from the history.
void FormXgChuLi::restoreClicked()
{
    WaitPointer wait;
    editGrid(tr("恢复前值"), [this] { RestoreGrid(m_history, *m_model); });
    showHistory();
}

// Clears by way of editGrid, so the change handler can discard a read that no longer matches the
// grid. The history takes part too, hence the refreshed restore button.
void FormXgChuLi::clearClicked()
{
    WaitPointer wait;
    editGrid(tr("清空数据"), [this] { ClearGrid(m_history, *m_model); });
    showHistory();
}

void FormXgChuLi::nonlinearFitClicked()
{
    const int yColumn = YColumnOfItem(m_comboYZ->currentIndex());
    const int xColumn = XColumnOfItem(m_comboXZ->currentIndex());
    if (const auto refusal = OneVariableRefusal(yColumn)) {
        m_prompts.inform(this, *refusal);
        return;
    }
    // The window gets a constant copy of the matrix, so a later read in this window cannot change
    // the data under a running fit.
    showWithChoices(new FormNonlinearFit(m_prompts, std::make_shared<const DataMatrix>(TheDataMatrix()),
                                         yColumn, xColumn, this),
                    NonlinearChoicesName, &NonlinearChoicesFrom);
}

void FormXgChuLi::oneVariableClicked()
{
    applyErrorBaseline();
    const int yColumn = YColumnOfItem(m_comboYZ->currentIndex());
    const int xColumn = XColumnOfItem(m_comboXZ->currentIndex());
    if (const auto refusal = OneVariableRefusal(yColumn)) {
        m_prompts.inform(this, *refusal);
        return;
    }
    // The selection must be stored before the window is created, because the window loads its
    // points from these settings.
    PrepareGraphSelection(TheSettings(), TheDataMatrix(), yColumn, xColumn);
    showWithChoices(new FormXgFenXi(m_prompts, TheSettings(), this), GraphChoicesName, &GraphChoicesFrom);
}

void FormXgChuLi::errorAnalysisClicked()
{
    applyErrorBaseline();
    const int yColumn = YColumnOfItem(m_comboYZ->currentIndex());
    const int xColumn = XColumnOfItem(m_comboXZ->currentIndex());
    // Both columns are checked here, whereas the one-variable analysis checks only the Y column.
    if (const auto refusal = ErrorAnalysisRefusal(yColumn, xColumn)) {
        m_prompts.inform(this, *refusal);
        return;
    }
    PrepareErrorSelection(TheSettings(), TheDataMatrix(), yColumn, xColumn);
    showWithChoices(new FormWuCha(m_prompts, TheSettings(), this), ErrorReportChoicesName,
                    &DecimalsChoicesFrom);
}

// Works on the whole matrix, so the column lists play no part and only the presence of usable read
// data is checked.
void FormXgChuLi::multivariateClicked()
{
    applyErrorBaseline();
    if (const auto refusal = ReadDataRefusal(TheDataMatrix())) {
        m_prompts.inform(this, *refusal);
        return;
    }
    showWithChoices(new FormXgDuoYuan(m_prompts, PrepareMultivariate(TheDataMatrix()), TheSettings(), this),
                    MultivariateChoicesName, &MultivariateChoicesFrom);
}

void FormXgChuLi::combinedClicked()
{
    applyErrorBaseline();
    if (const auto refusal = ReadDataRefusal(TheDataMatrix())) {
        m_prompts.inform(this, *refusal);
        return;
    }
    // This window takes the matrix itself, not a prepared form of it as the multivariate one does.
    showWithChoices(new FormXgHunYuan(m_prompts, TheDataMatrix(), TheSettings(), this), CombinedChoicesName,
                    &CombinedChoicesFrom);
}

// Makes no refusal test of its own; showReadSummary enables the button after a successful read and
// ResetReadState disables it.
void FormXgChuLi::statisticsClicked()
{
    applyErrorBaseline();
    showWithChoices(new FormTongJi(m_prompts, TheDataMatrix(), this), StatisticsChoicesName,
                    &DecimalsChoicesFrom);
}

// The buttons count from 0 but the sizes from 2: button 0 passes 2 and button 3 passes 5.
void FormXgChuLi::determinantClicked(int button)
{
    WaitPointer wait;
    if (const auto message = LeadingMinorMessage(TheDataMatrix(), button + 2))
        m_prompts.inform(this, *message);
}

// Opens the same window class as oneVariableClicked, but with settings prepared for viewing
// functions. Its choices have a name of their own, so the two uses do not overwrite each other.
void FormXgChuLi::functionViewClicked()
{
    PrepareFunctionView(TheSettings());
    showWithChoices(new FormXgFenXi(m_prompts, TheSettings(), this), FunctionViewChoicesName,
                    &GraphChoicesFrom);
}

// Gives two labels mouse actions: a release on the program name opens a page, and a double click
// on the instructions opens FormTest. The event is passed on in either case.
bool FormXgChuLi::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_labelName && event->type() == QEvent::MouseButtonRelease)
        m_prompts.openDocument(MakerPageAddress());
    if (watched == m_labelRead && event->type() == QEvent::MouseButtonDblClick)
        ShowToolWindow(new FormTest(this));
    return QMainWindow::eventFilter(watched, event);
}

// Accepting here is what allows the drop; anything but a single local file is left unaccepted.
void FormXgChuLi::dragEnterEvent(QDragEnterEvent* event)
{
    if (!DroppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void FormXgChuLi::dropEvent(QDropEvent* event)
{
    // Taken from the drop's own data with the same rule, so dropEvent does not depend on anything
    // kept from the drag.
    const QString fileName = DroppedFile(event->mimeData());
    if (fileName.isEmpty())
        return;
    event->acceptProposedAction();
    openFile(fileName);
}

} // namespace tabulix
