"""Sounds and music, synthesised by sox from a few lines of notes and encoded by lame."""

import re
import tempfile
from pathlib import Path

from ..errors import SourceError, check_keys, look_up
from ..pack import Rendered, run
from . import Stage

SECTIONS = ("sounds",)
STAGE = Stage.ASSETS

# The sox effects that play one note on each instrument. The fades also keep notes from clicking.
_INSTRUMENTS = {
    "harp": "synth {length} pluck {pitch} gain -2 lowpass 2400 fade q 0.004 {length} {half}",
    "bell": "synth {length} sine {pitch} overdrive 4 0 fade t 0.003 {length} {most} fade t 0 {length} {most}",
    "flute": "synth {length} triangle {pitch} gain -2 lowpass 1800 tremolo 5 12 fade h {brief} {length} {half}",
    "horn": "synth {length} sawtooth {pitch} gain -2 lowpass 1100 fade h {brief} {length} {half}",
    "pad": "synth {length} triangle {pitch} gain -2 lowpass 700 fade h {third} {length} {half}",
    "drum": "synth {length} sine {pitch} fade t 0.002 {length} {most} fade t 0 {length} {most}",
    "wind": "synth {length} pinknoise bandpass {pitch} 1q gain 6 fade h {brief} {length} {half}",
}
_NOTE = re.compile(r"([A-G])([#b]?)(\d)")
_SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
_FORMAT = ["-r", "44100", "-c", "1", "-b", "16"]
_QUIET_PEAK_DB = -16
_ECHO_SECONDS = 0.4
_MONO_ROOM = (50, 100, 0)  # damping, room size, and no stereo depth


def build(pack):
    for entry in pack.sections["sounds"]:
        with entry.blamed():
            sound = entry.value
            check_keys("property", sound, ("beat", "voices", "reverb", "peak", "loop"))
            tracks = [track for voice in sound["voices"] for track in _tracks(voice, sound.get("beat", 0.1))]
            mastering = [] if sound.get("loop") or not sound.get("reverb") else ["pad", 0, _ECHO_SECONDS]
            mastering += ["reverb", sound.get("reverb", 0), *_MONO_ROOM, "fade", "t", 0, "-0", 0.02,
                          "gain", "-n", sound.get("peak", _QUIET_PEAK_DB)]
            pack.add_for(entry, f"content/audio/{entry.name}.mp3",
                         Rendered(_synthesise, (tracks, list(map(str, mastering)))))


def _hertz(note):
    match = _NOTE.fullmatch(note)
    if not match:
        raise SourceError(f"'{note}' is no note")
    semitone = _SEMITONES[match[1]] + {"#": 1, "b": -1, "": 0}[match[2]] + 12 * (int(match[3]) - 4) - _SEMITONES["A"]
    return f"{440 * 2 ** (semitone / 12):.2f}"


def _tracks(voice, beat):
    """A voice as sox chains. Its notes are dealt out to `ring` tracks, so that each rings on under the next."""
    check_keys("property", voice, (*_INSTRUMENTS, "volume", "times", "ring"))
    instrument, score = next(iter(voice.items()))
    effects, ring = look_up("instrument", instrument, _INSTRUMENTS), voice.get("ring", 1)
    notes = []
    for word in score.replace("|", " ").split() * voice.get("times", 1):
        pitch, _, beats = word.partition(":")
        notes.append((None if pitch == "-" else ":".join(map(_hertz, pitch.split(">"))), float(beats or 1) * beat))
    tracks = []
    for first in range(min(ring, len(notes))):
        held = [(None, sum(length for _, length in notes[:first]))] if first else []
        held += [(notes[n][0], sum(length for _, length in notes[n:n + ring])) for n in range(first, len(notes), ring)]
        tracks.append(" : ".join(_chain(effects, pitch, length, voice.get("volume", 1))
                                 for pitch, length in held).split())
    return tracks


def _chain(effects, pitch, length, volume):
    if not pitch:
        return f"synth {length:.4f} sine 1 vol 0"
    spans = {
        "length": length,
        "most": length * 0.95,
        "half": length / 2,
        "third": length / 3,
        "brief": min(0.05, length / 4)
    }
    return effects.format(pitch=pitch, **{name: f"{span:.4f}" for name, span in spans.items()}) + f" vol {volume / 2}"


def _synthesise(source):
    tracks, mastering = source
    with tempfile.TemporaryDirectory() as folder:
        files = [str(Path(folder) / f"{index}.wav") for index in range(len(tracks))]
        for file, chains in zip(files, tracks):
            run(["sox", "-R", "-D", "-r", "44100", "-n", *_FORMAT, file, *chains])
        mixed, encoded = Path(folder) / "mixed.wav", Path(folder) / "mixed.mp3"
        run(["sox", "-R", *(["-m"] if len(files) > 1 else []), *files, mixed, *mastering])
        run(["lame", "--quiet", "-b", "64", "--resample", "44.1", mixed, encoded])
        return encoded.read_bytes()
