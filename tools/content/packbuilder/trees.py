"""Brings the output folder up to date with the plan."""

import json
import os
from concurrent.futures import ThreadPoolExecutor

from .errors import within
from .pack import DOWNLOAD, PACKAGE, WORLD, write_atomically


def write(pack, output):
    """Writes the files that changed, in parallel, and removes those that no source asks for any more."""
    manifest = output / ".manifest"
    before = json.loads(manifest.read_text()) if manifest.exists() else {}
    planned = {f"{tree}/{path}": file for (tree, path), file in pack.files.items()}
    changed = [path for path, file in planned.items()
               if before.get(path) != file.content.key or not (output / path).exists()]

    for tree in (PACKAGE, DOWNLOAD, WORLD):
        (output / tree).mkdir(parents=True, exist_ok=True)
    for path in before.keys() - planned.keys():
        (output / path).unlink(missing_ok=True)

    def write_one(path):
        with within(f"{planned[path].origin}: {path}"):
            write_atomically(output / path, planned[path].content.read())

    # Until they are all written, the changed files are listed as unknown, so that an interrupted run is made good.
    keys = {path: file.content.key for path, file in planned.items()}
    write_atomically(manifest, json.dumps(keys | dict.fromkeys(changed)).encode())
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        list(pool.map(write_one, changed))
    write_atomically(manifest, json.dumps(keys).encode())
