#pragma once
// The section plot: the current station's (or template's) points of a cross-section view
// drawn as a profile, offset across and elevation up, with labelled axes and the current
// point row highlighted. It draws what XseSectionPlot computes, scaled into the widget.
// Clicking a point makes its row current; Page Up and Page Down step to the station before
// or after. It draws afresh whenever the view reports a change.

#include <QWidget>

#include "xsection/xse_plot.h"

namespace vk {

class CXseView;

class XsePlotWidget : public QWidget {
    Q_OBJECT

public:
    explicit XsePlotWidget(QWidget* parent = nullptr);
    ~XsePlotWidget() override;

    // The view whose current station is drawn; null draws nothing.
    void SetView(CXseView* view);
    [[nodiscard]] CXseView* View() const { return view_; }
    // Vertical scale over horizontal scale (1: equal).
    void SetExaggeration(double exaggeration);
    [[nodiscard]] double Exaggeration() const { return exaggeration_; }

    // The plot as it is drawn now, and its frame in this widget's pixels.
    [[nodiscard]] const XseSectionPlot& Plot() const { return plot_; }
    [[nodiscard]] XsePlotFrame Frame() const;

    // A section is much wider than it is high: the plot asks for room across.
    [[nodiscard]] QSize sizeHint() const override { return {600, 320}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Builds the plot from the view's document and current row.
    void Rebuild();

    CXseView* view_ = nullptr;
    double exaggeration_ = 1;
    XseSectionPlot plot_;
};

}  // namespace vk
