"""The programs that packing copies carry no debug information; each has a
debug file beside it that belongs to it: the same build ID, and the program's
debug link names that file. Run with the build's bin/ folder as the argument."""

import os
import re
import subprocess
import sys
import unittest

BIN = sys.argv.pop(1) if len(sys.argv) > 1 else "build/bin"
PACKED_PROGRAMS = ("Player", "Velmora")


def readelf(*arguments):
    # The debug link's checksum follows the file name and need not be text.
    return subprocess.run(["readelf", "--wide", *arguments], check=True, capture_output=True,
                          text=True, errors="replace").stdout


def build_id(path):
    found = re.search(r"Build ID: (\w+)", readelf("--notes", path))
    return found and found.group(1)


def debug_link(path):
    """The file name that the program's .gnu_debuglink section holds."""
    found = re.search(r"\[\s*0\]\s+(\S+)", readelf("--string-dump=.gnu_debuglink", path))
    return found and found.group(1)


def section_names(path):
    return set(re.findall(r"\[\s*\d+\]\s+(\S+)", readelf("--section-headers", path)))


class PackedProgramDebugFiles(unittest.TestCase):
    def test_each_program_is_stripped_and_linked_to_its_own_debug_file(self):
        for name in PACKED_PROGRAMS:
            with self.subTest(program=name):
                program = os.path.join(BIN, name)
                debug_file = program + ".debug"
                self.assertTrue(os.path.isfile(debug_file), f"{debug_file} is missing")
                self.assertNotIn(".debug_info", section_names(program))
                self.assertIsNotNone(build_id(program), "the program has no build ID")
                self.assertEqual(build_id(program), build_id(debug_file))
                self.assertEqual(debug_link(program), name + ".debug")


if __name__ == "__main__":
    unittest.main()
