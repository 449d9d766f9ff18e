"""Reads the YAML sources."""

import re
from dataclasses import dataclass
from pathlib import Path

import yaml

from .errors import SourceError, check_keys, within
from .pack import DOWNLOAD, PACKAGE


class _Loader(yaml.CSafeLoader):
    """YAML without its surprises: No, On, 12:30 and 0x10 stay texts, and a key may not be given twice."""

    yaml_implicit_resolvers = {}

    def construct_mapping(self, node, deep=False):
        seen = set()
        for key, _ in node.value:
            if isinstance(key, yaml.ScalarNode):
                if key.value in seen:
                    raise SourceError(f"line {key.start_mark.line + 1}: '{key.value}' is defined twice")
                seen.add(key.value)
        return super().construct_mapping(node, deep)


for _tag, _pattern in (("bool", "true|false"), ("int", "-?(0|[1-9][0-9]*)"), ("float", r"-?[0-9]+\.[0-9]+"),
                       ("null", "~|null|"), ("merge", "<<")):
    _Loader.add_implicit_resolver(f"tag:yaml.org,2002:{_tag}", re.compile(f"^({_pattern})$"), None)


@dataclass(frozen=True)
class Entry:
    """One named item of a section of a source file."""

    file: Path
    tree: str
    name: str
    value: object

    def blamed(self):
        """A context in which mistakes are reported against this entry."""
        return within(f"{self.file}: {self.name}")


def load(file):
    with within(file):
        try:
            return yaml.load(file.read_text(encoding="utf-8"), _Loader)
        except yaml.YAMLError as error:
            raise SourceError(" ".join(str(error).replace('in "<unicode string>", ', "at ").split())) from error


def world_files(root):
    """The data that the sandbox and the pack share: world/*.yaml, at the top and in each area."""
    return sorted(root.glob("world/*.yaml")) + sorted(root.glob("*/world/*.yaml"))


def read_sections(root, names):
    """The entries of every source but the world's, by section name."""
    sections = {name: [] for name in names}
    for file in sorted(set(root.rglob("*.yaml")) - set(world_files(root))):
        document = load(file) or {}
        with within(file):
            tree = document.pop("tree", PACKAGE)
            if tree not in (PACKAGE, DOWNLOAD):
                raise SourceError(f"tree is '{PACKAGE}' or '{DOWNLOAD}', not '{tree}'")
            check_keys("section", document, names)
            for section, items in document.items():
                sections[section] += [Entry(file, tree, str(name), value) for name, value in (items or {}).items()]
    return sections


def by_name(entries):
    """Entries by name. Two areas may agree on an entry, but not disagree."""
    found = {}
    for entry in entries:
        first = found.setdefault(entry.name, entry)
        if first.value != entry.value:
            with entry.blamed():
                raise SourceError(f"defined twice, first in {first.file}")
    return found
