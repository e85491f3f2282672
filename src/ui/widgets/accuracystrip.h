// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "regression/fitaccuracy.h"

#include <QFrame>

class QLabel;
class QPushButton;

namespace tabulix {

// The strip under a fit's figures that says when they cannot be trusted: the warning, the
// figures of the reference solve and a button that copies them. Hidden while there is
// nothing to say. Its controls: FrameJingDu, LabelJingDu and dcButFuZhiCanKao.
class AccuracyStrip : public QFrame {
    Q_OBJECT
public:
    explicit AccuracyStrip(QWidget* parent = nullptr);

    void showNotice(const AccuracyNotice& notice);

private:
    QLabel* m_label = nullptr;
    QPushButton* m_copy = nullptr;
    QString m_referenceFigures;
};

} // namespace tabulix
