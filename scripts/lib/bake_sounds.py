"""Bakes the recipes of art/sounds into content/sounds; art/sounds/README.md describes them.

Usage: bake_sounds.py [name filter]. The same sources and tools always give the same bytes.
"""

import array
import math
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

STUDIO_RATE = 44100  # Hz, at which layers are made and mixed, the game mixes, and most clips are kept
PLAIN_RATE = 22050  # Hz, of the short clips that hold nothing above 11 kHz
BRIGHT_CATEGORIES = {"music", "ui"}
BRIGHT_VOICES = {"celesta", "glock", "musicbox", "vibes", "bell", "glass", "whistle"}  # with air above 11 kHz
# The game streams a clip longer than this, and a browser resamples each piece of a stream by itself, which
# ticks at the joins; so such a clip is kept at the rate that the game mixes at.
LONGEST_PLAIN = 4  # seconds
VORBIS_QUALITY = 0  # keeps a chime's top octave, up to 16 kHz
# An encoder takes what lies before a file's start and after its end for silence, and may blur both; a loop
# whose join comes out blurred is encoded again, a step finer. Its join must stay under these: the step from
# its last sample to its first against its RMS step, and its top octaves' energy over the 2 ms across the join
# against the 99th percentile of its other windows.
SEAM_SECONDS = 0.002
MOST_SEAM_JUMP = 3
MOST_SEAM_BRIGHTNESS = 1.5
HEADROOM = -20  # dB kept free while layers are summed and reverberated
REVERB_TAIL = 6  # seconds
FADE_SHARE = 0.2  # of a one-shot's length
LONGEST_FADE = 3  # seconds
# A phone's speaker plays little under 450 Hz. A clip marked `harmonics` is heard there all the same: its bass is
# driven into distortion, and what that adds above 400 Hz is mixed in under the clip. The distortion leans to one
# side, for its even overtones, and takes out the offset that this gives it as it goes; started on the clip's first
# sample, that offset would set in at once, a step that the high-passes ring into a click, heard wherever a clip
# begins quietly. So the distortion starts on silence ahead of the clip, and what it makes of that is cut off.
DISTORTION_SETTLES = 0.5  # seconds, within which its offset dies away to nothing
HARMONICS = ["pad", DISTORTION_SETTLES, 0, "lowpass", 250, "lowpass", 250, "overdrive", 40,
             "highpass", 400, "highpass", 400, "lowpass", 3000, "trim", DISTORTION_SETTLES]
HARMONICS_VOLUME = 0.35  # -9 dB
NOISE_STRETCH = 1  # seconds of noise that a voice skips for each step of its @ number

# The balance of the mix, in one place: the loudness (EBU R128, LUFS integrated) at which each category's clips
# are stored. Music plays at full volume and every other sound at 0.4, 8 dB under what is stored, so the others
# are set by how far under the music they are heard. The beds lie 12 dB under it. A step, a machine or a click
# is short and sharp: it measures several dB under the music over its length, yet at its onset it comes within
# a few dB of the music, and it meets the peak that clips keep under. The story's beats are events, and lie
# within a few dB of the music over their whole length. A clip's recipe may move it a few dB.
MUSIC = -17.5
EFFECTS_VOLUME = -8  # dB: 0.4
UNDER_THE_MUSIC = {  # dB, as heard
    "ambience": 12,
    "elements": 9,
    "env": 10,
    "dirt": 2,
    "steps": 13,
    "player": 8,
    "machine": 7,
    "elevator": 9,
    "ui": 7,
    "story": 4,
    "god": 1,
}
LOUDNESS = {"music": MUSIC} | {kind: MUSIC - under - EFFECTS_VOLUME for kind, under in UNDER_THE_MUSIC.items()}
# dBTP that no clip passes once encoded. Music keeps more room, for the effects that sound over it, so that the
# mix keeps under -1 dBTP.
TRUE_PEAK = -1.5
MUSIC_TRUE_PEAK = -4
# A clip whose peaks would hold it under its loudness has them limited instead where its category allows it: by
# up to so many dB, the limiter letting go of each peak over so many ms. Any other clip is only held back. The
# mix's loudness rests on the music; and a story beat (the god, a collapse, the dirt of a tremor) is an event
# that must carry over it, though its drum or its crash would keep it quiet. A beat is short, and lets go sooner:
# its body then stays as loud as its hit allows.
LIMITING = {"music": (4, 100), "story": (10, 20), "god": (10, 20), "dirt": (10, 20)}  # dB, ms
LIMITER_TRIES = 3
CLOSE_ENOUGH = 0.5  # dB under its loudness at which a limited clip is left as it is
ENCODING_MARGIN = 1.5  # dB by which encoding may sharpen a peak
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
    level: float  # dB against its category's loudness
    room: int
    loops: bool
    harmonics: bool
    layers: list

    @property
    def category(self):
        return self.name.partition("/")[0]

    @property
    def channels(self):
        return 2 if self.category == "music" else 1

    @property
    def rate(self):
        bright_voice = any(voice_name(layer) in BRIGHT_VOICES for layer in self.layers)
        plain = not bright_voice and self.category not in BRIGHT_CATEGORIES and self.length <= LONGEST_PLAIN
        return PLAIN_RATE if plain else STUDIO_RATE

    @property
    def loudness(self):
        return LOUDNESS[self.category] + self.level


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
    pattern = r"(.+?) +([\d.]+)s +([+-]?\d+)dB +room (\d+)( +harmonics)?( +loop)?"
    name, length, level, room, harmonics, loop = re.fullmatch(pattern, head).groups()
    columns = (row.split(None, 3) for row in rows)
    layers = [Layer(float(start), float(gain), voice, rest) for start, gain, voice, rest in columns]
    return Clip(f"{category}/{name}", float(length), float(level), int(room), bool(loop), bool(harmonics), layers)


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


