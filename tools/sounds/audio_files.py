"""Writing the finished clips: WAV through the standard library, Ogg Vorbis through sox."""

import os
import subprocess
import tempfile
import wave

from dsp import SAMPLE_RATE


def WriteWav(path, pcm):
    """Written next to the target and renamed over it, so a failed run never leaves half a file."""
    directory = os.path.dirname(path)
    os.makedirs(directory, exist_ok=True)
    handle, temporary = tempfile.mkstemp(suffix=".wav", dir=directory)
    os.close(handle)
    try:
        with wave.open(temporary, "wb") as writer:
            writer.setnchannels(pcm.shape[1])
            writer.setsampwidth(2)
            writer.setframerate(SAMPLE_RATE)
            writer.writeframes(pcm.tobytes())
        os.replace(temporary, path)
    except BaseException:
        os.unlink(temporary)
        raise


def EncodeOgg(pcm, path, quality):
    """sox's repeatable mode fixes the Ogg stream serial number, so the same input gives the same file."""
    directory = os.path.dirname(path)
    os.makedirs(directory, exist_ok=True)
    with tempfile.TemporaryDirectory(dir=directory) as scratch:
        wavPath = os.path.join(scratch, "source.wav")
        oggPath = os.path.join(scratch, "encoded.ogg")
        WriteWav(wavPath, pcm)
        subprocess.run(["sox", "-R", "-V1", wavPath, "-C", str(quality), oggPath], check=True)
        os.replace(oggPath, path)
