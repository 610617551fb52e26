#pragma once
// The Go To dialog: the number of the record to go to, from 1 to the number of records; it
// starts with the last one.

#include <optional>
#include <string>

#include "platform/ui.h"

namespace vk {

class GoToDialog : public DialogModel {
public:
    static constexpr const char* kName = "Go To";
    static constexpr const char* kLabel = "Go to record\nnumber:";

    GoToDialog(Ui& ui, int recordCount) : ui_(ui), count_(recordCount), number(std::to_string(recordCount)) {}

    [[nodiscard]] const char* DialogName() const override { return kName; }
    [[nodiscard]] int RecordCount() const { return count_; }

    // OK: true when the field holds a record number (then Record() is it); otherwise the user
    // is told the range and the dialog stays open.
    [[nodiscard]] bool OnOk();
    [[nodiscard]] int Record() const { return record_; }

private:
    Ui& ui_;
    int count_;
    int record_ = 0;

public:
    // The field as typed.
    std::string number;
};

class CRawView;

// Go To of a view: asks for a record and makes its first editable cell current.
void RunGoTo(CRawView& view);

}  // namespace vk
