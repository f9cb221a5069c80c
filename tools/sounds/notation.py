"""A compact way to write tunes and chords in the score files.

A phrase is a string of "note:beats" words, e.g. "C5:1 A4:.5 r:1.5 F#4:2", with
"r" for a rest. A chord is a root and a quality, e.g. "F", "Am7", "Bbmaj7", "C7sus".
"""

from dataclasses import dataclass

NOTE_OFFSETS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}

CHORD_INTERVALS = {
    "": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10),
    "maj7": (0, 4, 7, 11), "7sus": (0, 5, 7, 10), "add9": (0, 4, 7, 14),
}


@dataclass
class Note:
    startBeat: float
    beats: float
    midi: int


def PitchClass(name):
    """Pitch class of a note name without octave, e.g. "Bb" -> 10."""
    offset = NOTE_OFFSETS[name[0]]
    for accidental in name[1:]:
        offset += 1 if accidental == "#" else -1
    return offset % 12


def ParseNote(word):
    """"C#5" -> 73 (middle C is C4 = 60)."""
    return 12 * (int(word[-1]) + 1) + NOTE_OFFSETS[word[0]] + word[1:-1].count("#") - word[1:-1].count("b")


def ParsePhrase(text, startBeat=0.0):
    notes = []
    beat = startBeat
    for word in text.split():
        pitch, length = word.split(":")
        if pitch != "r":
            notes.append(Note(beat, float(length), ParseNote(pitch)))
        beat += float(length)
    return notes


def PhraseBeats(text):
    return sum(float(word.split(":")[1]) for word in text.split())


def ChordTones(symbol):
    """Root pitch class and the chord's intervals above it."""
    rootLength = 2 if len(symbol) > 1 and symbol[1] in "#b" else 1
    root = PitchClass(symbol[:rootLength])
    return root, CHORD_INTERVALS[symbol[rootLength:]]


def CloseVoicing(symbol, centre):
    """Each chord tone in the octave nearest to centre, so that chords move smoothly."""
    root, intervals = ChordTones(symbol)
    voiced = []
    for interval in intervals:
        pitchClass = (root + interval) % 12
        candidate = centre - ((centre - pitchClass) % 12)
        if centre - candidate > 6:
            candidate += 12
        voiced.append(candidate)
    return sorted(set(voiced))


def BassNote(symbol, octave=2):
    root, _ = ChordTones(symbol)
    return 12 * (octave + 1) + root
