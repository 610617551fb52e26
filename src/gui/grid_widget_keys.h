#pragma once
// How Qt key events become the grid model's keys, modifier states and typed bytes.

#include <QKeyEvent>
#include <string>

#include "grid/grid_types.h"

namespace vk {

[[nodiscard]] inline KeyMods ModsOf(Qt::KeyboardModifiers modifiers) {
    return KeyMods{(modifiers & Qt::ShiftModifier) != 0, (modifiers & Qt::ControlModifier) != 0};
}

// Shift+Tab arrives as Backtab, sometimes without the Shift modifier: it is Tab with Shift.
[[nodiscard]] inline KeyMods ModsOf(const QKeyEvent& event) {
    KeyMods mods = ModsOf(event.modifiers());
    if (event.key() == Qt::Key_Backtab) mods.shift = true;
    return mods;
}

// The grid key of a key press; None for keys that only type characters. C is a key only
// with Ctrl (the copy command); a plain C types a letter.
[[nodiscard]] inline GridKey GridKeyOf(const QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Left:
            return GridKey::Left;
        case Qt::Key_Right:
            return GridKey::Right;
        case Qt::Key_Up:
            return GridKey::Up;
        case Qt::Key_Down:
            return GridKey::Down;
        case Qt::Key_PageUp:
            return GridKey::PageUp;
        case Qt::Key_PageDown:
            return GridKey::PageDown;
        case Qt::Key_Home:
            return GridKey::Home;
        case Qt::Key_End:
            return GridKey::End;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return GridKey::Tab;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return GridKey::Enter;
        case Qt::Key_Escape:
            return GridKey::Escape;
        case Qt::Key_Backspace:
            return GridKey::Backspace;
        case Qt::Key_Delete:
            return GridKey::Delete;
        case Qt::Key_Insert:
            return GridKey::Insert;
        case Qt::Key_C:
            return (event.modifiers() & Qt::ControlModifier) ? GridKey::C : GridKey::None;
        default:
            return GridKey::None;
    }
}

// The character a key that ends or edits an edit stands for (Esc, Enter, Tab, Backspace),
// whatever text the platform attached to it; 0 for other keys.
[[nodiscard]] inline char EditingCharOf(const QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Escape:
            return kCharEscape;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return kCharEnter;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return kCharTab;
        case Qt::Key_Backspace:
            return kCharBackspace;
        default:
            return 0;
    }
}

// The printable Latin-1 bytes a key press types. Control characters, characters outside
// Latin-1 (a file holds single bytes) and Ctrl combinations (shortcuts; Ctrl+Alt is AltGr and
// types) type nothing.
[[nodiscard]] inline std::string TypedBytes(const QKeyEvent& event) {
    const Qt::KeyboardModifiers mods = event.modifiers();
    if ((mods & Qt::ControlModifier) && !(mods & Qt::AltModifier)) return {};
    std::string bytes;
    for (const QChar ch : event.text()) {
        const char16_t u = ch.unicode();
        if (u < 0x20 || u == 0x7F || u > 0xFF) continue;
        bytes.push_back(static_cast<char>(static_cast<unsigned char>(u)));
    }
    return bytes;
}

// Whether a key press in an open edit is a command rather than typing: keys with Ctrl, Alt or
// Meta, Shift+Del and Shift+Ins. They go to the window's accelerators first, as the same
// commands do from the menus and the toolbar, and reach the line edit only when no accelerator
// takes them. Ctrl+Alt with a typed character is AltGr, which types.
[[nodiscard]] inline bool IsCommandKey(const QKeyEvent& event) {
    const Qt::KeyboardModifiers mods = event.modifiers();
    const bool ctrl = (mods & Qt::ControlModifier) != 0;
    const bool alt = (mods & Qt::AltModifier) != 0;
    if (ctrl && alt && !TypedBytes(event).empty()) return false;
    if (ctrl || alt || (mods & Qt::MetaModifier)) return true;
    return (mods & Qt::ShiftModifier) && (event.key() == Qt::Key_Delete || event.key() == Qt::Key_Insert);
}

}  // namespace vk
