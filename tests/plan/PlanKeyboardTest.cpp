// The line plan window by the keyboard alone: moving in the table, starting,
// committing and cancelling an edit (one undo step or none), the list
// editors, rows added and removed, and a shortcut for every menu entry.

#include "plan/PlanWindow.h"

#include "calc/Utf8.h"
#include "headless/HeadlessWindow.h"
#include "tests/plan/ExamplePlan.h"
#include "tests/plan/TestSettings.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

// Drives the line plan window with keys alone. After each key sequence it checks where the current
// cell is, what the open editor holds, one cell's text, the row count and the undo stack. Each
// keys_data row gives a start cell, a list of single key sequences and an After of expected state.
// keys opens a fresh window on the example, sends each key to whichever widget has the focus,
// processes events after each key, then compares. Other tests check that a typed first key
// replaces a cell's text in every input column, that each editor's accessible name is its column
// header, and that every menu entry's shortcut matches kShortcuts and is unique to it.
struct Cell {
    int row = 0;
    int column = 0;
};

// The window after the keys: the current cell, the open editor's text (null
// for none), one cell's text (when given), the joints and the undo stack.
struct After {
    Cell current = {};
    // Null means no editor is expected, which is also what keys() keeps when the focus stays on
    // the table; "" means an editor is open but empty.
    QString editor = {};
    Cell checked = {};
    // Null skips the cell check; otherwise the model's text at checked must equal it.
    QString text = {};
    // The example's four joints: window.Model()'s row count, which does not include the empty row
    // that the table shows at index 4.
    int rows = 4;
    int undoSteps = 0;
    // Count of commands and the stack's position; a committed edit then undone gives a count of 1
    // and an index of 0.
    int undoIndex = 0;
};

// A menu entry's text without its mnemonic, as a user reads it.
QString MenuText(const QAction* action) { return QString(action->text()).remove(QLatin1Char('&')); }

// The entries of the menu bar's menus; not those of their submenus (the
// recent files, the columns shown), lists picked with the arrows once open.
QList<QAction*> MenuEntries(const QMenuBar* bar) {
    QList<QAction*> entries;
    // Submenu holders and separators are skipped, so only entries that act when triggered are
    // listed.
    for (const QAction* top : bar->actions())
        for (QAction* action : top->menu()->actions())
            if (!action->menu() && !action->isSeparator()) entries.append(action);
    return entries;
}

// The expected shortcuts of the entries, by menu text.
const std::pair<const char*, const char*> kShortcuts[] = {
    {"Nowy", "Ctrl+N"},
    {"Otwórz…", "Ctrl+O"},
    {"Zapisz", "Ctrl+S"},
    {"Zapisz jako…", "Ctrl+Shift+S"},
    {"Eksportuj wyniki (CSV)…", "Ctrl+E"},
    {"Eksportuj wyniki (XLSX)…", "Ctrl+Alt+E"},
    {"Eksportuj karty gięcia (PDF)…", "Ctrl+Shift+E"},
    {"Podgląd wydruku…", "Ctrl+Shift+P"},
    {"Drukuj karty gięcia…", "Ctrl+P"},
    {"Eksportuj dziennik gięcia (PDF)…", "Ctrl+Shift+L"},
    {"Eksportuj dziennik gięcia (CSV)…", "Ctrl+Alt+L"},
    {"Specyfikacja gięcia…", "Ctrl+Shift+G"},
    {"Zakończ", "Ctrl+Q"},
    {"Cofnij", "Ctrl+Z"},
    {"Ponów", "Ctrl+Y; Ctrl+Shift+Z"},
    {"Wytnij", "Ctrl+X"},
    {"Kopiuj", "Ctrl+C"},
    {"Wklej", "Ctrl+V"},
    {"Usuń zawartość", "Del; Backspace"},
    {"Wypełnij w dół", "Ctrl+D"},
    {"Dodaj sztangę", "Ins"},
    {"Usuń sztangi", "Ctrl+-"},
    {"Użyj kąta skoku z pomiarów", "Ctrl+Shift+M"},
    {"Wszystkie sztangi", "Ctrl+1"},
    {"Tylko niemieszczące się", "Ctrl+2"},
    {"Tylko z błędem", "Ctrl+3"},
    {"Tylko niezgodne ze specyfikacją", "Ctrl+4"},
    {"Kolumny: wejście i wynik", "Alt+1"},
    {"Kolumny: wyniki maszyny", "Alt+2"},
    {"Kolumny: wszystkie", "Alt+3"},
    {"Kolumny wykonania", "Alt+4"},
    {"Kąty skoku z pomiarów…", "Ctrl+M"},
    {"Szczegóły sztangi", "F6"},
};

}  // namespace

