#pragma once
// The dialogs of the Tools menu and of DescLen, made known to the Qt Ui.

namespace vk {

class QtUi;

void RegisterToolDialogs(QtUi& ui);

}  // namespace vk
