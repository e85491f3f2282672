// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/platform/prompts.h"

#include <QGuiApplication>
#include <QPageLayout>
#include <QPrinter>
#include <QStringList>

#include <deque>
#include <vector>

namespace tabulix::testing {

// Prompts for window tests: records every message box with its buttons and every file
// dialog, answers questions as the test queued them (Yes when none is queued) and returns the
// file names the test set (empty: the user cancelled).
class RecordingPrompts final : public Prompts {
public:
    struct Box {
        UserMessage message;
        QStringList buttons;
        bool waitPointer = false; // the hourglass was showing while the box was open
    };

    void inform(QWidget*, const UserMessage& message) override
    {
        boxes.push_back({message, {QStringLiteral("OK")}, WaitPointerShown()});
    }
    bool askYesNo(QWidget*, const UserMessage& question) override
    {
        boxes.push_back({question, {QStringLiteral("Yes"), QStringLiteral("No")}, WaitPointerShown()});
        if (answers.empty())
            return true;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    int askChoice(QWidget*, const UserMessage& question, const QStringList& buttonTexts) override
    {
        boxes.push_back({question, buttonTexts, WaitPointerShown()});
        if (choices.empty())
            return static_cast<int>(buttonTexts.size()) - 1;
        const int answer = choices.front();
        choices.pop_front();
        return answer;
    }
    QString openFileName(QWidget*, const FileDialogRequest& request) override
    {
        dialogs.push_back(request);
        return openAnswer;
    }
    QString saveFileName(QWidget*, const FileDialogRequest& request) override
    {
        dialogs.push_back(request);
        return saveAnswer;
    }
    bool choosePrinter(QWidget*, QPrinter& printer) override
    {
        ++printDialogs;
        printerLayouts.push_back(printer.pageLayout());
        return false;
    }
    std::optional<QSize> askPictureSize(QWidget*, QSize proposed) override
    {
        pictureSizeProposals.push_back(proposed);
        return pictureSizeAnswer;
    }
    std::optional<FigureExportChoice> askFigureExport(QWidget*, const FigureExportChoice& proposed,
                                                      const FigureExportOffer& offer) override
    {
        figureExportProposals.push_back(proposed);
        figureExportOffers.push_back(offer);
        return figureExportAnswer;
    }
    void openDocument(const QString& target) override { openedDocuments << target; }
    std::optional<int> chooseItem(QWidget*, const ChoiceRequest& request) override
    {
        itemChoices.push_back(request);
        return itemChoiceAnswer;
    }

    std::vector<Box> boxes;
    std::vector<FileDialogRequest> dialogs;
    std::deque<bool> answers;
    std::deque<int> choices; // button indexes for askChoice; none queued: the last (cancel)
    QString openAnswer;
    QString saveAnswer;
    QStringList openedDocuments;
    int printDialogs = 0;                    // always cancelled: a test never prints
    std::vector<QPageLayout> printerLayouts; // as each print dialog was offered
    std::vector<QSize> pictureSizeProposals;
    std::optional<QSize> pictureSizeAnswer; // nothing: the user cancelled
    std::vector<FigureExportChoice> figureExportProposals;
    std::vector<FigureExportOffer> figureExportOffers;
    std::optional<FigureExportChoice> figureExportAnswer; // nothing: the user cancelled
    std::vector<ChoiceRequest> itemChoices;               // the lists chooseItem offered
    std::optional<int> itemChoiceAnswer = 0;              // nothing: the user cancelled

private:
    static bool WaitPointerShown() { return QGuiApplication::overrideCursor() != nullptr; }
};

} // namespace tabulix::testing
