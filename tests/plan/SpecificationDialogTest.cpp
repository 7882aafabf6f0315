// "Specyfikacja gięcia": a file edited in place keeps its comments, a field
// that does not read is named and nothing is written, a write that fails
// leaves the old file whole, and checking can be turned off.

#include "MessageBoxAnswer.h"
#include "TestSettings.h"

#include "lineplan/PlanFile.h"
#include "plan/SpecificationDialog.h"

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

// Each test writes its spec file into its own temporary folder; only the settings folder, set once
// in initTestCase, is shared by all tests.
class SpecificationDialogTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void editKeepsTheComments();
    void fieldThatDoesNotReadIsNamed();
    void failedWriteKeepsTheFile();
    void checkingOff();
    void recentOnesOffered();

private:
    // Kept as a member so the folder handed to UseTestSettings exists for the whole run, not just
    // for initTestCase.
    QTemporaryDir settings_;
};

namespace {

// An unreadable or missing file yields an empty array, so it compares equal to an empty file.
QByteArray Contents(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

// Only for keys whose field is a QLineEdit; NoAdjacentBends is a checkbox and is cast on its own
// where it is used.
QLineEdit& Number(SpecificationDialog& dialog, SpecificationKey key) {
    return *qobject_cast<QLineEdit*>(dialog.Field(key));
}

}  // namespace

void SpecificationDialogTest::initTestCase() { UseTestSettings(settings_); }

void SpecificationDialogTest::editKeepsTheComments() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("trasa.spec"));
    // The leading comment line and the trailing "# D" on min_radius are what the save must keep.
    WriteFileAtomically(path, "# owner's rules\nmin_radius = 40 # D\nmax_ovality = 2,5\n");
    SpecificationDialog dialog(ReadPlanSpecification(path), path);
    QCOMPARE(Number(dialog, SpecificationKey::MinRadius).text(), QStringLiteral("40"));
    Number(dialog, SpecificationKey::MinRadius).setText(QStringLiteral("45"));
    // A cleared field removes max_ovality from the file altogether and leaves the value unset, as
    // the checks below expect.
    Number(dialog, SpecificationKey::MaxOvality).clear();
    qobject_cast<QCheckBox*>(dialog.Field(SpecificationKey::NoAdjacentBends))->setChecked(true);
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // min_radius is rewritten in place with its comment, max_ovality's line is gone, and the newly
    // set key is appended as "tak".
    QCOMPARE(Contents(path), QByteArray("# owner's rules\nmin_radius = 45 # D\nno_adjacent_bends = tak\n"));
    QVERIFY(dialog.Chosen().has_value());
    QCOMPARE(dialog.Chosen()->values.minRadius, std::optional<double>(45));
    QVERIFY(dialog.Chosen()->values.noAdjacentBends);
    QVERIFY(!dialog.Chosen()->values.maxOvality.has_value());
}

void SpecificationDialogTest::fieldThatDoesNotReadIsNamed() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("trasa.spec"));
    const QByteArray before = "gauge_plate = 95\n";
    WriteFileAtomically(path, before.toStdString());
    SpecificationDialog dialog(ReadPlanSpecification(path), path);
    // Shown so that isVisible can be true for the error label; in a dialog that is never shown, no
    // label counts as visible.
    dialog.show();
    Number(dialog, SpecificationKey::MaxOvality).setText(QStringLiteral("dwa"));
    dialog.accept();
    // A number that does not read makes accept refuse, so the result stays unaccepted and the file
    // keeps its old bytes.
    QVERIFY(dialog.result() != int(QDialog::Accepted));
    QCOMPARE(Contents(path), before);
    QStringList shown;
    // Only visible labels are collected, so an error text held in a hidden label would not pass
    // the check.
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        if (label->isVisible()) shown << label->text();
    QVERIFY2(shown.contains(QStringLiteral(
                 "Największa owalizacja [% średnicy zewnętrznej]: wartość „dwa” klucza max_ovality nie jest liczbą")),
             qPrintable(shown.join(QStringLiteral(" | "))));
}

void SpecificationDialogTest::failedWriteKeepsTheFile() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("trasa.spec"));
    WriteFileAtomically(path, "min_radius = 40\n");
    // The file is given, but the folder the plan's copy goes to does not exist.
    const QString target = folder.filePath(QStringLiteral("brak/trasa.spec"));
    // The source reads fine and only the target lies in a missing folder, so it is the write that
    // fails.
    SpecificationDialog dialog(ReadPlanSpecification(path), target);
    // Created before accept so that it answers the error box accept raises and keeps its text.
    const MessageBoxAnswer answer(QString{});
    dialog.accept();
    QVERIFY(dialog.result() != int(QDialog::Accepted));
    QVERIFY2(answer.Text().startsWith(QStringLiteral("Nie można zapisać pliku")), qPrintable(answer.Text()));
    // No partial file may appear at the target, and the source must stay byte for byte as written.
    QVERIFY(!QFile::exists(target));
    QCOMPARE(Contents(path), QByteArray("min_radius = 40\n"));
}

void SpecificationDialogTest::checkingOff() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("trasa.spec"));
    WriteFileAtomically(path, "min_radius = 40\n");
    SpecificationDialog dialog(ReadPlanSpecification(path), path);
    // With checking off, accept succeeds but chooses no specification and rewrites nothing.
    dialog.Checking().setChecked(false);
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.Chosen().has_value());
    QCOMPARE(Contents(path), QByteArray("min_radius = 40\n"));
}

void SpecificationDialogTest::recentOnesOffered() {
    QTemporaryDir folder;
    const QString owner = folder.filePath(QStringLiteral("inwestor.spec"));
    WriteFileAtomically(owner, "max_joint_angle = 12\n");
    const QString plan = folder.filePath(QStringLiteral("trasa.spec"));
    {
        // Scoped so the first dialog is gone before the second opens; loading and accepting the
        // owner's file puts it among the recent ones.
        SpecificationDialog first(std::nullopt, owner);
        QVERIFY(first.LoadFrom(owner));
        first.accept();
    }
    // A plan of its own picks the owner's file from the recent ones; OK writes its copy beside the plan.
    SpecificationDialog dialog(std::nullopt, plan);
    QVERIFY(RecentSpecifications().contains(owner));
    // Relies on the owner's file being the first of the recent ones.
    QVERIFY(dialog.LoadFrom(RecentSpecifications().front()));
    QCOMPARE(Number(dialog, SpecificationKey::MaxJointAngle).text(), QStringLiteral("12"));
    dialog.accept();
    // OK writes the loaded values to the plan's own path and records that path, not the owner's,
    // as chosen.
    QCOMPARE(Contents(plan), QByteArray("max_joint_angle = 12\n"));
    QCOMPARE(dialog.Chosen()->path, plan);
}

QTEST_MAIN(SpecificationDialogTest)
#include "SpecificationDialogTest.moc"
