"""The layer check passes the real tree and fails on wrong includes."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
CHECK = ROOT / "scripts" / "check-layers.py"


def run_check(root):
    return subprocess.run([sys.executable, str(CHECK), str(root)],
                          capture_output=True, text=True)


class LayerCheck(unittest.TestCase):
    def test_the_project_tree_keeps_its_layers(self):
        result = run_check(ROOT)
        self.assertEqual(result.returncode, 0, result.stdout)

    def test_each_forbidden_include_is_reported(self):
        cases = [
            ("writer/movie/A.cpp", "editor/document/CardDocument.h"),
            ("writer/movie/A.cpp", "viewer/swf/Reader.h"),
            ("viewer/swf/A.h", "writer/movie/swfMovie.h"),
            ("viewer/swf/A.h", "player/MainWindow.h"),
            ("common/A.cpp", "viewer/swf/Reader.h"),
            ("player/A.cpp", "writer/objects/swfObject.h"),
            ("editor/generation/A.cpp", "writer/com/automation/Variant.h"),
            ("editor/editing/A.cpp", "editor/app/MainForm.h"),
            ("editor/document/A.cpp", "editor/cli/Command.h"),
            ("editor/export/A.cpp", "editor/app/MainForm.h"),
            ("editor/export/A.cpp", "viewer/widget/MovieWidget.h"),
            ("editor/export/A.cpp", "common/widgets/FrameSlider.h"),
        ]
        for source, target in cases:
            with self.subTest(source=source, target=target), \
                    tempfile.TemporaryDirectory() as folder:
                path = pathlib.Path(folder) / source
                path.parent.mkdir(parents=True)
                path.write_text(f'#include "{source}"\n#include "{target}"\n')
                result = run_check(folder)
                self.assertEqual(result.returncode, 1)
                self.assertIn(f"{source}:2", result.stdout)
                self.assertIn(target, result.stdout)

    def test_allowed_includes_pass(self):
        with tempfile.TemporaryDirectory() as folder:
            path = pathlib.Path(folder) / "editor/generation/A.cpp"
            path.parent.mkdir(parents=True)
            path.write_text('#include "writer/movie/swfMovie.h"\n'
                            '#include "viewer/swf/Reader.h"\n#include "common/TempFolder.h"\n'
                            '#include <vector>\n')
            self.assertEqual(run_check(folder).returncode, 0)


if __name__ == "__main__":
    unittest.main()
