#pragma once

#include <QObject>
#include <atomic>
#include <cstdint>
#include <functional>
#include <thread>

namespace platform {

// What a task's work sees of its task: where to report how far it is, and
// whether it has been asked to stop. Shared by the two threads.
class TaskControl {
public:
    // Records that `done` of `total` units of the stage from `fromPermille`
    // to `toPermille` are done; false once the task was cancelled.
    bool Report(std::int64_t done, std::int64_t total, int fromPermille = 0, int toPermille = 1000);
    bool Cancelled() const { return cancelled_; }
    int Permille() const { return permille_; }
    void Cancel() { cancelled_ = true; }

private:
    std::atomic<bool> cancelled_ = false;
    std::atomic<int> permille_ = 0;
};

// Runs a piece of work on a thread of its own, so the window keeps
// answering, and calls `finished` on the thread that made the task once the
// work has returned (not when the task is destroyed first). Destroying the
// task cancels the work and waits for it.
class BackgroundTask : public QObject {
public:
    using Work = std::function<void(TaskControl&)>;

    BackgroundTask(Work work, std::function<void()> finished, QObject* parent = nullptr);
    ~BackgroundTask() override;

    void Cancel() { control_.Cancel(); }
    bool IsRunning() const { return running_; }
    int Permille() const { return control_.Permille(); }

private:
    TaskControl control_;
    std::atomic<bool> running_ = true;
    std::function<void()> finished_;
    std::thread thread_;
};

} // namespace platform
