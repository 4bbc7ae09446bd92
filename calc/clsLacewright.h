#pragma once

#include <QString>

#include <cstdint>

namespace calc {

// The calculator's two constants, as the main window gives them.
inline constexpr double kSpokeHoleDiameter = 2.4;      // mm
inline constexpr double kModulusOfElasticity = 21000;  // kg/mm²

}  // namespace calc

// The spoke calculator: geometry and elasticity of one side of a wheel. It never raises an
// error: a failed computation returns 0 and sets a sticky error flag that reading Error clears.
class clsLacewright {
public:
    double SpokeStretch(double rSpokeTension, double rTorsionalElasticity);
    double SpokeLength(double rRimDiameter, double rFlangeDiameter, double rCenterToFlange,
                       std::int16_t iLacingPattern, std::int16_t iSpokeCount);
    double TorsionalElasticity(double rSpokeLength, double rSpokeDiameter);
    double TorsionalStiffness(double rFlangeDiameter, std::int16_t iLacingPattern,
                              std::int16_t iSpokeCount, double rTorsionalElasticity);
    void SpokeHoleDiameter(double value);    // write-only, mm
    void ModulasOfElasticity(double value);  // write-only, kg/mm²
    void Error(bool value);
    bool Error();  // reading clears the flag
    QString Error_Description() const;
    double CenterToFlange(double rOverLocknuts, double rLocknutToFlange);

private:
    // Steps shared by the five computing operations.
    bool startOperation();
    double fail(std::int32_t number);
    template <typename Formula>
    double evaluate(Formula&& formula);

    double mrSpokeHoleDiameter = 0;
    double mrModulasOfElasticity = 0;
    bool mbError = false;
    std::int32_t mlErrorNumber = 0;
};
