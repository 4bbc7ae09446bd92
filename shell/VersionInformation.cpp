/*
 * Supplies the program's descriptive texts; those passed through translate() are looked up at each
 * call, so a translation must be installed before they are asked for.
 */
#include "shell/VersionInformation.h"

#include "platform/VersionText.h"

#include <QCoreApplication>
#include <QSysInfo>

namespace VersionInformation {

QString LegalCopyright() {
    return modUtility::LegalCopyright();
}

// Not passed to translate(), so it reads the same in every language.
QString CompanyName() {
    return QStringLiteral("Bramblecog Wheelworks, wheels@bramblecog.example");
}

QString LegalTrademarks() {
    return QCoreApplication::translate("VersionInformation",
                                       "Support: Help > Support, or support@bramblecog.example");
}

QString Comments() {
    return QCoreApplication::translate(
        "VersionInformation",
        "Lacewright works out the spoke lengths of a laced bicycle wheel from the hub, rim and "
        "spoke measurements, with the stretch under tension, the spoke's spring rate and the "
        "torsional stiffness of each side, and prints a one-page build sheet for the bench.");
}

QString PlatformLine() {
#if defined(Q_OS_LINUX)
    const QString system = QStringLiteral("Linux");
#elif defined(Q_OS_WIN)
    const QString system = QStringLiteral("Windows");
#elif defined(Q_OS_MACOS)
    const QString system = QStringLiteral("macOS");
#else
    // Only this branch asks the running system; the others are settled when the program is built.
    const QString system = QSysInfo::kernelType();
#endif
    // WordSize is that of the build, not of the machine: a 32-bit build says 32 on a 64-bit system
    // too.
    return QCoreApplication::translate("VersionInformation", "For %1-bit %2")
        .arg(QSysInfo::WordSize)
        .arg(system);
}

}  // namespace VersionInformation
