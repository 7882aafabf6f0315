#!/usr/bin/python3
"""The line plan window read and driven as a screen reader user does: over
the accessibility bus (AT-SPI), by keys alone.

Usage: plan_table_over_atspi.py QUORVANEL_PLAN QUORVANEL_CALC PLAN.csv
Run on the accessibility bus (tests/a11y/on-accessibility-bus.sh); it starts
the window itself on a copy of PLAN.csv. The table's role, size, headers and
every cell over AT-SPI must be the plan's inputs and what the calculator
writes for it with --schedule; the status bar, the details pane and every
control must be named; arrows, F2, typing, Enter, Escape, Insert and Ctrl+Z
synthesized on the X server must move, edit and undo as the bus then reads.
"""

import csv
import io
import os
import shutil
import subprocess
import sys
import tempfile

from atspi_client import (CONTROL, Atspi, Failure, GLib, click, descendants, find_application, key, pump, typed,
                          wait_for, window_environment, with_modifier)

UP, DOWN, LEFT, RIGHT = 0xFF52, 0xFF54, 0xFF51, 0xFF53
F2, RETURN, ESCAPE, INSERT, LETTER_Z = 0xFFBF, 0xFF0D, 0xFF1B, 0xFF63, 0x7A

# Each column of the table by its header, and the column of the plan file
# (inputs) or of the calculator's schedule (results) it shows.
INPUTS = {
    "Sztanga": "joint",
    "Średnica DN [mm]": "diameter",
    "Długość sztangi [m]": "length",
    "Prostka lewa [m]": "left",
    "Prostka prawa [m]": "right",
    "Giętarka": "machine",
    "Kąt wymagany [°]": "angle",
    "Położenie łuku [m]": "position",
    "Nachylenie przed [°]": "slope_in",
    "Nachylenie za [°]": "slope_out",
    "Zmiana kierunku [°]": "deflection",
}
RESULTS = {
    "Promień [D]": "radius_factor",
    "Łuk [m]": "arc_length",
    "Kąt maks. [°]": "max_angle",
    "Prostka lewa giętarki [m]": "machine_left",
    "Prostka prawa giętarki [m]": "machine_right",
    "Posuw [cm]": "feed_step",
    "Kąt skoku [°]": "step_angle",
    "Skoków w sztandze": "step_count",
    "Kąt całk. [°]": "total_angle",
    "Kąt całk. spir. [°]": "spiral_total_angle",
    "Skoki": "steps",
    "Skoki spir.": "spiral_steps",
    "Kąt na skok [°]": "angle_per_step",
    "Kąt na skok spir. [°]": "spiral_angle_per_step",
    "Mieści się": "fits",
    "Mieści się spir.": "spiral_fits",
    "Kąt łuku [°]": "bend_angle",
    "Obrót [°]": "roll",
    "Początek łuku [m]": "bend_start",
    "Koniec łuku [m]": "bend_end",
    "Powód": "reason",
    "Spiralna: początek łuku [m]": "spiral_bend_start",
    "Spiralna: koniec łuku [m]": "spiral_bend_end",
    "Spiralna: powód": "spiral_reason",
    "Błąd": "error",
}
# What follows from the as-bent record: hidden and empty in a plan without
# it, as the calculator writes none of it then.
AS_BENT = {
    "Stan": "state",
    "Odchyłka [°]": "deviation",
    "Skoki dogięcia": "finish_pulls",
    "Początek dogięcia [m]": "finish_start",
    "Dogięcie": "finish_reason",
}

TABLE = "Tabela sztang"
DETAILS = "Szczegóły sztangi"
STATUS_BAR = "Podsumowanie planu"
# The window's other controls by role, and the name each must have; the
# status bar's counts are named by their own text, which Qt gives a label
# over the bus as its name only.
CONTROLS = [
    (Atspi.Role.TEXT, DETAILS),
    (Atspi.Role.STATUS_BAR, STATUS_BAR),
    (Atspi.Role.MENU_BAR, "Pasek menu"),
    (Atspi.Role.SPLIT_PANE, "Tabela i szczegóły sztangi"),
    (Atspi.Role.SPLIT_PANE, "Szczegóły i rysunek sztangi"),
]
# Parts a screen reader names by their role alone, as Qt leaves them unnamed:
# scroll bars, the splitter's handles, menus' separators and pop-ups, and the
# table's corner and the viewport's fillers.
UNNAMED_ROLES = {Atspi.Role.SCROLL_BAR, Atspi.Role.UNKNOWN, Atspi.Role.SEPARATOR, Atspi.Role.POPUP_MENU,
                 Atspi.Role.FILLER, Atspi.Role.PANEL}
