// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/calculatorwindow.h"

#include "ui/widgets/toolwindow.h"

#include "ui/widgets/controls.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace tabulix {

// Shows a calculator whose whole state lives in its text controls. Each action reads them into a
// CalculatorState, lets the calculator functions change that state and writes it back through
// showState. The first state is shown before the signals are connected, so filling the window does
// not count as typing. A clicked function is remembered, and Enter in the input box runs it again
// on the present input.
FormHanShuJSQ::FormHanShuJSQ(QWidget* parent) : QDialog(parent)
{
    SetUpToolWindow(*this, QStringLiteral("FormHanShuJSQ"), QStringLiteral(" Tabulix"));
    buildControls();
    showState(InitialCalculatorState());
    connect(m_text1, &QLineEdit::textChanged, this, &FormHanShuJSQ::inputChanged);
    connect(m_text1, &QLineEdit::returnPressed, this, &FormHanShuJSQ::returnPressed);
    m_text1->installEventFilter(this);
    FinishToolWindow(*this);
}

void FormHanShuJSQ::buildControls()
{
    m_labelName = MakeTitle(QStringLiteral("LabelName"), CalculatorTitleText(), this);
    m_labelName->setAlignment(Qt::AlignCenter);

    m_text1 = MakeTextBox(QStringLiteral("Text1"), {}, this);
    m_labelWs = MakeLabel(QStringLiteral("LabelWs"), {}, this);
    m_labelWs->setToolTip(CalculatorDecimalsTooltip());
    m_labelWs->setMinimumWidth(40);
    m_labelWs->setAlignment(Qt::AlignCenter);
    m_labelWs->setFrameShape(QFrame::Panel);
    m_labelWs->setFrameShadow(QFrame::Sunken);
    m_labelRead = MakeLabel(QStringLiteral("LabelRead"), CalculatorNoteText(), this);
    m_text2 = MakeTextBox(QStringLiteral("Text2"), {}, this);
    m_text2->setReadOnly(true);
    m_labelBeiZhu = MakeLabel(QStringLiteral("LabelBeiZhu"), {}, this);
    m_labelBeiZhu->setWordWrap(true);
    // Room for two lines, so that the window does not change its height when a note wraps.
    m_labelBeiZhu->setMinimumHeight(2 * m_labelBeiZhu->fontMetrics().lineSpacing() + 4);
    m_labelBeiZhu->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* input = new QHBoxLayout;
    input->addWidget(m_text1, 1);
    input->addWidget(m_labelWs);

    auto* whole = new QVBoxLayout(this);
    whole->addWidget(m_labelName);
    whole->addLayout(input);
    whole->addWidget(m_labelRead);
    whole->addWidget(m_text2);
    whole->addLayout(buildFunctionButtons());
    whole->addWidget(m_labelBeiZhu);
}

// The layout has no parent yet; buildControls adds it to the window's layout, which takes it over.
// The buttons belong to the window from the start.
QLayout* FormHanShuJSQ::buildFunctionButtons()
{
    auto* grid = new QGridLayout;
    int position = 0;
    for (const CalculatorButton& entry : CalculatorButtons()) {
        auto* button = new QPushButton(entry.caption, this);
        button->setObjectName(entry.control);
        button->setToolTip(entry.tooltip);
        // Enter in Text1 repeats the last function, not the dialog's default button.
        button->setAutoDefault(false);
        button->setMinimumWidth(110);
        // Four buttons to a row: position 5 goes to row 1, column 1.
        grid->addWidget(button, position / 4, position % 4);
        // The function is copied into the handler, because entry is gone once the loop moves on.
        connect(button, &QPushButton::clicked, this,
                [this, function = entry.function] { functionClicked(function); });
        ++position;
    }
    return grid;
}

CalculatorState FormHanShuJSQ::readState() const
{
    // The values are in the order of the CalculatorState members; a change there has to be
    // followed here.
    return {m_text1->text(), m_text2->text(), m_labelWs->text(), m_labelBeiZhu->text()};
}

void FormHanShuJSQ::showState(const CalculatorState& state)
{
    // Rewriting an equal text would still move the cursor to the end while the user types in the
    // middle.
    if (m_text1->text() != state.text1) {
        // The state already holds what the changed input shows.
        const QSignalBlocker blocker(m_text1);
        m_text1->setText(state.text1);
    }
    m_text2->setText(state.text2);
    m_text2->setCursorPosition(0);
    m_labelWs->setText(state.labelWs);
    m_labelBeiZhu->setText(state.labelBeiZhu);
}

void FormHanShuJSQ::inputChanged()
{
    CalculatorState state = readState();
    ShowCalculatorInput(state);
    showState(state);
}

void FormHanShuJSQ::functionClicked(CalculatorFunction function)
{
    m_lastFunction = function;
    CalculatorState state = readState();
    PressCalculatorButton(state, function);
    showState(state);
}

void FormHanShuJSQ::returnPressed()
{
    // Empty until a button has been clicked; Enter then does nothing.
    if (m_lastFunction)
        functionClicked(*m_lastFunction);
}

bool FormHanShuJSQ::eventFilter(QObject* watched, QEvent* event)
{
    // The event is watched, not consumed: it goes on to the base class, so the box still takes the
    // focus.
    if (watched == m_text1 && event->type() == QEvent::FocusIn)
        m_labelBeiZhu->setText(CalculatorFocusText());
    return QDialog::eventFilter(watched, event);
}

} // namespace tabulix