def voice_name(layer):
    return layer.voice.partition("@")[0]


def later_noise(effects, stretch):
    """The same noise voice on a later stretch of sox's noise, which always starts from the same seed: each
    synth is made longer, and the stretch before this one is cut off ahead of the fades."""
    skip = stretch * NOISE_STRETCH
    words = effects.split()
    for i in range(len(words) - 1):
        if words[i] == "synth":
            words[i + 1] = str(float(words[i + 1]) + skip)
    cut = words.index("fade") if "fade" in words else len(words)
    return words[:cut] + ["trim", str(skip)] + words[cut:]


def render_layer(layer, voices, channels, wav):
    raw = wav.with_name("raw.wav")
    voice, _, stretch = layer.voice.partition("@")
    kind, definition = voices[voice]
    if kind == "sox":
        values = layer.arguments.split()
        effects = re.sub(r"\$(\d)", lambda match: values[int(match[1]) - 1], definition)
        words = later_noise(effects, int(stretch)) if stretch else effects.split()
        sox("-r", STUDIO_RATE, "-n", *FLOATS, raw, *words)
    elif kind == "abc":
        perform((SOURCES / definition / layer.arguments).read_text(), raw)
    else:
        pedal = {"struck": 127, "held": 0}[kind]
        perform(PHRASE.format(program=definition, pedal=pedal, notes=layer.arguments), raw)
    sox(raw, wav, "channels", channels, "gain", "-n", HEADROOM + layer.gain, "pad", layer.start)


def measure(wav):
    """Integrated loudness in LUFS and true peak in dBTP, by EBU R128. A clip shorter than the meter's 0.4 s
    block is heard with silence after it."""
    command = ["ffmpeg", "-nostdin", "-hide_banner", "-nostats", "-i", wav,
               "-af", "apad=whole_dur=0.4,ebur128=peak=true", "-f", "null", "-"]
    result = subprocess.run([str(word) for word in command], capture_output=True, text=True)
    summary = result.stderr.rpartition("Summary:")[2]
    if result.returncode or not summary:
        raise RuntimeError(f"ffmpeg: {result.stderr.strip()}")
    loudness = float(re.search(r"I: +(\S+) LUFS", summary)[1])
    peak = float(re.search(r"Peak: +(\S+) dBFS", summary)[1])
    return loudness, peak


