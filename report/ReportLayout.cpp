/*
 * Lays out the one-page wheel report as a sequence of small steps, each drawing one text, picture
 * or rule from the content snapshot. Headings and table rows stand at fixed inches from the top,
 * while the footer is measured up from the bottom. Values over the two diagrams go through
 * DiagramPlace instead, so they scale with the width of the drawing area. Apart from the
 * description, texts pass through one helper that turns page limits into the room a text may fill.
 * Later steps draw over earlier ones, so their order matters.
 */
#include "report/ReportLayout.h"

#include "errors/ErrorTrap.h"
#include "platform/SystemServices.h"
#include "platform/VersionText.h"
#include "report/ReportDestination.h"
#include "report/ReportPrimitives.h"

#include <QCoreApplication>
#include <QLocale>

#include <array>

namespace ReportLayout {
namespace {

// The report's own texts, translated in one context.
struct Report {
    // The macro gives the struct a static tr() whose translation context is "ReportLayout";
    // renaming the context would detach the existing translations.
    Q_DECLARE_TR_FUNCTIONS(ReportLayout)
};

enum class Style { Regular, Bold, Italic, BoldItalic };

// In inches, inside the drawing area, so on a printer it adds to the margins the printer cannot
// print on.
constexpr double kMargin = 0.75;
constexpr std::int16_t kHeading = 13;
// Table rows lie 0.2 inch apart, enough for a line at this size (10/72 is about 0.14 inch, plus
// leading). A larger body size needs wider rows.
constexpr std::int16_t kBody = 10;
constexpr std::int16_t kTitle = 36;

// Room left before the next item on a line, so that neighbouring texts never touch.
constexpr double kGap = 0.05;
// The diagrams' width on a drawing area 8 inches wide, where the values over them were placed.
constexpr double kDiagramWidthPlaced = 3.25;
// Where the rim drawings' ring (or tape) begins on such a diagram: the rim values end there.
constexpr double kRimRingPlaced = 2.11;
// The description's room: from its first line to the "Spoke Information" heading.
constexpr double kDescriptionTop = 2.0;
// Changing this moves the heading and the description's lower limit only. The rows beneath carry
// their own tops, starting at 2.95.
constexpr double kSpokeHeadingTop = 2.75;

// The units the report writes after its values, named here for the translators.
[[maybe_unused]] constexpr const char* kUnits[] = {QT_TR_NOOP("mm"), QT_TR_NOOP("kg"),
                                                   QT_TR_NOOP("kg/mm"), QT_TR_NOOP("mkg/deg")};

QString withUnit(const QString& value, const char* unit) {
    // The unit reaches tr() as a variable, which the translation tools cannot extract, so a new
    // unit must also be added to kUnits. An empty value still gets its unit, as in " mm".
    return value + QLatin1Char(' ') + Report::tr(unit);
}

// One line of text in the room from its left edge to `right`, shrunk or cut to stay there.
// Given the top of the next line below, the text also keeps above it.
void text(ReportDestination& Dst, const QString& s, double left, double top, std::int16_t size,
          Style style, double right, double nextTop = 0) {
    const bool bold = style == Style::Bold || style == Style::BoldItalic;
    const bool italic = style == Style::Italic || style == Style::BoldItalic;
    // The primitive takes a width and a height, not page limits. The version text at top 0.94 with
    // nextTop 1.08 gets a height of 0.14 inch; without a nextTop the height is passed as 0.
    ReportPrimitives::PrintFitted(Dst, s, left, top, size, bold, italic, right - left,
                                  nextTop > 0 ? nextTop - top : 0);
}

// A place on a diagram, given where it lies when the diagram is 3.25 inches wide: the values
// over a diagram move and spread with it, so that they stay on their dimension lines.
struct DiagramPlace {
    double left;
    double top;
    double scale;
    // Only the distance from the diagram's left edge is scaled. With W = 7.5 the scale is 3.0 /
    // 3.25, about 0.923, so the hub place 1.9 becomes 0.75 + 1.15 * 0.923, about 1.81.
    double x(double placedLeft) const { return left + (placedLeft - left) * scale; }
    // The horizontal factor serves here too, because a diagram's height is a fixed share of its
    // width.
    double y(double placedTop) const { return top + (placedTop - top) * scale; }
};

}  // namespace

QString FooterText(const QString& filename) {
    // The system locale makes the date follow the user's regional settings, not the language of
    // the report's texts. With an empty file name the footer is the date followed by " - ".
    const QString date =
        QLocale::system().toString(SystemServices::Now().date(), QLocale::LongFormat);
    return date + QStringLiteral(" - ") + filename;
}

// The table columns and rows do not depend on W. A narrower area shrinks the diagrams and shortens
// the texts that end at the right margin, but leaves the table where it is.
void DrawReport(ReportDestination& Dst, double W, double H, const ReportContent& c) {
    const double middle = W / 2;
    const double right = W - kMargin;
    // The diagrams share the width between the margins and meet at the middle: with W = 8 the hub
    // spans 0.75 to 4 and the rim 4 to 7.25.
    const double diagramWidth = W / 2 - kMargin;
    // With W = 8 the height is 2.4375 inches, so the diagrams end at about 6.99, just above the
    // "Calculations" heading at 7.1. That heading is fixed, so the gap depends on W, diagramTop
    // and this ratio together.
    const double diagramHeight = 0.75 * diagramWidth;
    const double diagramTop = 4.55;
    // Exactly 1 when W is 8, where each placed number is also its real position.
    const double scale = diagramWidth / kDiagramWidthPlaced;
    const DiagramPlace hub{kMargin, diagramTop, scale};
    const DiagramPlace rim{middle, diagramTop, scale};
    // Hub values: flange diameters on one line, the four distances on the next, over-locknut
    // width below. Rim labels and values: three lines.
    const double flangeLeft = hub.x(0.75);
    const double flangeRight = hub.x(3.57);
    // Each distance must end kGap before the next one starts. With W = 8 the first has 1.9 - 0.05
    // - 1.435 = 0.415 inch.
    const std::array<double, 4> distance = {hub.x(1.435), hub.x(1.9), hub.x(2.4), hub.x(2.865)};
    const double overLocknuts = hub.x(2.55);
    // Rim places are written as the middle plus an offset, because this diagram's left edge moves
    // with W; only the offset is scaled. With W = 8 the labels start at 4.22, the values at 5.51
    // and the ring at 6.11.
    const double rimLabels = rim.x(middle + 0.22);
    const double rimValues = rim.x(middle + 1.51);
    const double rimRing = rim.x(middle + kRimRingPlaced);
    const std::array<double, 3> rimLine = {rim.y(5.18), rim.y(5.68), rim.y(6.18)};
    // The table columns: labels, the left side's values, the right side's values.
    const double labels = 2.0;
    // A left value may run to kGap before the right column: 5.2 - 0.05 - 3.7 leaves 1.45 inches.
    const double leftValues = 3.7;
    const double rightValues = 5.2;
    const auto before = [](double next) { return next - kGap; };
    auto& D = Dst;
    using S = Style;

    // The steps capture the positions above by reference, so they may run only while this call
    // lasts.
    ErrorTrap trap(QStringLiteral("DrawReport"));
    trap.run(
        // Header
        [&] {
            // The half-inch icon ends at 1.25, above the rule at 1.35.
            ReportPrimitives::PrintImage(D, ReportPicture::icon(c.windowIcon), kMargin, kMargin,
                                         0.5, 0.5);
        },
        [&] { D.Box(kMargin, 1.35, right, 1.4, Qt::black); },
        [&] { text(D, QStringLiteral("Lacewright"), 1.45, 0.75, kTitle, S::Bold, before(5.63)); },
        // The legal notice follows 0.14 inch below, less than a 10-point line.
        [&] { text(D, modUtility::VersionText(), 5.63, 0.94, kBody, S::Regular, right, 1.08); },
        [&] { text(D, c.legalNotice, 5.63, 1.08, kBody, S::Regular, right); },
        // Description
        [&] { text(D, Report::tr("Description"), kMargin, 1.8, kHeading, S::Bold, right); },
        [&] {
            // The width is W less kMargin and the label column (0.75 + 2.0), so the 2.75 must
            // change with either of them. The height is 2.75 - 0.05 - 2.0 = 0.70 inch.
            ReportPrimitives::PrintText(D, c.input[Input::Description], labels, kDescriptionTop,
                                        kBody, false, false, W - 2.75,
                                        before(kSpokeHeadingTop) - kDescriptionTop);
        },
        // Spoke information
        [&] {
            text(D, Report::tr("Spoke Information"), kMargin, kSpokeHeadingTop, kHeading, S::Bold,
                 right);
        },
        [&] { text(D, Report::tr("Left"), leftValues, 2.95, kBody, S::Bold, before(rightValues)); },
        [&] { text(D, Report::tr("Right"), rightValues, 2.95, kBody, S::Bold, right); },
        [&] {
            // Spoke diameter and count are one value for both sides, so those values may run
            // across both columns to the right margin. Lacing pattern and tension have one value
            // per side, and the left one stops before the right column.
            text(D, Report::tr("Spoke diameter:"), labels, 3.15, kBody, S::Bold,
                 before(leftValues));
        },
        [&] { text(D, c.list[List::SpokeDiameter], leftValues, 3.15, kBody, S::Regular, right); },
        [&] {
            text(D, Report::tr("Spoke count:"), labels, 3.35, kBody, S::Bold, before(leftValues));
        },
        [&] { text(D, c.list[List::SpokeCount], leftValues, 3.35, kBody, S::Regular, right); },
        [&] {
            text(D, Report::tr("Lacing pattern:"), labels, 3.55, kBody, S::Bold,
                 before(leftValues));
        },
        [&] {
            text(D, c.list[List::LacingPatternLeft], leftValues, 3.55, kBody, S::Regular,
                 before(rightValues));
        },
        [&] {
            text(D, c.list[List::LacingPatternRight], rightValues, 3.55, kBody, S::Regular, right);
        },
        [&] {
            text(D, Report::tr("Spoke tension:"), labels, 3.75, kBody, S::Bold, before(leftValues));
        },
        [&] {
            text(D, withUnit(c.input[Input::SpokeTensionLeft], "kg"), leftValues, 3.75, kBody,
                 S::Regular, before(rightValues));
        },
        [&] {
            text(D, withUnit(c.input[Input::SpokeTensionRight], "kg"), rightValues, 3.75, kBody,
                 S::Regular, right);
        },
        // Hub dimensions and rim measurements, the values over the diagrams
        [&] {
            text(D, Report::tr("Hub Dimensions"), kMargin, 4.35, kHeading, S::Bold, before(middle));
        },
        [&] { text(D, Report::tr("Rim Measurements"), middle, 4.35, kHeading, S::Bold, right); },
        [&] {
            // Both pictures come before the values that lie over them; drawn later, they could
            // cover the numbers.
            ReportPrimitives::PrintImage(D, ReportPicture::numbered(c.hubPictureNumber), kMargin,
                                         diagramTop, diagramWidth, diagramHeight);
        },
        [&] {
            ReportPrimitives::PrintImage(D, ReportPicture::numbered(c.rimPictureNumber), middle,
                                         diagramTop, diagramWidth, diagramHeight);
        },
        [&] {
            text(D, c.input[Input::FlangeDiameterLeft], flangeLeft, hub.y(5.45), kBody, S::Regular,
                 before(flangeRight));
        },
        [&] {
            text(D, c.input[Input::FlangeDiameterRight], flangeRight, hub.y(5.45), kBody,
                 S::Regular, before(middle));
        },
        [&] {
            // This line mixes sources: the outer two distances are the user's inputs, the inner
            // two, measured from the center, are calculated results.
            text(D, c.input[Input::LocknutToFlangeLeft], distance[0], hub.y(6.215), kBody,
                 S::Regular, before(distance[1]));
        },
        [&] {
            text(D, c.result[Result::CenterToFlangeLeft], distance[1], hub.y(6.215), kBody,
                 S::Regular, before(distance[2]));
        },
        [&] {
            text(D, c.result[Result::CenterToFlangeRight], distance[2], hub.y(6.215), kBody,
                 S::Regular, before(distance[3]));
        },
        [&] {
            text(D, c.input[Input::LocknutToFlangeRight], distance[3], hub.y(6.215), kBody,
                 S::Regular, before(middle));
        },
        [&] {
            text(D, c.input[Input::OverLocknuts], overLocknuts, hub.y(6.683), kBody, S::Regular,
                 before(middle));
        },
        [&] {
            // The first and third labels are taken from the window, so they match the measurements
            // it currently asks for. The middle label is fixed, and its value is a calculated
            // result.
            text(D, c.rimMeasurement1Caption, rimLabels, rimLine[0], kBody, S::Bold,
                 before(rimValues));
        },
        [&] {
            text(D, Report::tr("Rim diameter: "), rimLabels, rimLine[1], kBody, S::Bold,
                 before(rimValues));
        },
        [&] {
            text(D, c.rimMeasurement2Caption, rimLabels, rimLine[2], kBody, S::Bold,
                 before(rimValues));
        },
        [&] {
            // Rim values stop at the drawing's ring, not at the margin: 2.11 - 1.51 leaves 0.60
            // inch with W = 8.
            text(D, c.input[Input::RimMeasurement1], rimValues, rimLine[0], kBody, S::Regular,
                 rimRing);
        },
        [&] {
            text(D, c.result[Result::RimDiameter], rimValues, rimLine[1], kBody, S::Regular,
                 rimRing);
        },
        [&] {
            text(D, c.input[Input::RimMeasurement2], rimValues, rimLine[2], kBody, S::Regular,
                 rimRing);
        },
        // Calculations
        [&] { text(D, Report::tr("Calculations"), kMargin, 7.1, kHeading, S::Bold, right); },
        [&] { text(D, Report::tr("Left"), leftValues, 7.3, kBody, S::Bold, before(rightValues)); },
        [&] { text(D, Report::tr("Right"), rightValues, 7.3, kBody, S::Bold, right); },
        [&] {
            text(D, Report::tr("Spoke length:"), labels, 7.5, kBody, S::Bold, before(leftValues));
        },
        [&] {
            text(D, withUnit(c.result[Result::SpokeLengthLeft], "mm"), leftValues, 7.5, kBody,
                 S::Regular, before(rightValues));
        },
        [&] {
            text(D, withUnit(c.result[Result::SpokeLengthRight], "mm"), rightValues, 7.5, kBody,
                 S::Regular, right);
        },
        [&] {
            text(D, Report::tr("Spoke stretch:"), labels, 7.7, kBody, S::Bold, before(leftValues));
        },
        [&] {
            text(D, withUnit(c.result[Result::SpokeStretchLeft], "mm"), leftValues, 7.7, kBody,
                 S::Regular, before(rightValues));
        },
        [&] {
            text(D, withUnit(c.result[Result::SpokeStretchRight], "mm"), rightValues, 7.7, kBody,
                 S::Regular, right);
        },
        [&] {
            text(D, Report::tr("Torsional elasticity:"), labels, 7.9, kBody, S::Bold,
                 before(leftValues));
        },
        [&] {
            text(D, withUnit(c.result[Result::TorsionalElasticityLeft], "kg/mm"), leftValues, 7.9,
                 kBody, S::Regular, before(rightValues));
        },
        [&] {
            text(D, withUnit(c.result[Result::TorsionalElasticityRight], "kg/mm"), rightValues, 7.9,
                 kBody, S::Regular, right);
        },
        [&] {
            // This is the last table row; the status line follows at a fixed 8.5. The footer hangs
            // from the bottom instead: with H = 10.5 its text starts at 9.5 and its rule fills 9.7
            // to 9.75, so a smaller H brings it closer to the status line.
            text(D, Report::tr("Torsional stiffness:"), labels, 8.1, kBody, S::Bold,
                 before(leftValues));
        },
        [&] {
            text(D, withUnit(c.result[Result::TorsionalStiffnessLeft], "mkg/deg"), leftValues, 8.1,
                 kBody, S::Regular, before(rightValues));
        },
        [&] {
            text(D, withUnit(c.result[Result::TorsionalStiffnessRight], "mkg/deg"), rightValues,
                 8.1, kBody, S::Regular, right);
        },
        [&] { text(D, c.statusText, kMargin, 8.5, kBody, S::BoldItalic, right); },
        // Footer
        [&] { text(D, FooterText(c.filename), kMargin, H - 1.0, kBody, S::Italic, right); },
        [&] { D.Box(kMargin, H - 0.75, right, H - 0.8, Qt::black); });
}

}  // namespace ReportLayout
