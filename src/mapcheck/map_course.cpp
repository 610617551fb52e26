/*
 * Turns the text fields of a map check record into course geometry: direction texts become
 * azimuths in radians clockwise from north, length texts become numbers, and any two curve values
 * become a radius and central angle. MapDirectionText goes the other way and writes an azimuth
 * back in the file's direction form. Angles pass through the packed conversions of core/units.h,
 * and the options' degree switch picks the unit. ReadMapCurve reports each refusal through Fail,
 * with the column to blame and a message.
 */
#include "mapcheck/map_course.h"

#include <cmath>
#include <numbers>

#include "core/units.h"
#include "mapcheck/map_closure.h"
#include "mapcheck/map_display.h"
#include "mapcheck/map_record.h"

namespace vk {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTwoPi = 2 * std::numbers::pi;

// Wraps into [0, 2 pi). fmod keeps the sign of its argument, so -pi/2 stays -pi/2 and the addition
// turns it into 3 pi/2.
double Normalised(double azimuth) {
    azimuth = std::fmod(azimuth, kTwoPi);
    return azimuth < 0 ? azimuth + kTwoPi : azimuth;
}

// The unit code the packed conversions take: 1 for degrees, 0 for grads.
int AngleUnit(const MapFileOptions& options) { return options.Degrees() ? 1 : 0; }

// An angle text (packed degrees or grads) in radians.
bool ReadAngle(const std::string& text, const MapFileOptions& options, double& radians) {
    double value = 0;
    if (!ReadMapNumber(text, value)) return false;
    radians = PackedToRadians(value, AngleUnit(options));
    return true;
}

// Stores the failing column and message and returns false, so a check can end with return
// Fail(...).
bool Fail(MapCourseProblem& problem, int column, const char* message) {
    problem.column = column;
    problem.message = message;
    return false;
}

// The half central angle x of an arc whose chord is ratio times its length: sin(x)/x = ratio,
// 0 < x < pi, where sin(x)/x falls from 1 to 0.
double HalfAngleFromChordRatio(double ratio) {
    // Bisection works because sin(x)/x falls across (0, pi): a value above ratio means x is too
    // small, so the low end moves up. About 52 halvings of pi reach the 1e-15 width, well before
    // the cap of 200. For example, ratio sin(1) = 0.8415 gives x = 1.
    double low = 0, high = kPi;
    for (int i = 0; i < 200 && high - low > 1e-15; ++i) {
        const double mid = (low + high) / 2;
        if (std::sin(mid) / mid > ratio)
            low = mid;
        else
            high = mid;
    }
    return (low + high) / 2;
}

}  // namespace

// IsPlainNumber rejects blanks, exponents and a lone sign before any conversion; the isfinite test
// refuses a result that came out infinite or NaN.
bool ReadMapNumber(const std::string& text, double& value) {
    if (!IsPlainNumber(text)) return false;
    value = DecimalNumber(text);
    return std::isfinite(value);
}

bool ReadMapDirection(const std::string& text, const MapFileOptions& options, double& azimuth) {
    // A file may hold values never typed in the grid: an azimuth past a full circle, or a
    // bearing's angle past its quadrant, is a slip in the figures, not a direction.
    constexpr double kSlack = 1e-12;
    // Azimuth form: the angle must lie between 0 and a full circle, plus the slack. An azimuth
    // from south gets pi added so every result counts from north, e.g. 10 degrees from south
    // becomes 190.
    if (!options.Bearings()) {
        if (!ReadAngle(text, options, azimuth) || azimuth < 0 || azimuth > kTwoPi + kSlack) return false;
        if (!options.AzimuthNorth()) azimuth += kPi;
        azimuth = Normalised(azimuth);
        return true;
    }
    // Bearing form: the first character is the quadrant digit and the rest is the angle, which may
    // be at most a quarter circle.
    if (text.size() < 2 || text[0] < '1' || text[0] > '4') return false;
    double angle = 0;
    if (!ReadAngle(text.substr(1), options, angle) || angle < 0 || angle > kPi / 2 + kSlack) return false;
    // Quadrant 2 (SE) with 30 degrees gives 180 - 30 = 150; quadrant 4 (NW) with 30 gives 330.
    switch (text[0]) {
        case '1': azimuth = angle; break;
        case '2': azimuth = kPi - angle; break;
        case '3': azimuth = kPi + angle; break;
        default: azimuth = kTwoPi - angle; break;
    }
    // Folds exactly 2 pi, which quadrant 4 with angle 0 produces, back to 0.
    azimuth = Normalised(azimuth);
    return true;
}

