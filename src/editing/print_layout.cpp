#include "editing/print_layout.h"

#include <algorithm>
#include <array>
#include <map>

#include "editing/raw_grid.h"
#include "editing/raw_view.h"

namespace vk {

namespace {

constexpr int kColumnGap = 1;
constexpr std::uint32_t kBlack = 0x000000;
constexpr const char* kRecordCaption = "Rec";

using Captions = std::array<std::string, 10>;

// Captions of each record type met, asked of the view once per type.
class CaptionCache {
public:
    explicit CaptionCache(const CRawView& view) : view_(view) {}
    const Captions& Of(int type) {
        auto it = byType_.find(type);
        if (it == byType_.end()) it = byType_.emplace(type, view_.ShowCaptions(type)).first;
        return it->second;
    }
    [[nodiscard]] const std::map<int, Captions>& All() const { return byType_; }

private:
    const CRawView& view_;
    std::map<int, Captions> byType_;
};

// Groups the rows into page bodies: each starts with a caption line, and a caption line comes
// again before a row whose type shows other captions. A row never goes on a page without room
// for it and, when it needs one, its caption line.
std::vector<std::vector<PrintLine>> Blocks(const CRawView& view, int rows, int capacity, CaptionCache& captions) {
    std::vector<std::vector<PrintLine>> blocks;
    std::vector<PrintLine> body;
    const Captions* shown = nullptr;
    for (int row = 1; row < rows; ++row) {
        const Captions& mine = captions.Of(view.GetRecordType(row));
        const bool needCaptions = body.empty() || !shown || *shown != mine;
        const int need = needCaptions ? 2 : 1;
        if (!body.empty() && static_cast<int>(body.size()) + need > capacity) {
            blocks.push_back(std::move(body));
            body.clear();
        }
        if (body.empty() || needCaptions) body.push_back({row, true});
        body.push_back({row, false});
        shown = &mine;
    }
    if (!body.empty()) blocks.push_back(std::move(body));
    return blocks;
}

// Width of each shown grid column in characters: what the grid gives it, and never less than
// its longest caption.
std::vector<PrintColumn> Columns(const CRawView& view, const CaptionCache& captions) {
    const CRawGrid& grid = view.Grid();
    const int avg = std::max(grid.GetFont().avgCharWidth, 1);
    const int margin = 2 * grid.GetCellMargin();
    std::vector<PrintColumn> columns;
    const int lastRow = grid.GetRowCount() - 1;
    columns.push_back({0, 0, std::max<int>(3, static_cast<int>(std::to_string(std::max(lastRow, 1)).size()))});
    for (int col = 1; col < grid.GetColumnCount(); ++col) {
        const int width = grid.GetColumnWidth(col);
        if (width <= 0) continue;  // a hidden column is not printed
        int chars = std::max(1, (width - margin + avg - 1) / avg);
        if (col <= 10)
            for (const auto& [type, row] : captions.All())
                chars = std::max<int>(chars, static_cast<int>(row[static_cast<size_t>(col - 1)].size()));
        columns.push_back({col, 0, chars});
    }
    return columns;
}

// Fills page widths with columns in order; every set starts with the record numbers. A column
// wider than what is left of an empty page is cut to it.
std::vector<std::vector<PrintColumn>> ColumnSets(const std::vector<PrintColumn>& columns, int width) {
    std::vector<std::vector<PrintColumn>> sets;
    PrintColumn numbers = columns.front();
    numbers.chars = std::min(numbers.chars, std::max(1, width / 4));
    const int start = numbers.chars + kColumnGap;
    std::vector<PrintColumn> set{numbers};
    int x = start;
    for (size_t i = 1; i < columns.size(); ++i) {
        PrintColumn c = columns[i];
        if (set.size() > 1 && x + c.chars > width) {
            sets.push_back(std::move(set));
            set = {numbers};
            x = start;
        }
        c.x = x;
        c.chars = std::max(1, std::min(c.chars, width - x));
        set.push_back(c);
        x += c.chars + kColumnGap;
    }
    sets.push_back(std::move(set));
    return sets;
}

std::string Fit(const std::string& text, int chars) {
    return static_cast<int>(text.size()) <= chars ? text : text.substr(0, static_cast<size_t>(std::max(chars, 0)));
}

// The cells of one row in a column set. A left-aligned text longer than its column runs on
// over the empty cells to its right, as it does on the screen.
void RowItems(const CRawView& view, const std::vector<PrintColumn>& set, int row, int line,
              std::vector<PrintItem>& out) {
    const CRawGrid& grid = view.Grid();
    for (size_t i = 0; i < set.size(); ++i) {
        const PrintColumn& c = set[i];
        if (c.col == 0) {
            out.push_back({line, c.x, c.chars, std::to_string(row), kBlack, true, false});
            continue;
        }
        const CellDrawInfo info = grid.DrawCell(row, c.col);
        if (info.text.empty()) continue;
        int chars = c.chars;
        const bool left = info.align == DisplayStyle::Left;
        size_t j = i + 1;
        while (left && static_cast<int>(info.text.size()) > chars && j < set.size() &&
               grid.DrawCell(row, set[j].col).text.empty()) {
            chars = set[j].x + set[j].chars - c.x;
            ++j;
        }
        const std::uint32_t colour = info.greyed ? 0x808080 : info.textColour;
        out.push_back({line, c.x, chars, Fit(info.text, chars), colour, !left, false});
        i = j - 1;
    }
}

void CaptionItems(const CRawView& view, const std::vector<PrintColumn>& set, int row, int line,
                  std::vector<PrintItem>& out) {
    const Captions captions = view.ShowCaptions(view.GetRecordType(row));
    for (const PrintColumn& c : set) {
        const std::string text = c.col == 0 ? kRecordCaption
                                 : c.col <= 10 ? captions[static_cast<size_t>(c.col - 1)]
                                               : std::string();
        if (!text.empty()) out.push_back({line, c.x, c.chars, Fit(text, c.chars), kBlack, c.col == 0, true});
    }
}

}  // namespace

std::vector<std::string> FormatHeaderBlock(const std::vector<PrintField>& fields, int width) {
    width = std::max(width, 1);
    // Short items share lines in equal cells; an item longer than a third of the line (a long
    // note) has a line of its own.
    const size_t longItem = static_cast<size_t>(width) / 3;
    size_t cell = 0;
    for (const PrintField& f : fields) {
        const size_t size = f.label.size() + 1 + f.value.size();
        if (size <= longItem) cell = std::max(cell, size + 2);
    }
    const size_t perLine = cell ? std::max<size_t>(1, static_cast<size_t>(width) / cell) : 1;
    std::vector<std::string> lines;
    std::string line;
    size_t inLine = 0;
    auto flush = [&] {
        line = Fit(line, width);
        while (!line.empty() && line.back() == ' ') line.pop_back();
        if (inLine) lines.push_back(line);
        line.clear();
        inLine = 0;
    };
    for (const PrintField& f : fields) {
        std::string item = f.label + " " + f.value;
        if (item.size() > longItem) {
            flush();
            line = item;
            inLine = 1;
            flush();
            continue;
        }
        item.resize(cell, ' ');
        line += item;
        if (++inLine == perLine) flush();
    }
    flush();
    return lines;
}

PrintLayout LayOutPages(const CRawView& view, PageSpec page) {
    PrintLayout layout;
    layout.page = {std::max(page.charsWide, 8), std::max(page.linesHigh, 1)};
    layout.title = view.PrintPageHeader();
    layout.headerLines = FormatHeaderBlock(view.PrintHeaderBlock(), layout.page.charsWide);
    CaptionCache captions(view);
    const int capacity = std::max(2, layout.page.linesHigh - layout.BodyTop());
    layout.blocks = Blocks(view, view.Grid().GetRowCount(), capacity, captions);
    layout.columnSets = ColumnSets(Columns(view, captions), layout.page.charsWide);
    if (layout.blocks.empty()) {
        // A file without records prints one page: its header.
        layout.blocks.emplace_back();
        layout.columnSets.resize(1);
    }
    return layout;
}

std::vector<PrintItem> PageItems(const PrintLayout& layout, const CRawView& view, int page) {
    std::vector<PrintItem> items;
    if (page < 0 || page >= layout.PageCount()) return items;
    const int sets = static_cast<int>(layout.columnSets.size());
    const auto& block = layout.blocks[static_cast<size_t>(page / sets)];
    const auto& set = layout.columnSets[static_cast<size_t>(page % sets)];
    const int width = layout.page.charsWide;
    const std::string number = "Page " + std::to_string(page + 1) + " of " + std::to_string(layout.PageCount());
    const int numberChars = static_cast<int>(number.size());
    items.push_back({0, 0, std::max(0, width - numberChars - 1), Fit(layout.title, width - numberChars - 1), kBlack,
                     false, true});
    items.push_back({0, std::max(0, width - numberChars), numberChars, number, kBlack, true, false});
    for (size_t i = 0; i < layout.headerLines.size(); ++i)
        items.push_back({static_cast<int>(i) + 1, 0, width, layout.headerLines[i], kBlack, false, false});
    int line = layout.BodyTop();
    for (const PrintLine& l : block) {
        if (l.captions)
            CaptionItems(view, set, l.row, line, items);
        else
            RowItems(view, set, l.row, line, items);
        ++line;
    }
    return items;
}

std::string PageText(const PrintLayout& layout, const CRawView& view, int page) {
    std::vector<std::string> lines;
    for (const PrintItem& item : PageItems(layout, view, page)) {
        if (item.line >= static_cast<int>(lines.size())) lines.resize(static_cast<size_t>(item.line) + 1);
        std::string& text = lines[static_cast<size_t>(item.line)];
        const int pad = item.alignRight ? item.chars - static_cast<int>(item.text.size()) : 0;
        const size_t at = static_cast<size_t>(item.x + std::max(pad, 0));
        if (text.size() < at) text.resize(at, ' ');
        text.replace(at, std::min(item.text.size(), text.size() - at), item.text);
    }
    std::string out;
    for (std::string& l : lines) {
        while (!l.empty() && l.back() == ' ') l.pop_back();
        out += l + '\n';
    }
    return out;
}

}  // namespace vk
