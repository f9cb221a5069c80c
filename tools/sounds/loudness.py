"""Programme loudness in LUFS, after the broadcast K-weighting and gating method.

Clips shorter than one 400 ms gating block are measured as a single block over
their whole length, which is how a listener hears a short click: as one event.
"""

import numpy as np
from scipy import signal as scipySignal

from dsp import Biquad, SampleCount, ToStereo

BLOCK_SECONDS = 0.4
ABSOLUTE_GATE_LUFS = -70.0
RELATIVE_GATE_LU = -10.0


def KWeighted(stereo):
    b, a = Biquad("highshelf", 1500.0, 1.0 / np.sqrt(2.0), 4.0)
    shelved = scipySignal.lfilter(b, a, stereo, axis=0)
    b, a = Biquad("highpass", 38.0, 0.5)
    return scipySignal.lfilter(b, a, shelved, axis=0)


def BlockLoudness(meanSquares):
    return -0.691 + 10.0 * np.log10(np.maximum(meanSquares, 1e-20))


def IntegratedLoudness(audio):
    weighted = KWeighted(ToStereo(audio))
    blockCount = SampleCount(BLOCK_SECONDS)
    if len(weighted) <= blockCount:
        return float(BlockLoudness(np.sum(np.mean(weighted ** 2, axis=0))))
    step = blockCount // 4
    starts = range(0, len(weighted) - blockCount + 1, step)
    power = np.array([np.sum(np.mean(weighted[s:s + blockCount] ** 2, axis=0)) for s in starts])
    loudness = BlockLoudness(power)
    gated = power[loudness > ABSOLUTE_GATE_LUFS]
    if len(gated) == 0:
        return ABSOLUTE_GATE_LUFS
    relativeGate = BlockLoudness(np.mean(gated)) + RELATIVE_GATE_LU
    gated = power[(loudness > ABSOLUTE_GATE_LUFS) & (loudness > relativeGate)]
    return float(BlockLoudness(np.mean(gated)))
