// SPDX-License-Identifier: GPL-3.0-or-later
// The program's panel "统计详情" in the graph, multivariate and combined windows, and the
// table by AICc in the ranking panel: what they show equals what tabulix-cli --stats prints
// for the same data, they open without moving or covering the window's own controls, and
// they copy and export what they show.

#include "clioutput.h"
#include "findcontrol.h"
#include "recordingprompts.h"

#include "analysis/graphdrawing.h"
#include "analysis/mainwindowrules.h"
#include "analysis/multivariate.h"
#include "core/crlf.h"
#include "regression/statisticstexts.h"
#include "ui/combinedwindow.h"
#include "ui/graphwindow.h"
#include "ui/multivariatewindow.h"
#include "ui/widgets/screenfit.h"
#include "workspace/startupsample.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace tabulix {
namespace {

using testing::RecordingPrompts;
using testing::StartupSampleData;

// Rebuilds the statistics panel's text from its widgets and compares it with the text that --stats
// adds to a command-line run on the same sample. A typical test opens a window, records where its
// controls are, opens the panel, runs the fit and only then compares, because both sides must
// describe the same function and confidence level. The copy and ranking tests also calculate their
// expected results directly from the settings the window was given. File dialogs are answered by
// the recording prompts, so a test sets its answer before it triggers an export.
const QString Sample = QStringLiteral("inputs/startup_sample.txt");
// The graph and multivariate windows get this day in place of the real one, and the ranking test
// passes the same day to the command line as 2024-03-05. Change both together.
const QDate ReportDay(2024, 3, 5);

// The block the panel shows, rebuilt from its widgets as tabulix-cli prints it.
QString PanelBlock(const QWidget& window)
{
    const auto* table = FindControl<QTableWidget>(window, QStringLiteral("StatisticsTable"));
    std::vector<QStringList> rows;
    QStringList headings;
    for (int c = 0; c < table->columnCount(); ++c)
        headings << table->horizontalHeaderItem(c)->text();
    rows.push_back(headings);
    for (int r = 0; r < table->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < table->columnCount(); ++c)
            cells << table->item(r, c)->text();
        rows.push_back(cells);
    }
    // The empty first string gives the blank line that precedes the heading. With heading H, no
    // table rows and figures "a\nb", the result is "\nH\na\nb\n".
    QStringList lines{QString(), FindControl<QLabel>(window, QStringLiteral("StatisticsHeading"))->text()};
    // The headings are always in rows, so more than one entry means there is at least one row of
    // data. An empty table adds no lines, not even its headings.
    if (rows.size() > 1)
        lines << AlignColumns(rows, {false, true, true, true, true, true, true});
    lines << FindControl<QPlainTextEdit>(window, QStringLiteral("StatisticsFigures"))
                 ->toPlainText()
                 .split(u'\n');
    return lines.join(u'\n') + u'\n';
}

// What tabulix-cli prints after the normal output with --stats LEVEL.
QString CliBlock(const QStringList& arguments, const QString& level)
{
    const QString plain = testing::CliOutput(arguments);
    const QString stats = testing::CliOutput(arguments + QStringList{QStringLiteral("--stats"), level});
    // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that returns
    // a value. The prefix has to match because the next line cuts by length alone: with 100
    // characters of plain output and 130 with statistics, the last 30 are the block.
    EXPECT_TRUE(stats.startsWith(plain));
    return stats.mid(plain.size());
}

// Where each of the window's own visible controls is, in window coordinates.
std::vector<std::pair<const QWidget*, QRect>> OwnControls(const QWidget& window, const QWidget& panel)
{
    std::vector<std::pair<const QWidget*, QRect>> placed;
    for (const QWidget* child : window.findChildren<QWidget*>()) {
        // The panel and everything in it are left out, as are controls hidden at the time, which
        // have no place on show to compare.
        if (child == &panel || panel.isAncestorOf(child) || !child->isVisible())
            continue;
        placed.emplace_back(child, QRect(child->mapTo(&window, QPoint(0, 0)), child->size()));
    }
    return placed;
}

