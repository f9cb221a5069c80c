"""A smooth room made by convolving with a synthetic impulse response.

Decaying noise, with high frequencies dying sooner than low ones, gives a dense,
colourless tail without the metallic ring of small comb-filter reverbs.
"""

import numpy as np
from scipy import signal as scipySignal

from dsp import Filter, RaisedCosineRamp, SampleCount, TimeAxis


def ImpulseResponse(rng, decaySeconds, predelay=0.012, brightness=1.0):
    """Stereo impulse response; decaySeconds is the time to fall by 60 dB at low frequencies."""
    count = SampleCount(decaySeconds * 1.1)
    t = TimeAxis(count)
    channels = []
    for _ in range(2):
        noise = rng.standard_normal(count)
        low = Filter(noise, "lowpass", 700.0)
        high = Filter(noise, "highpass", 3500.0 * brightness)
        mid = noise - low - high
        shaped = (low * np.exp(-6.9 * t / decaySeconds)
                  + mid * np.exp(-6.9 * t / (decaySeconds * 0.75))
                  + 0.6 * high * np.exp(-6.9 * t / (decaySeconds * 0.4)))
        onset = SampleCount(0.02)
        shaped[:onset] *= RaisedCosineRamp(onset)
        channels.append(np.concatenate([np.zeros(SampleCount(predelay)), shaped]))
    response = np.stack(channels, axis=1)
    return response / np.sqrt(np.sum(response ** 2) / 2.0)


def Reverberate(stereo, response, bLoop):
    """Wet signal only; for a loop the tail that runs past the end is folded onto the start."""
    wet = np.stack([scipySignal.fftconvolve(stereo[:, c], response[:, c]) for c in range(2)], axis=1)
    if not bLoop:
        return wet
    return FoldOntoLoop(wet, len(stereo))


def FoldOntoLoop(audio, loopCount):
    """Wraps everything past loopCount back to the start, as the next pass of the loop would hear it."""
    folded = np.zeros((loopCount,) + audio.shape[1:])
    for start in range(0, len(audio), loopCount):
        piece = audio[start:start + loopCount]
        folded[:len(piece)] += piece
    return folded