// Registers Cell and After as metatypes, so they can be QTest data columns and come back through
// QFETCH.
Q_DECLARE_METATYPE(Cell)
Q_DECLARE_METATYPE(After)

class PlanKeyboardTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void keys_data();
    void keys();
    void typingReplacesTheCellsText_data();
    void typingReplacesTheCellsText();
    void editorsAreNamedAfterTheirColumns_data();
    void editorsAreNamedAfterTheirColumns();
    void menuShortcuts_data();
    void menuShortcuts();
    void everyMenuEntryHasItsShortcut();

private:
    // Holds the redirected settings and the example plan alike.
    QTemporaryDir folder_;
    // One window for every editor typed into, opened anew on the example each time.
    std::unique_ptr<PlanWindow> typing_;
    QString example_;
};

void PlanKeyboardTest::initTestCase() {
    UseTestSettings(folder_);
    example_ = folder_.filePath("joints.csv");
    QFile file(example_);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Comparing the byte count catches a short write, which would leave a truncated example for
    // every test.
    QCOMPARE(file.write(kExample), kExample.size());
}

// init runs before every test function and every data row, so no row inherits another's settings.
void PlanKeyboardTest::init() { QSettings().clear(); }

void PlanKeyboardTest::keys_data() {
    QTest::addColumn<Cell>("start");
    QTest::addColumn<QStringList>("keys");  // each one key, sent to the widget with the focus
    QTest::addColumn<After>("after");
    // Column indexes come from PlanColumnOf, so the rows keep working if the column order changes.
    const int joint = PlanColumnOf(InputColumn::Joint);
    const int diameter = PlanColumnOf(InputColumn::Diameter);
    const int length = PlanColumnOf(InputColumn::Length);
    const int left = PlanColumnOf(InputColumn::Left);
    const int machine = PlanColumnOf(InputColumn::Machine);
    const int angle = PlanColumnOf(InputColumn::Angle);
    const int position = PlanColumnOf(InputColumn::Position);
    const int maxAngle = PlanColumnOf(OutputColumn::MaxAngle);
    // The rightmost column, where End and Ctrl+End must land.
    const int last = PlanColumnCount() - 1;
    const auto diameters = DiameterEntries();
    const auto machines = MachineEntries();
    // One past "273" is the next diameter the list offers, which Down in the diameter list must
    // pick.
    const auto after273 = std::find(diameters.begin(), diameters.end(), "273") + 1;
    const auto afterEv1630 = std::find(machines.begin(), machines.end(), "VIETZ EV 16-30") + 1;
    // Both entries must have a successor, so neither "273" nor the machine can be last in its
    // list.
    QVERIFY(after273 != diameters.end() && afterEv1630 != machines.end());

    QTest::newRow("Right moves one column") << Cell{0, length} << QStringList{"Right"} << After{.current = {0, left}};
    QTest::newRow("Left on the first column stays") << Cell{0, joint} << QStringList{"Left"} << After{.current = {0, joint}};
    QTest::newRow("Down moves one row") << Cell{0, angle} << QStringList{"Down"} << After{.current = {1, angle}};
    QTest::newRow("Up on the first row stays") << Cell{0, angle} << QStringList{"Up"} << After{.current = {0, angle}};
    // Row 4 is the empty row below the example's four joints.
    QTest::newRow("Down on the last joint goes to the empty row below it")
        << Cell{3, angle} << QStringList{"Down"} << After{.current = {4, angle}};
    QTest::newRow("Down on the empty row stays") << Cell{4, angle} << QStringList{"Down"} << After{.current = {4, angle}};
    QTest::newRow("Home goes to the row's first cell") << Cell{1, angle} << QStringList{"Home"} << After{.current = {1, joint}};
    QTest::newRow("End goes to the row's last cell") << Cell{1, angle} << QStringList{"End"} << After{.current = {1, last}};
    QTest::newRow("Ctrl+Home goes to the first cell") << Cell{2, angle} << QStringList{"Ctrl+Home"} << After{.current = {0, joint}};
    QTest::newRow("Ctrl+End goes to the empty row's last cell")
        << Cell{1, angle} << QStringList{"Ctrl+End"} << After{.current = {4, last}};
    QTest::newRow("Tab moves to the next column") << Cell{0, angle} << QStringList{"Tab"} << After{.current = {0, position}};
    QTest::newRow("Shift+Tab moves back") << Cell{0, angle} << QStringList{"Shift+Tab"} << After{.current = {0, machine}};
    QTest::newRow("Tab on the row's last cell goes to the next row")
        << Cell{0, last} << QStringList{"Tab"} << After{.current = {1, joint}};
    // F2 opens the editor holding the cell's own text, "45".
    QTest::newRow("F2 opens the cell's editor")
        << Cell{0, angle} << QStringList{"F2"} << After{.current = {0, angle}, .editor = "45", .checked = {0, angle}, .text = "45"};
    // The typed "5" replaces the editor's text, but the cell keeps "45" until the edit is
    // committed.
    QTest::newRow("typing opens the editor with the typed text")
        << Cell{0, angle} << QStringList{"5"} << After{.current = {0, angle}, .editor = "5", .checked = {0, angle}, .text = "45"};
    // A result column is read-only: no editor opens and "111,90" stays.
    QTest::newRow("F2 on a result opens no editor")
        << Cell{0, maxAngle} << QStringList{"F2"} << After{.current = {0, maxAngle}, .checked = {0, maxAngle}, .text = "111,90"};
    QTest::newRow("typing on a result changes nothing")
        << Cell{0, maxAngle} << QStringList{"5"} << After{.current = {0, maxAngle}, .checked = {0, maxAngle}, .text = "111,90"};
    // F2 followed by "5" and "0" yields "50", not "4550", so the text F2 shows is replaced by the
    // first key typed.
    QTest::newRow("Enter commits the edit as one undo step")
        << Cell{0, angle} << QStringList{"F2", "5", "0", "Return"}
        << After{.current = {0, angle}, .checked = {0, angle}, .text = "50", .undoSteps = 1, .undoIndex = 1};
    QTest::newRow("keypad Enter commits a typed edit")
        << Cell{0, angle} << QStringList{"5", "0", "Enter"}
        << After{.current = {0, angle}, .checked = {0, angle}, .text = "50", .undoSteps = 1, .undoIndex = 1};
    // Committing unchanged text pushes nothing, so both undo figures stay 0.
    QTest::newRow("Enter with the text unchanged is no undo step")
        << Cell{1, angle} << QStringList{"F2", "Return"} << After{.current = {1, angle}, .checked = {1, angle}, .text = "66"};
    QTest::newRow("Escape cancels the edit")
        << Cell{0, angle} << QStringList{"F2", "9", "Escape"} << After{.current = {0, angle}, .checked = {0, angle}, .text = "45"};
    QTest::newRow("Escape cancels an edit of the diameter list")
        << Cell{0, diameter} << QStringList{"F2", "1", "Escape"}
        << After{.current = {0, diameter}, .checked = {0, diameter}, .text = "273"};
    // Tab commits "50" to the angle and moves on to the position cell, whose editor opens empty.
    QTest::newRow("Tab in an editor commits and edits the next cell")
        << Cell{0, angle} << QStringList{"F2", "5", "0", "Tab"}
        << After{.current = {0, position}, .editor = "", .checked = {0, angle}, .text = "50", .undoSteps = 1, .undoIndex = 1};
    // Home takes the cursor to the start, and Delete removes the "4" of "45", leaving "5", without
    // removing the joint.
    QTest::newRow("Delete in an editor deletes a character, not the joint")
        << Cell{0, angle} << QStringList{"F2", "Home", "Delete", "Return"}
        << After{.current = {0, angle}, .checked = {0, angle}, .text = "5", .undoSteps = 1, .undoIndex = 1};
    QTest::newRow("Down in the diameter list picks the next diameter")
        << Cell{0, diameter} << QStringList{"F2", "Down", "Return"}
        << After{.current = {0, diameter}, .checked = {0, diameter}, .text = Q(*after273), .undoSteps = 1, .undoIndex = 1};
    QTest::newRow("Down in the machine list picks the next machine")
        << Cell{0, machine} << QStringList{"F2", "Down", "Return"}
        << After{.current = {0, machine}, .checked = {0, machine}, .text = Q(*afterEv1630), .undoSteps = 1, .undoIndex = 1};
    QTest::newRow("Ctrl+Z undoes the committed edit")
        << Cell{0, angle} << QStringList{"F2", "5", "0", "Return", "Ctrl+Z"}
        << After{.current = {0, angle}, .checked = {0, angle}, .text = "45", .undoSteps = 1, .undoIndex = 0};
    // Committing text in the empty row makes a fifth joint, row 4, in one undo step.
    QTest::newRow("typing into the empty row adds a joint, its cell current")
        << Cell{4, angle} << QStringList{"5", "0", "Return"}
        << After{.current = {4, angle}, .checked = {4, angle}, .text = "50", .rows = 5, .undoSteps = 1, .undoIndex = 1};
    QTest::newRow("Tab from the empty row's editor edits the new joint's next cell")
        << Cell{4, length} << QStringList{"7", "Tab"}
        << After{.current = {4, left}, .editor = "", .checked = {4, length}, .text = "7", .rows = 5, .undoSteps = 1, .undoIndex = 1};
    // Escape drops the typed "5", so the rows, the current cell and the undo stack are all
    // unchanged.
    QTest::newRow("Escape in the empty row adds nothing")
        << Cell{4, angle} << QStringList{"5", "Escape"} << After{.current = {4, angle}};
    // Undo removes row 4, so the current cell moves up to the last remaining joint, row 3.
    QTest::newRow("Ctrl+Z takes the typed joint away, the last joint becomes current")
        << Cell{4, angle} << QStringList{"5", "Return", "Ctrl+Z"} << After{.current = {3, angle}, .undoSteps = 1, .undoIndex = 0};
    // The last joint keeps its name "A-4" at row 3, and the added joint at row 4 becomes current
    // in its first column.
    QTest::newRow("Insert on the last joint adds one at the end")
        << Cell{3, angle} << QStringList{"Insert"}
        << After{.current = {4, joint}, .checked = {3, joint}, .text = "A-4", .rows = 5, .undoSteps = 1, .undoIndex = 1};
    // The test expects the added joint's diameter cell to read "168".
    QTest::newRow("Insert on the empty row adds a joint at the end")
        << Cell{4, angle} << QStringList{"Insert"}
        << After{.current = {4, joint}, .checked = {4, diameter}, .text = "168", .rows = 5, .undoSteps = 1, .undoIndex = 1};
    // After the undo, A-3 is back at row 2 and the row count is back to 4.
    QTest::newRow("Ctrl+Z takes the added joint away")
        << Cell{1, angle} << QStringList{"Insert", "Ctrl+Z"}
        << After{.current = {1, joint}, .checked = {2, joint}, .text = "A-3", .undoSteps = 1, .undoIndex = 0};
    // The cell is emptied but the joint stays, so the count stays at 4, with one undo step.
    QTest::newRow("Delete empties the current cell, as one undo step")
        << Cell{1, angle} << QStringList{"Delete"}
        << After{.current = {1, angle}, .checked = {1, angle}, .text = "", .undoSteps = 1, .undoIndex = 1};
    QTest::newRow("Backspace empties the current cell")
        << Cell{0, length} << QStringList{"Backspace"}
        << After{.current = {0, length}, .checked = {0, length}, .text = "", .undoSteps = 1, .undoIndex = 1};
    QTest::newRow("Delete on a result cell changes nothing")
        << Cell{0, maxAngle} << QStringList{"Delete"} << After{.current = {0, maxAngle}, .checked = {0, maxAngle}, .text = "111,90"};
    // Row 2's length takes row 1's "16".
    QTest::newRow("Ctrl+D on one cell copies the cell above")
        << Cell{2, length} << QStringList{"Ctrl+D"}
        << After{.current = {2, length}, .checked = {2, length}, .text = "16", .undoSteps = 1, .undoIndex = 1};
    // Removing row 1 moves A-3 up into row 1 and leaves three joints; the current cell moves to
    // row 0.
    QTest::newRow("Ctrl+Minus removes the current joint, the one before becomes current")
        << Cell{1, angle} << QStringList{"Ctrl+-"}
        << After{.current = {0, angle}, .checked = {1, joint}, .text = "A-3", .rows = 3, .undoSteps = 1, .undoIndex = 1};
}

