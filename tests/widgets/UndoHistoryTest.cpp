// The undo history on its own: which edits join into one step, what an undo
// and a redo put back, and the two bounds (a long edit, the characters held).

#include "widgets/UndoHistory.h"

#include <gtest/gtest.h>

#include <QString>

#include <ostream>
#include <string>
#include <vector>

void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

// One edit as the edit box makes it: recorded, then applied, the cursor after
// the inserted text. `afterMove`: the cursor was moved to its start before it.
struct Edit {
    EditKind kind;
    qsizetype start;
    qsizetype length;
    QString inserted;
    bool afterMove = false;
};

void Apply(UndoHistory& history, LineState& line, const Edit& edit) {
    if (edit.afterMove) {
        line.cursor = line.anchor = edit.start;
        history.Separate();
    }
    history.Record(edit.kind, line, edit.start, edit.length, edit.inserted);
    line.text.replace(edit.start, edit.length, edit.inserted);
    line.cursor = line.anchor = edit.start + edit.inserted.size();
}

// Steps that can be undone, counted by undoing them all.
int UndoAll(UndoHistory& history, LineState& line) {
    int steps = 0;
    for (; history.CanUndo(); ++steps) history.Undo(line);
    return steps;
}

Edit Type(qsizetype at, char16_t c) { return {EditKind::Typing, at, 0, QString(QChar(c))}; }
Edit Backspace(qsizetype at) { return {EditKind::Backspace, at, 1, QString()}; }
Edit Delete(qsizetype at) { return {EditKind::Delete, at, 1, QString()}; }
Edit Paste(qsizetype at, qsizetype length, const QString& text) { return {EditKind::Other, at, length, text}; }
Edit Moved(Edit edit) {
    edit.afterMove = true;
    return edit;
}

