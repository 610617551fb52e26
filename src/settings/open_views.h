#pragma once
// The open views the settings and colour dialogs act on, taken from AppState::openViews.

#include <string>
#include <vector>

namespace vk {

class CRawView;
struct AppState;

// Every open view, in the order of the document list.
[[nodiscard]] std::vector<CRawView*> OpenViews(const AppState& app);
// The open views of one file kind (0 raw data, 1 map check, 2 cross section, 3 template).
[[nodiscard]] std::vector<CRawView*> OpenViewsOfKind(const AppState& app, int fileKind);
// How a dialog's selector names a view's document: its title, or its path when it has none.
[[nodiscard]] std::string EntryTitleOf(const CRawView& view);

}  // namespace vk
