"""Installs the built project with cmake --install into a scratch prefix and checks the tree.

Run by CTest as: test_install_tree.py --cmake CMAKE --build-dir BUILD
"""

import argparse
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from desktop_install_checks import DesktopInstallChecks

ARGS: argparse.Namespace


class InstallTreeTest(DesktopInstallChecks, unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.TemporaryDirectory()
        subprocess.run([ARGS.cmake, "--install", ARGS.build_dir, "--prefix", cls.scratch.name],
                       check=True, capture_output=True)

    @classmethod
    def tearDownClass(cls):
        cls.scratch.cleanup()

    def prefix(self) -> Path:
        return Path(self.scratch.name)


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--cmake", required=True)
    parser.add_argument("--build-dir", required=True)
    ARGS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0], *rest])
