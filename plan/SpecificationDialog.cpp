/*
 * A dialog for choosing, editing and saving the bending specification a plan is checked against. A
 * checkable group holds a label naming the source file, a combo box of recent files and a chooser
 * button. Below them are a line edit per numeric key, one checkbox for the yes/no key, and a
 * hidden red problem label. Loading a file sets source_ and previous_ and fills the fields through
 * Show. accept checks each filled field on its own, merges the fields into previous_ with
 * WithValues, writes the result atomically, records the path among the recent files and keeps it
 * in chosen_.
 */
#include "plan/SpecificationDialog.h"

#include "lineplan/PlanFile.h"
#include "text/Utf8QString.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Shared by the open and save file dialogs.
const QString kSpecificationFilter = QStringLiteral("Specyfikacje gięcia (*.spec);;Wszystkie pliki (*)");

// The fields' labels, by SpecificationKey.
const std::array<const char*, kSpecificationKeyCount> kLabels = {
    QT_TRANSLATE_NOOP("SpecificationDialog", "Najmniejszy promień gięcia [D]"),
    QT_TRANSLATE_NOOP("SpecificationDialog", "Największy kąt na średnicę łuku [°/D]"),
    QT_TRANSLATE_NOOP("SpecificationDialog", "Największy kąt gięcia sztangi [°]"),
    QT_TRANSLATE_NOOP("SpecificationDialog", "Najmniejsza odległość łuku od końca rury [m]"),
    QT_TRANSLATE_NOOP("SpecificationDialog", "Łuk indukcyjny powyżej kąta [°]"),
    QT_TRANSLATE_NOOP("SpecificationDialog", "Bez łuków na sąsiednich sztangach"),
    QT_TRANSLATE_NOOP("SpecificationDialog", "Największa owalizacja [% średnicy zewnętrznej]"),
    QT_TRANSLATE_NOOP("SpecificationDialog", "Kaliber [% średnicy wewnętrznej]"),
    QT_TRANSLATE_NOOP("SpecificationDialog", "Tolerancja kąta gięcia [°]"),
};

QString Label(SpecificationKey key) {
    // kLabels is indexed by the key's value, so its entries must follow SpecificationKey's order.
    return QCoreApplication::translate("SpecificationDialog", kLabels[static_cast<std::size_t>(key)]);
}

}  // namespace

SpecificationDialog::SpecificationDialog(const std::optional<PlanSpecification>& current, const QString& target,
                                         QWidget* parent)
    : QDialog(parent), target_(target) {
    setWindowTitle(tr("Specyfikacja gięcia"));
    auto* layout = new QVBoxLayout(this);

    checking_ = new QGroupBox(tr("Sprawdzaj łuki według specyfikacji"));
    checking_->setCheckable(true);
    // The group starts ticked only when a specification is already in use.
    checking_->setChecked(current.has_value());
    auto* inside = new QVBoxLayout(checking_);

    sourceLabel_ = new QLabel;
    sourceLabel_->setWordWrap(true);
    inside->addWidget(sourceLabel_);
    auto* sources = new QHBoxLayout;
    recent_ = new QComboBox;
    // Item 0 is a prompt with no data; each recent item shows native separators and carries the
    // stored path as its data.
    recent_->addItem(tr("Z ostatnich…"));
    for (const QString& path : RecentSpecifications()) recent_->addItem(QDir::toNativeSeparators(path), path);
    sources->addWidget(recent_, 1);
    auto* choose = new QPushButton(tr("&Wybierz plik…"));
    sources->addWidget(choose);
    inside->addLayout(sources);

    auto* form = new QFormLayout;
    for (SpecificationKey key : AllSpecificationKeys) {
        // Field, Show and Texts all route yes/no keys to noAdjacent_, never to numbers_.
        if (IsYesNoKey(key)) {
            noAdjacent_ = new QCheckBox(Label(key));
            form->addRow(noAdjacent_);
            continue;
        }
        // numbers_ is value-initialised, so the slots of yes/no keys stay null.
        QLineEdit*& field = numbers_[static_cast<std::size_t>(key)];
        field = new QLineEdit;
        field->setPlaceholderText(tr("nie sprawdzane"));
        form->addRow(Label(key), field);
    }
    inside->addLayout(form);
    problem_ = new QLabel;
    problem_->setWordWrap(true);
    problem_->setStyleSheet(QStringLiteral("color: #b00020"));
    problem_->hide();
    inside->addWidget(problem_);
    layout->addWidget(checking_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &SpecificationDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &SpecificationDialog::reject);
    connect(choose, &QPushButton::clicked, this, &SpecificationDialog::ChooseFile);
    // The combo box goes back to the prompt after each pick, so the same recent file can be picked
    // again.
    connect(recent_, &QComboBox::activated, this, [this](int index) {
        if (index > 0) LoadFrom(recent_->itemData(index).toString());
        recent_->setCurrentIndex(0);
    });

    // The current text is kept in previous_, so saving rewrites it rather than starting a new
    // file.
    if (current) {
        source_ = current->path;
        previous_ = current->text;
        Show(ValueTexts(current->text));
    }
    sourceLabel_->setText(source_.isEmpty() ? tr("Nowa specyfikacja.")
                                             : tr("Plik: %1").arg(QDir::toNativeSeparators(source_)));
}

