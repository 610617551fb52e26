/*
 * Turns the Change Point ID fields into a rule and applies it to one identifier at a time.
 * Validate takes the number or the text path by numberMode: numbers give the amount kept in
 * delta_, texts give prefix_ and suffix_. ComputeNewValue reads only those members, as the last
 * successful Validate left them.
 */
#include "editing/change_point_id_dialog.h"

#include "core/string_table.h"
#include "core/text_util.h"
#include "core/units.h"
#include "editing/dialog_fields.h"
#include "platform/search_options.h"

namespace vk {

ChangePointIdDialog::ChangePointIdDialog(CRawView& view) : ChangeDialog(view, kPointIdMode) {
    numberMode = options_.numberMode;
}

void ChangePointIdDialog::StoreOptions() {
    ChangeDialog::StoreOptions();
    options_.numberMode = numberMode;
}

bool ChangePointIdDialog::Validate() { return numberMode ? ValidateNumbers() : ValidateTexts(); }

bool ChangePointIdDialog::ValidateNumbers() {
    auto read = [](const std::string& text, int64_t& value) {
        const std::optional<int> v = IntegerFieldValue(text);
        if (v) value = *v;
        return v.has_value();
    };
    if (define == Define::Formula) {
        if (!read(delta, delta_)) return Refuse(IntegerFieldMessage(), "operand");
        // Adding 0 would change nothing, so it is refused without a message.
        return delta_ != 0 || RefuseSilently("operand");
    }
    int64_t in = 0;
    int64_t out = 0;
    if (!read(input, in)) return Refuse(IntegerFieldMessage(), "input");
    if (!read(output, out)) return Refuse(IntegerFieldMessage(), "output");
    // Example: Input 25 and Output 20 give delta_ -5, so identifier 40 becomes 35.
    delta_ = out - in;
    return true;
}

bool ChangePointIdDialog::ValidateTexts() {
    if (define == Define::Formula) {
        std::string before = prefix;
        std::string after = suffix;
        if (Trimmed(before).empty() && Trimmed(after).empty()) return RefuseSilently("prefix");
        // CheckPointId trims and upper-cases in place, so a typed "a " is stored as prefix_ "A".
        // An empty prefix or suffix is not checked.
        if (!Trimmed(before).empty() && CheckPointId(before) != kPointIdOk) return Refuse(kIdsInvalidPointId, "prefix");
        if (!Trimmed(after).empty() && CheckPointId(after) != kPointIdOk) return Refuse(kIdsInvalidPointId, "suffix");
        prefix_ = Trimmed(before);
        suffix_ = Trimmed(after);
        return true;
    }
    std::string in = input;
    std::string out = output;
    if (Trimmed(in).empty() || CheckPointId(in) != kPointIdOk) return Refuse(kIdsInvalidPointId, "input");
    if (Trimmed(out).empty() || CheckPointId(out) != kPointIdOk) return Refuse(kIdsInvalidPointId, "output");
    // The first place the input occurs splits the output: input 7 and output X7Y7 give prefix_ "X"
    // and suffix_ "Y7".
    const size_t at = out.find(in);
    if (at == std::string::npos) return RefuseSilently("output");
    prefix_ = out.substr(0, at);
    suffix_ = out.substr(at + in.size());
    return true;
}

bool ChangePointIdDialog::ComputeNewValue(const std::string& old, std::string& out) const {
    if (numberMode)
        out = std::to_string(static_cast<int64_t>(DecimalValue(old)) + delta_);
    else
        out = prefix_ + old + suffix_;
    return true;
}

}  // namespace vk
