#pragma once
// The recovery copies of plans' unsaved changes, in a folder of the user's
// application data, so that the next start after a crash or a killed process
// can offer them. Each document has a copy of its own, named by an id, with a
// lock file beside it held while its program runs: a copy whose owner still
// runs is never offered, and a lock left by a process that is gone is taken
// over. Files of a copy `id`: id.csv (the plan's text), id.source (the file the
// plan belongs to), id.lock; a copy that could not be restored is kept aside
// as id.csv.kept and id.source.kept, no longer offered.

#include <QLockFile>
#include <QString>
#include <QStringList>

#include <memory>
#include <string>
#include <vector>

// Where a copy's files go; plain paths, so that a worker thread can write them.
struct RecoveryTarget {
    QString planPath;
    QString sourcePath;
};

// Writes the copy atomically, the source first: a copy is found only once its
// plan text is there. PlanWriteError as WriteFileAtomically. Thread-safe.
void WriteRecoveryCopy(const RecoveryTarget& target, const std::string& planText, const QString& sourcePath);

// One document's copy. Nothing is on disk until Claim(); the lock is held from
// then until Remove() or destruction, which leaves the files for the next start.
class RecoveryCopy {
public:
    // A new copy of its own id in `folder`.
    explicit RecoveryCopy(QString folder);
    ~RecoveryCopy();
    RecoveryCopy(const RecoveryCopy&) = delete;
    RecoveryCopy& operator=(const RecoveryCopy&) = delete;

    // Takes the lock (once) and says where to write. PlanWriteError when the
    // folder cannot be made or the lock taken.
    RecoveryTarget Claim();
    QString PlanPath() const;
    // The plan's own file as the copy names it; empty for a plan never saved.
    QString SourcePath() const;
    // Removes the copy's files and its lock; nothing when there are none.
    void Remove();
    // Renames the copy out of the way of Orphans() and releases it; the kept plan text's path.
    QString SetAside();

private:
    friend class RecoveryStore;
    RecoveryCopy(QString folder, QString id, std::unique_ptr<QLockFile> lock);
    QString File(const QString& suffix) const;

    QString folder_;
    QString id_;
    std::unique_ptr<QLockFile> lock_;
};

class RecoveryStore {
public:
    // The folder defaults to the "recovery" folder in QStandardPaths::AppDataLocation.
    explicit RecoveryStore(QString folder = {});

    QString Folder() const { return folder_; }
    // A copy for a new document.
    std::unique_ptr<RecoveryCopy> NewCopy() const;
    // The copies whose program no longer runs, newest first, each now locked by
    // the object returned for it (so that no other start offers it meanwhile).
    std::vector<std::unique_ptr<RecoveryCopy>> Orphans() const;
    // The plan texts' paths of every copy there, owned or not.
    QStringList Copies() const;

private:
    QString folder_;
};
