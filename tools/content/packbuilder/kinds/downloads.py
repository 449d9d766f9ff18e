"""What only a download server has: zip archives and the version list."""

import io
import posixpath
import zipfile

from ..errors import SourceError
from ..pack import DOWNLOAD, Data
from ..sources import by_name
from . import Stage

SECTIONS = ("archives", "versions")
STAGE = Stage.ARCHIVES


def build(pack):
    for entry in pack.sections["archives"]:
        with entry.blamed():
            pack.add(entry.name, _archive(pack, entry), entry.file, DOWNLOAD)
    versions = {}
    for name, entry in by_name(pack.sections["versions"]).items():
        with entry.blamed():
            versions[name] = int(entry.value)
    version_list = Data.json({"name": list(versions), "version": list(versions.values())})
    pack.add("config/version/version_new.ver", version_list, "the version list", DOWNLOAD)


def _archive(pack, entry):
    """Moves the files under a folder into an archive that, unpacked beside itself, puts them back."""
    members = sorted(key for key in pack.files if key[1].startswith(entry.value.rstrip("/") + "/"))
    if not members:
        raise SourceError(f"no file lies under '{entry.value}'")
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w") as archive:
        # The client makes only the folders that an archive lists.
        for folder in sorted({posixpath.dirname(name) for _, name in members}):
            archive.writestr(zipfile.ZipInfo(posixpath.relpath(folder, posixpath.dirname(entry.name)) + "/"), b"")
        for key in members:
            # A bare ZipInfo carries a fixed date, so equal sources give equal archives.
            member = zipfile.ZipInfo(posixpath.relpath(key[1], posixpath.dirname(entry.name)))
            archive.writestr(member, pack.files.pop(key).content.read(), zipfile.ZIP_DEFLATED)
    return Data(buffer.getvalue())
