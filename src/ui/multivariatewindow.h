// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/multivariate.h"
#include "analysis/windowchoices.h"
#include "core/dayclock.h"
#include "ui/widgets/backgroundrun.h"

#include <QDate>
#include <QDialog>

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace tabulix {

class AccuracyStrip;
class StatisticsPanel;
class Prompts;
struct SharedSettings;

// The multivariate window: one frame per data column with its part in the fit (Y, used),
// its term kind and option and, after a run, its coefficient; R, S and the report. The run
// goes to a worker on the window's copy of the data, with a progress trail and a cancel.
class FormXgDuoYuan : public QDialog {
    Q_OBJECT
public:
    // workspace: the copy PrepareMultivariate took of the data; settings gets the error
    // baseline chosen in the window, which a run reads. Tests pass a clock of their own for the
    // computing time and a fixed day for the report's date.
    FormXgDuoYuan(Prompts& prompts, MultivariateWorkspace workspace, SharedSettings& settings,
                  QWidget* parent = nullptr, DayClock clock = SystemDayClock,
                  std::function<QDate()> today = &QDate::currentDate);

    bool isRunning() const;

    // What the user chose, kept for the next opening and the project file; and such choices
    // put back when they were made on data of the same shape (a kind the data refuses now
    // stays linear).
    MultivariateWindowChoices choices() const;
    void applyChoices(const MultivariateWindowChoices& choices);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    struct ColumnControls {
        QGroupBox* frame = nullptr;
        QCheckBox* checkCS = nullptr;
        QCheckBox* checkYX = nullptr;
        QComboBox* comboFx = nullptr;
        QComboBox* comboCS = nullptr;
        QLineEdit* textName = nullptr;
        QLineEdit* textCS = nullptr;
    };

    // What the result controls show; a cancelled run puts back what they showed before it.
    struct ResultDisplay {
        std::array<QString, MaxColumns + 1> coefficientTexts; // TextCS(1…24)
        QString rText;
        QString sText;
        QString resultLabel; // LabelXgShow
        QString labelRead;
        QString report; // TextRead
        QString time;   // LabelMiao
        bool reportShown = false;
        bool exportEnabled = false;
        AccuracyNotice accuracy;                 // the strip under the figures
        std::optional<FitStatistics> statistics; // the panel 统计详情
    };

    void buildControls();
    QWidget* buildColumnArea();
    QGroupBox* buildColumnFrame(int column, QWidget* parent);
    QGroupBox* buildReportFrame(QWidget* parent);
    QLayout* buildResultRow();
    QLayout* buildCommandRow();
    void connectControls();

    MultivariateChoices readChoices() const;
    void showChoices(const MultivariateChoices& choices);
    void showTermCount(const MultivariateChoices& choices);
    ResultDisplay readResultDisplay() const;
    void showResultDisplay(const ResultDisplay& display);
    void resetResult();
    void restoreDefaults();

    void columnUsedClicked(int column, bool ticked);
    void yColumnClicked(int column, bool ticked);
    void kindChosen(int column, int kind);
    void optionChosen();
    void defaultsClicked();
    void runClicked();
    void cancelRun();
    void showRunning(bool running);
    void advanceTrail();
    void showStep();
    void showCoefficient(int column, const QString& text);
    void showRun();

    Prompts& m_prompts;
    const MultivariateWorkspace m_workspace;
    SharedSettings& m_settings;
    DayClock m_clock;
    std::function<QDate()> m_today;
    QString m_instructions; // LabelRead as the window loaded
    QString m_trail;        // the ProgressTrail of the run
    int m_stepsToSkip = 0;
    double m_runStart = 0.0;
    ResultDisplay m_beforeRun;

    std::array<ColumnControls, MaxColumns + 1> m_columns{}; // [1…24]
    QWidget* m_columnArea = nullptr;
    QLabel* m_labelRead = nullptr;
    QLabel* m_label02 = nullptr;
    QLabel* m_label04 = nullptr;
    QLabel* m_labelRR = nullptr;
    QLabel* m_labelQQ = nullptr;
    QLineEdit* m_textRR = nullptr;
    QLineEdit* m_textQQ = nullptr;
    QLabel* m_labelXgShow = nullptr;
    QComboBox* m_comboWCX = nullptr;
    QComboBox* m_comboWei = nullptr;
    QPushButton* m_dcButFenXi = nullptr;
    QPushButton* m_dcButMoRen = nullptr;
    QPushButton* m_dcButCancel = nullptr;
    QGroupBox* m_frameRead = nullptr;
    QPlainTextEdit* m_textRead = nullptr;
    QLabel* m_labelMiao = nullptr;
    QPushButton* m_dcButYinCang = nullptr;
    QPushButton* m_dcButPrint = nullptr;
    AccuracyStrip* m_accuracy = nullptr;
    StatisticsPanel* m_statistics = nullptr;
    AccuracyNotice m_accuracyShown; // what m_accuracy shows, for a cancelled run to put back
    BackgroundRun<MultivariateRun> m_run{*this, [this] { showRun(); }}; // last member
};

} // namespace tabulix
