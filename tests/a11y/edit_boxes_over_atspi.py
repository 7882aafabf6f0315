#!/usr/bin/python3
"""The window's three edit boxes and the diameter box's edit field, read as a
screen reader reads them: over the accessibility bus (AT-SPI), after each of
a run of keys typed on the X server, and through the bus's own editing.

Usage: edit_boxes_over_atspi.py QUORVANEL
Run on the accessibility bus (tests/a11y/on-accessibility-bus.sh); it starts
the window itself. After every step each box's text, caret and selection over
AT-SPI must be what the keys made of it, and the text-changed, caret-moved and
selection-changed events that arrived must be the ones the step makes, with
their offsets and texts.
"""

import os
import subprocess
import sys
import time
import warnings

from atspi_client import (CONTROL, SHIFT, TIMEOUT, Atspi, Failure, GLib, click, descendants, find_application,
                          key, pump, typed, wait_for, window_environment, with_modifier)

HOME, END, LEFT, BACKSPACE = 0xFF50, 0xFF57, 0xFF51, 0xFF08
LETTER_C, LETTER_V = 0x63, 0x76

# Caption (the accessible name), start-up text, the characters typed, and
# whether the events must be those of a line edit typed into. None of the texts
# along the way fails to read as a number (an error box would take the keys),
# nor does any begin an entry of the diameter list. The combo box puts each
# typed text in whole (it completes entries): its events must only add up to
# the text and the caret it holds.
BOXES = [
    ("Długość pojedynczje sztangi [m]", "16", "7", "5", True),
    ("Prostka lewa [cm]", "1,4", "7", "5", True),
    ("Prostka prawa [cm]", "2,4", "7", "5", True),
    ("Średnica zewnętrzna rury DN [mm]", "168", "7", "5", False),
]
# The combo box is named by its text, at start-up that of the diameter box.
COMBO_BOX = BOXES[3][0]
COMBO_BOX_AT_START = BOXES[3][1]


def find_boxes(application):
    """The text object of each box, by its caption; the combo box's edit field within the combo box."""
    found = {}
    for accessible in descendants(application):
        role = accessible.get_role()
        name = accessible.get_name()
        if role == Atspi.Role.COMBO_BOX and name == COMBO_BOX_AT_START:
            for inner in descendants(accessible):
                if inner.get_role() in (Atspi.Role.TEXT, Atspi.Role.ENTRY):
                    found[COMBO_BOX] = inner
        elif role in (Atspi.Role.TEXT, Atspi.Role.ENTRY) and name in (box[0] for box in BOXES):
            found[name] = accessible
    return found if len(found) == len(BOXES) else None


class Line:
    """What the keys make of a line edit's text, caret and selection."""

    def __init__(self, text):
        self.text, self.cursor, self.anchor = text, len(text), len(text)

    def selection(self):
        return (min(self.cursor, self.anchor), max(self.cursor, self.anchor))

    def selected(self):
        start, end = self.selection()
        return self.text[start:end]

    def selection_or_none(self):
        return self.selection() if self.cursor != self.anchor else None

    # As a line edit announces it: the selection when it changed, the caret
    # when it moved with nothing selected.
    def announce(self, selection_before, cursor_before, events):
        selection = self.selection_or_none()
        if selection != selection_before:
            events.append(("selection",))
        if selection is None and self.cursor != cursor_before:
            events.append(("caret", self.cursor))

    def select(self, anchor, cursor, events):
        selection_before, cursor_before = self.selection_or_none(), self.cursor
        self.anchor, self.cursor = anchor, cursor
        self.announce(selection_before, cursor_before, events)

    def move(self, position, mark, events):
        self.select(self.anchor if mark else position, position, events)

    def replace(self, inserted, start, end, events):
        selection_before, cursor_before = self.selection_or_none(), self.cursor
        removed = self.text[start:end]
        self.text = self.text[:start] + inserted + self.text[end:]
        self.cursor = self.anchor = start + len(inserted)
        if removed:
            events.append(("delete", start, removed))
        if inserted:
            events.append(("insert", start, inserted))
        self.announce(selection_before, cursor_before, events)

    def type(self, text, events):
        start, end = self.selection()
        self.replace(text, start, end, events)

    def backspace(self, events):
        start, end = self.selection()
        if start == end:
            start = max(0, start - 1)
        self.replace("", start, end, events)


