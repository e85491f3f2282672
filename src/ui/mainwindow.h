// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "project/projectfile.h"
#include "project/savedstate.h"
#include "workspace/snapshothistory.h"

#include <QElapsedTimer>
#include <QJsonObject>
#include <QMainWindow>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLayout;
class QPushButton;
class QScrollArea;
class QSessionManager;
class QTimer;
class QVBoxLayout;

namespace tabulix {

class GridModel;
class Prompts;
class RecoverySession;
class RecoveryWriter;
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

    // The load after its dialog: what the load button does with the chosen file.
    void loadDataFile(const QString& fileName);
    // Asks which sheet when fileName is a workbook of several; 0 for any other file.
    std::optional<int> chooseSheet(const QString& fileName);

    // A file dropped on the window or named on the command line: a project file (known by its
    // content) opens as "打开工程" opens it, any other file loads as the load button loads it.
    // Unsaved work is asked about first.
    void openFile(const QString& fileName);
    void openProjectFile(const QString& fileName); // after its dialog; no question first

    // The grid, the main window's choices and every analysis window's choices, as a project
    // file keeps them.
    Project currentProject() const;
    // The grid holds work that is in no saved file.
    bool hasUnsavedWork() const;

    // Crash recovery: offers what programs that ended without closing left in session's
    // folder, then keeps this window's own recovery file there from now on. session outlives
    // the window.
    void keepRecovery(RecoverySession& session);
    // The desktop is about to end the session: unsaved work is asked about when the desktop
    // allows it, and 取消 keeps the session going.
    void commitData(QSessionManager& manager);
    // Test hook: how long after a change of the grid the recovery file is written.
    void setRecoveryDelay(int milliseconds, int longestMilliseconds);
    RecoveryWriter* recoveryWriter() const { return m_recoveryWriter.get(); }
    // Test hook: told after each write (or removal) of the recovery file, with its failure.
    void setRecoveryObserver(std::function<void(const std::optional<QString>&)> observer)
    {
        m_recoveryObserver = std::move(observer);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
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
    FlowStatus saveData();
    void loadClicked();
    QLayout* buildProjectButtons(QWidget* parent);
    void saveProjectClicked();
    void openProjectClicked();
    FlowStatus saveProject();
    void applyProject(const Project& project);
    MainChoices mainChoices() const;
    // Before work would be lost: asks "数据已修改，是否保存？" when there is unsaved work;
    // true when the caller may go on (no unsaved work, 不保存, or 保存 that saved).
    bool confirmUnsavedWork();
    void markSaved(DocumentKind kind, const QString& path);
    // The read's write-back kept the grid matching its file when it matched before.
    void keepSavedAcrossWriteBack(bool wasSaved);
    template <class Window, class Choices>
    void showWithChoices(Window* window, const char* name,
                         std::optional<Choices> (*fromObject)(const QJsonObject&));
    void offerRecovery(RecoverySession& session);
    void scheduleRecovery();
    void writeRecovery();
    void recoveryWritten(const std::optional<QString>& failure);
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
    void nonlinearFitClicked();
    void applyErrorBaseline();

    Prompts& m_prompts;
    SnapshotHistory m_history;
    QString m_dataFileName; // the file dialog proposes the last name within a run
    QString m_projectFileName;
    SavedState m_saved;
    QJsonObject m_windowChoices; // window name -> what it chose when it last closed
    bool m_closing = false;      // the close was confirmed
    // Crash recovery, once keepRecovery ran.
    RecoverySession* m_recoverySession = nullptr;
    std::unique_ptr<RecoveryWriter> m_recoveryWriter;
    QTimer* m_recoveryTimer = nullptr;
    QElapsedTimer m_recoveryPending; // since the first change not yet in the recovery file
    int m_recoveryDelay = 2'000;     // after the last change; typing goes on meanwhile
    int m_recoveryLongest = 10'000;  // after the first change not yet written
    bool m_recoveryFailureShown = false;
    std::function<void(const std::optional<QString>&)> m_recoveryObserver;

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
    QPushButton* m_saveProject = nullptr;
    QPushButton* m_openProject = nullptr;
    QPushButton* m_nonlinearFit = nullptr; // our own: the window 非线性拟合
};

} // namespace tabulix