// Opening the panel moves none of the window's controls and covers none of them. Where the
// screen has no room for the window widened by a panel beside it, the window narrows to the
// room: the controls keep their rows and may close up sideways.
void OpenPanelAndExpectNothingMoved(QWidget& window)
{
    auto* panel = FindControl<QWidget>(window, QStringLiteral("StatisticsPanel"));
    // Has to be taken before the click, while the panel is still hidden. Positions are relative to
    // the window, so a move of the window itself on the screen does not count as a moved control.
    const auto before = OwnControls(window, *panel);
    EXPECT_FALSE(panel->isVisible());
    QTest::mouseClick(FindControl<QPushButton>(window, QStringLiteral("StatisticsToggle")), Qt::LeftButton);
    // Lets pending layout and resize events run, so that the positions measured below are the
    // final ones.
    QApplication::processEvents();
    ASSERT_TRUE(panel->isVisible());
    const QRect area(panel->mapTo(&window, QPoint(0, 0)), panel->size());
    EXPECT_TRUE(window.rect().contains(area));
    // A window as wide as the room it has counts as narrowed. In a room of 1366, a width of 1366
    // lets controls shift left or change width, while at 1200 each rectangle must stay exactly as
    // it was.
    const bool narrowed = window.width() >= ScreenRoom(window).width();
    for (const auto& [control, rect] : before) {
        const std::string name = control->objectName().toStdString();
        const QRect now(control->mapTo(&window, QPoint(0, 0)), control->size());
        if (narrowed) {
            EXPECT_EQ(now.top(), rect.top()) << name;
            EXPECT_EQ(now.height(), rect.height()) << name;
            EXPECT_LE(now.left(), rect.left()) << name;
        } else {
            EXPECT_EQ(now, rect) << name;
        }
        // Holds in both cases: even controls that closed up sideways must stay clear of the panel.
        EXPECT_FALSE(area.intersects(now)) << name;
    }
}

void ChooseLevel(QWidget& window, int index)
{
    // The tests pair index 0 with 90 %, 1 with 95 % and 2 with 99 %, so the order of the box's
    // entries matters here.
    FindControl<QComboBox>(window, QStringLiteral("StatisticsLevel"))->setCurrentIndex(index);
}

// Holds what a graph window needs and builds it on request. Each test calls open first, as form is
// null until then. Members are destroyed in reverse order, so form goes before the data, settings
// and prompts it was built on; keep it declared last.
class GraphPanelTest : public ::testing::Test {
protected:
    void open()
    {
        data = StartupSampleData();
        // Fills the selection in settings, which has to be done before the window is constructed
        // from them.
        PrepareGraphSelection(settings, *data, 1, 2);
        form = std::make_unique<FormXgFenXi>(prompts, settings, nullptr, SystemDayClock,
                                             [] { return ReportDay; });
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }
    RecordingPrompts prompts;
    SharedSettings settings;
    std::unique_ptr<DataMatrix> data;
    std::unique_ptr<FormXgFenXi> form;
};

TEST_F(GraphPanelTest, ThePanelShowsWhatFitStatsPrintsAtEachLevel)
{
    open();
    OpenPanelAndExpectNothingMoved(*form);
    // The cubic with the linear term, a fit of four parameters.
    FindControl<QComboBox>(*form, QStringLiteral("ComboFx"))->setCurrentIndex(3);
    QTest::mouseClick(FindControl<QPushButton>(*form, QStringLiteral("dcButFenXi")), Qt::LeftButton);
    const QStringList levels{QStringLiteral("90"), QStringLiteral("95"), QStringLiteral("99")};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        // Only the level changes between rounds; the fit is not run again, so the panel has to
        // refresh its figures from the level alone.
        ChooseLevel(*form, k);
        EXPECT_EQ(PanelBlock(*form),
                  CliBlock({QStringLiteral("fit"), QStringLiteral("--function"), QStringLiteral("3"), Sample},
                           levels[k]));
    }
}

TEST_F(GraphPanelTest, CopyAndExportTakeTheRecordAsShown)
{
    open();
    OpenPanelAndExpectNothingMoved(*form);
    ChooseLevel(*form, 2);
    // Draws the window's starting graph a second time from the same settings, which gives the
    // expected record without reading it from the panel. The test runs no other fit, so the two
    // must agree.
    const GraphPoints points = LoadGraphPoints(settings.Selection, false);
    const GraphDrawing drawing = DrawGraph(StartUpDrawing(points, settings));
    // The statistics are optional, and the comparison below dereferences both levels, so the test
    // stops here if either is absent.
    ASSERT_TRUE(drawing.fit && drawing.fit->statistics);
    QTest::mouseClick(FindControl<QPushButton>(*form, QStringLiteral("StatisticsCopy")), Qt::LeftButton);
    EXPECT_EQ(QApplication::clipboard()->text(),
              StatisticsTsv(*drawing.fit->statistics, ConfidenceLevel::NinetyNine));

    QTemporaryDir folder;
    // The recording prompts return this as the chosen file. Left empty, it would mean that the
    // user cancelled.
    prompts.saveAnswer = folder.filePath(QStringLiteral("statistics.txt"));
    FindControl<QAction>(*form, QStringLiteral("StatisticsSaveReport"))->trigger();
    QFile saved(prompts.saveAnswer);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // The file is read without text mode, so its line ends are compared as stored: plain line
    // feeds, with the block's leading blank line and final newline included.
    EXPECT_EQ(QString::fromUtf8(saved.readAll()), PanelBlock(*form));
}

