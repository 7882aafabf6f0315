"""Reader of a VS_VERSIONINFO resource: the fixed part and the string and translation tables."""

import struct
from dataclasses import dataclass, field

FIXED_SIGNATURE = 0xFEEF04BD


@dataclass
class Node:
    key: str
    value: bytes
    is_text: bool
    children: list["Node"] = field(default_factory=list)

    def text(self) -> str:
        return self.value.decode("utf-16-le").rstrip("\0")


def _align4(offset: int) -> int:
    return (offset + 3) & ~3


def _read_node(blob: bytes, offset: int) -> tuple[Node, int]:
    length, value_length, value_type = struct.unpack_from("<HHH", blob, offset)
    end = offset + length
    key_start = offset + 6
    key_end = key_start
    while struct.unpack_from("<H", blob, key_end)[0] != 0:
        key_end += 2
    key = blob[key_start:key_end].decode("utf-16-le")
    value_start = _align4(key_end + 2)
    # A text value's length counts UTF-16 units, a binary value's counts bytes.
    value_bytes = value_length * 2 if value_type == 1 else value_length
    value = blob[value_start:value_start + value_bytes]
    node = Node(key, value, value_type == 1)
    child = _align4(value_start + value_bytes)
    while child < end:
        sub, child = _read_node(blob, child)
        node.children.append(sub)
        child = _align4(child)
    return node, end


@dataclass(frozen=True)
class FixedInfo:
    file_version: tuple[int, int, int, int]
    product_version: tuple[int, int, int, int]
    flags_mask: int
    flags: int
    os: int
    file_type: int
    file_subtype: int


def _version(ms: int, ls: int) -> tuple[int, int, int, int]:
    return ms >> 16, ms & 0xFFFF, ls >> 16, ls & 0xFFFF


class VersionInfo:
    """The fixed part, every string table by its block name, and the translations."""

    def __init__(self, data: bytes):
        root, _ = _read_node(data, 0)
        if root.key != "VS_VERSION_INFO":
            raise ValueError(f"root block is '{root.key}', not 'VS_VERSION_INFO'")
        (signature, _struc_version, file_ms, file_ls, product_ms, product_ls, flags_mask, flags,
         os, file_type, file_subtype, _date_ms, _date_ls) = struct.unpack("<13I", root.value)
        if signature != FIXED_SIGNATURE:
            raise ValueError(f"fixed part signature is {signature:#x}")
        self.fixed = FixedInfo(_version(file_ms, file_ls), _version(product_ms, product_ls),
                               flags_mask, flags, os, file_type, file_subtype)
        self.string_tables: dict[str, dict[str, str]] = {}
        self.translations: list[tuple[int, int]] = []
        self.other_blocks: list[str] = []
        for block in root.children:
            if block.key == "StringFileInfo":
                for table in block.children:
                    self.string_tables[table.key] = {s.key: s.text() for s in table.children}
            elif block.key == "VarFileInfo":
                for var in block.children:
                    if var.key == "Translation":
                        pairs = struct.iter_unpack("<HH", var.value)
                        self.translations.extend(pairs)
                    else:
                        self.other_blocks.append(f"VarFileInfo/{var.key}")
            else:
                self.other_blocks.append(block.key)
