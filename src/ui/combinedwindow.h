// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/combined.h"
#include "analysis/windowchoices.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;

namespace tabulix {

class AccuracyStrip;
class StatisticsPanel;
class Prompts;
struct DataMatrix;
struct SharedSettings;

// The combined correlation Y = A + B·U + C·V + D·W: a Y selector and three groups U, V, W of
// up to three terms joined by operators, the coefficients, R, S and T. The run solves a
// system of order at most 4 in well under a millisecond, so it stays on the UI thread.
class FormXgHunYuan : public QDialog {
    Q_OBJECT
public:
    // data is read, never written; settings gets the error baseline chosen in the window.
    FormXgHunYuan(Prompts& prompts, const DataMatrix& data, SharedSettings& settings,
                  QWidget* parent = nullptr);

    // What the user chose, kept for the next opening and the project file; and such choices
    // put back when they were made on data of the same shape.
    CombinedWindowChoices choices() const;
    void applyChoices(const CombinedWindowChoices& choices);

private:
    static constexpr int FrameCount = 4; // Y, U, V, W
    static constexpr int CoefficientCount = 4;

    void buildControls();
    QGroupBox* buildGroupFrame(int frame);
    QLayout* buildCoefficientRow();
    QLayout* buildRunArea();
    void connectControls();
    void load();

    CombinedChoices readChoices() const;
    void clearResults();
    void showExpressions(const CombinedChoices& choices);
    void selectorChosen(int selector);
    void operatorChosen();
    void groupClicked(int group);
    void errorBaselineChosen(int index);
    void runClicked();
    void showRun(const CombinedRun& run);

    Prompts& m_prompts;
    const DataMatrix& m_data;
    SharedSettings& m_settings;

    QLineEdit* m_textA0 = nullptr;
    std::array<QCheckBox*, FrameCount> m_checkCs{};
    std::array<QComboBox*, CombinedSelectorCount> m_comboFx{};
    std::array<QComboBox*, CombinedSelectorCount> m_comboXZ{};
    std::array<QComboBox*, CombinedOperatorCount> m_comboFuHao{};
    std::array<QLineEdit*, FrameCount> m_textB{};
    std::array<QLabel*, CoefficientCount> m_labelCS{};
    std::array<QLineEdit*, CoefficientCount> m_textCS{};
    std::array<QPushButton*, CoefficientCount> m_commMin{};
    std::array<QPushButton*, CoefficientCount> m_commMax{};
    QLineEdit* m_textC1 = nullptr;
    QLineEdit* m_textC2 = nullptr;
    QLineEdit* m_textC3 = nullptr;
    QLabel* m_label6 = nullptr;
    QComboBox* m_comboWCX = nullptr;
    QPushButton* m_dcButFenXi = nullptr;
    AccuracyStrip* m_accuracy = nullptr;
    StatisticsPanel* m_statistics = nullptr;
};

} // namespace tabulix
