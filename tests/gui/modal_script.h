#pragma once
// Acts on the next modal window while the code under test waits in its modal loop: the test
// arranges the action, then calls the function that opens the window. If no modal window
// appears, or the action leaves it open, the test fails and the window is closed, so a faulty
// dialog never hangs the test run.

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace vk::test {

class ModalScript {
public:
    using Action = std::function<void(QWidget* modal)>;

    explicit ModalScript(Action action);
    ~ModalScript();
    ModalScript(const ModalScript&) = delete;
    ModalScript& operator=(const ModalScript&) = delete;

    // Whether the action ran on a modal window.
    [[nodiscard]] bool Ran() const { return ran_; }

private:
    void Tick();

    Action action_;
    QTimer timer_;
    QPointer<QWidget> target_;
    bool ran_ = false;
    int ticks_ = 0;
};

}  // namespace vk::test
