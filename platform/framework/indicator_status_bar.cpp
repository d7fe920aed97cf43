/*
 * Keeps the idle text in the message pane by answering each cleared message with a new one, and
 * polls the lock keys on a timer. The timer starts only in SetIndicators; from then on each
 * reading passes through ShowLockKeys.
 */
#include "platform/framework/indicator_status_bar.h"

#include <QLabel>
#include <QTimer>

#include "platform/framework/command_ids.h"

namespace platform {
namespace {

// Lock keys change outside the program; the window system sends no event
// for them, so the indicators look again at this interval.
constexpr int kPollMilliseconds = 250;

} // namespace

IndicatorStatusBar::IndicatorStatusBar(QString idleText, QWidget* parent)
    : QStatusBar(parent), idleText_(std::move(idleText)), poll_(new QTimer(this)) {
    connect(this, &QStatusBar::messageChanged, this, &IndicatorStatusBar::RestoreIdleText);
    showMessage(idleText_);
    connect(poll_, &QTimer::timeout, this, [this] { ShowLockKeys(ReadLockKeys()); });
}

void IndicatorStatusBar::RestoreIdleText(const QString& message) {
    // showMessage emits messageChanged again, now with the idle text, and the check for an empty
    // message stops the cycle there.
    if (message.isEmpty()) showMessage(idleText_);
}

void IndicatorStatusBar::SetIndicators(std::span<const IndicatorPane> panes) {
    for (const auto& pane : panes) {
        if (pane.id == kIdSeparator) continue;
        auto* label = new QLabel(QString::fromUtf8(pane.text), this);
        label->setAlignment(Qt::AlignCenter);
        label->setMinimumWidth(label->fontMetrics().horizontalAdvance(label->text()) + 12);
        addPermanentWidget(label);
        indicators_.insert(pane.id, label);
    }
    // Shows the true state at once instead of after the first interval.
    ShowLockKeys(ReadLockKeys());
    poll_->start(kPollMilliseconds);
}

void IndicatorStatusBar::ShowLockKeys(const LockKeyStates& states) {
    const QHash<CommandId, bool> on{
        {kIdIndicatorCaps, states.caps}, {kIdIndicatorNum, states.num}, {kIdIndicatorScrl, states.scroll}};
    for (auto it = indicators_.cbegin(); it != indicators_.cend(); ++it) {
        // An indicator for anything but the three lock keys gets the default, false, and stays
        // grey.
        it.value()->setEnabled(on.value(it.key(), false));
    }
}

} // namespace platform
