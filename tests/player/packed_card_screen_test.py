"""Packed cards started as programs on a real X server: each window has the
card's size and shows the card's first frame, also with two cards running at
once; the Birthday template packs into a small program that shows the card.
Run under xvfb-run with the build's bin/ folder as the argument, and with
JOYVANE_OPTIMISED_PLAYER=1 when the Player is built optimised."""

import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

from screen_images import read_png, read_xwd

BIN = sys.argv.pop(1) if len(sys.argv) > 1 else "build/bin"
STAGE_WIDTH, STAGE_HEIGHT = 390, 320
TOOL_BAR_HEIGHT, SLIDER_HEIGHT = 29, 16
WINDOW_WAIT_SECONDS = 20
PAINT_WAIT_SECONDS = 10
# Mean difference per colour channel below which a window shows a frame.
MATCH_THRESHOLD = 6
# Frames of a moving card are compared at a fifth of their size; a window
# that shows the card matches one of them closely, a white one scores 17.
SHRINK_FACTOR = 5
SMALL_MATCH_THRESHOLD = 3
# What packing may add to a movie: the Player, which carries no debug
# information, and the trailer. The build says whether its Player is
# optimised, as the bound assumes.
PACKING_ALLOWANCE_BYTES = 1 << 20
OPTIMISED_PLAYER = os.environ.get("JOYVANE_OPTIMISED_PLAYER") == "1"

# Still pictures: every frame but the last, where the objects leave, is the
# first frame, so a window that shows the card shows its first frame within a
# few tries. The two cards
# differ in background and content, so a window showing the other card's
# movie cannot pass.
CARD = """<?xml version="1.0" encoding="UTF-8"?>
<Movie>
\t<BgColor>{background}</BgColor><BgPic /><Width>390</Width><Height>320</Height>
\t<Rate>15</Rate><TotalFrames>25</TotalFrames><Times>0</Times><FileSize>0</FileSize>
\t<MovieName>{name}</MovieName><Author /><Loop>True</Loop>
\t<Obj><ObjName>Pic_1</ObjName><StartTime>0</StartTime><EndTime>24</EndTime><Layer>2</Layer>
\t\t<ObjTypeName>Pic</ObjTypeName><ObjType><ObjPic><Content>Pic_1.jpg</Content>
\t\t<PositionX>{picture_x}</PositionX><PositionY>90</PositionY><Width>160</Width>
\t\t<Height>120</Height><EffectName>-- None --</EffectName></ObjPic></ObjType></Obj>
\t<Obj><ObjName>Text_1</ObjName><StartTime>0</StartTime><EndTime>24</EndTime><Layer>2</Layer>
\t\t<ObjTypeName>Text</ObjTypeName><ObjType><ObjText><Content>{name}</Content>
\t\t<TextUnit>1</TextUnit><FontName>DejaVu Sans</FontName><FontSize>28</FontSize>
\t\t<FontColor>{ink}</FontColor><PositionX>30</PositionX><PositionY>20</PositionY>
\t\t<EffectName>-- None --</EffectName><EffectValue /><ExScale>0</ExScale><ExRotate>0</ExRotate>
\t\t<ExShock>0</ExShock><ExColor>0</ExColor><ExAlpha>0</ExAlpha><ExSpeed>24</ExSpeed>
\t\t</ObjText></ObjType></Obj>
</Movie>
"""
CARDS = {
    "morning": {"background": 0x60C0F0, "ink": 0x202080, "picture_x": 20},
    "evening": {"background": 0x402010, "ink": 0x30E0F0, "picture_x": 210},
}


def cli(*arguments):
    subprocess.run([os.path.join(BIN, "joyvane-cli"), *arguments], check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, timeout=60)


def make_packed_card(folder, name):
    card_folder = os.path.join(folder, name)
    os.mkdir(card_folder)
    shutil.copy(os.path.join(BIN, "template", "Pic_1.jpg"), card_folder)
    card = os.path.join(card_folder, name + ".jvd")
    with open(card, "w", encoding="utf-8") as stream:
        stream.write(CARD.format(name=name, **CARDS[name]))
    movie, frame, program, screen_saver = (os.path.join(folder, name + suffix)
                                           for suffix in (".swf", ".png", ".exe", ".scr"))
    cli("compile", card, "-o", movie)
    cli("render", movie, "--frame", "0", "-o", frame)
    cli("pack", movie, "-o", program)
    cli("pack", movie, "--screen-saver", "-o", screen_saver)
    return program, read_png(frame), screen_saver