def limit(wav, limited, gain, ceiling, clip, release):
    """Raises a clip by `gain` dB with its peaks kept under `ceiling`, letting go of each over `release` ms. A loop
    is limited as it plays, going round: of three turns, the middle one is kept, so that its seam stays whole."""
    period = round(clip.length * clip.rate)
    turns = ["-stream_loop", 2] if clip.loops else []
    middle = f",atrim=start_sample={period}:end_sample={2 * period}" if clip.loops else ""
    limiter = (f"alimiter=level_in={10 ** (gain / 20):.4f}:limit={10 ** ((ceiling - ENCODING_MARGIN) / 20):.4f}"
               f":attack=5:release={release}:level=0:latency=1{middle}")
    run("ffmpeg", "-nostdin", "-y", "-v", "error", *turns, "-i", wav, "-af", limiter, "-c:a", "pcm_f32le", limited)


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

    mix, unlevelled, master = work / "mix.f32", work / "unlevelled.wav", work / "master.wav"
    combine = ["-m"] if len(clip.layers) > 1 else []
    reverb = ["reverb", clip.room, 60, 100, 60, 15, -3] if clip.room else []
    sox(*combine, *inputs, mix, "pad", 0, REVERB_TAIL, "highpass", 40, *reverb,
        "channels", clip.channels, "rate", clip.rate)
    if clip.harmonics:
        raw = ["-r", clip.rate, "-c", clip.channels]
        overtones, full = work / "overtones.f32", work / "full.f32"
        sox(*raw, mix, overtones, *HARMONICS)
        sox("-m", *raw, mix, *raw, "-v", HARMONICS_VOLUME, overtones, full)
        full.replace(mix)

    if clip.loops:
        period = round(clip.length * clip.rate) * clip.channels
        mix.write_bytes(wrap_round(array.array("f", mix.read_bytes()), period).tobytes())
        ending = []
    else:
        ending = ["fade", "h", 0, clip.length, min(clip.length * FADE_SHARE, LONGEST_FADE)]
    sox("-r", clip.rate, "-c", clip.channels, mix, unlevelled, *ending)

    # Brought to its loudness, unless that would pass the peak that every clip keeps under. Encoding sharpens
    # a peak, so the peak is measured again on what was encoded.
    loudness, peak = measure(unlevelled)
    ceiling = MUSIC_TRUE_PEAK if clip.category == "music" else TRUE_PEAK
    most, release = LIMITING.get(clip.category, (0, 0))
    if most and clip.loudness - loudness > ceiling - ENCODING_MARGIN - peak:
        # What the limiter takes off the peaks it takes off the body too, and encoding sharpens the flattened
        # peaks again; so it is driven harder by as much as the clip would still fall short, as far as the
        # category allows.
        limited = work / "limited.wav"
        drive, most_drive = clip.loudness - loudness, ceiling - peak + most
        for _ in range(LIMITER_TRIES):
            limit(unlevelled, limited, min(drive, most_drive), ceiling, clip, release)
            limited_loudness, limited_peak = measure(limited)
            short = clip.loudness - limited_loudness - (ceiling - ENCODING_MARGIN - limited_peak)
            if short < CLOSE_ENOUGH or drive >= most_drive:
                break
            drive += short
        unlevelled, loudness, peak = limited, limited_loudness, limited_peak
    gain = min(clip.loudness - loudness, ceiling - peak)
    ogg = BAKED / f"{clip.name}.ogg"
    ogg.parent.mkdir(parents=True, exist_ok=True)
    for _ in range(4):
        sox(unlevelled, master, "gain", f"{gain:.2f}")
        encode(clip, master, ogg)
        overshoot = measure(ogg)[1] - ceiling
        if overshoot <= 0:
            return
        gain -= overshoot + 0.2
    raise RuntimeError(f"its peak stays {overshoot:.1f} dB over {ceiling} dBTP")


def encode(clip, master, ogg):
    """At the lowest quality at which a loop keeps its join whole."""
    for quality in range(VORBIS_QUALITY, VORBIS_QUALITY + 4):
        run("oggenc", "--quiet", "--serial", 1, "--quality", quality, "--output", ogg, master)
        if not clip.loops or all(seamless(channel, clip.rate) for channel in decode(ogg, clip.channels)):
            return
    raise RuntimeError("its join stays blurred at every quality")


def decode(ogg, channels):
    """Each channel's samples."""
    decoded = subprocess.run(["sox", ogg, "-t", "f32", "-"], capture_output=True, check=True).stdout
    samples = array.array("f", decoded)
    return [samples[channel::channels] for channel in range(channels)]


def seamless(samples, rate):
    """Whether a loop's end meets its start as smoothly as the rest of it goes on."""
    n = len(samples)
    step = math.sqrt(sum((samples[i] - samples[i - 1]) ** 2 for i in range(n)) / n)
    bright = [(samples[(i + 1) % n] - 2 * samples[i] + samples[i - 1]) ** 2 for i in range(n)]
    window = round(SEAM_SECONDS * rate)
    elsewhere = sorted(sum(bright[start : start + window]) for start in range(window, n - 2 * window + 1, window))
    across = sum(bright[n - window // 2 :]) + sum(bright[: window - window // 2])
    jump = abs(samples[0] - samples[-1]) / step
    return jump <= MOST_SEAM_JUMP and across <= MOST_SEAM_BRIGHTNESS * elsewhere[len(elsewhere) * 99 // 100]


def main(name_filter=""):
    voices = read_voices()
    clips = [clip for clip in read_clips() if name_filter in clip.name]
    if not clips:
        sys.exit(f'No sound has "{name_filter}" in its name.')

    def attempt(clip):
        with tempfile.TemporaryDirectory() as work:
            try:
                bake(clip, voices, Path(work))
            except (RuntimeError, LookupError, OSError, subprocess.CalledProcessError) as error:
                return f"{clip.name}: {error!r}"

    with ThreadPoolExecutor(os.cpu_count()) as pool:
        failures = [failure for failure in pool.map(attempt, clips) if failure]
    if failures:
        sys.exit("\n".join(failures))
    print(f"Baked {len(clips)} sounds.")


if __name__ == "__main__":
    main(*sys.argv[1:])
