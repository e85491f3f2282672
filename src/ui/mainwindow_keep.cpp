// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's part in keeping the user's work: the question before work is lost, the
// project file and the recovery file after a crash. The rules themselves live in project/.
#include "ui/mainwindow.h"

#include "analysis/windowchoices.h"
#include "project/recovery.h"
#include "ui/combinedwindow.h"
#include "ui/errorreportwindow.h"
#include "ui/graphwindow.h"
#include "ui/multivariatewindow.h"
#include "ui/nonlinearwindow.h"
#include "ui/platform/prompts.h"
#include "ui/platform/waitpointer.h"
#include "ui/statisticswindow.h"
#include "ui/widgets/gridmodel.h"
#include "ui/widgets/pushbutton.h"
#include "ui/widgets/toolwindow.h"
#include "workspace/datamatrix.h"
#include "workspace/filebytes.h"
#include "workspace/separatoritems.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QHBoxLayout>
#include <QSessionManager>
#include <QTimer>

namespace tabulix {
namespace {

// Returns an empty array when the file can't be opened, so openFile's content check then works on
// no bytes. At most 256 bytes are read, however large the file is.
QByteArray FileHead(const QString& fileName)
{
    constexpr qint64 HeadBytes = 256;
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.read(HeadBytes) : QByteArray();
}

} // namespace

QLayout* FormXgChuLi::buildProjectButtons(QWidget* parent)
{
    // Ours, at the end of the option row: the row's stretch gives them their room, so every
    // given control keeps its place.
    m_saveProject = new PushButton(QStringLiteral("SaveProjectButton"), tr("保存工程"), parent);
    m_saveProject->setToolTip(tr("把表格、各项设置和各分析窗口的选择保存为工程文件（.tbx）"));
    m_openProject = new PushButton(QStringLiteral("OpenProjectButton"), tr("打开工程"), parent);
    m_openProject->setToolTip(tr("打开工程文件，恢复表格、各项设置和各分析窗口的选择"));
    // The row is created without a parent, so it belongs to the caller until it is added to
    // another layout. The buttons already belong to parent.
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_saveProject);
    row->addWidget(m_openProject);
    return row;
}

void FormXgChuLi::saveClicked()
{
    saveData();
}

// Compares a fresh copy of the grid with what m_saved holds. Only the grid counts: a changed
// checkbox, list or window choice alone is not unsaved work.
bool FormXgChuLi::hasUnsavedWork() const
{
    return m_saved.hasUnsavedWork(TakeGridContent(*m_model));
}

// Takes the grid as it stands now as the saved state, so call it after the grid has its final
// content. The scheduled recovery write then finds no unsaved work and removes the recovery file.
void FormXgChuLi::markSaved(DocumentKind kind, const QString& path)
{
    m_saved.markSaved(TakeGridContent(*m_model), kind, path);
    scheduleRecovery();
}

// The caller has to ask hasUnsavedWork before the write-back and pass the answer in; afterwards
// the grid already differs from the saved state. With false, nothing moves and the work stays
// unsaved.
void FormXgChuLi::keepSavedAcrossWriteBack(bool wasSaved)
{
    if (wasSaved)
        m_saved.rebase(TakeGridContent(*m_model));
}

bool FormXgChuLi::confirmUnsavedWork()
{
    if (!hasUnsavedWork())
        return true;
    // The order has to match the labels passed to askChoice, whose result is compared with these
    // values.
    enum Button { Save, Discard, Cancel };
    const int chosen =
        m_prompts.askChoice(this, UnsavedWorkQuestion(), {tr("保存"), tr("不保存"), tr("取消")});
    switch (chosen) {
    case Save:
        // The last saved or opened kind decides which save runs. A cancelled or failed save is not
        // Done, so the caller stops and the work stays in the grid.
        return (m_saved.kind() == DocumentKind::Project ? saveProject() : saveData()) == FlowStatus::Done;
    case Discard:
        return true;
    default:
        return false;
    }
}

