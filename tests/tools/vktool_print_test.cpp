// vktool print writes the pages of each sample file into a PDF without a display; pdftotext
// (when installed) reads them back: the job header (for the cross-section and template pairs,
// what the document knows of itself) and page numbers on every page, and every record's number
// once per column set, in order.

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>

#include "support/shell.h"
#include "support/temp_dir.h"

namespace vk {
namespace {

namespace fs = std::filesystem;

using test::Shell;

// Tests that read PDFs back skip themselves when this tool is not on the PATH.
bool HavePdfToText() { return test::HaveTool("pdftotext"); }

// Splits at every occurrence of at. A trailing separator adds no empty last part, because getline
// stops at the end of the input, while a leading one gives an empty first part.
std::vector<std::string> Split(const std::string& text, char at) {
    std::vector<std::string> parts;
    std::istringstream in(text);
    for (std::string part; std::getline(in, part, at);) parts.push_back(part);
    return parts;
}

// The sample files and the header fields each one's pages must show.
struct Sample {
    // A path relative to the examples folder of the source tree.
    const char* file;
    // Strings that must appear on every printed page.
    std::vector<std::string> fields;
    // Strings that must appear on no printed page.
    std::vector<std::string> absent = {};
    const char* index = nullptr;  // the index of a pair, printed from a copy of both files
};

TEST(VktoolPrint, SampleFilesBecomePdfsWithTheirHeaderAndRecordsInOrder) {
    if (!HavePdfToText()) GTEST_SKIP() << "pdftotext is not installed";
    // The cross-section and template pairs carry no job, so their headers come from figures of the
    // document itself and Job: must be absent. The map check sample must also show no client line.
    const Sample samples[] = {
        {"closed_traverse.vkr",
         {"Job: LOT12", "Operator: J. KARLSSON", "Client: HARBOUR ROAD ESTATES", "Date: 05/14/26", "Book: FB-27"}},
        {"lot_with_curve.vkm",
         {"Vekor Map Check File", "Job: LOT7", "Operator: M. OKAFOR", "Date: 05/14/26", "Note: Lot 7, Harbour Road"},
         {"Client:"}},
        {"../tests/data/mapcheck/courses/input.vkm",
         {"Vekor Map Check File", "Job: LOT 7", "Operator: SURVEYOR", "Date: 03/04/26", "Note: Lot 7 deed courses"}},
        {"ROAD7.CEW",
         {"Vekor Cross Section File: ROAD7.CEW", "Units: Feet (US survey foot)", "Stations: 4", "Points: 32",
          "Station range: 0.00000 to 60.00000", "Offset range: -15.00000 to 15.00000"},
         {"Job:"},
         "ROAD7.CEX"},
        {"TWOLANE.CTP",
         {"Vekor Template File: TWOLANE.CTP", "Templates: 2", "Points: 14", "Offset range: -6.50000 to 7.00000"},
         {"Job:", "Station range:"},
         "TWOLANE.CTX"},
    };
    test::TempDir dir;
    for (const Sample& sample : samples) {
        SCOPED_TRACE(sample.file);
        std::string in = std::string(VK_SOURCE_DIR) + "/examples/" + sample.file;
        // A pair is printed from the temporary folder, where the index is written under its own
        // name beside the data file.
        if (sample.index) {
            for (const char* file : {sample.file, sample.index})
                dir.Write(file, test::TempDir::Read(std::string(VK_SOURCE_DIR) + "/examples/" + file));
            in = dir.File(sample.file);
        }
        // Every sample reuses the same out.pdf and out.txt, each written afresh by its own run.
        const std::string pdf = dir.File("out.pdf");
        // No display: the tool chooses Qt's offscreen platform itself.
        ASSERT_EQ(Shell("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '" VKTOOL_PATH "' print '" + in + "' '" +
                      pdf + "' 2>/dev/null"),
                  0);
        // -layout keeps columns in place, so each record line starts with its number, and
        // pdftotext ends each page with a form feed, which Split uses to cut pages apart.
        ASSERT_EQ(Shell("pdftotext -layout '" + pdf + "' '" + dir.File("out.txt") + "'"), 0);
        const std::vector<std::string> pages = Split(test::TempDir::Read(dir.File("out.txt")), '\f');
        ASSERT_GE(pages.size(), 1u);
        std::vector<int> numbers;
        // Matches a line whose first non-blank word is an integer, capturing the digits. For
        // example, "  12  N 45" gives 12, while "12a" does not match, because the digits must be
        // followed by a blank or the end of the line.
        const std::regex record(R"(^\s*(\d+)(\s|$))");
        for (size_t p = 0; p < pages.size(); ++p) {
            SCOPED_TRACE(p);
            // The text after the last form feed holds only blanks and newlines and is not a page.
            if (pages[p].find_first_not_of(" \n") == std::string::npos) continue;  // after the last page
            for (const std::string& field : sample.fields) {
                EXPECT_NE(pages[p].find(field), std::string::npos) << field;
            }
            for (const std::string& field : sample.absent) {
                EXPECT_EQ(pages[p].find(field), std::string::npos) << field;
            }
            // Pages are counted from 1, so the first page must show "Page 1 of ".
            EXPECT_NE(pages[p].find("Page " + std::to_string(p + 1) + " of "), std::string::npos);
            // previous starts again at zero on each page, so the check that each number is one
            // more than the last applies within a page, and the first record line of a page is
            // taken as it stands.
            int previous = 0;
            for (const std::string& line : Split(pages[p], '\n')) {
                std::smatch m;
                if (!std::regex_search(line, m, record)) continue;
                const int n = std::stoi(m[1]);
                if (previous) {
                    EXPECT_EQ(n, previous + 1) << line;
                }
                previous = n;
                numbers.push_back(n);
            }
        }
        // numbers gathers every page of the sample, so the sample as a whole must contain at least
        // one record line.
        ASSERT_FALSE(numbers.empty());
        // Whatever the number of pages, the first record printed must be number 1.
        EXPECT_EQ(numbers.front(), 1);
    }
}

// Every word lies inside the page's 15 mm margins on both sides, in either orientation.
TEST(VktoolPrint, TextKeepsInsideTheMarginsOnEverySide) {
    if (!HavePdfToText()) GTEST_SKIP() << "pdftotext is not installed";
    test::TempDir dir;
    const std::string in = std::string(VK_SOURCE_DIR) + "/examples/closed_traverse.vkr";
    // 15 mm in points: 15 / 25.4 inches × 72 points per inch, about 42.52.
    const double margin = 15 / 25.4 * 72;
    for (const bool landscape : {false, true}) {
        SCOPED_TRACE(landscape);
        const std::string pdf = dir.File("out.pdf");
        // The same input is printed once in portrait and once with --landscape, into the same
        // out.pdf.
        ASSERT_EQ(Shell("'" VKTOOL_PATH "' print " + std::string(landscape ? "--landscape " : "") + "'" + in + "' '" +
                        pdf + "' 2>/dev/null"),
                  0);
        // -bbox writes an HTML file giving each page's size and each word's box in points, with
        // the origin at the top left.
        ASSERT_EQ(Shell("pdftotext -bbox '" + pdf + "' '" + dir.File("box.html") + "'"), 0);
        const std::string boxes = test::TempDir::Read(dir.File("box.html"));
        const std::regex page(R"re(<page width="([\d.]+)" height="([\d.]+)")re");
        const std::regex word(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)")re");
        std::smatch m;
        // Only the first page element is read, and its width and height serve as the bounds for
        // the words of all pages.
        ASSERT_TRUE(std::regex_search(boxes, m, page));
        const double width = std::stod(m[1]), height = std::stod(m[2]);
        // Landscape output is recognised by a page wider than it is tall.
        EXPECT_EQ(width > height, landscape);
        int words = 0;
        for (auto it = std::sregex_iterator(boxes.begin(), boxes.end(), word); it != std::sregex_iterator(); ++it) {
            ++words;
            // Each word box may reach up to 1 point into the margin; for example, xMin must be at
            // least about 41.52.
            EXPECT_GE(std::stod((*it)[1]), margin - 1);
            EXPECT_GE(std::stod((*it)[2]), margin - 1);
            EXPECT_LE(std::stod((*it)[3]), width - margin + 1);
            EXPECT_LE(std::stod((*it)[4]), height - margin + 1);
        }
        // More than 50 words ensures the bounds were checked against real text, not a nearly empty
        // page.
        EXPECT_GT(words, 50);
    }
}

TEST(VktoolPrint, RefusesWrongArgumentsAndUnreadableFiles) {
    test::TempDir dir;
    // No arguments and an unknown option are usage errors, with status 2.
    EXPECT_EQ(Shell("'" VKTOOL_PATH "' print 2>/dev/null"), 2);
    EXPECT_EQ(Shell("'" VKTOOL_PATH "' print --bogus a b 2>/dev/null"), 2);
    EXPECT_EQ(Shell("'" VKTOOL_PATH "' print '" + dir.File("missing.vkr") + "' '" + dir.File("o.pdf") + "' 2>/dev/null"), 2);
    // A print refused for a missing input leaves no PDF behind.
    EXPECT_FALSE(fs::exists(dir.File("o.pdf")));
    const std::string in = std::string(VK_SOURCE_DIR) + "/examples/closed_traverse.vkr";
    // An output path inside a folder that does not exist is also refused with status 2.
    EXPECT_EQ(Shell("'" VKTOOL_PATH "' print '" + in + "' '" + dir.File("no/such/folder/o.pdf") + "' 2>/dev/null"), 2);
}

}  // namespace
}  // namespace vk
