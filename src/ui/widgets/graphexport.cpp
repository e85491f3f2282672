// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/graphexport.h"

#include "drawing/figurepainter.h"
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

#include <cmath>

namespace tabulix {
namespace {

// Takes a figure of a fit out of the program through a picture file, the clipboard or a printer.
// The functions for a plain GraphPicture first wrap it in a Figure, so they share the save, copy
// and print helpers with those for a FigureSource. The two attach functions hang a menu on a
// button, and its actions ask for the figure at the moment they are chosen. Saving and exporting
// put their questions to the user before writing, and a cancelled prompt ends the action with
// nothing written.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(GraphExport)
};

constexpr double ScreenDpi = 96;

// The menu is the context object of the connection, so run and whatever it captured go away with
// the menu.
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

Figure FigureOfPicture(const GraphPicture& picture)
{
    Figure figure;
    figure.windowPicture = picture;
    return figure;
}

// The question is put only when the file exists. It concerns the final path, which may have gained
// a suffix after the file dialog closed and so name another file than the one picked there.
bool MayWrite(QWidget* parent, Prompts& prompts, const QString& path)
{
    return !QFileInfo::exists(path) ||
           prompts.askYesNo(parent,
                            {Texts::tr("是否覆盖？"), Texts::tr("该图片文件已经存在！是否覆盖此文件？")});
}

// WriteFigure gives back a reason only when it fails, so a successful save passes without a
// message.
void Write(QWidget* parent, Prompts& prompts, const Figure& figure, const QString& path,
           const FigureExport& file)
{
    if (const std::optional<QString> reason = WriteFigure(figure, path, file))
        prompts.inform(parent, {ProgramTitle(), Texts::tr("图片没有保存成功！"), *reason});
}

void SaveFigure(QWidget* parent, Prompts& prompts, const Figure& figure)
{
    const QString chosen = prompts.saveFileName(parent, {Texts::tr("保存图片"),
                                                         Texts::tr("图片 PNG、SVG、PDF|*.png *.svg *.pdf"),
                                                         QStringLiteral(".png"),
                                                         {},
                                                         Texts::tr("相关分析图.png")});
    if (chosen.isEmpty())
        return;
    const QString path = WithPictureSuffix(chosen);
    if (!MayWrite(parent, prompts, path))
        return;
    const std::optional<QSize> size = prompts.askPictureSize(parent, ProposedPixelSize(figure));
    if (!size)
        return;
    // The format is dereferenced unchecked because WithPictureSuffix has left a path that has one:
    // "fit" arrives here as "fit.png".
    Write(parent, prompts, figure, path,
          {*PictureFormatOf(path), QSizeF(*size), SizeUnit::Pixels, ScreenDpi});
}

void CopyFigure(const Figure& figure)
{
    QGuiApplication::clipboard()->setImage(RenderFigureImage(figure, ProposedPixelSize(figure), ScreenDpi));
}

void PrintFigure(QWidget* parent, Prompts& prompts, const Figure& figure)
{
    QPrinter printer(QPrinter::HighResolution);
    // Set before the dialog, A4 landscape is a proposal the user can change; the page is measured
    // after the dialog, from the layout settled there.
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Landscape);
    if (!prompts.choosePrinter(parent, printer))
        return;
    QPainter painter(&printer);
    // PaintFigure gets the page in two measures: the viewport in printer dots to draw into, and
    // the size in points for what has a fixed print size. At 1200 dpi an inch is 1200 dots but
    // still 72 points.
    const QRectF page = printer.pageLayout().paintRect(QPageLayout::Point);
    PaintFigure(painter, figure, QRectF(painter.viewport()), page.size());
}

QString SuffixOf(PictureFormat format)
{
    switch (format) {
    case PictureFormat::Png:
        return QStringLiteral(".png");
    case PictureFormat::Svg:
        return QStringLiteral(".svg");
    case PictureFormat::Pdf:
        return QStringLiteral(".pdf");
    }
    return QStringLiteral(".png");
}

} // namespace

