"""Builds the Debian package with cpack into a scratch folder and checks its fields and files.

Run by CTest as: test_deb_package.py --cpack CPACK --dpkg-deb DPKG_DEB --build-dir BUILD --version PROJECT_VERSION
"""

import argparse
import re
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from desktop_install_checks import DesktopInstallChecks

ARGS: argparse.Namespace

# The libraries the two programs link; dpkg-shlibdeps must have found each one.
LINKED_PACKAGES = ["libc6", "libstdc++6", "libqt6core6", "libqt6gui6", "libqt6widgets6"]


def run(*command: str) -> str:
    return subprocess.run(command, check=True, capture_output=True, text=True).stdout


def package_names(depends: str) -> set[str]:
    """The package names of a Depends field, alternatives included, without versions."""
    return {re.match(r"\s*([^\s(:]+)", alternative).group(1)
            for alternative in re.split(r"[,|]", depends)}


class DebPackageTest(DesktopInstallChecks, unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.TemporaryDirectory()
        out = Path(cls.scratch.name) / "out"
        run(ARGS.cpack, "--config", str(Path(ARGS.build_dir) / "CPackConfig.cmake"), "-B", str(out))
        cls.debs = sorted(out.glob("*.deb"))
        if len(cls.debs) != 1:
            raise AssertionError(f"cpack made {[d.name for d in cls.debs]}, expected one .deb")
        cls.root = Path(cls.scratch.name) / "root"
        run(ARGS.dpkg_deb, "--extract", str(cls.debs[0]), str(cls.root))
        fields = ["Package", "Version", "Architecture", "Maintainer", "Depends", "Recommends"]
        values = run(ARGS.dpkg_deb, "--field", str(cls.debs[0]), *fields)
        cls.fields = dict(re.findall(r"^(\w+): (.*)$", values, re.MULTILINE))
        cls.architecture = run("dpkg", "--print-architecture").strip()

    @classmethod
    def tearDownClass(cls):
        cls.scratch.cleanup()

    def prefix(self) -> Path:
        return self.root / "usr"

    @staticmethod
    def package_version() -> str:
        """The package's version: the program's first three parts (the fourth is Windows' build number)."""
        return ".".join(ARGS.version.split(".")[:3])

    def test_control_fields(self):
        for field, expected in (("Package", "quorvanel"), ("Version", self.package_version()),
                                ("Architecture", self.architecture)):
            with self.subTest(field):
                self.assertEqual(self.fields.get(field), expected)
        self.assertRegex(self.fields.get("Maintainer", ""), r"^\S.* <\S+@\S+>$")

    def test_file_name_is_the_debian_one(self):
        self.assertEqual(self.debs[0].name, f"quorvanel_{self.package_version()}_{self.architecture}.deb")

    def test_depends_on_every_linked_library(self):
        names = package_names(self.fields.get("Depends", ""))
        for package in LINKED_PACKAGES:
            with self.subTest(package):
                self.assertIn(package, names)

    def test_recommends_qts_polish_texts(self):
        self.assertIn("Recommends", self.fields)
        self.assertIn("qt6-translations-l10n", package_names(self.fields["Recommends"]))

    def test_installs_only_under_usr(self):
        self.assertEqual(sorted(p.name for p in self.root.iterdir()), ["usr"])


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--cpack", required=True)
    parser.add_argument("--dpkg-deb", required=True)
    parser.add_argument("--build-dir", required=True)
    parser.add_argument("--version", required=True, help="the project's version")
    ARGS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0], *rest])
