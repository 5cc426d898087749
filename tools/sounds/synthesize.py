#!/usr/bin/env python3
"""Synthesises Ricochet's own sounds and writes them to assets/Resources/Audio/.

Every sound is made here from sine oscillators, FM pairs, filtered noise, envelopes and a little echo, so
the game ships no recording from elsewhere. Music loops are rendered on a circular buffer: whatever rings
past the end (note tails, echoes) lands at the start, so the loop point is seamless. Each sound is then
normalised to a loudness target with a peak ceiling below full scale, so none of them clips.

Short effects are written as 16-bit mono WAV; the longer ones are compressed with oggenc (Debian package
vorbis-tools), a development-time tool only. Python 3 standard library otherwise; the output is the same on
every run (fixed noise seeds and stream serials).

    python3 tools/sounds/synthesize.py [--out DIR]
"""

import argparse
import math
import os
import random
import subprocess
import sys
import tempfile
import wave

RATE = 44100
TAU = 2.0 * math.pi
PEAK_CEILING_DB = -1.5  # Vorbis overshoots a little; this keeps the decoded peaks below full scale too.


def db(value):
    return 10.0 ** (value / 20.0)


def midi(note):
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


def frames(seconds):
    return int(round(seconds * RATE))


# --- envelopes --------------------------------------------------------------------------------------------

def envelope(count, attack, decay, sustain, release):
    """Attack, decay to the sustain level, hold, then a release that ends at exactly zero."""
    a, d, r = frames(attack), frames(decay), frames(release)
    hold = max(0, count - a - d - r)
    out = []
    for i in range(count):
        if i < a:
            out.append(i / a)
        elif i < a + d:
            out.append(1.0 - (1.0 - sustain) * (i - a) / d)
        elif i < a + d + hold:
            out.append(sustain)
        else:
            left = count - i
            out.append(sustain * left / max(1, r))
    return out


def percussive(count, attack, tau):
    """A short rise, then an exponential decay with time constant tau, faded to zero over the last 5 ms."""
    a = max(1, frames(attack))
    tail = min(count, frames(0.005))
    out = []
    for i in range(count):
        level = i / a if i < a else math.exp(-(i - a) / (tau * RATE))
        if i >= count - tail:
            level *= (count - i) / tail
        out.append(level)
    return out


# --- voices -----------------------------------------------------------------------------------------------

def additive(freq, seconds, partials, env, detune=0.0):
    """Sum of harmonics (ratio, amplitude); a detuned twin of each partial gives a slow chorus."""
    count = frames(seconds)
    shape = env(count)
    usable = [(r, a) for r, a in partials if freq * r < RATE * 0.4]
    out = [0.0] * count
    for ratio, amp in usable:
        for twin in ((1.0,) if detune == 0.0 else (1.0 - detune, 1.0 + detune)):
            step = TAU * freq * ratio * twin / RATE
            gain = amp if detune == 0.0 else amp * 0.5
            for i in range(count):
                out[i] += gain * math.sin(step * i)
    return [s * e for s, e in zip(out, shape)]


def fm(freq, seconds, ratio, index, env, index_tau=None):
    """A two-operator FM voice; the modulation index decays with index_tau, so the tone mellows as it rings."""
    count = frames(seconds)
    shape = env(count)
    carrier = TAU * freq / RATE
    modulator = TAU * freq * ratio / RATE
    out = []
    for i in range(count):
        depth = index if index_tau is None else index * math.exp(-i / (index_tau * RATE))
        out.append(shape[i] * math.sin(carrier * i + depth * math.sin(modulator * i)))
    return out


def sweep(start, end, seconds, env, partials=((1, 1.0),), wobble=0.0):
    """A tone gliding exponentially from start to end Hz; wobble adds a fast vibrato for a laser edge."""
    count = frames(seconds)
    shape = env(count)
    phase = 0.0
    out = []
    for i in range(count):
        t = i / count
        freq = start * (end / start) ** t * (1.0 + wobble * math.sin(TAU * 38.0 * i / RATE))
        phase += TAU * freq / RATE
        out.append(shape[i] * sum(a * math.sin(r * phase) for r, a in partials))
    return out


