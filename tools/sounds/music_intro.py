""""Intro": the lullaby under the prologue, played once.

A slow waltz. The first verse stays in A minor on a lone music box, the dark
night of the story; the second turns to C major and a warm flute, the bear
that keeps the child company; the last bars drift downwards into sleep.
"""

from dsp import Brightened
from instruments import ElectricPiano, Flute, Glockenspiel, Harp, MusicBox, SoftPad
from notation import BassNote, CloseVoicing, ChordTones, Note, ParsePhrase, PhraseBeats
from performance import Part, Perform, Tempo
from reverb import ImpulseResponse
from timeline import Timeline

TEMPO = Tempo(secondsPerBeat=60.0 / 76.0, beatsPerBar=3)

CHORDS = [
    "Am", "Fmaj7",
    "Am", "F", "C", "G", "Am", "F", "Dm", "E",
    "C", "G", "Am", "F", "C", "G7", "Fmaj7", "Fm",
    "Cadd9", "Cadd9",
]

FIRST_VERSE_BAR = 2
SECOND_VERSE_BAR = 10
CODA_BAR = 18

FIRST_VERSE = ("E5:1.5 D5:.5 C5:1 A4:2 C5:1 E5:1.5 G5:.5 E5:1 D5:3 "
               "C5:1.5 B4:.5 A4:1 A4:1 C5:1 F5:1 E5:1.5 D5:.5 A4:1 B4:2 G#4:1")
SECOND_VERSE = ("C5:1 E5:1 G5:1 G5:1.5 F5:.5 D5:1 E5:1.5 D5:.5 C5:1 A4:2 C5:1 "
                "E5:1.5 D5:.5 C5:1 B4:1 D5:1 F5:1 E5:3 Ab4:1.5 G4:1.5")
CODA = "C5:6"

# Broken-chord order over the four arpeggio tones, one per eighth note of the bar.
ARPEGGIO_ORDER = [0, 1, 2, 3, 2, 1]


def ArpeggioTones(symbol):
    """Root, fifth, octave and the chord's third (or its suspended fourth) above the octave."""
    _, intervals = ChordTones(symbol)
    bass = BassNote(symbol, octave=3)
    return [bass, bass + 7, bass + 12, bass + 12 + intervals[1]]


def PlayArpeggios(timeline, rng, harp):
    for bar, chord in enumerate(CHORDS[:CODA_BAR]):
        tones = ArpeggioTones(chord)
        velocity = 0.45 if bar < SECOND_VERSE_BAR else 0.55
        notes = [Note(index * 0.5, 0.5, tones[order]) for index, order in enumerate(ARPEGGIO_ORDER)]
        Perform(timeline, notes, harp, TEMPO, rng, atBar=bar, velocity=velocity, timingJitter=0.01)
    coda = ArpeggioTones(CHORDS[CODA_BAR])
    rising = coda + [tone + 12 for tone in coda] + [coda[0] + 36]
    notes = [Note(index * 0.4, 0.5, tone) for index, tone in enumerate(rising)]
    Perform(timeline, notes, harp, TEMPO, rng, atBar=CODA_BAR, velocity=0.45, timingJitter=0.01)


def PlayPad(timeline, rng, pad):
    for bar, chord in enumerate(CHORDS):
        held = 2.0 * TEMPO.beatsPerBar if bar == len(CHORDS) - 1 else TEMPO.beatsPerBar
        velocity = 0.35 if bar < SECOND_VERSE_BAR else 0.5
        for index, pitch in enumerate(CloseVoicing(chord, 62)):
            spread = Part(pad.voice, pad.gain, pan=-0.55 if index % 2 else 0.55, send=pad.send, legato=1.0)
            Perform(timeline, [Note(0.0, held, pitch)], spread, TEMPO, rng, atBar=bar, velocity=velocity)


def PlayWarmChords(timeline, rng, piano):
    """Soft piano on the downbeats of the second verse only: the room warming up."""
    for bar in range(SECOND_VERSE_BAR, CODA_BAR + 1):
        voicing = CloseVoicing(CHORDS[bar], 57)
        strokes = [Note(0.03 * index, 2.6, pitch) for index, pitch in enumerate(voicing)]
        Perform(timeline, strokes, piano, TEMPO, rng, atBar=bar, velocity=0.45)


def PlayStars(timeline, rng, glock):
    """Single high bells falling slowly through the coda, as the child drifts off."""
    falling = ["G7", "E7", "D7", "C7", "G6", "E6"]
    for index, name in enumerate(falling):
        at = CODA_BAR + 0.3 + index * 0.28
        Perform(timeline, ParsePhrase(f"{name}:1"), glock, TEMPO, rng, atBar=at,
                velocity=0.6 - 0.06 * index)


def Render(rng):
    # Each verse must fill its eight bars exactly, or the melody drifts against the chords.
    for verse, firstBar, lastBar in ((FIRST_VERSE, FIRST_VERSE_BAR, SECOND_VERSE_BAR),
                                     (SECOND_VERSE, SECOND_VERSE_BAR, CODA_BAR)):
        assert PhraseBeats(verse) == (lastBar - firstBar) * TEMPO.beatsPerBar
    timeline = Timeline(TEMPO.BarSeconds(len(CHORDS)), bLoop=False)
    musicBox = Part(MusicBox, 0.5, pan=0.1, send=0.5)
    flute = Part(lambda f, held, velocity: Flute(f, held, velocity, rng), 0.45, pan=-0.05, send=0.45)
    Perform(timeline, ParsePhrase(FIRST_VERSE), musicBox, TEMPO, rng, atBar=FIRST_VERSE_BAR, velocity=0.8)
    Perform(timeline, ParsePhrase(SECOND_VERSE), flute, TEMPO, rng, atBar=SECOND_VERSE_BAR, velocity=0.75)
    Perform(timeline, ParsePhrase(SECOND_VERSE), Part(MusicBox, 0.16, pan=0.25, send=0.6), TEMPO, rng,
            atBar=SECOND_VERSE_BAR, velocity=0.5, transpose=12)
    Perform(timeline, ParsePhrase(CODA), flute, TEMPO, rng, atBar=CODA_BAR, velocity=0.55)
    PlayArpeggios(timeline, rng, Part(Harp, 0.3, pan=-0.2, send=0.4))
    PlayPad(timeline, rng, Part(lambda f, held, velocity: SoftPad(f, held, velocity, attack=1.2, release=2.5),
                                0.2, send=0.55))
    PlayWarmChords(timeline, rng, Part(ElectricPiano, 0.12, pan=0.2, send=0.4, legato=1.0))
    PlayStars(timeline, rng, Part(Glockenspiel, 0.12, pan=0.35, send=0.7))
    return Brightened(timeline.Render(ImpulseResponse(rng, 3.2)), bLoop=False)
