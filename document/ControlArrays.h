#pragma once

#include <array>
#include <cstddef>

// The indices of the main window's control arrays, numbered as the window's design numbers
// them, so that txtBOX(Input::SpokeTensionLeft) is txtBOX(9) of the layout.

// txtBOX(1..10): the description and the nine numeric inputs.
enum class Input {
    Description = 1,
    FlangeDiameterLeft = 2,
    FlangeDiameterRight = 3,
    LocknutToFlangeLeft = 4,
    LocknutToFlangeRight = 5,
    OverLocknuts = 6,
    RimMeasurement1 = 7,  // first diameter, or depth to the nipple seat
    RimMeasurement2 = 8,  // second diameter, or circumference
    SpokeTensionLeft = 9,
    SpokeTensionRight = 10,
};

// txtVALUE(0..10): the results.
enum class Result {
    SpokeLengthLeft = 0,
    SpokeLengthRight = 1,
    SpokeStretchLeft = 2,
    SpokeStretchRight = 3,
    CenterToFlangeLeft = 4,
    CenterToFlangeRight = 5,
    RimDiameter = 6,
    TorsionalElasticityLeft = 7,
    TorsionalElasticityRight = 8,
    TorsionalStiffnessLeft = 9,
    TorsionalStiffnessRight = 10,
};

// cboBOX(1..4): the lists.
enum class List {
    SpokeCount = 1,
    SpokeDiameter = 2,
    LacingPatternLeft = 3,
    LacingPatternRight = 4,
};

// vseLACEWRIGHT(0..3): the three tab pages, in tab order, and the spoke picture on the first.
enum class Panel {
    SpokePage = 0,
    HubPage = 1,
    RimPage = 2,
    SpokePicture = 3,
};

// The index as the control array numbers it.
constexpr int IndexOf(Input input) {
    return static_cast<int>(input);
}
constexpr int IndexOf(Result result) {
    return static_cast<int>(result);
}
constexpr int IndexOf(List list) {
    return static_cast<int>(list);
}
constexpr int IndexOf(Panel panel) {
    return static_cast<int>(panel);
}

// Every member of each array, in index order.
inline constexpr std::array<Input, 10> kAllInputs{
    Input::Description,         Input::FlangeDiameterLeft,   Input::FlangeDiameterRight,
    Input::LocknutToFlangeLeft, Input::LocknutToFlangeRight, Input::OverLocknuts,
    Input::RimMeasurement1,     Input::RimMeasurement2,      Input::SpokeTensionLeft,
    Input::SpokeTensionRight};
// The numeric inputs: every input but the description.
inline constexpr std::array<Input, 9> kNumericInputs{
    Input::FlangeDiameterLeft,   Input::FlangeDiameterRight, Input::LocknutToFlangeLeft,
    Input::LocknutToFlangeRight, Input::OverLocknuts,        Input::RimMeasurement1,
    Input::RimMeasurement2,      Input::SpokeTensionLeft,    Input::SpokeTensionRight};
inline constexpr std::array<Result, 11> kAllResults{Result::SpokeLengthLeft,
                                                    Result::SpokeLengthRight,
                                                    Result::SpokeStretchLeft,
                                                    Result::SpokeStretchRight,
                                                    Result::CenterToFlangeLeft,
                                                    Result::CenterToFlangeRight,
                                                    Result::RimDiameter,
                                                    Result::TorsionalElasticityLeft,
                                                    Result::TorsionalElasticityRight,
                                                    Result::TorsionalStiffnessLeft,
                                                    Result::TorsionalStiffnessRight};
inline constexpr std::array<List, 4> kAllLists{List::SpokeCount, List::SpokeDiameter,
                                               List::LacingPatternLeft, List::LacingPatternRight};
inline constexpr std::array<Panel, 3> kPages{Panel::SpokePage, Panel::HubPage, Panel::RimPage};

// Each of these runs up from its first index without a gap, as the loops over them expect.
template <typename Index, std::size_t Size>
constexpr bool InIndexOrder(const std::array<Index, Size>& indices, int first) {
    for (std::size_t i = 0; i < Size; ++i) {
        if (IndexOf(indices[i]) != first + static_cast<int>(i)) {
            return false;
        }
    }
    return true;
}
static_assert(InIndexOrder(kAllInputs, IndexOf(Input::Description)));
static_assert(InIndexOrder(kNumericInputs, IndexOf(Input::FlangeDiameterLeft)));
static_assert(InIndexOrder(kAllResults, IndexOf(Result::SpokeLengthLeft)));
static_assert(InIndexOrder(kAllLists, IndexOf(List::SpokeCount)));
static_assert(InIndexOrder(kPages, IndexOf(Panel::SpokePage)));

// A fixed array of the controls of one control array, indexed by its enum only; the slots
// below the first index stay empty.
template <typename T, typename Index, std::size_t Size>
struct ControlArray {
    std::array<T, Size> slots{};

    T& operator[](Index index) { return slots.at(static_cast<std::size_t>(index)); }
    const T& operator[](Index index) const { return slots.at(static_cast<std::size_t>(index)); }
};
