// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/prompts.h"

#include "ui/platform/shellopen.h"
#include "ui/widgets/figureexportdialog.h"

#include <algorithm>
#include <vector>

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>

namespace tabulix {
namespace {

// Turns the program's requests for messages, answers, files and sizes into modal Qt dialogs and
// reduces each outcome to a plain value. ShowBox serves the fixed-button boxes and RunFileDialog
// both file questions, which differ only in their accept mode. A cancelled dialog comes back as an
// empty text, false, nullopt or the last button's index, so callers must test the result before
// using it. The base-class defaults show no dialog: they cancel, take the first item, or pass a
// document on to the desktop.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Prompts)
};

QString MessageText(const UserMessage& message)
{
    return message.detail.isEmpty() ? message.text : message.text + QStringLiteral("\n\n") + message.detail;
}

// exec returns the pressed standard button as an int, so the cast holds only for boxes built from
// standard buttons; askChoice has captions of its own and reads clickedButton instead.
QMessageBox::StandardButton ShowBox(QWidget* parent, const UserMessage& message,
                                    QMessageBox::StandardButtons buttons)
{
    QMessageBox box(QMessageBox::NoIcon, message.title, MessageText(message), buttons, parent);
    box.setObjectName(QStringLiteral("MessageBox"));
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

// "文本文件( .txt)|*.txt" → "文本文件( .txt) (*.txt)", the form Qt's dialog reads; further
// "description|patterns" pairs become further filters, patterns joined by ';' as in
// "*.csv;*.tsv".
QString QtFilter(const QString& filter)
{
    const QStringList parts = filter.split(u'|');
    // Without a '|' there is no pair to convert, so the text goes to the dialog as it stands; an
    // empty filter takes this path too.
    if (parts.size() < 2)
        return filter;
    QStringList filters;
    // Steps through description and patterns two at a time and drops an odd part left at the end.
    // "CSV|*.csv;*.tsv|All|*" becomes "CSV (*.csv *.tsv);;All (*)". The patterns are copied first
    // because replace changes the string in place.
    for (qsizetype k = 0; k + 1 < parts.size(); k += 2)
        filters.append(parts.at(k) + QStringLiteral(" (") + QString(parts.at(k + 1)).replace(u';', u' ') +
                       u')');
    return filters.join(QStringLiteral(";;"));
}

QString RunFileDialog(QWidget* parent, const FileDialogRequest& request, QFileDialog::AcceptMode mode)
{
    // The data files' folder is a drive letter on the systems the files come from; elsewhere
    // the dialog starts at home.
    const QString folder = QDir(request.initialFolder).exists() ? request.initialFolder : QDir::homePath();
    QFileDialog dialog(parent, request.title, folder, QtFilter(request.filter));
    // Qt wants this option set before the dialog's other properties are changed, so it comes
    // first.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode);
    // AnyFile lets a save name a file that does not exist yet; opening accepts only one that does.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // The overwrite question is the program's own, asked after the dialog.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // ".txt" and "txt" both give the suffix "txt", which Qt appends to a typed name that has none.
    dialog.setDefaultSuffix(request.defaultSuffix.startsWith(u'.') ? request.defaultSuffix.mid(1)
                                                                   : request.defaultSuffix);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    // An accepted dialog without a file counts as cancelled too, which keeps constFirst below off
    // an empty list.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QSpinBox* MakePixelBox(const QString& name, int value, QWidget* parent)
{
    // Below 100 pixels nothing of the picture can be read; above 10000 a PNG grows past what
    // a printer or a document wants.
    constexpr int MinPixels = 100;
    constexpr int MaxPixels = 10000;
    auto* box = new QSpinBox(parent);
    box->setObjectName(name);
    // The range must come before the value: a new spin box spans 0 to 99 and would cut 800 down to
    // 99. With the clamp, a proposal of 20 starts at 100 and one of 20000 at 10000.
    box->setRange(MinPixels, MaxPixels);
    box->setValue(std::clamp(value, MinPixels, MaxPixels));
    return box;
}

} // namespace

void WidgetPrompts::inform(QWidget* parent, const UserMessage& message)
{
    ShowBox(parent, message, QMessageBox::Ok);
}

bool WidgetPrompts::askYesNo(QWidget* parent, const UserMessage& question)
{
    // Closing the box counts as No, because Qt makes the only button with the No role the escape
    // button.
    return ShowBox(parent, question, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

// Finds the answer by looking up the clicked button's pointer in added, which keeps the order of
// the list. The order on screen may differ, since Qt arranges buttons by role and platform style.
int WidgetPrompts::askChoice(QWidget* parent, const UserMessage& question, const QStringList& buttons)
{
    QMessageBox box(QMessageBox::NoIcon, question.title, MessageText(question), QMessageBox::NoButton,
                    parent);
    box.setObjectName(QStringLiteral("MessageBox"));
    std::vector<QPushButton*> added;
    for (qsizetype k = 0; k < buttons.size(); ++k) {
        const bool last = k + 1 == buttons.size();
        added.push_back(
            box.addButton(buttons.at(k), last ? QMessageBox::RejectRole : QMessageBox::AcceptRole));
    }
    if (!added.empty()) {
        box.setDefaultButton(added.front());
        // Esc and the window's close button now report the last button. A single button is both
        // default and escape.
        box.setEscapeButton(added.back());
    }
    box.exec();
    const auto chosen = std::find(added.begin(), added.end(), box.clickedButton());
    // Of three buttons the second gives 1, and a click that matches none gives 2, the cancelling
    // one. An empty list gives -1.
    return chosen == added.end() ? static_cast<int>(buttons.size()) - 1
                                 : static_cast<int>(chosen - added.begin());
}

QString WidgetPrompts::openFileName(QWidget* parent, const FileDialogRequest& request)
{
    return RunFileDialog(parent, request, QFileDialog::AcceptOpen);
}

QString WidgetPrompts::saveFileName(QWidget* parent, const FileDialogRequest& request)
{
    return RunFileDialog(parent, request, QFileDialog::AcceptSave);
}

bool WidgetPrompts::choosePrinter(QWidget* parent, QPrinter& printer)
{
    // The dialog works on the caller's printer itself, so the settings the user accepts are in it
    // on return.
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

std::optional<QSize> WidgetPrompts::askPictureSize(QWidget* parent, QSize proposed)
{
    // Parent of the boxes and the layout, so they are destroyed with it at the end of the
    // function; the sizes are read before that.
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("PictureSizeDialog"));
    dialog.setWindowTitle(Texts::tr("图片大小"));
    auto* layout = new QFormLayout(&dialog);
    QSpinBox* width = MakePixelBox(QStringLiteral("PictureWidth"), proposed.width(), &dialog);
    QSpinBox* height = MakePixelBox(QStringLiteral("PictureHeight"), proposed.height(), &dialog);
    layout->addRow(Texts::tr("宽度（像素）："), width);
    layout->addRow(Texts::tr("高度（像素）："), height);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addRow(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return QSize(width->value(), height->value());
}

std::optional<FigureExportChoice> WidgetPrompts::askFigureExport(QWidget* parent,
                                                                 const FigureExportChoice& proposed,
                                                                 const FigureExportOffer& offer)
{
    FigureExportDialog dialog(proposed, offer, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.choice();
}

std::optional<FigureExportChoice> Prompts::askFigureExport(QWidget*, const FigureExportChoice&,
                                                           const FigureExportOffer&)
{
    return std::nullopt;
}

int Prompts::askChoice(QWidget* parent, const UserMessage& question, const QStringList& buttons)
{
    Q_UNUSED(parent);
    Q_UNUSED(question);
    return static_cast<int>(buttons.size()) - 1;
}

void Prompts::openDocument(const QString& target)
{
    OpenDocument(target);
}

std::optional<int> Prompts::chooseItem(QWidget*, const ChoiceRequest& request)
{
    // An empty list has no first item, so the answer is nothing rather than an index past the end.
    return request.items.isEmpty() ? std::nullopt : std::optional<int>(0);
}

// getItem returns the text, not its position, so the text is looked up again; of two items with
// equal text the first index is returned. Accepting an empty list yields an empty text that is not
// found, which also becomes nullopt.
std::optional<int> WidgetPrompts::chooseItem(QWidget* parent, const ChoiceRequest& request)
{
    bool ok = false;
    const QString item =
        QInputDialog::getItem(parent, request.title, request.label, request.items, 0, false, &ok);
    if (!ok)
        return std::nullopt;
    const qsizetype index = request.items.indexOf(item);
    return index < 0 ? std::nullopt : std::optional<int>(static_cast<int>(index));
}

} // namespace tabulix
