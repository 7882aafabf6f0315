/*
 * Points QSettings at an INI file inside the given temporary folder and puts the standard paths in
 * test mode.
 */
#include "tests/plan/TestSettings.h"

#include <QSettings>
#include <QStandardPaths>

void UseTestSettings(const QTemporaryDir& folder) {
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.filePath("settings"));
}
