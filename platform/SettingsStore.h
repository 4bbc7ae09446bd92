#pragma once

#include <QString>

// The per-user settings store, addressed by application name, section and key; values are text.
namespace SettingsStore {

QString GetSetting(const QString& appName, const QString& section, const QString& key,
                   const QString& defaultValue);
// Throws RuntimeError when the store cannot be written.
void SaveSetting(const QString& appName, const QString& section, const QString& key,
                 const QString& value);

// Tests keep their settings in a file of their own; empty restores the user's store.
void setStoreFile(const QString& iniPath);

}  // namespace SettingsStore
