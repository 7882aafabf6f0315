/*
 * Tries each folder in turn and installs the first Polish Qt translation that loads.
 */
#include "widgets/QtTranslation.h"

#include <QLibraryInfo>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <memory>

bool InstallQtTranslation(QCoreApplication& application) {
    const QStringList folders = {QCoreApplication::applicationDirPath() + QStringLiteral("/translations"),
                                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
    for (const QString& folder : folders) {
        // When loading fails, the unique_ptr deletes the translator; when it loads, release leaves
        // it to the application, its parent.
        auto translator = std::make_unique<QTranslator>(&application);
        if (translator->load(QStringLiteral("qtbase_pl"), folder)) {
            return QCoreApplication::installTranslator(translator.release());
        }
    }
    return false;
}
