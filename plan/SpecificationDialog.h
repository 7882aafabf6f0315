#pragma once
// "Specyfikacja gięcia": the bending specification the plan is checked
// against, chosen from a file or the recent ones, edited key by key and
// written to its file atomically.

#include "lineplan/PlanSpecification.h"
#include "schedule/SpecificationText.h"

#include <QDialog>

#include <array>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

class SpecificationDialog : public QDialog {
    Q_OBJECT
public:
    // `current`: the specification in use, if any. `target`: the file OK
    // writes, the plan's own beside it; empty for a plan not yet saved, which
    // writes back to the file chosen, or asks where.
    SpecificationDialog(const std::optional<PlanSpecification>& current, const QString& target,
                        QWidget* parent = nullptr);

    // Once accepted: the specification written, or none when checking is off.
    const std::optional<PlanSpecification>& Chosen() const { return chosen_; }

    // The key's field, for the tests: a QLineEdit, or the QCheckBox of "no_adjacent_bends".
    QWidget* Field(SpecificationKey key) const;
    QGroupBox& Checking() const { return *checking_; }
    // Fills the fields from the file at `path`; a message says why when it does not read.
    bool LoadFrom(const QString& path);

    void accept() override;

private:
    void Show(const SpecificationTexts& texts);
    SpecificationTexts Texts() const;
    void ChooseFile();

    QString target_;
    QString source_;         // the file the fields came from
    std::string previous_;   // its text, whose comments a rewrite keeps
    std::optional<PlanSpecification> chosen_;
    QGroupBox* checking_;
    QLabel* sourceLabel_;
    QComboBox* recent_;
    std::array<QLineEdit*, kSpecificationKeyCount> numbers_{};
    QCheckBox* noAdjacent_;
    QLabel* problem_;
};
