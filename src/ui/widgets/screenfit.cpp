// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/screenfit.h"

#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace tabulix {
namespace {

const QString ScrollName = QStringLiteral("ScreenScroll");

// What the window system adds around a window. Before a window is shown its frame is not
// known; this is about what desktops draw (a title bar of 30 to 40 pixels, thin borders).
QMargins FrameReserve(const QWidget& window)
{
    const QMargins typical(8, 40, 8, 8);
    const QRect frame = window.frameGeometry();
    const QRect inner = window.geometry();
    const QMargins known(inner.left() - frame.left(), inner.top() - frame.top(),
                         frame.right() - inner.right(), frame.bottom() - inner.bottom());
    return QMargins(std::max(typical.left(), known.left()), std::max(typical.top(), known.top()),
                    std::max(typical.right(), known.right()), std::max(typical.bottom(), known.bottom()));
}

QRect FreeArea(const QWidget& window)
{
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1920, 1080);
}

QScrollArea* ScreenScroll(QWidget& window)
{
    return window.findChild<QScrollArea*>(ScrollName, Qt::FindDirectChildrenOnly);
}

QScrollArea* MakeScroll(QWidget* parent, QWidget* content)
{
    auto* scroll = new QScrollArea(parent);
    scroll->setObjectName(ScrollName);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    return scroll;
}

// The window's controls move into a scroll area that takes their place.
QScrollArea* WrapInScroll(QWidget& window)
{
    if (auto* main = qobject_cast<QMainWindow*>(&window)) {
        QWidget* central = main->takeCentralWidget();
        QScrollArea* scroll = MakeScroll(main, central);
        main->setCentralWidget(scroll);
        return scroll;
    }
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("ScreenContent"));
    // Taking the layout moves the widgets it holds along with it.
    content->setLayout(window.layout());
    QScrollArea* scroll = MakeScroll(&window, content);
    auto* outer = new QVBoxLayout(&window);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
    return scroll;
}

} // namespace

QSize ScreenRoom(const QWidget& window)
{
    return FreeArea(window).marginsRemoved(FrameReserve(window)).size();
}

QWidget& WindowContent(QWidget& window)
{
    if (QScrollArea* scroll = ScreenScroll(window))
        return *scroll->widget();
    if (auto* main = qobject_cast<QMainWindow*>(&window); main && main->centralWidget())
        return *main->centralWidget();
    return window;
}

void FitToScreen(QWidget& window, QSize wanted)
{
    const QSize room = ScreenRoom(window);
    QScrollArea* scroll = ScreenScroll(window);
    if (!scroll && wanted.width() <= room.width() && wanted.height() <= room.height()) {
        window.setFixedSize(wanted);
        return;
    }
    if (!scroll)
        scroll = WrapInScroll(window);
    // The content keeps the size its layout asked for: its minimum alone would leave out the
    // lines that wrapped labels take, and squeeze the controls together.
    scroll->widget()->setMinimumSize(wanted);
    // Each scroll bar that shows takes room of its own across the content.
    QSize size = wanted;
    const int barWidth = scroll->verticalScrollBar()->sizeHint().width();
    const int barHeight = scroll->horizontalScrollBar()->sizeHint().height();
    if (size.height() > room.height()) {
        size.setHeight(room.height());
        size.rwidth() += barWidth;
    }
    if (size.width() > room.width()) {
        size.setWidth(room.width());
        size.setHeight(std::min(size.height() + barHeight, room.height()));
    }
    window.setFixedSize(size);
}

void PlaceOnScreen(QWidget& window, bool atTop)
{
    const QRect area = FreeArea(window);
    const QMargins frame = FrameReserve(window);
    const QSize outer = window.size().grownBy(frame);
    const int x = area.x() + std::max(0, (area.width() - outer.width()) / 2);
    const int y = atTop ? area.y() : area.y() + std::max(0, (area.height() - outer.height()) / 2);
    window.move(x, y);
}

} // namespace tabulix
