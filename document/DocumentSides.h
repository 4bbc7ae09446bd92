/*
 * Maps each side of the wheel to the control-array indices of its boxes and list, so that code can
 * handle left and right with one body and a Side value.
 */
#pragma once

#include "document/ControlArrays.h"

// The inputs and results of each side of the wheel; both sides share the over-locknut width,
// the rim diameter, the spoke count and the spoke diameter.
namespace DocumentSides {

// Holds indices, not controls or values. The lacing pattern is a List index because it is chosen
// from a list, while the other inputs are text boxes.
struct Side {
    Input flangeDiameter;
    Input locknutToFlange;
    List lacingList;
    Input tension;
    Result spokeLength;
    Result spokeStretch;
    Result torsionalElasticity;
    Result torsionalStiffness;
    Result centerToFlange;
};

// A member left out here would become zero without an error, and zero as a Result is
// SpokeLengthLeft. A new member therefore has to be set in both constants.
inline constexpr Side LeftSide{.flangeDiameter = Input::FlangeDiameterLeft,
                               .locknutToFlange = Input::LocknutToFlangeLeft,
                               .lacingList = List::LacingPatternLeft,
                               .tension = Input::SpokeTensionLeft,
                               .spokeLength = Result::SpokeLengthLeft,
                               .spokeStretch = Result::SpokeStretchLeft,
                               .torsionalElasticity = Result::TorsionalElasticityLeft,
                               .torsionalStiffness = Result::TorsionalStiffnessLeft,
                               .centerToFlange = Result::CenterToFlangeLeft};
// Must mirror LeftSide member by member; the compiler would accept a left index here just as well.
inline constexpr Side RightSide{.flangeDiameter = Input::FlangeDiameterRight,
                                .locknutToFlange = Input::LocknutToFlangeRight,
                                .lacingList = List::LacingPatternRight,
                                .tension = Input::SpokeTensionRight,
                                .spokeLength = Result::SpokeLengthRight,
                                .spokeStretch = Result::SpokeStretchRight,
                                .torsionalElasticity = Result::TorsionalElasticityRight,
                                .torsionalStiffness = Result::TorsionalStiffnessRight,
                                .centerToFlange = Result::CenterToFlangeRight};

}  // namespace DocumentSides
