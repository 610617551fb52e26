#pragma once
// The four change tools change many observation values at once: point identifiers, heights,
// angles and distances. Each dialog defines the change (by a pair of example values or by a
// formula), chooses the columns it touches with its check boxes, and steps through the grid
// with the search engine: "Show Next" finds the next cell that would change, "Change" changes
// the current cell and moves on, "Change All" changes every such cell of the selection or the
// whole file as one undo step. This is their common part.

#include <array>
#include <string>
#include <vector>

#include "editing/search_engine.h"
#include "platform/ui.h"

namespace vk {

class CRawView;
struct SearchOptions;

class ChangeDialog : public DialogModel, public ChangeRule {
public:
    // "by Value" (a pair of example values) or "Formula".
    enum class Define { ByValue, Formula };

    ChangeDialog(const ChangeDialog&) = delete;
    ChangeDialog& operator=(const ChangeDialog&) = delete;

    [[nodiscard]] int Mode() const { return mode_; }
    // The window caption and the captions of the column boxes (two or three).
    [[nodiscard]] virtual std::string Caption() const = 0;
    [[nodiscard]] virtual std::vector<std::string> BoxCaptions() const = 0;
    // The data columns the ticked boxes select.
    [[nodiscard]] virtual std::vector<int> Columns() const;

    // "Show Next": the next cell that would change becomes current (no message when none).
    void OnShowNext();
    // "Change": checks the inputs, changes the current cell and shows the next one.
    void OnChange();
    // "Change All": checks the inputs and changes every cell at once; returns how many.
    int OnChangeAll();

    // The fields common to every change dialog.
    bool selectionOnly = false;  // "Selection" (else "Whole file")
    Define define = Define::ByValue;
    std::array<bool, 3> boxes{true, true, true};
    bool byRows = true;
    bool searchDown = true;

    // After a refused action, the field that gets the focus back (the names the dialog
    // widgets give their fields: "input", "output", "operand", "prefix", "suffix"); empty when
    // no field is to blame.
    std::string focusField;

protected:
    ChangeDialog(CRawView& view, int mode);

    // Checks the inputs and works out the operand; false stops the action.
    [[nodiscard]] virtual bool Validate() = 0;
    // Writes the dialog's share of the application-wide options back.
    virtual void StoreOptions();
    // A refused input: the message (a string-table id, or a text) and the field to focus.
    bool Refuse(int stringId, const char* field);
    bool Refuse(const std::string& text, const char* field);
    // Refused without a word.
    bool RefuseSilently(const char* field);

    CRawView& view_;
    SearchOptions& options_;
    SearchEngine engine_;
    int mode_;
};

// The dialog of a change command (Change Point ID, Height, Angle or Distance), run on a view.
void RunChangeTool(CRawView& view, int mode);

}  // namespace vk
