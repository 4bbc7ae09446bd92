/*
 * Derives the file name of a numbered copy by splitting the name at its last dot.
 */
#include "report/PrintCopies.h"

#include <QFileInfo>

namespace PrintCopies {

QString CopyFileName(const QString& fileName, int copy) {
    if (copy <= 1 || fileName.isEmpty()) {
        return fileName;
    }
    const QFileInfo info(fileName);
    const QString suffix = info.suffix();
    // The extra 1 drops the dot: "a.tar.gz" with copy 2 gives "a.tar-2.gz".
    const QString stem =
        suffix.isEmpty() ? fileName : fileName.left(fileName.size() - suffix.size() - 1);
    const QString numbered = stem + QLatin1Char('-') + QString::number(copy);
    return suffix.isEmpty() ? numbered : numbered + QLatin1Char('.') + suffix;
}

}  // namespace PrintCopies
