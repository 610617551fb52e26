#pragma once
// The in-cell editor as a model. The widget shows a single-line text editor where the grid
// asks (GridHost::ShowEditor) and passes its keystrokes here first: characters through
// OnChar, Up and Down through OnKeyDown, focus loss through OnKillFocus. Esc, Enter and Tab
// (as characters) and Up and Down (as key presses) end the edit: the editor records the key
// and the Shift and Ctrl states, marks itself ended and sends kMsgEditEndKey to its grid
// (COXCellGrid::EndEditKeyMessage, then OnEndEditKey), which asks it which key it was. Losing
// the focus without such a key counts as Enter.
//
// Derived editors filter what may be typed by overriding AcceptChar.

#include <string>

#include "grid/grid_types.h"

namespace vk {

class COXCellGrid;

class COXCellEdit {
public:
    explicit COXCellEdit(COXCellGrid& grid) : grid_(grid) {}
    virtual ~COXCellEdit() = default;
    COXCellEdit(const COXCellEdit&) = delete;
    COXCellEdit& operator=(const COXCellEdit&) = delete;

    // A typed character (Latin-1 byte; Enter as '\r' or '\n', Tab '\t', Esc 0x1B, Backspace
    // '\b'). True when the editor should apply it; false when it ended the edit or was
    // refused by AcceptChar (dropped silently).
    bool OnChar(char c, KeyMods mods);
    // A key press. Up and Down end the edit. True when the editor should handle the key as
    // usual as well (always: Up and Down also reach it).
    bool OnKeyDown(GridKey key, KeyMods mods);
    // The editor lost the focus.
    void OnKillFocus();

    // Forgets the last ending; the grid calls it whenever it shows the editor.
    void Reset();

    [[nodiscard]] GridKey EndKey() const { return endKey_; }
    [[nodiscard]] bool IsShiftDown() const { return shift_; }
    [[nodiscard]] bool IsCtrlDown() const { return ctrl_; }
    [[nodiscard]] bool IsEnded() const { return ended_; }
    [[nodiscard]] COXCellGrid& Grid() const { return grid_; }

    // Whether c may go into the editor, whose text is text with bytes selStart..selEnd
    // selected (the typed character replaces them). Asked for every character but Backspace,
    // Esc, Enter and Tab, including the one that starts an edit from the grid.
    virtual bool AcceptChar(char c, const std::string& text, int selStart, int selEnd);

protected:
    // Records the ending key and tells the grid (message kMsgEditEndKey).
    void EndWithKey(GridKey key, KeyMods mods);

private:
    COXCellGrid& grid_;
    GridKey endKey_ = GridKey::None;
    bool shift_ = false;
    bool ctrl_ = false;
    bool ended_ = false;
};

}  // namespace vk
