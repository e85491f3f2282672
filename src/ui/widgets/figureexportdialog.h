// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drawing/figureexport.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QSpinBox;

namespace tabulix {

// The export of a fit's picture for a report: format, size in the format's unit (millimetres
// for PDF and SVG, pixels and dpi for PNG), style, overlays, marker size and line width. For
// every window that draws a fit (the graph window, the nonlinear fit's): the caller says what
// its figure can offer. Controls: ExportFormat, ExportWidth, ExportHeight, ExportUnit,
// ExportDpi, ExportStyle, ExportConfidence, ExportPrediction, ExportLevel, ExportResiduals,
// ExportResidualKind, ExportErrorBars, ExportMarkerSize, ExportLineWidth and ExportProblem.
class FigureExportDialog : public QDialog {
    Q_OBJECT
public:
    FigureExportDialog(const FigureExportChoice& proposed, const FigureExportOffer& offer,
                       QWidget* parent = nullptr);

    FigureExportChoice choice() const;

private:
    void formatChosen();
    void styleChosen();
    void checkSize();
    FigureExport file() const;

    FigureExport m_file;
    QComboBox* m_format = nullptr;
    QDoubleSpinBox* m_width = nullptr;
    QDoubleSpinBox* m_height = nullptr;
    QLabel* m_unit = nullptr;
    QSpinBox* m_dpi = nullptr;
    QComboBox* m_style = nullptr;
    QCheckBox* m_confidence = nullptr;
    QCheckBox* m_prediction = nullptr;
    QComboBox* m_level = nullptr;
    QCheckBox* m_residuals = nullptr;
    QComboBox* m_residualKind = nullptr;
    QCheckBox* m_errorBars = nullptr;
    QDoubleSpinBox* m_markerSize = nullptr;
    QDoubleSpinBox* m_lineWidth = nullptr;
    QLabel* m_problem = nullptr;
    QPushButton* m_ok = nullptr;
};

} // namespace tabulix