QWidget* SpecificationDialog::Field(SpecificationKey key) const {
    if (IsYesNoKey(key)) return noAdjacent_;
    return numbers_[static_cast<std::size_t>(key)];
}

void SpecificationDialog::Show(const SpecificationTexts& texts) {
    for (SpecificationKey key : AllSpecificationKeys) {
        const std::string& text = texts[static_cast<std::size_t>(key)];
        if (IsYesNoKey(key)) {
            // Only an exact "tak" ticks the box; "nie", an empty text or anything else leaves it
            // unticked.
            noAdjacent_->setChecked(text == "tak");
        } else {
            numbers_[static_cast<std::size_t>(key)]->setText(Q(text));
        }
    }
}

SpecificationTexts SpecificationDialog::Texts() const {
    SpecificationTexts texts;
    for (SpecificationKey key : AllSpecificationKeys) {
        std::string& text = texts[static_cast<std::size_t>(key)];
        if (IsYesNoKey(key)) {
            // An unticked box that the file said "nie" keeps saying it.
            const bool saidNo = ValueTexts(previous_)[static_cast<std::size_t>(key)] == "nie";
            text = noAdjacent_->isChecked() ? "tak" : saidNo ? "nie" : "";
        } else {
            // An empty field means the key is not checked, and accept skips it.
            text = numbers_[static_cast<std::size_t>(key)]->text().trimmed().toStdString();
        }
    }
    return texts;
}

bool SpecificationDialog::LoadFrom(const QString& path) {
    try {
        // Fields, source and text change only after the read succeeds; on failure a warning is
        // shown and the dialog stays as it was.
        const PlanSpecification read = ReadPlanSpecification(path);
        source_ = read.path;
        previous_ = read.text;
        Show(ValueTexts(read.text));
        // Loading a file turns checking on.
        checking_->setChecked(true);
        problem_->hide();
        sourceLabel_->setText(tr("Plik: %1").arg(QDir::toNativeSeparators(source_)));
        return true;
    } catch (const PlanReadError& error) {
        QMessageBox::warning(this, windowTitle(), QString::fromStdString(error.what()));
        return false;
    }
}

void SpecificationDialog::ChooseFile() {
    // The dialog opens in the folder of the loaded file, or else of the target.
    const QString path = QFileDialog::getOpenFileName(this, tr("Wybierz specyfikację gięcia"),
                                                      QFileInfo(source_.isEmpty() ? target_ : source_).path(),
                                                      kSpecificationFilter);
    if (!path.isEmpty()) LoadFrom(path);
}

void SpecificationDialog::accept() {
    // With checking off, nothing is validated or written, and Chosen() becomes empty.
    if (!checking_->isChecked()) {
        chosen_.reset();
        QDialog::accept();
        return;
    }
    // Each field alone, so that a refusal names the field rather than a line of the file to be.
    const SpecificationTexts texts = Texts();
    for (SpecificationKey key : AllSpecificationKeys) {
        const std::string& text = texts[static_cast<std::size_t>(key)];
        if (text.empty()) continue;
        try {
            // Each value is parsed as a one-line text of its own, "<key name> = <value>". An error
            // therefore belongs to one known field.
            ReadBendingSpecification(std::string(KeyName(key)) + " = " + text);
        } catch (const BendingSpecificationError& error) {
            problem_->setText(tr("%1: %2").arg(Label(key), SpecificationFaultText(error)));
            problem_->show();
            // The dialog stays open with focus on the faulty field.
            Field(key)->setFocus();
            return;
        }
    }
    // The target wins. A plan not yet saved writes back to its loaded file, and only with neither
    // is the user asked; cancelling that dialog leaves this one open.
    QString path = target_.isEmpty() ? source_ : target_;
    if (path.isEmpty()) {
        path = QFileDialog::getSaveFileName(this, tr("Zapisz specyfikację gięcia"), QString(), kSpecificationFilter);
        if (path.isEmpty()) return;
    }
    // The values are parsed again from the merged text that is written, so chosen_ matches the
    // file exactly.
    PlanSpecification written{path, WithValues(previous_, texts), {}};
    written.values = ReadBendingSpecification(written.text);
    try {
        WriteFileAtomically(path, written.text);
    } catch (const PlanWriteError& error) {
        QMessageBox::warning(this, windowTitle(), QString::fromStdString(error.what()));
        return;
    }
    // Recent files and chosen_ change only after the write succeeds.
    AddRecentSpecification(path);
    chosen_ = std::move(written);
    QDialog::accept();
}
