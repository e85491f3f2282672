// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/equations.h"
#include "ui/widgets/backgroundrun.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace tabulix {

class GridModel;
class Prompts;
class SpreadsheetView;

// The equation-system window: n equations Y = A·X1 + B·X2 + … typed or pasted into its own
// sheet, solved by Cramer's rule on a worker. The main window's data is never touched.
class FormFangCheng : public QDialog {
    Q_OBJECT
public:
    explicit FormFangCheng(Prompts& prompts, QWidget* parent = nullptr);
    ~FormFangCheng() override;

    bool isRunning() const;

    // What Ctrl+V on the sheet does with the clipboard's text: the lines fill the user cells
    // from the current cell on, and the list grows to hold them.
    void pasteSystem(const QString& text);

public Q_SLOTS:
    // Closing the window stops a solve.
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Esc during a solve stops the solve and keeps the window open.
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void buildControls();
    QLayout* buildSheetArea();
    int equationCount() const;
    void selectEquationCount(int n);
    void layOut();
    void solveClicked();
    void cancelClicked();
    void showProgress(int done, int total);
    void showOutcome();
    void showRunning(bool running);
    void sheetChanged();

    Prompts& m_prompts;

    GridModel* m_model = nullptr;
    SpreadsheetView* m_sheet = nullptr;
    QComboBox* m_comboFcz = nullptr;
    QPushButton* m_dcButJiSuan = nullptr;
    QPushButton* m_dcButCancel = nullptr;
    QProgressBar* m_progress = nullptr;
    QLabel* m_labelJieGuo = nullptr;
    BackgroundRun<EquationOutcome> m_run{*this, [this] { showOutcome(); }}; // last member
};

} // namespace tabulix
