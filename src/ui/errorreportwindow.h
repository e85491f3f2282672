// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/windowchoices.h"

#include <QDate>
#include <QDialog>

#include <functional>

class QComboBox;
class QPlainTextEdit;
class QTimer;

namespace tabulix {

class Prompts;
struct SharedSettings;

// The systematic error report of the prepared Y column against the reference X column, at
// the decimals the user chooses, written for the first time shortly after the window appears.
// The report can be edited, saved, copied and printed.
class FormWuCha : public QDialog {
    Q_OBJECT
public:
    // settings holds the one-variable selection and the error baseline; it cannot change
    // while this modal window is open. Tests pass a fixed day for the date line.
    FormWuCha(Prompts& prompts, const SharedSettings& settings, QWidget* parent = nullptr,
              std::function<QDate()> today = &QDate::currentDate);

    // The decimals chosen, kept for the next opening and the project file; and such a choice
    // made the one the first report takes.
    DecimalsChoices choices() const;
    void applyChoices(const DecimalsChoices& choices);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    QLayout* buildTitleRow();
    void decimalsChosen();

    const SharedSettings& m_settings;
    Prompts& m_prompts;
    std::function<QDate()> m_today;
    int m_decimals = 0;   // 0 until the first report
    int m_firstItem = -1; // the decimals the first report takes; -1: the default

    QComboBox* m_comboWei = nullptr;
    QPlainTextEdit* m_textB = nullptr;
    QTimer* m_timerB = nullptr;
};

} // namespace tabulix
