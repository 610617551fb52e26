#pragma once
// The editor's resources as data: menus, accelerator tables and toolbars, by resource id. The
// shell builds its menus, shortcuts and toolbars from them; every item carries the command id
// that the views, documents and application handle.

#include <string>
#include <vector>

#include "editing/command_ids.h"

namespace vk {

namespace cmd {
// Commands of the application and its frame.
inline constexpr int kFileNew = 57600;
inline constexpr int kFileOpen = 57601;
inline constexpr int kFileClose = 57602;
inline constexpr int kFileSave = 57603;
inline constexpr int kFileSaveAs = 57604;
inline constexpr int kFilePrintSetup = 57606;
inline constexpr int kFilePrint = 57607;
inline constexpr int kFilePrintPreview = 57609;
inline constexpr int kFileExportPdf = 32890;  // the printed pages into a PDF file
inline constexpr int kFileMru1 = 57616;  // the recent files are 57616 to 57619
inline constexpr int kRecentFileCount = 4;
inline constexpr int kWindowCascade = 57650;
inline constexpr int kWindowTile = 57651;
inline constexpr int kWindowArrange = 57649;
inline constexpr int kAbout = 57664;
inline constexpr int kExit = 57665;
inline constexpr int kHelpTopics = 57667;
inline constexpr int kContextHelp = 57669;
inline constexpr int kHelp = 57670;
inline constexpr int kViewToolbar = 59392;
inline constexpr int kViewStatusBar = 59393;
// Shows or hides the map check panel (the closure and the plot) beside map check files.
inline constexpr int kClosurePanel = 32900;
// Commands of the views that later versions add; their menu items are shown disabled.
}  // namespace cmd

struct MenuItem {
    std::string text;  // "&" marks the mnemonic; "\t" separates the shortcut shown
    int id = 0;        // 0 with no text: a separator; 0 with children: a submenu
    std::vector<MenuItem> children;

    [[nodiscard]] bool IsSeparator() const { return id == 0 && text.empty(); }
    [[nodiscard]] bool IsSubmenu() const { return !children.empty(); }
};

// The menu bar of a resource: 128 while no document is open, 129 for raw data documents, 131
// for map check documents, 132 and 133 for cross-section and template documents. A top-level item with an id is a command of the menu bar itself.
// Empty for ids without a menu.
[[nodiscard]] const std::vector<MenuItem>& MenuResource(int resourceId);

struct Accelerator {
    int id;
    const char* keys;  // "Ctrl+Shift+O", "Alt+Backspace", "Del", "F3", ...
};

// The accelerators of a resource (128 shared, 129 raw data, 131 map check, 132 cross section,
// 133 template).
[[nodiscard]] const std::vector<Accelerator>& AcceleratorResource(int resourceId);

struct ToolbarResource {
    int resourceId;
    const char* caption;
    std::vector<int> buttons;  // 0 is a separator
    int docResource = 0;       // the document type it belongs to; 0: every menu state
    int toggleId = 0;          // the command that shows or hides it
};

// The six toolbars of the main frame, in order: standard, raw data add, raw data insert, map
// check, cross section, template.
[[nodiscard]] const std::vector<ToolbarResource>& Toolbars();

// Short texts for the tool buttons of the add and insert toolbars ("IP", "FS", ...) and the
// tooltip of every command that has a button.
[[nodiscard]] std::string ButtonText(int id);
[[nodiscard]] std::string CommandTip(int id);

}  // namespace vk
