// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/windowchoices.h"
#include "drawing/nonlinearfigure.h"
#include "nonlinear/nlwindow.h"
#include "ui/widgets/backgroundrun.h"

#include <QDialog>

#include <memory>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace tabulix {

class FigureControls;
class GraphView;
class Prompts;

// The window "非线性拟合", the program's own: a catalogue model or a typed formula fitted by
// nonlinear least squares to chosen columns, with starting values (automatic or typed),
// fixed parameters, weights and the level of the intervals; the fit and "比较所有模型" run on
// a worker with progress and a cancel; the picture, the statistics table and the report.
class FormNonlinearFit : public QDialog {
    Q_OBJECT
public:
    // data: a copy of the read data; yColumn and xColumn: the selection the window opens with
    // (xColumn 0: the row numbers).
    FormNonlinearFit(Prompts& prompts, std::shared_ptr<const DataMatrix> data, int yColumn, int xColumn,
                     QWidget* parent = nullptr);
    // The points of the graph window alone: Y against one X, no column to choose.
    FormNonlinearFit(Prompts& prompts, NonlinearData points, QWidget* parent = nullptr);

    bool isRunning() const;
    const GraphPicture& picture() const;

    // What the window chose, which the main window keeps (also in a project file) and gives
    // back when the window opens again on data of the same shape.
    NonlinearWindowChoices choices() const;
    void applyChoices(const NonlinearWindowChoices& choices);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    struct ParameterRow {
        QString startText;
        bool automatic = true;
        bool fixed = false;
    };

    void buildControls(int yColumn, int xColumn);
    QWidget* buildDataGroup(int yColumn, int xColumn);
    QWidget* buildModelGroup();
    QWidget* buildParameterGroup();
    QWidget* buildSettingsGroup();
    QLayout* buildButtons();
    void connectControls();

    NonlinearData currentData() const;
    std::optional<NonlinearChoices> readChoices(bool withParameters);
    void refreshParameters();
    void parameterEdited(int row, int column);
    void weightsChosen();

    void fitClicked();
    void compareClicked();
    void start(bool compare);
    void cancelRun();
    void showRunning(bool running);
    void showOutcome();
    void rankedModelChosen(int item);
    void showChosen();
    void listChosenModel();
    void showPointsAlone();
    const NonlinearRun& shownRun() const;
    NonlinearFigureChoices figureChoices() const;
    void showFigure();
    Figure exportedFigure(const FigureExportChoice& choice) const;
    FigureExportChoice proposedExport() const;
    FigureExportOffer exportOffer() const;

    Prompts& m_prompts;
    std::shared_ptr<const DataMatrix> m_data; // null: m_points is all there is
    NonlinearData m_points;
    NonlinearWindowOutcome m_outcome;
    bool m_filling = false; // the table is being written by the window, not edited

    QComboBox* m_yColumn = nullptr;
    QListWidget* m_xColumns = nullptr;
    QRadioButton* m_modelChoice = nullptr;
    QRadioButton* m_formulaChoice = nullptr;
    QComboBox* m_modelList = nullptr;
    QLineEdit* m_formulaBox = nullptr;
    QTableWidget* m_parameters = nullptr;
    QComboBox* m_weights = nullptr;
    QComboBox* m_sigmaColumn = nullptr;
    QComboBox* m_level = nullptr;
    QPushButton* m_fitButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QPushButton* m_compareButton = nullptr;
    QPushButton* m_pictureExport = nullptr;
    QPushButton* m_reportExport = nullptr;
    QLabel* m_status = nullptr;
    GraphView* m_picture = nullptr;
    FigureControls* m_figureControls = nullptr;
    QComboBox* m_rankedModels = nullptr;
    QPlainTextEdit* m_report = nullptr;
    BackgroundRun<NonlinearWindowOutcome> m_run{*this, [this] { showOutcome(); }}; // last member
};

} // namespace tabulix