# The row edited (0-based), the column by its header, the new text, and a
# text typed and left with Escape.
EDITED_ROW, EDITED_COLUMN, NEW_TEXT, CANCELLED_TEXT = 1, "Kąt wymagany [°]", "50", "9"


def read_csv(text):
    return list(csv.DictReader(io.StringIO(text), delimiter=";"))


def plan_rows(path):
    with open(path, encoding="utf-8-sig", newline="") as plan:
        return read_csv(plan.read())


def write_plan(path, rows):
    with open(path, "w", encoding="utf-8", newline="") as plan:
        writer = csv.DictWriter(plan, fieldnames=list(rows[0]), delimiter=";", lineterminator="\n")
        writer.writeheader()
        writer.writerows(rows)


def schedule(calculator, path):
    """The calculator's schedule of the plan at `path`, one dict a row; a row that fails is a row too."""
    run = subprocess.run([calculator, "--separator", ",", "--schedule", path], capture_output=True, text=True)
    if run.returncode not in (0, 1):
        raise Failure(f"quorvanel-calc --schedule {path} ended with {run.returncode}: {run.stderr}")
    return read_csv(run.stdout)


# The machines in the order of their positions, as the table names a machine given by position.
MACHINES = ["VIETZ EV 6-24", "VIETZ EV 16-30", "VIETZ EV 22-36", "VIETZ EV 30-42", "VIETZ EV 36-48",
            "VIETZ EV 42-56", "VIETZ EV 48-64"]
# The errors the plans of this test hold, in the words the verdict gives them.
ERROR_SENSES = {"'x' is not a valid floating point value.": "„x” nie jest liczbą"}


def expected_verdict(given, result):
    if result["error"]:
        if result["error"] not in ERROR_SENSES:
            raise Failure(f"no verdict expected for the error {result['error']!r}")
        return "błąd: " + ERROR_SENSES[result["error"]]
    if result["fits"] == "nie":
        return "nie mieści się: " + result["reason"]
    if result["fits"] == "tak":
        if result["spiral_fits"] == "nie":
            return "nie mieści się: spiralna: " + result["spiral_reason"]
        return "mieści się"
    if result["fits"] == "—":
        if not given.get("machine"):
            return "nie da się ocenić: brak giętarki"
        return "nie da się ocenić: średnica spoza tablicy giętarek"
    return "bez łuku"


def shown_machine(text):
    return MACHINES[int(text)] if text.isdigit() and int(text) < len(MACHINES) else text


def expected_cells(inputs, results):
    """The text of every cell, by row and header, as the plan's inputs and the calculator's results give it."""
    rows = []
    for given, result in zip(inputs, results, strict=True):
        row = {header: given.get(name, "") for header, name in INPUTS.items()}
        row["Giętarka"] = shown_machine(row["Giętarka"])
        row["Wynik"] = expected_verdict(given, result)
        row.update({header: result[name] for header, name in RESULTS.items()})
        row.update({header: result.get(name, "") for header, name in AS_BENT.items()})
        rows.append(row)
    return rows


def expected_status(results):
    fit = sum(1 for row in results if not row["error"] and row["fits"] == "tak")
    do_not_fit = sum(1 for row in results if not row["error"] and row["fits"] == "nie")
    failed = sum(1 for row in results if row["error"])
    unjudged = sum(1 for row in results if not row["error"] and row["fits"] == "—")
    return (f"Sztang: {len(results)} · mieści się: {fit} · nie mieści się: {do_not_fit} · z błędem: {failed}"
            f" · nie da się ocenić: {unjudged}")


def text_of(accessible):
    return Atspi.Text.get_text(accessible, 0, -1)


def quietly(read):
    """`read()`, or None while the object it reads is being replaced (a model change renews the cells)."""
    try:
        return read()
    except GLib.Error:
        return None


