/*
 * Polls every tick for a visible active modal widget and hands it once to the action, then keeps
 * polling until that widget closes. Each phase gets kPatienceTicks ticks before the test fails,
 * and a QDialog still open then is rejected.
 */
#include "modal_script.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>

namespace vk::test {

namespace {

// At 10 ms a tick, 500 ticks give each phase about five seconds.
constexpr int kTickMs = 10;
// How long a modal window may take to appear, and to close after the action, in ticks.
constexpr int kPatienceTicks = 500;

}  // namespace

ModalScript::ModalScript(Action action) : action_(std::move(action)) {
    timer_.setInterval(kTickMs);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
    timer_.start();
}

ModalScript::~ModalScript() {
    timer_.stop();
}

void ModalScript::Tick() {
    ++ticks_;
    if (!ran_) {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible()) {
            ran_ = true;
            // Restarting the count gives the closing phase its own full patience.
            ticks_ = 0;
            target_ = modal;
            action_(modal);
        } else if (ticks_ > kPatienceTicks) {
            timer_.stop();
            ADD_FAILURE() << "no modal window appeared";
        }
        return;
    }
    // target_ is a QPointer, so a window deleted after the action reads as null and ends the
    // script like a hidden one.
    if (!target_ || !target_->isVisible()) {
        timer_.stop();
        return;
    }
    if (ticks_ > kPatienceTicks) {
        timer_.stop();
        ADD_FAILURE() << "the modal window stayed open after the action";
        if (auto* dialog = qobject_cast<QDialog*>(target_.data())) dialog->done(QDialog::Rejected);
    }
}

}  // namespace vk::test