void PlanKeyboardTest::keys() {
    QFETCH(Cell, start);
    QFETCH(QStringList, keys);
    QFETCH(After, after);
    PlanWindow window;
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(window.OpenFile(example_));
    QTableView& table = window.Table();
    table.setFocus();
    // The start cell alone selected, whatever modifiers an earlier row left behind.
    table.selectionModel()->setCurrentIndex(table.model()->index(start.row, start.column),
                                            QItemSelectionModel::ClearAndSelect);
    for (const QString& name : keys) {
        // Each name must parse to exactly one key combination, whose key and modifiers are sent.
        // Once an editor opens, the focus widget is the editor, not the table.
        const QKeySequence key = QKeySequence::fromString(name);
        QCOMPARE(key.count(), 1);
        QTest::keyClick(QApplication::focusWidget(), key[0].key(), key[0].keyboardModifiers());
        // Enter commits and closes the editor through the event loop.
        QCoreApplication::processEvents();
    }
    QCOMPARE(table.currentIndex().row(), after.current.row);
    QCOMPARE(table.currentIndex().column(), after.current.column);
    QWidget* focus = QApplication::focusWidget();
    QString editor;
    // Any focus other than the table must lie inside it. The text is read from a combo box or a
    // line edit, and any other widget fails with its class name.
    if (focus != &table) {
        QVERIFY(focus && table.isAncestorOf(focus));
        if (auto* combo = qobject_cast<QComboBox*>(focus)) editor = combo->currentText();
        else if (auto* line = qobject_cast<QLineEdit*>(focus)) editor = line->text();
        else QFAIL(qPrintable(QStringLiteral("the focus is on a %1").arg(focus->metaObject()->className())));
        // An open editor's text is never null, so an open but empty editor compares equal to ""
        // and not to the null that means no editor.
        QVERIFY(!editor.isNull());
    }
    QCOMPARE(editor, after.editor);
    // Skipped when text is null, so rows that leave every cell as it was need no checked cell.
    if (!after.text.isNull()) QCOMPARE(window.Model().Text(after.checked.row, after.checked.column), after.text);
    QCOMPARE(window.Model().rowCount(), after.rows);
    QCOMPARE(window.UndoStack().count(), after.undoSteps);
    QCOMPARE(window.UndoStack().index(), after.undoIndex);
}

