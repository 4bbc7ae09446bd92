#pragma once

#include <QString>

#include <cstdint>

namespace modUtility {

// The program's version numbers.
constexpr int kVersionMajor = 96;
constexpr int kVersionMinor = 9;
constexpr int kVersionRevision = 3;

// "version 96.09.003": minor at least two digits, revision at least three.
QString VersionText();
QString VersionText(int major, int minor, int revision);

// The legal notice of the version information: the About box and the report's header show it.
QString LegalCopyright();

// The processor lines of an error-log record, separated by CR LF, none at the end.
QString ProcessorInfo();
QString ProcessorInfo(std::int32_t architecture, std::int32_t processorType,
                      std::int32_t numberOfProcessors, std::int32_t pageSize);

}  // namespace modUtility
