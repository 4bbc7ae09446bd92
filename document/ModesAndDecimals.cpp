/*
 * Changes the hub mode, the rim mode and the decimal places, along with everything on screen that
 * must agree with them. Each setter works out its texts and numbers first and then applies them as
 * separate steps of an ErrorTrap, with the button caption set ahead of the picture. The readers
 * compare that caption with a fresh translation, so the caption alone decides the mode. Diagrams
 * go up through a callback, which leaves the panels to the caller.
 */
#include "document/ModesAndDecimals.h"

#include "document/AccessibleNames.h"
#include "document/WheelDocument.h"
#include "errors/ErrorTrap.h"
#include "platform/TextBox.h"
#include "resources/Pictures.h"

#include <QPushButton>

#include <algorithm>

namespace ModesAndDecimals {
namespace {

constexpr int CircumferenceHelp = 7;
constexpr int DiametersHelp = 8;

}  // namespace

QString Caption(const char* caption) {
    return QCoreApplication::translate("ModesAndDecimals", caption);
}

// The translation is looked up on each call, so a caption set under another language would fail to
// match and read as rear.
bool HubMode(const WheelDocument& document) {
    return document.cmdHUB->text() == Caption(FrontHubCaption);
}

void SetHubMode(const WheelDocument& document, bool front, const PictureLoader& hubPicture) {
    ErrorTrap trap(QStringLiteral("Let_pHUB"));
    const char* caption = front ? FrontHubCaption : RearHubCaption;
    const int picture = front ? Pictures::FrontHub : Pictures::RearHub;
    trap.run(
        [&] {
            // From here on HubMode answers with the new mode, even if the picture step below
            // fails.
            document.cmdHUB->setText(Caption(caption));
            AccessibleNames::NameHubButton(document);
        },
        [&] { hubPicture(picture); });
}

bool RimMode(const WheelDocument& document) {
    return document.cmdRIM->text() == Caption(CircumferenceCaption);
}

void SetRimMode(const WheelDocument& document, bool circumference,
                const PictureLoader& rimPicture) {
    ErrorTrap trap(QStringLiteral("Let_pRIM"));
    const QString first = circumference
                              ? QCoreApplication::translate("ModesAndDecimals", "Depth to nipple:")
                              : QCoreApplication::translate("ModesAndDecimals", "1st measurement:");
    const QString second =
        circumference ? QCoreApplication::translate("ModesAndDecimals", "Circumference:")
                      : QCoreApplication::translate("ModesAndDecimals", "2nd measurement:");
    const char* caption = circumference ? CircumferenceCaption : DiameterCaption;
    const int picture = circumference ? Pictures::RimCircumference : Pictures::RimDiameters;
    const int help = circumference ? CircumferenceHelp : DiametersHelp;
    // The tags carry the captions of the two measurement boxes; frmLacewright::inputCaption reads
    // them back.
    trap.run([&] { document.txtBOX[Input::RimMeasurement1]->setTag(first); },
             [&] { document.txtBOX[Input::RimMeasurement2]->setTag(second); },
             [&] {
                 document.cmdRIM->setText(Caption(caption));
                 AccessibleNames::NameRimButton(document);
             },
             [&] { rimPicture(picture); },
             [&] { document.txtBOX[Input::RimMeasurement1]->setHelpContextID(help); },
             [&] { document.txtBOX[Input::RimMeasurement2]->setHelpContextID(help); },
             [&] { document.txtVALUE[Result::RimDiameter]->setHelpContextID(help); },
             [&] { document.cmdRIM->setProperty(HelpContextProperty, help); });
}

// Three decimals give "0.000"; a negative count gives "0", as zero does.
QString FormatFor(int decimals) {
    if (decimals <= 0) {
        return QStringLiteral("0");
    }
    return QStringLiteral("0.") + QString(decimals, QLatin1Char('0'));
}

// The sum is formed as int and then clamped, so 6 with 1 stays 6 and 0 with -1 stays 0.
void AddDecimals(short& miDecimals, QString& msFormat, short n) {
    ErrorTrap trap(QStringLiteral("Let_pDecimals"));
    // The format is rebuilt from the count each time, so that a count clamped at start-up from
    // a stored value outside 0..6 is shown in its own format like any other.
    trap.run([&] { miDecimals = static_cast<short>(std::clamp(miDecimals + n, 0, MaxDecimals)); },
             [&] { msFormat = FormatFor(miDecimals); });
}

}  // namespace ModesAndDecimals
