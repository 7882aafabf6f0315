/*
 * Builds the context menu of a TEdit. Each item takes its text from QLineEdit's translation
 * context, a shortcut label from the platform's standard keys, an icon from the theme when one
 * exists, and an enabled state from the box at the time the menu is built. The menu is parented to
 * the box, and its items act on the box.
 */
#include "widgets/EditMenu.h"

#include "widgets/TEdit.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>

#include <optional>

namespace {

// The item's text, with its keys unless the application hides them in context menus.
QString ItemText(const char* text, std::optional<QKeySequence::StandardKey> key) {
    // Uses QLineEdit's translation context, so translations loaded for Qt's own widgets also cover
    // these items.
    QString item = QLineEdit::tr(text);
    if (key && !QCoreApplication::testAttribute(Qt::AA_DontShowShortcutsInContextMenus))
        item += u'\t' + QKeySequence(*key).toString(QKeySequence::NativeText);
    return item;
}

template <class Action>
void AddItem(QMenu& menu, const char* text, std::optional<QKeySequence::StandardKey> key, const char* icon,
             bool enabled, Action action) {
    QAction* item = menu.addAction(ItemText(text, key));
    item->setEnabled(enabled);
    const QIcon themed = QIcon::fromTheme(QString::fromLatin1(icon));
    // Without a theme icon, the item keeps no icon rather than an empty one.
    if (!themed.isNull()) item->setIcon(themed);
    // The menu is the connection's context, so the connection ends with the menu. The lambda's
    // reference to the edit stays valid because the menu is the edit's child.
    QObject::connect(item, &QAction::triggered, &menu, action);
}

}  // namespace

QMenu* EditMenu(TEdit& edit) {
    auto* menu = new QMenu(&edit);
    menu->setObjectName(QStringLiteral("qt_edit_menu"));
    const bool selected = edit.hasSelectedText();
    AddItem(*menu, "&Undo", QKeySequence::Undo, "edit-undo", edit.isUndoAvailable(), [&edit] { edit.undo(); });
    AddItem(*menu, "&Redo", QKeySequence::Redo, "edit-redo", edit.isRedoAvailable(), [&edit] { edit.redo(); });
    menu->addSeparator();
    AddItem(*menu, "Cu&t", QKeySequence::Cut, "edit-cut", selected, [&edit] { edit.cut(); });
    AddItem(*menu, "&Copy", QKeySequence::Copy, "edit-copy", selected, [&edit] { edit.copy(); });
    // Enabled only when the clipboard holds text at the moment the menu is built.
    AddItem(*menu, "&Paste", QKeySequence::Paste, "edit-paste", !QGuiApplication::clipboard()->text().isEmpty(),
            [&edit] { edit.paste(); });
    AddItem(*menu, "Delete", std::nullopt, "edit-delete", selected, [&edit] { edit.deleteSelected(); });
    menu->addSeparator();
    AddItem(*menu, "Select All", QKeySequence::SelectAll, "edit-select-all",
            !edit.Text().isEmpty() && !edit.allSelected(), [&edit] { edit.selectAll(); });
    return menu;
}
