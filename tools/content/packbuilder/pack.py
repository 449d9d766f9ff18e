"""The pack as a plan: which files there are, and how the bytes of each are made."""

import functools
import hashlib
import inspect
import json
import os
import subprocess
import tempfile
from dataclasses import dataclass
from pathlib import Path

from .errors import SourceError, unknown

PACKAGE, DOWNLOAD, WORLD = "package", "download", "world"


def run(command, data=b""):
    """The output of a tool that is fed some data."""
    result = subprocess.run(command, input=data, capture_output=True, check=False)
    if result.returncode != 0:
        raise SourceError(f"{command[0]} failed: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout


def ui_path(name):
    """Where a name points: under content/ui/, unless it starts with "content/" or "/"."""
    if name.startswith("/"):
        return name[1:]
    return name if name.startswith("content/") else f"content/ui/{name}"


class Data:
    """A file whose bytes are known."""

    def __init__(self, content):
        self._bytes = content.encode() if isinstance(content, str) else content
        self.key = hashlib.sha1(self._bytes).hexdigest()

    @classmethod
    def json(cls, value):
        return cls(json.dumps(value, ensure_ascii=False, separators=(",", ":")) + "\n")

    def read(self):
        return self._bytes


class Rendered:
    """A file that is slow to make. Its bytes are cached by recipe and input, for every build tree of this user."""

    def __init__(self, recipe, source):
        self._recipe = recipe
        self._source = source
        self.key = hashlib.sha1(f"{_source_of(recipe)}{source!r}".encode()).hexdigest()

    def read(self):
        cached = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "velmora/pack" / self.key
        if cached.exists():
            return cached.read_bytes()
        data = self._recipe(self._source)
        try:
            write_atomically(cached, data)
        except OSError:
            pass  # Without a cache the build is only slower.
        return data


class Picture(Rendered):
    """A PNG file drawn from an SVG fragment."""

    def __init__(self, size, body):
        self.size = width, height = tuple(round(side) for side in size)
        super().__init__(
            _rasterise, '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink"'
            f' width="{width}" height="{height}">{body}</svg>')


def _rasterise(document):
    return run(["rsvg-convert", "--unlimited"], document.encode())


_source_of = functools.cache(inspect.getsource)


def write_atomically(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.NamedTemporaryFile(dir=path.parent, delete=False) as file:
        file.write(data)
    os.chmod(file.name, 0o644)
    os.replace(file.name, path)


@dataclass(frozen=True)
class Planned:
    """A file of the pack, and the source that asked for it."""

    content: object
    origin: object


class Pack:
    """Every file to be written, by (tree, path), and what the kinds of content tell each other."""

    def __init__(self, sections):
        self.sections = sections
        self.files = {}
        self.world = {}
        self.layouts = {}
        self.table_rows = []

    def add(self, path, content, origin, tree=PACKAGE):
        if path.startswith("/") or ".." in path.split("/"):
            raise SourceError(f"'{path}' leaves the pack")
        first = self.files.setdefault((tree, path), Planned(content, origin))
        if first.content.key != content.key:
            raise SourceError(f"'{path}' is defined twice, first in {first.origin}")

    def add_for(self, entry, path, content):
        self.add(path, content, entry.file, entry.tree)

    def find(self, what, path):
        """The content planned for a path, in the package or else on the download server."""
        planned = self.files.get((PACKAGE, path)) or self.files.get((DOWNLOAD, path))
        if not planned:
            raise unknown(what, path, [known for _, known in self.files])
        return planned.content
