#include "report/ReportLayout.h"

#include "errors/ErrorTrap.h"
#include "platform/SystemServices.h"
#include "platform/VersionText.h"
#include "report/ReportDestination.h"
#include "report/ReportPrimitives.h"

#include <QCoreApplication>
#include <QLocale>

#include <functional>
#include <vector>

namespace ReportLayout {
namespace {

// The report's own texts, translated in one context.
struct Report {
    Q_DECLARE_TR_FUNCTIONS(ReportLayout)
};

enum class Style { Regular, Bold, Italic, BoldItalic };

constexpr double kMargin = 0.75;
constexpr std::int16_t kHeading = 13;
constexpr std::int16_t kBody = 10;
constexpr std::int16_t kTitle = 36;

void text(ReportDestination& Dst, const QString& s, double left, double top, std::int16_t size,
          Style style, double width = 0) {
    const bool bold = style == Style::Bold || style == Style::BoldItalic;
    const bool italic = style == Style::Italic || style == Style::BoldItalic;
    ReportPrimitives::PrintText(Dst, s, left, top, size, bold, italic, width);
}

QString withUnit(const QString& value, const char* unit) {
    return value + QLatin1Char(' ') + Report::tr(unit);
}

}  // namespace

QString FooterText(const QString& filename) {
    const QString date =
        QLocale::system().toString(SystemServices::Now().date(), QLocale::LongFormat);
    return date + QStringLiteral(" - ") + filename;
}

void DrawReport(ReportDestination& Dst, double W, double H, const ReportContent& c) {
    const double middle = W / 2;
    const double diagramWidth = W / 2 - kMargin;
    const double diagramHeight = 0.75 * diagramWidth;
    const double rimLabels = middle + 0.22;
    const double rimValues = middle + 1.51;
    auto& D = Dst;
    using S = Style;

    const std::vector<std::function<void()>> items = {
        // Header
        [&] {
            ReportPrimitives::PrintImage(D, ReportPicture::icon(c.windowIcon), kMargin, kMargin,
                                         0.5, 0.5);
        },
        [&] { D.Box(kMargin, 1.35, W - kMargin, 1.4, Qt::black); },
        [&] { text(D, QStringLiteral("Lacewright"), 1.45, 0.75, kTitle, S::Bold); },
        [&] { text(D, modUtility::VersionText(), 5.63, 0.94, kBody, S::Regular); },
        [&] { text(D, c.legalNotice, 5.63, 1.08, kBody, S::Regular); },
        // Description
        [&] { text(D, Report::tr("Description"), kMargin, 1.8, kHeading, S::Bold); },
        [&] { text(D, c.input[1], 2.0, 2.0, kBody, S::Regular, W - 2.75); },
        // Spoke information
        [&] { text(D, Report::tr("Spoke Information"), kMargin, 2.75, kHeading, S::Bold); },
        [&] { text(D, Report::tr("Left"), 3.7, 2.95, kBody, S::Bold); },
        [&] { text(D, Report::tr("Right"), 5.2, 2.95, kBody, S::Bold); },
        [&] { text(D, Report::tr("Spoke diameter:"), 2.0, 3.15, kBody, S::Bold); },
        [&] { text(D, c.list[2], 3.7, 3.15, kBody, S::Regular); },
        [&] { text(D, Report::tr("Spoke count:"), 2.0, 3.35, kBody, S::Bold); },
        [&] { text(D, c.list[1], 3.7, 3.35, kBody, S::Regular); },
        [&] { text(D, Report::tr("Lacing pattern:"), 2.0, 3.55, kBody, S::Bold); },
        [&] { text(D, c.list[3], 3.7, 3.55, kBody, S::Regular); },
        [&] { text(D, c.list[4], 5.2, 3.55, kBody, S::Regular); },
        [&] { text(D, Report::tr("Spoke tension:"), 2.0, 3.75, kBody, S::Bold); },
        [&] { text(D, withUnit(c.input[9], QT_TR_NOOP("kg")), 3.7, 3.75, kBody, S::Regular); },
        [&] { text(D, withUnit(c.input[10], QT_TR_NOOP("kg")), 5.2, 3.75, kBody, S::Regular); },
        // Hub dimensions and rim measurements, the values over the diagrams
        [&] { text(D, Report::tr("Hub Dimensions"), kMargin, 4.35, kHeading, S::Bold); },
        [&] { text(D, Report::tr("Rim Measurements"), middle, 4.35, kHeading, S::Bold); },
        [&] {
            ReportPrimitives::PrintImage(D, ReportPicture::numbered(c.hubPictureNumber), kMargin,
                                         4.55, diagramWidth, diagramHeight);
        },
        [&] {
            ReportPrimitives::PrintImage(D, ReportPicture::numbered(c.rimPictureNumber), middle,
                                         4.55, diagramWidth, diagramHeight);
        },
        [&] { text(D, c.input[2], 0.75, 5.45, kBody, S::Regular); },
        [&] { text(D, c.input[3], 3.57, 5.45, kBody, S::Regular); },
        [&] { text(D, c.input[4], 1.435, 6.215, kBody, S::Regular); },
        [&] { text(D, c.result[4], 1.9, 6.215, kBody, S::Regular); },
        [&] { text(D, c.result[5], 2.4, 6.215, kBody, S::Regular); },
        [&] { text(D, c.input[5], 2.865, 6.215, kBody, S::Regular); },
        [&] { text(D, c.input[6], 2.55, 6.683, kBody, S::Regular); },
        [&] { text(D, c.rimMeasurement1Caption, rimLabels, 5.18, kBody, S::Bold); },
        [&] { text(D, Report::tr("Rim diameter: "), rimLabels, 5.68, kBody, S::Bold); },
        [&] { text(D, c.rimMeasurement2Caption, rimLabels, 6.18, kBody, S::Bold); },
        [&] { text(D, c.input[7], rimValues, 5.18, kBody, S::Regular); },
        [&] { text(D, c.result[6], rimValues, 5.68, kBody, S::Regular); },
        [&] { text(D, c.input[8], rimValues, 6.18, kBody, S::Regular); },
        // Calculations
        [&] { text(D, Report::tr("Calculations"), kMargin, 7.1, kHeading, S::Bold); },
        [&] { text(D, Report::tr("Left"), 3.7, 7.3, kBody, S::Bold); },
        [&] { text(D, Report::tr("Right"), 5.2, 7.3, kBody, S::Bold); },
        [&] { text(D, Report::tr("Spoke length:"), 2.0, 7.5, kBody, S::Bold); },
        [&] { text(D, withUnit(c.result[0], QT_TR_NOOP("mm")), 3.7, 7.5, kBody, S::Regular); },
        [&] { text(D, withUnit(c.result[1], QT_TR_NOOP("mm")), 5.2, 7.5, kBody, S::Regular); },
        [&] { text(D, Report::tr("Spoke stretch:"), 2.0, 7.7, kBody, S::Bold); },
        [&] { text(D, withUnit(c.result[2], QT_TR_NOOP("mm")), 3.7, 7.7, kBody, S::Regular); },
        [&] { text(D, withUnit(c.result[3], QT_TR_NOOP("mm")), 5.2, 7.7, kBody, S::Regular); },
        [&] { text(D, Report::tr("Torsional elasticity:"), 2.0, 7.9, kBody, S::Bold); },
        [&] { text(D, withUnit(c.result[7], QT_TR_NOOP("kg/mm")), 3.7, 7.9, kBody, S::Regular); },
        [&] { text(D, withUnit(c.result[8], QT_TR_NOOP("kg/mm")), 5.2, 7.9, kBody, S::Regular); },
        [&] { text(D, Report::tr("Torsional stiffness:"), 2.0, 8.1, kBody, S::Bold); },
        [&] { text(D, withUnit(c.result[9], QT_TR_NOOP("mkg/deg")), 3.7, 8.1, kBody, S::Regular); },
        [&] {
            text(D, withUnit(c.result[10], QT_TR_NOOP("mkg/deg")), 5.2, 8.1, kBody, S::Regular);
        },
        [&] { text(D, c.statusText, kMargin, 8.5, kBody, S::BoldItalic); },
        // Footer
        [&] { text(D, FooterText(c.filename), kMargin, H - 1.0, kBody, S::Italic); },
        [&] { D.Box(kMargin, H - 0.75, W - kMargin, H - 0.8, Qt::black); },
    };

    ErrorTrap trap(QStringLiteral("DrawReport"));
    for (const auto& item : items) {
        if (!trap.step(item)) {
            return;
        }
    }
}

}  // namespace ReportLayout
