#pragma once
// Command routing: menu items, accelerators and toolbar buttons carry command ids; a command
// goes to the first target in the chain (view, document, frame, application) that handles it,
// and the shell asks the same chain for each command's enabled, checked and text state.

#include <initializer_list>
#include <string>

namespace vk {

struct CommandState {
    bool enabled = true;
    bool checked = false;
    // A menu text in place of the item's own, when set.
    std::string text;
};

class CommandTarget {
public:
    virtual ~CommandTarget() = default;
    // Runs the command; false when this target does not handle it.
    virtual bool OnCommand(int id) = 0;
    // Fills in the command's state; false when this target does not handle it.
    virtual bool OnUpdateCommand(int id, CommandState& state) = 0;
};

// Offers the command to each target in turn (null targets are passed over); false when none
// handled it.
inline bool RouteCommand(std::initializer_list<CommandTarget*> chain, int id) {
    for (CommandTarget* target : chain)
        if (target && target->OnCommand(id)) return true;
    return false;
}

// The state of a command from the first target that handles it; a command nobody handles is
// disabled.
inline CommandState RouteUpdate(std::initializer_list<CommandTarget*> chain, int id) {
    CommandState state;
    for (CommandTarget* target : chain)
        if (target && target->OnUpdateCommand(id, state)) return state;
    state.enabled = false;
    return state;
}

}  // namespace vk
