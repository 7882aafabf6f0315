#include "lineplan/RecoveryStore.h"

#include "lineplan/PlanFile.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace {

const QString kPlanFile = QStringLiteral("recovery.csv");
const QString kSourceFile = QStringLiteral("recovery-source.txt");

}  // namespace

RecoveryStore::RecoveryStore(QString folder)
    : folder_(folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                               : std::move(folder)) {}

void RecoveryStore::Write(const std::string& planText, const QString& sourcePath) const {
    QDir().mkpath(folder_);
    const QDir folder(folder_);
    // The source first: a copy is found only once its plan text is there.
    WriteFileAtomically(folder.filePath(kSourceFile), sourcePath.toStdString());
    WriteFileAtomically(folder.filePath(kPlanFile), planText);
}

std::optional<Recovery> RecoveryStore::Find() const {
    const QDir folder(folder_);
    if (!QFile::exists(folder.filePath(kPlanFile))) return std::nullopt;
    QFile source(folder.filePath(kSourceFile));
    Recovery recovery{folder.filePath(kPlanFile), {}};
    if (source.open(QIODevice::ReadOnly)) recovery.sourcePath = QString::fromUtf8(source.readAll());
    return recovery;
}

void RecoveryStore::Remove() const {
    const QDir folder(folder_);
    QFile::remove(folder.filePath(kPlanFile));
    QFile::remove(folder.filePath(kSourceFile));
}
