// SPDX-License-Identifier: GPL-3.0-or-later
// Every window on the screen it opens on: inside the free area, and each of its controls on
// the screen or brought there by scrolling. ctest runs these tests on a desktop's screen and
// again on a laptop's (1366 × 768) and a small one (1280 × 720), which the offscreen platform
// takes from tests/ui/screens/*.json (QT_QPA_PLATFORM=offscreen:configfile=FILE).

#include "everywindow.h"

#include "regression/fitaccuracy.h"
#include "ui/widgets/accuracystrip.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QLayout>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace tabulix {
namespace {

using testing::ReadMainWindow;

bool IsControl(const QWidget& widget)
{
    return qobject_cast<const QAbstractButton*>(&widget) || qobject_cast<const QComboBox*>(&widget) ||
           qobject_cast<const QLineEdit*>(&widget) || qobject_cast<const QAbstractScrollArea*>(&widget);
}

// A control that lives inside another control (a grid's cell editor, a list's popup, the
// scroll bars of a box) goes with it.
bool InsideAnotherControl(const QWidget& widget, const QWidget& window)
{
    for (const QWidget* parent = widget.parentWidget(); parent && parent != &window;
         parent = parent->parentWidget())
        if (IsControl(*parent) && parent->objectName() != u"ScreenScroll")
            return true;
    return false;
}

// The part of widget that its parents leave on the screen, in global coordinates.
QRect Shown(const QWidget& widget)
{
    QRect shown(widget.mapToGlobal(QPoint(0, 0)), widget.size());
    for (const QWidget* parent = widget.parentWidget(); parent; parent = parent->parentWidget()) {
        shown &= QRect(parent->mapToGlobal(QPoint(0, 0)), parent->size());
        if (parent->isWindow())
            break;
    }
    return shown;
}

// The least scrolling that brings first…last into a view of length pixels.
void ScrollTo(QScrollBar& bar, int first, int last, int length)
{
    if (last >= bar.value() + length)
        bar.setValue(last + 1 - length);
    if (first < bar.value())
        bar.setValue(first);
}

void ExpectEveryControlReachable(QWidget& window)
{
    const QRect area = window.screen()->availableGeometry();
    EXPECT_TRUE(area.contains(window.frameGeometry()))
        << "frame " << window.frameGeometry().width() << 'x' << window.frameGeometry().height() << " on "
        << area.width() << 'x' << area.height();
    auto* scroll = window.findChild<QScrollArea*>(QStringLiteral("ScreenScroll"));
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (!IsControl(*control) || !control->isVisibleTo(&window) || control == scroll ||
            InsideAnotherControl(*control, window))
            continue;
        SCOPED_TRACE(control->objectName().toStdString());
        const bool scrolled = scroll && scroll->widget()->isAncestorOf(control);
        // As a user scrolls to it (ensureWidgetVisible would bring only a text cursor in).
        if (scrolled) {
            const QRect inContent(control->mapTo(scroll->widget(), QPoint(0, 0)), control->size());
            ScrollTo(*scroll->horizontalScrollBar(), inContent.left(), inContent.right(),
                     scroll->viewport()->width());
            ScrollTo(*scroll->verticalScrollBar(), inContent.top(), inContent.bottom(),
                     scroll->viewport()->height());
        }
        const QRect whole(control->mapToGlobal(QPoint(0, 0)), control->size());
        const QRect shown = Shown(*control);
        const bool fitsTheView = !scrolled || (control->width() <= scroll->viewport()->width() &&
                                               control->height() <= scroll->viewport()->height());
        if (fitsTheView)
            EXPECT_EQ(shown, whole) << "cut to " << shown.width() << 'x' << shown.height() << " of "
                                    << whole.width() << 'x' << whole.height();
        else
            EXPECT_FALSE(shown.isEmpty()) << "larger than the view, and not in it";
        EXPECT_TRUE(area.contains(shown));
    }
}

struct ScreenCase {
    testing::WindowCase window;
    bool strip = false; // with its accuracy strip shown, the tallest the window gets
};

void PrintTo(const ScreenCase& screenCase, std::ostream* out)
{
    *out << screenCase.window.name << (screenCase.strip ? " with its accuracy strip" : "");
}

std::vector<ScreenCase> ScreenCases()
{
    std::vector<ScreenCase> cases;
    for (const testing::WindowCase& window : testing::EveryWindow()) {
        cases.push_back({window, false});
        if (window.name == "FormXgFenXi" || window.name == "FormXgDuoYuan" || window.name == "FormXgHunYuan")
            cases.push_back({window, true});
    }
    return cases;
}

class ScreenFitTest : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(ScreenFitTest, EveryControlIsOnTheScreenOrScrollsThere)
{
    const QString expected = qEnvironmentVariable("TABULIX_TEST_SCREEN");
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    if (!expected.isEmpty()) {
        ASSERT_EQ(QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height()), expected)
            << "the offscreen platform did not take its screen from the file";
    }
    ReadMainWindow scene;
    QWidget* window = GetParam().window.open(scene);
    if (GetParam().strip) {
        auto* strip = window->findChild<AccuracyStrip*>();
        ASSERT_NE(strip, nullptr);
        strip->showNotice(
            {QStringLiteral("精度警告：这些数据和项使法方程组病态，舍入误差被放大，以上系数和 R、S "
                            "没有一位有效数字可信。"),
             QStringLiteral("A = 1  B = 2  C = 3  D = 4  R = 1  S = 0")});
    }
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    ExpectEveryControlReachable(*window);
}

INSTANTIATE_TEST_SUITE_P(Windows, ScreenFitTest, ::testing::ValuesIn(ScreenCases()),
                         [](const ::testing::TestParamInfo<ScreenCase>& info) {
                             return info.param.window.name + (info.param.strip ? "_strip" : "");
                         });

// Where the window fits, it keeps the size its layout asks for: no scroll area comes between.
TEST(ScreenFit, AWindowThatFitsKeepsItsLayoutsSize)
{
    ReadMainWindow scene;
    auto* calculator = new FormHanShuJSQ(scene.main.get());
    EXPECT_EQ(calculator->findChild<QScrollArea*>(QStringLiteral("ScreenScroll")), nullptr);
    EXPECT_EQ(calculator->size(),
              calculator->layout()->totalSizeHint().expandedTo(calculator->layout()->totalMinimumSize()));
}

} // namespace
} // namespace tabulix