def noise(seconds, env, seed, cutoff=None, highpass=None):
    rng = random.Random(seed)
    count = frames(seconds)
    shape = env(count)
    out = [rng.uniform(-1.0, 1.0) for _ in range(count)]
    if cutoff is not None:
        out = lowpass(out, cutoff)
    if highpass is not None:
        out = [s - l for s, l in zip(out, lowpass(out, highpass))]
    return [s * e for s, e in zip(out, shape)]


def kick(seconds=0.32):
    body = sweep(140.0, 42.0, seconds, lambda n: percussive(n, 0.002, 0.09))
    click = noise(0.01, lambda n: percussive(n, 0.0005, 0.002), seed=7, cutoff=4000.0)
    return mix_into(body, click, 0, 0.3)


def snare(seed):
    tone = additive(185.0, 0.16, [(1, 1.0), (1.6, 0.4)], lambda n: percussive(n, 0.001, 0.04))
    rattle = noise(0.2, lambda n: percussive(n, 0.001, 0.055), seed=seed, cutoff=9000.0, highpass=1200.0)
    return mix_into(rattle, tone, 0, 0.6)


def hat(seed, tau):
    return noise(0.12, lambda n: percussive(n, 0.0005, tau), seed=seed, highpass=7000.0)


# --- processing -------------------------------------------------------------------------------------------

def lowpass(samples, cutoff):
    """One-pole low-pass."""
    k = 1.0 - math.exp(-TAU * cutoff / RATE)
    state = 0.0
    out = []
    for s in samples:
        state += k * (s - state)
        out.append(state)
    return out


def mix_into(target, source, start, gain=1.0, wrap=False):
    """Adds source into target from frame start; with wrap, what runs past the end continues at the start."""
    length = len(target)
    for i, s in enumerate(source):
        j = start + i
        if wrap:
            j %= length
        elif j >= length:
            target.extend([0.0] * (j - length + 1))
            length = len(target)
        target[j] += gain * s
    return target


def echo(samples, delay, feedback, taps, wrap=False):
    """Repeats at multiples of delay, each quieter by feedback; on a loop the repeats wrap round."""
    step = frames(delay)
    out = list(samples)
    if not wrap:
        out.extend([0.0] * (step * taps))
    length = len(out)
    for k in range(1, taps + 1):
        gain = feedback ** k
        offset = step * k
        for i, s in enumerate(samples):
            if s != 0.0:
                out[(i + offset) % length] += gain * s
    return out


def highpass_loop(samples, cutoff):
    """One-pole high-pass that removes the drift of the kick's low end. It runs round the loop twice and keeps the
    second pass, so the filter enters the loop point in the state it leaves it and the seam stays clean."""
    k = 1.0 - math.exp(-TAU * cutoff / RATE)
    state = 0.0
    out = []
    for _ in range(2):
        out = []
        for s in samples:
            state += k * (s - state)
            out.append(s - state)
    return out


def trim(samples, seconds, fade=0.08):
    """Cuts a one-shot to its length, fading out so the cut makes no click."""
    out = samples[:frames(seconds)]
    count = min(len(out), frames(fade))
    for i in range(count):
        out[len(out) - count + i] *= 1.0 - (i + 1) / count
    return out


def normalise(samples, rms_db):
    """Scales to the loudness target, then down again if the peak would pass the ceiling."""
    rms = math.sqrt(sum(s * s for s in samples) / len(samples))
    peak = max(abs(s) for s in samples)
    gain = min(db(rms_db) / rms, db(PEAK_CEILING_DB) / peak)
    return [s * gain for s in samples]


# --- music ------------------------------------------------------------------------------------------------

class Loop:
    """A circular buffer of whole bars with a tempo, so parts are written in beats."""

    def __init__(self, bpm, bars, beats_per_bar=4):
        self.beat = 60.0 / bpm
        self.beats_per_bar = beats_per_bar
        self.samples = [0.0] * frames(self.beat * beats_per_bar * bars)

    def at(self, beat):
        return frames(beat * self.beat)

    def part(self, gain, delay_beats=None, feedback=0.0, taps=0):
        """A fresh buffer of the same length for one instrument, echoed then mixed in by finish()."""
        return _Part(self, gain, delay_beats, feedback, taps)


