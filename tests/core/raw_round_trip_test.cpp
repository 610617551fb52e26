// Saving a file, reopening it and saving it again gives the same bytes, and the records read
// back the second time are the records read back the first time. The files are generated from
// the line layouts of the format, with the quirks real files have: fields of every length,
// stray blanks and tabs, separators in odd places, keys that are not keys, junk lines, and LF,
// CR LF and CR line ends mixed.

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>

#include "core/raw_doc.h"
#include "core/raw_observation.h"
#include "core/raw_dump.h"
#include "platform/app_state.h"
#include "platform/clock.h"
#include "platform/scripted_ui.h"

namespace vk {
namespace {

class LineMaker {
public:
    explicit LineMaker(uint32_t seed) : rng_(seed) {}

    int Pick(int n) { return static_cast<int>(rng_() % static_cast<uint32_t>(n)); }
    bool OneIn(int n) { return Pick(n) == 0; }

    // A text of up to max characters: mostly what fields hold, now and then anything.
    std::string Text(int max) {
        static const std::string kCommon = "0123456789.ABCXYZabc-*/ ";
        static const std::string kOdd = " \t',:-\x1a\x7f\xb0\"";
        std::string s;
        const int n = Pick(max + 1);
        for (int i = 0; i < n; ++i) {
            const std::string& from = OneIn(8) ? kOdd : kCommon;
            s += from[static_cast<size_t>(Pick(static_cast<int>(from.size())))];
        }
        return s;
    }
    std::string Number() {
        std::string s = std::to_string(Pick(100000)) + "." + std::to_string(Pick(100000));
        if (OneIn(4)) s.insert(s.begin(), '-');
        if (OneIn(10)) s += std::string(static_cast<size_t>(Pick(9)), '0');
        return s;
    }
    std::string Field(int max) { return OneIn(3) ? Number().substr(0, static_cast<size_t>(max)) : Text(max); }
    // A field placed in its column: justified, padded or not, sometimes longer than the column.
    std::string Column(int width) {
        std::string f = OneIn(6) ? Text(width + 6) : Field(width);
        if (static_cast<int>(f.size()) >= width) return f.substr(0, static_cast<size_t>(width));
        const std::string pad(static_cast<size_t>(width) - f.size(), ' ');
        return OneIn(2) ? pad + f : f + pad;
    }

    std::string Header(int d) {
        std::string line = Text(15);
        line.resize(190, ' ');
        char numbers[32];
        std::snprintf(numbers, sizeof numbers, "%03d %03d ", d, 87 + d + 2);
        line += numbers;
        line += "VER 1.0    0000000000";
        for (int i = 0; i < 8; ++i) line += static_cast<char>('0' + Pick(OneIn(10) ? 10 : 3));
        line.resize(498, ' ');
        return line;
    }

    std::string Observation(bool instrument, int d) {
        std::string line(1, OneIn(2) ? '1' : '2');
        line += instrument ? Column(10) : std::string(10, ' ');
        line += " " + Column(8) + " " + Column(10) + " ";  // read only for instrument points
        for (int w : {8, 10, 9, 9}) line += Column(w) + " ";
        line += Column(10) + " " + Column(4) + Text(d + 12);
        return line.substr(0, static_cast<size_t>(Pick(static_cast<int>(line.size())) + (OneIn(3) ? 1 : 60)));
    }

    std::string Tokens(int count, const std::string& separators) {
        std::string s;
        for (int i = 0; i < count; ++i) {
            if (i) s += separators[static_cast<size_t>(Pick(static_cast<int>(separators.size())))];
            s += Field(18);
        }
        return s;
    }

    std::string StandardError() {
        static const char* const kKeys[] = {"X", "Y", "Z", "D", "PE", "RE", "TE", "IE", "AZ", "PPM", "Q", "PX", ""};
        std::string s = "6SE";
        const int n = Pick(12);
        for (int i = 0; i < n; ++i) {
            s += OneIn(15) ? "  " : " ";
            s += kKeys[Pick(OneIn(6) ? 13 : 10)];
            s += OneIn(12) ? "" : ":";
            s += OneIn(4) ? Number() : Field(17);
        }
        return s;
    }

    std::string DataLine(int d) {
        switch (Pick(16)) {
            case 0:
            case 1: return Observation(true, d);
            case 2:
            case 3: return Observation(false, d);
            case 4: return "6E " + Tokens(Pick(4), " ' ,") + (OneIn(2) ? "'" + Text(8) + "," + Text(30) : "");
            case 5: return "6C " + Tokens(Pick(6), "  '") + (OneIn(2) ? " '" + Text(6) + "," + Text(60) : "");
            case 6: return "6DR " + Tokens(Pick(3), " --") + " " + Text(40);
            case 7: return "6S " + Field(20);
            case 8: return std::string("6") + (OneIn(2) ? "LT" : "ET") + (OneIn(2) ? " " : "") + Text(120);
            case 9: return "6FT" + Text(30);
            case 10:
            case 11: return StandardError();
            case 12: {
                static const char* const kLookalikes[] = {"S", "C", "E", "LT", "DR", "FT", "CT", "SE", ""};
                return std::string("6") + (OneIn(2) ? " " : "") + kLookalikes[Pick(9)] + Text(110);
            }
            case 13: return "4" + Text(120);
            case 14: return OneIn(2) ? "" : Text(20);
            default: return std::string(1, "0123456789x\x1a"[Pick(12)]) + Text(40);
        }
    }