void FormXgChuLi::closeEvent(QCloseEvent* event)
{
    if (!m_closing && !confirmUnsavedWork()) {
        event->ignore();
        return;
    }
    // From here on a further close asks nothing.
    m_closing = true;
    if (m_recoverySession) {
        m_recoveryTimer->stop();
        // The writer has to be gone before finish, or a write still running could touch the
        // session's file after it. With the writer null, scheduleRecovery and writeRecovery do
        // nothing.
        m_recoveryWriter.reset(); // waits for a write that runs
        m_recoverySession->finish();
        // Keeps a second close event from finishing the session twice.
        m_recoverySession = nullptr;
    }
    QMainWindow::closeEvent(event);
}

void FormXgChuLi::commitData(QSessionManager& manager)
{
    if (m_closing || !hasUnsavedWork() || !manager.allowsInteraction())
        return; // without a question the recovery file keeps the work
    const bool goOn = confirmUnsavedWork();
    // Ends the interaction phase that allowsInteraction opened, whatever the answer was.
    manager.release();
    // The question has been answered, so the closeEvent that follows must not ask it again.
    if (goOn)
        m_closing = true;
    else
        manager.cancel();
}

MainChoices FormXgChuLi::mainChoices() const
{
    MainChoices main;
    main.labelsOnRead = m_checkIdF->isChecked();
    main.labelsOnSave = m_checkPId->isChecked();
    main.separator = m_comboFgf->currentText();
    main.errorBaseline = m_comboWCX->currentText();
    // There is no separate flag for a finished read: the enabled state of this button stands for
    // it. Without a read both items are stored as -1, which applyProject skips.
    main.read = m_dcBut002Yuan->isEnabled();
    main.yItem = main.read ? m_comboYZ->currentIndex() : -1;
    main.xItem = main.read ? m_comboXZ->currentIndex() : -1;
    return main;
}

Project FormXgChuLi::currentProject() const
{
    // A window's choices enter m_windowChoices when it finishes, so those of a window still open
    // are not in here yet.
    return {TakeGridContent(*m_model), mainChoices(), m_windowChoices};
}

// Replaces the grid and all choices without asking; callers have to settle unsaved work first. The
// grid goes in before ReadData, which would otherwise read the old content.
void FormXgChuLi::applyProject(const Project& project)
{
    const MainChoices& main = project.main;
    editGrid(tr("打开工程"), [&] { PutGridContent(*m_model, project.grid); });
    m_checkIdF->setChecked(main.labelsOnRead);
    m_checkPId->setChecked(main.labelsOnSave);
    const int baseline = ErrorBaselineItems().indexOf(main.errorBaseline);
    // A name that is not in the list gives -1 and falls back to the default entry.
    m_comboWCX->setCurrentIndex(baseline >= 0 ? baseline : DefaultErrorBaselineIndex());
    applyErrorBaseline();
    if (main.read) {
        ReadData();
        // Uses the lists as they are after the read. With 3 entries, a stored 2 is selected, while
        // 3 or -1 leaves the selection as the read set it.
        if (main.yItem >= 0 && main.yItem < m_comboYZ->count())
            m_comboYZ->setCurrentIndex(main.yItem);
        if (main.xItem >= 0 && main.xItem < m_comboXZ->count())
            m_comboXZ->setCurrentIndex(main.xItem);
    }
    // After the read, which puts the separator back to ",".
    const int separator = DataSeparatorItems().indexOf(main.separator);
    m_comboFgf->setCurrentIndex(separator >= 0 ? separator : 0);
    // Replaced as a whole, so choices of the previous project don't survive in windows this one
    // says nothing about.
    m_windowChoices = project.windows;
}

void FormXgChuLi::saveProjectClicked()
{
    saveProject();
}

FlowStatus FormXgChuLi::saveProject()
{
    const QString fileName =
        m_prompts.saveFileName(this, {SaveProjectDialogTitle(), ProjectFileFilter(), ProjectFileExtension(),
                                      DataFileInitialFolder(), m_projectFileName});
    if (fileName.isEmpty())
        return FlowStatus::Cancelled;
    // Remembered before the write, so a failed or refused save proposes the same name next time.
    m_projectFileName = fileName;
    // Saving over the project it came from, unchanged since, needs no question.
    const bool ownFile = m_saved.isUnchangedCurrentFile(fileName);
    FlowOutcome outcome;
    {
        WaitPointer wait;
        outcome = SaveProjectFile(fileName, currentProject(), [&] {
            if (ownFile)
                return true;
            UserMessage question = ProjectOverwriteQuestion();
            // The detail tells what changed on disk since the last save or load, and stays empty
            // when there is nothing to tell.
            question.detail = m_saved.changedOnDisk(fileName).value_or(QString());
            return m_prompts.askYesNo(this, question);
        });
    }
    if (outcome.status == FlowStatus::Done)
        markSaved(DocumentKind::Project, fileName);
    showFlowMessage(outcome);
    return outcome.status;
}