TEST_F(GraphPanelTest, HandSetParametersHaveNoRecordAndSaySo)
{
    open();
    // The click is aimed near the top left corner, where the box itself is drawn, because the
    // middle of a wide check box can lie beyond its label and miss.
    QTest::mouseClick(FindControl<QCheckBox>(*form, QStringLiteral("CheckCs")), Qt::LeftButton, {},
                      QPoint(6, 6));
    QTest::mouseClick(FindControl<QPushButton>(*form, QStringLiteral("dcButFenXi")), Qt::LeftButton);
    EXPECT_EQ(FindControl<QPlainTextEdit>(*form, QStringLiteral("StatisticsFigures"))->toPlainText(),
              NoStatisticsForHandSetParameters());
    EXPECT_EQ(FindControl<QTableWidget>(*form, QStringLiteral("StatisticsTable"))->rowCount(), 0);
    EXPECT_FALSE(FindControl<QPushButton>(*form, QStringLiteral("StatisticsCopy"))->isEnabled());
}

TEST_F(GraphPanelTest, TheRankingShowsTheAiccTableFirstAndColoursTheFlaggedBlocks)
{
    open();
    QTest::mouseClick(FindControl<QPushButton>(*form, QStringLiteral("dcButRead")), Qt::LeftButton);
    const QString block =
        CliBlock({QStringLiteral("rank"), QStringLiteral("--date"), QStringLiteral("2024-03-05"), Sample},
                 QStringLiteral("95"));
    // The command line's block has a blank line before it and a newline after it; trimming removes
    // both, as the ranking shows the table without them.
    EXPECT_EQ(FindControl<QPlainTextEdit>(*form, QStringLiteral("RankingAiccTable"))->toPlainText(),
              block.trimmed());
    // Calculates the ranking again from the window's own selection and the same day, to learn
    // which lines should be flagged and what the report should say.
    const CheckedRanking ranking = CheckedRankingReport(GraphRankingRequest(
        LoadGraphPoints(settings.Selection, false), LinearTerm::On, false, settings, ReportDay));
    auto* report = FindControl<QPlainTextEdit>(*form, QStringLiteral("TextRead"));
    const std::vector<FlaggedLine> flagged = RankingFlaggedLines(ranking);
    ASSERT_FALSE(flagged.empty()); // the ±√ functions take both branches on the sample
    const QList<QTextEdit::ExtraSelection> marks = report->extraSelections();
    // Fatal on a mismatch, because the loop uses one index for both lists. It also requires the
    // marks to come in the order of the flagged lines.
    ASSERT_EQ(marks.size(), static_cast<qsizetype>(flagged.size()));
    for (qsizetype k = 0; k < marks.size(); ++k) {
        EXPECT_EQ(marks[k].cursor.blockNumber(), flagged[static_cast<std::size_t>(k)].line);
        EXPECT_TRUE(marks[k].format.hasProperty(QTextFormat::ForegroundBrush));
    }
    // The report's text is the report as it was, with the accuracy notes after it.
    EXPECT_EQ(report->toPlainText(), ToLf(ranking.report + ranking.notes));
}

TEST(GraphPanelViewer, TheFunctionViewerHasNoRecordToShow)
{
    RecordingPrompts prompts;
    SharedSettings settings;
    PrepareFunctionView(settings);
    FormXgFenXi form(prompts, settings);
    form.show();
    EXPECT_FALSE(FindControl<QPushButton>(form, QStringLiteral("StatisticsToggle"))->isEnabled());
}

TEST(MultivariatePanel, ThePanelShowsWhatMultiStatsPrints)
{
    RecordingPrompts prompts;
    SharedSettings settings;
    const auto data = StartupSampleData();
    FormXgDuoYuan form(prompts, PrepareMultivariate(*data), settings, nullptr, SystemDayClock,
                       [] { return ReportDay; });
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    OpenPanelAndExpectNothingMoved(form);
    QTest::mouseClick(FindControl<QPushButton>(form, QStringLiteral("dcButFenXi")), Qt::LeftButton);
    // This fit goes on after the click returns, so the test waits up to ten seconds, with events
    // being processed, until it has ended. Reading the panel earlier could compare a result that
    // is not there yet.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form.isRunning(); }, 10'000));
    ChooseLevel(form, 0);
    EXPECT_EQ(PanelBlock(form), CliBlock({QStringLiteral("multi"), Sample}, QStringLiteral("90")));
}

TEST(CombinedPanel, ThePanelShowsWhatCombinedStatsPrints)
{
    RecordingPrompts prompts;
    SharedSettings settings;
    const auto data = StartupSampleData();
    FormXgHunYuan form(prompts, *data, settings);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    OpenPanelAndExpectNothingMoved(form);
    QTest::mouseClick(FindControl<QPushButton>(form, QStringLiteral("dcButFenXi")), Qt::LeftButton);
    // No level is chosen in this test, so it also pins the panel's starting level to 95 %. Unlike
    // the multivariate window, this one is read straight after the click, so its result must be in
    // place by then.
    EXPECT_EQ(PanelBlock(form), CliBlock({QStringLiteral("combined"), Sample}, QStringLiteral("95")));
}

} // namespace
} // namespace tabulix
