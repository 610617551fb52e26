#pragma once
// The dock beside the document windows that holds the section plot of the active
// cross-section or template view, with the choice of vertical exaggeration. It shows while
// such a view is active and the user wants it ("Section Plot" in the View menu, or the dock's
// own close button); with any other view it stays out of the way.

#include <QDockWidget>

#include "platform/command.h"

class QComboBox;

namespace vk {

class CRawView;
class CXseView;
class XsePlotWidget;

class XsePlotDock : public QDockWidget, public CommandTarget {
    Q_OBJECT

public:
    explicit XsePlotDock(QWidget* parent = nullptr);

    // The active view changed: the plot follows it when it is a cross-section or template view.
    void Follow(CRawView* view);
    // A view is going away.
    void Forget(const CRawView& view);
    [[nodiscard]] XsePlotWidget* Plot() const { return plot_; }
    [[nodiscard]] QComboBox* Exaggeration() const { return exaggeration_; }
    // Whether the user wants the plot shown while a cross-section view is active.
    [[nodiscard]] bool Wanted() const { return wanted_; }

    // "Section Plot" (shows or hides the dock).
    bool OnCommand(int id) override;
    bool OnUpdateCommand(int id, CommandState& state) override;

private:
    void ShowAsWanted();

    XsePlotWidget* plot_ = nullptr;
    QComboBox* exaggeration_ = nullptr;
    bool wanted_ = true;
    bool placing_ = false;  // set while the dock itself shows or hides
};

}  // namespace vk
