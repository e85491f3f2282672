// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/testdriver.h"

#include "project/durablefile.h"
#include "project/recovery.h"
#include "ui/mainwindow.h"
#include "ui/widgets/gridmodel.h"

#include <QFile>
#include <QPushButton>
#include <QThread>
#include <QTimer>

#include <cstdio>

namespace tabulix {

// Reads a script and plays it against the main window, printing progress. An unset variable gives
// nullopt, while a file that cannot be opened gives an empty script. prepare() goes through all
// lines first for answers and the recovery delay; start() then steps through the same lines by
// timer, where those two commands match no branch and do nothing. Answers wait in one queue and
// are used in the order the questions come, wherever they stand in the script.
std::optional<QStringList> TestDriverScript()
{
    const QString path = qEnvironmentVariable("TABULIX_TEST_DRIVER");
    if (path.isEmpty())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringList();
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

void ReportLine(const QString& line)
{
    const QByteArray bytes = line.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
    // Output to a pipe is buffered in blocks; without the flush a waiting test would not see the
    // line, and killing the program would lose it.
    std::fflush(stdout);
}

void ScriptedPrompts::inform(QWidget*, const UserMessage& message)
{
    ReportLine(QStringLiteral("message: ") + message.text);
}

int ScriptedPrompts::nextAnswer(int fallback)
{
    if (answers.empty())
        return fallback;
    const int answer = answers.front();
    answers.pop_front();
    return answer;
}

bool ScriptedPrompts::askYesNo(QWidget* parent, const UserMessage& question)
{
    inform(parent, question);
    // Button 0 is Yes. With the queue empty the fallback 1 makes the answer No.
    return nextAnswer(1) == 0;
}

int ScriptedPrompts::askChoice(QWidget* parent, const UserMessage& question, const QStringList& buttons)
{
    inform(parent, question);
    return nextAnswer(static_cast<int>(buttons.size()) - 1);
}

TestDriver::TestDriver(FormXgChuLi& window, ScriptedPrompts& prompts, QStringList script)
    : m_window(window), m_prompts(prompts), m_script(std::move(script))
{
    // The observer captures nothing, so it does not depend on the driver's lifetime.
    m_window.setRecoveryObserver([](const std::optional<QString>& failure) {
        ReportLine(failure ? QStringLiteral("recovery failed: ") + *failure : QStringLiteral("recovery ok"));
    });
}

void TestDriver::prepare()
{
    for (const QString& line : m_script) {
        const QStringList words = line.split(u' ', Qt::SkipEmptyParts);
        // value() gives an empty text for a missing word and toInt() makes that 0, so "answer"
        // alone queues button 0.
        if (words.value(0) == u"answer")
            m_prompts.answers.push_back(words.value(1).toInt());
        else if (words.value(0) == u"recovery-delay")
            m_window.setRecoveryDelay(words.value(1).toInt(), words.value(2).toInt());
    }
}

void TestDriver::start()
{
    ReportLine(QStringLiteral("ready"));
    // Puts the first command off until the event loop runs, after start() has returned.
    QTimer::singleShot(0, this, &TestDriver::runNext);
}

void TestDriver::runNext()
{
    if (m_next >= m_script.size())
        return;
    const QString line = m_script.at(m_next++);
    const QStringList words = line.split(u' ', Qt::SkipEmptyParts);
    const QString command = words.value(0);
    int pause = 0;
    if (command == u"edit" && words.size() >= 3) {
        // Taken from the line, not from words, to keep the spaces inside the text: "edit 2 3 a b"
        // writes "a b" to row index 1, column index 2. "edit 2 3" writes an empty text.
        const QString text = line.section(u' ', 3);
        auto* model = m_window.findChild<GridModel*>();
        model->writeUserBlock(words.at(1).toInt() - 1, words.at(2).toInt() - 1, {{text}},
                              QStringLiteral("输入"));
        ReportLine(QStringLiteral("edit %1").arg(++m_edits));
    } else if (command == u"click") {
        if (auto* button = m_window.findChild<QPushButton*>(words.value(1)))
            button->click();
    } else if (command == u"pause") {
        pause = words.value(1).toInt();
    } else if (command == u"recovery-pace") {
        if (RecoveryWriter* writer = m_window.recoveryWriter()) {
            const int pauseMs = words.value(2).toInt();
            // pauseMs is captured by value because the callback can run after this function has
            // returned. The sleep blocks the thread that calls it.
            writer->setPace({.chunkBytes = words.value(1).toInt(), .afterChunk = [pauseMs] {
                                 ReportLine(QStringLiteral("chunk"));
                                 QThread::msleep(static_cast<unsigned long>(pauseMs));
                             }});
        }
    } else if (command == u"wait-recovery") {
        if (RecoveryWriter* writer = m_window.recoveryWriter())
            writer->waitUntilIdle();
    } else if (command == u"dump") {
        // Everything after the first space is the path, so it may contain spaces itself.
        WriteFileDurably(line.section(u' ', 1), WriteProjectBytes(m_window.currentProject()));
        ReportLine(QStringLiteral("dumped"));
    } else if (command == u"quit") {
        m_window.close();
    }
    // Scheduled last, so a command that blocks, such as a click whose handler runs a modal dialog,
    // holds back the next line until it returns. During a pause the event loop keeps running, and
    // with it the program's own timers.
    QTimer::singleShot(pause, this, &TestDriver::runNext);
}

} // namespace tabulix
