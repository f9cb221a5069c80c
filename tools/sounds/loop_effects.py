"""Effects the story animations play in a loop: running, walking, a gear and a lever.

Each is rendered on a looping timeline, so whatever rings past the end is heard
at the start; events are placed so that the loop point itself falls in a quiet
moment, which also keeps the very first sample of the file close to silence.
"""

import numpy as np

from dsp import (AttackDecay, Filter, PadTo, PeriodicFilter, PhaseOf, RaisedCosineRamp,
                 SampleCount, TimeAxis, WhiteNoise)
from instruments import ModalTone
from reverb import ImpulseResponse
from timeline import Timeline


def Footfall(rng, weight, brightness, softness):
    """A padded thump with a short scuff, like a small shoe on a wooden floor."""
    count = SampleCount(0.18)
    t = TimeAxis(count)
    pitch = 105.0 + 70.0 * np.exp(-t / 0.012)
    thump = np.sin(PhaseOf(pitch, count)) * AttackDecay(count, 0.003 * softness, 0.028 * softness)
    scuff = Filter(WhiteNoise(rng, count), "bandpass", 900.0 * brightness, q=0.9)
    scuff *= AttackDecay(count, 0.002 * softness, 0.022 * softness)
    grit = Filter(WhiteNoise(rng, count), "bandpass", 3200.0 * brightness, q=1.2)
    grit *= AttackDecay(count, 0.0015, 0.006)
    return weight * Filter(0.7 * thump + 0.5 * scuff + 0.12 * grit, "lowpass", 7000.0)


def Steps(rng, stepSeconds, stepCount, bHeelAndToe, softness):
    timeline = Timeline(stepSeconds * stepCount, bLoop=True)
    for step in range(stepCount):
        at = 0.03 + step * stepSeconds + rng.uniform(-0.006, 0.006)
        pan = 0.12 if step % 2 else -0.12
        weight = rng.uniform(0.85, 1.0)
        timeline.Add(Footfall(rng, weight, rng.uniform(0.9, 1.1), softness), at, pan=pan, send=0.12)
        if bHeelAndToe:
            timeline.Add(Footfall(rng, weight * 0.45, 1.35, softness * 0.8), at + 0.07, pan=pan,
                         send=0.12)
    return timeline.Render(ImpulseResponse(rng, 0.35, predelay=0.004, brightness=0.8))


def Run(rng):
    """Four quick light steps (about 180 a minute)."""
    return Steps(rng, 0.33, 4, bHeelAndToe=False, softness=0.9)


def Foot(rng):
    """Four unhurried steps, each a heel then a softer toe."""
    return Steps(rng, 0.5, 4, bHeelAndToe=True, softness=1.2)


def GearTick(rng, frequency, weight):
    count = SampleCount(0.06)
    tick = ModalTone(frequency, count, [(1.0, 1.0, 0.009), (1.47, 0.55, 0.007), (2.31, 0.3, 0.004)],
                     attack=0.0005)
    click = Filter(WhiteNoise(rng, count), "bandpass", 4200.0, q=1.5) * AttackDecay(count, 0.0005, 0.0015)
    return weight * (tick + 0.3 * click)


def Gear(rng):
    """An escapement ticking eight times a second over a soft whirr that pulses with the teeth."""
    seconds, ticks = 1.0, 8
    period = seconds / ticks
    timeline = Timeline(seconds, bLoop=True)
    for index in range(ticks):
        bTick = index % 2 == 0
        at = 0.012 + index * period
        timeline.Add(GearTick(rng, 2100.0 if bTick else 1650.0, 0.8 if bTick else 0.65), at,
                     pan=0.1 if bTick else -0.1, send=0.2)
        if index % 4 == 0:
            count = SampleCount(0.1)
            knock = ModalTone(190.0, count, [(1.0, 1.0, 0.02), (2.6, 0.3, 0.008)], attack=0.001)
            timeline.Add(knock, at, gain=0.35, send=0.2)
    count = SampleCount(seconds)
    whirr = PeriodicFilter(PeriodicFilter(WhiteNoise(rng, count), "bandpass", 380.0, q=3.0), "lowpass", 1500.0)
    whirr *= np.sin(np.pi * TimeAxis(count) / period) ** 2
    timeline.Add(whirr, 0.0, gain=0.06)
    return timeline.Render(ImpulseResponse(rng, 0.3, predelay=0.003))


def RatchetClick(rng, weight):
    count = SampleCount(0.07)
    click = ModalTone(1850.0, count, [(1.0, 1.0, 0.006), (1.63, 0.6, 0.005), (2.8, 0.3, 0.003)],
                      attack=0.0004)
    thunk = ModalTone(260.0, count, [(1.0, 1.0, 0.018)], attack=0.001)
    return weight * (click + 0.4 * thunk)


def Creak(rng, seconds):
    """Stick-slip friction: a train of tiny bursts whose rate glides, through wooden resonances."""
    count = SampleCount(seconds)
    t = TimeAxis(count)
    rate = 60.0 + 55.0 * np.sin(np.pi * t / seconds) ** 1.5
    pulses = np.zeros(count)
    position = 0.0
    while position < seconds:
        pulses[min(SampleCount(position), count - 1)] = rng.uniform(0.6, 1.0)
        position += 1.0 / np.interp(position, t, rate) * rng.uniform(0.9, 1.1)
    wood = (Filter(pulses, "bandpass", 620.0, q=7.0) + 0.7 * Filter(pulses, "bandpass", 1350.0, q=6.0)
            + 0.3 * Filter(pulses, "bandpass", 2400.0, q=5.0))
    shape = np.sin(np.pi * t / seconds) ** 2
    return Filter(wood, "lowpass", 4000.0) * shape


def Lever(rng):
    """A lever pulled through its ratchet, a creak of the wooden arm, then the stop."""
    seconds = 1.6
    timeline = Timeline(seconds, bLoop=True)
    at = 0.03
    for index in range(9):
        timeline.Add(RatchetClick(rng, rng.uniform(0.75, 0.95)), at, pan=-0.15, send=0.2)
        at += 0.06 + 0.012 * index
    timeline.Add(Creak(rng, 0.55), 0.78, gain=2.2, pan=0.1, send=0.2)
    stopCount = SampleCount(0.12)
    stop = ModalTone(150.0, stopCount, [(1.0, 1.0, 0.025), (2.3, 0.4, 0.012), (5.1, 0.1, 0.004)],
                     attack=0.001)
    stop[-SampleCount(0.02):] *= RaisedCosineRamp(SampleCount(0.02))[::-1]
    timeline.Add(stop + 0.5 * PadTo(RatchetClick(rng, 0.6), stopCount), 1.36, gain=0.9, send=0.25)
    return timeline.Render(ImpulseResponse(rng, 0.35, predelay=0.004))
