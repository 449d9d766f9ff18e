#!/usr/bin/python3
"""Builds the sample pack from the text sources under content/. See content/README.md."""

import argparse
import sys
from pathlib import Path

sys.dont_write_bytecode = True

from packbuilder.errors import SourceError  # noqa: E402
from packbuilder.stamp import Stamp  # noqa: E402

TOOL = Path(__file__).resolve().parent
ROOT = TOOL.parent.parent


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--sources", type=Path, default=ROOT / "content", help="the folder of areas")
    parser.add_argument("--output", type=Path, default=ROOT / "build/debug/pack", help="where the trees are written")
    parser.add_argument("--preview", nargs="+", metavar="PATTERN",
                        help="also draw the layouts and pictures whose paths match on one sheet")
    parser.add_argument("--sheet", type=Path, help="the preview's file (default: preview.png in the output folder)")
    return parser.parse_args()


def main():
    arguments = parse_arguments()
    stamp = Stamp(arguments.output / ".stamp", [arguments.sources, TOOL])
    if stamp.is_current() and not arguments.preview:
        return 0

    # Imported late: a run with nothing to do is part of every compile, and must not pay for them.
    from packbuilder import kinds, preview, trees

    try:
        pack = kinds.assemble(arguments.sources)
        stamp.clear()
        trees.write(pack, arguments.output)
        stamp.save()
        if arguments.preview:
            sheet = arguments.sheet or arguments.output / "preview.png"
            sheet.write_bytes(preview.sheet(pack, arguments.preview))
            print(sheet)
    except SourceError as error:
        print(error, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
