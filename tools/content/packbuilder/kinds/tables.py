"""Property tables. The client reads rows as packed records, so the columns' order and widths are part of the format."""

import re

from ..errors import SourceError, check_keys, look_up
from ..pack import DOWNLOAD, PACKAGE, Data
from ..sources import by_name
from . import Stage

SECTIONS = ("columns", "tables")
STAGE = Stage.TABLES

_NUMBER_WIDTHS = {"bool": 1, "int8": 1, "int16": 2, "int32": 4, "int": 4, "float": 4}
_TEXT_WIDTHS = {"string": 32, **{f"string{width}": width for width in (64, 128, 256, 512, 1024)}}
_COLUMN = re.compile(r"(\w+)(?: at (\d+))?")


def build(pack):
    tables = {}
    for name, entry in by_name(pack.sections["columns"]).items():
        with entry.blamed():
            tables[name] = _Table(entry)
    for entry in pack.sections["tables"] + pack.table_rows:
        with entry.blamed():
            look_up("table", entry.name, tables).add_rows(entry)
    for name, table in tables.items():
        # The server knows every row; the package holds those that need no download.
        for tree, sources in ((PACKAGE, {PACKAGE}), (DOWNLOAD, {PACKAGE, DOWNLOAD})):
            pack.add(f"content/table/{name}.json", Data.json(table.texts(sources)), table.file, tree)


class _Table:
    """The columns of a table, and the rows that the areas give it."""

    def __init__(self, entry):
        self.file = entry.file
        self._types = {}
        self._rows = {}
        offset = 0
        for column, declaration in entry.value.items():
            cell_type, expected = _COLUMN.fullmatch(declaration).groups()
            if expected and int(expected) != offset:
                raise SourceError(f"column '{column}' lies at byte {offset}, not {expected}")
            offset += look_up("cell type", cell_type, _NUMBER_WIDTHS | _TEXT_WIDTHS)
            self._types[column] = cell_type

    def add_rows(self, entry):
        rows = entry.value if isinstance(entry.value, dict) else dict.fromkeys(entry.value)
        key_column = next(iter(self._types))
        for key, cells in rows.items():
            if str(key) in self._rows:
                raise SourceError(f"row '{key}' is defined twice, first in {self._rows[str(key)][0].file}")
            cells = {**(cells or {}), key_column: key}
            check_keys("column", cells, self._types)
            self._rows[str(key)] = entry, [self._cell(column, cells.get(column)) for column in self._types]

    def texts(self, trees):
        header = [f"{column}({cell_type})" for column, cell_type in self._types.items()]
        return [header] + [cells for entry, cells in self._rows.values() if entry.tree in trees]

    def _cell(self, column, value):
        cell_type = self._types[column]
        if cell_type in _NUMBER_WIDTHS:
            return str(float(value or 0) if cell_type == "float" else int(value or 0))
        # "0" is how the client writes an empty cell, and the only form of one that survives a row's download.
        text = ("#".join(map(str, value)) if isinstance(value, list) else "" if value is None else str(value)) or "0"
        if len(text.encode()) >= _TEXT_WIDTHS[cell_type]:
            raise SourceError(f"'{text}' is longer than the {_TEXT_WIDTHS[cell_type] - 1} bytes of column '{column}'")
        if "@" in text:
            raise SourceError(f"'{text}' holds an @, which separates the cells of a downloaded row")
        return text
