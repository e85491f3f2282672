// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/graphexport.h"

#include "drawing/graphpainter.h"
#include "ui/platform/prompts.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>

namespace tabulix {
namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(GraphExport)
};

QAction* AddAction(QMenu& menu, const QString& name, const QString& text, std::function<void()> run)
{
    QAction* action = menu.addAction(text);
    action->setObjectName(name);
    QObject::connect(action, &QAction::triggered, &menu, std::move(run));
    return action;
}

// A name without one of the three extensions is saved as PNG.
QString WithPictureSuffix(const QString& path)
{
    return PictureFormatOf(path) ? path : path + QStringLiteral(".png");
}

} // namespace

void SaveGraphPicture(QWidget* parent, Prompts& prompts, const GraphPicture& picture)
{
    const QString chosen = prompts.saveFileName(parent, {Texts::tr("保存图片"),
                                                         Texts::tr("图片 PNG、SVG、PDF|*.png *.svg *.pdf"),
                                                         QStringLiteral(".png"),
                                                         {},
                                                         Texts::tr("相关分析图.png")});
    if (chosen.isEmpty())
        return;
    const QString path = WithPictureSuffix(chosen);
    if (QFileInfo::exists(path) &&
        !prompts.askYesNo(parent,
                          {Texts::tr("是否覆盖？"), Texts::tr("该图片文件已经存在！是否覆盖此文件？")}))
        return;
    const std::optional<QSize> size =
        prompts.askPictureSize(parent, QSize(ExportPictureWidth, ExportPictureHeight));
    if (!size)
        return;
    if (const std::optional<QString> reason = WriteGraphPicture(picture, path, *size))
        prompts.inform(parent, {ProgramTitle(), Texts::tr("图片没有保存成功！"), *reason});
}

void CopyGraphPicture(const GraphPicture& picture)
{
    QGuiApplication::clipboard()->setImage(
        RenderGraphImage(picture, QSize(ExportPictureWidth, ExportPictureHeight)));
}

void PrintGraphPicture(QWidget* parent, Prompts& prompts, const GraphPicture& picture)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Landscape);
    if (!prompts.choosePrinter(parent, printer))
        return;
    QPainter painter(&printer);
    PaintGraph(painter, picture, QRectF(painter.viewport()));
}

void AttachPictureExport(QPushButton& button, Prompts& prompts, std::function<const GraphPicture&()> picture)
{
    auto* menu = new QMenu(&button);
    menu->setObjectName(button.objectName() + QStringLiteral("_menu"));
    QWidget* parent = button.window();
    AddAction(*menu, QStringLiteral("SavePicture"), Texts::tr("保存图片…"),
              [parent, &prompts, picture] { SaveGraphPicture(parent, prompts, picture()); });
    AddAction(*menu, QStringLiteral("CopyPicture"), Texts::tr("复制图片"),
              [picture] { CopyGraphPicture(picture()); });
    AddAction(*menu, QStringLiteral("PrintPicture"), Texts::tr("打印图片…"),
              [parent, &prompts, picture] { PrintGraphPicture(parent, prompts, picture()); });
    button.setMenu(menu);
}

} // namespace tabulix
