// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/windowchoices.h"
#include "drawing/graphfigure.h"

#include <QFrame>

#include <utility>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;

namespace tabulix {

// The program's own controls for a fit's picture, beside the window's: the publication style,
// the confidence and prediction bands at a level, the residual panel and the error bars from
// a σ column. Everything is off when the window opens. Controls: FigurePublication,
// FigureConfidence, FigurePrediction, FigureLevel, FigureResiduals, FigureResidualKind,
// FigureSigmaY and FigureSigmaX, in the frame FigureControls.
class FigureControls : public QFrame {
    Q_OBJECT
public:
    explicit FigureControls(QWidget* parent = nullptr);

    // The columns the σ lists offer (data column number and name) after "无"; without any the
    // lists are hidden.
    void setSigmaColumns(const std::vector<std::pair<int, QString>>& columns);

    FigureStyle style() const;
    FigureOverlays overlays() const;
    int ySigmaColumn() const; // 0: none
    int xSigmaColumn() const;

    // The controls as a window keeps them; applyChoices sets what the lists offer (a σ
    // column that is not offered stays "无") and signals changed() once.
    FigureControlChoices choices() const;
    void applyChoices(const FigureControlChoices& choices);

    // Why the fit's record cannot give what was asked (empty: nothing to say).
    void showNote(const QString& note);

Q_SIGNALS:
    // Any of the controls changed: the picture is to be drawn again with them.
    void changed();

private:
    QCheckBox* m_publication = nullptr;
    QCheckBox* m_confidence = nullptr;
    QCheckBox* m_prediction = nullptr;
    QComboBox* m_level = nullptr;
    QCheckBox* m_residuals = nullptr;
    QComboBox* m_residualKind = nullptr;
    QLabel* m_sigmaLabel = nullptr;
    QComboBox* m_ySigma = nullptr;
    QLabel* m_xSigmaLabel = nullptr;
    QComboBox* m_xSigma = nullptr;
    QLabel* m_note = nullptr;
};

} // namespace tabulix
