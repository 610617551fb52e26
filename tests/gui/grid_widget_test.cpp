// The grid widget driven with real Qt key, mouse and wheel events on the offscreen platform:
// the model must see what the user did, and the widget must show what the model says.

#include "gui/grid_widget.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <memory>
#include <string>
#include <vector>

#include "grid/cell_edit.h"
#include "grid/cell_grid.h"
#include "platform/scripted_ui.h"

namespace vk {
namespace {

constexpr int kGridId = 7;

class RecordingListener : public GridListener {
public:
    void OnGridEditEnded(int) override { ++editsEnded; }
    void OnGridNotify(int, int code) override { codes.push_back(code); }
    int editsEnded = 0;
    std::vector<int> codes;
};

// An editor that refuses digits, as a view's editor refuses what cannot belong in a column.
class NoDigitsEdit : public COXCellEdit {
public:
    using COXCellEdit::COXCellEdit;
    bool AcceptChar(char c, const std::string&, int, int) override { return c < '0' || c > '9'; }
};

class NoDigitsGrid : public COXCellGrid {
public:
    using COXCellGrid::COXCellGrid;
    std::unique_ptr<COXCellEdit> CreateCellEdit() override {
        return std::make_unique<NoDigitsEdit>(*this);
    }
};

// Row 2 has red text (0x000000FF is red in 0x00BBGGRR), row 3 is greyed.
class ColouredGrid : public COXCellGrid {
public:
    using COXCellGrid::COXCellGrid;
    CellDrawInfo DrawCell(int row, int col) const override {
        CellDrawInfo info = COXCellGrid::DrawCell(row, col);
        if (row == 2) info.textColour = 0x0000FF;
        if (row == 3) info.greyed = true;
        return info;
    }
};

class GridWidgetTest : public ::testing::Test {
protected:
    // A shown, active window holding a grid of rows x cols cells "r<row>c<col>" (one fixed row
    // and column) above another focusable widget, with the focus on the grid.
    template <class Grid = COXCellGrid>
    Grid& Make(int rows = 200, int cols = 6, QSize size = QSize(500, 300)) {
        window_.reset();
        auto grid = std::make_unique<Grid>(ui_, rows, cols, 1, 1);
        Grid& ref = *grid;
        grid_ = std::move(grid);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c)
                grid_->SetCellText(r, c, "r" + std::to_string(r) + "c" + std::to_string(c), false);
        window_ = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window_.get());
        widget_ = new GridWidget(*grid_, &listener_, kGridId);
        widget_->setFixedSize(size);
        layout->addWidget(widget_);
        layout->addWidget(new QLineEdit);
        window_->show();
        window_->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window_.get()));
        widget_->setFocus();
        return ref;
    }

    COXCellGrid& G() { return *grid_; }
    QWidget* Viewport() { return widget_->viewport(); }
    QLineEdit* Editor() { return widget_->Editor(); }
    bool EditorShown() { return Editor() && Editor()->isVisible(); }

    QRect CellRect(int row, int col) {
        GridRect r;
        EXPECT_TRUE(G().GetCellRect(row, col, r));
        return QRect(r.left, r.top, r.Width(), r.Height());
    }
    QPoint Centre(int row, int col) { return CellRect(row, col).center(); }

    void Click(int row, int col, Qt::KeyboardModifiers mods = {}) {
        QTest::mouseClick(Viewport(), Qt::LeftButton, mods, Centre(row, col));
    }
    // Keys go where the keyboard focus is, as they would for the user.
    void Key(Qt::Key key, Qt::KeyboardModifiers mods = {}) {
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        QTest::keyClick(QApplication::focusWidget(), key, mods);
    }
    void Type(const std::string& text) {
        for (char c : text) {
            ASSERT_NE(QApplication::focusWidget(), nullptr);
            QTest::keyClick(QApplication::focusWidget(), c);
        }
    }
    void Hover(QPoint pos) {
        QMouseEvent move(QEvent::MouseMove, pos, Viewport()->mapToGlobal(pos), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(Viewport(), &move);
    }
    void Wheel(int delta) {
        const QPointF pos(10, 10);
        QWheelEvent wheel(pos, Viewport()->mapToGlobal(pos), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(Viewport(), &wheel);
    }
    int VPos() { return G().GetScrollPos(ScrollBarKind::Vertical); }

    // The whole window as it is painted; cell rectangles are moved by the viewport's offset.
    QImage Render() {
        QImage image(widget_->size(), QImage::Format_RGB32);
        image.fill(Qt::magenta);
        widget_->render(&image);
        return image;
    }
    QRect OnImage(const QRect& cell) { return cell.translated(Viewport()->pos()); }
    QColor PixelAt(const QImage& image, QPoint viewportPos) {
        return image.pixelColor(viewportPos + Viewport()->pos());
    }

    ScriptedUi ui_;
    RecordingListener listener_;
    std::unique_ptr<COXCellGrid> grid_;
    std::unique_ptr<QWidget> window_;  // destroyed before the grid it shows
    GridWidget* widget_ = nullptr;     // owned by window_
};

// The viewport is exactly the model's cell area, whatever the style's frame and bars.
TEST_F(GridWidgetTest, ScrollBarsAndViewportFollowTheModelLayout) {
    auto check = [&](bool v, bool h) {
        const GridRect client = G().GetClientRect();
        EXPECT_EQ(Viewport()->size(), QSize(client.Width(), client.Height()));
        EXPECT_EQ(widget_->verticalScrollBar()->isVisible(), v);
        EXPECT_EQ(widget_->horizontalScrollBar()->isVisible(), h);
        EXPECT_EQ(G().IsScrollBarVisible(ScrollBarKind::Vertical), v);
        EXPECT_EQ(G().IsScrollBarVisible(ScrollBarKind::Horizontal), h);
        EXPECT_EQ(widget_->verticalScrollBar()->maximum(),
                  G().GetScrollMax(ScrollBarKind::Vertical));
    };
    const QString original = QApplication::style()->name();
    for (const QString& style : QStyleFactory::keys()) {
        SCOPED_TRACE(style.toStdString());
        QApplication::setStyle(style);
        Make(3, 3);
        EXPECT_EQ(widget_->objectName(), QStringLiteral("OCTOGRID"));
        {
            SCOPED_TRACE("everything fits");
            check(false, false);
        }
        G().SetRowCount(200);
        {
            SCOPED_TRACE("rows do not fit");
            check(true, false);
        }
        G().SetColumnWidth(2, 700);
        {
            SCOPED_TRACE("neither rows nor columns fit");
            check(true, true);
        }
        widget_->setFixedSize(700, 500);
        {
            SCOPED_TRACE("after a resize");
            check(true, true);
        }
    }
    QApplication::setStyle(original);
}

TEST_F(GridWidgetTest, KeysOfAnOpenEditStoreOrDropTheTextAndMove) {
    struct Case {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        const char* cellText;
        CellPos current;
    };
    const Case cases[] = {
        {"Return", Qt::Key_Return, {}, "xy", {4, 2}},
        {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, "xy", {4, 2}},
        {"Down", Qt::Key_Down, {}, "xy", {4, 2}},
        {"Up", Qt::Key_Up, {}, "xy", {2, 2}},
        {"Escape", Qt::Key_Escape, {}, "r3c2", {3, 2}},
        {"Tab", Qt::Key_Tab, {}, "r3c2", {3, 3}},
        {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier, "r3c2", {3, 1}},
    };
    Make();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        G().SetCellText(3, 2, "r3c2", true);
        ASSERT_TRUE(G().SetCurrentCell(3, 2));
        widget_->setFocus();
        Type("x");
        // The first character opens the editor over the cell with the caret after it.
        ASSERT_TRUE(EditorShown());
        EXPECT_EQ(QApplication::focusWidget(), Editor());
        EXPECT_EQ(Editor()->geometry(), CellRect(3, 2).translated(1, 1));
        EXPECT_EQ(Editor()->text(), QStringLiteral("x"));
        EXPECT_FALSE(Editor()->hasSelectedText());
        Type("y");
        EXPECT_EQ(Editor()->text(), QStringLiteral("xy"));

        Key(c.key, c.mods);
        EXPECT_FALSE(EditorShown());
        EXPECT_FALSE(G().IsEditActive());
        EXPECT_EQ(G().GetCellText(3, 2), c.cellText);
        EXPECT_EQ(G().GetCurrentCell(), c.current);
        EXPECT_EQ(QApplication::focusWidget(), widget_);
    }
}

