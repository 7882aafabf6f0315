#pragma once
// Qt's own Polish texts, for what Qt draws itself: the buttons of message boxes,
// the file and print dialogs, the edit boxes' context menu, so that they speak
// the language of the window.

#include <QCoreApplication>

// Installs qtbase_pl.qm into the application, which keeps it, from the first
// folder that has it: translations/ beside the program (the Windows packages lay
// it out so), then the translations folder of the Qt the program runs on (on
// Debian, from qt6-translations-l10n). Returns false, and Qt keeps its English texts,
// when none has it: the program works the same, only those texts differ.
bool InstallQtTranslation(QCoreApplication& application);
