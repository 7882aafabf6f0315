#!/usr/bin/env python3
"""Start-up of the window against the bare window, in interleaved pairs.

Runs both programs alternately (the order within each pair drawn at random, so
that a change of the machine's speed falls on both alike) with the first-frame
probe loaded, on the X server of the caller (run it under xvfb-run). Each run
ends at its first painted frame and reports the process's CPU time, the wall
time from launch and its peak resident memory. Prints the medians side by side
with their ratios, and whether the targets hold; exits 1 when one is missed.
"""

import argparse
import os
import random
import statistics
import subprocess
import sys
import tempfile
import time

TARGETS = {"cpu": 1.10, "memory": 1.05}


def run_once(program, plugins, report):
    env = dict(os.environ)
    env.update({
        "QT_QPA_PLATFORM": "xcb",
        "QT_PLUGIN_PATH": plugins,
        "QT_QPA_GENERIC_PLUGINS": "firstframeprobe",
        "QUORVANEL_BENCH_REPORT": report,
        # A decimal comma, so that the window's start-up texts read.
        "LC_NUMERIC": "pl_PL.UTF-8",
    })
    env.pop("LC_ALL", None)
    open(report, "w").close()
    env["QUORVANEL_BENCH_LAUNCH_NS"] = str(time.monotonic_ns())
    subprocess.run([program], env=env, check=True, timeout=60,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    with open(report) as lines:
        cpu, wall, peak = (int(field) for field in lines.read().split())
    return {"cpu": cpu / 1e6, "wall": wall / 1e6, "memory": peak / 1024}


def quartiles(values):
    q1, median, q3 = statistics.quantiles(values, n=4, method="inclusive")
    return q1, median, q3


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--window", required=True, help="the QUORVANEL program")
    parser.add_argument("--bare", required=True, help="the bare window program")
    parser.add_argument("--plugins", required=True, help="folder holding generic/ with the probe")
    parser.add_argument("--pairs", type=int, default=40)
    args = parser.parse_args()

    programs = {"window": args.window, "bare": args.bare}
    figures = {name: {"cpu": [], "wall": [], "memory": []} for name in programs}
    with tempfile.TemporaryDirectory() as scratch:
        os.environ.setdefault("XDG_RUNTIME_DIR", scratch)
        report = os.path.join(scratch, "first-frame")
        # One unmeasured run each fills the file caches.
        for program in programs.values():
            run_once(program, args.plugins, report)
        for _ in range(args.pairs):
            order = list(programs)
            random.shuffle(order)
            for name in order:
                for key, value in run_once(programs[name], args.plugins, report).items():
                    figures[name][key].append(value)

    print(f"start-up to the first painted frame, {args.pairs} interleaved pairs "
          "(median, with the quartiles in brackets)")
    units = {"cpu": "ms", "wall": "ms", "memory": "MiB"}
    titles = {"cpu": "CPU time", "wall": "wall clock", "memory": "peak memory"}
    missed = False
    for key in ("cpu", "wall", "memory"):
        window = quartiles(figures["window"][key])
        bare = quartiles(figures["bare"][key])
        ratio = window[1] / bare[1]
        line = (f"  {titles[key]:<12} QUORVANEL {window[1]:8.2f} {units[key]:<3} "
                f"[{window[0]:.2f}-{window[2]:.2f}]   bare window {bare[1]:8.2f} {units[key]:<3} "
                f"[{bare[0]:.2f}-{bare[2]:.2f}]   ratio {ratio:.3f}")
        if key in TARGETS:
            held = ratio <= TARGETS[key]
            missed = missed or not held
            line += f"  <= {TARGETS[key]:.2f} {'held' if held else 'MISSED'}"
        else:
            line += "  (no target: it wanders with the load of the machine)"
        print(line)
    return 1 if missed else 0


if __name__ == "__main__":
    sys.exit(main())
