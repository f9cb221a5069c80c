""""Main": the looping piece under the hub and the puzzle screen.

F major, 96 beats a minute, 32 bars (80 s) in the form A A' B A''. The last bar
is a dominant with a pick-up into the first bar, so the loop goes round the way
a repeat sign would, with no pause.
"""

from dsp import Brightened, SampleCount
from instruments import (Bass, ElectricPiano, Flute, Glockenspiel, Mallet, MusicBox, RimClick, Shaker,
                         SoftKick, SoftPad)
from notation import BassNote, CloseVoicing, Note, ParsePhrase, PhraseBeats
from performance import Part, Perform, Tempo
from reverb import ImpulseResponse
from timeline import Timeline

TEMPO = Tempo(secondsPerBeat=60.0 / 96.0, beatsPerBar=4)

CHORDS = [
    "F", "Am", "Bb", "C", "F", "Dm", "Gm7", "C7",
    "F", "Am", "Bb", "C", "Dm", "Bb", "C", "F",
    "Bbmaj7", "C", "Am7", "Dm7", "Gm7", "C", "Fmaj7", "C7",
    "F", "Am", "Bb", "C", "Dm", "Gm7", "C7sus", "C7",
]

MELODY = [
    "C5:1 A4:.5 C5:.5 F5:1.5 E5:.5", "E5:1 C5:1 A4:2",
    "D5:1 Bb4:.5 D5:.5 F5:1.5 D5:.5", "E5:1 D5:.5 C5:.5 G4:2",
    "C5:1 A4:.5 C5:.5 F5:1 G5:1", "A5:1.5 G5:.5 F5:1 D5:1",
    "Bb4:1 D5:1 F5:1 E5:.5 D5:.5", "E5:1.5 D5:.5 C5:2",

    "C5:1 A4:.5 C5:.5 F5:1.5 E5:.5", "E5:1 C5:1 A4:2",
    "D5:1 Bb4:.5 D5:.5 F5:1.5 D5:.5", "E5:1 D5:.5 C5:.5 G4:2",
    "F5:1 E5:.5 D5:.5 A4:2", "Bb4:1 C5:.5 D5:.5 F5:1 D5:1",
    "C5:1.5 D5:.5 E5:1 G5:1", "F5:3 r:1",

    "D5:1 F5:1 A5:2", "G5:1 E5:1 C5:2",
    "C5:1 E5:1 G5:1.5 E5:.5", "F5:2 D5:2",
    "Bb4:1 D5:1 F5:1 G5:1", "E5:1.5 F5:.5 G5:2",
    "A5:1 G5:.5 F5:.5 E5:1 C5:1", "E5:2 D5:1 Bb4:1",

    "C5:1 A4:.5 C5:.5 F5:1.5 E5:.5", "E5:1 C5:1 A4:2",
    "D5:1 Bb4:.5 D5:.5 F5:1.5 D5:.5", "E5:1 D5:.5 C5:.5 G4:2",
    "A5:1.5 G5:.5 F5:1 D5:1", "Bb4:1 D5:1 F5:1 E5:.5 D5:.5",
    "C5:2 Bb4:1 A4:1", "G4:2 r:1 A4:.5 Bb4:.5",
]

SECTION_BARS = {"A": range(0, 8), "A2": range(8, 16), "B": range(16, 24), "A3": range(24, 32)}

# (beat, beats held, velocity) of the piano's chord strokes in a bar.
COMP_PATTERN = [(0.0, 1.4, 0.62), (1.5, 0.9, 0.45), (3.0, 0.9, 0.5)]
HELD_PATTERN = [(0.0, 3.8, 0.5)]


def SectionOf(bar):
    return next(name for name, bars in SECTION_BARS.items() if bar in bars)


def LowBass(symbol):
    """Keeps the bass between E2 and D#3, low enough to be warm but still heard on small speakers."""
    note = BassNote(symbol)
    return note + 12 if note < 40 else note


def PlayMelody(timeline, rng, parts):
    for bar, phrase in enumerate(MELODY):
        section = SectionOf(bar)
        notes = ParsePhrase(phrase)
        if section == "B":
            Perform(timeline, notes, parts["flute"], TEMPO, rng, atBar=bar, velocity=0.75)
            continue
        Perform(timeline, notes, parts["mallet"], TEMPO, rng, atBar=bar, velocity=0.8)
        if section == "A2":
            Perform(timeline, notes, parts["musicBox"], TEMPO, rng, atBar=bar, velocity=0.5, transpose=12)
        if section == "A3":
            Perform(timeline, notes, parts["flute"], TEMPO, rng, atBar=bar, velocity=0.4, transpose=-12)


