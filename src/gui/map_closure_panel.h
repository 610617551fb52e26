#pragma once
// The map check panel: the closure of the active map check view's boundary (total length,
// misclosure north and east, the misclosure and its direction, the precision, the area, the
// curves counted, and any course that could not be laid out) above the plot of the boundary.
// It follows every edit of the view and its current row; clicking a course in the plot makes
// its row current.

#include <QWidget>
#include <cstdint>
#include <vector>

class QGridLayout;
class QLabel;
class QTimer;

namespace vk {

class CMapView;
class MapPlotWidget;
struct MapPanelLine;

class MapClosurePanel : public QWidget {
    Q_OBJECT

public:
    explicit MapClosurePanel(QWidget* parent = nullptr);

    // The view to follow; null leaves the panel empty.
    void SetView(CMapView* view);
    [[nodiscard]] CMapView* View() const { return view_; }
    // Computes the closure again when the view's courses or settings changed since the last
    // time, and follows its current row. A timer calls it; tests may call it directly.
    void Refresh();

    // The value shown for a label ("Total length", "Misclosure", "Area", ...); empty if none.
    [[nodiscard]] QString Figure(const QString& label) const;
    [[nodiscard]] MapPlotWidget* Plot() const { return plot_; }

private:
    void Recompute();
    void ShowLines(const std::vector<MapPanelLine>& lines);
    void OnRowClicked(int row);

    CMapView* view_ = nullptr;
    uint64_t shownRevision_ = 0;
    bool shown_ = false;
    QGridLayout* grid_ = nullptr;
    std::vector<QLabel*> labels_;
    std::vector<QLabel*> values_;
    MapPlotWidget* plot_ = nullptr;
    QTimer* timer_ = nullptr;
};

}  // namespace vk