class Recorder:
    """The text, caret and selection events of the application, in order, with their sources."""

    KINDS = [
        "object:text-changed:insert",
        "object:text-changed:delete",
        "object:text-caret-moved",
        "object:text-selection-changed",
    ]

    def __init__(self):
        self.events = []
        self.listener = Atspi.EventListener.new(self.heard)
        for kind in self.KINDS:
            self.listener.register(kind)

    def heard(self, event):
        name = event.source
        kind = event.type
        if kind.startswith("object:text-changed:"):
            change = "insert" if kind.endswith(":insert") else "delete"
            self.events.append((name, (change, event.detail1, event.any_data)))
        elif kind.startswith("object:text-caret-moved"):
            self.events.append((name, ("caret", event.detail1)))
        else:
            self.events.append((name, ("selection",)))

    def take(self):
        taken, self.events = self.events, []
        return taken


def read(box):
    """Text, caret and selection as AT-SPI answers for `box`."""
    try:
        text = Atspi.Text.get_text(box, 0, -1)
        caret = Atspi.Text.get_caret_offset(box)
        selections = Atspi.Text.get_n_selections(box)
        selection = None
        if selections:
            span = Atspi.Text.get_selection(box, 0)
            selection = (span.start_offset, span.end_offset)
        return text, caret, selection
    except GLib.Error as error:
        raise Failure(f"reading the text over AT-SPI failed: {error.message}") from error


def expected_reading(line):
    start, end = line.selection()
    return line.text, line.cursor, (start, end) if start != end else None


def replayed(text, caret, events):
    """The text and the caret that `events` make of `text` and `caret`."""
    for event in events:
        if event[0] == "insert":
            text = text[: event[1]] + event[2] + text[event[1]:]
        elif event[0] == "delete":
            if text[event[1]: event[1] + len(event[2])] != event[2]:
                raise Failure(f"a deletion of {event[2]!r} at {event[1]} from {text!r}")
            text = text[: event[1]] + text[event[1] + len(event[2]):]
        elif event[0] == "caret":
            caret = event[1]
    return text, caret


def check(name, step, box, line, recorder, expected_events, exact, before):
    """Waits until the box reads as `line` and all expected events came, then
    compares: the events with those expected, or else what they add up to
    from the text and the caret `before`."""
    text_before, caret_before = before
    want = expected_reading(line)
    deadline = time.monotonic() + TIMEOUT
    heard = []
    while True:
        pump(0.05)
        heard += [event for source, event in recorder.take() if source == box]
        got = read(box)
        if (got == want and len(heard) >= len(expected_events)) or time.monotonic() > deadline:
            break
    pump(0.2)  # any event beyond those expected arrives too
    heard += [event for source, event in recorder.take() if source == box]
    if got != want:
        raise Failure(f"{name}: after {step}: AT-SPI reads {got!r}, the box holds {want!r}")
    if exact and heard != expected_events:
        raise Failure(f"{name}: after {step}: events {heard!r}, expected {expected_events!r}")
    selection_changed = ("selection",) in expected_events
    # With a selection the caret moves unannounced, as the selection is.
    text_after, caret_after = replayed(text_before, caret_before, heard)
    if not exact and (text_after != got[0] or (got[2] is None and caret_after != got[1]) or
                      selection_changed != (("selection",) in heard)):
        raise Failure(f"{name}: after {step}: events {heard!r} do not make {got!r} of {text_before!r}")
    print(f"ok   {name}: {step}: {got!r}, events {heard!r}")


