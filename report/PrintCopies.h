#pragma once

#include <QString>

namespace PrintCopies {

// When the printer writes to a file, each copy is its own document in its own file: the first
// keeps the chosen name, the others get "-2", "-3" ... before the extension, so that no copy
// overwrites another.
QString CopyFileName(const QString& fileName, int copy);

}  // namespace PrintCopies
