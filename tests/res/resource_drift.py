"""What the executable's resources must hold, and every way a compiled .res differs from it."""

import xml.etree.ElementTree as ET

from icon_group import IconGroup
from res_file import RT_GROUP_ICON, RT_ICON, RT_MANIFEST, RT_VERSION, ResFile
from version_info import VersionInfo

ASM_V1 = "{urn:schemas-microsoft-com:asm.v1}"
ASM_V3 = "{urn:schemas-microsoft-com:asm.v3}"
SMI_2005 = "{http://schemas.microsoft.com/SMI/2005/WindowsSettings}"
SMI_2016 = "{http://schemas.microsoft.com/SMI/2016/WindowsSettings}"
COMPAT = "{urn:schemas-microsoft-com:compatibility.v1}"

DPI_AWARE = "true/pm"
DPI_AWARENESS = "PerMonitorV2"
COMMON_CONTROLS = {
    "type": "win32",
    "name": "Microsoft.Windows.Common-Controls",
    "version": "6.0.0.0",
    "processorArchitecture": "*",
    "publicKeyToken": "6595b64144ccf1df",
    "language": "*",
}
EXECUTION_LEVEL = {"level": "asInvoker", "uiAccess": "false"}
SUPPORTED_OS = {
    "{e2011457-1546-43c5-a5fe-008deee3d3f0}": "Windows Vista",
    "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}": "Windows 7",
    "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}": "Windows 8",
    "{1f676c76-80e1-4239-95bb-83d0f6d0da78}": "Windows 8.1",
    "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}": "Windows 10",
}

VFT_APP = 1
STRING_TABLE = "040904E4"  # US English, code page 1252
NAME_STRINGS = {
    "FileDescription": "QUORVANEL",
    "ProductName": "QUORVANEL",
}
VERSION_STRINGS = ("FileVersion", "ProductVersion")
TRANSLATIONS = [(0x0409, 1252)]

ICON_GROUP = "MAINICON"
ICON_SIZES = [16, 24, 32, 48, 256]
PNG_SIZE = 256

KNOWN_TYPES = {RT_ICON, RT_GROUP_ICON, RT_VERSION, RT_MANIFEST}


def dotted(version: tuple[int, ...]) -> str:
    return ".".join(map(str, version))


def _single(res: ResFile, res_type: int, what: str, problems: list[str]):
    found = res.of_type(res_type)
    names = [r.name for r in found]
    if names != [1]:
        problems.append(f"{what} resources are {names}, expected [1]")
    return found[0] if found else None


def _one(root: ET.Element, path: str, what: str, problems: list[str]) -> ET.Element | None:
    found = root.findall(path)
    if len(found) != 1:
        problems.append(f"manifest has {len(found)} {what} entries, expected one")
        return None
    return found[0]


def _manifest_drift(res: ResFile, problems: list[str]) -> None:
    resource = _single(res, RT_MANIFEST, "manifest", problems)
    if resource is None:
        return
    root = ET.fromstring(resource.data)
    settings = f"{ASM_V3}application/{ASM_V3}windowsSettings/"
    for path, what, expected in (
        (f"{settings}{SMI_2005}dpiAware", "dpiAware", DPI_AWARE),
        (f"{settings}{SMI_2016}dpiAwareness", "dpiAwareness", DPI_AWARENESS),
    ):
        element = _one(root, path, what, problems)
        if element is not None and (element.text or "").strip() != expected:
            problems.append(f"manifest {what} is '{element.text}', expected '{expected}'")

    for path, what, expected in (
        (f"{ASM_V1}dependency/{ASM_V1}dependentAssembly/{ASM_V1}assemblyIdentity",
         "dependency", COMMON_CONTROLS),
        (f"{ASM_V3}trustInfo/{ASM_V3}security/{ASM_V3}requestedPrivileges/{ASM_V3}requestedExecutionLevel",
         "execution level", EXECUTION_LEVEL),
    ):
        element = _one(root, path, what, problems)
        if element is None:
            continue
        for key in sorted(element.attrib.keys() | expected.keys()):
            actual = element.get(key)
            if actual != expected.get(key):
                problems.append(f"manifest {what} {key} is {actual!r}, expected {expected.get(key)!r}")

    listed = {e.get("Id", "").lower()
              for e in root.findall(f"{COMPAT}compatibility/{COMPAT}application/{COMPAT}supportedOS")}
    for guid, system in SUPPORTED_OS.items():
        if guid not in listed:
            problems.append(f"manifest does not list {system} {guid}")
    for guid in sorted(listed - SUPPORTED_OS.keys()):
        problems.append(f"manifest lists unexpected system {guid}")


