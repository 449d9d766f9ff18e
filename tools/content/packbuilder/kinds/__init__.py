"""The kinds of content. Each module of this folder is one, found by its presence alone, and has:

SECTIONS     the sections of the sources that it reads, from pack.sections
STAGE        when it runs, relative to the others
build(pack)  adds its files to the pack
"""

import enum
import importlib
import pkgutil

from .. import sources
from ..errors import SourceError, within
from ..pack import WORLD, Data, Pack


class Stage(enum.IntEnum):
    ASSETS = enum.auto()  # needs only its own entries
    USERS = enum.auto()  # refers to assets
    POINTERS = enum.auto()  # refers to the widgets of layouts
    TABLES = enum.auto()  # gathers rows from the other kinds
    ARCHIVES = enum.auto()  # wraps finished files


def assemble(root):
    """Plans the whole pack from the sources under a folder."""
    kinds = [importlib.import_module(f"{__name__}.{module.name}") for module in pkgutil.iter_modules(__path__)]
    pack = Pack(sources.read_sections(root, [section for kind in kinds for section in kind.SECTIONS]))
    _add_world(pack, root)
    for kind in sorted(kinds, key=lambda kind: kind.STAGE):
        kind.build(pack)
    return pack


def _add_world(pack, root):
    for file in sources.world_files(root):
        document = sources.load(file)
        with within(file):
            if file.stem in pack.world:
                raise SourceError(f"defined twice, first in {pack.world[file.stem].file}")
            pack.world[file.stem] = sources.Entry(file, WORLD, file.stem, document)
            pack.add(f"{file.stem}.json", Data.json(document), file, WORLD)