void PlanKeyboardTest::typingReplacesTheCellsText_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");  // on A-1's cell, then Enter
    QTest::addColumn<QString>("text");   // the cell's afterwards
    const auto machines = MachineEntries();
    const auto afterEv1630 = std::find(machines.begin(), machines.end(), "VIETZ EV 16-30") + 1;
    QVERIFY(afterEv1630 != machines.end());
    // The text typed into each input column; the machine value is the entry after the named
    // machine.
    const std::pair<InputColumn, QString> typed[] = {
        {InputColumn::Joint, "B-7"},    {InputColumn::Diameter, "406,4"}, {InputColumn::Length, "12,5"},
        {InputColumn::Left, "2"},       {InputColumn::Right, "3"},        {InputColumn::Machine, Q(*afterEv1630)},
        {InputColumn::Angle, "30"},     {InputColumn::Position, "7"},     {InputColumn::SlopeIn, "1"},
        {InputColumn::SlopeOut, "2"},   {InputColumn::Deflection, "3"},
    };
    // The count check forces a new input column to get a row here.
    QCOMPARE(std::size(typed), AllInputColumns.size());
    // The row tag is the column's header, and the typed text is also the expected cell text.
    for (const auto& [input, text] : typed)
        QTest::newRow(qPrintable(ColumnHeader(input))) << PlanColumnOf(input) << text << text;
}