const QString kThousand(1'000, u'7');
const QString kLong(1'001, u'7');

struct StepCase {
    const char* name;
    QString text;
    qsizetype cursor;
    std::vector<Edit> edits;
    QString after;
    int steps;               // that can then be undone
    QString afterOneUndo;    // ignored without steps
    qsizetype cursorOfUndo;  // ignored without steps
    QString allUndone;
};

std::ostream& operator<<(std::ostream& out, const StepCase& c) { return out << c.name; }

class UndoSteps : public testing::TestWithParam<StepCase> {};

TEST_P(UndoSteps, JoinsAndBoundsAsAnEditBoxNeeds) {
    const StepCase& c = GetParam();
    UndoHistory history;
    LineState line{c.text, c.cursor, c.cursor};
    for (const Edit& edit : c.edits) Apply(history, line, edit);
    ASSERT_EQ(line.text, c.after);
    if (c.steps > 0) {
        LineState undone = line;
        history.Undo(undone);
        EXPECT_EQ(undone.text, c.afterOneUndo);
        EXPECT_EQ(undone.cursor, c.cursorOfUndo);
        EXPECT_EQ(undone.anchor, c.cursorOfUndo);
        history.Redo(undone);
        EXPECT_EQ(undone.text, c.after);
    }
    EXPECT_EQ(UndoAll(history, line), c.steps);
    EXPECT_EQ(line.text, c.allUndone);
}

INSTANTIATE_TEST_SUITE_P(
    Edits, UndoSteps,
    testing::Values(
        StepCase{"typed_run_is_one_step", "16", 2, {Type(2, u'5'), Type(3, u'7')}, "1657", 1, "16", 2, "16"},
        StepCase{"typing_after_a_move_is_a_new_step", "16", 2, {Type(2, u'5'), Moved(Type(0, u'7'))}, "7165", 2,
                 "165", 0, "16"},
        StepCase{"typing_elsewhere_is_a_new_step", "16", 2, {Type(2, u'5'), Type(0, u'7')}, "7165", 2, "165", 3,
                 "16"},
        StepCase{"backspace_run_is_one_step", "16,5", 4, {Backspace(3), Backspace(2)}, "16", 1, "16,5", 4, "16,5"},
        StepCase{"delete_run_is_one_step", "16,5", 0, {Delete(0), Delete(0)}, ",5", 1, "16,5", 0, "16,5"},
        StepCase{"backspace_after_typing_is_a_new_step", "16", 2, {Type(2, u'5'), Backspace(2)}, "16", 2, "165", 3,
                 "16"},
        StepCase{"delete_after_backspace_is_a_new_step", "165", 1, {Backspace(0), Delete(0)}, "5", 2, "65", 0,
                 "165"},
        StepCase{"pastes_never_join", "16", 0, {Paste(0, 0, "9"), Paste(1, 0, "9")}, "9916", 2, "916", 1, "16"},
        StepCase{"typing_after_a_paste_is_a_new_step", "16", 0, {Paste(0, 2, "4"), Type(1, u'5')}, "45", 2, "4",
                 1, "16"},
        StepCase{"edit_of_1000_characters_is_kept", "16", 2, {Type(2, u'5'), Paste(0, 3, kThousand)}, kThousand, 2,
                 "165", 3, "16"},
        StepCase{"inserting_1001_characters_clears_it", "16", 2, {Type(2, u'5'), Paste(0, 0, kLong)},
                 kLong + "165", 0, "", 0, kLong + "165"},
        StepCase{"removing_1001_characters_clears_it", kLong + "1", 0, {Type(0, u'5'), Paste(1, 1'001, "")}, "51",
                 0, "", 0, "51"},
        StepCase{"edit_after_a_long_one_is_kept", kLong, 0, {Paste(0, 1'001, "1"), Type(1, u'6')}, "16", 1, "1",
                 1, "1"}),
    [](const testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

// Undo puts back the selection from before the edit; redo leaves the cursor
// after what it put in again.
TEST(UndoHistory, UndoRestoresTheSelectionRedoTheCursor) {
    UndoHistory history;
    LineState line{"16,5", 3, 1};
    Apply(history, line, Paste(1, 2, "9"));
    ASSERT_EQ(line.text, "195");
    const TextChange undone = history.Undo(line);
    EXPECT_EQ(undone.start, 1);
    EXPECT_EQ(undone.removed, "9");
    EXPECT_EQ(undone.inserted, "6,");
    EXPECT_EQ(line.text, "16,5");
    EXPECT_EQ(line.cursor, 3);
    EXPECT_EQ(line.anchor, 1);
    ASSERT_TRUE(history.CanRedo());
    const TextChange redone = history.Redo(line);
    EXPECT_EQ(redone.start, 1);
    EXPECT_EQ(redone.removed, "6,");
    EXPECT_EQ(redone.inserted, "9");
    EXPECT_EQ(line.text, "195");
    EXPECT_EQ(line.cursor, 2);
    EXPECT_EQ(line.anchor, 2);
}

// An edit after an undo ends what could be redone, and does not join the undone step.
TEST(UndoHistory, EditAfterUndoEndsTheRedo) {
    UndoHistory history;
    LineState line{"16", 2, 2};
    Apply(history, line, Type(2, u'5'));
    history.Undo(line);
    Apply(history, line, Type(2, u'7'));
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(line.text, "167");
    EXPECT_EQ(UndoAll(history, line), 1);
    EXPECT_EQ(line.text, "16");
}

// The steps hold at most 100,000 characters: of 150 pastes of 1,000 the last
// 100 can be undone, back to the text after the 50th.
TEST(UndoHistory, OldestStepsAreDroppedPastTheCharactersHeld) {
    UndoHistory history;
    LineState line;
    for (int paste = 0; paste < 150; ++paste) Apply(history, line, Paste(line.text.size(), 0, kThousand));
    ASSERT_EQ(line.text.size(), 150'000);
    EXPECT_EQ(UndoAll(history, line), 100);
    EXPECT_EQ(line.text.size(), 50'000);
}

// Undone steps count no longer once a new edit ends them: a history of 100
// pastes, two of them undone and replaced, still keeps 100.
TEST(UndoHistory, UndoneStepsAreNotHeldAfterANewEdit) {
    UndoHistory history;
    LineState line;
    for (int paste = 0; paste < 100; ++paste) Apply(history, line, Paste(line.text.size(), 0, kThousand));
    history.Undo(line);
    history.Undo(line);
    Apply(history, line, Paste(line.text.size(), 0, kThousand));
    Apply(history, line, Paste(line.text.size(), 0, kThousand));
    EXPECT_EQ(UndoAll(history, line), 100);
    EXPECT_TRUE(line.text.isEmpty());
}

// A long session of typing and deleting in a number keeps its last thousands of steps.
TEST(UndoHistory, TypingKeepsItsUndo) {
    UndoHistory history;
    LineState line{"16", 2, 2};
    for (int keystroke = 0; keystroke < 1'500; ++keystroke) {
        Apply(history, line, Type(2, u'5'));
        Apply(history, line, Backspace(2));
    }
    EXPECT_EQ(line.text, "16");
    EXPECT_EQ(UndoAll(history, line), 3'000);
    EXPECT_EQ(line.text, "16");
}

}  // namespace
