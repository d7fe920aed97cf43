#pragma once

#include <QHash>
#include <QStatusBar>
#include <span>

#include "platform/framework/lock_keys.h"
#include "platform/framework/resource_types.h"

class QLabel;
class QTimer;

namespace platform {

// A status bar with a message pane that falls back to its idle text
// whenever a prompt is cleared, and lock-key indicators that show their
// text enabled while their key is on and greyed while it is off.
class IndicatorStatusBar : public QStatusBar {
public:
    explicit IndicatorStatusBar(QString idleText, QWidget* parent = nullptr);

    void SetIndicators(std::span<const IndicatorPane> panes);
    QLabel* Indicator(CommandId id) const { return indicators_.value(id, nullptr); }
    // Brings the indicators up to date with `states`.
    void ShowLockKeys(const LockKeyStates& states);

private:
    void RestoreIdleText(const QString& message);

    QString idleText_;
    QHash<CommandId, QLabel*> indicators_;
    QTimer* poll_;
};

} // namespace platform
