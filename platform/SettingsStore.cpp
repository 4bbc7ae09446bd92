/*
 * Reads and writes text settings through a QSettings object opened afresh for each call. The INI
 * file given to setStoreFile is used when there is one, otherwise the user's native store.
 */
#include "platform/SettingsStore.h"

#include "platform/RuntimeError.h"

#include <QSettings>

#include <memory>

namespace SettingsStore {
namespace {

QString& storeFile() {
    static QString path;
    return path;
}

std::unique_ptr<QSettings> open(const QString& appName) {
    if (!storeFile().isEmpty()) {
        return std::make_unique<QSettings>(storeFile(), QSettings::IniFormat);
    }
    // The application name serves as both organization and application.
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, appName,
                                       appName);
}

QString address(const QString& section, const QString& key) {
    // QSettings takes the slash as its group separator, so each section becomes a group.
    return section + '/' + key;
}

}  // namespace

void setStoreFile(const QString& iniPath) {
    storeFile() = iniPath;
}

QString GetSetting(const QString& appName, const QString& section, const QString& key,
                   const QString& defaultValue) {
    const auto settings = open(appName);
    const QVariant value = settings->value(address(section, key));
    // Only a missing key gives the default; a stored empty text comes back as it is.
    return value.isValid() ? value.toString() : defaultValue;
}

void SaveSetting(const QString& appName, const QString& section, const QString& key,
                 const QString& value) {
    const auto settings = open(appName);
    settings->setValue(address(section, key), value);
    // setValue alone may leave the change in memory; sync writes it out, so that status can report
    // a failure.
    settings->sync();
    if (settings->status() != QSettings::NoError) {
        throw RuntimeError(RuntimeErrors::PathFileAccessError,
                           QStringLiteral("Path/File access error"));
    }
}

}  // namespace SettingsStore
