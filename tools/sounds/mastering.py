"""Brings every clip to a common loudness below a safe peak, and into 16-bit PCM."""

from dataclasses import dataclass

import numpy as np

from dsp import ApplyFades, DbToGain, GainToDb, SampleCount, ToStereo
from loudness import IntegratedLoudness

PEAK_CEILING_DBFS = -1.0
SILENCE_DBFS = -72.0


@dataclass
class MasterSettings:
    targetLufs: float
    fadeInSeconds: float = 0.003
    fadeOutSeconds: float = 0.02
    bLoop: bool = False


def TrimmedTail(stereo):
    """Drops the inaudible end of a ring-out so files are no longer than they sound."""
    level = np.max(np.abs(stereo), axis=1)
    audible = np.nonzero(level > DbToGain(SILENCE_DBFS) * max(np.max(level), 1e-12))[0]
    end = audible[-1] + 1 if len(audible) else 1
    return stereo[:end + SampleCount(0.01)]


def Mastered(audio, settings):
    """Loops keep their exact length and get no fades: a fade would be heard on every pass."""
    stereo = ToStereo(np.asarray(audio, dtype=float))
    if not settings.bLoop:
        stereo = ApplyFades(TrimmedTail(stereo), settings.fadeInSeconds, settings.fadeOutSeconds)
    loudnessGainDb = settings.targetLufs - IntegratedLoudness(stereo)
    peakGainDb = PEAK_CEILING_DBFS - GainToDb(np.max(np.abs(stereo)))
    return stereo * DbToGain(min(loudnessGainDb, peakGainDb))


def ToPcm16(stereo):
    return np.round(np.clip(stereo, -1.0, 1.0) * 32767.0).astype("<i2")