TEST_F(GridWidgetTest, RefusedCharactersNeverReachTheLineEdit) {
    Make<NoDigitsGrid>();
    ASSERT_TRUE(G().SetCurrentCell(2, 2));
    widget_->setFocus();
    Type("7");  // refused as the first character too: no editor opens
    EXPECT_FALSE(EditorShown());

    Type("a1b2c");
    ASSERT_TRUE(EditorShown());
    EXPECT_EQ(Editor()->text(), QStringLiteral("abc"));
    Key(Qt::Key_Backspace);
    EXPECT_EQ(Editor()->text(), QStringLiteral("ab"));

    // Pasting passes every character through the same filter; one refusal refuses it all.
    QApplication::clipboard()->setText(QStringLiteral("d9e"));
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Editor()->text(), QStringLiteral("ab"));
    QApplication::clipboard()->setText(QStringLiteral("de\r\n"));
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Editor()->text(), QStringLiteral("abde"));

    Key(Qt::Key_Return);
    EXPECT_EQ(G().GetCellText(2, 2), "abde");
}

TEST_F(GridWidgetTest, ClickingTheCurrentCellOpensTheEditorAndClickingAwayStoresIt) {
    Make();
    Click(2, 2);
    EXPECT_EQ(G().GetCurrentCell(), (CellPos{2, 2}));
    EXPECT_FALSE(EditorShown());
    EXPECT_EQ(listener_.codes, std::vector<int>{kNotifyClick});

    Click(2, 2);
    ASSERT_TRUE(EditorShown());
    EXPECT_EQ(QApplication::focusWidget(), Editor());
    EXPECT_EQ(Editor()->selectedText(), QStringLiteral("r2c2"));

    // The typed text replaces the selection. Clicking another cell takes the focus from the
    // editor, which stores the text and moves down as Enter does; the click then selects the
    // cell it hit. That cell was not current before the click (the one below the edit only
    // became current while the click was handled), so it opens no editor.
    Type("Q");
    Click(3, 2);
    EXPECT_FALSE(EditorShown());
    EXPECT_EQ(G().GetCellText(2, 2), "Q");
    EXPECT_EQ(G().GetCurrentCell(), (CellPos{3, 2}));

    listener_.codes.clear();
    QTest::mouseDClick(Viewport(), Qt::LeftButton, {}, Centre(4, 4));
    EXPECT_EQ(listener_.codes, std::vector<int>{kNotifyDoubleClick});
}

