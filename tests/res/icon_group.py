"""Reader of a group icon and its images, as the directory declares them and as the images are."""

import struct
from dataclasses import dataclass

from res_file import RT_ICON, ResFile

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"
PNG_COLOR_RGBA = 6
BI_RGB = 0


@dataclass(frozen=True)
class IconImage:
    # As the group directory declares it (a width or height of 0 there means 256).
    listed_width: int
    listed_height: int
    listed_bit_count: int
    # As the image data itself is.
    is_png: bool
    width: int
    height: int
    bit_count: int


def _png_image(data: bytes) -> tuple[int, int, int]:
    width, height, bit_depth, color_type = struct.unpack_from(">IIBB", data, 16)
    # 8-bit RGBA is the PNG form of a 32-bit image; other kinds get a count no check accepts.
    bits = 32 if (bit_depth, color_type) == (8, PNG_COLOR_RGBA) else bit_depth
    return width, height, bits


def _bitmap_image(data: bytes) -> tuple[int, int, int]:
    header_size, width, height, _planes, bit_count, compression = struct.unpack_from("<IiiHHI", data, 0)
    if header_size != 40 or compression != BI_RGB:
        raise ValueError(f"icon bitmap has header size {header_size} and compression {compression}")
    # The height counts the colour and the mask rows together.
    return width, height // 2, bit_count


class IconGroup:
    """The images of one RT_GROUP_ICON resource, in directory order."""

    def __init__(self, group_data: bytes, res: ResFile):
        reserved, kind, count = struct.unpack_from("<HHH", group_data, 0)
        if (reserved, kind) != (0, 1):
            raise ValueError(f"group icon header is ({reserved}, {kind}), not an icon directory")
        self.images: list[IconImage] = []
        for index in range(count):
            (width, height, _colors, _reserved, _planes, bit_count, _size,
             icon_id) = struct.unpack_from("<BBBBHHIH", group_data, 6 + 14 * index)
            image = res.find(RT_ICON, icon_id)
            if image is None:
                raise ValueError(f"group icon lists image {icon_id}, which the file does not hold")
            is_png = image.data.startswith(PNG_SIGNATURE)
            actual = _png_image(image.data) if is_png else _bitmap_image(image.data)
            self.images.append(IconImage(width or 256, height or 256, bit_count, is_png, *actual))
