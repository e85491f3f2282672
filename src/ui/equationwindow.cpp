// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/equationwindow.h"

#include "ui/widgets/toolwindow.h"

#include "ui/platform/fonts.h"
#include "ui/platform/prompts.h"
#include "ui/widgets/background.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/gridmodel.h"
#include "ui/widgets/pushbutton.h"
#include "ui/widgets/spreadsheetview.h"

#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace tabulix {

namespace {

// The sheet's rows and columns: the heading row, 24 equation rows and the row of the hint.
constexpr GridSize SheetSize{MaxEquationCount + 2, LastEquationColumn};
constexpr int SheetPointSize = 14;
constexpr int ResultPointSize = 12;

// Column 2 holds Y and columns 4, 7, 10 and so on hold coefficients: 7 % 3 is 1, while 6 (a sign)
// and 8 (a letter) leave 0 and 2. Column 1 leaves 1 as well, so the lower bound of 4 keeps the
// serial numbers out.
bool IsUserColumn(int column) // 1-based
{
    return column == 2 || (column >= 4 && column % 3 == 1);
}

// The colours of the sheet's design: the heading row on light blue, the user's numbers in
// royal blue, the generated signs and letters in dim grey.
class EquationSheetDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        // The base class fills the option from the model first; called after the colours were set,
        // it could overwrite them.
        QStyledItemDelegate::initStyleOption(option, index);
        const int row = index.row() + 1;
        if (row == 1) {
            option->backgroundBrush = QColor(0xAD, 0xD8, 0xE6);
        } else if (row <= MaxEquationCount + 1 && index.column() > 0) {
            // The index counts from 0 and IsUserColumn from 1, hence the + 1. The serial numbers
            // and the hint row miss both branches and keep the default colours.
            const QColor text =
                IsUserColumn(index.column() + 1) ? QColor(0x41, 0x69, 0xE1) : QColor(0x69, 0x69, 0x69);
            option->palette.setColor(QPalette::Text, text);
        }
    }
};

// Widths are measured in the sheet's current font, so the font must be set before this call. Each
// width comes from a sample text plus a few pixels of padding.
void SizeSheetColumns(SpreadsheetView& sheet)
{
    const QFontMetrics metrics(sheet.font());
    const int sign = metrics.horizontalAdvance(QStringLiteral("=")) + 16;
    const int number = metrics.horizontalAdvance(QStringLiteral("-000.0000")) + 12;
    const int letter = metrics.horizontalAdvance(QStringLiteral("* X24")) + 12;
    sheet.setColumnWidth(0, metrics.horizontalAdvance(QCoreApplication::translate("Equations", "序号")) + 12);
    for (int column = 2; column <= LastEquationColumn; ++column) {
        // After the serial number the columns repeat in threes: 6 is a sign, 7 a number, 8 a
        // letter. Column 2 also leaves remainder 2 but is caught first as a user column.
        const int width = IsUserColumn(column) ? number : (column % 3 == 0 ? sign : letter);
        sheet.setColumnWidth(column - 1, width);
    }
}

// A heading sits in the first of the cells of its unknown and runs over the others, which
// the layout keeps empty in the heading row.
void SpanHeadings(SpreadsheetView& sheet)
{
    sheet.setSpan(0, 1, 1, 2);
    sheet.setSpan(0, 3, 1, 2);
    // From the second unknown on, a heading also covers the sign before the coefficient: k = 2
    // starts at index 5 and covers columns 6 to 8, counted from 1. The first unknown has just
    // columns 4 and 5, as column 3 belongs to the span of Y.
    for (int k = 2; k <= MaxEquationCount; ++k)
        sheet.setSpan(0, 3 * k - 1, 1, 3);
    sheet.setSpan(SheetSize.rows - 1, 0, 1, LastEquationColumn);
}

} // namespace

FormFangCheng::FormFangCheng(Prompts& prompts, QWidget* parent) : QDialog(parent), m_prompts(prompts)
{
    SetUpToolWindow(*this, QStringLiteral("FormFangCheng"), QStringLiteral(" Tabulix"));
    buildControls();
    // activated is emitted for a choice by the user and not for setCurrentIndex, so code that
    // changes the list must call layOut itself, as selectEquationCount does.
    connect(m_comboFcz, &QComboBox::activated, this, &FormFangCheng::layOut);
    connect(m_dcButJiSuan, &QPushButton::clicked, this, &FormFangCheng::solveClicked);
    connect(m_dcButCancel, &QPushButton::clicked, this, &FormFangCheng::cancelClicked);
    connect(m_sheet, &SpreadsheetView::messageRaised, this,
            [this](const UserMessage& message) { m_prompts.inform(this, message); });
    // The filter sees the sheet's key presses before the sheet does, which lets eventFilter send a
    // paste to pasteSystem.
    m_sheet->installEventFilter(this);

    {
        GridModel::ProgramEdit edit(*m_model, tr("示例方程组"));
        WriteEquationExample(*m_model);
    }
    selectEquationCount(EquationCountForIndex(DefaultEquationListIndex));
    // Clearing the stack keeps undo from taking back the example and its layout. The change
    // handler comes after them, so these first edits can't reach sheetChanged and wipe the
    // placeholder text.
    m_model->undoStack().clear();
    m_model->setChangeHandler([this] { sheetChanged(); });
    FinishToolWindow(*this);
}