TEST_F(GridWidgetTest, DraggingAHeaderBorderSizesTheColumnOrRow) {
    Make();
    // The border between columns 2 and 3 in the header row; 2 pixels right of it grabs it
    // for column 2.
    const int width2 = G().GetColumnWidth(2);
    const QPoint border(G().GetColumnLeft(3), Centre(0, 3).y());
    Hover(Centre(0, 3));
    EXPECT_EQ(Viewport()->cursor().shape(), Qt::ArrowCursor);
    Hover(border + QPoint(2, 0));
    EXPECT_EQ(Viewport()->cursor().shape(), Qt::SplitHCursor);

    QTest::mousePress(Viewport(), Qt::LeftButton, {}, border + QPoint(2, 0));
    EXPECT_EQ(G().GetMouseMode(), MouseMode::SizeColumn);
    QTest::mouseMove(Viewport(), border + QPoint(32, 0));
    QTest::mouseRelease(Viewport(), Qt::LeftButton, {}, border + QPoint(32, 0));
    EXPECT_EQ(G().GetColumnWidth(2), width2 + 32);

    // Dragging left past the column's own left edge stops at the smallest width: the pointer
    // is held inside the confinement the model asked for.
    const QPoint newBorder(G().GetColumnLeft(3), border.y());
    QTest::mousePress(Viewport(), Qt::LeftButton, {}, newBorder + QPoint(1, 0));
    EXPECT_EQ(widget_->ConfineRect().left(), G().GetColumnLeft(2) + kMinDragSize);
    QTest::mouseMove(Viewport(), QPoint(3, border.y()));
    QTest::mouseRelease(Viewport(), Qt::LeftButton, {}, QPoint(3, border.y()));
    EXPECT_EQ(G().GetColumnWidth(2), kMinDragSize);
    EXPECT_TRUE(widget_->ConfineRect().isEmpty());

    // The same for a row through the fixed column: just below the top of row 3 sizes row 2.
    const int height2 = G().GetRowHeight(2);
    const QPoint rowBorder(Centre(3, 0).x(), G().GetRowTop(3));
    Hover(rowBorder + QPoint(0, 1));
    EXPECT_EQ(Viewport()->cursor().shape(), Qt::SplitVCursor);
    QTest::mousePress(Viewport(), Qt::LeftButton, {}, rowBorder + QPoint(0, 1));
    QTest::mouseMove(Viewport(), rowBorder + QPoint(0, 21));
    QTest::mouseRelease(Viewport(), Qt::LeftButton, {}, rowBorder + QPoint(0, 21));
    EXPECT_EQ(G().GetRowHeight(2), height2 + 21);
}

