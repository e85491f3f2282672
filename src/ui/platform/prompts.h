// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/usermessage.h"
#include "drawing/figureexport.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>

class QPrinter;
class QWidget;

namespace tabulix {

// What a file dialog is opened with. fileName is the name it proposes.
struct FileDialogRequest {
    QString title;
    QString filter; // in the "描述|*.txt" form of the data-file dialog
    QString defaultSuffix;
    QString initialFolder;
    QString fileName;
};

// A choice among a few named items (the sheets of a workbook).
struct ChoiceRequest {
    QString title;
    QString label;
    QStringList items;
};

// Every message box, question and file dialog of the windows goes through this, so that
// tests can answer them. A window never opens a QMessageBox or QFileDialog itself. The shell
// open goes through it too, so that a test run never starts a browser.
class Prompts {
public:
    virtual ~Prompts() = default;
    virtual void inform(QWidget* parent, const UserMessage& message) = 0;
    // Yes: true.
    virtual bool askYesNo(QWidget* parent, const UserMessage& question) = 0;
    // A question with buttons of its own, in order, the last one cancelling: the index of the
    // button chosen; closing the box without one chooses the last. Unless replaced, every
    // question is cancelled, so that a program that asks nobody never loses work by it.
    virtual int askChoice(QWidget* parent, const UserMessage& question, const QStringList& buttons);
    // The chosen file, or an empty text when the user cancelled.
    virtual QString openFileName(QWidget* parent, const FileDialogRequest& request) = 0;
    virtual QString saveFileName(QWidget* parent, const FileDialogRequest& request) = 0;
    // The print dialog on printer, preset by the caller; false when the user cancelled.
    virtual bool choosePrinter(QWidget* parent, QPrinter& printer) = 0;
    // Width and height in pixels for a picture that leaves the program, starting at proposed;
    // nothing when the user cancelled.
    virtual std::optional<QSize> askPictureSize(QWidget* parent, QSize proposed) = 0;
    // The format, size, style and overlays of a figure for a report, starting at proposed and
    // offering what offer says; nothing when the user cancelled (as prompts that never wait for
    // a person answer unless they say otherwise).
    virtual std::optional<FigureExportChoice>
    askFigureExport(QWidget* parent, const FigureExportChoice& proposed, const FigureExportOffer& offer);
    // A web address or file for the desktop's default program (OpenDocument unless replaced).
    virtual void openDocument(const QString& target);
    // The index of the chosen item, or nothing when the user cancelled. Unless replaced, the
    // first item: for programs that never wait for a person.
    virtual std::optional<int> chooseItem(QWidget* parent, const ChoiceRequest& request);
};

// Real dialogs: QMessageBox without an icon, Qt's own file dialogs.
class WidgetPrompts final : public Prompts {
public:
    void inform(QWidget* parent, const UserMessage& message) override;
    bool askYesNo(QWidget* parent, const UserMessage& question) override;
    int askChoice(QWidget* parent, const UserMessage& question, const QStringList& buttons) override;
    QString openFileName(QWidget* parent, const FileDialogRequest& request) override;
    QString saveFileName(QWidget* parent, const FileDialogRequest& request) override;
    bool choosePrinter(QWidget* parent, QPrinter& printer) override;
    std::optional<QSize> askPictureSize(QWidget* parent, QSize proposed) override;
    std::optional<int> chooseItem(QWidget* parent, const ChoiceRequest& request) override;
    std::optional<FigureExportChoice> askFigureExport(QWidget* parent, const FigureExportChoice& proposed,
                                                      const FigureExportOffer& offer) override;
};

// Prompts for programs that never wait for a person (the screenshot tool, the benchmarks):
// messages go to the log function when one is given, questions get the answer given (No
// unless told), dialogs are cancelled and nothing is opened.
class SilentPrompts final : public Prompts {
public:
    enum class Answer { No, Yes };
    explicit SilentPrompts(Answer answer = Answer::No, std::function<void(const UserMessage&)> log = {})
        : m_answer(answer), m_log(std::move(log))
    {
    }
    void inform(QWidget*, const UserMessage& message) override
    {
        if (m_log)
            m_log(message);
    }
    bool askYesNo(QWidget* parent, const UserMessage& question) override
    {
        inform(parent, question);
        return m_answer == Answer::Yes;
    }
    QString openFileName(QWidget*, const FileDialogRequest&) override { return {}; }
    QString saveFileName(QWidget*, const FileDialogRequest&) override { return {}; }
    bool choosePrinter(QWidget*, QPrinter&) override { return false; }
    std::optional<QSize> askPictureSize(QWidget*, QSize) override { return std::nullopt; }
    void openDocument(const QString&) override {}

private:
    Answer m_answer;
    std::function<void(const UserMessage&)> m_log;
};

} // namespace tabulix
