"""Compiles the configured QUORVANEL.rc with the MinGW resource compiler and checks what the .res holds.

Run by CTest as: test_windows_resources.py --windres W --cpp C --icotool I --res-dir <build>/res --theme-dir res/icons
                 --version PROJECT_VERSION
"""

import argparse
import shutil
import subprocess
import sys
import tempfile
import unittest
from dataclasses import dataclass
from pathlib import Path

from icon_group import PNG_SIGNATURE
from res_file import RT_ICON, ResFile
from resource_drift import dotted, find_drift

ARGS: argparse.Namespace


def compile_resources(res_dir: Path) -> ResFile:
    with tempfile.TemporaryDirectory() as tmp:
        out = Path(tmp) / "QUORVANEL.res"
        # windres looks for a MinGW gcc to preprocess with; the host's cpp does the same job.
        result = subprocess.run(
            [ARGS.windres, f"--preprocessor={ARGS.cpp}", "--output-format=res",
             str(res_dir / "QUORVANEL.rc"), str(out)],
            capture_output=True, text=True)
        if result.returncode != 0:
            raise RuntimeError(f"windres failed ({result.returncode}):\n{result.stderr}")
        return ResFile(out.read_bytes())


def theme_png(size: int) -> Path:
    return ARGS.theme_dir / "hicolor" / f"{size}x{size}" / "apps" / "quorvanel.png"


@dataclass(frozen=True)
class TextDrift:
    """Replaces the first occurrence of old by new in one file of the copied res/."""
    file: str
    old: str
    new: str

    def apply(self, res_dir: Path) -> None:
        path = res_dir / self.file
        text = path.read_text(encoding="utf-8")
        if self.old not in text:
            raise AssertionError(f"{self.file} no longer holds {self.old!r}; update this case")
        path.write_text(text.replace(self.old, self.new, 1), encoding="utf-8")


@dataclass(frozen=True)
class IconDrift:
    """Repacks quorvanel.ico from the theme PNGs: bitmaps of the sizes in bitmaps, PNGs of those in pngs."""
    bitmaps: tuple[int, ...]
    pngs: tuple[int, ...]
    bit_depth: int = 32

    def apply(self, res_dir: Path) -> None:
        command = [ARGS.icotool, "--create", f"--bit-depth={self.bit_depth}",
                   f"--output={res_dir / 'quorvanel.ico'}"]
        command += [str(theme_png(size)) for size in self.bitmaps]
        command += [f"--raw={theme_png(size)}" for size in self.pngs]
        subprocess.run(command, check=True, capture_output=True)


RC = "QUORVANEL.rc"
MANIFEST = "QUORVANEL.manifest"
ALL_BITMAPS = (16, 24, 32, 48)

