"""A scene's route, read from its drawing: S starts it, E ends it, dots are plain cells and other characters stops."""

from dataclasses import dataclass, field

from .errors import SourceError

# A direction is its bit in a cell's set of exits.
STEPS = {1: (-1, 0), 2: (1, 0), 4: (0, -1), 8: (0, 1)}
PATH, STOP, START, END = 15, 16, 17, 18
# The cells of land on each side of the route, which the client's mini map leaves out.
_BORDER = 10


def beside(cell, bit):
    return cell[0] + STEPS[bit][0], cell[1] + STEPS[bit][1]


@dataclass
class Cell:
    """One cell of a route."""

    mark: str
    exits: list = field(default_factory=list)
    entries: int = 0

    @property
    def type(self):
        """Its number in a route map. A fork or a meeting of ways names its exits; any other cell has only one."""
        if self.mark == "E":
            return END
        if len(self.exits) > 1 or self.entries > 1:
            return sum(self.exits)
        return {"S": START, ".": PATH}.get(self.mark, STOP)


class Route:
    """The cells of a route by (column, row), in the middle of a square map. Every way leads away from the start."""

    def __init__(self, drawing):
        lines = drawing.splitlines()
        width, height = max(map(len, lines)), len(lines)
        self.side = max(width, height) + 2 * _BORDER
        left, top = (self.side - width) // 2, (self.side - height) // 2
        self.cells = {(left + x, top + y): Cell(mark)
                      for y, line in enumerate(lines) for x, mark in enumerate(line) if mark != " "}
        self.start, self.end = self._only("S"), self._only("E")
        self.stops = [place for place in self._direct() if self.cells[place].type != PATH]

    def stop_after(self, place, bit):
        """The first stop on the way that leaves a cell by an exit."""
        place = beside(place, bit)
        while self.cells[place].type == PATH:
            place = beside(place, self.cells[place].exits[0])
        return place

    def _only(self, mark):
        found = [place for place, cell in self.cells.items() if cell.mark == mark]
        if len(found) != 1:
            raise SourceError(f"a route has one '{mark}', not {len(found)}")
        return found[0]

    def _direct(self):
        """Gives each cell its exits, and returns the cells by their distance from the start."""
        distances, order = {self.start: 0}, [self.start]
        for place in order:
            cell = self.cells[place]
            for bit in STEPS:
                other = beside(place, bit)
                if other in self.cells and other not in distances:
                    distances[other] = distances[place] + 1
                    order.append(other)
                if distances.get(other) == distances[place] + 1:
                    cell.exits.append(bit)
                    self.cells[other].entries += 1
            if bool(cell.exits) == (place == self.end):
                raise SourceError("every way must lead to 'E' and stop there, and ways that meet must be equally long")
        if len(order) != len(self.cells):
            raise SourceError("a part of the route cannot be reached from 'S'")
        return order
