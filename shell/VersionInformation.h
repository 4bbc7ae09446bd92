#pragma once

#include <QString>

// The texts of the program's version information, as the About box shows them.
namespace VersionInformation {

QString LegalCopyright();
QString CompanyName();      // the maker and how to reach them
QString LegalTrademarks();  // where to get support
QString Comments();         // what the program does
// The platform this build is for, e.g. "For 64-bit Linux".
QString PlatformLine();

}  // namespace VersionInformation
