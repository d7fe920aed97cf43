/*
 * Keeps the default keys as plain data and the keys in force as live QShortcut objects. Edits go
 * through Remove and AddShortcut, and Changes compares the two lists instead of recording edits.
 */
#include "platform/framework/keyboard_map.h"

#include <QShortcut>
#include <QWidget>

namespace platform {

KeyboardMap::KeyboardMap(QWidget& window, Runner run) : window_(window), run_(std::move(run)) {}

KeyboardMap::~KeyboardMap() = default;

void KeyboardMap::AddDefault(const QKeySequence& keys, CommandId id) {
    defaults_.append({keys, id});
    AddShortcut(keys, id);
}

void KeyboardMap::AddShortcut(const QKeySequence& keys, CommandId id) {
    auto* shortcut = new QShortcut(keys, &window_);
    shortcut->setContext(Qt::WindowShortcut);
    // Copies of the runner and id are captured, so the shortcut, a child of the window, does not
    // depend on this map.
    QObject::connect(shortcut, &QShortcut::activated, &window_, [run = run_, id] { run(id); });
    shortcuts_.append({shortcut, id});
}

QList<QKeySequence> KeyboardMap::Keys(CommandId id) const {
    QList<QKeySequence> keys;
    for (const auto& [shortcut, command] : shortcuts_) {
        if (command == id) keys.append(shortcut->key());
    }
    return keys;
}

CommandId KeyboardMap::CommandOf(const QKeySequence& keys) const {
    for (const auto& [shortcut, command] : shortcuts_) {
        if (shortcut->key() == keys) return command;
    }
    return 0;
}

void KeyboardMap::Assign(CommandId id, const QKeySequence& keys) {
    if (keys.isEmpty() || CommandOf(keys) == id) return;
    // The old shortcut must go first: with two on one key, Qt reports the key as ambiguous and
    // activates neither. An id of 0 means no owner, so no command may use it.
    if (const CommandId owner = CommandOf(keys)) Remove(owner, keys);
    AddShortcut(keys, id);
}

void KeyboardMap::Remove(CommandId id, const QKeySequence& keys) {
    for (qsizetype i = 0; i < shortcuts_.size(); ++i) {
        if (shortcuts_[i].second != id || shortcuts_[i].first->key() != keys) continue;
        delete shortcuts_[i].first;
        shortcuts_.removeAt(i);
        return;
    }
}

void KeyboardMap::SetKeys(CommandId id, const QList<QKeySequence>& keys) {
    // Keys returns a copy, so Remove can shrink shortcuts_ during the loop.
    for (const QKeySequence& key : Keys(id)) Remove(id, key);
    for (const QKeySequence& key : keys) Assign(id, key);
}

void KeyboardMap::Reset() {
    for (const auto& entry : shortcuts_) delete entry.first;
    shortcuts_.clear();
    for (const auto& [keys, id] : defaults_) AddShortcut(keys, id);
}

QHash<CommandId, QList<QKeySequence>> KeyboardMap::Defaults() const {
    QHash<CommandId, QList<QKeySequence>> keys;
    for (const auto& [key, id] : defaults_) keys[id].append(key);
    return keys;
}

QHash<CommandId, QList<QKeySequence>> KeyboardMap::Changes() const {
    QHash<CommandId, QList<QKeySequence>> now;
    for (const auto& [shortcut, id] : shortcuts_) now[id].append(shortcut->key());
    const QHash<CommandId, QList<QKeySequence>> defaults = Defaults();
    QHash<CommandId, QList<QKeySequence>> changes;
    for (auto it = now.cbegin(); it != now.cend(); ++it) {
        // Order counts: the same two keys in swapped order are a change.
        if (defaults.value(it.key()) != it.value()) changes.insert(it.key(), it.value());
    }
    for (auto it = defaults.cbegin(); it != defaults.cend(); ++it) {
        // An empty list records that the command lost its keys. If Ctrl+S moves from command 5 to
        // 7, the result holds 7 with Ctrl+S and 5 with nothing.
        if (!now.contains(it.key())) changes.insert(it.key(), {});
    }
    return changes;
}

} // namespace platform
