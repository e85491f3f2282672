// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "regression/fitstatistics.h"

#include <QFrame>
#include <QString>

#include <optional>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace tabulix {

class Prompts;

// The program's panel "统计详情" under a fit's window: the heading with the level of the
// intervals, the table of the parameters (parameter, value, SE, t, p, interval) and the
// figures of the fit, with copy as TSV and export. It shows what tabulix-cli --stats prints,
// from the same texts. Hidden until its toggle (toggleButton(), placed by the window where it
// moves none of the window's own controls) asks for it; the window grows below its controls
// (or beside them, for a window already too tall for a screen with the panel below) to make
// room, so that the panel covers none of them.
// Controls: StatisticsPanel, StatisticsHeading, StatisticsLevel, StatisticsTable,
// StatisticsFigures, StatisticsCopy, StatisticsExport, StatisticsToggle.
class StatisticsPanel : public QFrame {
    Q_OBJECT
public:
    enum class Placement { Below, Beside };
    StatisticsPanel(Prompts& prompts, QWidget* parent, Placement placement = Placement::Below);

    // The checkable button that shows and hides the panel, parented to parent.
    QPushButton* toggleButton(QWidget* parent);

    // The record to show (nothing: missing says why there is none).
    void showStatistics(const std::optional<FitStatistics>& statistics, const QString& missing = {});
    const std::optional<FitStatistics>& statistics() const { return m_statistics; }
    ConfidenceLevel level() const;

private:
    void showLevel();
    void fitTableHeight();
    void setOpen(bool open);
    QString text() const;

    Prompts& m_prompts;
    Placement m_placement;
    std::optional<FitStatistics> m_statistics;
    QString m_missing;
    QLabel* m_heading = nullptr;
    QComboBox* m_level = nullptr;
    QTableWidget* m_table = nullptr;
    QPlainTextEdit* m_figures = nullptr;
    QPushButton* m_copy = nullptr;
    QPushButton* m_export = nullptr;
    QPushButton* m_toggle = nullptr;
};

} // namespace tabulix