// Children go in the order they were made: the label that the model's change handler writes
// goes before the model.
FormFangCheng::~FormFangCheng()
{
    m_model->setChangeHandler({});
}

bool FormFangCheng::isRunning() const
{
    return m_run.isRunning();
}

void FormFangCheng::buildControls()
{
    auto* labelName = MakeTitle(QStringLiteral("LabelName"), EquationTitleText(), this);
    labelName->setAlignment(Qt::AlignCenter);

    m_comboFcz = MakeList(QStringLiteral("ComboFcz"), {}, this);
    m_comboFcz->addItems(EquationCountItems());
    auto* labelShuoMing = MakeLabel(QStringLiteral("LabelShuoMing"), EquationNoteText(), this);
    labelShuoMing->setWordWrap(true);
    auto* top = new QHBoxLayout;
    top->addWidget(m_comboFcz);
    top->addSpacing(12);
    top->addWidget(labelShuoMing, 1);

    m_dcButJiSuan = new PushButton(QStringLiteral("dcButJiSuan"), EquationSolveButtonText(), this);
    // Without this, QDialog could make the button its default, and Enter would start a solve.
    m_dcButJiSuan->setAutoDefault(false);
    m_dcButJiSuan->setMinimumHeight(36);
    m_dcButCancel = new PushButton(QStringLiteral("dcButCancel"), tr("取消"), this);
    m_dcButCancel->setAutoDefault(false);
    m_dcButCancel->setMinimumHeight(36);
    m_dcButCancel->setEnabled(false);
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("ProgressJiSuan"));
    // An idle bar is 0 of 1; a range of 0 to 0 would show Qt's moving busy indicator instead.
    m_progress->setRange(0, 1);
    m_progress->setValue(0);
    m_progress->setTextVisible(false);
    m_progress->setMaximumWidth(160);
    auto* run = new QHBoxLayout;
    run->addWidget(m_dcButJiSuan, 1);
    run->addWidget(m_progress);
    run->addWidget(m_dcButCancel);

    m_labelJieGuo = MakeLabel(QStringLiteral("LabelJieGuo"), {}, this);
    QFont resultFont = m_labelJieGuo->font();
    resultFont.setPointSize(ResultPointSize);
    m_labelJieGuo->setFont(resultFont);
    // Plain text stops QLabel from guessing at rich text, so a character such as < in a result
    // shows as it is.
    m_labelJieGuo->setTextFormat(Qt::PlainText);
    m_labelJieGuo->setWordWrap(true);
    m_labelJieGuo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_labelJieGuo->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_labelJieGuo->setFrameShape(QFrame::Panel);
    m_labelJieGuo->setFrameShadow(QFrame::Sunken);
    m_labelJieGuo->setMargin(6);
    // Measured after the result font is set, so that the seven lines have the height of that font.
    m_labelJieGuo->setMinimumHeight(7 * m_labelJieGuo->fontMetrics().lineSpacing());

    auto* whole = new QVBoxLayout(this);
    whole->addWidget(labelName);
    whole->addLayout(top);
    whole->addLayout(buildSheetArea(), 1);
    whole->addLayout(run);
    whole->addWidget(m_labelJieGuo);
}

// Builds the model before the view that shows it, and sets the sheet's font before
// SizeSheetColumns measures with it.
QLayout* FormFangCheng::buildSheetArea()
{
    m_model = new GridModel(SheetSize, this);
    m_model->setObjectName(QStringLiteral("SpBiaoModel"));
    m_sheet = new SpreadsheetView(*m_model, this);
    m_sheet->setObjectName(QStringLiteral("SpBiao"));
    QFont sheetFont = ProgramFont();
    sheetFont.setPointSize(SheetPointSize);
    m_sheet->setFont(sheetFont);
    m_sheet->verticalHeader()->setDefaultSectionSize(QFontMetrics(sheetFont).height() + 6);
    m_sheet->setItemDelegate(new EquationSheetDelegate(m_sheet));
    SizeSheetColumns(*m_sheet);
    SpanHeadings(*m_sheet);
    m_sheet->setMinimumSize(980, 12 * m_sheet->verticalHeader()->defaultSectionSize());
    // Indexes count from 0, so this is the Y cell of the first equation, and a paste right after
    // opening starts there.
    m_sheet->setCurrentIndex(m_model->index(1, 1));

    auto* labRead = MakeLabel(QStringLiteral("LabRead"), EquationHintText(), this);
    labRead->setWordWrap(true);
    auto* area = new QVBoxLayout;
    area->addWidget(m_sheet, 1);
    area->addWidget(labRead);
    return area;
}

int FormFangCheng::equationCount() const
{
    return EquationCountForIndex(m_comboFcz->currentIndex());
}

// Item 0 of the list stands for MinEquationCount equations, so n equations are item n -
// MinEquationCount.
void FormFangCheng::selectEquationCount(int n)
{
    m_comboFcz->setCurrentIndex(n - MinEquationCount);
    layOut();
}

