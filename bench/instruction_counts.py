#!/usr/bin/env python3
"""Instructions executed, counted by callgrind, for the figures whose time wanders.

The machine changes speed on its own and is shared with other builds, so CPU
times of the same code differ from run to run; the number of instructions does
not. This prints, beside the timed figures of bench.sh, the same ratios in
instructions, and says whether each holds its target. Exits 1 when one misses.

  core     the reader, the writer and one recalculation, from the benchmark
           program: instructions per call of the function measured
  startup  QUORVANEL and the bare window up to their first painted frame, with
           the first-frame probe (run it under xvfb-run)
"""

import argparse
import os
import re
import statistics
import subprocess
import sys
import tempfile

READ = "StrToFloat(std::basic_string_view<char, std::char_traits<char> >, TFormatSettings const&)"
FROM_CHARS = "std::from_chars(char const*, char const*, double&, std::chars_format)"
WRITE = "FloatToStrF(char*, double, int, int, TFormatSettings const&)"
TO_CHARS = "std::to_chars(char*, char*, double, std::chars_format, int)"
RECALCULATION = "Przelicz(ControlAccess&)"


def callees(profile):
    """Calls and inclusive instructions of every function called, over all its call sites."""
    names, totals = {}, {}
    callee = None
    with open(profile) as lines:
        for line in lines:
            if line.startswith("cfn="):
                match = re.match(r"cfn=\((\d+)\)(?: (.*))?", line.rstrip("\n"))
                if match.group(2) is not None:
                    names[match.group(1)] = match.group(2)
                callee = names[match.group(1)]
            elif line.startswith("fn="):
                match = re.match(r"fn=\((\d+)\)(?: (.*))?", line.rstrip("\n"))
                if match.group(2) is not None:
                    names[match.group(1)] = match.group(2)
            elif line.startswith("calls="):
                count = int(line.split("=", 1)[1].split()[0])
                cost = int(next(lines).split()[-1])
                calls, instructions = totals.get(callee, (0, 0))
                totals[callee] = (calls + count, instructions + cost)
    return totals


def profile_benchmark(bench, name, scratch):
    profile = os.path.join(scratch, f"{name}.callgrind")
    # The program exits 1 here whatever happens: with one benchmark run, its
    # ratios are "not measured".
    subprocess.run(["valgrind", "--tool=callgrind", f"--callgrind-out-file={profile}", bench,
                    f"--benchmark_filter=^{name}$", "--benchmark_min_time=0.05"],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return callees(profile)


def per_call(totals, function):
    calls, instructions = totals[function]
    return instructions / calls, calls


def judge(title, ours, reference, target):
    ratio = ours / reference
    held = ratio <= target
    print(f"  {title:<14} {ours:12,.1f}   {reference:12,.1f}   {ratio:7.3f}  <= {target:.2f} "
          f"{'held' if held else 'MISSED'}")
    return held


def core(args):
    with tempfile.TemporaryDirectory() as scratch:
        read = profile_benchmark(args.bench, "Read_StrToFloat", scratch)
        from_chars = profile_benchmark(args.bench, "Read_from_chars", scratch)
        write = profile_benchmark(args.bench, "Write_FloatToStrF", scratch)
        to_chars = profile_benchmark(args.bench, "Write_to_chars", scratch)
        recalculation = profile_benchmark(args.bench, "Recalculation_Przelicz", scratch)
        conversions = profile_benchmark(args.bench, "Recalculation_Conversions", scratch)

    # One iteration of Recalculation_Conversions makes 5 reads and 8 writes.
    reads, read_calls = per_call(conversions, READ)
    writes, _ = per_call(conversions, WRITE)
    iterations = read_calls / 5
    conversion_cost = (conversions[READ][1] + conversions[WRITE][1]) / iterations

    print("instructions per call, counted by callgrind")
    print(f"  {'':<14} {'ours':>12}   {'reference':>12}   {'ratio':>7}  target")
    held = [
        judge("reading", per_call(read, READ)[0], per_call(from_chars, FROM_CHARS)[0], 1.2),
        judge("writing", per_call(write, WRITE)[0], per_call(to_chars, TO_CHARS)[0], 1.5),
        judge("recalculation", per_call(recalculation, RECALCULATION)[0], conversion_cost, 1.15),
    ]
    print(f"  (a recalculation's conversions: 5 reads of {reads:,.1f} and 8 writes of {writes:,.1f})")
    return 0 if all(held) else 1


def startup_instructions(program, plugins, scratch):
    """Instructions of the program's own process up to its first frame (not of
    the session-bus helper it forks, which callgrind reports separately)."""
    env = dict(os.environ)
    env.update({
        "QT_QPA_PLATFORM": "xcb", "QT_PLUGIN_PATH": plugins, "QT_QPA_GENERIC_PLUGINS": "firstframeprobe",
        "QUORVANEL_BENCH_REPORT": os.path.join(scratch, "first-frame"), "QUORVANEL_BENCH_LAUNCH_NS": "0",
        "LC_NUMERIC": "pl_PL.UTF-8", "XDG_RUNTIME_DIR": scratch,
    })
    env.pop("LC_ALL", None)
    result = subprocess.run(["valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null", program],
                            env=env, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    main_pid = re.search(r"==(\d+)== Command:", result.stderr).group(1)
    return int(re.search(rf"=={main_pid}== Collected : (\d+)", result.stderr).group(1))


def startup(args):
    counts = {"window": [], "bare": []}
    with tempfile.TemporaryDirectory() as scratch:
        for _ in range(args.runs):
            counts["window"].append(startup_instructions(args.window, args.plugins, scratch))
            counts["bare"].append(startup_instructions(args.bare, args.plugins, scratch))
    window = statistics.median(counts["window"])
    bare = statistics.median(counts["bare"])
    print(f"start-up to the first painted frame, instructions counted by callgrind "
          f"(median of {args.runs} runs each)")
    print(f"  {'':<14} {'QUORVANEL':>12}   {'bare window':>12}   {'ratio':>7}  target")
    return 0 if judge("start-up", window, bare, 1.10) else 1


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    commands = parser.add_subparsers(dest="command", required=True)
    core_parser = commands.add_parser("core")
    core_parser.add_argument("--bench", required=True, help="the quorvanel_bench program")
    startup_parser = commands.add_parser("startup")
    startup_parser.add_argument("--window", required=True)
    startup_parser.add_argument("--bare", required=True)
    startup_parser.add_argument("--plugins", required=True)
    startup_parser.add_argument("--runs", type=int, default=3)
    args = parser.parse_args()
    return core(args) if args.command == "core" else startup(args)


if __name__ == "__main__":
    sys.exit(main())