void FormXgChuLi::openProjectClicked()
{
    if (!confirmUnsavedWork())
        return;
    const QString fileName =
        m_prompts.openFileName(this, {OpenProjectDialogTitle(), ProjectFileFilter() + tr("|所有文件|*"),
                                      ProjectFileExtension(), DataFileInitialFolder(), m_projectFileName});
    if (!fileName.isEmpty())
        openProjectFile(fileName);
}

// Callers ask about unsaved work first. When no project comes back, the grid, the remembered name
// and the saved state stay as they were.
void FormXgChuLi::openProjectFile(const QString& fileName)
{
    ProjectOpening opening;
    {
        WaitPointer wait;
        opening = OpenProjectFile(fileName);
        if (opening.project) {
            m_projectFileName = fileName;
            applyProject(*opening.project);
            // Has to follow applyProject, because it records the grid's current content as saved.
            markSaved(DocumentKind::Project, fileName);
        }
    }
    // Tested apart from the project, so a message can also come with a successful opening. It is
    // shown once the wait pointer is gone.
    if (opening.message)
        m_prompts.inform(this, *opening.message);
}

void FormXgChuLi::openFile(const QString& fileName)
{
    if (!confirmUnsavedWork())
        return;
    // Either sign is enough. A file with the project extension goes this way even when its content
    // doesn't look like a project, so it is never loaded as data.
    if (fileName.endsWith(ProjectFileExtension(), Qt::CaseInsensitive) ||
        LooksLikeProject(FileHead(fileName))) {
        openProjectFile(fileName);
        return;
    }
    m_dataFileName = fileName;
    loadDataFile(fileName);
}

template <class Window, class Choices>
void FormXgChuLi::showWithChoices(Window* window, const char* name,
                                  std::optional<Choices> (*fromObject)(const QJsonObject&))
{
    const QString key = QLatin1String(name);
    // A window without stored choices yields an empty object here, and fromObject decides whether
    // that gives any choices.
    if (const std::optional<Choices> choices = fromObject(m_windowChoices.value(key).toObject()))
        window->applyChoices(*choices);
    connect(window, &QDialog::finished, this,
            [this, window, key] { m_windowChoices.insert(key, ChoicesObject(window->choices())); });
    ShowToolWindow(window);
}

// The template's body is in this source file, so each window type used elsewhere needs its
// instantiation here; without one, the link fails.
template void FormXgChuLi::showWithChoices(FormXgFenXi*, const char*,
                                           std::optional<GraphChoices> (*)(const QJsonObject&));
template void FormXgChuLi::showWithChoices(FormXgDuoYuan*, const char*,
                                           std::optional<MultivariateWindowChoices> (*)(const QJsonObject&));
template void FormXgChuLi::showWithChoices(FormXgHunYuan*, const char*,
                                           std::optional<CombinedWindowChoices> (*)(const QJsonObject&));
template void FormXgChuLi::showWithChoices(FormTongJi*, const char*,
                                           std::optional<DecimalsChoices> (*)(const QJsonObject&));
template void FormXgChuLi::showWithChoices(FormWuCha*, const char*,
                                           std::optional<DecimalsChoices> (*)(const QJsonObject&));
template void FormXgChuLi::showWithChoices(FormNonlinearFit*, const char*,
                                           std::optional<NonlinearWindowChoices> (*)(const QJsonObject&));

