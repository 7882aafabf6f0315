// Qt's own texts in Polish once the program's translation is installed: the
// buttons of message and file dialogs, and the edit boxes' context menu.

#include "widgets/EditMenu.h"
#include "widgets/QtTranslation.h"
#include "widgets/TEdit.h"
#include "tests/ui/UiTestSupport.h"

#include <QDialogButtonBox>
#include <QMenu>
#include <QPushButton>

#include <memory>

class QtTranslationTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void standardButton_data();
    void standardButton();
    void editMenuUndo();
};

// initTestCase runs once before any row, so every check below sees the translation already
// installed; a failed QVERIFY here makes QtTest skip the remaining functions.
void QtTranslationTest::initTestCase() { QVERIFY(InstallQtTranslation(*Application)); }

void QtTranslationTest::standardButton_data() {
    QTest::addColumn<QDialogButtonBox::StandardButton>("button");
    QTest::addColumn<QString>("text");
    QTest::newRow("Cancel") << QDialogButtonBox::Cancel << QStringLiteral("Anuluj");
    QTest::newRow("Save") << QDialogButtonBox::Save << QStringLiteral("Zachowaj");
    QTest::newRow("Open") << QDialogButtonBox::Open << QStringLiteral("Otwórz");
    QTest::newRow("Close") << QDialogButtonBox::Close << QStringLiteral("Zamknij");
    QTest::newRow("Yes") << QDialogButtonBox::Yes << QStringLiteral("&Tak");
    QTest::newRow("No") << QDialogButtonBox::No << QStringLiteral("&Nie");
}

void QtTranslationTest::standardButton() {
    QFETCH(QDialogButtonBox::StandardButton, button);
    QFETCH(QString, text);
    // A button box built from one standard button creates that button with Qt's own text, which
    // the installed translation replaces; the "&" in "&Tak" and "&Nie" marks the mnemonic and
    // belongs to the compared text.
    const QDialogButtonBox box(button);
    QCOMPARE(box.button(button)->text(), text);
}

void QtTranslationTest::editMenuUndo() {
    TEdit edit;
    const std::unique_ptr<QMenu> menu(EditMenu(edit));
    // The check relies on undo being the menu's first action; startsWith leaves out anything that
    // follows the caption in the action's text.
    QVERIFY(menu->actions().first()->text().startsWith(QStringLiteral("&Cofnij")));
}

int main(int argc, char** argv) { return RunUiTest<QtTranslationTest>(argc, argv); }

#include "QtTranslationTest.moc"
