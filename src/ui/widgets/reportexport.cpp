// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/reportexport.h"

#include "core/crlf.h"
#include "ui/platform/fonts.h"
#include "ui/platform/prompts.h"
#include "workspace/filebytes.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QPageLayout>
#include <QPrinter>
#include <QPushButton>
#include <QTextDocument>

namespace tabulix {
namespace {

// Sends a report's text to a file, the clipboard or a printer, in each case after WithLfLineEnds
// has settled its line ends. AttachReportExport ties the three ways to a button's menu, whose
// actions ask for the text only when chosen. The actions hold prompts by reference, so it must
// live as long as the menu can be used.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ReportExport)
};

// Adds the last line feed only where it is lacking, so an empty report becomes a single line feed.
QString WithLfLineEnds(QString text)
{
    text = ToLf(std::move(text));
    if (!text.endsWith(u'\n'))
        text += u'\n';
    return text;
}

// The menu is the connection's context, so run can no longer be called once the menu is gone.
QAction* AddAction(QMenu& menu, const QString& name, const QString& text, std::function<void()> run)
{
    QAction* action = menu.addAction(text);
    action->setObjectName(name);
    QObject::connect(action, &QAction::triggered, &menu, std::move(run));
    return action;
}

} // namespace

void SaveReportText(QWidget* parent, Prompts& prompts, const QString& report, const QString& fileName)
{
    const QString path = prompts.saveFileName(
        parent,
        {Texts::tr("保存报告"), Texts::tr("文本文件( .txt)|*.txt"), QStringLiteral(".txt"), {}, fileName});
    // An empty path ends the save without a message.
    if (path.isEmpty())
        return;
    if (QFileInfo::exists(path) &&
        !prompts.askYesNo(parent,
                          {Texts::tr("是否覆盖？"), Texts::tr("该文本文件已经存在！是否覆盖此文件？")}))
        return;
    // A value here is the reason the write failed; nullopt means success, which is not announced.
    if (const std::optional<QString> reason = WriteFileAtomically(path, WithLfLineEnds(report).toUtf8())) {
        UserMessage failure = SaveFailure();
        failure.detail = *reason;
        prompts.inform(parent, failure);
    }
}

void CopyReportText(const QString& report)
{
    QGuiApplication::clipboard()->setText(WithLfLineEnds(report));
}

void PrintReportText(QWidget* parent, Prompts& prompts, const QString& report)
{
    QPrinter printer;
    printer.setPageOrientation(QPageLayout::Portrait);
    if (!prompts.choosePrinter(parent, printer))
        return;
    QTextDocument document;
    document.setDefaultFont(ProgramFont());
    document.setPlainText(WithLfLineEnds(report));
    document.print(&printer);
}

void AttachReportExport(QPushButton& button, Prompts& prompts, std::function<QString()> report,
                        const QString& fileName, const QString& actionPrefix)
{
    auto* menu = new QMenu(&button);
    menu->setObjectName(button.objectName() + QStringLiteral("_menu"));
    // Looked up once: if the button later moves to another window, the prompts still get this one
    // as parent.
    QWidget* parent = button.window();
    AddAction(*menu, actionPrefix + QStringLiteral("SaveReport"), Texts::tr("保存为文本文件…"),
              [parent, &prompts, report, fileName] { SaveReportText(parent, prompts, report(), fileName); });
    AddAction(*menu, actionPrefix + QStringLiteral("CopyReport"), Texts::tr("复制到剪贴板"),
              [report] { CopyReportText(report()); });
    AddAction(*menu, actionPrefix + QStringLiteral("PrintReport"), Texts::tr("打印…"),
              [parent, &prompts, report] { PrintReportText(parent, prompts, report()); });
    button.setMenu(menu);
}

} // namespace tabulix
