"""Reader of the 32-bit Windows .res format that resource compilers write."""

import struct
from dataclasses import dataclass

RT_ICON = 3
RT_GROUP_ICON = 14
RT_VERSION = 16
RT_MANIFEST = 24


@dataclass(frozen=True)
class Resource:
    type: int | str
    name: int | str
    language: int
    data: bytes


def _align4(offset: int) -> int:
    return (offset + 3) & ~3


def _read_id(blob: bytes, offset: int) -> tuple[int | str, int]:
    """A type or name: 0xFFFF and an ordinal, or a NUL-terminated UTF-16 string."""
    (first,) = struct.unpack_from("<H", blob, offset)
    if first == 0xFFFF:
        (ordinal,) = struct.unpack_from("<H", blob, offset + 2)
        return ordinal, offset + 4
    end = offset
    while struct.unpack_from("<H", blob, end)[0] != 0:
        end += 2
    return blob[offset:end].decode("utf-16-le"), end + 2


class ResFile:
    """The resources of one .res file, in file order."""

    def __init__(self, blob: bytes):
        self.resources: list[Resource] = []
        offset = 0
        while offset < len(blob):
            data_size, header_size = struct.unpack_from("<II", blob, offset)
            res_type, after = _read_id(blob, offset + 8)
            name, after = _read_id(blob, after)
            after = _align4(after)
            # DataVersion (4), MemoryFlags (2), LanguageId (2), Version (4), Characteristics (4)
            (language,) = struct.unpack_from("<H", blob, after + 6)
            data_start = offset + header_size
            data = blob[data_start:data_start + data_size]
            if len(data) != data_size:
                raise ValueError(f"resource at offset {offset} runs past the end of the file")
            # The leading empty entry (type 0) only marks the file as 32-bit.
            if res_type != 0:
                self.resources.append(Resource(res_type, name, language, data))
            offset = _align4(data_start + data_size)

    def of_type(self, res_type: int) -> list[Resource]:
        return [r for r in self.resources if r.type == res_type]

    def find(self, res_type: int, name: int | str) -> Resource | None:
        return next((r for r in self.of_type(res_type) if r.name == name), None)