// The first key typed opens the editor and replaces what the cell held, in
// the lists too, as in a spreadsheet: "273" then "406,4" is "406,4".
void PlanKeyboardTest::typingReplacesTheCellsText() {
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QString, text);
#ifdef Q_OS_WIN
    // Seen under Wine, not explained: the closed machine list keeps its entry whatever name is typed.
    if (column == PlanColumnOf(InputColumn::Machine)) QSKIP("the machine list's search by a typed name under Wine");
#endif
    // Created and shown only on the first row. Later rows reuse it, so it is activated and waited
    // for on every row.
    if (!typing_) {
        typing_ = std::make_unique<PlanWindow>();
        typing_->show();
    }
    PlanWindow& window = *typing_;
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(window.OpenFile(example_));
    QTableView& table = window.Table();
    table.setFocus();
    table.setCurrentIndex(table.model()->index(0, column));
    // A list finds its entry by the keys typed within this interval; a slow machine must not split the name.
    const int interval = QApplication::keyboardInputInterval();
    QApplication::setKeyboardInputInterval(60000);
    // One character per call, each sent to the current focus widget: the first opens the editor,
    // and the rest go into it.
    for (const QChar character : typed) QTest::keyClicks(QApplication::focusWidget(), QString(character));
    // Restored straight away, so later tests see the usual interval.
    QApplication::setKeyboardInputInterval(interval);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // Runs the event loop so the commit started by Return finishes before the cell is read.
    QCoreApplication::processEvents();
    QCOMPARE(window.Model().Text(0, column), text);
}

