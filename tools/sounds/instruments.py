"""The voices the music and the effects are played on.

Each voice takes a frequency in Hz, how long the note is held in seconds and a
velocity in 0..1, and returns a mono signal that already includes its own ring
or release, so callers can simply add it at the note's start time.
"""

import numpy as np

from dsp import (AttackDecay, Adsr, Filter, PhaseOf, SampleCount, Sine, TimeAxis,
                 WhiteNoise, HIGHEST_PARTIAL_HZ)


def ModalTone(frequency, count, modes, attack=0.002):
    """Sum of decaying sine modes (ratio to the fundamental, amplitude, decay time)."""
    tone = np.zeros(count)
    for ratio, amplitude, tau in modes:
        if frequency * ratio >= HIGHEST_PARTIAL_HZ:
            continue
        tone += amplitude * Sine(frequency * ratio, count) * AttackDecay(count, attack, tau)
    return tone


def PitchScaledTau(frequency, tau, reference=440.0, exponent=0.5):
    """Higher notes of real struck instruments die away sooner."""
    return tau * (reference / frequency) ** exponent


def MusicBox(frequency, held, velocity):
    ring = PitchScaledTau(frequency, 1.1)
    count = SampleCount(ring * 5.0)
    modes = [(1.0, 1.0, ring), (2.0, 0.18, ring * 0.35), (4.17, 0.09, ring * 0.12),
             (6.95, 0.035, ring * 0.05)]
    return velocity * ModalTone(frequency, count, modes, attack=0.0015)


def Glockenspiel(frequency, held, velocity):
    ring = PitchScaledTau(frequency, 1.0, reference=1046.5)
    count = SampleCount(ring * 5.0)
    modes = [(1.0, 1.0, ring), (2.76, 0.25, ring * 0.25), (5.40, 0.08, ring * 0.08)]
    return velocity * ModalTone(frequency, count, modes, attack=0.001)


def Mallet(frequency, held, velocity):
    """A soft marimba-like bar: the fourth harmonic is what marimba bars are tuned to."""
    ring = PitchScaledTau(frequency, 0.55)
    count = SampleCount(ring * 5.0 + 0.05)
    modes = [(1.0, 1.0, ring), (3.93, 0.16 * velocity, ring * 0.18),
             (9.2, 0.035 * velocity, ring * 0.05)]
    return velocity * ModalTone(frequency, count, modes, attack=0.003)


def ElectricPiano(frequency, held, velocity, brightness=1.0):
    """Two-operator FM: a modulator at the carrier's frequency whose depth fades gives the bark then the warm hum."""
    release = 0.25
    count = SampleCount(held + release)
    t = TimeAxis(count)
    index = brightness * velocity * (1.4 * np.exp(-t / 0.3) + 0.25)
    modulator = index * np.sin(PhaseOf(frequency, count))
    carrier = np.sin(PhaseOf(frequency, count) + modulator)
    carrier += 0.06 * velocity * Sine(frequency * 4.0, count) * np.exp(-t / 0.06)
    decay = PitchScaledTau(frequency, 2.2, reference=261.6)
    envelope = Adsr(count, 0.004, decay, 0.0, release, held)
    return velocity * carrier * envelope


def PeriodicTone(frequency, count, amplitudes, phases):
    """A steady harmonic tone read from a one-cycle table: far cheaper than summing sines per sample."""
    tableSize = 4096
    cycle = np.arange(tableSize + 1) / tableSize
    harmonics = np.arange(1, len(amplitudes) + 1)
    table = np.sum(amplitudes[:, None] * np.sin(2.0 * np.pi * harmonics[:, None] * cycle + phases[:, None]), axis=0)
    position = (frequency * TimeAxis(count)) % 1.0
    return np.interp(position * tableSize, np.arange(tableSize + 1), table)


