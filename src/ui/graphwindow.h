// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/graphdrawing.h"
#include "analysis/graphpoints.h"
#include "analysis/windowchoices.h"
#include "core/dayclock.h"
#include "drawing/figureexport.h"
#include "drawing/graphfigure.h"

#include <QDate>
#include <QDialog>

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QGridLayout;

namespace tabulix {

class AccuracyStrip;
class FigureControls;
class StatisticsPanel;
class GraphView;
class Prompts;

// The one-variable regression window: the points of a Y column against an X column, the
// chosen catalogue function fitted and drawn, hand-set axes and parameters, and the ranking
// report of every function. Opened without points it shows catalogue functions with
// parameters the user types.
class FormXgFenXi : public QDialog {
    Q_OBJECT
public:
    // settings: the one-variable selection and the error baseline, read at load only. Tests
    // pass a clock of their own for the computing time and a fixed day for the report's date.
    FormXgFenXi(Prompts& prompts, const SharedSettings& settings, QWidget* parent = nullptr,
                DayClock clock = SystemDayClock, std::function<QDate()> today = &QDate::currentDate);

    const GraphPicture& picture() const;
    // The picture as shown, with the program's overlays or in the publication style.
    const Figure& figure() const;

    // What the user chose, kept for the next opening and the project file; and such choices
    // put back (when they were made on the same points), followed by a drawing.
    GraphChoices choices() const;
    void applyChoices(const GraphChoices& choices);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // One end of an axis: its label, 《, box and 》.
    struct AxisEnd {
        QLineEdit* box = nullptr;
        QPushButton* down = nullptr;
        QPushButton* up = nullptr;
    };

    void buildControls();
    QLayout* buildTitleRow();
    QWidget* buildPicture();
    QFrame* buildReportPanel(QWidget* parent);
    QLayout* buildSettings();
    void addAxisRows(QGridLayout& grid, int& row, bool vertical);
    AxisEnd addAxisEnd(QGridLayout& grid, int row, const QString& letter, const QString& name,
                       const QString& boxTip);
    void addParameterRows(QGridLayout& grid, int& row);
    QLayout* buildButtons();
    void connectControls();
    void load();

    void loadPoints();
    void orderClicked();
    void functionChosen();
    void draw();
    void showDrawing(const GraphDrawing& drawing);
    void showFigure();
    std::optional<FigureSigma> sigmaOf(int column) const;
    FigureChoices figureChoices() const;
    Figure exportedFigure(const FigureExportChoice& choice) const;
    FigureExportChoice proposedExport() const;
    FigureExportOffer exportOffer() const;
    GraphDrawingRequest readDrawing() const;
    void rankingClicked();
    void backgroundClicked();
    void customAxisToggled(bool vertical);
    void handSetToggled();
    void nonlinearFitClicked();

    Prompts& m_prompts;
    const SharedSettings& m_settings;
    DayClock m_clock;
    std::function<QDate()> m_today;
    bool m_dataMode = false;
    GraphPoints m_points;
    double m_T = 0; // the window's T, which a failed measurement keeps
    GraphBackground m_background = GraphBackground::LightOrange;
    QString m_report; // what the report's export takes: our AICc table, the report, the notes

    QLabel* m_labelName = nullptr;
    QLineEdit* m_textBT = nullptr;
    GraphView* m_pictSC = nullptr;
    QLineEdit* m_textShow = nullptr;
    FigureControls* m_figureControls = nullptr;
    // The last drawing, what it was drawn from and with which points.
    GraphPoints m_drawnPoints;
    bool m_drawnSwapped = false;
    GraphDrawingRequest m_drawnRequest;
    GraphDrawing m_drawing;
    AccuracyStrip* m_accuracy = nullptr;
    StatisticsPanel* m_statistics = nullptr;
    QFrame* m_frameRead = nullptr;
    QPlainTextEdit* m_rankingTable = nullptr; // ours: the functions by AICc, above the report
    QPlainTextEdit* m_textRead = nullptr;
    QLabel* m_labelMiao = nullptr;
    QPushButton* m_dcButPrRead = nullptr;
    QPushButton* m_dcButYinCang = nullptr;

    QLineEdit* m_textSuBT = nullptr;
    QLineEdit* m_textHengBT = nullptr;
    QLabel* m_labelFn01 = nullptr;
    QLabel* m_labelQn = nullptr;
    QLabel* m_labelFn02 = nullptr;
    QCheckBox* m_checkShunXu = nullptr;
    QComboBox* m_comboBS = nullptr;
    QCheckBox* m_checkZhouMing = nullptr;
    QCheckBox* m_checkLianXian = nullptr;
    QComboBox* m_comboYG = nullptr;
    QCheckBox* m_checkYo = nullptr;
    AxisEnd m_y9, m_yo;
    QComboBox* m_comboXG = nullptr;
    QCheckBox* m_checkXo = nullptr;
    AxisEnd m_x9, m_xo;
    QCheckBox* m_checkHanShu = nullptr;
    QComboBox* m_comboFx = nullptr;
    QLabel* m_labelFx = nullptr;
    QCheckBox* m_checkCs = nullptr;
    QComboBox* m_comboDieJia = nullptr;
    std::array<QPushButton*, 4> m_commMin{};
    std::array<QLineEdit*, 4> m_textCS{};
    std::array<QPushButton*, 4> m_commMax{};

    QPushButton* m_dcButFenXi = nullptr;
    QPushButton* m_dcButRead = nullptr;
    QPushButton* m_dcButPrint = nullptr;
    QPushButton* m_dcButExit = nullptr;
    QPushButton* m_nonlinearFit = nullptr; // our own: the window 非线性拟合 on these points
};

} // namespace tabulix
