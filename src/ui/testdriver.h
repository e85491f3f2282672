// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/platform/prompts.h"

#include <QObject>
#include <QStringList>

#include <deque>
#include <optional>

namespace tabulix {

class FormXgChuLi;

// The hidden test hook of the program: when the environment variable TABULIX_TEST_DRIVER
// names a script, the program answers its questions and makes its edits from that script and
// reports on standard output, so that a test can run the real program, kill it at any moment
// and look at what it left. Without the variable nothing of this exists for the user.
//
// Script lines, run in order:
//   answer N              the next question gets button N (0 = Yes / 保存, 1 = No / 不保存)
//   recovery-delay MS MAX the recovery file is written MS after a change, MAX after the first
//   recovery-pace BYTES MS  each recovery write goes out in pieces with a pause between them
//   edit ROW COLUMN TEXT  the user types TEXT into a cell (prints "edit K", K counting from 1)
//   click NAME            the button with that object name is pressed
//   pause MS              nothing happens for MS
//   wait-recovery         until the recovery writer is idle
//   dump PATH             the window's project written to PATH (prints "dumped")
//   quit                  the main window is closed
// Reports: "ready", "edit K", "recovery ok", "recovery failed: WHY", "chunk", "message: TEXT".
std::optional<QStringList> TestDriverScript();

// Answers from the script's queue; messages are printed.
class ScriptedPrompts final : public Prompts {
public:
    void inform(QWidget* parent, const UserMessage& message) override;
    bool askYesNo(QWidget* parent, const UserMessage& question) override;
    int askChoice(QWidget* parent, const UserMessage& question, const QStringList& buttons) override;
    QString openFileName(QWidget*, const FileDialogRequest&) override { return {}; }
    QString saveFileName(QWidget*, const FileDialogRequest&) override { return {}; }
    bool choosePrinter(QWidget*, QPrinter&) override { return false; }
    std::optional<QSize> askPictureSize(QWidget*, QSize) override { return std::nullopt; }
    void openDocument(const QString&) override {}

    std::deque<int> answers;

private:
    int nextAnswer(int fallback);
};

class TestDriver : public QObject {
    Q_OBJECT
public:
    TestDriver(FormXgChuLi& window, ScriptedPrompts& prompts, QStringList script);

    // The lines that set the program up (answers, recovery delay), before the window's
    // recovery starts.
    void prepare();
    // The rest, one line per turn of the event loop.
    void start();

private:
    void runNext();

    FormXgChuLi& m_window;
    ScriptedPrompts& m_prompts;
    QStringList m_script;
    int m_next = 0;
    int m_edits = 0;
};

// One line on standard output, at once.
void ReportLine(const QString& line);

} // namespace tabulix
