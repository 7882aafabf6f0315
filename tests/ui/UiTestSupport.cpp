/*
 * Shared helpers for the window tests. WithErrorBoxes runs an action while a timer watches for a
 * visible modal message box, records what it shows and presses OK so the action can go on.
 * PickWithMouse drives a combo box's drop-down list as a user would. The two Results overloads
 * flatten the window and a HeadlessWindow into string lists of the same layout, so a single
 * QCOMPARE checks every result line. InputOf and HeadlessCopy reach controls through the names and
 * lists that FormControls and the headless window share.
 */
#include "tests/ui/UiTestSupport.h"

#include "ui/DoborKatow.h"
#include "widgets/TComboBox.h"
#include "ui/FormControls.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

// The timer fires inside the nested event loop that a modal box's exec() runs, so the box is read
// and closed while action() is still blocked in it.
QList<ShownBox> WithErrorBoxes(const std::function<void()>& action) {
    QList<ShownBox> boxes;
    QTimer watcher;
    watcher.setInterval(1);
    QObject::connect(&watcher, &QTimer::timeout, [&boxes] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // Ticks with no modal widget, with a modal widget that is not a message box, or with a box
        // not yet shown are skipped.
        if (box == nullptr || !box->isVisible()) return;
        // When the label is not found by this object name, its fields fall back to AutoText, an
        // empty text and an invalid size.
        const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        boxes.append({box->text(), box->detailedText(), box->windowTitle(), box->icon(),
                      box->standardButtons(), box->buttons().size(), box->textFormat(),
                      label ? label->textFormat() : Qt::AutoText, label ? label->text() : QString(),
                      label ? label->size() : QSize(),
                      box->windowModality(), box->parentWidget(), box->frameGeometry(),
                      box->screen()->availableGeometry()});
        // Pressing OK ends the box's exec(), which lets action() return.
        box->button(QMessageBox::Ok)->click();
    });
    watcher.start();
    action();
    // Boxes opened after this point are not caught.
    watcher.stop();
    return boxes;
}

void PickWithMouse(TComboBox& combo, int row) {
    combo.showPopup();
    QAbstractItemView* list = combo.view();
    // QTRY_VERIFY keeps processing events until the popup shows or the default timeout ends.
    QTRY_VERIFY(list->isVisible());
    const QRect item = list->visualRect(list->model()->index(row, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
    // The popup closing shows that the click was taken as a pick.
    QTRY_VERIFY(!list->isVisible());
}

QStringList Results(const TForm1& form) {
    // Entries 0 and 1 hold CRD's text and index, and then one entry follows per label in
    // AllResultLabels order; the headless overload builds the same layout.
    QStringList results = {form.CRD->Text(), QString::number(form.CRD->ItemIndex())};
    for (ResultLabel label : AllResultLabels) results.append(LabelOf(form, label)->text());
    return results;
}

QStringList Results(const HeadlessWindow& state) {
    QStringList results = {QString::fromStdString(state.Text(TextControl::CRD)),
                           QString::number(state.ItemIndex(ComboBox::CRD))};
    for (ResultLabel label : AllResultLabels) {
        const std::string_view caption = state.Caption(label);
        // The caption is decoded with an explicit length, since a string_view need not end in a
        // null character.
        results.append(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
    }
    return results;
}

QWidget* InputOf(const TForm1& form, TextControl control) {
    const std::string_view name = ControlName(control);
    return form.findChild<QWidget*>(QString::fromUtf8(name.data(), qsizetype(name.size())));
}

HeadlessWindow HeadlessCopy(TForm1& form) {
    const FormControls controls(form, L);
    HeadlessWindow copy(controls.NumberSettings());
    copy.SetJointLength(controls.JointLength());
    for (TextControl control : AllTextControls) copy.Type(control, controls.Text(control));
    for (ComboBox box : AllComboBoxes)
        copy.SetBox(box, controls.ItemIndex(box), ComboOf(form, box)->Text().toStdString());
    for (ResultLabel label : AllResultLabels) copy.SetCaption(label, LabelOf(form, label)->text().toStdString());
    return copy;
}
