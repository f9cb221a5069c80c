"""Signal building blocks shared by the instruments, the effects and the mastering.

Everything works on float64 numpy arrays at SAMPLE_RATE; mono signals are 1-D,
stereo signals have shape (n, 2).
"""

import numpy as np
from scipy import signal as scipySignal

SAMPLE_RATE = 44100

# Partials above this are dropped instead of being allowed to fold back as aliases.
HIGHEST_PARTIAL_HZ = 0.45 * SAMPLE_RATE


def SampleCount(seconds):
    return max(0, int(round(seconds * SAMPLE_RATE)))


def TimeAxis(count):
    return np.arange(count) / SAMPLE_RATE


def MidiToHz(note):
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


def DbToGain(db):
    return 10.0 ** (db / 20.0)


def GainToDb(gain):
    return 20.0 * np.log10(max(gain, 1e-12))


def PhaseOf(frequency, count):
    """Running phase in radians; frequency may be a constant or a per-sample array."""
    if np.isscalar(frequency):
        return 2.0 * np.pi * frequency * TimeAxis(count)
    increments = 2.0 * np.pi * np.asarray(frequency, dtype=float) / SAMPLE_RATE
    return np.concatenate(([0.0], np.cumsum(increments[:-1])))


def Sine(frequency, count, phase=0.0):
    return np.sin(PhaseOf(frequency, count) + phase)


def RaisedCosineRamp(count):
    if count <= 0:
        return np.zeros(0)
    return 0.5 - 0.5 * np.cos(np.pi * (np.arange(count) + 0.5) / count)


def AttackDecay(count, attack, decayTau):
    """A smooth attack followed by an exponential fall; the usual shape of a struck sound."""
    envelope = np.exp(-np.maximum(TimeAxis(count) - attack, 0.0) / decayTau)
    attackCount = min(SampleCount(attack), count)
    envelope[:attackCount] *= RaisedCosineRamp(attackCount)
    return envelope


def Adsr(count, attack, decay, sustain, release, heldSeconds):
    """Classic sustained-note envelope; the release starts after heldSeconds."""
    t = TimeAxis(count)
    envelope = np.where(t < attack, t / max(attack, 1e-9),
                        sustain + (1.0 - sustain) * np.exp(-(t - attack) / max(decay, 1e-9)))
    envelope = np.where(t < attack, 0.5 - 0.5 * np.cos(np.pi * envelope), envelope)
    releaseStart = SampleCount(heldSeconds)
    if releaseStart < count:
        levelAtRelease = envelope[releaseStart]
        tail = TimeAxis(count - releaseStart)
        envelope[releaseStart:] = levelAtRelease * np.exp(-tail / max(release / 5.0, 1e-9))
    return envelope


def ApplyFades(audio, fadeInSeconds, fadeOutSeconds):
    """Raised-cosine fades so that a file never starts or stops on a step."""
    faded = np.array(audio, dtype=float, copy=True)
    inCount = min(SampleCount(fadeInSeconds), len(faded))
    outCount = min(SampleCount(fadeOutSeconds), len(faded))
    ramp = RaisedCosineRamp(inCount)
    faded[:inCount] = (faded[:inCount].T * ramp).T
    ramp = RaisedCosineRamp(outCount)[::-1]
    if outCount:
        faded[-outCount:] = (faded[-outCount:].T * ramp).T
    return faded


def WhiteNoise(rng, count):
    return rng.standard_normal(count)


