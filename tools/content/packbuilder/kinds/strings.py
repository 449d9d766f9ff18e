"""The string table, merged from every area."""

from xml.sax.saxutils import escape, quoteattr

from ..errors import SourceError
from ..pack import Data
from ..sources import by_name
from . import Stage

SECTIONS = ("strings",)
STAGE = Stage.ASSETS


def build(pack):
    lines = []
    for key, entry in sorted(by_name(pack.sections["strings"]).items()):
        with entry.blamed():
            if not isinstance(entry.value, (str, int, float)) or entry.value == "":
                raise SourceError("a string needs a text (in quotes when it starts with a brace or a bracket)")
        text = escape(str(entry.value)).replace("\n", "\\n")
        lines.append(f"  <string name={quoteattr(key)}>{text}</string>\n")
    document = f'<?xml version="1.0" encoding="UTF-8"?>\n<resources>\n{"".join(lines)}</resources>\n'
    pack.add("config/strings.xml", Data(document), "the string table")
