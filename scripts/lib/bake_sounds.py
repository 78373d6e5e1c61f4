"""Bakes the recipes of art/sounds into content/sounds; art/sounds/README.md describes them.

Usage: bake_sounds.py [name filter]. The same sources and tools always give the same bytes.
"""

import array
import os
import re
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
SOURCES = ROOT / "art/sounds"
BAKED = ROOT / "content/sounds"
SOUNDFONT = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3"

STUDIO_RATE = 44100  # Hz, at which layers are made and mixed
RATE = 22050  # Hz, of the baked clips
HEADROOM = -20  # dB kept free while layers are summed and reverberated
REVERB_TAIL = 6  # seconds
FADE_SHARE = 0.2  # of a one-shot's length
LONGEST_FADE = 3  # seconds
VORBIS_QUALITY = -0.2
FLOATS = ["-e", "floating-point", "-b", "32"]
CHOICE = re.compile(r"\{([^}]*)\}")

# A few notes on one instrument: a note of length 1 lasts a tenth of a second.
PHRASE = """X:1
M:none
L:1/16
Q:1/4=150
K:C
%%MIDI program {program}
%%MIDI beat 84 84 84 1
%%MIDI control 64 {pedal}
{notes} z32
"""


@dataclass
class Layer:
    start: float
    gain: float
    voice: str
    arguments: str


@dataclass
class Clip:
    name: str  # its path under content/sounds
    length: float
    peak: float
    room: int
    loops: bool
    layers: list

    @property
    def channels(self):
        return 2 if self.name.startswith("music/") else 1


def run(*command):
    result = subprocess.run([str(word) for word in command], capture_output=True, text=True)
    output = result.stdout + result.stderr
    # abc2midi reports a miscounted bar and sox a clipped sample, and both carry on.
    if result.returncode or re.search(r"(Error|Warning) in line|clipped", output):
        raise RuntimeError(f"{command[0]}: {output.strip()}")


def sox(*arguments):
    run("sox", "-R", *arguments)  # -R: the same noise every time


def significant_lines(path):
    return [line for line in path.read_text().splitlines() if line.strip() and not line.startswith("#")]


def read_voices():
    """name -> (kind, definition)"""
    rows = (line.split(None, 2) for line in significant_lines(SOURCES / "voices.txt"))
    return {name: (kind, definition) for name, kind, definition in rows}


def variants(recipe):
    """One text for each alternative of the {a|b|c} in a recipe's name."""
    choice = CHOICE.search(recipe.splitlines()[0])
    for i in range(len(choice[1].split("|")) if choice else 1):
        yield CHOICE.sub(lambda match: match[1].split("|")[i], recipe)


def parse_clip(category, recipe):
    head, *rows = recipe.splitlines()
    name, length, peak, room, loop = re.fullmatch(r"(.+?) +([\d.]+)s +(-\d+)dB +room (\d+)( +loop)?", head).groups()
    columns = (row.split(None, 3) for row in rows)
    layers = [Layer(float(start), float(gain), voice, rest) for start, gain, voice, rest in columns]
    return Clip(f"{category}/{name}", float(length), float(peak), int(room), bool(loop), layers)


def read_clips():
    for table in sorted(SOURCES.glob("recipes/*.txt")):
        for recipe in re.split(r"\n(?=\S)", "\n".join(significant_lines(table))):
            for variant in variants(recipe):
                try:
                    yield parse_clip(table.stem, variant)
                except (AttributeError, ValueError):
                    sys.exit(f"{table}: cannot read this recipe:\n{variant}")


def perform(score, wav):
    abc, midi = wav.with_suffix(".abc"), wav.with_suffix(".mid")
    abc.write_text(score)
    run("abc2midi", abc, "-o", midi)
    run("fluidsynth", "-niq", "-R0", "-C0", "-g0.4", f"-r{STUDIO_RATE}", "-Ofloat",
        "-o", "synth.dynamic-sample-loading=1", "-F", wav, SOUNDFONT, midi)


def render_layer(layer, voices, channels, wav):
    raw = wav.with_name("raw.wav")
    kind, definition = voices[layer.voice]
    if kind == "sox":
        values = layer.arguments.split()
        effects = re.sub(r"\$(\d)", lambda match: values[int(match[1]) - 1], definition)
        sox("-r", STUDIO_RATE, "-n", *FLOATS, raw, *effects.split())
    elif kind == "abc":
        perform((SOURCES / definition / layer.arguments).read_text(), raw)
    else:
        pedal = {"struck": 127, "held": 0}[kind]
        perform(PHRASE.format(program=definition, pedal=pedal, notes=layer.arguments), raw)
    sox(raw, wav, "channels", channels, "gain", "-n", HEADROOM + layer.gain, "pad", layer.start)


def wrap_round(samples, period):
    """Adds whatever rings past the end of a loop to its start, so that the join cannot be heard."""
    loop = samples[:period]
    for i in range(period, len(samples)):
        loop[i % period] += samples[i]
    return loop


def bake(clip, voices, work):
    inputs = []
    for i, layer in enumerate(clip.layers):
        render_layer(layer, voices, clip.channels, work / f"{i}.wav")
        inputs += ["-v", 1, work / f"{i}.wav"]

    mix, master = work / "mix.f32", work / "master.wav"
    combine = ["-m"] if len(clip.layers) > 1 else []
    reverb = ["reverb", clip.room, 60, 100, 60, 15, -3] if clip.room else []
    sox(*combine, *inputs, mix, "pad", 0, REVERB_TAIL, "highpass", 40, *reverb,
        "channels", clip.channels, "rate", RATE)

    if clip.loops:
        period = round(clip.length * RATE) * clip.channels
        mix.write_bytes(wrap_round(array.array("f", mix.read_bytes()), period).tobytes())
        ending = []
    else:
        ending = ["fade", "h", 0, clip.length, min(clip.length * FADE_SHARE, LONGEST_FADE)]
    sox("-r", RATE, "-c", clip.channels, mix, master, *ending, "gain", "-n", clip.peak)

    ogg = BAKED / f"{clip.name}.ogg"
    ogg.parent.mkdir(parents=True, exist_ok=True)
    run("oggenc", "--quiet", "--serial", 1, "--quality", VORBIS_QUALITY, "--output", ogg, master)


def main(name_filter=""):
    voices = read_voices()
    clips = [clip for clip in read_clips() if name_filter in clip.name]
    if not clips:
        sys.exit(f'No sound has "{name_filter}" in its name.')

    def attempt(clip):
        with tempfile.TemporaryDirectory() as work:
            try:
                bake(clip, voices, Path(work))
            except (RuntimeError, LookupError, OSError) as error:
                return f"{clip.name}: {error!r}"

    with ThreadPoolExecutor(os.cpu_count()) as pool:
        failures = [failure for failure in pool.map(attempt, clips) if failure]
    if failures:
        sys.exit("\n".join(failures))
    print(f"Baked {len(clips)} sounds.")


if __name__ == "__main__":
    main(*sys.argv[1:])
