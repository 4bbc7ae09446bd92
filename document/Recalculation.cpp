#include "document/Recalculation.h"

#include "calc/clsLacewright.h"
#include "document/NumberText.h"
#include "document/WheelDocument.h"
#include "errors/ErrorTrap.h"

#include <cstdint>

namespace {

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
};

constexpr Side LeftSide{2, 4, 3, 9, 0, 2, 7, 9};
constexpr Side RightSide{3, 5, 4, 10, 1, 3, 8, 10};
constexpr int OverLocknuts = 6;
constexpr int RimMeasurement1 = 7;
constexpr int RimMeasurement2 = 8;
constexpr int SpokeCountList = 1;
constexpr int SpokeDiameterList = 2;
constexpr int CenterToFlangeLeft = 4;
constexpr int CenterToFlangeRight = 5;
constexpr int RimDiameterResult = 6;

class RecalculationPass {
public:
    RecalculationPass(const WheelDocument& document, const RecalculationContext& context)
        : mDoc(document), mCtx(context), mTrap(QStringLiteral("subCalculate")) {}

    void run() {
        if (mCtx.windowVisible && !computeResults()) {
            return;
        }
        if (!mTrap.step([this] { mDoc.setStatusText(mCtx.calculator.Error_Description()); })) {
            return;
        }
        (void)mTrap.step([this] { mDoc.setStatusIsError(mCtx.calculator.Error()); });
    }

private:
    double LN(int index) const { return mDoc.inputNumber(index); }
    QString formatted(double value) const { return FormatNumber(value, mCtx.format); }
    double rimRule() const {
        return mCtx.rimDiameter(LN(RimMeasurement1), LN(RimMeasurement2), mCtx.pRim);
    }

    bool computeResults() {
        clsLacewright& calc = mCtx.calculator;
        return mTrap.step([&] {
            mDoc.setResult(
                CenterToFlangeLeft,
                formatted(calc.CenterToFlange(LN(OverLocknuts), LN(LeftSide.locknutToFlange))));
        }) && mTrap.step([&] {
            mDoc.setResult(
                CenterToFlangeRight,
                formatted(calc.CenterToFlange(LN(OverLocknuts), LN(RightSide.locknutToFlange))));
        }) && mTrap.step([&] { mDoc.setResult(RimDiameterResult, formatted(rimRule())); }) &&
               mTrap.step([&] { mRim = rimRule(); }) && mTrap.step([&] {
                   mCount = static_cast<std::int16_t>(mDoc.listValue(SpokeCountList));
               }) &&
               mTrap.step([&] {
                   mDiameter = static_cast<double>(mDoc.listValue(SpokeDiameterList)) / 100.0;
               }) &&
               computeSide(LeftSide) && computeSide(RightSide);
    }

    bool computeSide(const Side& side) {
        clsLacewright& calc = mCtx.calculator;
        return mTrap.step([&] {
            mLacing = static_cast<std::int16_t>(mDoc.listValue(side.lacingList));
        }) && mTrap.step([&] {
            mLength =
                calc.SpokeLength(mRim, LN(side.flangeDiameter),
                                 LN(OverLocknuts) / 2 - LN(side.locknutToFlange), mLacing, mCount);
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

void RunRecalculation(const WheelDocument& document, const RecalculationContext& context) {
    RecalculationPass(document, context).run();
}
