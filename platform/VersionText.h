#pragma once

#include <QString>

#include <cstdint>

namespace modUtility {

// "version 96.09.003": minor at least two digits, revision at least three. Without arguments,
// the program's own version, which is the project's version in the build.
QString VersionText();
QString VersionText(int major, int minor, int revision);

// The legal notice of the version information: the About box and the report's header show it.
QString LegalCopyright();

// The processor lines of an error-log record, separated by CR LF, none at the end.
QString ProcessorInfo();
QString ProcessorInfo(std::int32_t architecture, std::int32_t processorType,
                      std::int32_t numberOfProcessors, std::int32_t pageSize);

}  // namespace modUtility
