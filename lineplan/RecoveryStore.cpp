/*
 * Manages each document's recovery copy as a set of files named by one id, kept in a shared folder
 * and guarded by a lock file. A RecoveryCopy writes nothing until Claim creates the folder and
 * takes the lock. After that, WriteRecoveryCopy can write the plan text and source path to the
 * returned paths from any thread. RecoveryStore finds copies left by programs that no longer run
 * by trying each copy's lock. It returns the copies it could lock as RecoveryCopy objects that
 * already hold the lock, ready to be removed or set aside.
 */
#include "lineplan/RecoveryStore.h"

#include "lineplan/PlanFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUuid>

namespace {

const QString kPlan = QStringLiteral(".csv");
const QString kSource = QStringLiteral(".source");
const QString kLock = QStringLiteral(".lock");
const QString kKept = QStringLiteral(".kept");

QString Tr(const char* text) { return QCoreApplication::translate("RecoveryStore", text); }

// A lock that only a process no longer running leaves stale: a running owner
// keeps its copy however long it has not written.
std::unique_ptr<QLockFile> Lock(const QString& path) {
    auto lock = std::make_unique<QLockFile>(path);
    lock->setStaleLockTime(0);
    return lock;
}

}  // namespace

void WriteRecoveryCopy(const RecoveryTarget& target, const std::string& planText, const QString& sourcePath) {
    // If the source write throws PlanWriteError, the plan text is not written and any earlier plan
    // text stays in place.
    WriteFileAtomically(target.sourcePath, sourcePath.toStdString());
    WriteFileAtomically(target.planPath, planText);
}

RecoveryCopy::RecoveryCopy(QString folder)
    : folder_(std::move(folder)), id_(QUuid::createUuid().toString(QUuid::WithoutBraces)) {}

RecoveryCopy::RecoveryCopy(QString folder, QString id, std::unique_ptr<QLockFile> lock)
    : folder_(std::move(folder)), id_(std::move(id)), lock_(std::move(lock)) {}

RecoveryCopy::~RecoveryCopy() = default;

QString RecoveryCopy::File(const QString& suffix) const { return QDir(folder_).filePath(id_ + suffix); }

RecoveryTarget RecoveryCopy::Claim() {
    // After the first successful Claim, later calls only return the paths again.
    if (!lock_) {
        if (!QDir().mkpath(folder_)) {
            throw PlanWriteError(Tr("Nie można utworzyć folderu „%1”.").arg(QDir::toNativeSeparators(folder_)).toStdString());
        }
        auto lock = Lock(File(kLock));
        // tryLock(0) does not wait, so a lock held by another running program fails at once.
        if (!lock->tryLock(0)) {
            throw PlanWriteError(
                Tr("Nie można zablokować pliku „%1”.").arg(QDir::toNativeSeparators(File(kLock))).toStdString());
        }
        lock_ = std::move(lock);
    }
    return {File(kPlan), File(kSource)};
}

QString RecoveryCopy::PlanPath() const { return File(kPlan); }

QString RecoveryCopy::SourcePath() const {
    QFile source(File(kSource));
    // A missing or unreadable source file gives an empty path, the same as a plan that was never
    // saved.
    if (!source.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(source.readAll());
}

void RecoveryCopy::Remove() {
    // The files are removed while the lock is still held; resetting the QLockFile then unlocks it,
    // which also deletes the lock file.
    QFile::remove(File(kPlan));
    QFile::remove(File(kSource));
    lock_.reset();
}

QString RecoveryCopy::SetAside() {
    const QString kept = File(kPlan + kKept);
    // Any earlier kept files are removed first, because QFile::rename does not overwrite an
    // existing target.
    QFile::remove(kept);
    QFile::remove(File(kSource + kKept));
    QFile::rename(File(kPlan), kept);
    QFile::rename(File(kSource), File(kSource + kKept));
    // With no .csv left under this id, Orphans and Copies no longer list the copy once its lock is
    // released.
    lock_.reset();
    return kept;
}

RecoveryStore::RecoveryStore(QString folder)
    : folder_(folder.isEmpty()
                  ? QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(QStringLiteral("recovery"))
                  : std::move(folder)) {}

std::unique_ptr<RecoveryCopy> RecoveryStore::NewCopy() const { return std::make_unique<RecoveryCopy>(folder_); }

std::vector<std::unique_ptr<RecoveryCopy>> RecoveryStore::Orphans() const {
    std::vector<std::unique_ptr<RecoveryCopy>> orphans;
    // QDir::Time sorts by modification time with the newest first, and the "*.csv" filter leaves
    // out the .kept files.
    const QFileInfoList plans = QDir(folder_).entryInfoList({QStringLiteral("*") + kPlan}, QDir::Files, QDir::Time);
    for (const QFileInfo& plan : plans) {
        // completeBaseName removes only the last suffix, so "abc.csv" gives the id "abc".
        const QString id = plan.completeBaseName();
        auto lock = Lock(QDir(folder_).filePath(id + kLock));
        // A lock that cannot be taken belongs to a program still running, so its copy is not
        // offered.
        if (!lock->tryLock(0)) continue;
        orphans.push_back(std::unique_ptr<RecoveryCopy>(new RecoveryCopy(folder_, id, std::move(lock))));
    }
    return orphans;
}

QStringList RecoveryStore::Copies() const {
    QStringList copies;
    // Copies uses name order and takes no locks.
    for (const QFileInfo& plan : QDir(folder_).entryInfoList({QStringLiteral("*") + kPlan}, QDir::Files, QDir::Name))
        copies.append(plan.absoluteFilePath());
    return copies;
}
