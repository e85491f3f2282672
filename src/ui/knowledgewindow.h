// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLabel;

namespace tabulix {

class Prompts;

// The knowledge page: what correlation, regression, R, S and T mean, with a worked example,
// its figure and a link to a web search.
class FormZhiShi : public QDialog {
    Q_OBJECT
public:
    explicit FormZhiShi(Prompts& prompts, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void buildControls();
    QLayout* buildTitleRow();
    QLayout* buildDefinitions();
    QLayout* buildExample();

    Prompts& m_prompts;
    QLabel* m_labelA0 = nullptr;
};

} // namespace tabulix
