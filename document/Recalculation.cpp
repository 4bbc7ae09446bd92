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
        if (mCtx.windowVisible && !computeResults()) {
            return false;
        }
        return mTrap.step([this] { mDoc.setStatusText(mCtx.calculator.Error_Description()); }) &&
               mTrap.step([this] { mDoc.setStatusIsError(mCtx.calculator.Error()); });
    }

private:
    double LN(Input input) const { return mDoc.inputNumber(input); }
    QString formatted(double value) const { return FormatNumber(value, mCtx.format); }
    double rimRule() const {
        return mCtx.rimDiameter(LN(Input::RimMeasurement1), LN(Input::RimMeasurement2), mCtx.pRim);
    }

    bool computeResults() {
        clsLacewright& calc = mCtx.calculator;
        return mTrap.step([&] {
            mDoc.setResult(LeftSide.centerToFlange,
                           formatted(calc.CenterToFlange(LN(Input::OverLocknuts),
                                                         LN(LeftSide.locknutToFlange))));
        }) && mTrap.step([&] {
            mDoc.setResult(RightSide.centerToFlange,
                           formatted(calc.CenterToFlange(LN(Input::OverLocknuts),
                                                         LN(RightSide.locknutToFlange))));
        }) && mTrap.step([&] { mDoc.setResult(Result::RimDiameter, formatted(rimRule())); }) &&
               mTrap.step([&] { mRim = rimRule(); }) && mTrap.step([&] {
                   mCount = static_cast<std::int16_t>(mDoc.listValue(List::SpokeCount));
               }) &&
               mTrap.step([&] {
                   mDiameter = static_cast<double>(mDoc.listValue(List::SpokeDiameter)) / 100.0;
               }) &&
               computeSide(LeftSide) && computeSide(RightSide);
    }

    bool computeSide(const Side& side) {
        clsLacewright& calc = mCtx.calculator;
        return mTrap.step([&] {
            mLacing = static_cast<std::int16_t>(mDoc.listValue(side.lacingList));
        }) && mTrap.step([&] {
            mLength = calc.SpokeLength(mRim, LN(side.flangeDiameter),
                                       LN(Input::OverLocknuts) / 2 - LN(side.locknutToFlange),
                                       mLacing, mCount);
        }) && mTrap.step([&] { mElasticity = calc.TorsionalElasticity(mLength, mDiameter); }) &&
               mTrap.step([&] { mStretch = calc.SpokeStretch(LN(side.tension), mElasticity); }) &&
               mTrap.step([&] {
                   mStiffness = calc.TorsionalStiffness(LN(side.flangeDiameter), mLacing, mCount,
                                                        mElasticity);
               }) &&
               mTrap.step(
                   [&] { mDoc.setResult(side.spokeLength, formatted(mLength - mStretch)); }) &&
               mTrap.step([&] { mDoc.setResult(side.spokeStretch, formatted(mStretch)); }) &&
               mTrap.step(
                   [&] { mDoc.setResult(side.torsionalElasticity, formatted(mElasticity)); }) &&
               mTrap.step([&] { mDoc.setResult(side.torsionalStiffness, formatted(mStiffness)); });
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
