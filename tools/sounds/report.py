"""Measures the files as written, so the numbers describe what ships, not what was intended."""

import os
import subprocess
import tempfile
import wave

import numpy as np

from dsp import GainToDb, SAMPLE_RATE
from loudness import IntegratedLoudness


def ReadAudio(path):
    """Ogg files are decoded by sox first, which also shows the encoded length is exact."""
    if path.endswith(".ogg"):
        with tempfile.TemporaryDirectory() as scratch:
            decoded = os.path.join(scratch, "decoded.wav")
            subprocess.run(["sox", "-V1", path, "-b", "16", decoded], check=True)
            return ReadAudio(decoded)
    with wave.open(path, "rb") as reader:
        if reader.getsampwidth() != 2 or reader.getframerate() != SAMPLE_RATE:
            raise ValueError(f"{path}: expected 16-bit PCM at {SAMPLE_RATE} Hz")
        frames = np.frombuffer(reader.readframes(reader.getnframes()), dtype="<i2")
        return frames.reshape(-1, reader.getnchannels()) / 32768.0


def SeamStep(audio):
    """The jump from the last sample back to the first, against the signal's usual sample-to-sample change."""
    steps = np.abs(np.diff(audio, axis=0))
    seam = np.max(np.abs(audio[0] - audio[-1]))
    return seam / max(float(np.percentile(steps, 99)), 1e-9)


def Measure(path, bLoop):
    audio = ReadAudio(path)
    rms = np.sqrt(np.mean(audio ** 2))
    return {
        "seconds": len(audio) / SAMPLE_RATE,
        "peakDbfs": GainToDb(float(np.max(np.abs(audio)))),
        "rmsDbfs": GainToDb(float(rms)),
        "lufs": IntegratedLoudness(audio),
        "firstSampleDbfs": GainToDb(float(np.max(np.abs(audio[0])))),
        "lastSampleDbfs": GainToDb(float(np.max(np.abs(audio[-1])))),
        "seamStep": SeamStep(audio) if bLoop else None,
        "kilobytes": os.path.getsize(path) / 1024.0,
    }


def FormatRow(name, measured):
    seam = f"{measured['seamStep']:.2f}" if measured["seamStep"] is not None else "-"
    return (f"{name:<12} {measured['seconds']:7.3f} s  peak {measured['peakDbfs']:6.1f} dBFS  "
            f"RMS {measured['rmsDbfs']:6.1f} dBFS  {measured['lufs']:6.1f} LUFS  "
            f"ends {measured['firstSampleDbfs']:6.1f}/{measured['lastSampleDbfs']:6.1f} dBFS  "
            f"seam {seam:>5}  {measured['kilobytes']:7.1f} KB")
