#pragma once
// An edit box's context menu, as a line edit has it: Undo, Redo, Cut, Copy,
// Paste, Delete and Select All, each enabled when it would do something, with
// the line edit's own texts (translated where Qt's translations are loaded)
// and the keys that do the same.

class QMenu;
class TEdit;

// A menu owned by the edit, for the caller to show.
QMenu* EditMenu(TEdit& edit);
