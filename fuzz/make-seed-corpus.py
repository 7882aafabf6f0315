#!/usr/bin/env python3
"""Writes the seed corpus of each fuzzer into fuzz/corpus/<target>/: the edge
cases of reading, writing and recalculating. Run again after changing a list."""

import hashlib
import pathlib
import struct
import sys

COMMA, PERIOD = 0, 1

READ = [
    (COMMA, " 16 "), (COMMA, "16m"), (COMMA, "1 6"), (COMMA, "-2,5"), (COMMA, "+2,5"),
    (COMMA, "2,5e1"), (COMMA, "25E-1"), (COMMA, "2e"), (COMMA, "2e+"), (COMMA, "1,"), (COMMA, ",5"),
    (COMMA, ","), (COMMA, ""), (COMMA, "   "), (COMMA, "-"), (COMMA, "- 1"), (COMMA, "--1"),
    (COMMA, "1,4"), (PERIOD, "1,4"), (PERIOD, "1.4"), (COMMA, "1.4"), (COMMA, "406,4"),
    (COMMA, "1,4,2"), (COMMA, "1 000,5"), (COMMA, "\t16"), (COMMA, "e5"), (COMMA, "INF"),
    (COMMA, "NAN"), (COMMA, "0x10"), (COMMA, "-0"), (COMMA, "1e309"), (COMMA, "1e-400"),
    (COMMA, "1e-99999999999999999999"), (COMMA, "1e99999"), (COMMA, "0e631"), (COMMA, "0e632"),
    (COMMA, "1E39"), (COMMA, "3E38"), (COMMA, "4,9406564584124654e-324"),
    (COMMA, "1,7976931348623157e308"), (COMMA, "1797693134862315e293"),
    (COMMA, "123456789012345678901234567890"), (COMMA, "0,1000000000000000055511151231257827"),
    (COMMA, "0," + "0" * 799 + "1e99999"), (COMMA, "1" + "0" * 309 + "e-300"),
    (COMMA, "1," + "0" * 400), (COMMA, "1\0x"), (COMMA, "<b>x</b>"),
]

F32 = lambda x: struct.unpack("<f", struct.pack("<f", x))[0]
WRITE = [
    0.0, -0.0, F32(12.2), 272.837, 1234.5, 0.05, 0.005, 0.004, -5.36, -0.001, -0.005, 99.996,
    9999.49, 9999.5, 9999.0, 10000.0, 17052.31, 12345.678, 100000.0, 1e300, -17052.31,
    sys.float_info.max, 5e-324, 0.125, 1000.5, F32(2.68), 42 * F32(2.68), 42 * F32(2.68) * 0.75,
    F32(3.4028234663852886e38), F32(-0.8), 2.0 ** 63 * F32(2.68), 9999.995,
]

STARTUP = ["168", "16", "1,4", "2,4", "CRD"]
RECALCULATE = [
    # (separator, diameter entry, machine entry, radius-factor entry, texts)
    (COMMA, 0, -1, -1, STARTUP),
    (COMMA, 2, 1, -1, ["273", "16", "1,4", "2,4", "CRD"]),
    (COMMA, -1, 1, 1, ["200", "16", "1,4", "2,4", "30"]),
    (COMMA, -1, 0, -1, ["400", "16", "1,4", "2,4", "CRD"]),
    (COMMA, 27, 6, 2, ["1626", "16", "1,4", "2,4", "40"]),
    (COMMA, 0, 1, 0, ["168", "3", "1,4", "2,4", "20"]),
    (COMMA, 0, 5, 0, ["168", "1000", "1,4", "2,4", "20"]),
    (COMMA, 0, 1, 0, ["168", "", "1,4", "2,4", "20"]),
    (COMMA, -1, 1, 0, ["0", "16", "1,4", "2,4", "20"]),
    (COMMA, -1, 1, 0, ["0", "0", "0", "0", "20"]),
    (COMMA, 0, 1, 0, ["168", "1E39", "1,4", "2,4", "20"]),
    (COMMA, 0, 1, 0, ["168", "3E38", "-1E38", "2,4", "20"]),
    (COMMA, 0, 1, 0, ["1E-45", "3E38", "0", "0", "20"]),
    (COMMA, 0, 1, 0, ["168", "3E18", "1,4", "2,4", "20"]),
    (COMMA, 0, 1, 0, ["168", "-3E18", "1,4", "2,4", "20"]),
    (COMMA, 0, 1, 2, ["168", "16", "1,4", "2,4", "40"]),
    (COMMA, 0, 1, 0, ["168", "16", "1,4", "2,4", "abc"]),
    (PERIOD, 0, 1, -1, STARTUP),
    (COMMA, 28, 7, 3, STARTUP),
    (COMMA, 100, -100, -2, STARTUP),
]