TEST_F(GridWidgetTest, WheelAndScrollBarsScrollThroughTheModel) {
    Make();
    QScrollBar* bar = widget_->verticalScrollBar();
    const int max = G().GetScrollMax(ScrollBarKind::Vertical);
    ASSERT_GT(max, 50);

    Wheel(-120);
    EXPECT_EQ(VPos(), GridWidget::kWheelLines);
    Wheel(-60);  // half notches add up
    EXPECT_EQ(VPos(), GridWidget::kWheelLines);
    Wheel(-60);
    EXPECT_EQ(VPos(), 2 * GridWidget::kWheelLines);
    Wheel(120);
    EXPECT_EQ(VPos(), GridWidget::kWheelLines);
    EXPECT_EQ(bar->value(), VPos());

    struct Step {
        QAbstractSlider::SliderAction action;
        int expected;
    };
    const int page = G().FullyVisibleRowCount();
    const Step steps[] = {
        {QAbstractSlider::SliderSingleStepAdd, GridWidget::kWheelLines + 1},
        {QAbstractSlider::SliderPageStepAdd, GridWidget::kWheelLines + 1 + page},
        {QAbstractSlider::SliderToMaximum, max},
        {QAbstractSlider::SliderSingleStepAdd, max},  // nothing beyond the maximum
        {QAbstractSlider::SliderToMinimum, 0},
        {QAbstractSlider::SliderSingleStepSub, 0},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(static_cast<int>(s.action));
        bar->triggerAction(s.action);
        EXPECT_EQ(VPos(), s.expected);
        EXPECT_EQ(bar->value(), s.expected);
    }
    bar->setSliderPosition(40);
    bar->triggerAction(QAbstractSlider::SliderMove);
    EXPECT_EQ(VPos(), 40);

    // A wheel turned far scrolls no further than the top, and at once.
    Wheel(120 * 1000000);
    EXPECT_EQ(VPos(), 0);

    // The horizontal bar has no "bottom" command.
    G().SetColumnWidth(3, 900);
    QScrollBar* hBar = widget_->horizontalScrollBar();
    ASSERT_TRUE(hBar->isVisible());
    hBar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(G().GetScrollPos(ScrollBarKind::Horizontal), 1);
    hBar->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(G().GetScrollPos(ScrollBarKind::Horizontal), 1);
    EXPECT_EQ(hBar->value(), 1);
}

TEST_F(GridWidgetTest, ScrollingDropsAnOpenEdit) {
    Make();
    ASSERT_TRUE(G().SetCurrentCell(2, 2));
    widget_->setFocus();
    Type("zz");
    ASSERT_TRUE(EditorShown());
    Wheel(-120);
    EXPECT_FALSE(EditorShown());
    EXPECT_EQ(G().GetCellText(2, 2), "r2c2");
    EXPECT_TRUE(G().LastEdit().cancelled);
}

