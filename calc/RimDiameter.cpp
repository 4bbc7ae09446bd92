/*
 * Computes a rim diameter either from a circumference and a depth or as the mean of two diameters,
 * hands an arithmetic failure to the reporter, and starts over for as long as the reporter answers
 * true.
 */
#include "calc/RimDiameter.h"

#include "calc/CheckedArithmetic.h"

namespace calc {
namespace {

constexpr double kPi = 3.14159265358979;

// The outer circumference over pi gives the outer diameter; the nipple depth comes off twice.
Checked diameterFromCircumference(double rDepth, double rCircumference) {
    // A circumference of 1950 with a depth of 5 gives 620.70 - 10 = 610.70.
    return Checked(rCircumference) / kPi - Checked(2) * rDepth;
}

Checked meanOfDiameters(double rFirst, double rSecond) {
    return (Checked(rFirst) + rSecond) / 2;
}

}  // namespace

double RimDiameter(double rVal1, double rVal2, bool bCircumference, const ErrorReporter& report) {
    for (;;) {
        try {
            return bCircumference ? diameterFromCircumference(rVal1, rVal2).value()
                                  : meanOfDiameters(rVal1, rVal2).value();
        } catch (const ArithmeticFailure& failure) {
            // An empty reporter ends the loop like a false answer.
            if (!report || !report(failure.number, arithmeticFailureDescription(failure.number),
                                   QStringLiteral("funRimDiameter"))) {
                return 0;
            }
        }
    }
}

}  // namespace calc