def window_of(process, search=("--pid",)):
    deadline = time.monotonic() + WINDOW_WAIT_SECONDS
    while time.monotonic() < deadline:
        found = subprocess.run(["xdotool", "search", "--onlyvisible", *search, str(process.pid)],
                               capture_output=True, text=True)
        if found.returncode == 0 and found.stdout.split():
            return found.stdout.split()[0]
        if process.poll() is not None:
            raise AssertionError(f"the packed card ended with {process.returncode}")
        time.sleep(0.1)
    raise AssertionError("the packed card showed no window")


def screenshot(window):
    return read_xwd(subprocess.run(["xwd", "-id", window, "-silent"], check=True,
                                   capture_output=True, timeout=30).stdout)


def difference(shot, frame, top, step=3):
    """Mean difference per colour channel of the frame placed at `top`,
    sampled on every `step`-th pixel."""
    _, _, shot_rows = shot
    width, height, frame_rows = frame
    total = count = 0
    for y in range(0, height, step):
        for x in range(0, width, step):
            total += sum(abs(a - b) for a, b in zip(shot_rows[top + y][x], frame_rows[y][x]))
            count += 3
    return total / count


def shrink(shot, top):
    """The stage of a window's shot from row `top` on, each square of
    SHRINK_FACTOR pixels averaged into one."""
    _, _, rows = shot
    area = SHRINK_FACTOR * SHRINK_FACTOR
    small = []
    for y in range(top, top + STAGE_HEIGHT - SHRINK_FACTOR + 1, SHRINK_FACTOR):
        small.append([tuple(sum(rows[y + j][x + i][channel] for j in range(SHRINK_FACTOR)
                                for i in range(SHRINK_FACTOR)) // area for channel in range(3))
                      for x in range(0, STAGE_WIDTH - SHRINK_FACTOR + 1, SHRINK_FACTOR)])
    return STAGE_WIDTH // SHRINK_FACTOR, STAGE_HEIGHT // SHRINK_FACTOR, small


def best_match(shot, frame):
    """The row where the frame matches the window best, and how well: the
    menu bar's height is the platform's, so the stage is looked for."""
    _, shot_height, _ = shot
    _, frame_height, _ = frame
    tops = range(0, shot_height - frame_height + 1)
    return min(((difference(shot, frame, top), top) for top in tops), default=(255, 0))


class PackedCardOnScreen(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="packed-card-screen-")
        self.processes = []

    def tearDown(self):
        for process in self.processes:
            process.kill()
            process.wait()
        shutil.rmtree(self.folder)

    def launch(self, program, **environment):
        environment = dict(os.environ, QT_QPA_PLATFORM="xcb", **environment)
        process = subprocess.Popen([program], env=environment, cwd=self.folder,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.processes.append(process)
        return process

    def start(self, program, left):
        window = window_of(self.launch(program))
        subprocess.run(["xdotool", "windowmove", window, str(left), "0"], check=True)
        return window

    def wait_for_match(self, window, match, threshold=MATCH_THRESHOLD):
        """Screenshots of the window until one has the stage's width and
        `match` scores it below `threshold`, or time runs out. `match` gives
        a shot's score and the row where the stage starts."""
        deadline = time.monotonic() + PAINT_WAIT_SECONDS
        while True:
            shot = screenshot(window)
            score, top = match(shot) if shot[0] == STAGE_WIDTH else (255, 0)
            if score < threshold or time.monotonic() > deadline:
                return shot, score, top
            time.sleep(0.2)

    def assert_shows(self, window, frame):
        (width, height, _), score, top = self.wait_for_match(
            window, lambda shot: best_match(shot, frame))
        self.assertEqual(width, STAGE_WIDTH)
        self.assertLess(score, MATCH_THRESHOLD, "the window does not show the card's first frame")
        # Below the menu bar: the tool bar, the stage and the slider.
        menu_height = top - TOOL_BAR_HEIGHT
        self.assertGreaterEqual(menu_height, 0)
        self.assertEqual(height - menu_height, STAGE_HEIGHT + TOOL_BAR_HEIGHT + SLIDER_HEIGHT)

    def test_two_cards_started_together_each_show_their_own_first_frame(self):
        cards = {name: make_packed_card(self.folder, name) for name in CARDS}
        windows = {name: self.start(program, left)
                   for (name, (program, _, _)), left in zip(cards.items(), (0, 500))}
        for name, window in windows.items():
            with self.subTest(card=name):
                self.assert_shows(window, cards[name][1])
        morning, evening = (cards[name][1] for name in CARDS)
        self.assertGreater(difference((STAGE_WIDTH, STAGE_HEIGHT, morning[2]), evening, 0), 20,
                           "the two cards must look different for this test to mean anything")

    def pack_birthday(self):
        movie, program = (os.path.join(self.folder, "birthday" + suffix)
                          for suffix in (".swf", ".exe"))
        cli("compile", os.path.join(BIN, "template", "normal.jvd"), "-o", movie)
        cli("pack", movie, "-o", program)
        return movie, program

    @unittest.skipUnless(OPTIMISED_PLAYER, "a Player built without optimisation, or with the "
                         "sanitizers' instrumentation, has more code than the bound allows")
    def test_birthday_card_packs_within_its_movie_plus_a_megabyte(self):
        movie, program = self.pack_birthday()
        self.assertLessEqual(os.path.getsize(program),
                             os.path.getsize(movie) + PACKING_ALLOWANCE_BYTES)

    def test_birthday_card_plays_from_its_packed_program(self):
        movie, program = self.pack_birthday()
        # The card plays at once and moves on every frame, so the window is
        # matched against all of its frames, rendered small to be compared
        # quickly; the still cards above pin the first frame itself.
        frames_folder = os.path.join(self.folder, "birthday-frames")
        cli("render", movie, "--all", "--size",
            f"{STAGE_WIDTH // SHRINK_FACTOR}x{STAGE_HEIGHT // SHRINK_FACTOR}", "-o", frames_folder)
        frames = [read_png(os.path.join(frames_folder, name))
                  for name in sorted(os.listdir(frames_folder))]
        window = self.start(program, 0)

        def closest_frame(shot):
            top = shot[1] - SLIDER_HEIGHT - STAGE_HEIGHT
            small = shrink(shot, top)
            return min(difference(small, frame, 0, step=1) for frame in frames), top

        (width, _, _), score, _ = self.wait_for_match(window, closest_frame,
                                                      SMALL_MATCH_THRESHOLD)
        self.assertEqual(width, STAGE_WIDTH)
        self.assertLess(score, SMALL_MATCH_THRESHOLD, "the window shows none of the card's frames")

    def test_screen_saver_fills_the_window_its_host_hands_it(self):
        _, frame, screen_saver = make_packed_card(self.folder, "morning")
        root_id = subprocess.run(["xwininfo", "-root"], check=True, capture_output=True,
                                 text=True).stdout.split("Window id:")[1].split()[0]
        self.launch(screen_saver, XSCREENSAVER_WINDOW=root_id)
        # Flat spots of the stage's background, right of the picture and of
        # the text.
        spots = [(300, 280), (370, 10)]
        expected = [frame[2][y][x] for x, y in spots]
        deadline = time.monotonic() + PAINT_WAIT_SECONDS
        while True:
            width, height, rows = read_xwd(subprocess.run(
                ["xwd", "-root", "-silent"], check=True, capture_output=True).stdout)
            scale = min(width / STAGE_WIDTH, height / STAGE_HEIGHT)
            left = (width - STAGE_WIDTH * scale) / 2
            seen = [rows[int(y * scale)][int(left + x * scale)] for x, y in spots]
            if seen == expected or time.monotonic() > deadline:
                break
            time.sleep(0.2)
        # The stage keeps its shape: as high as the screen, black beside it.
        self.assertEqual(seen, expected)
        self.assertGreater(left, 4)
        self.assertEqual(rows[height // 2][2], (0, 0, 0))
        picture = rows[int(150 * scale)][int(left + 100 * scale)]
        self.assertNotEqual(picture, expected[0], "the picture is drawn over the background")

if __name__ == "__main__":
    unittest.main()
