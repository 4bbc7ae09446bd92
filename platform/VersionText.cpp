/*
 * Builds the fixed texts of the version information and the processor lines. The functions without
 * arguments fetch the build's version numbers or the system's processor data and pass them to the
 * overloads that do the formatting, so those depend on nothing but their arguments.
 */
#include "platform/VersionText.h"

#include "platform/SystemServices.h"

namespace modUtility {
namespace {

// The build passes the project's version numbers in, so that they are written down once.
constexpr int kVersionMajor = LW_VERSION_MAJOR;
constexpr int kVersionMinor = LW_VERSION_MINOR;
constexpr int kVersionRevision = LW_VERSION_REVISION;

}  // namespace

// The widths only pad with zeros and never cut: 1, 12 and 1234 give "version 1.12.1234".
QString VersionText(int major, int minor, int revision) {
    return QStringLiteral("version %1.%2.%3")
        .arg(major)
        .arg(minor, 2, 10, QLatin1Char('0'))
        .arg(revision, 3, 10, QLatin1Char('0'));
}

QString LegalCopyright() {
    return QStringLiteral("Copyright \u00A9 1996 Bramblecog");
}

QString VersionText() {
    return VersionText(kVersionMajor, kVersionMinor, kVersionRevision);
}

QString ProcessorInfo(std::int32_t architecture, std::int32_t processorType,
                      std::int32_t numberOfProcessors, std::int32_t pageSize) {
    // Stays empty for a type not listed here; the default architecture branch below then leaves
    // the first line empty.
    QString type;
    switch (processorType) {
        case 386:
            type = QStringLiteral("386");
            break;
        case 486:
            type = QStringLiteral("486");
            break;
        case 586:
            type = QStringLiteral("Pentium");
            break;
        case 4000:
            type = QStringLiteral("R4000");
            break;
        case 21064:
            type = QStringLiteral("21064");
            break;
        default:
            break;
    }
    const QString suffix = QStringLiteral(" Microprocessor");
    QString text;
    switch (architecture) {
        case 0:
            text = QStringLiteral("Intel ") + type + suffix;
            break;
        case 1:
            text = QStringLiteral("MIPS ") + type + suffix;
            break;
        case 2:
            text = QStringLiteral("ALPHA ") + type + suffix;
            break;
        // The processor type does not enter the text here or for -1.
        case 3:
            text = QStringLiteral("PowerPC Microprocessor");
            break;
        case -1:
            text = QStringLiteral("UNKNOWN Microprocessor");
            break;
        default:
            text = type;
            break;
    }
    // The count appears only from two processors up: 0, 586, 2 and 4096 give the lines "Intel
    // Pentium Microprocessor", "Number of CPUs:2" and "Memory Pagesize: 4096".
    if (numberOfProcessors > 1) {
        text += QStringLiteral("\r\nNumber of CPUs:") + QString::number(numberOfProcessors);
    }
    text += QStringLiteral("\r\nMemory Pagesize: ") + QString::number(pageSize);
    return text;
}

QString ProcessorInfo() {
    const auto info = SystemServices::GetSystemInfo();
    return ProcessorInfo(info.processorArchitecture, info.processorType, info.numberOfProcessors,
                         info.pageSize);
}

}  // namespace modUtility
