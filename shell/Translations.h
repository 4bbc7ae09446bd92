#pragma once

#include <QList>
#include <QLocale>

class QTranslator;

namespace modMain {

// Installs the program's own catalogue (lacewright_<language>) and Qt's (qtbase_<language>,
// from Qt's translations folder) for a locale, in the locale's order of preferred languages.
// Only texts change: numbers and wheel files are written the same way in every locale. Returns
// the catalogues found, owned by the application; one with nothing translated yet is found but
// not installed.
QList<QTranslator*> InstallTranslations(const QLocale& locale);

}  // namespace modMain