std::string MapDirectionText(double azimuth, const MapFileOptions& options) {
    // Precision code 5: whole seconds, or grads with five decimals.
    constexpr int kPrecision = 5;
    azimuth = Normalised(azimuth);
    if (!options.Bearings()) {
        // Undoes the shift ReadMapDirection made for azimuths from south.
        if (!options.AzimuthNorth()) azimuth = Normalised(azimuth + kPi);
        return RadiansToPacked(azimuth, AngleUnit(options), kPrecision);
    }
    char quadrant = '1';
    double angle = azimuth;
    // A boundary goes to the higher quadrant: exactly pi/2 is written as quadrant 2 with 90
    // degrees, and exactly pi as quadrant 3 with 0. An azimuth of 200 degrees gives quadrant 3
    // with 20.
    if (azimuth >= 1.5 * kPi) {
        quadrant = '4';
        angle = kTwoPi - azimuth;
    } else if (azimuth >= kPi) {
        quadrant = '3';
        angle = azimuth - kPi;
    } else if (azimuth >= kPi / 2) {
        quadrant = '2';
        angle = kPi - azimuth;
    }
    return quadrant + RadiansToPacked(angle, AngleUnit(options), kPrecision);
}

bool ReadMapCurve(const MapCheckRecord& r, const MapFileOptions& options, MapCurve& curve,
                  MapCourseProblem& problem) {
    // Exactly two of the four may be present; the booleans add as 0 or 1.
    const bool hasRadius = !r.radius.empty(), hasArc = !r.arcLength.empty(), hasChord = !r.chord.empty(),
               hasDelta = !r.centralAngle.empty();
    if (hasRadius + hasArc + hasChord + hasDelta != 2)
        return Fail(problem, kMapRadius, "a curve takes two of radius, arc length, chord and central angle");
    double radius = 0, arc = 0, chord = 0, delta = 0;
    if (hasRadius && !ReadMapNumber(r.radius, radius)) return Fail(problem, kMapRadius, "the radius cannot be read");
    if (hasArc && !ReadMapNumber(r.arcLength, arc)) return Fail(problem, kMapArcLength, "the arc length cannot be read");
    if (hasChord && !ReadMapNumber(r.chord, chord)) return Fail(problem, kMapChord, "the chord cannot be read");
    if (hasDelta && !ReadAngle(r.centralAngle, options, delta))
        return Fail(problem, kMapCentralAngle, "the central angle cannot be read");
    // A minus sign on the radius or the central angle turns the curve to the left.
    curve.right = radius >= 0 && delta >= 0;
    // Once the signs have set the turn they are dropped, so every check below sees magnitudes
    // only.
    radius = std::fabs(radius);
    delta = std::fabs(delta);
    if (hasRadius && radius <= 0) return Fail(problem, kMapRadius, "the radius is zero");
    if (hasArc && arc <= 0) return Fail(problem, kMapArcLength, "the arc length is not positive");
    if (hasChord && chord <= 0) return Fail(problem, kMapChord, "the chord is not positive");
    if (hasDelta && (delta <= 0 || delta >= kTwoPi))
        return Fail(problem, kMapCentralAngle, "the central angle is not between zero and a full circle");
    // The pair present picks the branch, and each uses arc = r * delta or chord = 2r * sin(delta /
    // 2). For example, radius 100 with chord 100 gives delta = 2 * asin(0.5) = 60 degrees.
    if (hasRadius && hasDelta) {
        curve.radius = radius;
        curve.delta = delta;
    } else if (hasRadius && hasArc) {
        curve.radius = radius;
        curve.delta = arc / radius;
        if (curve.delta >= kTwoPi) return Fail(problem, kMapArcLength, "the arc is longer than its circle");
    } else if (hasRadius && hasChord) {
        // A chord equal to the diameter passes and gives a half circle, since asin(1) = pi/2.
        if (chord > 2 * radius) return Fail(problem, kMapChord, "the chord is longer than the diameter");
        curve.radius = radius;
        curve.delta = 2 * std::asin(chord / (2 * radius));
    } else if (hasArc && hasDelta) {
        curve.delta = delta;
        curve.radius = arc / delta;
    } else if (hasChord && hasDelta) {
        curve.delta = delta;
        curve.radius = chord / (2 * std::sin(delta / 2));
    } else {
        // Arc and chord alone: half of delta solves sin(x)/x = chord/arc, which needs a ratio
        // below 1.
        if (chord >= arc) return Fail(problem, kMapChord, "the chord is not shorter than the arc");
        curve.delta = 2 * HalfAngleFromChordRatio(chord / arc);
        curve.radius = arc / curve.delta;
    }
    return true;
}

}  // namespace vk