def Biquad(kind, frequency, q, gainDb=0.0):
    """Coefficients from the well-known audio EQ cookbook formulas."""
    w0 = 2.0 * np.pi * min(frequency, 0.49 * SAMPLE_RATE) / SAMPLE_RATE
    alpha = np.sin(w0) / (2.0 * q)
    cosW0 = np.cos(w0)
    amplitude = 10.0 ** (gainDb / 40.0)
    if kind == "lowpass":
        b = [(1 - cosW0) / 2, 1 - cosW0, (1 - cosW0) / 2]
        a = [1 + alpha, -2 * cosW0, 1 - alpha]
    elif kind == "highpass":
        b = [(1 + cosW0) / 2, -(1 + cosW0), (1 + cosW0) / 2]
        a = [1 + alpha, -2 * cosW0, 1 - alpha]
    elif kind == "bandpass":
        b = [alpha, 0.0, -alpha]
        a = [1 + alpha, -2 * cosW0, 1 - alpha]
    elif kind == "highshelf":
        root = 2.0 * np.sqrt(amplitude) * alpha
        b = [amplitude * ((amplitude + 1) + (amplitude - 1) * cosW0 + root),
             -2 * amplitude * ((amplitude - 1) + (amplitude + 1) * cosW0),
             amplitude * ((amplitude + 1) + (amplitude - 1) * cosW0 - root)]
        a = [(amplitude + 1) - (amplitude - 1) * cosW0 + root,
             2 * ((amplitude - 1) - (amplitude + 1) * cosW0),
             (amplitude + 1) - (amplitude - 1) * cosW0 - root]
    else:
        raise ValueError(f"unknown filter kind {kind}")
    return np.array(b) / a[0], np.array(a) / a[0]


def Filter(audio, kind, frequency, q=0.7071, gainDb=0.0):
    b, a = Biquad(kind, frequency, q, gainDb)
    return scipySignal.lfilter(b, a, audio, axis=0)


def PeriodicFilter(audio, kind, frequency, q=0.7071, gainDb=0.0):
    """Filters one period of a loop as if it repeated forever, so the result loops without a seam."""
    tiled = np.concatenate([audio, audio, audio], axis=0)
    filtered = Filter(tiled, kind, frequency, q, gainDb)
    return filtered[len(audio):2 * len(audio)]


def SweptBandpass(audio, centreHz, q):
    """Band-pass whose centre moves per sample (state-variable filter in trapezoidal form)."""
    centre = np.broadcast_to(np.asarray(centreHz, dtype=float), audio.shape)
    g = np.tan(np.pi * np.minimum(centre, 0.45 * SAMPLE_RATE) / SAMPLE_RATE)
    k = 1.0 / q
    a1 = 1.0 / (1.0 + g * (g + k))
    output = np.empty_like(audio)
    low = band = 0.0
    for i, x in enumerate(audio):
        gi = g[i]
        v1 = a1[i] * (band + gi * (x - low))
        v2 = low + gi * v1
        band = 2.0 * v1 - band
        low = 2.0 * v2 - low
        output[i] = v1 * k
    return output


def Pan(mono, position):
    """Constant-power pan: position -1 is hard left, 0 centre, +1 hard right."""
    angle = (np.clip(position, -1.0, 1.0) + 1.0) * np.pi / 4.0
    return np.stack([mono * np.cos(angle), mono * np.sin(angle)], axis=1) * np.sqrt(2.0)


def ToStereo(audio):
    """Mono (1-D or a single column) becomes the same signal on both channels, as a player would play it."""
    if audio.ndim == 2 and audio.shape[1] == 2:
        return audio
    mono = audio.reshape(-1)
    return np.stack([mono, mono], axis=1)


def PadTo(audio, count):
    if len(audio) >= count:
        return audio[:count]
    padding = [(0, count - len(audio))] + [(0, 0)] * (audio.ndim - 1)
    return np.pad(audio, padding)


def FittedTo(audio, seconds, fadeOutSeconds):
    """Cuts a ringing sound to the length it should have, ending on a smooth fade."""
    return ApplyFades(PadTo(audio, SampleCount(seconds)), 0.0, fadeOutSeconds)


def Brightened(audio, bLoop, shelfDb=5.0):
    """Small phone speakers lose the lows and the air; a high shelf and a sub-bass cut keep music clear on them."""
    apply = PeriodicFilter if bLoop else Filter
    return apply(apply(audio, "highshelf", 2500.0, gainDb=shelfDb), "highpass", 45.0)