class Window:
    """The plan window over the bus: its frame, table, columns and named controls."""

    def __init__(self, application, title):
        self.frame = wait_for(f"the window titled {title!r}", lambda: next(
            (a for a in descendants(application) if a.get_role() == Atspi.Role.FRAME and a.get_name() == title),
            None))
        self.table = wait_for(f"the table {TABLE!r}", lambda: next(
            (a for a in descendants(self.frame) if a.get_name() == TABLE), None))
        self.application = application
        self.focused = None
        self.listener = Atspi.EventListener.new(self.heard)
        self.listener.register("object:state-changed:focused")

    def heard(self, event):
        if event.detail1 == 1:
            self.focused = event.source

    def headers(self):
        return [Atspi.Table.get_column_header(self.table, c).get_name()
                for c in range(Atspi.Table.get_n_columns(self.table))]

    def column(self, header):
        return self.headers().index(header)

    def cell(self, row, column):
        return Atspi.Table.get_accessible_at(self.table, row, column)

    def row_texts(self, row):
        return {header: self.cell(row, c).get_name() for c, header in enumerate(self.headers())}

    def control(self, role, name):
        return next((a for a in descendants(self.frame) if a.get_role() == role and a.get_name() == name), None)

    def status(self):
        """The text of the status bar's counts (its other labels are the legend's)."""
        def read():
            bar = self.control(Atspi.Role.STATUS_BAR, STATUS_BAR)
            labels = [a.get_name() for a in descendants(bar)
                      if a.get_role() == Atspi.Role.LABEL and a.get_name().startswith("Sztang: ")]
            return labels[0] if len(labels) == 1 else None
        return quietly(read)

    def details(self):
        return quietly(lambda: text_of(self.control(Atspi.Role.TEXT, DETAILS)))

    def is_current(self, row, column):
        return quietly(lambda: self.cell(row, column).get_state_set().contains(Atspi.StateType.FOCUSED))


def check_table(window, cells, status):
    """Role, size, headers, every cell and the status bar as the bus reads them."""
    table = window.table
    if table.get_role() != Atspi.Role.TABLE:
        raise Failure(f"{TABLE!r} has the role {table.get_role_name()!r}, not a table")
    # The joints, then the empty row that takes new ones.
    rows, columns = Atspi.Table.get_n_rows(table) - 1, Atspi.Table.get_n_columns(table)
    shown = len(INPUTS) + len(RESULTS) + len(AS_BENT) + 1
    if (rows, columns) != (len(cells), shown):
        raise Failure(f"the table has {rows} rows besides the empty one and {columns} columns, the plan "
                      f"{len(cells)} joints and {shown} columns")
    if set(window.row_texts(rows).values()) != {""}:
        raise Failure(f"the row below the joints reads {window.row_texts(rows)!r}")
    for c in range(columns):
        header = Atspi.Table.get_column_header(table, c)
        if header.get_role() != Atspi.Role.TABLE_COLUMN_HEADER:
            raise Failure(f"the header of column {c} has the role {header.get_role_name()!r}")
        if Atspi.Table.get_column_description(table, c) != header.get_name():
            raise Failure(f"column {c}: described as {Atspi.Table.get_column_description(table, c)!r}, "
                          f"headed {header.get_name()!r}")
    if set(window.headers()) != set(INPUTS) | set(RESULTS) | set(AS_BENT) | {"Wynik"}:
        raise Failure(f"the headers read {window.headers()!r}")
    for r in range(rows):
        header = Atspi.Table.get_row_header(table, r)
        if header.get_name() != str(r + 1):
            raise Failure(f"row {r} is headed {header.get_name()!r}")
        got = window.row_texts(r)
        if got != cells[r]:
            differing = {h: (got[h], cells[r][h]) for h in got if got[h] != cells[r][h]}
            raise Failure(f"row {r + 1} over AT-SPI against the plan and the calculator: {differing!r}")
    wait_for(f"the status bar to read {status!r}", lambda: window.status() == status)
    print(f"ok   {rows} rows × {columns} columns, headers, cells and status {status!r}")


def check_names(window):
    """Every control named, and the window's own names as they are."""
    for role, name in CONTROLS:
        if window.control(role, name) is None:
            raise Failure(f"no {Atspi.Role(role).value_nick} named {name!r}")
    unnamed = [a.get_role_name() for a in descendants(window.frame) if a.get_role() not in UNNAMED_ROLES and
               a.get_role() != Atspi.Role.TABLE_CELL and not a.get_name()]
    if unnamed:
        raise Failure(f"controls without an accessible name: {unnamed!r}")
    print(f"ok   every control named: {[name for role, name in CONTROLS]!r}")


