#pragma once

// Where each input and result of the wheel document sits in the control arrays.
namespace DocumentSides {

// Input and result indices of one side of the wheel.
struct Side {
    int flangeDiameter;
    int locknutToFlange;
    int lacingList;
    int tension;
    int spokeLength;
    int spokeStretch;
    int torsionalElasticity;
    int torsionalStiffness;
    int centerToFlange;
};

inline constexpr Side LeftSide{2, 4, 3, 9, 0, 2, 7, 9, 4};
inline constexpr Side RightSide{3, 5, 4, 10, 1, 3, 8, 10, 5};
inline constexpr int OverLocknuts = 6;
inline constexpr int RimMeasurement1 = 7;
inline constexpr int RimMeasurement2 = 8;
inline constexpr int SpokeCountList = 1;
inline constexpr int SpokeDiameterList = 2;
inline constexpr int RimDiameterResult = 6;

}  // namespace DocumentSides
