"""The editor in a real window under a window manager: maximized, the card
takes the screen's room; restored, the window and the card return to the
size they had, and a save then writes the card at that size. Run under
xvfb-run with the build's bin/ folder as the argument."""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

BIN = os.path.abspath(sys.argv.pop(1) if len(sys.argv) > 1 else "build/bin")
WAIT_SECONDS = 20
# Long enough for a resize that should not come to come.
SETTLE_SECONDS = 2
# The main window is never narrower than this; the splash is.
MAIN_WIDTH = 570


def run(*command):
    return subprocess.run(command, check=True, capture_output=True, text=True, timeout=30).stdout


def wait_for(condition, what):
    deadline = time.monotonic() + WAIT_SECONDS
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.1)
    raise AssertionError(f"waited in vain for {what}")


def geometry(window):
    """The window's size; None while the window system cannot tell it."""
    found = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window],
                           capture_output=True, text=True, timeout=30)
    if found.returncode != 0:
        return None
    fields = dict(line.split("=", 1) for line in found.stdout.split())
    return int(fields["WIDTH"]), int(fields["HEIGHT"])


def stage_of(card):
    with open(card, encoding="utf-8") as stream:
        text = stream.read()
    return tuple(int(re.search(f"<{field}>(\\d+)</{field}>", text).group(1))
                 for field in ("Width", "Height"))


class MaximizeAndRestore(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="window-manager-")
        self.processes = []
        environment = dict(os.environ, QT_QPA_PLATFORM="xcb",
                           XDG_CONFIG_HOME=os.path.join(self.folder, "config"),
                           XDG_DATA_HOME=os.path.join(self.folder, "data"),
                           temp=os.path.join(self.folder, "temporary"))
        os.makedirs(environment["temp"])
        self.environment = environment
        self.launch("openbox")
        wait_for(lambda: subprocess.run(["wmctrl", "-m"], capture_output=True).returncode == 0,
                 "the window manager")

    def tearDown(self):
        for process in reversed(self.processes):
            process.kill()
            process.wait()
        shutil.rmtree(self.folder)

    def launch(self, *command):
        process = subprocess.Popen(command, env=self.environment, cwd=self.folder,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.processes.append(process)
        return process

    def open_card(self, stage):
        """A copy of the Birthday card with the stage `stage`, open in the editor."""
        cards = os.path.join(self.folder, "cards-%dx%d" % stage)
        shutil.copytree(os.path.join(BIN, "template"), cards)
        card = os.path.join(cards, "normal.jvd")
        with open(card, encoding="utf-8") as stream:
            text = stream.read()
        for field, pixels in zip(("Width", "Height"), stage):
            text = re.sub(f"<{field}>\\d+</{field}>", f"<{field}>{pixels}</{field}>", text)
        with open(card, "w", encoding="utf-8") as stream:
            stream.write(text)
        editor = self.launch(os.path.join(BIN, "Joyvane"), card)

        def window():
            # The title names the card and its frames once the card is shown;
            # the splash, which goes then, is the smaller window.
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid",
                                    str(editor.pid), "--name", "normal.jvd.*Frames"],
                                   capture_output=True, text=True)
            windows = found.stdout.split() if found.returncode == 0 else []
            sizes = {window: geometry(window) for window in windows}
            main = [window for window, size in sizes.items() if size and size[0] >= MAIN_WIDTH]
            return main[0] if len(main) == 1 else None

        return card, wait_for(window, "the editor's window")

    def set_maximized(self, window, maximized, done, what):
        """Asks the window manager until `done` holds: a request that comes
        before the manager has taken the window on is lost."""
        def ask():
            run("wmctrl", "-i", "-r", window, "-b",
                ("add" if maximized else "remove") + ",maximized_vert,maximized_horz")
            time.sleep(0.2)
            return done()
        return wait_for(ask, what)

    def saved_stage(self, window, card):
        """Saves the card with the editor's key and reads the stage it wrote."""
        before = os.stat(card).st_mtime_ns
        run("xdotool", "windowactivate", "--sync", window, "key", "ctrl+s")
        wait_for(lambda: os.stat(card).st_mtime_ns != before, "the saved card")
        return stage_of(card)

    def test_card_returns_to_its_size_after_maximize_and_restore(self):
        # A small card's window is larger than its stage, so its window's size
        # alone cannot tell the stage it had. The card follows the window a
        # moment after it settles, so each step saves until the card shows it.
        for stage in ((390, 320), (200, 150)):
            with self.subTest(stage=stage):
                card, window = self.open_card(stage)
                normal = wait_for(lambda: geometry(window), "the window's size")

                maximized = self.set_maximized(
                    window, True, lambda: geometry(window) != normal and geometry(window),
                    "the maximized window")
                self.assertGreater(maximized[0] * maximized[1], normal[0] * normal[1])
                wait_for(lambda: self.saved_stage(window, card)[0] > max(stage[0], 380),
                         "the card to take the maximized window's room")

                self.set_maximized(window, False, lambda: geometry(window) == normal,
                                   "the restored window")
                wait_for(lambda: self.saved_stage(window, card) == stage,
                         "the card to take back its stage")
                time.sleep(SETTLE_SECONDS)
                self.assertEqual(geometry(window), normal, "the card's new movie kept the size")
                self.assertEqual(self.saved_stage(window, card), stage)
                editor = self.processes.pop()
                editor.kill()
                editor.wait()

if __name__ == "__main__":
    unittest.main()