class _Part:
    def __init__(self, loop, gain, delay_beats, feedback, taps):
        self.loop = loop
        self.gain = gain
        self.echo = (delay_beats, feedback, taps)
        self.samples = [0.0] * len(loop.samples)

    def add(self, beat, sound, gain=1.0):
        mix_into(self.samples, sound, self.loop.at(beat), gain, wrap=True)

    def finish(self):
        delay_beats, feedback, taps = self.echo
        out = self.samples
        if taps:
            out = echo(out, delay_beats * self.loop.beat, feedback, taps, wrap=True)
        mix_into(self.loop.samples, out, 0, self.gain, wrap=True)


PAD = [(1, 1.0), (2, 0.35), (3, 0.12), (4, 0.06)]
PLUCK = [(1, 1.0), (2, 0.5), (3, 0.22), (4, 0.1), (5, 0.05)]
SAW = [(k, 1.0 / k) for k in range(1, 9)]
BRASS = [(1, 1.0), (2, 0.7), (3, 0.5), (4, 0.32), (5, 0.2), (6, 0.12)]


def menus_music():
    """A calm I–vi–IV–V loop in C: pad, plucked arpeggio, electric-piano melody, round bass, soft shaker."""
    loop = Loop(bpm=70, bars=4)
    chords = [  # bass, pad, arpeggio
        (36, [64, 67, 71], [60, 64, 67, 71, 72, 71, 67, 64]),
        (45, [60, 64, 67], [57, 60, 64, 67, 69, 67, 64, 60]),
        (41, [57, 60, 64], [53, 57, 60, 64, 65, 64, 60, 57]),
        (43, [59, 62, 67], [55, 59, 62, 67, 69, 67, 62, 59]),
    ]
    melody = [(0, 79, 2), (2, 76, 1), (3, 74, 1), (4, 72, 2), (6, 76, 1), (7, 79, 1),
              (8, 81, 2), (10, 79, 1), (11, 76, 1), (12, 74, 3), (15, 71, 1)]
    pad = loop.part(0.22)
    arp = loop.part(0.30, delay_beats=0.75, feedback=0.35, taps=3)
    bass = loop.part(0.55)
    keys = loop.part(0.42, delay_beats=1.5, feedback=0.3, taps=2)
    shaker = loop.part(0.05)
    bar = loop.beats_per_bar
    for index, (root, voicing, notes) in enumerate(chords):
        start = index * bar
        for note in voicing:
            pad.add(start, additive(midi(note), loop.beat * bar + 0.9, PAD,
                                    lambda n: envelope(n, 0.7, 0.4, 0.7, 0.9), detune=0.002))
        for step, note in enumerate(notes):
            arp.add(start + step * 0.5, additive(midi(note), 0.9, PLUCK, lambda n: percussive(n, 0.004, 0.22)))
        for beat in (0, 2):
            bass.add(start + beat, additive(midi(root), loop.beat * 2, [(1, 1.0), (2, 0.25)],
                                            lambda n: envelope(n, 0.01, 0.6, 0.6, 0.25)))
        for beat in range(bar):
            shaker.add(start + beat + 0.5, noise(0.09, lambda n: percussive(n, 0.01, 0.025), seed=100 + beat,
                                                 highpass=5000.0))
    for beat, note, length in melody:
        keys.add(beat, fm(midi(note), loop.beat * length + 0.8, 1.0, 1.4,
                          lambda n: percussive(n, 0.006, 0.7), index_tau=0.35))
    for part in (pad, arp, bass, keys, shaker):
        part.finish()
    return normalise(lowpass(loop.samples, 9000.0), rms_db=-19.0)


