/*
 * Turns the editor widget's keystrokes into either editor input or an ending of the edit. Esc,
 * Enter, Tab, Up and Down go to EndWithKey, which records the key and modifiers and calls back
 * into the grid. Other characters, except Backspace, are checked by AcceptChar against the
 * editor's current text and selection.
 */
#include "grid/cell_edit.h"

#include <algorithm>
#include <utility>

#include "grid/cell_grid.h"
#include "grid/grid_host.h"

namespace vk {

bool COXCellEdit::OnChar(char c, KeyMods mods) {
    switch (c) {
        case kCharEscape:
            EndWithKey(GridKey::Escape, mods);
            return false;
        case kCharEnter:
        case kCharLineFeed:
            EndWithKey(GridKey::Enter, mods);
            return false;
        case kCharTab:
            EndWithKey(GridKey::Tab, mods);
            return false;
        case kCharBackspace:
            return true;
        default:
            break;
    }
    std::string text;
    int start = 0;
    int end = 0;
    if (const GridHost* host = grid_.Host()) {
        text = host->EditorText();
        host->EditorSelection(start, end);
    }
    // The host may report a selection outside the text or back to front, so clamping and ordering
    // give AcceptChar 0 <= start <= end <= size; for example, 7..2 on a 5-byte text becomes 2..5.
    const int size = static_cast<int>(text.size());
    start = std::clamp(start, 0, size);
    end = std::clamp(end, 0, size);
    if (end < start) std::swap(start, end);
    return AcceptChar(c, text, start, end);
}

bool COXCellEdit::OnKeyDown(GridKey key, KeyMods mods) {
    if (key == GridKey::Up || key == GridKey::Down) EndWithKey(key, mods);
    return true;
}

// ended_ is set by EndWithKey and cleared only by Reset, so a focus loss that follows an ending
// key does not end the edit a second time.
void COXCellEdit::OnKillFocus() {
    if (!ended_) EndWithKey(GridKey::Enter, KeyMods{});
}

void COXCellEdit::Reset() {
    endKey_ = GridKey::None;
    shift_ = false;
    ctrl_ = false;
    ended_ = false;
}

bool COXCellEdit::AcceptChar(char, const std::string&, int, int) {
    return true;
}

void COXCellEdit::EndWithKey(GridKey key, KeyMods mods) {
    // Keys that reach a hidden editor (the edit already ended) mean nothing.
    if (!grid_.IsEditActive()) return;
    endKey_ = key;
    shift_ = mods.shift;
    ctrl_ = mods.ctrl;
    ended_ = true;
    grid_.EndEditKeyMessage();
}

}  // namespace vk