# Each case changes the resources one way and names the problem that must be reported.
DRIFTS = [
    ("manifest as resource 2", TextDrift(RC, "1 24 ", "2 24 "),
     "manifest resources are [2], expected [1]"),
    ("dpiAware true", TextDrift(MANIFEST, ">true/pm<", ">true<"),
     "manifest dpiAware is 'true', expected 'true/pm'"),
    ("dpiAwareness PerMonitor", TextDrift(MANIFEST, ">PerMonitorV2<", ">PerMonitor<"),
     "manifest dpiAwareness is 'PerMonitor', expected 'PerMonitorV2'"),
    ("dpiAware in the 2016 namespace", TextDrift(MANIFEST, "SMI/2005", "SMI/2016"),
     "manifest has 0 dpiAware entries, expected one"),
    ("common controls 5.82", TextDrift(MANIFEST, 'version="6.0.0.0"', 'version="5.82.0.0"'),
     "manifest dependency version is '5.82.0.0', expected '6.0.0.0'"),
    ("common controls for amd64 only", TextDrift(MANIFEST, 'processorArchitecture="*"',
                                                 'processorArchitecture="amd64"'),
     "manifest dependency processorArchitecture is 'amd64', expected '*'"),
    ("wrong public key token", TextDrift(MANIFEST, "6595b64144ccf1df", "6595b64144ccf1de"),
     "manifest dependency publicKeyToken is '6595b64144ccf1de', expected '6595b64144ccf1df'"),
    ("no language", TextDrift(MANIFEST, ' language="*"', ""),
     "manifest dependency language is None, expected '*'"),
    ("requires administrator", TextDrift(MANIFEST, '"asInvoker"', '"requireAdministrator"'),
     "manifest execution level level is 'requireAdministrator', expected 'asInvoker'"),
    ("UI access", TextDrift(MANIFEST, 'uiAccess="false"', 'uiAccess="true"'),
     "manifest execution level uiAccess is 'true', expected 'false'"),
    ("Windows 8.1 not listed", TextDrift(MANIFEST, '<supportedOS Id="{1f676c76-80e1-4239-95bb-83d0f6d0da78}"/>', ""),
     "manifest does not list Windows 8.1 {1f676c76-80e1-4239-95bb-83d0f6d0da78}"),
    ("debug flag", TextDrift(RC, "FILEFLAGS      0x0L", "FILEFLAGS      0x1L"),
     "fixed flags is 0x1, expected 0"),
    ("flags mask", TextDrift(RC, "FILEFLAGSMASK  0x0L", "FILEFLAGSMASK  0x3fL"),
     "fixed flags mask is 0x3f, expected 0"),
    ("file type DLL", TextDrift(RC, "FILETYPE       0x1L", "FILETYPE       0x2L"),
     "fixed file type is 2, expected 1 (application)"),
    ("German string table", TextDrift(RC, '"040904E4"', '"040704E4"'),
     "string tables are ['040704E4'], expected ['040904E4']"),
    ("product name in lower case", TextDrift(RC, '"ProductName", "QUORVANEL"', '"ProductName", "Quorvanel"'),
     "version string 'ProductName' is 'Quorvanel', expected 'QUORVANEL'"),
    ("no file description", TextDrift(RC, 'VALUE "FileDescription", "QUORVANEL"', ""),
     "version string 'FileDescription' is missing"),
    ("company name added", TextDrift(RC, 'VALUE "ProductName"', 'VALUE "CompanyName", "X"\n      VALUE "ProductName"'),
     "unexpected version string 'CompanyName'"),
    ("translation to code page 1250", TextDrift(RC, "0x0409, 1252", "0x0409, 1250"),
     "translations are [(1033, 1250)], expected [(1033, 1252)]"),
    ("icon renamed", TextDrift(RC, "MAINICON ICON", "APPICON ICON"),
     "no group icon 'MAINICON' (groups: ['APPICON'])"),
    ("icon without 24 px", IconDrift((16, 32, 48), (256,)),
     "MAINICON sizes are [16, 32, 48, 256], expected [16, 24, 32, 48, 256]"),
    ("icon with 16 px twice", IconDrift((16, 16, 24, 32, 48), (256,)),
     "MAINICON sizes are [16, 16, 24, 32, 48, 256], expected [16, 24, 32, 48, 256]"),
    ("256 px as a bitmap", IconDrift(ALL_BITMAPS + (256,), ()),
     "MAINICON 256x256 image is a bitmap, expected PNG"),
    ("48 px as PNG", IconDrift((16, 24, 32), (48, 256)),
     "MAINICON 48x48 image is PNG, expected a bitmap"),
    ("24-bit bitmaps", IconDrift(ALL_BITMAPS, (256,), bit_depth=24),
     "MAINICON 16x16 image has 24 bits per pixel (listed 24), expected 32"),
    ("extra resource", TextDrift(RC, "1 VERSIONINFO", '1 RCDATA { "x" }\n1 VERSIONINFO'),
     "unexpected resource types [10]"),
]


def version_drifts(version: tuple[int, ...]) -> list:
    """The cases that change the version, which the build fills in."""
    def commas(parts):
        return ",".join(map(str, parts))
    later_build = version[:3] + (version[3] + 1,)
    next_major = (version[0] + 1, 0, 0, 0)
    return [
        ("fixed file version, a later build", TextDrift(RC, f"FILEVERSION    {commas(version)}",
                                                         f"FILEVERSION    {commas(later_build)}"),
         f"fixed file version is {dotted(later_build)}, expected {dotted(version)}"),
        ("fixed product version, the next major", TextDrift(RC, f"PRODUCTVERSION {commas(version)}",
                                                             f"PRODUCTVERSION {commas(next_major)}"),
         f"fixed product version is {dotted(next_major)}, expected {dotted(version)}"),
        ("product version string, a later build",
         TextDrift(RC, f'"ProductVersion", "{dotted(version)}"', f'"ProductVersion", "{dotted(later_build)}"'),
         f"version string 'ProductVersion' is '{dotted(later_build)}', expected '{dotted(version)}'"),
    ]


class WindowsResourcesTest(unittest.TestCase):
    def test_compiled_resources_hold_what_the_executable_needs(self):
        self.assertEqual(find_drift(compile_resources(ARGS.res_dir), ARGS.version), [])

    def test_every_drift_from_it_is_reported(self):
        for name, drift, expected in DRIFTS + version_drifts(ARGS.version):
            with self.subTest(name), tempfile.TemporaryDirectory() as tmp:
                copy = Path(tmp) / "res"
                shutil.copytree(ARGS.res_dir, copy)
                drift.apply(copy)
                self.assertIn(expected, find_drift(compile_resources(copy), ARGS.version))

    def test_icon_png_is_the_theme_icon(self):
        # The .ico and the theme PNGs are generated together; a stale one shows here.
        res = compile_resources(ARGS.res_dir)
        pngs = [r.data for r in res.of_type(RT_ICON) if r.data.startswith(PNG_SIGNATURE)]
        self.assertEqual(pngs, [theme_png(256).read_bytes()])


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--windres", required=True)
    parser.add_argument("--cpp", required=True)
    parser.add_argument("--icotool", required=True)
    parser.add_argument("--res-dir", required=True, type=Path)
    parser.add_argument("--theme-dir", required=True, type=Path)
    parser.add_argument("--version", required=True, type=lambda text: tuple(map(int, text.split("."))),
                        help="the project's version, four parts")
    ARGS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0], *rest])
