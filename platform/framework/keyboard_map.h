#pragma once

#include <QHash>
#include <QKeySequence>
#include <QList>
#include <functional>

#include "platform/framework/command_target.h"

class QShortcut;
class QWidget;

namespace platform {

// The keys of a window's commands: the defaults from the accelerator table
// and the user's changes. A key runs one command at most: assigning it to a
// command takes it from any other.
class KeyboardMap {
public:
    using Runner = std::function<void(CommandId)>;

    KeyboardMap(QWidget& window, Runner run);
    ~KeyboardMap();
    KeyboardMap(const KeyboardMap&) = delete;
    KeyboardMap& operator=(const KeyboardMap&) = delete;

    void AddDefault(const QKeySequence& keys, CommandId id);
    QList<QKeySequence> Keys(CommandId id) const;
    // The command `keys` runs, or 0.
    CommandId CommandOf(const QKeySequence& keys) const;

    void Assign(CommandId id, const QKeySequence& keys);
    void Remove(CommandId id, const QKeySequence& keys);
    void SetKeys(CommandId id, const QList<QKeySequence>& keys);
    void Reset();
    // The commands whose keys differ from the defaults, with their keys.
    QHash<CommandId, QList<QKeySequence>> Changes() const;

private:
    void AddShortcut(const QKeySequence& keys, CommandId id);
    QHash<CommandId, QList<QKeySequence>> Defaults() const;

    QWidget& window_;
    Runner run_;
    QList<std::pair<QKeySequence, CommandId>> defaults_;
    QList<std::pair<QShortcut*, CommandId>> shortcuts_;
};

} // namespace platform
