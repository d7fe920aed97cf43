#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace platform {

// One number names a command in the menus, the keys, the tool bars, the
// prompt strings and the handler tables.
using CommandId = std::uint16_t;

// The state a menu item, button or key shows for one command. A command
// that no target handles stays disabled.
struct CmdUI {
    CommandId id = 0;
    bool enabled = false;
    std::optional<bool> checked;  // unset: the item shows no mark
    bool radio = false;           // the mark is a radio dot, not a check
};

// One row of a class's static handler table: a number or a range, the
// handler (with or without the number) and an optional update handler. A
// row with only an update handler leaves the command to that handler.
template <class T>
struct CommandEntry {
    CommandId first = 0;
    CommandId last = 0;
    void (T::*run)() = nullptr;
    void (T::*runWithId)(CommandId) = nullptr;
    void (T::*update)(CmdUI&) = nullptr;
};

// Something commands are offered to. Each class answers from its own table
// and falls back to its base class when its table has no row for the number.
class CommandTarget {
public:
    virtual ~CommandTarget() = default;

    // Runs `id` and returns true when this target handles it.
    virtual bool OnCommand(CommandId /*id*/) { return false; }
    // Fills `ui` and returns true when this target handles `ui.id`.
    virtual bool OnUpdateCommand(CmdUI& /*ui*/) { return false; }
};

template <class T>
const CommandEntry<T>* FindCommandEntry(std::span<const CommandEntry<T>> table, CommandId id) {
    for (const auto& entry : table) {
        if (id >= entry.first && id <= entry.last) return &entry;
    }
    return nullptr;
}

// Runs the row of `table` that holds `id`; false when there is none or the
// row has no handler. Whether the command is enabled is the router's check.
template <class T>
bool DispatchCommand(T& self, std::span<const CommandEntry<T>> table, CommandId id) {
    const auto* entry = FindCommandEntry(table, id);
    if (entry == nullptr || (entry->run == nullptr && entry->runWithId == nullptr)) return false;
    if (entry->run != nullptr) (self.*(entry->run))();
    else (self.*(entry->runWithId))(id);
    return true;
}

// Fills `ui` from the row of `table` that holds its number: enabled when the
// row has a handler, then as its update handler says. False without a row.
template <class T>
bool DispatchUpdate(T& self, std::span<const CommandEntry<T>> table, CmdUI& ui) {
    const auto* entry = FindCommandEntry(table, ui.id);
    if (entry == nullptr) return false;
    ui.enabled = entry->run != nullptr || entry->runWithId != nullptr;
    if (entry->update != nullptr) (self.*(entry->update))(ui);
    return true;
}

} // namespace platform
