// A map check file in the running editor, driven with real keys on Qt's offscreen platform:
// it opens with its own menu, toolbar and closure panel, a course is added and typed, "r" in
// Distance makes a non-tangent curve, the panel's figures follow, a click in the plot selects a
// course, and Ctrl+S writes the file.

#include <QMenuBar>
#include <QLineEdit>
#include <QToolBar>

#include "gui/map_check_dock.h"
#include "gui/map_closure_panel.h"
#include "gui/map_plot_widget.h"

#include "editing/raw_grid.h"
#include "editor_window_fixture.h"
#include "mapcheck/map_doc.h"
#include "mapcheck/map_view.h"

namespace vk {
namespace {

class MapWindowTest : public test::EditorWindowTest {
protected:
    // A map check file of one course, bearings in degrees, feet.
    std::string LotFile() {
        MapCheckRecord header(MapType::kHeader, 20);
        header.job = "LOT7";
        header.version = "VER 1.0";
        header.recordCount = 1;
        MapCheckRecord course(MapType::kLine, 20);
        course.bearing = "100.00000";
        course.distance = "100.00000";
        return dir_.Write("lot7.vkm", header.FormatLine(20) + "\r\n" + course.FormatLine(20) + "\r\n" +
                                          std::string(84, '\x1a'));
    }
    CMapView& MapView() { return static_cast<CMapView&>(*app_.ActiveView()); }
    MapCheckRecord& Rec(int row) { return *MapView().GetMapDoc().MapRecord(row); }
};

TEST_F(MapWindowTest, ACourseIsAddedTypedAndSavedWithRealKeys) {
    const std::string path = LotFile();
    Start({path});
    ASSERT_NE(app_.ActiveView(), nullptr);
    ASSERT_EQ(app_.ActiveView()->GetViewKind(), 1);
    EXPECT_TRUE(window_->Toolbar(132)->isVisible());  // the map check Add/Insert toolbar
    EXPECT_FALSE(window_->Toolbar(130)->isVisible());
    QStringList titles;
    for (QAction* a : window_->menuBar()->actions()) titles << a->text();
    EXPECT_TRUE(titles.contains(QStringLiteral("&Add"))) << titles.join(' ').toStdString();

    MapClosurePanel* panel = window_->MapDock()->Panel();
    ASSERT_TRUE(window_->MapDock()->isVisible());
    panel->Refresh();
    EXPECT_EQ(panel->Figure(QStringLiteral("Total length")), QStringLiteral("100.0000 ft"));
    EXPECT_EQ(panel->Figure(QStringLiteral("Misclosure")), QStringLiteral("100.0000 ft"));

    GridWidget* grid = ActiveGrid();
    Key(grid, Qt::Key_A, Qt::AltModifier);  // the menu bar's Add
    ASSERT_EQ(MapView().GetMapDoc().RecordCount(), 3);
    EXPECT_EQ(Rec(2).type, MapType::kTangentCurve);
    EXPECT_EQ(MapView().Grid().GetCurrentCell(), (CellPos{2, 1}));

    Keys(grid, QStringLiteral("290"));
    Key(grid->Editor(), Qt::Key_Tab);
    Keys(grid, QStringLiteral("r"));
    Key(grid->Editor(), Qt::Key_Tab);
    EXPECT_EQ(Rec(2).bearing, "290.00000");
    EXPECT_EQ(Rec(2).distance, "R");
    EXPECT_EQ(Rec(2).type, MapType::kNonTangentCurve);
    EXPECT_EQ(MapView().Grid().DrawCell(2, 1).textColour, app_.State().defaults.colours[kColourMapNTC]);
    Keys(grid, QStringLiteral("50"));
    Key(grid->Editor(), Qt::Key_Tab);
    Key(grid, Qt::Key_Tab);
    Key(grid, Qt::Key_Tab);
    Keys(grid, QStringLiteral("30"));
    Key(grid->Editor(), Qt::Key_Return);
    EXPECT_EQ(Rec(2).centralAngle, "30.00000");

    // A radius of 50 through 30 degrees, starting north (its centre lies due east): the panel
    // adds 50 pi / 6 and counts the curve.
    panel->Refresh();
    EXPECT_EQ(panel->Figure(QStringLiteral("Total length")), QStringLiteral("126.1799 ft"));
    EXPECT_EQ(panel->Figure(QStringLiteral("Curves")), QStringLiteral("1"));
    EXPECT_EQ(panel->Plot()->CurrentRow(), 2);  // the curve is highlighted

    // Clicking the first course in the plot makes its row current.
    MapPlotWidget* plot = panel->Plot();
    const QPoint onFirst = plot->ToWidget(MapPlot::LabelPoint(*plot->Plot()->PathOfRow(1))).toPoint();
    QTest::mouseClick(plot, Qt::LeftButton, {}, onFirst);
    EXPECT_EQ(MapView().Grid().GetCurrentCell().row, 1);

    Key(grid, Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(MapView().GetMapDoc().IsModified());
    MapCheckRecord header(MapType::kHeader, 20);
    header.job = "LOT7";
    header.version = "VER 1.0";
    header.recordCount = 2;
    const std::string expected = header.FormatLine(20) + "\r\n" +
                                 "100.00000 100.00000" + std::string(65, ' ') + "\r\n" +
                                 "290.00000         R  50.00000" + std::string(21, ' ') + " 30.00000" +
                                 std::string(25, ' ') + "\r\n" + std::string(84, '\x1a');
    EXPECT_EQ(test::TempDir::Read(path), expected);
}

}  // namespace
}  // namespace vk
