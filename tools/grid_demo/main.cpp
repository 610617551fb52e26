// A window with a 1,000 x 11 cell grid of sample survey texts: type into a cell, end with
// Enter, Tab or Esc, drag header borders, scroll with the wheel, the keys and the bars, copy
// with Ctrl+C. The status bar tells what the grid reported.

#include <QApplication>
#include <QMainWindow>
#include <QStatusBar>
#include <QString>
#include <string>

#include "grid/cell_grid.h"
#include "grid/grid_host.h"
#include "gui/grid_widget.h"
#include "gui/latin1.h"
#include "gui/qt_ui.h"

namespace {

// Row 0 holds the column captions, so the grid shows 999 sample rows, numbered 1 to 999 by Fill.
constexpr int kRows = 1000;
constexpr int kCols = 11;
constexpr int kGridId = 1;
// Timeout in milliseconds for each status bar message; QStatusBar clears the message once it
// passes.
constexpr int kStatusMs = 4000;

// One caption per column, so this table needs exactly kCols entries; column 0 is blank because it
// shows the row numbers.
const char* const kCaptions[kCols] = {"",   "Point", "Code", "North", "East",       "Elev.",
                                      "HA", "VA",    "SD",   "HI",    "Description"};
// Fill picks an entry by row % 5, so this table needs at least five entries.
const char* const kDescriptions[] = {"FENCE CORNER", "IRON PIN FOUND", "CL ROAD", "TOP BANK",
                                     "EDGE OF PAVEMENT AT DRIVEWAY"};

// Formats a whole number as a decimal with `decimals` places by inserting a point into its digits,
// padding with leading zeros first so at least one digit stays before the point: Fixed(5, 3) pads
// "5" to "0005" and gives "0.005"; Fixed(5001237, 3) gives "5001.237".
std::string Fixed(long value, int decimals) {
    std::string digits = std::to_string(value);
    while (static_cast<int>(digits.size()) <= decimals) digits.insert(0, "0");
    digits.insert(digits.size() - static_cast<std::size_t>(decimals), ".");
    return digits;
}

// Each value comes from the row number through a multiply and a modulo, so the sample data is the
// same on every run.
void Fill(vk::COXCellGrid& grid) {
    for (int col = 0; col < kCols; ++col) grid.SetCellTextCentre(0, col, kCaptions[col], false);
    for (int row = 1; row < kRows; ++row) {
        const long n = row;
        grid.SetCellTextRight(row, 0, std::to_string(row), false);
        grid.SetCellText(row, 1, "PT" + std::to_string(1000 + row), false);
        grid.SetCellText(row, 2, row % 7 == 0 ? "BM" : "TRV", false);
        // `*` and `%` bind before `+`, so only the product is reduced: for row 1 this is 5000000 +
        // 1237 = 5001237, shown as "5001.237".
        grid.SetCellTextRight(row, 3, Fixed(5000000 + n * 1237 % 90000, 3), false);
        grid.SetCellTextRight(row, 4, Fixed(2000000 + n * 3571 % 80000, 3), false);
        grid.SetCellTextRight(row, 5, Fixed(100000 + n * 97 % 5000, 3), false);
        // Four decimals here: row 1 gives 1301, shown as "0.1301".
        grid.SetCellTextRight(row, 6, Fixed(n * 1301 % 3600000, 4), false);
        grid.SetCellTextRight(row, 7, Fixed(900000 + n * 13 % 20000, 4), false);
        grid.SetCellTextRight(row, 8, Fixed(10000 + n * 7919 % 300000, 3), false);
        grid.SetCellTextRight(row, 9, "1.520", false);
        grid.SetCellText(row, 10, kDescriptions[row % 5], false);
    }
}

// Shows in the status bar what the grid tells its parent.
class DemoListener : public vk::GridListener {
public:
    // The listener keeps a reference, so the grid must outlive it; main declares the grid first.
    explicit DemoListener(vk::COXCellGrid& grid) : grid_(grid) {}
    // Called after construction, once the window exists; until then both handlers return without
    // doing anything.
    void SetStatusBar(QStatusBar* status) { status_ = status; }

    // The edit's details come from the grid's LastEdit, not from the handler's argument; a
    // cancelled edit is reported as "dropped".
    void OnGridEditEnded(int) override {
        if (!status_) return;
        const vk::EditResult& edit = grid_.LastEdit();
        const QString what = edit.cancelled ? QStringLiteral("dropped") : QStringLiteral("stored");
        status_->showMessage(QStringLiteral("Edit of row %1, column %2 %3: \"%4\"")
                                 .arg(edit.cell.row)
                                 .arg(edit.cell.col)
                                 .arg(what, vk::ToQt(edit.text)),
                             kStatusMs);
    }

    // Only kNotifyDoubleClick is named as such; every other notification code is reported as a
    // click.
    void OnGridNotify(int, int code) override {
        if (!status_) return;
        const vk::CellPos cell = grid_.GetCurrentCell();
        const QString what = code == vk::kNotifyDoubleClick ? QStringLiteral("Double click")
                                                            : QStringLiteral("Click");
        status_->showMessage(QStringLiteral("%1; current cell row %2, column %3")
                                 .arg(what)
                                 .arg(cell.row)
                                 .arg(cell.col),
                             kStatusMs);
    }

private:
    vk::COXCellGrid& grid_;
    QStatusBar* status_ = nullptr;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    vk::QtUi ui;
    vk::COXCellGrid grid(ui, kRows, kCols, 1, 1);
    Fill(grid);
    // The Description column is given twice the default width so the longer sample descriptions
    // fit.
    grid.SetColumnWidth(kCols - 1, grid.GetDefaultColumnWidth() * 2, false);

    DemoListener listener(grid);
    QMainWindow window;  // destroyed first: the grid widget goes before the grid and listener
    ui.SetMainWindow(&window);
    listener.SetStatusBar(window.statusBar());
    window.setWindowTitle(QStringLiteral("VKEditor grid demo"));
    // setCentralWidget gives the window ownership of the widget, so it is deleted along with the
    // window.
    window.setCentralWidget(new vk::GridWidget(grid, &listener, kGridId));
    window.resize(1000, 600);
    window.show();
    return app.exec();
}
