#pragma once
// The fields of the suite's shared settings block that the program reads or writes, and the
// start-up and exit steps around the block. Every access goes to the private copy in
// AppState::suiteBlock; numbers are 32-bit little-endian integers or 8-byte little-endian
// doubles, texts are NUL-terminated single-byte strings.
//
// The suite fixes only where a text starts, not how long its field is. Each text field here
// reaches to the next known field (or the end of the block), so a text whose terminator is
// missing is cut at its field and never runs into a neighbour:
//   512 coordinate file filter 160, 672 data folder 188, 3240 description table name 144,
//   3384 cross-section file name 144, 3528 cross-section folder 144,
//   4040 map check file name 144, 4184 map check folder 156.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/app_state.h"
#include "platform/shared_block.h"

namespace vk {

class Env;

struct SuiteIntField {
    size_t offset;
};
struct SuiteDoubleField {
    size_t offset;
};
struct SuiteTextField {
    size_t offset;
    size_t size;  // bytes of the field, terminator included
};

namespace suite {

// Defaults the settings code takes from the suite (see user_defaults_io.h for how).
inline constexpr SuiteIntField kCoordOrder{176};  // 0 means East-North, else North-East
inline constexpr SuiteIntField kDistComponent{184};
inline constexpr SuiteIntField kDistUnit{200};  // also the cross-section unit switch
inline constexpr SuiteIntField kAngleUnit{204};
inline constexpr SuiteIntField kDirection{208};
inline constexpr SuiteIntField kAzimDirection{212};
inline constexpr SuiteIntField kCurveDef{220};  // source of map options bit 5
inline constexpr SuiteIntField kFootDef{224};   // also the cross-section US-foot switch
inline constexpr SuiteIntField kVertRef{228};
inline constexpr SuiteIntField kTravAngles{300};
inline constexpr SuiteIntField kShowElev{448};
inline constexpr SuiteIntField kShowDesc{452};
inline constexpr SuiteIntField kShowCode{456};
inline constexpr SuiteIntField kDescLen{464};  // map, and raw unless overridden at 4020
inline constexpr SuiteTextField kCoordFileFilter{512, 160};
inline constexpr SuiteTextField kDataPath{672, 188};  // also the start-up working directory
inline constexpr SuiteIntField kDescFilter{860};
inline constexpr SuiteTextField kDescTable{3240, 144};  // without ".tbl"

// The current cross-section or template file context, written by that document.
inline constexpr size_t kXseContextStart = 3384;
inline constexpr size_t kXseContextEnd = 3712;  // one past the last byte
inline constexpr SuiteTextField kXseName{3384, 144};
inline constexpr SuiteTextField kXseFolder{3528, 144};
inline constexpr SuiteDoubleField kXseLastStation{3672};
inline constexpr SuiteDoubleField kXseLastOffset{3680};
inline constexpr SuiteIntField kXseTemplate{3688};
inline constexpr SuiteIntField kXseOpen{3692};
inline constexpr SuiteIntField kXseState{3696};  // the context's second state flag
inline constexpr SuiteIntField kXseDataFile{3700};
inline constexpr SuiteIntField kXseIndexFile{3704};
inline constexpr SuiteIntField kXsePosition{3708};

// The raw description length override: when the flag is non-zero the length at 4024 is used.
inline constexpr SuiteIntField kRawDescLenOverride{4020};
inline constexpr SuiteIntField kRawDescLen{4024};

// The current map check file, written by the map check document.
inline constexpr SuiteTextField kMapName{4040, 144};
inline constexpr SuiteTextField kMapFolder{4184, 156};
inline constexpr SuiteIntField kMapFlag{4340};       // 0 when a file is published
inline constexpr SuiteIntField kMapPublished{4344};  // 1 when a file is published

}  // namespace suite

// One known field, for listings such as the suite stand-in's.
enum class SuiteForm { kInt, kDouble, kText };
struct SuiteFieldInfo {
    size_t offset;
    SuiteForm form;
    size_t size;
    const char* meaning;
};

// Every known field, in offset order.
[[nodiscard]] std::span<const SuiteFieldInfo> SuiteFields();
// The known field starting at `offset`, or nullptr.
[[nodiscard]] const SuiteFieldInfo* FindSuiteField(size_t offset);

// Field access on a private copy. A field that does not lie wholly inside the block reads as
// 0 or empty and is not written (offsets from the constants above always lie inside).
[[nodiscard]] int32_t GetSuiteInt(const SuiteBlockBytes& block, SuiteIntField field);
bool PutSuiteInt(SuiteBlockBytes& block, SuiteIntField field, int32_t value);
[[nodiscard]] double GetSuiteDouble(const SuiteBlockBytes& block, SuiteDoubleField field);
bool PutSuiteDouble(SuiteBlockBytes& block, SuiteDoubleField field, double value);
// The text up to its terminator, or the whole field when the terminator is missing.
[[nodiscard]] std::string GetSuiteText(const SuiteBlockBytes& block, SuiteTextField field);
// Writes the text and its terminator, cut to leave the terminator inside the field; the bytes
// after the terminator are left as they were. False when the text had to be cut.
bool PutSuiteText(SuiteBlockBytes& block, SuiteTextField field, std::string_view text);

// Start-up: attaches to the published block and copies it into app.suiteBlock, setting
// app.suiteBlockAttached. When none is published the private copy keeps its built-in bytes.
bool AttachSuiteBlock(SharedBlock& shared, AppState& app);
// Exit: copies the private copy back over the block, when one was attached, and detaches.
void HandBackSuiteBlock(SharedBlock& shared, AppState& app);

// Start-up working directory: the block's data folder when a block is attached and its data
// folder is not empty; otherwise, when "VKSURVEY_ICADROOT" is set (and not empty), its "data"
// subfolder; otherwise unchanged. True when the directory was changed.
bool EnterStartupDirectory(const AppState& app, Env& env);

}  // namespace vk