def gameplay_music():
    """A driving loop in A minor at 128 BPM: four-on-the-floor, pulsing sixteenth bass, FM arpeggio, a riser."""
    loop = Loop(bpm=128, bars=8)
    chords = [(45, [57, 60, 64]), (45, [57, 60, 64]), (41, [53, 57, 60]), (43, [55, 59, 62]),
              (45, [57, 60, 64]), (45, [57, 60, 64]), (41, [53, 57, 60]), (40, [56, 59, 64])]
    drums = loop.part(0.9)
    bass = loop.part(0.42)
    arp = loop.part(0.20, delay_beats=0.75, feedback=0.3, taps=2)
    pad = loop.part(0.10)
    riser = loop.part(0.12)
    bar = loop.beats_per_bar
    the_kick = kick()
    sixteenth = loop.beat / 4
    bass_pattern = [0, 0, 12, 0, 0, 12, 0, 7, 0, 0, 12, 0, 0, 12, 7, 12]
    for index, (root, voicing) in enumerate(chords):
        start = index * bar
        for beat in range(bar):
            drums.add(start + beat, the_kick, 1.0)
            if beat % 2 == 1:
                drums.add(start + beat, snare(seed=index * 4 + beat), 0.55)
            for sub in range(4):
                drums.add(start + beat + sub / 4, hat(seed=200 + sub, tau=0.03 if sub == 2 else 0.012),
                          0.22 if sub == 2 else 0.1)
        for step, offset in enumerate(bass_pattern):
            tone = additive(midi(root - 12 + offset), sixteenth * 0.85, SAW,
                            lambda n: envelope(n, 0.003, 0.05, 0.5, 0.02))
            bass.add(start + step / 4, lowpass(tone, 900.0))
        arp_notes = voicing + [voicing[0] + 12]
        for step in range(16):
            note = arp_notes[(step * 3) % len(arp_notes)] + 12
            arp.add(start + step / 4, fm(midi(note), sixteenth * 1.6, 2.0, 1.8,
                                         lambda n: percussive(n, 0.002, 0.06), index_tau=0.05),
                    1.0 if index >= 4 else 0.55)
        for note in voicing:
            pad.add(start, additive(midi(note - 12), loop.beat * bar, [(1, 1.0), (2, 0.2), (3, 0.1)],
                                    lambda n: envelope(n, 0.3, 0.2, 0.8, 0.3), detune=0.003))
    rise = noise(loop.beat * 2, lambda n: [(i / n) ** 2 for i in range(n)], seed=300, highpass=2500.0)
    riser.add(len(chords) * bar - 2, rise)
    for part in (drums, bass, arp, pad, riser):
        part.finish()
    return normalise(highpass_loop(loop.samples, 25.0), rms_db=-17.0)


# --- effects ----------------------------------------------------------------------------------------------

def bell(note, seconds, tau=0.5):
    return fm(midi(note), seconds, 3.5, 1.2, lambda n: percussive(n, 0.002, tau), index_tau=0.15)


def sequence(notes, step, voice):
    out = []
    for i, note in enumerate(notes):
        mix_into(out, voice(note), frames(i * step))
    return out


def game_splash():
    """A bright rising arpeggio landing on a ringing major chord."""
    run = sequence([72, 76, 79, 84], 0.09, lambda note: bell(note, 0.6, 0.25))
    chord = [0.0]
    for note in (72, 76, 79, 84, 88):
        mix_into(chord, bell(note, 1.1, 0.4), 0, 0.35)
    mix_into(run, chord, frames(0.36))
    return normalise(trim(echo(run, 0.12, 0.25, 1), 1.5), rms_db=-16.0)


def level_complete():
    """A brass-like fanfare climbing to a held tonic chord."""
    def brass(note, seconds):
        return additive(midi(note), seconds, BRASS, lambda n: envelope(n, 0.03, 0.1, 0.75, 0.15))

    out = sequence([67, 72, 76], 0.16, lambda note: brass(note, 0.2))
    mix_into(out, brass(79, 0.3), frames(0.48))
    for note in (72, 76, 79, 84):
        mix_into(out, additive(midi(note), 1.2, BRASS, lambda n: envelope(n, 0.04, 0.2, 0.6, 0.6), detune=0.002),
                 frames(0.8), 0.4)
    return normalise(trim(lowpass(echo(out, 0.15, 0.2, 1), 7000.0), 2.0), rms_db=-16.0)


