"""Renders every sound of the game into assets/sounds and prints what was written.

Usage: generate [NAME ...]   (no names: all of them)
"""

import os
import sys
import zlib
from dataclasses import dataclass

import numpy as np

import jingles
import loop_effects
import music_intro
import music_main
import ui_effects
from audio_files import EncodeOgg, WriteWav
from mastering import MasterSettings, Mastered, ToPcm16
from report import FormatRow, Measure

ASSET_ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                           "assets", "sounds"))

EFFECT_LUFS = -16.0
# Music sits a little under the effects so that clicks and jingles read clearly on top of it.
MUSIC_LUFS = -18.0


@dataclass
class SoundAsset:
    name: str
    render: object
    settings: MasterSettings
    # Vorbis quality (-1..10) for music; None for effects, which ship as WAV.
    oggQuality: float = None

    @property
    def bMusic(self):
        return self.oggQuality is not None

    @property
    def path(self):
        if self.bMusic:
            return os.path.join(ASSET_ROOT, "bgm", f"{self.name}.ogg")
        return os.path.join(ASSET_ROOT, "sfx", f"{self.name}.wav")


def Effect(name, render, bLoop=False, bStereo=False):
    """Effects are mono unless their stereo movement is part of the sound; that halves their size."""
    return SoundAsset(name, render, MasterSettings(EFFECT_LUFS, bLoop=bLoop, bStereo=bStereo))


SOUNDS = [
    Effect("Button", ui_effects.Button),
    Effect("PixelSelect", ui_effects.PixelSelect),
    Effect("HowToPopup", ui_effects.HowToPopup, bStereo=True),
    Effect("Whip", ui_effects.Whip, bStereo=True),
    Effect("Clear", jingles.Clear, bStereo=True),
    Effect("Fail", jingles.Fail),
    Effect("GetIllust", jingles.GetIllust, bStereo=True),
    Effect("Run", loop_effects.Run, bLoop=True),
    Effect("Foot", loop_effects.Foot, bLoop=True),
    Effect("Gear", loop_effects.Gear, bLoop=True),
    Effect("Lever", loop_effects.Lever, bLoop=True),
    # Qualities chosen to keep each track near 400 KB; the long pads of "Intro" need the higher one.
    SoundAsset("Main", music_main.Render, MasterSettings(MUSIC_LUFS, bLoop=True), oggQuality=-1),
    SoundAsset("Intro", music_intro.Render, MasterSettings(MUSIC_LUFS, fadeOutSeconds=2.5), oggQuality=0),
]


def SeedFor(name):
    """Each sound has its own fixed seed, so changing one sound never changes the others."""
    return zlib.crc32(name.encode("utf-8"))


def Generate(sound):
    rng = np.random.default_rng(SeedFor(sound.name))
    pcm = ToPcm16(Mastered(sound.render(rng), sound.settings))
    if sound.bMusic:
        EncodeOgg(pcm, sound.path, sound.oggQuality)
    else:
        WriteWav(sound.path, pcm)


def Main(arguments):
    known = {sound.name: sound for sound in SOUNDS}
    unknown = [name for name in arguments if name not in known]
    if unknown:
        print(f"unknown sound name(s): {', '.join(unknown)}; known: {', '.join(known)}", file=sys.stderr)
        return 2
    chosen = [known[name] for name in arguments] if arguments else SOUNDS
    for sound in chosen:
        Generate(sound)
        print(FormatRow(sound.name, Measure(sound.path, sound.settings.bLoop)), flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(Main(sys.argv[1:]))