void SaveGraphPicture(QWidget* parent, Prompts& prompts, const GraphPicture& picture)
{
    SaveFigure(parent, prompts, FigureOfPicture(picture));
}

void CopyGraphPicture(const GraphPicture& picture)
{
    CopyFigure(FigureOfPicture(picture));
}

void PrintGraphPicture(QWidget* parent, Prompts& prompts, const GraphPicture& picture)
{
    PrintFigure(parent, prompts, FigureOfPicture(picture));
}

void AttachPictureExport(QPushButton& button, Prompts& prompts, std::function<const GraphPicture&()> picture)
{
    auto* menu = new QMenu(&button);
    menu->setObjectName(button.objectName() + QStringLiteral("_menu"));
    // The window is looked up once, here, so the button must already sit in its window. The
    // actions hold prompts by reference, so it has to outlive the menu.
    QWidget* parent = button.window();
    AddAction(*menu, QStringLiteral("SavePicture"), Texts::tr("保存图片…"),
              [parent, &prompts, picture] { SaveGraphPicture(parent, prompts, picture()); });
    AddAction(*menu, QStringLiteral("CopyPicture"), Texts::tr("复制图片"),
              [picture] { CopyGraphPicture(picture()); });
    AddAction(*menu, QStringLiteral("PrintPicture"), Texts::tr("打印图片…"),
              [parent, &prompts, picture] { PrintGraphPicture(parent, prompts, picture()); });
    button.setMenu(menu);
}

void ExportFigure(QWidget* parent, Prompts& prompts, const FigureSource& source)
{
    const std::optional<FigureExportChoice> choice =
        prompts.askFigureExport(parent, source.proposal(), source.offer());
    if (!choice)
        return;
    const QString suffix = SuffixOf(choice->file.format);
    // The filter offers just the format settled in the export dialog; for ".pdf" it reads
    // "PDF|*.pdf".
    const QString chosen =
        prompts.saveFileName(parent, {QCoreApplication::translate("FigureExport", "导出图片"),
                                      suffix.mid(1).toUpper() + QStringLiteral("|*") + suffix,
                                      suffix,
                                      {},
                                      QCoreApplication::translate("FigureExport", "相关分析图") + suffix});
    if (chosen.isEmpty())
        return;
    // With PDF chosen, "fit.PDF" stays as it is and "fit.png" becomes "fit.png.pdf", so the name's
    // ending agrees with the format written.
    const QString path = chosen.endsWith(suffix, Qt::CaseInsensitive) ? chosen : chosen + suffix;
    if (!MayWrite(parent, prompts, path))
        return;
    // The figure is made only now, so a cancelled export never builds one.
    Write(parent, prompts, source.make(*choice), path, choice->file);
}

// Each action keeps its own copy of source, so the functions in it, and what they refer to, must
// stay valid as long as the button's menu.
void AttachFigureExport(QPushButton& button, Prompts& prompts, FigureSource source)
{
    auto* menu = new QMenu(&button);
    menu->setObjectName(button.objectName() + QStringLiteral("_menu"));
    QWidget* parent = button.window();
    AddAction(*menu, QStringLiteral("SavePicture"), Texts::tr("保存图片…"),
              [parent, &prompts, source] { SaveFigure(parent, prompts, source.shown()); });
    AddAction(*menu, QStringLiteral("ExportPicture"),
              QCoreApplication::translate("FigureExport", "导出图片（报告用）…"),
              [parent, &prompts, source] { ExportFigure(parent, prompts, source); });
    AddAction(*menu, QStringLiteral("CopyPicture"), Texts::tr("复制图片"),
              [source] { CopyFigure(source.shown()); });
    AddAction(*menu, QStringLiteral("PrintPicture"), Texts::tr("打印图片…"),
              [parent, &prompts, source] { PrintFigure(parent, prompts, source.shown()); });
    button.setMenu(menu);
}

} // namespace tabulix