# (flags: bit 0 period, bit 1 JSON Lines, bit 2 pull marks; the file)
JOINTS, JSON, MARKS = 0, 2, 4
SURVEY = ("joint;diameter;length;left;right;machine;angle;position;slope_in;slope_out;deflection\n"
          "A-1;273;16;1,4;2,4;1;;;10;-1;-6\nA-2;273;16;1,4;2,4;1;45;3;;;\nA-3;273;16;1,4;2,4;1;66;12;;;\n"
          "A-4;168;16;1,4;2,4;;;;-4;3;0\nA-5;273;16;1,4;2,4;1;12;;10;-1;-6\nA-6;273;16;1,4;2,4;1;;;90;0;0\n"
          "A-7;273;16;1,4;2,4;1;;;10;;-6\nA-8;273;16;1,4;2,4;1;4,5;7,45;;;\n")
README = ("joint;diameter;length;left;right;machine;angle\nA-1;273;16;1,4;2,4;VIETZ EV 16-30;45\n"
          "A-2;273;16;1,4;2,4;1;66\nA-3;1626;100;1,4;2,4;1;89\nA-4;168;x;1,4;2,4;;\n")
SCHEDULE = [
    (COMMA | JOINTS, SURVEY), (COMMA | MARKS, SURVEY), (COMMA | JSON, SURVEY), (COMMA | JSON | MARKS, SURVEY),
    (COMMA, README), (PERIOD, README.replace("1,4", "1.4").replace("2,4", "2.4")),
    (COMMA, "\ufeffright;left;length;diameter;joint\r\n2,4;1,4;16;273;\"a;b\"\r\n\r\n"
            "2,4;1,4;\"16\";273;\"say \"\"hi\"\"\"\r\n2,4;1,4;16;273;\"two\r\nlines\"\r\n"),
    (COMMA, "diameter;length;left;right;machine;angle\n273;16;1,4;2,4;1;-1\n273;3e18;1,4;2,4;2;\n"
            "273;1E39;1,4;2,4;1;\n273;16\nF\"8;273;16;1,4;2,4;1;\n273;16;1,4;2,4;VIETZ;\n"),
    (COMMA | MARKS, "diameter;length;left;right;machine;angle\n273;1e6;1,4;2,4;1;1e5\n"),
    (COMMA, "diameter;length;left;rigth\n"), (COMMA, ""),
]

# Bending specification files: the example, each refusal, both line ends.
SPECIFICATION = [
    open(pathlib.Path(__file__).resolve().parent.parent / "docs" / "examples" / "bending.spec", "rb").read(),
    b"\xef\xbb\xbfmin_radius = 40\r\nno_adjacent_bends = nie\r\n# x\r\ngauge_plate=95,5",
    b"min_radius = 40\nmin_radius = 41\n", b"min_radus = 40\n", b"max_ovality = 2,5 %\n",
    b"min_end_distance = -1\n", b"no_adjacent_bends = yes\n", b"min_radius 40\n", b"# \xb3uk\n",
]


def write(directory, items):
    directory.mkdir(parents=True, exist_ok=True)
    for old in directory.iterdir():
        old.unlink()
    for data in items:
        (directory / hashlib.sha1(data).hexdigest()).write_bytes(data)


def main():
    corpus = pathlib.Path(__file__).resolve().parent / "corpus"
    write(corpus / "StrToFloatFuzzer", [bytes([sep]) + text.encode() for sep, text in READ])
    write(corpus / "FloatToStrFFuzzer",
          [struct.pack("<d", value) + bytes([sep]) for value in WRITE for sep in (COMMA, PERIOD)])
    write(corpus / "RecalculationFuzzer",
          [struct.pack("<Bbbb", sep, diameter, machine, factor) + "\n".join(texts).encode()
           for sep, diameter, machine, factor, texts in RECALCULATE])
    write(corpus / "ScheduleFuzzer", [bytes([flags]) + text.encode() for flags, text in SCHEDULE])
    write(corpus / "SpecificationFuzzer", SPECIFICATION)


if __name__ == "__main__":
    main()
