#pragma once
// The "Record Color" dialog and its colour picker ("Color"). The dialog lists the record kinds
// of one file kind at a time with their colours; a row opens the picker; OK makes the colours
// the application's and every open view of any kind draws its rows in them again.

#include <array>
#include <cstdint>
#include <string>

#include "platform/ui.h"
#include "platform/user_defaults.h"
#include "settings/record_colours.h"

namespace vk {

class CRawView;

using RecordColours = std::array<uint32_t, kRecordColourCount>;

class ColorPickerDialog : public DialogModel {
public:
    static constexpr const char* kName = "Color";

    ColorPickerDialog(std::string rowLabel, uint32_t colour) : label_(std::move(rowLabel)), old_(colour), picked_(colour) {}

    [[nodiscard]] const char* DialogName() const override { return kName; }
    // "Color " and the row's label.
    [[nodiscard]] std::string Caption() const { return "Color " + label_; }
    // The name of a palette button: "CLR", "CLR2" ... "CLR16".
    [[nodiscard]] static std::string ButtonName(int button);

    // The button that has the focus when the picker opens: the one of the current colour, or
    // -1 when the palette does not hold it.
    [[nodiscard]] int FocusedButton() const { return PaletteIndexOf(old_); }
    // The colour picked so far (the current one until a button is clicked).
    [[nodiscard]] uint32_t Picked() const { return picked_; }
    void Click(int button);
    // Picks the button's colour and closes the picker as OK.
    DialogResult DoubleClick(int button);
    // The colour the row keeps after the picker closed with result.
    [[nodiscard]] uint32_t Result(DialogResult result) const { return result == DialogResult::Ok ? picked_ : old_; }

private:
    std::string label_;
    uint32_t old_;
    uint32_t picked_;
};

class RecordColorDialog : public DialogModel {
public:
    static constexpr const char* kName = "Record Color";

    // Starts on fileKind (the kind of the view that issued the command).
    RecordColorDialog(Ui& ui, const RecordColours& colours, int fileKind);

    [[nodiscard]] const char* DialogName() const override { return kName; }
    [[nodiscard]] const char* Caption() const { return "Record Color"; }

    [[nodiscard]] int Kind() const { return kind_; }
    void SelectKind(int fileKind);

    // The rows of the chosen kind.
    [[nodiscard]] int RowCount() const { return RowCountOf(kind_); }
    [[nodiscard]] static int RowCountOf(int fileKind);
    [[nodiscard]] const char* RowLabel(int row) const { return RowLabelOf(kind_, row); }
    [[nodiscard]] static const char* RowLabelOf(int fileKind, int row);
    [[nodiscard]] uint32_t RowColour(int row) const { return RowColourOf(kind_, row); }
    [[nodiscard]] uint32_t RowColourOf(int fileKind, int row) const;

    // The selected row of the chosen kind (each kind keeps its own).
    [[nodiscard]] int SelectedRow() const { return selected_[static_cast<size_t>(kind_)]; }
    void SelectRow(int row);
    // Opens the picker for a row (and selects it); the picked colour is stored on OK. True when
    // the picker closed with OK.
    bool PickColour(int row);

    // Tab (or Shift+Tab with back) in the list: moves the selection, or says where the focus
    // goes when it leaves the list.
    enum class TabMove { Row, ToOk, ToSetDefault };
    TabMove Tab(bool back);

    // "Set Default": the defaults of the chosen kind back into its rows.
    void SetDefault();

    [[nodiscard]] const RecordColours& Colours() const { return colours_; }

private:
    Ui& ui_;
    RecordColours colours_;
    int kind_ = 0;
    std::array<int, kFileKindCount> selected_{};
};

// The "Record Co&lor" command of a view: runs the dialog on the application's colours, starting
// on the view's file kind; OK stores them and every open view colours its rows again. True
// when OK was pressed.
bool EditRecordColours(CRawView& view);

}  // namespace vk
