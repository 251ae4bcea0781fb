"""The shared web page, opened from the disk in headless Chromium as a
person opens a file they were sent: its video plays (its time advances)
without a server, it loops exactly when the card loops, and every file it
names lies beside it. Run with the build's bin/ folder as the argument."""

import html.parser
import pathlib
import shutil
import subprocess
import sys
import tempfile
import unittest
import urllib.parse

BIN = pathlib.Path(sys.argv.pop(1) if len(sys.argv) > 1 else "build/bin")
CLI = BIN / "joyvane-cli"
BROWSER_SECONDS = 120

# Loads the page beside it in a frame and reports what its video does. The
# browser's virtual time runs the page's clocks; the look stops as soon as
# the video has played half a second.
PROBE = """<!DOCTYPE html><html><body>
<iframe id="page" src="index.html"></iframe><pre id="result">no video</pre>
<script>
function look() {
  const video = document.getElementById('page').contentDocument.getElementById('card');
  if (video) {
    document.getElementById('result').textContent =
      'time ' + video.currentTime + ' error ' + (video.error ? video.error.code : 0);
  }
  if (!video || video.currentTime < 0.5) setTimeout(look, 100);
}
window.onload = look;
</script></body></html>
"""


class PageFiles(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.video = {}
        self.links = []

    def handle_starttag(self, tag, attributes):
        attributes = dict(attributes)
        if tag == "video":
            self.video = attributes
        elif tag == "a":
            self.links.append(attributes["href"])


def run(arguments):
    result = subprocess.run(arguments, capture_output=True, text=True)
    if result.returncode != 0:
        raise AssertionError(f"{arguments}: {result.stderr}")


def video_report(folder):
    (folder / "probe.html").write_text(PROBE)
    browser = shutil.which("chromium") or shutil.which("chromium-browser")
    dom = subprocess.run(
        [browser, "--headless=new", "--no-sandbox", "--disable-gpu",
         "--allow-file-access-from-files", "--virtual-time-budget=60000", "--dump-dom",
         (folder / "probe.html").as_uri()],
        capture_output=True, text=True, timeout=BROWSER_SECONDS).stdout
    start = dom.index('<pre id="result">') + len('<pre id="result">')
    return dom[start:dom.index("</pre>", start)].split()


class SharedWebPage(unittest.TestCase):
    def test_plays_from_disk_loops_as_the_card_and_links_resolve(self):
        for loop in ("on", "off"):
            with self.subTest(loop=loop), tempfile.TemporaryDirectory() as scratch:
                scratch = pathlib.Path(scratch)
                card = scratch / "Birthday card.jvd"
                run([CLI, "card", "new", card, "--template", "normal"])
                run([CLI, "card", "stage", card, "--loop", loop])
                folder = scratch / "shared"
                run([CLI, "share", card, "-o", folder, "--html", "--size", "196x160"])

                page = PageFiles()
                page.feed((folder / "index.html").read_text())
                self.assertIn("muted", page.video)
                self.assertIn("autoplay", page.video)
                self.assertEqual("loop" in page.video, loop == "on")
                named = [page.video["src"], page.video["poster"], *page.links]
                self.assertEqual(len(named), 4)
                for reference in named:
                    self.assertTrue((folder / urllib.parse.unquote(reference)).is_file(),
                                    reference)

                report = video_report(folder)
                self.assertEqual(report[0], "time", report)
                self.assertGreater(float(report[1]), 0, report)
                self.assertEqual(report[3], "0", report)


if __name__ == "__main__":
    unittest.main()