def drive(name, box, start_text, first, second, exact, recorder):
    line = Line(start_text)
    check(name, "start-up", box, line, recorder, [], exact, read(box)[:2])

    # With no window manager the window becomes active when clicked; the
    # click puts the caret somewhere, End then where the keys begin.
    click(box)
    wait_for(f"{name} to have the focus", lambda: box.get_state_set().contains(Atspi.StateType.FOCUSED))
    key(END)
    line.cursor = line.anchor = len(line.text)
    wait_for(f"{name} to take End", lambda: read(box) == expected_reading(line))
    pump(0.3)
    recorder.take()

    def step(title, act, change):
        events = []
        change(events)
        before = read(box)[:2]
        act()
        check(name, title, box, line, recorder, events, exact, before)

    step("Home", lambda: key(HOME), lambda events: line.move(0, False, events))
    step(f"typing {first}", lambda: typed(first), lambda events: line.type(first, events))
    step("End", lambda: key(END), lambda events: line.move(len(line.text), False, events))
    step(f"typing {second}", lambda: typed(second), lambda events: line.type(second, events))
    step("Backspace", lambda: key(BACKSPACE), lambda events: line.backspace(events))
    step("Shift+Left", lambda: with_modifier(SHIFT, LEFT), lambda events: line.move(line.cursor - 1, True, events))
    step("Shift+Left", lambda: with_modifier(SHIFT, LEFT), lambda events: line.move(line.cursor - 1, True, events))
    step(f"typing {second} over the selection", lambda: typed(second), lambda events: line.type(second, events))
    step("Shift+Home", lambda: with_modifier(SHIFT, HOME), lambda events: line.move(0, True, events))
    copied = line.selected()
    step("Ctrl+C", lambda: with_modifier(CONTROL, LETTER_C), lambda events: None)
    step("End", lambda: key(END), lambda events: line.move(len(line.text), False, events))
    step("Ctrl+V", lambda: with_modifier(CONTROL, LETTER_V), lambda events: line.type(copied, events))

    # Through the bus's own editing, as a screen reader's commands edit; the
    # combo box's field is Qt's line edit, which sets its whole text anew.
    if exact:
        def insert(events):
            line.move(1, False, events)
            line.type("0", events)

        step("inserting 0 over AT-SPI", lambda: Atspi.EditableText.insert_text(box, 1, "0", 1), insert)

        def delete(events):
            line.select(1, 2, events)
            line.type("", events)

        step("deleting it over AT-SPI", lambda: Atspi.EditableText.delete_text(box, 1, 2), delete)
        step("setting the caret over AT-SPI", lambda: Atspi.Text.set_caret_offset(box, 2),
             lambda events: line.move(2, False, events))

        step("selecting over AT-SPI", lambda: Atspi.Text.set_selection(box, 0, 0, 2),
             lambda events: line.select(0, 2, events))

    # A word and a character at an offset, as a screen reader reviews the text.
    # Qt answers the older requests by boundary, not those by granularity.
    warnings.simplefilter("ignore", DeprecationWarning)
    word = Atspi.Text.get_text_at_offset(box, 0, Atspi.TextBoundaryType.WORD_START)
    if word.content == "" or not line.text.startswith(word.content):
        raise Failure(f"{name}: the word at the start reads {word.content!r} of {line.text!r}")
    character = Atspi.Text.get_text_at_offset(box, 1, Atspi.TextBoundaryType.CHAR)
    if character.content != line.text[1]:
        raise Failure(f"{name}: the character at 1 reads {character.content!r} of {line.text!r}")
    print(f"ok   {name}: word {word.content!r}, character {character.content!r}")


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    program = os.path.realpath(sys.argv[1])
    environment = window_environment()
    window = None
    try:
        Atspi.init()
        recorder = Recorder()
        window = subprocess.Popen([program], env=environment)
        application = wait_for("the window on the accessibility bus", lambda: find_application("QUORVANEL"))
        boxes = wait_for("the edit boxes", lambda: find_boxes(application))
        for name, start_text, first, second, exact in BOXES:
            drive(name, boxes[name], start_text, first, second, exact, recorder)
        if window.poll() is not None:
            raise Failure(f"the window ended with {window.returncode}")
    except Failure as failure:
        print(f"FAIL {failure}", file=sys.stderr)
        return 1
    finally:
        if window is not None:
            window.terminate()
            window.wait()
    print("all edit boxes read over AT-SPI as they hold")
    return 0


if __name__ == "__main__":
    sys.exit(main())
