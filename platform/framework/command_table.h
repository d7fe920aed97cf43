#pragma once

#include <span>

#include "platform/framework/command_target.h"

namespace platform {

// A command target that answers from its class's own table and falls back to
// `Base` for the commands the table has no row for. `Derived` gives its
// table as `static std::span<const CommandEntry<Derived>> Commands()`.
template <class Derived, class Base>
class CommandTable : public Base {
public:
    using Base::Base;

    bool OnCommand(CommandId id) override {
        return DispatchCommand<Derived>(static_cast<Derived&>(*this), Derived::Commands(), id) || Base::OnCommand(id);
    }
    bool OnUpdateCommand(CmdUI& ui) override {
        return DispatchUpdate<Derived>(static_cast<Derived&>(*this), Derived::Commands(), ui) ||
               Base::OnUpdateCommand(ui);
    }
};

// Rows of a table, one line each: a command, a range of commands whose
// handler takes the number, and a row that only decides the state of
// commands someone further along the route runs.
template <class T>
constexpr CommandEntry<T> Row(CommandId id, void (T::*run)(), void (T::*update)(CmdUI&) = nullptr) {
    return {.first = id, .last = id, .run = run, .update = update};
}
template <class T>
constexpr CommandEntry<T> RangeRow(CommandId first, CommandId last, void (T::*run)(CommandId),
                                   void (T::*update)(CmdUI&) = nullptr) {
    return {.first = first, .last = last, .runWithId = run, .update = update};
}
template <class T>
constexpr CommandEntry<T> UpdateRow(CommandId first, CommandId last, void (T::*update)(CmdUI&)) {
    return {.first = first, .last = last, .update = update};
}

} // namespace platform
