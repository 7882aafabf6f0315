#include "UiTestSupport.h"

#include "DoborKatow.h"
#include "TComboBox.h"
#include "WindowState.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

QList<ShownBox> WithErrorBoxes(const std::function<void()>& action) {
    QList<ShownBox> boxes;
    QTimer watcher;
    watcher.setInterval(1);
    QObject::connect(&watcher, &QTimer::timeout, [&boxes] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) return;
        const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        boxes.append({box->text(), box->detailedText(), box->windowTitle(), box->icon(),
                      box->standardButtons(), box->textFormat(),
                      label ? label->textFormat() : Qt::AutoText, label ? label->text() : QString(),
                      box->windowModality(), box->parentWidget(), box->frameGeometry(),
                      box->screen()->availableGeometry()});
        box->button(QMessageBox::Ok)->click();
    });
    watcher.start();
    action();
    watcher.stop();
    return boxes;
}

void PickWithMouse(TComboBox& combo, int row) {
    combo.showPopup();
    QAbstractItemView* list = combo.view();
    QTRY_VERIFY(list->isVisible());
    const QRect item = list->visualRect(list->model()->index(row, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
    QTRY_VERIFY(!list->isVisible());
}

QStringList Results(const TForm1& form) {
    return {form.CRD->Text(),     QString::number(form.CRD->ItemIndex()),
            form.Label5->text(),  form.Label6->text(),
            form.Label11->text(), form.Label12->text(),
            form.Label13->text(), form.Label14->text(),
            form.Label15->text(), form.Label16->text()};
}

QStringList Results(const WindowState& state) {
    const ComboState& crd = state.Combo(ComboBox::CRD);
    QStringList results = {QString::fromStdString(crd.Text), QString::number(crd.ItemIndex)};
    for (ResultLabel label : AllResultLabels)
        results.append(QString::fromStdString(state.Caption(label)));
    return results;
}
