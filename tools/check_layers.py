"""Fails when a source includes a header of a layer above its own."""

import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent

# (folder, how includes spell it), lowest first.
LAYERS = [
    ("platform/engine", "engine"),
    ("platform/host", "host"),
    ("common", "common"),
    ("tavixsupport", "tavixsupport"),
    ("tavixsupport/ui", "tavixsupport/ui"),
    ("Classes", "Classes"),
]
INCLUDE = re.compile(r'^#include [<"](.+)[>"]', re.MULTILINE)


def rank(path, column):
    """The height of the layer that holds `path`, or None for anything outside the client's layers."""
    return max((i for i, layer in enumerate(LAYERS) if path.startswith(layer[column] + "/")), default=None)


def allowed(source, header):
    own, other = rank(source, 0), rank(header, 1)
    if header == "jni.h":
        return source.startswith("platform/jni/")
    if source.startswith("sandbox/"):
        return other is None  # The server shares no code with the client, so that each checks the other.
    if own is None:
        return True
    if other is None:
        return not header.startswith(("sandbox/", "desktop/", "jni/", "platform/", "tests/"))
    return other <= own


def main():
    faults = []
    for folder in ("platform", "common", "tavixsupport", "Classes", "sandbox"):
        for path in (ROOT / folder).rglob("*"):
            if path.suffix in (".h", ".cpp"):
                source = path.relative_to(ROOT).as_posix()
                headers = INCLUDE.findall(path.read_text(encoding="utf-8"))
                faults += [f"{source}: must not include {h}" for h in headers if not allowed(source, h)]
    sys.exit("\n".join(faults) or None)


if __name__ == "__main__":
    main()
