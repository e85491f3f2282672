// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/calculator.h"

#include <QDialog>

#include <optional>

class QLabel;
class QLineEdit;

namespace tabulix {

// The function calculator: a number typed into Text1, one of sixteen function buttons, the
// value in Text2; while typing, how the number is read.
class FormHanShuJSQ : public QDialog {
    Q_OBJECT
public:
    explicit FormHanShuJSQ(QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    QLayout* buildFunctionButtons();
    CalculatorState readState() const;
    void showState(const CalculatorState& state);
    void inputChanged();
    void functionClicked(CalculatorFunction function);
    void returnPressed();

    std::optional<CalculatorFunction> m_lastFunction; // what Enter in Text1 presses

    QLabel* m_labelName = nullptr;
    QLabel* m_labelWs = nullptr;
    QLineEdit* m_text1 = nullptr;
    QLabel* m_labelRead = nullptr;
    QLineEdit* m_text2 = nullptr;
    QLabel* m_labelBeiZhu = nullptr;
};

} // namespace tabulix
