#pragma once
// The plot of a map check boundary, drawn to scale with north up: every course, the course of
// the current row highlighted, row numbers beside the courses, the point of beginning, and
// where the last course ends, apart from it when the boundary does not close. Clicking a course
// asks for its row. What to draw comes from MapPlot; this widget only scales and paints.

#include <QWidget>
#include <functional>
#include <memory>

#include "mapcheck/map_plot.h"

namespace vk {

class MapPlotWidget : public QWidget {
    Q_OBJECT

public:
    explicit MapPlotWidget(QWidget* parent = nullptr);

    // The plot to show (none: the widget is blank) and the row to highlight.
    void SetPlot(std::unique_ptr<MapPlot> plot);
    void SetCurrentRow(int row);
    [[nodiscard]] const MapPlot* Plot() const { return plot_.get(); }
    [[nodiscard]] int CurrentRow() const { return currentRow_; }

    // The widget position of a world point under the present scale.
    [[nodiscard]] QPointF ToWidget(MapPoint p) const;

    QSize sizeHint() const override { return {280, 280}; }

signals:
    // A course was clicked.
    void rowClicked(int row);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    struct Scale {
        double factor = 1;  // pixels per world unit
        double left = 0, bottom = 0;
    };
    [[nodiscard]] Scale CurrentScale() const;
    [[nodiscard]] MapPoint ToWorld(QPointF p) const;

    std::unique_ptr<MapPlot> plot_;
    int currentRow_ = 0;
};

}  // namespace vk
