/*
 * Turns the typed inputs and chosen list items into the results and the status line in a single
 * pass. A short-lived RecalculationPass keeps the intermediate values in its members: the rim
 * diameter, spoke count and spoke diameter are found once and shared, then computeSide runs for
 * the left and the right side and overwrites the rest. Steps rely on members set by the steps
 * before them, so their order matters.
 */
#include "document/Recalculation.h"

#include "calc/clsLacewright.h"
#include "document/DocumentSides.h"
#include "document/NumberText.h"
#include "document/WheelDocument.h"
#include "errors/ErrorTrap.h"

#include <cstdint>

namespace {

using DocumentSides::LeftSide;
using DocumentSides::RightSide;
using DocumentSides::Side;

class RecalculationPass {
public:
    RecalculationPass(const WheelDocument& document, const RecalculationContext& context)
        : mDoc(document), mCtx(context), mTrap(QStringLiteral("subCalculate")) {}

    bool run() {
        // A hidden window skips the calculation but counts as success, so the two status steps
        // still run and show the calculator's present state.
        return mTrap.run([this] { return !mCtx.windowVisible || computeResults(); },
                         [this] { mDoc.setStatusText(mCtx.calculator.Error_Description()); },
                         [this] { mDoc.setStatusIsError(mCtx.calculator.Error()); });
    }

private:
    double LN(Input input) const { return mDoc.inputNumber(input); }
    QString formatted(double value) const { return FormatNumber(value, mCtx.format); }
    double rimRule() const {
        return mCtx.rimDiameter(LN(Input::RimMeasurement1), LN(Input::RimMeasurement2), mCtx.pRim);
    }

    bool computeResults() {
        clsLacewright& calc = mCtx.calculator;
        // mRim keeps the rim diameter unrounded for both sides, apart from the formatted text on
        // screen. The list gives the spoke diameter in hundredths, so 200 becomes 2.0.
        return mTrap.run(
            [&] {
                mDoc.setResult(LeftSide.centerToFlange,
                               formatted(calc.CenterToFlange(LN(Input::OverLocknuts),
                                                             LN(LeftSide.locknutToFlange))));
            },
            [&] {
                mDoc.setResult(RightSide.centerToFlange,
                               formatted(calc.CenterToFlange(LN(Input::OverLocknuts),
                                                             LN(RightSide.locknutToFlange))));
            },
            [&] { mDoc.setResult(Result::RimDiameter, formatted(rimRule())); },
            [&] { mRim = rimRule(); },
            [&] { mCount = static_cast<std::int16_t>(mDoc.listValue(List::SpokeCount)); },
            [&] { mDiameter = static_cast<double>(mDoc.listValue(List::SpokeDiameter)) / 100.0; },
            [&] { return computeSide(LeftSide); }, [&] { return computeSide(RightSide); });
    }

    bool computeSide(const Side& side) {
        clsLacewright& calc = mCtx.calculator;
        // The values are all found before the first of the side's four results is written, so a
        // pass that ends among them leaves that side's old texts. The length shown has the stretch
        // taken off before rounding: 290.04 - 0.58 = 289.46 shows as 289.5 with one decimal.
        return mTrap.run(
            [&] { mLacing = static_cast<std::int16_t>(mDoc.listValue(side.lacingList)); },
            [&] {
                // The third argument is half the locknut distance less the locknut-to-flange
                // distance: 130 / 2 - 30 = 35.
                mLength = calc.SpokeLength(mRim, LN(side.flangeDiameter),
                                           LN(Input::OverLocknuts) / 2 - LN(side.locknutToFlange),
                                           mLacing, mCount);
            },
            [&] { mElasticity = calc.TorsionalElasticity(mLength, mDiameter); },
            [&] { mStretch = calc.SpokeStretch(LN(side.tension), mElasticity); },
            [&] {
                mStiffness =
                    calc.TorsionalStiffness(LN(side.flangeDiameter), mLacing, mCount, mElasticity);
            },
            [&] { mDoc.setResult(side.spokeLength, formatted(mLength - mStretch)); },
            [&] { mDoc.setResult(side.spokeStretch, formatted(mStretch)); },
            [&] { mDoc.setResult(side.torsionalElasticity, formatted(mElasticity)); },
            [&] { mDoc.setResult(side.torsionalStiffness, formatted(mStiffness)); });
    }

    const WheelDocument& mDoc;
    const RecalculationContext& mCtx;
    ErrorTrap mTrap;
    double mRim = 0;
    std::int16_t mCount = 0;
    double mDiameter = 0;
    std::int16_t mLacing = 0;
    double mLength = 0;
    double mElasticity = 0;
    double mStretch = 0;
    double mStiffness = 0;
};

}  // namespace

bool RunRecalculation(const WheelDocument& document, const RecalculationContext& context) {
    return RecalculationPass(document, context).run();
}
