/*
 * Pairs the window's numeric inputs and lists with their record fields, so that the reader can
 * fill the controls by walking two tables. The description and the two modes are absent, as the
 * reader sets them by separate steps.
 */
#pragma once

#include "document/ControlArrays.h"
#include "files/WheelFile.h"

#include <array>

// Which control of the main window each field of the wheel file holds, in the record's order.
namespace WheelFile {

struct InputField {
    Input input;
    Field field;
};

struct ListField {
    List list;
    Field field;
};

// The two enums are matched by name here, so neither needs the other's numbering.
inline constexpr std::array<InputField, 9> NumericInputFields{{
    {Input::FlangeDiameterLeft, Field::FlangeDiameterLeft},
    {Input::FlangeDiameterRight, Field::FlangeDiameterRight},
    {Input::LocknutToFlangeLeft, Field::LocknutToFlangeLeft},
    {Input::LocknutToFlangeRight, Field::LocknutToFlangeRight},
    {Input::OverLocknuts, Field::OverLocknuts},
    {Input::RimMeasurement1, Field::RimMeasurement1},
    {Input::RimMeasurement2, Field::RimMeasurement2},
    {Input::SpokeTensionLeft, Field::SpokeTensionLeft},
    {Input::SpokeTensionRight, Field::SpokeTensionRight},
}};

// These fields carry a position in the list, not the text shown there.
inline constexpr std::array<ListField, 4> ListPositionFields{{
    {List::SpokeCount, Field::SpokeCount},
    {List::SpokeDiameter, Field::SpokeDiameter},
    {List::LacingPatternLeft, Field::LacingPatternLeft},
    {List::LacingPatternRight, Field::LacingPatternRight},
}};

}  // namespace WheelFile
