"""Names the packaged layouts that no journey opened, from the records that the journeys leave in the build folder.

    python3 tools/unopened_layouts.py [build/release]

Each journey writes build/<preset>/layouts/<label>/<test>.txt, the layouts it opened, one a line. The records are
only as fresh as the journeys that wrote them: clear that folder, run every journey, then ask. Fails when a layout is
left over, or when there are no records at all.
"""

import sys
from pathlib import Path

LAYOUTS = "content/ui"


def main(build):
    package = build / "pack" / "package"
    packaged = {str(path.relative_to(package)) for path in (package / LAYOUTS).rglob("*.json")}
    records = sorted((build / "layouts").rglob("*.txt"))
    if not packaged or not records:
        print(f"unopened_layouts: no layouts in {package}, or no records under {build / 'layouts'}", file=sys.stderr)
        return 2
    opened = {line.strip() for record in records for line in record.read_text().splitlines()}
    left = sorted(packaged - opened)
    for layout in left:
        print(f"no journey opens {layout}")
    print(f"{len(packaged) - len(left)} of {len(packaged)} layouts opened, by {len(records)} journeys")
    return 1 if left else 0


if __name__ == "__main__":
    sys.exit(main(Path(sys.argv[1] if len(sys.argv) > 1 else "build/release")))
