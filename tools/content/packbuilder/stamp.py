"""Tells cheaply whether anything has changed since the last build."""

import hashlib
import os


class Stamp:
    """A digest of the name, size and time of every file under some folders, kept in a file between runs."""

    def __init__(self, file, folders):
        self._file = file
        digest = hashlib.sha1()
        for folder in folders:
            for path in sorted(path for path in folder.rglob("*") if path.is_file()):
                status = os.stat(path)
                digest.update(f"{path} {status.st_size} {status.st_mtime_ns}\n".encode())
        self._digest = digest.hexdigest()

    def is_current(self):
        return self._file.exists() and self._file.read_text() == self._digest

    def clear(self):
        self._file.unlink(missing_ok=True)

    def save(self):
        self._file.write_text(self._digest)
