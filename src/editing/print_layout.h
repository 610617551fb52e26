#pragma once
// The printed pages of a view, laid out once and without a window or a printer: which rows go
// on which page, which columns fit side by side, and what is written where on each page.
// Positions are in characters and lines of a fixed-pitch font; the shell scales them onto a
// printer, a PDF file or a preview.
//
// Every page carries the view's title line (PrintPageHeader) with "Page n of m" and the file's
// job information (PrintHeaderBlock), then a caption line and the rows. A caption line is
// repeated wherever the record type changes the captions. Rows are never split; columns that
// do not fit the page width go to the following pages of the same rows, in column order, each
// set starting with the record numbers.

#include <cstdint>
#include <string>
#include <vector>

#include "editing/print_field.h"

namespace vk {

class CRawView;

// The printable area in characters and lines of the print font.
struct PageSpec {
    int charsWide = 96;
    int linesHigh = 64;
};

// A printed column: its grid column (0 holds the record numbers), its left edge and width in
// characters.
struct PrintColumn {
    int col = 0;
    int x = 0;
    int chars = 0;
};

// A line of a page's body: a record's row, or the captions of that row's record type.
struct PrintLine {
    int row = 0;
    bool captions = false;
};

// One text to draw: on a line of the page, from character x, at most chars wide.
struct PrintItem {
    int line = 0;
    int x = 0;
    int chars = 0;
    std::string text;
    std::uint32_t colour = 0;  // 0x00BBGGRR
    bool alignRight = false;
    bool bold = false;
};

struct PrintLayout {
    PageSpec page;
    std::string title;
    std::vector<std::string> headerLines;  // the job information, formatted to the page width
    std::vector<std::vector<PrintColumn>> columnSets;
    std::vector<std::vector<PrintLine>> blocks;  // the body of each run of pages, row by row

    [[nodiscard]] int PageCount() const { return static_cast<int>(blocks.size() * columnSets.size()); }
    // The line of the page where the body starts: after the title, the job information and
    // one blank line.
    [[nodiscard]] int BodyTop() const { return static_cast<int>(headerLines.size()) + 2; }
};

// Lays out every page of a view. A page too small for the title, the job information and two
// body lines still gets one row per page (the rest is cut at the page's edge).
[[nodiscard]] PrintLayout LayOutPages(const CRawView& view, PageSpec page);

// What page (0-based) shows: the title with "Page n of m", the job information, the caption
// and row lines of its rows in its column set.
[[nodiscard]] std::vector<PrintItem> PageItems(const PrintLayout& layout, const CRawView& view, int page);

// The same page as plain text, one line per printed line (for the command line and tests).
[[nodiscard]] std::string PageText(const PrintLayout& layout, const CRawView& view, int page);

// Formats label and value pairs into lines at most width characters wide, as many pairs to a
// line as fit in equal cells.
[[nodiscard]] std::vector<std::string> FormatHeaderBlock(const std::vector<PrintField>& fields, int width);

}  // namespace vk
