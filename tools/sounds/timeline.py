"""Places sounds in time on a stereo bus with a reverb send.

A looping timeline wraps whatever rings past its end back to its start, so the
last notes of a loop are heard under its first ones, exactly as they are when
the player repeats the clip.
"""

import numpy as np

from dsp import ApplyFades, Pan, SampleCount

# A clip cut off while it still rings would click, so every placed clip ends on a short fade.
CLIP_END_FADE_SECONDS = 0.008
from reverb import Reverberate


class Timeline:
    def __init__(self, seconds, bLoop):
        self.loopCount = SampleCount(seconds)
        self.bLoop = bLoop
        self.dry = np.zeros((self.loopCount, 2))
        self.send = np.zeros((self.loopCount, 2))

    def Add(self, audio, atSeconds, gain=1.0, pan=0.0, send=0.0):
        stereo = ApplyFades(Pan(audio, pan) if audio.ndim == 1 else audio, 0.0, CLIP_END_FADE_SECONDS)
        start = SampleCount(atSeconds)
        self.dry = self._Mixed(self.dry, stereo * gain, start)
        if send > 0.0:
            self.send = self._Mixed(self.send, stereo * gain * send, start)

    def Render(self, response=None):
        mix = self.dry
        if response is not None:
            wet = Reverberate(self.send, response, self.bLoop)
            length = max(len(mix), len(wet))
            mix = self._Grown(mix, length) + self._Grown(wet, length)
        return mix

    def _Mixed(self, bus, stereo, start):
        if self.bLoop:
            position, offset = start % self.loopCount, 0
            while offset < len(stereo):
                chunk = min(len(stereo) - offset, self.loopCount - position)
                bus[position:position + chunk] += stereo[offset:offset + chunk]
                position, offset = 0, offset + chunk
            return bus
        bus = self._Grown(bus, start + len(stereo))
        bus[start:start + len(stereo)] += stereo
        return bus

    @staticmethod
    def _Grown(bus, length):
        if len(bus) >= length:
            return bus
        return np.concatenate([bus, np.zeros((length - len(bus), 2))])
