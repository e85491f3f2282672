// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/windowchoices.h"

#include <QDialog>

class QComboBox;
class QTimer;

namespace tabulix {

class GridModel;
class Prompts;
class SpreadsheetView;
struct DataMatrix;

// The statistics window: eleven descriptive figures of every data column in a grid, at the
// decimals the user chooses, filled for the first time shortly after the window appears.
class FormTongJi : public QDialog {
    Q_OBJECT
public:
    // data is read at every fill; it cannot change while this modal window is open.
    FormTongJi(Prompts& prompts, const DataMatrix& data, QWidget* parent = nullptr);

    // The decimals chosen, kept for the next opening and the project file; and such a choice
    // made the one the first fill takes.
    DecimalsChoices choices() const;
    void applyChoices(const DecimalsChoices& choices);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    QLayout* buildTitleRow();
    void buildSheet();
    void decimalsChosen();
    void fillGrid(const QString& pattern);
    void copyGrid();

    const DataMatrix& m_data;
    Prompts& m_prompts;
    QString m_pattern;    // the current number pattern, "0" for the most digits
    int m_firstItem = -1; // the decimals the first fill takes; -1: the default

    QComboBox* m_comboWei = nullptr;
    GridModel* m_model = nullptr;
    SpreadsheetView* m_sheetB = nullptr;
    QTimer* m_timerB = nullptr;
};

} // namespace tabulix
