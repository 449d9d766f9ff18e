"""How a mistake in a source is reported."""

import difflib
from contextlib import contextmanager


class SourceError(Exception):
    """A mistake in a source, with the trail of file, entry and widget that leads to it."""

    def __init__(self, message):
        super().__init__(message)
        self.trail = []

    def __str__(self):
        place = " > ".join(self.trail) or "content"
        return f"{place}: error: {self.args[0]}"


@contextmanager
def within(place):
    """Adds a place to the trail of whatever goes wrong inside. A value of the wrong shape counts as a mistake too."""
    try:
        yield
    except SourceError as error:
        error.trail.insert(0, str(place))
        raise
    except (AttributeError, LookupError, TypeError, ValueError) as cause:
        error = SourceError(f"missing or malformed value ({type(cause).__name__}: {cause})")
        error.trail.append(str(place))
        raise error from cause


def unknown(what, name, known):
    """The error for a name that is not among the known ones, with the nearest of them as a hint."""
    near = difflib.get_close_matches(str(name), [str(each) for each in known], n=3)
    hint = f" (did you mean {', '.join(near)}?)" if near else ""
    return SourceError(f"unknown {what} '{name}'{hint}")


def look_up(what, name, table):
    if name not in table:
        raise unknown(what, name, table)
    return table[name]


def check_keys(what, mapping, allowed):
    for key, value in mapping.items():
        if key in allowed:
            continue
        if value is None:
            raise SourceError(f"stray '{key}': inside braces, a text that holds a comma needs quotes")
        raise unknown(what, key, allowed)
