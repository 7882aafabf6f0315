#pragma once
// The three control operations the recalculations need, and nothing more:
// read a control's text, read or set a combo box's ItemIndex, set a label's caption.
// The window implements them over its widgets; WindowState over plain strings.

#include <string>

enum class TextControl { CSrednica, EDlugoscStangi, ELewyWas, EPrawyWas, CRD };
enum class ComboBox { CSrednica, CRD, CGietarka };
enum class ResultLabel { Label5, Label6, Label11, Label12, Label13, Label14, Label15, Label16 };

class ControlAccess {
public:
    virtual ~ControlAccess() = default;

    virtual std::string Text(TextControl control) const = 0;
    // 0-based position of the selected entry, -1 when none is selected.
    virtual int ItemIndex(ComboBox combo) const = 0;
    // Selects an entry from code: raises no change event; when the entry is
    // already selected nothing at all happens, otherwise the entry's text
    // becomes the box's text.
    virtual void SetItemIndex(ComboBox combo, int index) = 0;
    virtual void SetCaption(ResultLabel label, const std::string& caption) = 0;
};
