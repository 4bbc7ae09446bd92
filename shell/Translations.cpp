#include "shell/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QString>
#include <QTranslator>

namespace modMain {
namespace {

// The catalogues built from translations/*.ts are kept in the program's resources.
constexpr char ProgramCatalogues[] = ":/i18n";

QTranslator* install(const QLocale& locale, const QString& name, const QString& folder) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(locale, name, QStringLiteral("_"), folder)) {
        delete translator;
        return nullptr;
    }
    // A catalogue with nothing translated yet is found but not installed: the application
    // would keep it in its list while reporting that it did not install it.
    if (!translator->isEmpty()) {
        QCoreApplication::installTranslator(translator);
    }
    return translator;
}

}  // namespace

QList<QTranslator*> InstallTranslations(const QLocale& locale) {
    QList<QTranslator*> installed;
    for (QTranslator* translator :
         {install(locale, QStringLiteral("qtbase"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)),
          install(locale, QStringLiteral("lacewright"), QString::fromLatin1(ProgramCatalogues))}) {
        if (translator != nullptr) {
            installed << translator;
        }
    }
    return installed;
}

}  // namespace modMain