def wait_row(window, row, cells, what):
    def matches():
        return quietly(lambda: window.row_texts(row)) == cells
    try:
        wait_for(what, matches)
    except Failure:
        got = quietly(lambda: window.row_texts(row)) or {}
        raise Failure(f"{what}: row {row + 1} reads {got!r}") from None


def wait_editor(window, name):
    """The cell editor that has the focus, once it is the one named `name`."""
    return wait_for(f"the editor {name!r} to have the focus",
                    lambda: window.focused if window.focused is not None and
                    quietly(window.focused.get_name) == name else None)


def wait_table_focused(window, what):
    wait_for(what, lambda: window.focused is not None and quietly(window.focused.get_name) == TABLE)


def drive(window, cells, edited_cells, status, edited_status, title):
    """Moves, edits, cancels and undoes by keys, checking each step over the bus."""
    column = window.column(EDITED_COLUMN)
    start = EDITED_ROW - 1
    click(window.cell(start, column))
    wait_for("the clicked cell to be current", lambda: window.is_current(start, column))
    key(DOWN)
    wait_for("Down to move to the next row", lambda: window.is_current(EDITED_ROW, column))
    joint = cells[EDITED_ROW]["Sztanga"]
    wait_for("the details to follow the current row",
             lambda: (window.details() or "").startswith(f"Sztanga {joint} (wiersz {EDITED_ROW + 1})"))
    key(RIGHT)
    wait_for("Right to move one column", lambda: window.is_current(EDITED_ROW, column + 1))
    key(LEFT)
    wait_for("Left to move back", lambda: window.is_current(EDITED_ROW, column))
    key(UP)
    wait_for("Up to move to the row above", lambda: window.is_current(start, column))
    key(DOWN)
    wait_for("Down to move back", lambda: window.is_current(EDITED_ROW, column))
    print("ok   arrows move the current cell; the details follow it")

    # Each list editor, named after its column, and so is the editable one's
    # line; Escape leaves it.
    for header, editable in (("Giętarka", False), ("Średnica DN [mm]", True)):
        target = window.column(header)
        for _ in range(column - target):
            key(LEFT)
        wait_for(f"the cell of {header!r} to be current", lambda: window.is_current(EDITED_ROW, target))
        key(F2)
        editor = wait_editor(window, header)
        combo = editor if editor.get_role() == Atspi.Role.COMBO_BOX else editor.get_parent()
        if combo.get_role() != Atspi.Role.COMBO_BOX or combo.get_name() != header:
            raise Failure(f"the editor {header!r} is a {combo.get_role_name()!r} named {combo.get_name()!r}")
        lines = [combo.get_child_at_index(i).get_name() for i in range(combo.get_child_count())
                 if combo.get_child_at_index(i).get_role() in (Atspi.Role.TEXT, Atspi.Role.ENTRY)]
        if lines != ([header] if editable else []):
            raise Failure(f"the editor {header!r} has the lines {lines!r}")
        key(ESCAPE)
        wait_table_focused(window, f"Escape to leave the editor {header!r}")
        for _ in range(column - target):
            key(RIGHT)
        wait_for("the edited column to be current again", lambda: window.is_current(EDITED_ROW, column))
        print(f"ok   F2 opens the combo box {header!r}; Escape leaves it")

    # F2, a new text, Enter: the cell and the results it feeds change.
    key(F2)
    editor = wait_editor(window, EDITED_COLUMN)
    if editor.get_role() not in (Atspi.Role.TEXT, Atspi.Role.ENTRY):
        raise Failure(f"the editor {EDITED_COLUMN!r} is a {editor.get_role_name()!r}")
    before = cells[EDITED_ROW][EDITED_COLUMN]
    wait_for(f"the editor to hold {before!r}", lambda: quietly(lambda: text_of(editor)) == before)
    typed(NEW_TEXT)
    wait_for(f"the editor to hold {NEW_TEXT!r}", lambda: quietly(lambda: text_of(editor)) == NEW_TEXT)
    key(RETURN)
    wait_row(window, EDITED_ROW, edited_cells[EDITED_ROW], f"Enter to commit {NEW_TEXT!r}")
    wait_table_focused(window, "Enter to give the table the focus back")
    changed = [h for h in edited_cells[EDITED_ROW] if edited_cells[EDITED_ROW][h] != cells[EDITED_ROW][h]]
    if changed == [EDITED_COLUMN]:
        raise Failure(f"the new text {NEW_TEXT!r} changes no result; the test shows nothing")
    wait_for(f"the status bar to read {edited_status!r}", lambda: window.status() == edited_status)
    wait_for("the title to mark the change", lambda: window.frame.get_name() == title + "*")
    print(f"ok   F2, {NEW_TEXT!r}, Enter: changed {changed!r}; status {edited_status!r}")

    # Typing starts an edit as well; Escape leaves it with nothing changed.
    typed(CANCELLED_TEXT)
    editor = wait_editor(window, EDITED_COLUMN)
    wait_for(f"the editor to hold {CANCELLED_TEXT!r}", lambda: quietly(lambda: text_of(editor)) == CANCELLED_TEXT)
    key(ESCAPE)
    wait_table_focused(window, "Escape to give the table the focus back")
    pump(0.5)
    wait_row(window, EDITED_ROW, edited_cells[EDITED_ROW], "Escape to leave the row as it was")
    print(f"ok   typing {CANCELLED_TEXT!r} starts an edit; Escape leaves the row unchanged")

    with_modifier(CONTROL, LETTER_Z)
    wait_row(window, EDITED_ROW, cells[EDITED_ROW], "Ctrl+Z to undo the edit")
    wait_for(f"the status bar to read {status!r}", lambda: window.status() == status)
    wait_for("the title to lose the change mark", lambda: window.frame.get_name() == title)
    print("ok   Ctrl+Z undoes the edit")

    key(INSERT)
    wait_for("Insert to add a row", lambda: Atspi.Table.get_n_rows(window.table) == len(cells) + 2)
    with_modifier(CONTROL, LETTER_Z)
    wait_for("Ctrl+Z to take the row away", lambda: Atspi.Table.get_n_rows(window.table) == len(cells) + 1)
    wait_row(window, EDITED_ROW + 1, cells[EDITED_ROW + 1], "the row after to be as it was")
    print("ok   Insert adds a row; Ctrl+Z takes it away")