TEST_F(GridWidgetTest, NavigationKeysMoveTheCurrentCell) {
    struct Case {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        CellPos current;
    };
    const Case cases[] = {
        {"Right", Qt::Key_Right, {}, {3, 4}},
        {"Left", Qt::Key_Left, {}, {3, 2}},
        {"Down", Qt::Key_Down, {}, {4, 3}},
        {"Up", Qt::Key_Up, {}, {2, 3}},
        {"Tab", Qt::Key_Tab, {}, {3, 4}},
        {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier, {3, 2}},
        {"Home", Qt::Key_Home, {}, {1, 1}},
        {"End", Qt::Key_End, {}, {199, 1}},
    };
    Make();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(G().SetCurrentCell(3, 3));
        widget_->setFocus();
        Key(c.key, c.mods);
        EXPECT_EQ(G().GetCurrentCell(), c.current);
        EXPECT_EQ(QApplication::focusWidget(), widget_);
    }
}

TEST_F(GridWidgetTest, CtrlCCopiesAndAPlainCTypes) {
    Make();
    Click(2, 2);
    Click(4, 2, Qt::ShiftModifier);
    Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_FALSE(EditorShown());
    ASSERT_TRUE(ui_.clipboard.has_value());
    EXPECT_EQ(*ui_.clipboard, "r2c2\r\nr3c2\r\nr4c2");

    Click(3, 3);
    Key(Qt::Key_C);
    ASSERT_TRUE(EditorShown());
    EXPECT_EQ(Editor()->text(), QStringLiteral("c"));
}

// Counts the pixels of rect on image for which pred holds.
template <class Pred>
int CountPixels(const QImage& image, const QRect& rect, Pred pred) {
    int n = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (pred(image.pixelColor(x, y))) ++n;
    return n;
}

bool IsDark(const QColor& c) {
    return c.red() < 0x40 && c.green() < 0x40 && c.blue() < 0x40;
}

TEST_F(GridWidgetTest, PaintsTheVisibleCellsAsTheModelDescribesThem) {
    Make<ColouredGrid>();
    ASSERT_TRUE(G().SetCurrentCell(1, 1));
    G().SetSelection({4, 2, 5, 3}, true);
    G().SetCellText(6, 3, "", true);
    QImage top = Render();

    auto inside = [&](int row, int col) {  // a point of the cell right of its text
        const QRect r = CellRect(row, col);
        return QPoint(r.right() - 4, r.center().y());
    };
    EXPECT_EQ(PixelAt(top, inside(0, 2)), QColor(0xC0, 0xC0, 0xC0));  // header
    EXPECT_EQ(PixelAt(top, inside(6, 2)), QColor(Qt::white));         // plain cell
    EXPECT_EQ(PixelAt(top, inside(5, 3)), QColor(0x00, 0xFF, 0xFF));  // selected (colour 3)
    EXPECT_TRUE(IsDark(PixelAt(top, QPoint(CellRect(1, 1).left(), Centre(1, 1).y()))));  // focus

    // Text: black, red for 0x000000FF, and grey (never darker) when greyed.
    EXPECT_GT(CountPixels(top, OnImage(CellRect(6, 2)), IsDark), 0);
    EXPECT_GT(CountPixels(top, OnImage(CellRect(2, 2)),
                          [](const QColor& c) {
                              return c.red() > 0xB0 && c.green() < 0x50 && c.blue() < 0x50;
                          }),
              0);
    const QRect greyed = OnImage(CellRect(3, 2));
    EXPECT_GT(CountPixels(top, greyed, [](const QColor& c) { return c.red() < 0xE0; }), 0);
    EXPECT_EQ(CountPixels(top, greyed, [](const QColor& c) { return c.red() < 0x70; }), 0);

    // At the bottom the last row is painted below the header row.
    Key(Qt::Key_End);
    ASSERT_TRUE(G().IsLastRowVisible());
    QImage bottom = Render();
    EXPECT_EQ(PixelAt(bottom, inside(0, 2)), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_GT(CountPixels(bottom, OnImage(CellRect(199, 2)), IsDark), 0);
}

TEST_F(GridWidgetTest, ALongTextRunsOnOverEmptyCellsToItsRight) {
    Make();
    const std::string comment = "A comment much longer than its own cell, running on";
    G().SetCellText(2, 1, comment, true);
    G().SetCellText(2, 2, "", true);
    G().SetCellText(2, 3, "", true);
    G().SetCellText(3, 1, comment, true);  // its neighbour has a text of its own
    const QImage image = Render();
    EXPECT_GT(CountPixels(image, OnImage(CellRect(2, 2)), IsDark), 0);
    EXPECT_GT(CountPixels(image, OnImage(CellRect(2, 3)), IsDark), 0);
    const QRect beyondOwnText = OnImage(CellRect(3, 2)).adjusted(CellRect(3, 2).width() / 2, 0, 0, 0);
    EXPECT_EQ(CountPixels(image, beyondOwnText, IsDark), 0);
}

// What is on the screen after the changes, not a fresh rendering: the window's own pixels.
QImage OnScreen(QWidget* widget) {
    QApplication::processEvents();
    return widget->screen()
        ->grabWindow(widget->window()->winId())
        .toImage()
        .copy(QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size()))
        .convertToFormat(QImage::Format_RGB32);
}

