// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workspace/snapshothistory.h"

#include <QMainWindow>

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLayout;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace tabulix {

class GridModel;
class Prompts;
class SpreadsheetView;
struct ReadSummary;
struct ReadNotice;
struct FlowOutcome;

// The main window: the raw-data grid, the read button, the counts and the Y and X lists,
// the data-file buttons and every launch button.
class FormXgChuLi : public QMainWindow {
    Q_OBJECT
public:
    explicit FormXgChuLi(Prompts& prompts, QWidget* parent = nullptr);
    ~FormXgChuLi() override;

    // The load after its dialog: what the load button does with the chosen file, and what a
    // file dropped on the window gets.
    void loadDataFile(const QString& fileName);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void buildControls();
    QLayout* buildTitleRow(QWidget* parent);
    QLayout* buildOptionRow(QWidget* parent);
    QLayout* buildFileButtons(QWidget* parent);
    QFrame* buildReadFrame(QWidget* parent);
    QFrame* buildAnalysisFrame(QWidget* parent);
    QFrame* buildToolFrame(QWidget* parent);
    QScrollArea* buildNoticeArea(QWidget* parent);
    void connectControls();
    void load();

    void ReadData();
    void ResetReadState();
    void showReadSummary(const ReadSummary& summary);
    void showNotice(const ReadNotice& notice);
    void showHistory();
    void gridChanged();
    // Runs the program's writes to the grid as one undo step with one change notification.
    void editGrid(const QString& undoText, const std::function<void()>& writes);

    void saveClicked();
    void loadClicked();
    void restoreClicked();
    void clearClicked();
    void showFlowMessage(const FlowOutcome& outcome);

    void oneVariableClicked();
    void errorAnalysisClicked();
    void multivariateClicked();
    void combinedClicked();
    void statisticsClicked();
    void determinantClicked(int button);
    void functionViewClicked();
    void applyErrorBaseline();

    Prompts& m_prompts;
    SnapshotHistory m_history;
    QString m_dataFileName; // the file dialog proposes the last name within a run

    GridModel* m_model = nullptr;
    SpreadsheetView* m_sheet = nullptr;

    QLabel* m_labelName = nullptr;
    QLabel* m_labelRead = nullptr;
    QComboBox* m_comboWCX = nullptr;
    QComboBox* m_comboFgf = nullptr;
    QCheckBox* m_checkIdF = nullptr;
    QCheckBox* m_checkPId = nullptr;
    QLabel* m_rowCount = nullptr;
    QLabel* m_validColumns = nullptr;
    QLabel* m_redundantColumns = nullptr;
    QLabel* m_notice = nullptr; // what the last read or load did that a user may not expect
    QScrollArea* m_noticeArea = nullptr;
    QComboBox* m_comboYZ = nullptr;
    QComboBox* m_comboXZ = nullptr;

    QPushButton* m_dcButTiQu = nullptr;
    QPushButton* m_dcButBaoCun = nullptr;
    QPushButton* m_dcButHuiFu = nullptr;
    QPushButton* m_dcButClear = nullptr;
    QPushButton* m_dcButDuQv = nullptr;
    QPushButton* m_dcBut002Yuan = nullptr;
    QPushButton* m_dcButWuCha = nullptr;
    QPushButton* m_dcButTongJi = nullptr;
    QPushButton* m_dcButHunYuan = nullptr;
    QPushButton* m_dcButDuoYuan = nullptr;
    std::array<QPushButton*, 8> m_dcButHls{};
    QPushButton* m_dcButZhiShi = nullptr;
    QPushButton* m_dcButFangCheng = nullptr;
    QPushButton* m_dcButHanShu = nullptr;
    QPushButton* m_dcButJiSuan = nullptr;
};

} // namespace tabulix
