#!/usr/bin/env python3
"""Prints how long each tone of a recording sounded, one line per tone: its frequency and its
length in seconds. The recording is raw signed 16-bit little-endian mono PCM at 44100 Hz; the
tones are told apart by their frequencies, given on the command line, so that one tone following
another without a pause still counts as two.

Usage: tone_lengths.py <recording.raw> <frequency>...
"""
import struct
import sys

RATE = 44100
WINDOW = RATE // 200  # 5 ms
SILENCE = 200  # peak amplitude below which a window is silent


def window_labels(samples, frequencies):
    """The tone (or None for silence) of each 5 ms window, by its count of zero crossings."""
    labels = []
    for start in range(0, len(samples) - WINDOW + 1, WINDOW):
        window = samples[start:start + WINDOW]
        if max(abs(s) for s in window) < SILENCE:
            labels.append(None)
            continue
        crossings = sum(1 for a, b in zip(window, window[1:]) if (a < 0) != (b < 0))
        heard = crossings / 2 / (WINDOW / RATE)
        labels.append(min(frequencies, key=lambda f: abs(f - heard)))
    return labels


def tone_runs(labels):
    """(frequency, seconds) of each run of windows with the same tone; blips under 50 ms dropped."""
    runs = []
    for label in labels:
        if runs and runs[-1][0] == label:
            runs[-1][1] += 1
        else:
            runs.append([label, 1])
    seconds = WINDOW / RATE
    return [(f, n * seconds) for f, n in runs if f is not None and n * seconds >= 0.05]


def main():
    path, frequencies = sys.argv[1], [float(f) for f in sys.argv[2:]]
    with open(path, "rb") as recording:
        data = recording.read()
    samples = struct.unpack("<%dh" % (len(data) // 2), data[: len(data) // 2 * 2])
    for frequency, seconds in tone_runs(window_labels(samples, frequencies)):
        print("%g %.3f" % (frequency, seconds))


if __name__ == "__main__":
    main()
