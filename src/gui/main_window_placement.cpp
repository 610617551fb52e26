// The main frame's placement. The settings hold the frame rectangle, title bar and borders
// included, as the window manager draws it: a window is placed by its frame's top-left corner
// (QWidget::move of a window), and its client area is the stored size less the frame. The
// frame's size is known only once the window manager has framed the window, so the client size
// is corrected then, once.

#include <QApplication>
#include <QEvent>
#include <QScreen>

#include "app/frame_placement.h"
#include "gui/main_window.h"
#include "settings/user_defaults_io.h"

namespace vk {

namespace {

QMargins MarginsOf(const QRect& frame, const QRect& client) {
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

}  // namespace

void MainWindow::RestorePlacement() {
    QScreen* primary = QApplication::primaryScreen();
    const QSize screen = primary ? primary->size() : QSize(1024, 768);
    std::vector<ScreenArea> screens;
    if (primary) {
        const QRect a = primary->availableGeometry();
        screens.push_back({a.x(), a.y(), a.width(), a.height()});
    }
    for (QScreen* other : QApplication::screens()) {
        const QRect a = other->availableGeometry();
        if (other != primary) screens.push_back({a.x(), a.y(), a.width(), a.height()});
    }
    const WindowPlacement p = PlaceOnScreens(LoadWindowPlacement(settings_, screen.width(), screen.height()), screens);
    placedFrame_ = QRect(p.x, p.y, p.cx, p.cy);
    resize(placedFrame_.size());
    move(placedFrame_.topLeft());
    fitPending_ = true;
    TrackFrame();
}

void MainWindow::TrackFrame() {
    if (!isVisible() || isMinimized() || isMaximized() || isFullScreen()) return;
    const QMargins margins = MarginsOf(frameGeometry(), geometry());
    if (margins.isNull()) return;
    frameMargins_ = margins;
    if (!fitPending_) return;
    fitPending_ = false;
    resize(placedFrame_.size().shrunkBy(margins));
    move(placedFrame_.topLeft());
}

bool MainWindow::event(QEvent* event) {
    const bool handled = QMainWindow::event(event);
    switch (event->type()) {
        case QEvent::Show:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowStateChange: TrackFrame(); break;
        default: break;
    }
    return handled;
}

void MainWindow::SavePlacement() {
    // The normal-state frame, also when the window is maximised or minimised.
    QRect frame = placedFrame_;
    if (isVisible()) {
        const bool normal = !isMaximized() && !isMinimized() && !isFullScreen();
        frame = normal ? frameGeometry() : normalGeometry().marginsAdded(frameMargins_);
    }
    WindowPlacement p;
    p.x = frame.left();
    p.y = frame.top();
    p.cx = frame.width();
    p.cy = frame.height();
    p.show = isMaximized() ? 3 : isMinimized() ? 2 : 1;
    SaveWindowPlacement(settings_, p);
}

}  // namespace vk
