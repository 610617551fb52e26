/*
 * Implements the colour picker and the Record Color dialog. The dialog works on its own copy of
 * the colours: PickColour runs the picker through the Ui, and the picker's Result decides whether
 * the clicked colour or the old one goes back into that copy. EditRecordColours commits the view's
 * pending edit, runs the dialog, and only on OK copies the colours into the application's defaults
 * and has every open view apply them again.
 */
#include "settings/record_color_dialog.h"

#include "editing/raw_view.h"
#include "platform/app_state.h"
#include "settings/open_views.h"

namespace vk {

std::string ColorPickerDialog::ButtonName(int button) {
    // Button 0 is plain "CLR" and button n is "CLR" followed by n + 1, so button 1 gives "CLR2"
    // and button 15 gives "CLR16".
    return button == 0 ? std::string("CLR") : "CLR" + std::to_string(button + 1);
}

void ColorPickerDialog::Click(int button) {
    // A button outside the palette leaves the picked colour as it was.
    if (button >= 0 && button < kPaletteSize) picked_ = kPalette[static_cast<size_t>(button)];
}

DialogResult ColorPickerDialog::DoubleClick(int button) {
    // Picks and closes as OK in one step, so Result then returns the double-clicked colour.
    Click(button);
    return DialogResult::Ok;
}

RecordColorDialog::RecordColorDialog(Ui& ui, const RecordColours& colours, int fileKind)
    : ui_(ui), colours_(colours) {
    SelectKind(fileKind);
}

void RecordColorDialog::SelectKind(int fileKind) {
    // An unknown kind keeps the kind already chosen (0 at first).
    if (fileKind >= 0 && fileKind < kFileKindCount) kind_ = fileKind;
}

int RecordColorDialog::RowCountOf(int fileKind) { return static_cast<int>(ColourRows(fileKind).size()); }

const char* RecordColorDialog::RowLabelOf(int fileKind, int row) {
    const auto rows = ColourRows(fileKind);
    return row >= 0 && row < static_cast<int>(rows.size()) ? rows[static_cast<size_t>(row)].label : "";
}

uint32_t RecordColorDialog::RowColourOf(int fileKind, int row) const {
    const auto rows = ColourRows(fileKind);
    if (row < 0 || row >= static_cast<int>(rows.size())) return 0;
    // The row leads to a colour setting, and that setting indexes the copy; the dialog's row order
    // and the storage order differ.
    return colours_[static_cast<size_t>(rows[static_cast<size_t>(row)].setting)];
}

void RecordColorDialog::SelectRow(int row) {
    if (row >= 0 && row < RowCount()) selected_[static_cast<size_t>(kind_)] = row;
}

bool RecordColorDialog::PickColour(int row) {
    if (row < 0 || row >= RowCount()) return false;
    SelectRow(row);
    ColorPickerDialog picker(RowLabel(row), RowColour(row));
    const DialogResult result = ui_.RunDialog(picker);
    // Stored whatever the result: on anything but OK, Result gives back the old colour, so the
    // copy stays as it was.
    const RecordColour setting = ColourRows(kind_)[static_cast<size_t>(row)].setting;
    colours_[static_cast<size_t>(setting)] = picker.Result(result);
    return result == DialogResult::Ok;
}

RecordColorDialog::TabMove RecordColorDialog::Tab(bool back) {
    const int row = SelectedRow();
    if (back) {
        // Shift+Tab on the first row, or with no rows, leaves the list towards Set Default; Tab on
        // the last row leaves it towards OK.
        if (row <= 0) return TabMove::ToSetDefault;
        SelectRow(row - 1);
    } else {
        if (row + 1 >= RowCount()) return TabMove::ToOk;
        SelectRow(row + 1);
    }
    return TabMove::Row;
}

void RecordColorDialog::SetDefault() {
    // Only the chosen kind's settings are reset; the other kinds keep their edited colours.
    for (const ColourRow& row : ColourRows(kind_))
        colours_[static_cast<size_t>(row.setting)] = kDefaultRecordColours[static_cast<size_t>(row.setting)];
}

bool EditRecordColours(CRawView& view) {
    // The view's pending edit is committed before the dialog opens.
    view.CommitEdit();
    AppState& app = view.App();
    RecordColorDialog dialog(view.GetUi(), app.defaults.colours, view.GetFileKind());
    if (view.GetUi().RunDialog(dialog) != DialogResult::Ok) return false;
    app.defaults.colours = dialog.Colours();
    // Every open view draws again, not only those of this view's kind, because OK replaces the
    // whole colour set.
    for (CRawView* open : OpenViews(app)) open->ApplyRecordColours();
    return true;
}

}  // namespace vk
