#!/usr/bin/env python3
"""quorvanel-calc --schedule FILE --xlsx OUT read back with openpyxl, not the
program's own reader: the same columns and rows as the CSV it prints for the
same file, numbers typed as numbers shown with the CSV's decimals, texts as
texts, the header bold and frozen; and a failed write keeps the old file.
Usage: check_xlsx_export.py FIXTURES CALC... (the calculator's command: the
Windows build's starts with its emulator)"""

import os
import re
import subprocess
import sys
import tempfile
import unittest

import openpyxl

FIXTURES, CALC = sys.argv[1], sys.argv[2:]
NUMBER = re.compile(r"-?(0|[1-9]\d*)(,(\d+))?")


def calc(*arguments):
    return subprocess.run([*CALC, "--separator", ",", *arguments], capture_output=True, text=True)


def csv_rows(text):
    # The results have no quoted line breaks; a field holding ";" is quoted.
    rows = []
    for line in text.splitlines():
        fields, field, quoted = [], "", False
        i = 0
        while i < len(line):
            c = line[i]
            if quoted and c == '"' and line[i + 1 : i + 2] == '"':
                field += '"'
                i += 1
            elif c == '"':
                quoted = not quoted
            elif c == ";" and not quoted:
                fields.append(field)
                field = ""
            else:
                field += c
            i += 1
        fields.append(field)
        rows.append(fields)
    return rows


class XlsxExport(unittest.TestCase):
    def export(self, schedule, *more):
        folder = tempfile.mkdtemp()
        out = os.path.join(folder, "wyniki.xlsx")
        run = calc("--schedule", os.path.join(FIXTURES, schedule), "--xlsx", out, *more)
        self.assertEqual(run.stdout, "")
        printed = calc("--schedule", os.path.join(FIXTURES, schedule), *more)
        self.assertEqual(run.returncode, printed.returncode, run.stderr)
        return openpyxl.load_workbook(out).active, csv_rows(printed.stdout)

    def check_cells(self, sheet, rows):
        self.assertEqual(sheet.max_row, len(rows))
        for r, row in enumerate(rows, start=1):
            for c, text in enumerate(row, start=1):
                cell = sheet.cell(row=r, column=c)
                match = NUMBER.fullmatch(text) if r > 1 else None
                where = f"{cell.coordinate} {text!r}"
                if match:
                    self.assertIsInstance(cell.value, (int, float), where)
                    self.assertNotIsInstance(cell.value, bool, where)
                    self.assertAlmostEqual(cell.value, float(text.replace(",", ".")), places=12, msg=where)
                    decimals = len(match.group(3) or "")
                    self.assertEqual(cell.number_format, "0." + "0" * decimals if decimals else "0", where)
                elif text == "":
                    self.assertIsNone(cell.value, where)
                else:
                    self.assertEqual(cell.value, text, where)
                    self.assertIsInstance(cell.value, str, where)

    def test_joints_as_the_csv(self):
        sheet, rows = self.export("bend-list.xlsx")
        self.assertGreater(len(rows), 1)
        self.check_cells(sheet, rows)

    def test_pull_marks_as_the_csv(self):
        sheet, rows = self.export("bend-list.ods", "--marks")
        self.check_cells(sheet, rows)

    def test_header_bold_and_frozen(self):
        sheet, rows = self.export("semicolon-utf8.csv")
        self.assertEqual(sheet.freeze_panes, "A2")
        for c in range(1, len(rows[0]) + 1):
            self.assertTrue(sheet.cell(row=1, column=c).font.b, c)
        self.assertFalse(sheet.cell(row=2, column=1).font.b)

    def test_leading_zero_stays_text(self):
        folder = tempfile.mkdtemp()
        schedule = os.path.join(folder, "plan.csv")
        with open(schedule, "w", encoding="utf-8") as out:
            out.write("joint;diameter;length;left;right\n007;273;16;1,4;2,4\n")
        out = os.path.join(folder, "wyniki.xlsx")
        run = calc("--schedule", schedule, "--xlsx", out)
        self.assertEqual(run.returncode, 0, run.stderr)
        sheet = openpyxl.load_workbook(out).active
        self.assertEqual(sheet["A2"].value, "007")
        self.assertIsInstance(sheet["B2"].value, (int, float))

    def test_failed_write_keeps_the_old_file(self):
        if os.geteuid() == 0:
            # Root writes into any folder; nothing can be made in /proc.
            out = "/proc/version"
        else:
            folder = tempfile.mkdtemp()
            out = os.path.join(folder, "wyniki.xlsx")
            with open(out, "wb") as old:
                old.write(b"old")
            os.chmod(folder, 0o500)
        with open(out, "rb") as before:
            old = before.read()
        try:
            run = calc("--schedule", os.path.join(FIXTURES, "semicolon-utf8.csv"), "--xlsx", out)
        finally:
            if os.geteuid() != 0:
                os.chmod(os.path.dirname(out), 0o700)
        self.assertEqual(run.returncode, 3)
        self.assertIn(f'The file "{out}" could not be written: ', run.stderr)
        with open(out, "rb") as kept:
            self.assertEqual(kept.read(), old)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
