// Cross-section and template files in the running editor, driven with real keys and mouse
// clicks on Qt's offscreen platform: a file opens with its own menu, toolbar and section plot;
// a station and points are added and the plot's points follow every edit and undo; clicking a
// point and Page Down move the grid; a header double click sorts; Ctrl+S writes a pair that
// opens again into the same rows.

#include <QComboBox>
#include <QMenuBar>
#include <QLineEdit>
#include <QToolBar>

#include "editing/raw_grid.h"
#include "gui/xse_plot_dock.h"
#include "gui/xse_plot_widget.h"
#include "editor_window_fixture.h"
#include "platform/scripted_ui.h"
#include "xsection/xse_doc.h"
#include "xsection/xse_view.h"

namespace vk {
namespace {

// The rows of a document, one line each.
std::string Listing(const CXseDoc& doc) {
    std::string out;
    for (int i = 1; i < doc.RecordCount(); ++i) {
        const XseRecord& r = *doc.Row(i);
        out += r.IsStation() ? "S " + r.station + "\n" : "P " + r.offset + " " + r.elevation + "\n";
    }
    return out;
}

class XseWindowTest : public test::EditorWindowTest {
protected:
    // The generator's pair of three stations (-5, 0, 12.5), each with offsets -10.2, 0 and 3.
    std::string RoadFile() {
        for (const char* ext : {".CEW", ".CEX"})
            dir_.Write(std::string("ROAD") + ext, test::TempDir::Read(test::DataFile(std::string("xsection/order/ROAD") + ext)));
        return dir_.File("ROAD.CEW");
    }
    CXseView& View() { return static_cast<CXseView&>(*app_.ActiveView()); }
    CXseDoc& Doc() { return View().GetXseDoc(); }
    XsePlotWidget* Plot() { return window_->PlotDock()->Plot(); }
    // The plot as drawn now: painting builds it.
    const XseSectionPlot& Drawn() {
        (void)Plot()->grab();
        return Plot()->Plot();
    }
    QPoint PointOnPlot(size_t index) {
        const XsePlotFrame f = Plot()->Frame();
        const XsePlotPoint& p = Plot()->Plot().Points()[index];
        return QPointF(f.X(p.offset), f.Y(p.elevation)).toPoint();
    }
    QPoint HeaderCentre(int col) {
        GridRect r;
        EXPECT_TRUE(View().Grid().GetCellRect(0, col, r));
        return QRect(r.left, r.top, r.Width(), r.Height()).center();
    }
};

TEST_F(XseWindowTest, AStationAndPointsAreAddedThePlotFollowsAndCtrlSWritesThePair) {
    const std::string path = RoadFile();
    Start({path});
    ASSERT_NE(app_.ActiveView(), nullptr);
    ASSERT_EQ(View().GetViewKind(), 2);
    EXPECT_TRUE(window_->Toolbar(134)->isVisible());  // the cross-section Add/Insert bar
    EXPECT_FALSE(window_->Toolbar(130)->isVisible());
    EXPECT_FALSE(window_->Toolbar(132)->isVisible());
    EXPECT_TRUE(window_->PlotDock()->isVisible());
    EXPECT_EQ(Drawn().Title(), "Station -5.00000");
    EXPECT_EQ(Drawn().Points().size(), 3u);

    GridWidget* grid = ActiveGrid();
    Key(grid, Qt::Key_N, Qt::AltModifier);  // Add Station
    ASSERT_EQ(Doc().RecordCount(), 14);
    Keys(grid, QStringLiteral("20"));
    Key(grid->Editor(), Qt::Key_Return);
    Key(grid, Qt::Key_P, Qt::AltModifier);  // Add Point
    Keys(grid, QStringLiteral("-4"));
    Key(grid->Editor(), Qt::Key_Tab);
    Keys(grid, QStringLiteral("98.5"));
    Key(grid->Editor(), Qt::Key_Return);
    EXPECT_EQ(Drawn().Title(), "Station 20.00000");
    EXPECT_EQ(Drawn().Points().size(), 1u);
    Key(grid, Qt::Key_P, Qt::AltModifier);
    Keys(grid, QStringLiteral("6"));
    Key(grid->Editor(), Qt::Key_Tab);
    Keys(grid, QStringLiteral("97"));
    Key(grid->Editor(), Qt::Key_Return);
    ASSERT_EQ(Drawn().Points().size(), 2u);
    EXPECT_EQ(Drawn().Points()[1].offset, 6);
    EXPECT_EQ(Drawn().Points()[1].elevation, 97);
    // Undo takes the last value back at once.
    Key(grid, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(Drawn().Points().size() == 1u || Drawn().Points()[1].elevation != 97);
    Key(grid, Qt::Key_B, Qt::ControlModifier);  // Redo
    EXPECT_EQ(Drawn().Points()[1].elevation, 97);

    // Clicking a point of the plot makes its row current and highlights it.
    QTest::mouseClick(Plot(), Qt::LeftButton, {}, PointOnPlot(0));
    EXPECT_EQ(View().Grid().GetCurrentCell(), (CellPos{14, kXseOffset}));
    EXPECT_EQ(Drawn().Highlighted(), 0);
    // Page Up in the plot steps back a station.
    Key(Plot(), Qt::Key_PageUp);
    EXPECT_EQ(View().Grid().GetCurrentCell().row, 9);
    EXPECT_EQ(Drawn().Title(), "Station 12.50000");

    // A chosen exaggeration stretches the elevations.
    const double equal = Plot()->Frame().scale;
    window_->PlotDock()->Exaggeration()->setCurrentIndex(3);  // 10:1
    EXPECT_EQ(Plot()->Exaggeration(), 10);
    EXPECT_NE(Plot()->Frame().scale, equal);

    Key(grid, Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(Doc().IsModified());
    const std::string rows = Listing(Doc());
    ScriptedUi ui;
    CXseDoc again(ui, app_.State(), clock_);
    ASSERT_TRUE(again.OnOpenDocument(path));
    EXPECT_EQ(Listing(again), rows);
    EXPECT_NE(rows.find("S 20.00000\nP -4.00000 98.50000\nP 6.00000 97.00000\n"), std::string::npos) << rows;
}

TEST_F(XseWindowTest, HeaderDoubleClickSortsAndThePlotCanBeHidden) {
    Start({RoadFile()});
    GridWidget* grid = ActiveGrid();
    Key(grid, Qt::Key_End, Qt::ControlModifier);
    Key(grid, Qt::Key_N, Qt::AltModifier);  // a station -10 at the end
    Keys(grid, QStringLiteral("10"));
    Key(grid->Editor(), Qt::Key_Return);
    Key(grid, Qt::Key_P, Qt::AltModifier);
    Keys(grid, QStringLiteral("1"));
    Key(grid->Editor(), Qt::Key_Tab);
    Keys(grid, QStringLiteral("2"));
    Key(grid->Editor(), Qt::Key_Return);
    Key(grid, Qt::Key_Home, Qt::ControlModifier);  // the Station column in view again
    // A double click is a press and release, then the double click itself.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, HeaderCentre(kXseStation));
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, HeaderCentre(kXseStation));
    EXPECT_EQ(Doc().Row(9)->station, "10.00000");   // before 12.5 now
    EXPECT_EQ(Doc().Row(11)->station, "12.50000");

    EXPECT_TRUE(window_->PlotDock()->isVisible());
    Key(grid, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(window_->PlotDock()->isVisible());
    Key(grid, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(window_->PlotDock()->isVisible());
}

TEST_F(XseWindowTest, ATemplateFileOpensWithItsOwnMenuAndBar) {
    for (const char* ext : {".CTP", ".CTX"})
        dir_.Write(std::string("ROAD1") + ext, test::TempDir::Read(test::DataFile(std::string("xsection/template/ROAD1") + ext)));
    Start({dir_.File("ROAD1.CTP")});
    ASSERT_NE(app_.ActiveView(), nullptr);
    EXPECT_EQ(View().GetViewKind(), 3);
    EXPECT_TRUE(window_->Toolbar(135)->isVisible());
    EXPECT_FALSE(window_->Toolbar(134)->isVisible());
    EXPECT_EQ(Drawn().Title(), "Template 1");
    GridWidget* grid = ActiveGrid();
    const int rows = Doc().RecordCount();
    Key(grid, Qt::Key_M, Qt::AltModifier);  // Add Template
    EXPECT_EQ(Doc().RecordCount(), rows + 1);
    Keys(grid, QStringLiteral("7.5"));  // the point is refused
    Key(grid->Editor(), Qt::Key_Return);
    EXPECT_EQ(Doc().Row(rows)->station, "75");
}

}  // namespace
}  // namespace vk