void FormFangCheng::layOut()
{
    {
        GridModel::ProgramEdit edit(*m_model, tr("排列方程组"));
        LayOutEquationSheet(*m_model, equationCount());
    }
    // Written after the edit's scope has closed, because a change of the sheet leads to
    // sheetChanged, which clears this label.
    m_labelJieGuo->setText(EquationPlaceholderText());
}

// Lays the sheet out again for the chosen count, reads the system from it and starts the worker.
// The run ends in showOutcome; a sheet that can't be read ends here with the failure text and no
// run.
void FormFangCheng::solveClicked()
{
    if (isRunning())
        return;
    const int n = equationCount();
    layOut();
    const std::optional<EquationSystem> system = ReadEquationSystem(*m_model, n);
    if (!system) {
        m_labelJieGuo->setText(EquationFailureText());
        return;
    }
    m_labelJieGuo->setText(EquationProgressText(EquationMarksWhenRead));
    CramerControl control;
    control.cancel = m_run.cancelFlag();
    // Progress goes through m_run.post instead of calling showProgress directly, since widgets may
    // be touched on the UI thread only.
    control.progress = [this](int done, int total) {
        m_run.post([this, done, total] { showProgress(done, total); });
    };
    // The inputs are locked before the run starts, so the unlocking in showOutcome can't come
    // first.
    showRunning(true);
    m_run.start(SolveEquations, *system, control);
}

// Just asks the run to stop. The controls stay locked until showOutcome unlocks them.
void FormFangCheng::cancelClicked()
{
    m_run.cancel();
}

// QDialog's close event and its Esc handling both lead here, so either way of closing cancels the
// run first.
void FormFangCheng::reject()
{
    cancelClicked();
    QDialog::reject();
}

void FormFangCheng::paintEvent(QPaintEvent*)
{
    PaintQuietBackground(*this);
}

void FormFangCheng::keyPressEvent(QKeyEvent* event)
{
    // Returning here keeps the key from QDialog, which would close the window. With no solve
    // running, Esc passes on and does close it.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && isRunning()) {
        cancelClicked();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void FormFangCheng::showProgress(int done, int total)
{
    // A posted step can arrive after the run has ended; it must not write over the result.
    if (!isRunning())
        return;
    // The range goes first because QProgressBar ignores a value outside it: with the idle range of
    // 0 to 1, step 3 of 5 would be dropped.
    m_progress->setRange(0, total);
    m_progress->setValue(done);
    m_labelJieGuo->setText(EquationProgressText(EquationMarksAfterStep(done)));
}

void FormFangCheng::showOutcome()
{
    const EquationOutcome outcome = m_run.takeResult();
    showRunning(false);
    // A cancelled run replaces the progress line with the placeholder and leaves the outcome's
    // text unused.
    m_labelJieGuo->setText(outcome.cancelled ? EquationPlaceholderText() : outcome.text);
}

// Cancel is enabled exactly while the sheet, the list and the solve button are not. The bar
// returns to 0 of 1 both at the start and at the end of a run.
void FormFangCheng::showRunning(bool running)
{
    m_sheet->setEnabled(!running);
    m_comboFcz->setEnabled(!running);
    m_dcButJiSuan->setEnabled(!running);
    m_dcButCancel->setEnabled(running);
    m_progress->setRange(0, 1);
    m_progress->setValue(0);
}

// A result belongs to the numbers it was solved from, so a change of the sheet removes it.
void FormFangCheng::sheetChanged()
{
    m_labelJieGuo->clear();
}

void FormFangCheng::pasteSystem(const QString& text)
{
    if (isRunning())
        return;
    const CellBlock rows = EquationPasteRows(text);
    if (rows.isEmpty())
        return;
    const QModelIndex current = m_sheet->currentIndex();
    // The anchor counts from 1: the cell at index (1, 1) becomes row 2, column 2. With no current
    // cell the index is (-1, -1) and gives 0, 0.
    const EquationPasteAnchor anchor = EquationPasteAnchorAt(current.row() + 1, current.column() + 1);
    const int n = EquationCountForPaste(equationCount(), anchor, rows);
    // The new size is laid out before the rows go in, so they land in a sheet that already has n
    // equations. An unchanged count skips the extra layout.
    if (n != equationCount())
        selectEquationCount(n);
    {
        GridModel::ProgramEdit edit(*m_model, tr("粘贴"));
        PasteEquationRows(*m_model, n, anchor, rows);
    }
    // The notice comes last, when the rows that fit are already in the sheet.
    if (PasteReachesBeyondLastEquation(anchor, rows))
        m_prompts.inform(this, EquationPasteCutMessage());
}

bool FormFangCheng::eventFilter(QObject* watched, QEvent* event)
{
    // The event type is tested before the cast, as only key events may be read as QKeyEvent.
    // Returning true keeps the sheet from handling the same paste again.
    if (watched == m_sheet && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) {
        pasteSystem(QGuiApplication::clipboard()->text());
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace tabulix
