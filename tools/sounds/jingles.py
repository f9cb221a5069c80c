"""The musical effects: solved, failed and the illustration reveal.

They are in F major, the key of the hub music, so that they never clash with
the music still playing underneath.
"""

import numpy as np

from dsp import (FittedTo, Filter, MidiToHz, SampleCount, SweptBandpass, TimeAxis,
                 WhiteNoise)
from instruments import ElectricPiano, Glockenspiel, Mallet, MusicBox, SoftPad
from notation import ParseNote
from reverb import ImpulseResponse
from timeline import Timeline

SPARKLE_NOTES = ["F6", "G6", "A6", "C7", "D7", "F7", "G7", "A7"]


def AddSparkles(timeline, rng, count, fromSeconds, toSeconds, gain):
    """Random high bell pings, fading as they go, scattered across the stereo field."""
    times = np.sort(rng.uniform(fromSeconds, toSeconds, count))
    for index, at in enumerate(times):
        note = MidiToHz(ParseNote(SPARKLE_NOTES[rng.integers(len(SPARKLE_NOTES))]))
        fading = 1.0 - 0.7 * index / max(count - 1, 1)
        timeline.Add(Glockenspiel(note, 0.1, 1.0), at, gain=gain * fading * rng.uniform(0.6, 1.0),
                     pan=rng.uniform(-0.7, 0.7), send=0.8)


def Clear(rng):
    """A rising arpeggio that lands on a bright chord, with sparkle around it."""
    timeline = Timeline(2.3, bLoop=False)
    arpeggio = ["C5", "F5", "A5", "C6"]
    for index, name in enumerate(arpeggio):
        frequency = MidiToHz(ParseNote(name))
        at = index * 0.085
        pan = -0.3 + 0.2 * index
        timeline.Add(Mallet(frequency, 0.2, 0.9), at, gain=0.8, pan=pan, send=0.25)
        timeline.Add(MusicBox(frequency * 2.0, 0.2, 0.6), at, gain=0.35, pan=pan, send=0.4)
    landing = 4 * 0.085 + 0.03
    for name in ["F4", "A4", "C5", "F5"]:
        timeline.Add(ElectricPiano(MidiToHz(ParseNote(name)), 1.3, 0.55), landing, gain=0.3, send=0.3)
    timeline.Add(MusicBox(MidiToHz(ParseNote("F6")), 0.5, 0.9), landing, gain=0.55, send=0.5)
    AddSparkles(timeline, rng, 9, landing + 0.08, 1.5, 0.22)
    return FittedTo(timeline.Render(ImpulseResponse(rng, 1.4)), 2.3, 0.6)


def Fail(rng):
    """Down a D minor arpeggio on a mellow piano, the last note sinking a little: sad but kind."""
    timeline = Timeline(1.4, bLoop=False)
    steps = [("A4", 0.0, 0.22), ("F4", 0.2, 0.22), ("E4", 0.4, 0.22), ("D4", 0.6, 0.6)]
    for index, (name, at, held) in enumerate(steps):
        frequency = MidiToHz(ParseNote(name))
        timeline.Add(ElectricPiano(frequency, held, 0.7, brightness=0.55), at, gain=0.8,
                     pan=0.15 - 0.1 * index, send=0.3)
        timeline.Add(Mallet(frequency / 2.0, held, 0.5), at, gain=0.25, send=0.2)
    for name in ["D3", "A3", "F4"]:
        timeline.Add(SoftPad(MidiToHz(ParseNote(name)), 0.5, 0.5, attack=0.25, release=0.5), 0.6,
                     gain=0.35, send=0.4)
    return FittedTo(timeline.Render(ImpulseResponse(rng, 1.2)), 1.4, 0.35)


def GetIllust(rng):
    """A fast rising run of bells into a held chord, with a breathy swell and sparkles on top."""
    seconds = 1.9
    timeline = Timeline(seconds, bLoop=False)
    run = ["C5", "D5", "F5", "G5", "A5", "C6", "D6", "F6", "G6", "A6", "C7", "D7", "F7"]
    for index, name in enumerate(run):
        at = 0.6 * (index / len(run)) ** 0.85
        timeline.Add(Glockenspiel(MidiToHz(ParseNote(name)), 0.1, 0.8), at, gain=0.35,
                     pan=-0.6 + 1.2 * index / (len(run) - 1), send=0.6)
    bloom = 0.62
    for name in ["F6", "A6", "C7"]:
        timeline.Add(MusicBox(MidiToHz(ParseNote(name)), 0.5, 0.8), bloom, gain=0.3, send=0.7)
    for name in ["F3", "C4", "E4", "G4", "A4"]:
        timeline.Add(SoftPad(MidiToHz(ParseNote(name)), 0.7, 0.6, attack=0.35, release=0.8), 0.25,
                     gain=0.3, pan=rng.uniform(-0.4, 0.4), send=0.5)
    count = SampleCount(0.9)
    t = TimeAxis(count)
    centre = 600.0 * (8000.0 / 600.0) ** (t / t[-1])
    whoosh = SweptBandpass(WhiteNoise(rng, count), centre, q=2.0) * np.sin(np.pi * t / t[-1]) ** 2
    timeline.Add(Filter(whoosh, "lowpass", 9000.0), 0.0, gain=0.12, send=0.6)
    AddSparkles(timeline, rng, 10, bloom + 0.1, 1.5, 0.2)
    return FittedTo(timeline.Render(ImpulseResponse(rng, 1.8)), seconds, 0.5)