def main():
    if len(sys.argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    program, calculator = os.path.realpath(sys.argv[1]), os.path.realpath(sys.argv[2])
    folder = tempfile.mkdtemp(prefix="plan-atspi-")
    window = None
    try:
        plan = os.path.join(folder, os.path.basename(sys.argv[3]))
        shutil.copyfile(sys.argv[3], plan)
        inputs = plan_rows(plan)
        results = schedule(calculator, plan)
        edited_inputs = [dict(row) for row in inputs]
        edited_inputs[EDITED_ROW][INPUTS[EDITED_COLUMN]] = NEW_TEXT
        edited_plan = os.path.join(folder, "edited.csv")
        write_plan(edited_plan, edited_inputs)
        edited_results = schedule(calculator, edited_plan)
        cells = expected_cells(inputs, results)
        edited_cells = expected_cells(edited_inputs, edited_results)

        # Settings and the recovery copy go to the run's own folder.
        environment = window_environment(HOME=folder, XDG_CONFIG_HOME=os.path.join(folder, "config"),
                                         XDG_DATA_HOME=os.path.join(folder, "data"))
        Atspi.init()
        window = subprocess.Popen([program, plan], env=environment)
        application = wait_for("the window on the accessibility bus", lambda: find_application("quorvanel-plan"))
        title = f"Plan gięcia linii — {os.path.basename(plan)}"
        plan_window = Window(application, title)
        wait_for("the plan to be read", lambda: Atspi.Table.get_n_rows(plan_window.table) == len(cells) + 1)
        check_table(plan_window, cells, expected_status(results))
        check_names(plan_window)
        first = cells[0]["Sztanga"]
        wait_for("the details of the first joint",
                 lambda: (plan_window.details() or "").startswith(f"Sztanga {first} (wiersz 1)"))
        drive(plan_window, cells, edited_cells, expected_status(results), expected_status(edited_results), title)
        if window.poll() is not None:
            raise Failure(f"the window ended with {window.returncode}")
    except Failure as failure:
        print(f"FAIL {failure}", file=sys.stderr)
        return 1
    finally:
        if window is not None:
            window.terminate()
            window.wait()
        shutil.rmtree(folder)
    print("the plan's table reads over AT-SPI as the calculator plans it, and is driven by keys alone")
    return 0


if __name__ == "__main__":
    sys.exit(main())
