/*
 * The work runs on a std::thread and shares only atomics with its owner, while the finished call
 * comes back through the event loop.
 */
#include "platform/framework/background_task.h"

#include <QMetaObject>
#include <algorithm>

namespace platform {

bool TaskControl::Report(std::int64_t done, std::int64_t total, int fromPermille, int toPermille) {
    const std::int64_t span = toPermille - fromPermille;
    // With 5 of 10 done between 200 and 600, the share is 200 and the result 400; a total of zero
    // counts the stage as complete.
    const std::int64_t share = total > 0 ? std::clamp<std::int64_t>(done, 0, total) * span / total : span;
    permille_ = static_cast<int>(fromPermille + share);
    return !cancelled_;
}

BackgroundTask::BackgroundTask(Work work, std::function<void()> finished, QObject* parent)
    : QObject(parent), finished_(std::move(finished)) {
    thread_ = std::thread([this, work = std::move(work)] {
        work(control_);
        running_ = false;
        // Queued to this object: dropped if the task is destroyed first.
        QMetaObject::invokeMethod(
            this, [this] { if (finished_) finished_(); }, Qt::QueuedConnection);
    });
}

BackgroundTask::~BackgroundTask() {
    // Cancel comes first, or the join would wait for the full work.
    control_.Cancel();
    if (thread_.joinable()) thread_.join();
}

} // namespace platform
