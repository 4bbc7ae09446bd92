/*
 * Computes spoke and flange figures behind a sticky error flag. A failed precondition or a failure
 * inside a checked formula records a number, sets the flag and yields 0. From then on the
 * computing operations return 0 untouched, so a caller can run a whole chain, feeding one result
 * into the next, and ask once at the end. Reading the flag clears it, while the number stays for
 * the description until the next operation starts.
 */
#include "calc/clsLacewright.h"

#include "calc/CheckedArithmetic.h"

#include <QCoreApplication>

namespace {

// Pi as the program has always written it, fifteen significant digits.
constexpr double kPi = 3.14159265358979;

// These share mlErrorNumber with the 5, 6 and 11 of ArithmeticFailure, so the values must stay
// distinct from those.
constexpr std::int32_t kNoError = 0;
constexpr std::int32_t kDivideByZero = 99001;
constexpr std::int32_t kRimSmallerThanFlange = 99002;
constexpr std::int32_t kCenterToFlangeBelowZero = 99003;

// The lacing angle ((4·pi)·k)/n: k times the angle between neighbouring holes of one flange.
calc::Checked lacingAngle(std::int16_t iLacingPattern, std::int16_t iSpokeCount) {
    // Three crossings with 36 spokes give 4·pi·3/36 = pi/3, or 60 degrees: three steps of 20
    // between the 18 holes of a flange.
    return calc::Checked(4) * kPi * iLacingPattern / iSpokeCount;
}

}  // namespace

// A computing operation that starts while the flag is set does nothing; otherwise it starts
// with a clean error number.
bool clsLacewright::startOperation() {
    if (mbError) {
        return false;
    }
    // Reset only past the flag check, so the first failure's number survives the skipped
    // operations after it.
    mlErrorNumber = kNoError;
    return true;
}

double clsLacewright::fail(std::int32_t number) {
    mlErrorNumber = number;
    mbError = true;
    return 0;
}

// Arithmetic failures stay inside the calculator: they are recorded like a failed precondition.
template <typename Formula>
double clsLacewright::evaluate(Formula&& formula) {
    // The lambdas wrap their arguments in Checked when called here, so an infinite or NaN argument
    // is caught too and recorded as an overflow.
    try {
        return formula().value();
    } catch (const calc::ArithmeticFailure& failure) {
        return fail(failure.number);
    }
}

double clsLacewright::SpokeStretch(double rSpokeTension, double rTorsionalElasticity) {
    if (!startOperation()) {
        return 0;
    }
    // Caught before the checked division, which would record 11 instead of 99001.
    if (rTorsionalElasticity == 0) {
        return fail(kDivideByZero);
    }
    return evaluate([&] { return calc::Checked(rSpokeTension) / rTorsionalElasticity; });
}

double clsLacewright::SpokeLength(double rRimDiameter, double rFlangeDiameter,
                                  double rCenterToFlange, std::int16_t iLacingPattern,
                                  std::int16_t iSpokeCount) {
    if (!startOperation()) {
        return 0;
    }
    if (iSpokeCount == 0) {
        return fail(kDivideByZero);
    }
    // Equal diameters are refused too.
    if (rFlangeDiameter >= rRimDiameter) {
        return fail(kRimSmallerThanFlange);
    }
    if (rCenterToFlange < 0) {
        return fail(kCenterToFlangeBelowZero);
    }
    return evaluate([&] {
        const calc::Checked D = rRimDiameter;
        const calc::Checked F = rFlangeDiameter;
        const calc::Checked C = rCenterToFlange;
        const calc::Checked H = mrSpokeHoleDiameter;
        // Law of cosines in the flange's plane, with C as the offset square to it. For D = 600, F
        // = 60, C = 30, H = 2.4 and 60 degrees: the root of 90000 + 900 + 900 - 9000 is 287.75,
        // less 1.2 gives 286.55.
        return calc::squareRoot(calc::square(D / 2) + calc::square(F / 2) + calc::square(C) -
                                D * F / 2 *
                                    calc::cosine(lacingAngle(iLacingPattern, iSpokeCount))) -
               H / 2;
    });
}

double clsLacewright::TorsionalElasticity(double rSpokeLength, double rSpokeDiameter) {
    if (!startOperation()) {
        return 0;
    }
    // A failed SpokeLength also returns 0, but its flag stops this operation earlier unless
    // Error() was read in between.
    if (rSpokeLength == 0) {
        return fail(kDivideByZero);
    }
    return evaluate([&] {
        const calc::Checked d = rSpokeDiameter;
        // Cross-section area times modulus over length: the tension per unit of stretch, by which
        // SpokeStretch divides.
        return calc::Checked(kPi) * calc::square(d / 2) * mrModulasOfElasticity / rSpokeLength;
    });
}

double clsLacewright::TorsionalStiffness(double rFlangeDiameter, std::int16_t iLacingPattern,
                                         std::int16_t iSpokeCount, double rTorsionalElasticity) {
    if (!startOperation()) {
        return 0;
    }
    // No guard against a spoke count of 0: the lacing angle's division fails instead.
    return evaluate([&] {
        const calc::Checked F = rFlangeDiameter;
        const calc::Checked n = iSpokeCount;
        // A radial pattern (0 crossings) has a sine of 0 and so gives 0.
        return F / 2 * calc::sine(lacingAngle(iLacingPattern, iSpokeCount)) * kPi / 180 * (n / 2) *
               (F / 2) * rTorsionalElasticity / 1000;
    });
}

// Stored unchecked; a value that is not finite fails only when SpokeLength uses it.
void clsLacewright::SpokeHoleDiameter(double value) {
    mrSpokeHoleDiameter = value;
}

void clsLacewright::ModulasOfElasticity(double value) {
    mrModulasOfElasticity = value;
}

void clsLacewright::Error(bool value) {
    mbError = value;
}

// A second read in a row returns false, so keep the answer if it is needed twice.
bool clsLacewright::Error() {
    const bool wasSet = mbError;
    mbError = false;
    return wasSet;
}

QString clsLacewright::Error_Description() const {
    switch (mlErrorNumber) {
        case kNoError:
            return QCoreApplication::translate("clsLacewright", "No Errors in calculations");
        case kDivideByZero:
            return QCoreApplication::translate("clsLacewright", "Divide by Zero");
        case kRimSmallerThanFlange:
            return QCoreApplication::translate("clsLacewright", "Rim smaller than Flange Diameter");
        case kCenterToFlangeBelowZero:
            return QCoreApplication::translate("clsLacewright", "Center to Flange less than Zero");
        default:
            return calc::arithmeticFailureDescription(mlErrorNumber);
    }
}

double clsLacewright::CenterToFlange(double rOverLocknuts, double rLocknutToFlange) {
    if (!startOperation()) {
        return 0;
    }
    // A flange exactly at half the width passes and gives 0: with 100 over the locknuts, 50 is
    // accepted and 51 refused.
    if (rLocknutToFlange > rOverLocknuts / 2) {
        return fail(kCenterToFlangeBelowZero);
    }
    return evaluate([&] { return calc::Checked(rOverLocknuts) / 2 - rLocknutToFlange; });
}