void FormXgChuLi::keepRecovery(RecoverySession& session)
{
    m_recoverySession = &session;
    m_recoveryTimer = new QTimer(this);
    m_recoveryTimer->setSingleShot(true);
    m_recoveryTimer->setInterval(m_recoveryDelay);
    connect(m_recoveryTimer, &QTimer::timeout, this, &FormXgChuLi::writeRecovery);
    m_recoveryWriter =
        std::make_unique<RecoveryWriter>(session.filePath(), [this](std::optional<QString> failure) {
            // Queued, so recoveryWritten runs in the window's thread whichever thread reports the
            // result, and is dropped if the window is destroyed first.
            QMetaObject::invokeMethod(
                this, [this, failure] { recoveryWritten(failure); }, Qt::QueuedConnection);
        });
    // Comes last, because restoring work already needs the timer and the writer.
    offerRecovery(session);
}

void FormXgChuLi::offerRecovery(RecoverySession& session)
{
    bool restored = false;
    for (const RecoveryCandidate& candidate : session.orphans()) {
        // One restore per start: a second one would replace the grid just restored.
        if (restored) {
            session.letGo(candidate); // offered at the next start
            continue;
        }
        const FileReadResult file = ReadFileBytes(candidate.path);
        ProjectReading reading =
            file.status == FileReadStatus::Read ? ReadProjectBytes(file.bytes) : ProjectReading{};
        if (file.status != FileReadStatus::Read)
            reading.failure = file.reason.isEmpty() ? tr("文件无法读取。") : file.reason;
        // Covers both a file that couldn't be read and one whose bytes are no project. It is set
        // aside, not deleted, and the user is told where and why.
        if (!reading.project) {
            const QString aside = session.setAside(candidate);
            m_prompts.inform(this, DamagedRecoveryMessage(aside, reading.failure));
            continue;
        }
        if (!m_prompts.askYesNo(this, RecoveryQuestion(candidate, *reading.project))) {
            session.discard(candidate);
            continue;
        }
        applyProject(*reading.project);
        restored = true;
        // This program's own file holds the work before the old one goes.
        writeRecovery();
        // The write goes on in the background, so without this wait a crash could come after the
        // old file is discarded and before the new one is complete.
        m_recoveryWriter->waitUntilIdle();
        session.discard(candidate);
    }
}

// Works before keepRecovery too: the delay is stored and the timer takes it over when it is
// created.
void FormXgChuLi::setRecoveryDelay(int milliseconds, int longestMilliseconds)
{
    m_recoveryDelay = milliseconds;
    if (m_recoveryTimer)
        m_recoveryTimer->setInterval(milliseconds);
    m_recoveryLongest = longestMilliseconds;
}

void FormXgChuLi::scheduleRecovery()
{
    if (!m_recoveryWriter)
        return;
    // Each change puts the write off, but never beyond the longest wait after the first
    // change not yet written: a user who types without a pause is kept too.
    if (!m_recoveryPending.isValid())
        m_recoveryPending.start();
    const qint64 left = m_recoveryLongest - m_recoveryPending.elapsed();
    m_recoveryTimer->start(static_cast<int>(std::clamp<qint64>(left, 0, m_recoveryTimer->interval())));
}

void FormXgChuLi::writeRecovery()
{
    if (!m_recoveryWriter)
        return;
    m_recoveryTimer->stop();
    // The next change starts a new longest wait. Without this, the wait would still count from a
    // change that is already written.
    m_recoveryPending.invalidate();
    // One copy serves both the test and the write, so what is judged unsaved is what gets stored.
    GridContent now = TakeGridContent(*m_model);
    if (!m_saved.hasUnsavedWork(now))
        m_recoveryWriter->remove();
    else
        m_recoveryWriter->submit({std::move(now), mainChoices(), m_windowChoices});
}

void FormXgChuLi::recoveryWritten(const std::optional<QString>& failure)
{
    if (m_recoveryObserver)
        m_recoveryObserver(failure);
    if (!failure) {
        m_recoveryFailureShown = false;
        return;
    }
    if (m_recoveryFailureShown)
        return;
    // Set before the message, so a further failure arriving while it is open shows no second one.
    // After failure, failure, success, failure, the user sees two messages: for the first and the
    // last.
    m_recoveryFailureShown = true;
    m_prompts.inform(this, RecoveryWriteFailure(*failure));
}

} // namespace tabulix