def SoftPad(frequency, held, velocity, attack=0.6, release=1.4):
    """Three slightly detuned voices with a rounded saw spectrum; warm and slow."""
    count = SampleCount(held + release)
    t = TimeAxis(count)
    tone = np.zeros(count)
    for detuneCents, phase in ((-7.0, 0.0), (0.0, 1.3), (6.0, 2.6)):
        voiceFrequency = frequency * 2.0 ** (detuneCents / 1200.0)
        harmonics = np.arange(1, int(min(7000.0, HIGHEST_PARTIAL_HZ) / voiceFrequency) + 1)
        amplitudes = np.exp(-harmonics * voiceFrequency / 1400.0) / harmonics
        tone += PeriodicTone(voiceFrequency, count, amplitudes, phase * harmonics)
    breathing = 1.0 + 0.06 * np.sin(2.0 * np.pi * 0.35 * t)
    envelope = Adsr(count, attack, 1.0, 1.0, release, held)
    return velocity * tone * breathing * envelope / 3.0


def Flute(frequency, held, velocity, rng):
    """A breathy sine lead; the vibrato comes in late, as a player would do it."""
    release = 0.18
    count = SampleCount(held + release)
    t = TimeAxis(count)
    vibratoDepth = 0.0035 * np.clip((t - 0.25) / 0.4, 0.0, 1.0)
    pitch = frequency * (1.0 + vibratoDepth * np.sin(2.0 * np.pi * 5.2 * t))
    phase = PhaseOf(pitch, count)
    tone = np.sin(phase) + 0.16 * np.sin(2 * phase) + 0.05 * np.sin(3 * phase)
    breath = Filter(WhiteNoise(rng, count), "bandpass", frequency * 2.0, q=2.5) * 0.05
    breath += Filter(WhiteNoise(rng, count), "lowpass", 5000.0) * 0.006
    envelope = Adsr(count, 0.07, 0.4, 0.85, release, held)
    return velocity * (tone + breath) * envelope


def Bass(frequency, held, velocity):
    release = 0.12
    count = SampleCount(held + release)
    t = TimeAxis(count)
    phase = PhaseOf(frequency, count)
    tone = np.sin(phase) + 0.22 * np.sin(2 * phase) * np.exp(-t / 0.25) + 0.06 * np.sin(3 * phase)
    envelope = Adsr(count, 0.008, 0.9, 0.55, release, held)
    return velocity * tone * envelope


def Harp(frequency, held, velocity):
    """Plucked string: plucking near the end of the string keeps the partials gentle."""
    ring = PitchScaledTau(frequency, 1.6, exponent=0.4)
    count = SampleCount(ring * 4.0)
    modes = []
    for harmonic in range(1, 13):
        pluckWeight = abs(np.sin(np.pi * harmonic * 0.13)) / harmonic ** 1.2
        modes.append((float(harmonic), pluckWeight, ring / (1.0 + 0.45 * (harmonic - 1))))
    tone = ModalTone(frequency, count, modes, attack=0.002)
    return velocity * tone / max(np.max(np.abs(tone)), 1e-9)


def SoftKick(velocity):
    count = SampleCount(0.4)
    t = TimeAxis(count)
    pitch = 58.0 + 75.0 * np.exp(-t / 0.035)
    return velocity * np.sin(PhaseOf(pitch, count)) * AttackDecay(count, 0.003, 0.13)


def Shaker(velocity, rng):
    count = SampleCount(0.12)
    grains = Filter(Filter(WhiteNoise(rng, count), "highpass", 4500.0), "lowpass", 9500.0)
    return velocity * 0.5 * grains * AttackDecay(count, 0.01, 0.028)


def RimClick(velocity, rng):
    """A soft wooden knock rather than a hard snare rim."""
    count = SampleCount(0.12)
    body = ModalTone(820.0, count, [(1.0, 1.0, 0.03), (1.58, 0.5, 0.018), (2.93, 0.2, 0.01)],
                     attack=0.001)
    knock = Filter(WhiteNoise(rng, count), "bandpass", 2200.0, q=1.5) * AttackDecay(count, 0.0005, 0.006)
    return velocity * (body + 0.25 * knock)
