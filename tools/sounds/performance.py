"""Plays written notes onto a timeline with a light human touch."""

from dataclasses import dataclass

from dsp import MidiToHz


@dataclass
class Part:
    """How one instrument sits in the mix."""
    voice: object
    gain: float
    pan: float = 0.0
    send: float = 0.2
    legato: float = 0.95


@dataclass
class Tempo:
    secondsPerBeat: float
    beatsPerBar: int

    def BarSeconds(self, bar):
        return bar * self.beatsPerBar * self.secondsPerBeat


def Perform(timeline, notes, part, tempo, rng, atBar=0, velocity=0.8, transpose=0, timingJitter=0.006):
    """Notes are timed in beats from atBar; small timing and velocity variations keep it from sounding mechanical."""
    offset = tempo.BarSeconds(atBar)
    for note in notes:
        at = max(0.0, offset + note.startBeat * tempo.secondsPerBeat + rng.normal(0.0, timingJitter))
        held = note.beats * tempo.secondsPerBeat * part.legato
        played = part.voice(MidiToHz(note.midi + transpose), held, velocity * rng.uniform(0.9, 1.0))
        timeline.Add(played, at, gain=part.gain, pan=part.pan, send=part.send)
