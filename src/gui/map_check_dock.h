#pragma once
// The dock beside the documents that holds the map check panel. It is shown while a map check
// view is active and the user wants it; closing it (or the View menu's "Closure Panel") hides
// it until it is asked for again.

#include <QDockWidget>

namespace vk {

class CRawView;
class MapClosurePanel;

class MapCheckDock : public QDockWidget {
    Q_OBJECT

public:
    explicit MapCheckDock(QWidget* parent = nullptr);

    // Follows the active view: the panel shows a map check view, and the dock is shown while
    // there is one and the user wants it.
    void ShowFor(CRawView* view);
    // A view is going away: the panel lets it go if it shows it.
    void Forget(const CRawView& view);
    // Whether the user wants the dock beside map check views.
    [[nodiscard]] bool IsWanted() const { return wanted_; }
    void SetWanted(bool wanted);
    [[nodiscard]] MapClosurePanel* Panel() const { return panel_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    MapClosurePanel* panel_ = nullptr;
    CRawView* view_ = nullptr;
    bool wanted_ = true;
};

}  // namespace vk
