"""Plays journeys while the sandbox's replies are damaged (tests/support/journey/Damage.h).

A journey that goes wrong merely ends. A run fails when the game crashes, trips a sanitizer, or takes far more
processor time or memory than any journey needs. The programs must be those of the asan preset.

    replay.py PROGRAM...                               a sample of each program's journeys, as CTest runs it
    VELMORA_DAMAGE_SEEDS=1-20 replay.py PROGRAM...     every journey with every seed, VELMORA_DAMAGE_JOBS at a time
    VELMORA_DAMAGE=7 PROGRAM --gtest_filter=JOURNEY    one run again
"""

import concurrent.futures
import os
import pathlib
import re
import resource
import subprocess
import sys
import zlib

SAMPLE_SIZE = 2
SAMPLE_SEED = 1
CPU_SECONDS = 240
MEMORY_MB = 3000
LINES_IN_REPORT = 150
ROOT = pathlib.Path(__file__).resolve().parents[3]
LAYERS = "Classes|tavixsupport|common|platform|sandbox|tests"
OWN_FRAME = re.compile(rf"^ +#\d+ .*(?:{re.escape(str(ROOT))}|\.\.)/({LAYERS})/", re.MULTILINE)


class Run:
    """One journey, played to its end with one seed."""

    def __init__(self, program, journey, seed):
        environment = {
            **os.environ,
            "VELMORA_DAMAGE": str(seed),
            "VELMORA_TEST_LABEL": "robustness",
            "ASAN_OPTIONS": f"handle_abort=1:hard_rss_limit_mb={MEMORY_MB}:" + os.environ.get("ASAN_OPTIONS", ""),
            "UBSAN_OPTIONS": "print_stacktrace=1",
        }
        command = [program, f"--gtest_filter={journey}", "--gtest_catch_exceptions=0"]
        with subprocess.Popen(command, env=environment, stdout=subprocess.PIPE, stderr=subprocess.STDOUT) as game:
            resource.prlimit(game.pid, resource.RLIMIT_CPU, (CPU_SECONDS, CPU_SECONDS))
            lines = game.stdout.read().decode(errors="replace").splitlines()

        self.damaged = sum(line.startswith("Damaged ") for line in lines)
        # A journey takes a sound server for granted, and may itself reach for a card that never came.
        frame = OWN_FRAME.search("\n".join(lines))
        stumbled = frame is not None and frame[1] == "tests"
        self.failed = game.returncode != 0 and not stumbled

        verdict = "FAULT" if self.failed else "stumbled" if stumbled else "ok"
        report = [f"{verdict}: {journey}, seed {seed}, {self.damaged} replies damaged, exit status {game.returncode}"]
        if self.failed:
            report += [line[:300] for line in lines[-LINES_IN_REPORT:]]
        print("\n".join(report), flush=True)


def journeys_of(program):
    """In a mixed order, which a new journey hardly disturbs."""
    listing = subprocess.run([program, "--gtest_list_tests"], check=True, capture_output=True, text=True).stdout
    journeys = []
    for line in filter(None, listing.splitlines()):
        if line.startswith(" "):
            journeys.append(suite + line.split()[0])
        else:
            suite = line.split()[0]
    return sorted(journeys, key=lambda name: zlib.crc32(name.encode()))


def sample(program):
    """A run in which nothing was damaged does not count."""
    runs = []
    for journey in journeys_of(program):
        if sum(run.damaged > 0 for run in runs) < SAMPLE_SIZE:
            runs.append(Run(program, journey, SAMPLE_SEED))
    return runs


def sweep(programs, seeds):
    first, _, last = seeds.partition("-")
    numbers = range(int(first), int(last or first) + 1)
    journeys = [(program, journey) for program in programs for journey in journeys_of(program)]
    with concurrent.futures.ThreadPoolExecutor(int(os.environ.get("VELMORA_DAMAGE_JOBS", os.cpu_count()))) as pool:
        runs = [pool.submit(Run, *journey, seed) for seed in numbers for journey in journeys]
    return [run.result() for run in runs]


def main(programs):
    if not programs:
        sys.exit(__doc__)
    seeds = os.environ.get("VELMORA_DAMAGE_SEEDS")
    runs = sweep(programs, seeds) if seeds else [run for program in programs for run in sample(program)]
    damaged = sum(run.damaged for run in runs)
    faults = sum(run.failed for run in runs)
    print(f"{len(runs)} runs, {damaged} replies damaged, {faults} faults")
    return 0 if damaged > 0 and faults == 0 else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
