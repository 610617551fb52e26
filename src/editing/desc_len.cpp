/*
 * Reads a new description length and applies it to a view. RunDescLen asks DescLenDialog for it; a
 * length above the longest description becomes a DescLengthStep alone, while a shorter one walks
 * every record, asks about each description that no longer fits, and shortens it with
 * ShortenDescription. The shortened cells and the new length then go in together as one
 * DescLengthChangeStep, so a single undo restores both.
 */
#include "editing/desc_len.h"

#include <memory>
#include <vector>

#include "core/invalid_record_dialog.h"
#include "core/string_table.h"
#include "core/text_util.h"
#include "editing/dialog_fields.h"
#include "editing/raw_grid.h"
#include "editing/raw_view.h"

namespace vk {

namespace {

inline constexpr const char* kLongRecordCaption = "VKEditor: LONG Record";

void DropTrailingBlanks(std::string& text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
}

}  // namespace

bool DescLenDialog::OnOk() {
    const std::optional<int> value = ReadIntegerField(ui_, length, 0, kMaxLength);
    if (!value) return false;
    value_ = *value;
    return true;
}

std::string ShortenDescription(std::string_view text, int excess) {
    if (excess <= 0) return std::string(text);
    // The length to reach, floored at zero: a 12-character text with excess 5 aims at 7
    // characters, one with excess 20 at an empty string.
    const size_t target = text.size() > static_cast<size_t>(excess) ? text.size() - static_cast<size_t>(excess) : 0;
    std::string out(text);
    DropTrailingBlanks(out);
    if (out.size() > target) {
        std::string packed;
        packed.reserve(out.size());
        for (size_t i = 0; i < out.size(); ++i)
            if (out[i] != ' ' || i == 0 || out[i - 1] != ' ') packed += out[i];
        out = std::move(packed);
    }
    // Cutting the end comes last, and the second DropTrailingBlanks removes a blank the cut may
    // leave at the end.
    if (out.size() > target) out.resize(target);
    DropTrailingBlanks(out);
    return out;
}

void RunDescLen(CRawView& view) {
    view.CommitEdit();
    Ui& ui = view.GetUi();
    const int current = view.GetDescLength();
    const int longest = view.GetLongestDescLength();
    DescLenDialog dialog(ui, longest, current);
    // Value() stays -1 unless OnOk accepted the field, so a cancelled dialog stops here.
    if (ui.RunDialog(dialog) != DialogResult::Ok || dialog.Value() < 0) return;
    const int length = dialog.Value();
    if (length == current) return;
    // No description is longer than the new length, so only the length changes.
    if (length > longest) {
        view.RecordStep(std::make_unique<DescLengthStep>(view, length), true);
        return;
    }
    const int rows = view.Grid().GetRowCount() - view.Grid().GetFixedRowCount();
    std::vector<CellItem> items;
    bool ignoreAll = false;
    for (int row = 1; row <= rows; ++row) {
        int col = 0;
        const int usage = view.GetDescUsage(row, &col);
        // A row whose usage fits, or for which no column came back, is left alone.
        if (usage <= length || col < 1) continue;
        if (!ignoreAll) {
            InvalidRecordDialog ask(FormatMessage(kIdsRecordShortened, row), kLongRecordCaption);
            const InvalidRecordDialog::Choice choice = ask.ChoiceFor(ui.RunDialog(ask));
            // Go To Record ends the whole command, so nothing shortened so far is applied.
            if (choice == InvalidRecordDialog::Choice::GoToRecord) {
                view.GoToRecordCell(row, col, true);
                return;
            }
            ignoreAll = choice == InvalidRecordDialog::Choice::IgnoreAll;
        }
        // After Ignore All, later long rows are shortened without asking; the excess is usage
        // minus the new length.
        items.push_back({row, col, ShortenDescription(view.GetFieldText(row, col), usage - length)});
    }
    view.RecordStep(std::make_unique<DescLengthChangeStep>(view, std::move(items), length), true);
}

}  // namespace vk