    std::string LineEnd() {
        static const char* const kEnds[] = {"\r\n", "\n", "\r"};
        return kEnds[OneIn(5) ? Pick(3) : 0];
    }

    std::string File() {
        static const int kWidths[] = {0, 1, 7, 20, 20, 55, 100};
        const int d = kWidths[Pick(7)];
        std::string file = Header(d) + LineEnd();
        const int lines = 1 + Pick(60);
        for (int i = 0; i < lines; ++i) file += DataLine(d) + LineEnd();
        if (OneIn(2)) file += std::string(static_cast<size_t>(87 + d), '\x1a');
        return file;
    }

private:
    std::mt19937 rng_;
};

// The first line where two files differ, for a readable failure.
std::string FirstDifference(const std::string& a, const std::string& b) {
    size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
    const size_t from = a.rfind('\n', at) == std::string::npos ? 0 : a.rfind('\n', at) + 1;
    return testing::PrintToString(a.substr(from, a.find('\n', at) - from)) + "\n  then: " +
           testing::PrintToString(b.substr(from, b.find('\n', at) - from));
}

struct Saved {
    std::string bytes;
    std::string listing;  // the records the saved file reads back as
};

TEST(RawRoundTrip, SavingAReopenedSaveGivesTheSameBytesAndRecords) {
    ScriptedUi ui;
    AppState app;
    FixedClock clock("01/02/26");
    // Reads bytes as a file and writes the document as a save does, with the record check off
    // (a surveyor who ignores every question), then reads the result back.
    auto resave = [&](const std::string& bytes) -> std::optional<Saved> {
        CRawDoc doc(ui, app, clock);
        TextArchive in = TextArchive::ForLoading(bytes);
        doc.Serialize(in);
        if (doc.RecordCount() <= 1) return std::nullopt;  // only junk lines: nothing to save
        doc.Header()->recordCount = doc.RecordCount() - 1;
        TextArchive out = TextArchive::ForStoring();
        doc.Serialize(out);
        CRawDoc back(ui, app, clock);
        TextArchive again = TextArchive::ForLoading(out.Buffer());
        back.Serialize(again);
        return Saved{out.TakeBuffer(), DumpRawDocument(back)};
    };
    int compared = 0;
    for (uint32_t seed = 1; seed <= 400; ++seed) {
        LineMaker maker(seed);
        const std::optional<Saved> first = resave(maker.File());
        if (!first) continue;
        const std::optional<Saved> second = resave(first->bytes);
        ASSERT_TRUE(second);
        ASSERT_TRUE(second->bytes == first->bytes)
            << "seed " << seed << ": " << FirstDifference(first->bytes, second->bytes);
        ASSERT_TRUE(second->listing == first->listing)
            << "seed " << seed << ": " << FirstDifference(first->listing, second->listing);
        ++compared;
    }
    EXPECT_GT(compared, 300);
}

// Observation lines no record was made of are checked and written on the line itself; that
// must give what the record made of the line gives.
TEST(RawRoundTrip, ObservationLinesReadOnTheLineAgreeWithTheirRecords) {
    for (uint32_t seed = 1; seed <= 3000; ++seed) {
        LineMaker maker(seed);
        std::string line = maker.Observation(maker.OneIn(2), 20) + (maker.OneIn(3) ? std::string(" ") : "");
        // Marked values and the rarer blanks land anywhere, also on a column's edge.
        for (int n = maker.Pick(4); n > 0 && !line.empty(); --n)
            line[static_cast<size_t>(maker.Pick(static_cast<int>(line.size())))] = "**\v\f"[maker.Pick(4)];
        const int type = DetectLineType(line);
        if (!IsObservationType(type)) continue;
        for (int d : {0, 5, 20}) {
            CRawRecord record(line, 0);
            const int checkedWhole = record.IsValid(true) ? record.IsValid(true) : record.FirstCutColumn(d);
            ASSERT_EQ(CheckObservationLine(line, type, d), checkedWhole) << testing::PrintToString(line) << " d " << d;
            std::string onLine;
            AppendObservationLine(onLine, line, type, static_cast<size_t>(d));
            ASSERT_EQ(onLine, record.FormatLine(true, d)) << testing::PrintToString(line) << " d " << d;
            const ObservationFields fields(line, type);
            LineLayout layout;
            LayOutObservation(layout, fields, type, 0);
            const int checked = record.IsValid(true);
            ASSERT_EQ(CheckObservation(fields, type), checked) << testing::PrintToString(line);
            ASSERT_EQ(FirstCutColumn(layout, d), record.FirstCutColumn(d)) << testing::PrintToString(line) << " d " << d;
            ASSERT_EQ(FirstCutObservationColumn(fields, type, d), record.FirstCutColumn(d))
                << testing::PrintToString(line) << " d " << d;
        }
    }
    // Listed on their lines, and listed from their records once every record is made.
    ScriptedUi ui;
    AppState app;
    FixedClock clock("01/02/26");
    for (uint32_t seed = 1; seed <= 50; ++seed) {
        LineMaker maker(seed);
        CRawDoc doc(ui, app, clock);
        TextArchive in = TextArchive::ForLoading(maker.File());
        doc.Serialize(in);
        const std::string onLines = DumpRawDocument(doc);
        for (int i = 1; i < doc.RecordCount(); ++i) (void)doc.GetRecord(i);
        ASSERT_TRUE(DumpRawDocument(doc) == onLines) << "seed " << seed << ": " << FirstDifference(onLines, DumpRawDocument(doc));
    }
}

}  // namespace
}  // namespace vk