def _version_drift(res: ResFile, version: tuple[int, ...], problems: list[str]) -> None:
    resource = _single(res, RT_VERSION, "version", problems)
    if resource is None:
        return
    info = VersionInfo(resource.data)
    fixed = info.fixed
    for what, actual in (("file version", fixed.file_version), ("product version", fixed.product_version)):
        if actual != version:
            problems.append(f"fixed {what} is {dotted(actual)}, expected {dotted(version)}")
    for what, actual in (("flags mask", fixed.flags_mask), ("flags", fixed.flags)):
        if actual != 0:
            problems.append(f"fixed {what} is {actual:#x}, expected 0")
    if fixed.file_type != VFT_APP:
        problems.append(f"fixed file type is {fixed.file_type}, expected {VFT_APP} (application)")

    tables = [name.upper() for name in info.string_tables]
    if tables != [STRING_TABLE]:
        problems.append(f"string tables are {tables}, expected ['{STRING_TABLE}']")
    expected_strings = NAME_STRINGS | {key: dotted(version) for key in VERSION_STRINGS}
    for strings in info.string_tables.values():
        for key, expected in expected_strings.items():
            if key not in strings:
                problems.append(f"version string '{key}' is missing")
            elif strings[key] != expected:
                problems.append(f"version string '{key}' is '{strings[key]}', expected '{expected}'")
        for key in sorted(strings.keys() - expected_strings.keys()):
            problems.append(f"unexpected version string '{key}'")
    if info.translations != TRANSLATIONS:
        problems.append(f"translations are {info.translations}, expected {TRANSLATIONS}")
    if info.other_blocks:
        problems.append(f"unexpected version blocks {info.other_blocks}")


def _icon_drift(res: ResFile, problems: list[str]) -> None:
    resource = res.find(RT_GROUP_ICON, ICON_GROUP)
    if resource is None:
        groups = [r.name for r in res.of_type(RT_GROUP_ICON)]
        problems.append(f"no group icon '{ICON_GROUP}' (groups: {groups})")
        return
    images = IconGroup(resource.data, res).images
    sizes = sorted(image.listed_width for image in images)
    if sizes != ICON_SIZES:
        problems.append(f"{ICON_GROUP} sizes are {sizes}, expected {ICON_SIZES}")
    for image in images:
        listed = f"{image.listed_width}x{image.listed_height}"
        actual = f"{image.width}x{image.height}"
        if actual != listed:
            problems.append(f"{ICON_GROUP} image listed as {listed} is {actual}")
        if (image.listed_bit_count, image.bit_count) != (32, 32):
            problems.append(f"{ICON_GROUP} {actual} image has {image.bit_count} bits per pixel "
                            f"(listed {image.listed_bit_count}), expected 32")
        should_be_png = image.width == PNG_SIZE
        if image.is_png != should_be_png:
            kind = "PNG" if image.is_png else "a bitmap"
            problems.append(f"{ICON_GROUP} {actual} image is {kind}, expected "
                            f"{'PNG' if should_be_png else 'a bitmap'}")


def find_drift(res: ResFile, version: tuple[int, ...]) -> list[str]:
    """Every difference between the compiled resources of the program's version (four parts)
    and what they must hold; empty when none."""
    problems: list[str] = []
    _manifest_drift(res, problems)
    _version_drift(res, version, problems)
    _icon_drift(res, problems)
    unknown = sorted({r.type for r in res.resources} - KNOWN_TYPES, key=str)
    if unknown:
        problems.append(f"unexpected resource types {unknown}")
    return problems
