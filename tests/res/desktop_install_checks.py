"""Checks shared by the install tree and the Debian package: what a desktop installation holds."""

import configparser
import os
import struct
from pathlib import Path

PROGRAMS = ["bin/QUORVANEL", "bin/quorvanel-calc", "bin/quorvanel-plan"]
DESKTOP_ENTRY = "share/applications/quorvanel.desktop"
PLAN_DESKTOP_ENTRY = "share/applications/quorvanel-plan.desktop"
# Each menu entry: its name and the program it starts.
MENU_ENTRIES = {DESKTOP_ENTRY: ("Dobór kątów łuków", "QUORVANEL"), PLAN_DESKTOP_ENTRY: ("Plan gięcia linii", "quorvanel-plan")}
ICON_SIZES = [16, 24, 32, 48, 256]
THEME_DIR = "share/icons/hicolor"
ICON_NAME = "quorvanel"
SCALABLE_ICON = f"{THEME_DIR}/scalable/apps/{ICON_NAME}.svg"


def theme_icon(size: int) -> str:
    return f"{THEME_DIR}/{size}x{size}/apps/{ICON_NAME}.png"


FILES = sorted(PROGRAMS + list(MENU_ENTRIES) + [SCALABLE_ICON] + [theme_icon(n) for n in ICON_SIZES])


def regular_files(prefix: Path) -> list[str]:
    return sorted(str(p.relative_to(prefix)) for p in prefix.rglob("*") if p.is_file())


def desktop_entry(path: Path) -> configparser.SectionProxy:
    parser = configparser.ConfigParser(interpolation=None)
    parser.optionxform = str  # keys are case-sensitive
    parser.read(path, encoding="utf-8")
    return parser["Desktop Entry"]


class DesktopInstallChecks:
    """Mixed into a TestCase whose prefix() names the installed /usr-like folder."""

    def prefix(self) -> Path:
        raise NotImplementedError

    def test_holds_exactly_the_programs_menu_entry_and_icons(self):
        self.assertEqual(regular_files(self.prefix()), FILES)

    def test_programs_are_executable(self):
        for program in PROGRAMS:
            with self.subTest(program):
                self.assertTrue(os.access(self.prefix() / program, os.X_OK), f"{program} is not executable")

    def test_theme_icons_have_the_size_of_their_folder(self):
        for size in ICON_SIZES:
            with self.subTest(size=size):
                header = (self.prefix() / theme_icon(size)).read_bytes()[:24]
                self.assertEqual(header[:8], b"\x89PNG\r\n\x1a\n")
                self.assertEqual(struct.unpack(">II", header[16:24]), (size, size))

    def test_menu_entry_starts_the_installed_window_with_the_installed_icon(self):
        for path, (name, expected_program) in MENU_ENTRIES.items():
            with self.subTest(path):
                entry = desktop_entry(self.prefix() / path)
                self.assertEqual(entry["Name"], name)
                self.assertIn("Engineering", entry["Categories"].split(";"))
                program = entry["Exec"].split()[0]
                self.assertEqual(program, expected_program)
                self.assertIn(f"bin/{program}", PROGRAMS)
                self.assertTrue(os.access(self.prefix() / "bin" / program, os.X_OK), f"Exec={program} is not installed")
                self.assertEqual(entry["Icon"], ICON_NAME)
