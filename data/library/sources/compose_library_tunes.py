"""Composes the media library's tunes, each a few seconds long, with the
bell-like tone of the Birthday template's tune:

    python3 compose_library_tunes.py [FOLDER]

writes CheerfulTune.wav, Lullaby.wav, Fanfare.wav and WeddingChime.wav into
FOLDER (the library folder above this one when none is given)."""
import collections
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "template", "sources"))
from compose_tune import RATE, tone, write_wave  # noqa: E402

# A voice is a phrase of (MIDI note, beats) pairs, 0 being a rest, played
# with one loudness and timbre; a tune is voices played together. Each note
# rings on `ring` seconds past its beats, as a struck bell would, so that
# the phrase sounds joined up instead of being cut into clicks.
Voice = collections.namedtuple("Voice", "phrase volume decay overtones")
Tune = collections.namedtuple("Tune", "beat_seconds ring voices")

# Every tune is scaled to this peak, so they are equally loud and never clip.
PEAK = 0.6
# The end of each ringing note is faded out over this long.
FADE_SECONDS = 0.03

TUNES = {
    # A bouncy phrase in G major over a walking accompaniment.
    "CheerfulTune": Tune(0.2, 0.3, [
        Voice([(67, 1), (71, 1), (74, 1), (71, 1), (72, 1), (76, 1), (74, 2),
               (71, 1), (74, 1), (79, 1), (78, 1), (76, 1), (72, 1), (74, 2),
               (76, 1), (74, 1), (72, 1), (71, 1), (69, 1), (72, 1), (71, 1), (69, 1),
               (67, 4)], 1.0, 3.0, (0.3,)),
        Voice([(55, 4), (60, 4), (55, 4), (60, 4), (57, 4), (62, 4), (55, 4)],
              0.45, 2.0, (0.5, 0.2)),
    ]),
    # A slow, rocking melody in F major, played with an almost pure tone.
    "Lullaby": Tune(0.3, 0.6, [
        Voice([(72, 2), (69, 1), (70, 2), (67, 1), (69, 2), (65, 1), (67, 3),
               (65, 2), (69, 1), (72, 2), (70, 1), (69, 2), (67, 1), (65, 3)],
              1.0, 1.5, (0.1,)),
        Voice([(53, 3), (48, 3), (53, 3), (48, 3), (53, 3), (48, 3), (48, 3), (53, 3)],
              0.4, 1.2, (0.2,)),
    ]),
    # Rising calls of a bright, brassy tone that come to rest on a C major chord.
    "Fanfare": Tune(0.15, 0.25, [
        Voice([(60, 1), (64, 1), (67, 1), (72, 3), (67, 1), (72, 1), (76, 6),
               (74, 1), (74, 1), (74, 1), (76, 3), (74, 1), (76, 1), (79, 6),
               (72, 2), (79, 2), (84, 8)], 1.0, 1.2, (0.6, 0.4, 0.25)),
        Voice([(55, 6), (60, 8), (55, 6), (59, 8), (60, 2), (64, 2), (67, 8)],
              0.5, 1.2, (0.6, 0.4, 0.25)),
    ]),
    # A peal of long-ringing bells over a deep one, as at a wedding.
    "WeddingChime": Tune(0.35, 1.2, [
        Voice([(79, 1), (76, 1), (72, 1), (74, 1), (76, 2), (79, 2),
               (81, 1), (79, 1), (76, 1), (74, 1), (72, 4)], 1.0, 1.0, (0.5, 0.0, 0.3)),
        Voice([(48, 8), (53, 4), (48, 4)], 0.5, 0.8, (0.5, 0.0, 0.3)),
    ]),
}


def beats_of(voice):
    return sum(beats for _, beats in voice.phrase)


def ringing_note(note, seconds, voice):
    samples = tone(note, seconds, voice.decay, voice.overtones)
    fade = int(RATE * FADE_SECONDS)
    for index in range(1, fade + 1):
        samples[-index] *= index / fade
    return samples


def render(tune):
    longest = max(beats_of(voice) for voice in tune.voices)
    # One sample more than the length, so that rounding never leaves a
    # ringing note without room.
    mix = [0.0] * (int(RATE * (longest * tune.beat_seconds + tune.ring)) + 1)
    for voice in tune.voices:
        start = 0.0
        for note, beats in voice.phrase:
            seconds = beats * tune.beat_seconds
            if note:
                offset = int(RATE * start)
                for index, sample in enumerate(ringing_note(note, seconds + tune.ring, voice)):
                    mix[offset + index] += voice.volume * sample
            start += seconds
    loudest = max(abs(sample) for sample in mix)
    return [sample * PEAK / loudest for sample in mix]


def main(folder):
    for name, tune in TUNES.items():
        write_wave(os.path.join(folder, name + ".wav"), render(tune))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, ".."))
