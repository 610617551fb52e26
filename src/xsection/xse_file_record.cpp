#include "xsection/xse_file_record.h"

#include <cmath>
#include <cstring>

#include "core/units.h"
#include "platform/bytes.h"

namespace vk {

void XseFileRecord::EncodeTo(uint8_t* bytes) const {
    PutF64(bytes + xse_at::kStation, station);
    PutU16(bytes + xse_at::kLeftFlag, leftFlag);
    PutU16(bytes + xse_at::kRightFlag, rightFlag);
    PutF64(bytes + xse_at::kLeftSlope, leftSlope);
    PutF64(bytes + xse_at::kRightSlope, rightSlope);
    PutF64(bytes + xse_at::kOffset, offset);
    PutF64(bytes + xse_at::kElevation, elevation);
    std::memset(bytes + xse_at::kUnused, 0, kXseRecordLength - xse_at::kUnused);
}

XseFileRecord XseFileRecord::DecodeFrom(const uint8_t* bytes) {
    XseFileRecord r;
    r.station = GetF64(bytes + xse_at::kStation);
    r.leftFlag = GetU16(bytes + xse_at::kLeftFlag);
    r.rightFlag = GetU16(bytes + xse_at::kRightFlag);
    r.leftSlope = GetF64(bytes + xse_at::kLeftSlope);
    r.rightSlope = GetF64(bytes + xse_at::kRightSlope);
    r.offset = GetF64(bytes + xse_at::kOffset);
    r.elevation = GetF64(bytes + xse_at::kElevation);
    return r;
}

double RoundTo5(double value) {
    // Values too large to have decimals are their own rounding (and are not printed whole).
    if (!std::isfinite(value) || std::fabs(value) >= 1e15) return value;
    // A value that is already the double nearest to a number of five decimals (every value
    // read from a row's text of five decimals) prints as that number and reads back as itself.
    const double scaled = std::nearbyint(value * 1e5);
    if (scaled / 1e5 == value) return value;
    return DecimalNumber(PrintFixed(value, 5));
}

}  // namespace vk
