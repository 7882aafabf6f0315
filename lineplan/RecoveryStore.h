#pragma once
// The recovery copy of a plan's unsaved changes: the plan's text and the
// file it belongs to, in a folder of the user's application data, so that
// the next start after a crash or a killed process can offer it.

#include <QString>

#include <optional>
#include <string>

struct Recovery {
    QString planPath;    // the copy, a plan file to open
    QString sourcePath;  // the plan's own file; empty for a plan never saved
};

class RecoveryStore {
public:
    // The folder defaults to QStandardPaths::AppDataLocation.
    explicit RecoveryStore(QString folder = {});

    // Writes the copy atomically; PlanWriteError as WriteFileAtomically.
    void Write(const std::string& planText, const QString& sourcePath) const;
    std::optional<Recovery> Find() const;
    // Removes the copy; nothing when there is none.
    void Remove() const;

private:
    QString folder_;
};
