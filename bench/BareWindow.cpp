/*
 * Builds a plain Qt window that places labels, editable combo boxes, line edits and raised panels
 * at fixed coordinates, filled with the texts the real window shows at start-up. No signals are
 * connected, so typing changes only the widget typed into. Each helper creates its widget with a
 * parent, so Qt's parent ownership deletes every widget with the window. Combo boxes are filled
 * from the calc tables through an accessor that picks the text of each entry. Only the
 * joint-length edit is kept as a member, for the keystroke benchmark.
 */
#include "bench/BareWindow.h"

#include "calc/BendTables.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>

namespace {

// Passes the view's length explicitly, so views that are not null-terminated convert correctly and
// no terminator is searched for.
QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

void Place(QWidget* widget, int x, int y, int width, int height) { widget->setGeometry(x, y, width, height); }

// Only a position is given; adjustSize then sizes the label to fit its text.
QLabel* Label(QWidget* parent, int x, int y, std::string_view text) {
    auto* label = new QLabel(Text(text), parent);
    label->move(x, y);
    label->adjustSize();
    return label;
}

// `field` maps each table entry to the text listed. The edit text is set after the items because
// adding the first item makes it current and shows it.
template <class Entries, class Field>
QComboBox* Combo(QWidget* parent, int x, int y, int width, const Entries& entries, Field field,
                 std::string_view shown) {
    auto* combo = new QComboBox(parent);
    combo->setEditable(true);
    combo->setMaxVisibleItems(8);
    for (const auto& entry : entries) combo->addItem(Text(field(entry)));
    combo->setEditText(Text(shown));
    Place(combo, x, y, width, 21);
    return combo;
}

// Every line edit sits in the same column, at x 181 and 52 wide; only its row varies.
QLineEdit* Edit(QWidget* parent, int y, std::string_view text) {
    auto* edit = new QLineEdit(Text(text), parent);
    Place(edit, 181, y, 52, 21);
    return edit;
}

QFrame* Panel(QWidget* parent, int x, int y, int width, int height) {
    auto* panel = new QFrame(parent);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Place(panel, x, y, width, height);
    return panel;
}

}  // namespace

BareWindow::BareWindow() {
    setWindowTitle(Text("Dobór kątów łuków"));
    resize(517, 378);
    const auto diameter = [](const DiameterRow& row) { return row.Text; };
    const auto model = [](const MachineRow& row) { return row.Model; };
    // RadiusFactorEntries already holds texts, so its entries pass through unchanged.
    const auto same = [](std::string_view text) { return text; };

    Combo(this, 181, 24, 52, DiameterTable, diameter, "168");
    // The only widget pointer kept; the rest are reached only through their parent.
    EDlugoscStangi = Edit(this, 51, "16");
    Edit(this, 78, "1,4");
    Edit(this, 105, "2,4");
    Label(this, 8, 27, "Średnica zewnętrzna rury DN [mm]");
    Label(this, 20, 59, "Długość pojedynczje sztangi [m]");
    Label(this, 82, 108, "Prostka prawa [cm]");
    Label(this, 90, 78, "Prostka lewa [cm]");
    QFrame* panel1 = Panel(this, 249, 51, 201, 70);
    Combo(this, 391, 24, 37, RadiusFactorEntries, same, "20");
    // Children of panel1, so these coordinates are relative to the panel, not to the window.
    Label(panel1, 8, 24, "Długość łuku = 12,20 [m]");
    Label(panel1, 8, 44, "Maksymalny kąt gięcia 272,80°");
    Label(this, 264, 32, "Zakładany promień gięcia");
    Label(this, 430, 27, "D");
    Label(panel1, 40, 5, "DOBÓR MATEMATYCZNY");
    QFrame* panel2 = Panel(this, 8, 144, 442, 185);
    Label(panel2, 96, 8, "DOBÓR N APODSTWAIE PARAMETRÓW GIĘTARKI");
    Combo(panel2, 0, 27, 145, MachineTable, model, "CGietarka");
    Label(panel2, 151, 27, "Prostka lewa = — [m]");
    Label(panel2, 293, 28, "Prostka prawa = — [m]");
    Label(panel2, 151, 47, "Jedn. posów = 30,00 [cm]");
    Label(panel2, 293, 47, "Jedn. skok kąt = 2,68 [°]");
    Label(panel2, 74, 66, "Całkowity kąt gięcia sztangi wynosi = — [°]");
    Label(panel2, 74, 88, "Całkowity kąt gięcia sztangi spiralnej wynosi = — [°]");
}
