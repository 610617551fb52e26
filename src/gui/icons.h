#pragma once
// The program's icons: its own icon, the icons of the standard commands (the desktop theme's
// where it has them, the program's own otherwise) and the icons of the add and insert buttons,
// one glyph per record kind drawn in that kind's record colour, so that the toolbars read like
// the grid. Add buttons carry a small plus, Insert buttons an insertion mark.

#include <QIcon>
#include <QString>
#include <array>
#include <cstdint>

#include "platform/user_defaults.h"

namespace vk {

using RecordColours = std::array<std::uint32_t, kRecordColourCount>;

[[nodiscard]] QIcon ProgramIcon();

// The icon of a command that is not a record button; null when it has none.
[[nodiscard]] QIcon CommandIcon(int id);

// Whether a command on a toolbar is one of its record buttons, and that button's icon in the
// colours given.
[[nodiscard]] bool IsRecordButton(int toolbarResource, int id);
[[nodiscard]] QIcon RecordButtonIcon(int toolbarResource, int id, const RecordColours& colours);

// The colour a record button's glyph is drawn in: the record kind's colour, darkened where it
// would not stand out from the toolbar.
[[nodiscard]] std::uint32_t RecordButtonColour(int toolbarResource, int id, const RecordColours& colours);

// A record glyph's SVG text with its colour filled in (0x00BBGGRR).
[[nodiscard]] QByteArray RecordGlyphSvg(const QString& glyph, std::uint32_t colour);

}  // namespace vk
