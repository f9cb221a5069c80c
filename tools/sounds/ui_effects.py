"""Short interface sounds: button, cell select, tutorial popup and page swipe.

These are heard hundreds of times, so they stay soft, short and low in harsh
upper-mid energy; each one is a single clear event.
"""

import numpy as np

from dsp import (AttackDecay, FittedTo, Filter, Pan, PhaseOf, SampleCount, SweptBandpass,
                 TimeAxis, WhiteNoise)
from instruments import Glockenspiel, ModalTone
from timeline import Timeline


def Button(rng):
    """A rounded pop: a quick downward pitch bend on a sine, over a small wooden body."""
    count = SampleCount(0.1)
    t = TimeAxis(count)
    pitch = 480.0 + 520.0 * np.exp(-t / 0.012)
    pop = np.sin(PhaseOf(pitch, count)) * AttackDecay(count, 0.0015, 0.022)
    body = ModalTone(760.0, count, [(1.0, 1.0, 0.025), (2.37, 0.3, 0.01)], attack=0.001)
    tap = Filter(WhiteNoise(rng, count), "bandpass", 2600.0, q=1.2) * AttackDecay(count, 0.0004, 0.003)
    return FittedTo(pop + 0.35 * body + 0.12 * tap, 0.1, 0.03)


def PixelSelect(rng):
    """A tiny glassy tick; short and not too high so a fast drag over many cells stays pleasant."""
    count = SampleCount(0.06)
    tick = ModalTone(1568.0, count, [(1.0, 1.0, 0.011), (2.0, 0.18, 0.005), (2.98, 0.06, 0.003)],
                     attack=0.0008)
    body = ModalTone(784.0, count, [(1.0, 1.0, 0.012)], attack=0.001)
    return FittedTo(tick + 0.35 * body, 0.06, 0.02)


def HowToPopup(rng):
    """A soft upward pop followed by two bell notes, like a card turning over."""
    timeline = Timeline(0.45, bLoop=False)
    count = SampleCount(0.08)
    t = TimeAxis(count)
    pitch = 420.0 + 380.0 * (1.0 - np.exp(-t / 0.02))
    timeline.Add(np.sin(PhaseOf(pitch, count)) * AttackDecay(count, 0.003, 0.02), 0.0, gain=0.45)
    timeline.Add(Glockenspiel(1046.5, 0.2, 0.7), 0.025, pan=-0.15)
    timeline.Add(Glockenspiel(1396.9, 0.2, 0.55), 0.095, pan=0.15)
    return FittedTo(timeline.Render(), 0.45, 0.18)


def Whip(rng):
    """A swish of band-passed noise whose centre rises and falls, moving across the stereo field."""
    seconds = 0.3
    count = SampleCount(seconds)
    t = TimeAxis(count)
    rise = np.clip(t / 0.13, 0.0, 1.0)
    centre = 380.0 * (2800.0 / 380.0) ** rise * np.where(t > 0.13, np.exp(-(t - 0.13) / 0.25), 1.0)
    envelope = np.where(t < 0.12, (t / 0.12) ** 2, np.exp(-(t - 0.12) / 0.045))
    swish = SweptBandpass(SweptBandpass(WhiteNoise(rng, count), centre, q=1.4), centre, q=1.4) * envelope
    air = Filter(WhiteNoise(rng, count), "lowpass", 900.0) * envelope * 0.25
    mono = Filter(swish + air, "lowpass", 6500.0)
    return FittedTo(Pan(mono, np.linspace(-0.45, 0.45, count)), seconds, 0.04)
