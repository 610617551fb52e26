// Data lines of any length: a record keeps its whole line and fields that are slices of it, so
// lines past 32 KB and 64 KB must be read, listed, checked, copied and written without harm.

#include <gtest/gtest.h>

#include <string>

#include "core/raw_doc.h"
#include "core/raw_dump.h"
#include "platform/app_state.h"
#include "platform/clock.h"
#include "platform/scripted_ui.h"
#include "support/temp_dir.h"

namespace vk {
namespace {

using F = RawField;

std::string Right(const std::string& s, size_t w) { return std::string(w - s.size(), ' ') + s; }
std::string Left(const std::string& s, size_t w) { return s + std::string(w - s.size(), ' '); }

// A header line of description length 20 (record lines of 107 characters).
std::string Header() {
    std::string line = "LONG";
    line.resize(190, ' ');
    line += "020 109 VER 1.0    000000000211010000";
    line.resize(498, ' ');
    return line;
}

// A text of n characters that is not the same byte throughout, so misplaced bytes show.
std::string Body(size_t n) {
    std::string s(n, 'd');
    for (size_t i = 0; i < n; i += 13) s[i] = static_cast<char>('A' + i % 26);
    return s;
}

struct LongLine {
    const char* kind;
    int type;
    F longField;                         // the field that holds the long text
    std::string (*make)(size_t length);  // a line of exactly the given length
    size_t fixed;                        // characters before the long text
};

std::string CommentLine(size_t n) { return "6" + Body(n - 1); }
std::string ForesightLine(size_t n) {
    return "2" + std::string(31, ' ') + Right("1.500", 8) + " " + Right("10.0000", 10) + " " +
           Right("25.000", 9) + " " + Right("", 9) + " " + Right("F1", 10) + " " + Left("CD", 4) + Body(n - 87);
}
std::string InstrumentLine(size_t n) {
    return "2" + Right("IP1", 10) + " " + Right("1.500", 8) + " " + Right("BS", 10) + " " + Right("", 8) + " " +
           Right("0.00000", 10) + " " + Right("", 9) + " " + Right("", 9) + " " + Left("", 10) + " " +
           Left("", 4) + Body(n - 87);
}
std::string CoordinateLine(size_t n) { return "6C P1 5000.1 4000.2 'CD," + Body(n - 24); }

const LongLine kKinds[] = {
    {"comment", RawType::kComment, F::Text, CommentLine, 1},
    {"foresight", RawType::kForesight, F::Text, ForesightLine, 87},
    {"instrument point", RawType::kInstrumentPoint, F::LineDescription, InstrumentLine, 87},
    {"coordinate", RawType::kCoordinateValue, F::Text, CoordinateLine, 24},
};

constexpr size_t kLengths[] = {32767, 32800, 70000, 1000000};

TEST(RawLongLines, AreReadListedCheckedCopiedAndWrittenWhole) {
    ScriptedUi ui;
    AppState app;
    FixedClock clock("01/02/26");
    test::TempDir dir;
    for (const LongLine& k : kKinds) {
        for (size_t n : kLengths) {
            SCOPED_TRACE(std::string(k.kind) + " of " + std::to_string(n));
            const std::string line = k.make(n);
            ASSERT_EQ(line.size(), n);
            const std::string next = "6S 1.0000";
            CRawDoc doc(ui, app, clock);
            ASSERT_TRUE(doc.OnOpenDocument(dir.Write("long.vkr", Header() + "\r\n" + line + "\r\n" + next + "\r\n")));
            ASSERT_EQ(doc.RecordCount(), 3);
            const CRawRecord& r = *doc.GetRecord(1);
            EXPECT_EQ(r.type, k.type);
            EXPECT_EQ(r[k.longField], Body(n - k.fixed));
            EXPECT_EQ(r[F::SourceLine], line);
            if (k.type == RawType::kInstrumentPoint) {
                EXPECT_EQ(r[F::Text], Body(n - k.fixed));
            }

            // A copy carries every field; the listing shows the whole text.
            auto copy = doc.CopyRecord(r);
            EXPECT_EQ((*static_cast<CRawRecord*>(copy.get()))[k.longField], Body(n - k.fixed));
            const std::string listing = DumpRawDocument(doc);
            EXPECT_NE(listing.find(Body(n - k.fixed)), std::string::npos);
            EXPECT_NE(listing.find("2 10 Scale scale=\"1.0000\""), std::string::npos);

            // The record check and a save run through such a record; the line is laid out to its
            // width and the record after it is untouched.
            (void)doc.CheckRecord(1);
            doc.validateRecords = false;
            const std::string out = dir.File("out.vkr");
            ASSERT_TRUE(doc.OnSaveDocument(out));
            const std::string saved = test::TempDir::Read(out);
            EXPECT_EQ(saved.substr(500, 107), line.substr(0, 107));
            EXPECT_EQ(saved.substr(609, 107), Left(next, 107));
        }
    }
}

}  // namespace
}  // namespace vk