def level_failed():
    """A slow chromatic fall whose last note sags in pitch."""
    soft = [(1, 1.0), (3, 0.11), (5, 0.04)]
    out = sequence([67, 66, 65], 0.32, lambda note: additive(midi(note), 0.34, soft,
                                                          lambda n: envelope(n, 0.02, 0.1, 0.7, 0.1)))
    last = sweep(midi(64), midi(62), 1.0, lambda n: envelope(n, 0.02, 0.2, 0.6, 0.5), partials=soft)
    mix_into(out, last, frames(0.96))
    return normalise(trim(lowpass(echo(out, 0.2, 0.2, 1), 5000.0), 2.0), rms_db=-17.0)


def button_pressed():
    """A short soft blip."""
    blip = sweep(1300.0, 800.0, 0.06, lambda n: percussive(n, 0.001, 0.015))
    return normalise(blip, rms_db=-16.0)


def count_down():
    """A wooden tick."""
    body = additive(1050.0, 0.08, [(1, 1.0), (2.76, 0.35)], lambda n: percussive(n, 0.0005, 0.012))
    return normalise(body, rms_db=-16.0)


def virtual_item_purchased():
    """A two-note coin chime with a glittering tail."""
    out = sequence([83, 88], 0.08, lambda note: additive(midi(note), 0.5 if note == 88 else 0.09,
                                                         [(1, 1.0), (3, 0.3), (5, 0.12)],
                                                         lambda n: percussive(n, 0.001, 0.18)))
    mix_into(out, bell(100, 0.4, 0.12), frames(0.08), 0.25)
    return normalise(echo(out, 0.09, 0.25, 2), rms_db=-17.0)


def shooting():
    """A laser zap: a fast falling FM-edged sweep."""
    zap = sweep(1900.0, 180.0, 0.26, lambda n: percussive(n, 0.001, 0.08),
                partials=((1, 1.0), (2, 0.3), (3, 0.15)),
                wobble=0.04)
    return normalise(zap, rms_db=-16.0)


def player_shot():
    """The player's own fire: a punchier zap over a short low thump."""
    zap = sweep(1200.0, 150.0, 0.2, lambda n: percussive(n, 0.001, 0.06), partials=((1, 1.0), (2, 0.45)),
                wobble=0.02)
    thump = sweep(110.0, 50.0, 0.12, lambda n: percussive(n, 0.001, 0.04))
    return normalise(mix_into(zap, thump, 0, 0.6), rms_db=-15.0)


# --- output -----------------------------------------------------------------------------------------------

SOUNDS = [  # name, render, format
    ("GameSplash", game_splash, "ogg"),
    ("MenusMusic", menus_music, "ogg"),
    ("GamePlayMusic", gameplay_music, "ogg"),
    ("LevelComplete", level_complete, "ogg"),
    ("LevelFailed", level_failed, "ogg"),
    ("ButtonPressed", button_pressed, "wav"),
    ("CountDown", count_down, "wav"),
    ("VirtualItemPurchased", virtual_item_purchased, "ogg"),
    ("Shooting", shooting, "ogg"),
    ("PlayerShot", player_shot, "ogg"),
]


def write_wav(path, samples):
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(int(round(max(-1.0, min(1.0, s)) * 32767)).to_bytes(2, "little", signed=True)
                                 for s in samples))


def write(name, samples, kind, folder, scratch):
    target = os.path.join(folder, name + "." + kind)
    if kind == "wav":
        write_wav(target, samples)
        return target
    source = os.path.join(scratch, name + ".wav")
    write_wav(source, samples)
    # A fixed stream serial keeps the files byte-identical from run to run.
    subprocess.run(["oggenc", "--quiet", "--quality", "2", "--serial", "1", "--output", target, source], check=True)
    return target


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    default = os.path.normpath(os.path.join(here, "..", "..", "assets", "Resources", "Audio"))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=default, help="output folder (default: %(default)s)")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    with tempfile.TemporaryDirectory() as scratch:
        for name, render, kind in SOUNDS:
            samples = render()
            path = write(name, samples, kind, args.out, scratch)
            print(f"{path}: {len(samples) / RATE:.2f} s, {os.path.getsize(path) // 1024} KB")
    return 0


if __name__ == "__main__":
    sys.exit(main())
