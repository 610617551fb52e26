// The editor's window as a new user meets it: every toolbar button has an icon and a tooltip,
// the Add and Insert buttons are drawn apart and in the record colours (and follow a change of
// colour), the status bar shows the record under the cursor and the fly-by help of buttons,
// F1 opens the guide, and a double click on a column border fits the column.

#include <QAction>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QStatusBar>
#include <QTextBrowser>
#include <QToolBar>

#include "app/resources.h"
#include "editing/command_ids.h"
#include "editor_window_fixture.h"
#include "gui/help_commands.h"
#include "gui/icons.h"

namespace vk {
namespace {

class WindowDecorTest : public test::EditorWindowTest {
protected:
    void Start(const std::vector<std::string>& files) {
        EditorWindowTest::Start(files);
        window_->resize(1200, 800);
        window_->UpdateCommands();
    }
    QString RecordPane() { return window_->findChild<QLabel*>(QStringLiteral("recordPane"))->text(); }
};

TEST_F(WindowDecorTest, EveryToolbarButtonHasAnIconATooltipAndFlyByHelp) {
    Start({Copy("a.vkr")});
    for (QToolBar* bar : window_->findChildren<QToolBar*>()) {
        for (QAction* action : bar->actions()) {
            if (action->isSeparator()) continue;
            SCOPED_TRACE(bar->windowTitle().toStdString() + ": " + action->text().toStdString());
            EXPECT_FALSE(action->icon().isNull());
            EXPECT_FALSE(action->icon().pixmap(16, 16).isNull());
            EXPECT_FALSE(action->toolTip().isEmpty());
            EXPECT_FALSE(action->statusTip().isEmpty());
        }
    }
    // Hovering a button shows its fly-by help in the status bar.
    QToolBar* add = window_->Toolbar(130);
    QWidget* button = add->widgetForAction(add->actions().front());
    QTest::mouseMove(button);
    add->actions().front()->showStatusText(button);
    EXPECT_EQ(window_->statusBar()->currentMessage(), QStringLiteral("Add an Instrument Point at the end of the file"));
}

// The glyphs of Add and Insert differ by their marks, and each is drawn in its record colour;
// a new colour redraws the buttons.
TEST_F(WindowDecorTest, RecordButtonsAreDrawnApartAndFollowTheRecordColours) {
    Start({Copy("a.vkr")});
    auto image = [this](int bar, int index) {
        return window_->Toolbar(bar)->actions().at(index)->icon().pixmap(32, 32).toImage();
    };
    EXPECT_NE(image(130, 0), image(131, 0));  // Add and Insert Instrument Point
    EXPECT_NE(image(130, 0), image(130, 1));  // Instrument Point and Foresight
    auto hasColour = [](const QImage& img, QColor colour) {
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixelColor(x, y).alpha() == 255 && img.pixelColor(x, y).rgb() == colour.rgb()) return true;
        return false;
    };
    EXPECT_TRUE(hasColour(image(130, 0), QColor(0xFF, 0, 0)));  // Instrument Point: red by default
    app_.State().defaults.colours[kColourIP] = 0xFF0000;        // blue
    window_->UpdateCommands();
    EXPECT_TRUE(hasColour(image(130, 0), QColor(0, 0, 0xFF)));
    EXPECT_FALSE(hasColour(image(130, 0), QColor(0xFF, 0, 0)));
}

TEST_F(WindowDecorTest, StatusBarShowsTheRecordKindAndItsPlace) {
    Start({Copy("a.vkr")});
    CRawView* view = app_.ActiveView();
    const int total = view->GetRawDoc().RecordCount() - 1;
    view->GoToRecordCell(9, 1, true);
    window_->UpdateCommands();
    EXPECT_EQ(RecordPane(), QStringLiteral("Instr.Point   Record 9 of %1").arg(total));
    GridWidget* grid = window_->GridOf(*view);
    QTest::keyClick(grid, Qt::Key_Down);
    window_->UpdateCommands();
    EXPECT_EQ(RecordPane(), QStringLiteral("Foresight   Record 10 of %1").arg(total));
    QTest::keyClick(grid, Qt::Key_M, Qt::AltModifier);  // Add Comment
    window_->UpdateCommands();
    EXPECT_EQ(RecordPane(), QStringLiteral("Comment   Record %1 of %1").arg(total + 1));
}

TEST_F(WindowDecorTest, F1OpensTheGuideAndEveryGuideLinkLeadsToAPage) {
    Start({Copy("a.vkr")});
    QTest::keyClick(window_->GridOf(*app_.ActiveView()), Qt::Key_F1);
    QTextBrowser* browser = window_->Help().GuideBrowser();
    ASSERT_NE(browser, nullptr);
    EXPECT_TRUE(window_->Help().GuideWindow()->isVisible());
    EXPECT_TRUE(browser->toPlainText().contains(QStringLiteral("VKEditor User Guide")));
    // Every page the contents link to exists and names its subject.
    for (const char* page : {"opening", "grid", "raw_data", "editing", "map_check", "cross_sections", "checks",
                             "tools", "settings", "printing", "vktool"}) {
        SCOPED_TRACE(page);
        browser->setSource(QUrl(QStringLiteral("qrc:/guide/%1.html").arg(QLatin1String(page))));
        EXPECT_FALSE(browser->documentTitle().isEmpty());
        EXPECT_GT(browser->toPlainText().size(), 400);
    }
}

TEST_F(WindowDecorTest, DoubleClickOnAColumnBorderFitsTheColumnToItsWidestText) {
    Start({Copy("a.vkr")});
    CRawView* view = app_.ActiveView();
    GridWidget* grid = window_->GridOf(*view);
    CRawGrid& g = view->Grid();
    g.SetColumnWidth(3, 12, true);
    const int border = g.GetColumnLeft(4) - 1;
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(border, g.GetRowHeight(0) / 2));
    EXPECT_GT(g.GetColumnWidth(3), 40);
    EXPECT_EQ(g.GetColumnWidth(3), grid->FitWidth(3));
}

TEST_F(WindowDecorTest, NoCaptionIsCutAtTheDefaultWidths) {
    Start({Copy("a.vkr")});
    CRawView* view = app_.ActiveView();
    GridWidget* grid = window_->GridOf(*view);
    const CRawGrid& g = view->Grid();
    const QFontMetrics metrics(grid->font());
    for (int type = 1; type <= 18; ++type) {
        const auto captions = view->ShowCaptions(type);
        for (int col = 1; col <= 10; ++col) {
            if (g.GetColumnWidth(col) == 0) continue;
            const QString caption = QString::fromLatin1(captions[static_cast<size_t>(col - 1)].c_str());
            EXPECT_LE(metrics.horizontalAdvance(caption), g.GetColumnWidth(col) - 2 * g.GetCellMargin())
                << "type " << type << " column " << col << " " << caption.toStdString();
        }
    }
}

}  // namespace
}  // namespace vk