def PlayHarmony(timeline, rng, parts):
    for bar, chord in enumerate(CHORDS):
        section = SectionOf(bar)
        voicing = CloseVoicing(chord, 60)
        for beat, held, velocity in HELD_PATTERN if section == "B" else COMP_PATTERN:
            strokes = [Note(beat + 0.012 * index, held, pitch) for index, pitch in enumerate(voicing)]
            Perform(timeline, strokes, parts["piano"], TEMPO, rng, atBar=bar, velocity=velocity)
        padVelocity = 0.55 if section == "B" else 0.3
        for index, pitch in enumerate(CloseVoicing(chord, 64)):
            pad = Part(parts["pad"].voice, parts["pad"].gain, pan=-0.5 if index % 2 else 0.5,
                       send=parts["pad"].send, legato=1.0)
            Perform(timeline, [Note(0.0, TEMPO.beatsPerBar, pitch)], pad, TEMPO, rng, atBar=bar,
                    velocity=padVelocity)
        root = LowBass(chord)
        line = [Note(0.0, 1.8, root), Note(2.0, 0.9, root + 7), Note(3.0, 0.9, root)]
        if section == "B":
            line = [Note(0.0, 2.8, root), Note(3.0, 0.9, root + 7)]
        Perform(timeline, line, parts["bass"], TEMPO, rng, atBar=bar, velocity=0.75)


def PlayRhythm(timeline, rng):
    kick = Part(lambda f, held, velocity: SoftKick(velocity), 0.55, send=0.05)
    rim = Part(lambda f, held, velocity: RimClick(velocity, rng), 0.18, pan=-0.2, send=0.2)
    shaker = Part(lambda f, held, velocity: Shaker(velocity, rng), 0.3, pan=0.35, send=0.15)
    for bar in range(len(CHORDS)):
        section = SectionOf(bar)
        kicks = [0.0] if section == "B" else [0.0, 2.5]
        Perform(timeline, [Note(beat, 0.5, 0) for beat in kicks], kick, TEMPO, rng, atBar=bar, velocity=0.8)
        if section in ("A2", "A3"):
            Perform(timeline, [Note(1.0, 0.5, 0), Note(3.0, 0.5, 0)], rim, TEMPO, rng, atBar=bar)
        for eighth in range(8):
            bOffBeat = eighth % 2 == 1
            if section == "A" and not bOffBeat:
                continue
            Perform(timeline, [Note(eighth * 0.5, 0.25, 0)], shaker, TEMPO, rng, atBar=bar,
                    velocity=0.6 if bOffBeat else 0.32, timingJitter=0.004)


def PlaySparkles(timeline, rng):
    """A little bell figure at the end of each phrase, answering the melody."""
    glock = Part(Glockenspiel, 0.16, pan=0.3, send=0.5)
    figure = ParsePhrase("C6:.5 F6:.5 A6:1")
    for bar in (7, 15, 23):
        Perform(timeline, figure, glock, TEMPO, rng, atBar=bar + 0.5, velocity=0.7)


def Render(rng):
    # A bar written one beat short would shift every later bar; catch it here rather than by ear.
    assert all(PhraseBeats(phrase) == TEMPO.beatsPerBar for phrase in MELODY)
    assert len(MELODY) == len(CHORDS)
    timeline = Timeline(TEMPO.BarSeconds(len(CHORDS)), bLoop=True)
    parts = {
        "mallet": Part(Mallet, 0.55, pan=0.05, send=0.3),
        "musicBox": Part(MusicBox, 0.25, pan=0.2, send=0.45),
        "flute": Part(lambda f, held, velocity: Flute(f, held, velocity, rng), 0.4, pan=-0.05, send=0.35),
        "piano": Part(ElectricPiano, 0.26, pan=-0.25, send=0.25, legato=1.0),
        "pad": Part(SoftPad, 0.25, send=0.45),
        "bass": Part(Bass, 0.2, send=0.05),
    }
    PlayMelody(timeline, rng, parts)
    PlayHarmony(timeline, rng, parts)
    PlayRhythm(timeline, rng)
    PlaySparkles(timeline, rng)
    audio = timeline.Render(ImpulseResponse(rng, 1.8))
    assert len(audio) == SampleCount(TEMPO.BarSeconds(len(CHORDS)))
    return Brightened(audio, bLoop=True)