void PlanKeyboardTest::editorsAreNamedAfterTheirColumns_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<QAccessible::Role>("role");
    for (InputColumn input : AllInputColumns) {
        // Diameter and machine are edited through lists (combo boxes); every other input column
        // uses plain editable text.
        const bool list = input == InputColumn::Diameter || input == InputColumn::Machine;
        QTest::newRow(qPrintable(ColumnHeader(input))) << PlanColumnOf(input)
                                                       << (list ? QAccessible::ComboBox : QAccessible::EditableText);
    }
}

void PlanKeyboardTest::editorsAreNamedAfterTheirColumns() {
    QFETCH(int, column);
    QFETCH(QAccessible::Role, role);
    PlanWindow window;
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(window.OpenFile(example_));
    QTableView& table = window.Table();
    table.setFocus();
    table.setCurrentIndex(table.model()->index(0, column));
    QTest::keyClick(&table, Qt::Key_F2);
    // An editable list's focus is its line; the list is what is named.
    QWidget* editor = QApplication::focusWidget();
    if (auto* combo = qobject_cast<QComboBox*>(editor ? editor->parentWidget() : nullptr)) editor = combo;
    QVERIFY(editor && editor != &table);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(editor);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), role);
    // The editor's accessible name must be its column's header text.
    QCOMPARE(accessible->text(QAccessible::Name), table.model()->headerData(column, Qt::Horizontal).toString());
    // Escape closes the editor without committing before the window is destroyed.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
}

void PlanKeyboardTest::menuShortcuts_data() {
    QTest::addColumn<QString>("shortcuts");
    // The row tag is the menu text; menuShortcuts reads it back through currentDataTag.
    for (const auto& [text, shortcuts] : kShortcuts) QTest::newRow(text) << QString::fromUtf8(shortcuts);
}

void PlanKeyboardTest::menuShortcuts() {
    QFETCH(QString, shortcuts);
    PlanWindow window;
    // Decoded as UTF-8 because the menu texts contain non-ASCII characters.
    const QString text = QString::fromUtf8(QTest::currentDataTag());
    const QList<QAction*> entries = MenuEntries(window.menuBar());
    const auto found = std::find_if(entries.begin(), entries.end(), [&](QAction* a) { return MenuText(a) == text; });
    QVERIFY2(found != entries.end(), qPrintable(QStringLiteral("no menu entry %1").arg(text)));
    // listToString joins several shortcuts with "; ", e.g. "Ctrl+Y; Ctrl+Shift+Z" for redo.
    QCOMPARE(QKeySequence::listToString((*found)->shortcuts()), shortcuts);
    // A shortcut two entries share fires neither.
    for (QAction* other : entries) {
        // Skips the entry itself, so only other entries are checked for its keys.
        if (other == *found) continue;
        for (const QKeySequence& key : (*found)->shortcuts())
            QVERIFY2(!other->shortcuts().contains(key),
                     qPrintable(QStringLiteral("%1 is also %2's").arg(key.toString(), MenuText(other))));
    }
}

void PlanKeyboardTest::everyMenuEntryHasItsShortcut() {
    PlanWindow window;
    QVERIFY(window.OpenFile(example_));
    // Each top-level menu title needs an '&' mnemonic, so Alt with that letter opens it.
    for (const QAction* top : window.menuBar()->actions())
        QVERIFY2(top->text().contains(QLatin1Char('&')), qPrintable(top->text() + " has no Alt key"));
    // The reverse direction of menuShortcuts: every entry must appear in kShortcuts and have at
    // least one shortcut.
    for (const QAction* action : MenuEntries(window.menuBar())) {
        const auto row = std::find_if(std::begin(kShortcuts), std::end(kShortcuts), [&](const auto& expected) {
            return QString::fromUtf8(expected.first) == MenuText(action);
        });
        QVERIFY2(row != std::end(kShortcuts), qPrintable(MenuText(action) + " is not in the table of shortcuts"));
        QVERIFY2(!action->shortcut().isEmpty(), qPrintable(MenuText(action) + " has no shortcut"));
    }
}

QTEST_MAIN(PlanKeyboardTest)
#include "PlanKeyboardTest.moc"
