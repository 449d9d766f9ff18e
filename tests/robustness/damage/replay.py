"""Plays journeys while the sandbox's replies are damaged (tests/support/journey/Damage.h).

A journey that goes wrong merely ends. A run fails when the game crashes, trips a sanitizer, or takes far more
processor time or memory than any journey needs.

    replay.py PROGRAM JOURNEY SEED     one run, with all that it prints
    replay.py PROGRAM...               every journey of these programs, once for each seed

VELMORA_DAMAGE_SEEDS (such as 1-20) and VELMORA_DAMAGE_JOBS set the size of that sweep.
"""

import concurrent.futures
import os
import re
import resource
import subprocess
import sys

CPU_SECONDS = 90
MEMORY_MB = 2000
PROJECT_FRAME = re.compile(r"^ +#\d+ .*?\b(Classes|tavixsupport|common|platform|sandbox|tests)/\S+:\d+", re.MULTILINE)


def play(program, journey, seed):
    """Returns whether the game survived, and what it printed."""
    environment = {
        **os.environ,
        "VELMORA_DAMAGE": str(seed),
        "VELMORA_TEST_LABEL": "robustness",
        "ASAN_OPTIONS": f"handle_abort=1:hard_rss_limit_mb={MEMORY_MB}:" + os.environ.get("ASAN_OPTIONS", ""),
        "UBSAN_OPTIONS": "print_stacktrace=1",
    }
    command = [program, f"--gtest_filter={journey}", "--gtest_catch_exceptions=0"]
    with subprocess.Popen(command, env=environment, stdout=subprocess.PIPE, stderr=subprocess.STDOUT) as game:
        resource.prlimit(game.pid, resource.RLIMIT_CPU, (CPU_SECONDS, CPU_SECONDS + 1))
        output = game.stdout.read().decode(errors="replace")
    return game.returncode == 0, f"{output}\nexit status {game.returncode}"


def journeys_of(program):
    listing = subprocess.run([program, "--gtest_list_tests"], check=True, capture_output=True, text=True).stdout
    for line in listing.splitlines():
        if line.startswith(" "):
            yield suite + line.split()[0]
        elif line:
            suite = line.split()[0]


def sweep(programs):
    first, _, last = os.environ.get("VELMORA_DAMAGE_SEEDS", "1").partition("-")
    journeys = [(program, journey) for program in programs for journey in journeys_of(program)]
    runs = [(*journey, seed) for seed in range(int(first), int(last or first) + 1) for journey in journeys]

    def is_fault(run):
        survived, output = play(*run)
        frame = PROJECT_FRAME.search(output)
        # A journey takes a sound server for granted, and may itself reach for a card that never came.
        stumbled = frame is not None and frame[1] == "tests"
        verdict = "ok" if survived else "journey stumbled" if stumbled else "FAULT"
        print(verdict, *run, flush=True)
        if verdict == "FAULT":
            print(*(line[:200] for line in output.splitlines()[-150:]), sep="\n", flush=True)
        return verdict == "FAULT"

    with concurrent.futures.ThreadPoolExecutor(int(os.environ.get("VELMORA_DAMAGE_JOBS", os.cpu_count()))) as pool:
        faults = sum(pool.map(is_fault, runs))
    print(f"{len(runs)} runs, {faults} faults")
    return faults == 0


def replay(program, journey, seed):
    survived, output = play(program, journey, seed)
    print(output)
    if not re.search(r"^Damaged ", output, re.MULTILINE):
        sys.exit(f"Nothing was damaged: is there still a journey {journey}?")
    return survived


if __name__ == "__main__":
    arguments = sys.argv[1:]
    if not arguments:
        sys.exit(__doc__)
    passed = replay(*arguments) if len(arguments) == 3 and arguments[2].isdigit() else sweep(arguments)
    sys.exit(not passed)
