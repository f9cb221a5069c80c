"""Brings every clip to a common loudness below a safe peak, and into 16-bit PCM."""

from dataclasses import dataclass

import numpy as np
from scipy import ndimage

from dsp import ApplyFades, DbToGain, GainToDb, SampleCount, ToStereo
from loudness import IntegratedLoudness

# A little under -1 dBFS so that rounding to 16 bits and resampling in the player stay below it.
PEAK_CEILING_DBFS = -1.2
SILENCE_DBFS = -72.0
# Clicks and footsteps have a high crest factor; a few dB of fast limiting brings them up to the
# others' loudness without audibly flattening them. Beyond that the clip is left quieter instead.
MOST_LIMITING_DB = 4.0
LIMITER_WINDOW_SECONDS = 0.003
# Short enough that moving a loop's start this far cannot be heard against the beat.
LOOP_START_SEARCH_SECONDS = 0.004


@dataclass
class MasterSettings:
    targetLufs: float
    fadeInSeconds: float = 0.003
    fadeOutSeconds: float = 0.02
    bLoop: bool = False
    bStereo: bool = True


def TrimmedTail(stereo):
    """Drops the inaudible end of a ring-out so files are no longer than they sound."""
    level = np.max(np.abs(stereo), axis=1)
    audible = np.nonzero(level > DbToGain(SILENCE_DBFS) * max(np.max(level), 1e-12))[0]
    end = audible[-1] + 1 if len(audible) else 1
    return stereo[:end + SampleCount(0.01)]


def Limited(stereo, ceiling, bLoop):
    """Look-ahead peak limiter: the gain each peak needs is spread smoothly over the window around it.

    Taking the minimum over twice the window before averaging over the window guarantees
    that the averaged gain at a peak is never more than that peak allows.
    """
    window = SampleCount(LIMITER_WINDOW_SECONDS)
    mode = "wrap" if bLoop else "nearest"
    needed = np.minimum(1.0, ceiling / np.maximum(np.max(np.abs(stereo), axis=1), 1e-12))
    held = ndimage.minimum_filter1d(needed, 2 * window + 1, mode=mode)
    smooth = ndimage.uniform_filter1d(held, window, mode=mode)
    return stereo * smooth[:, None]


def QuietestStart(loop):
    """Turns a loop round to its quietest sample within a few milliseconds of the loop point.

    The loop itself is unchanged, but the very first play then starts from close to zero
    instead of stepping straight into a sounding note, which would click.
    """
    reach = SampleCount(LOOP_START_SEARCH_SECONDS)
    candidates = np.r_[np.arange(len(loop) - reach, len(loop)), np.arange(0, reach)] % len(loop)
    level = np.sum(np.abs(loop[candidates]), axis=1)
    return np.roll(loop, -int(candidates[np.argmin(level)]), axis=0)


def Mastered(audio, settings):
    """Loops keep their exact length and get no fades: a fade would be heard on every pass."""
    stereo = ToStereo(np.asarray(audio, dtype=float))
    if not settings.bStereo:
        stereo = np.mean(stereo, axis=1, keepdims=True)
    if settings.bLoop:
        stereo = QuietestStart(stereo)
    else:
        stereo = ApplyFades(TrimmedTail(stereo), settings.fadeInSeconds, settings.fadeOutSeconds)
    ceiling = DbToGain(PEAK_CEILING_DBFS)
    mostGainDb = PEAK_CEILING_DBFS + MOST_LIMITING_DB - GainToDb(np.max(np.abs(stereo)))
    gainDb = min(settings.targetLufs - IntegratedLoudness(stereo), mostGainDb)
    # Limiting takes a little loudness away, so the gain is refined over a few passes.
    for _ in range(3):
        measured = IntegratedLoudness(Limited(stereo * DbToGain(gainDb), ceiling, settings.bLoop))
        gainDb = min(gainDb + settings.targetLufs - measured, mostGainDb)
    return Limited(stereo * DbToGain(gainDb), ceiling, settings.bLoop)


def ToPcm16(stereo):
    return np.round(np.clip(stereo, -1.0, 1.0) * 32767.0).astype("<i2")