// A changed cell repaints everything its text may run on over: a shorter text leaves no
// stale letters to its right, and a longer one runs on at once.
TEST_F(GridWidgetTest, AChangedTextRepaintsTheCellsItRanOnOrRunsOnOver) {
    Make();
    const std::string comment = "A comment much longer than its own cell, running on";
    for (int col = 2; col < 6; ++col) G().SetCellText(2, col, "", true);
    const QRect runOn = OnImage(CellRect(2, 2)).united(OnImage(CellRect(2, 3)));
    ASSERT_EQ(CountPixels(OnScreen(widget_), runOn, IsDark), 0);

    G().SetCellText(2, 1, comment, true);
    EXPECT_GT(CountPixels(OnScreen(widget_), runOn, IsDark), 0) << "a new long text runs on";
    G().SetCellText(2, 1, "short", true);
    EXPECT_EQ(CountPixels(OnScreen(widget_), runOn, IsDark), 0) << "nothing stale is left";
    G().SetCellText(2, 1, comment, true);
    G().SetCellText(2, 3, "x", true);  // the run-on now stops before column 3
    const QRect beyond = OnImage(CellRect(2, 4));
    EXPECT_EQ(CountPixels(OnScreen(widget_), beyond, IsDark), 0);
    EXPECT_TRUE(OnScreen(widget_) == Render());
}

TEST_F(GridWidgetTest, TheSizingLineInvertsWhatItCrosses) {
    Make();
    Key(Qt::Key_Home);
    G().SetCellText(6, 3, "", true);
    const QPoint border(G().GetColumnLeft(3), Centre(0, 3).y());
    const int x = border.x() + 30;
    QTest::mousePress(Viewport(), Qt::LeftButton, {}, border + QPoint(2, 0));
    QTest::mouseMove(Viewport(), QPoint(x, border.y()));
    ASSERT_TRUE(G().GetSizingLine().active);
    const QImage image = Render();
    const int y = Centre(6, 3).y();
    EXPECT_EQ(PixelAt(image, QPoint(x, y)), QColor(Qt::black));
    EXPECT_EQ(PixelAt(image, QPoint(x + kSizingLineWidth - 1, y)), QColor(Qt::black));
    EXPECT_EQ(PixelAt(image, QPoint(x + kSizingLineWidth, y)), QColor(Qt::white));
    QTest::mouseRelease(Viewport(), Qt::LeftButton, {}, QPoint(x, border.y()));
    EXPECT_FALSE(G().GetSizingLine().active);
}

TEST_F(GridWidgetTest, ADetachedWidgetIgnoresInputAndPaintsBlank) {
    Make();
    widget_->DetachGrid();
    EXPECT_FALSE(G().IsCreated());
    Click(2, 2);
    Wheel(-120);
    Type("a");
    EXPECT_EQ(G().GetCurrentCell(), CellPos{});
    EXPECT_EQ(VPos(), 0);
    const QImage image = Render();
    EXPECT_EQ(PixelAt(image, QPoint(5, 5)), QColor(0xC0, 0xC0, 0xC0));
}

}  // namespace
}  // namespace vk
