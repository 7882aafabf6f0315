// A window program's resources (QUORVANEL_EXE) as Windows itself reads them: the
// version information, the icon group MAINICON and the manifest, through the Windows API.

#include <gtest/gtest.h>

#include <windows.h>

#include <shellapi.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <cwctype>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

// The executable's path with the backslashes that LoadLibraryExW asks for.
std::wstring ExecutablePath() {
    std::wstring path = QUORVANEL_EXE;
    // Every forward slash becomes a backslash, so a path such as "C:/build/q.exe" reaches the API
    // as "C:\build\q.exe"; each test that names the file on disk goes through here.
    std::replace(path.begin(), path.end(), L'/', L'\\');
    return path;
}

// The executable loaded as a resource file, its code never run.
class ResourceModule {
public:
    // Both flags map the file only for its resources; when the load fails module_ stays null,
    // which the tests check through get() before relying on it.
    ResourceModule()
        : module_(LoadLibraryExW(ExecutablePath().c_str(), nullptr,
                                 LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE)) {}
    ~ResourceModule() {
        if (module_ != nullptr) FreeLibrary(module_);
    }
    // Copying is deleted because the destructor frees module_, and two copies would each free the
    // same handle.
    ResourceModule(const ResourceModule&) = delete;
    ResourceModule& operator=(const ResourceModule&) = delete;

    HMODULE get() const { return module_; }

    // The bytes of one resource, empty when there is none.
    std::string Bytes(const wchar_t* name, const wchar_t* type) const {
        // A missing resource gives an empty string; a found one is copied into the returned string
        // with the length SizeofResource reports, so the bytes outlive this object.
        HRSRC resource = FindResourceW(module_, name, type);
        if (resource == nullptr) return {};
        const auto* data = static_cast<const char*>(LockResource(LoadResource(module_, resource)));
        return std::string(data, SizeofResource(module_, resource));
    }

private:
    HMODULE module_;
};

// ---- Version information ----

class VersionInfo {
public:
    // GetFileVersionInfoSizeW gives 0 when the file has no version information, leaving data_
    // empty; a failed read clears data_ too, so Found() is false and every Query returns nullptr.
    VersionInfo() {
        const std::wstring path = ExecutablePath();
        data_.resize(GetFileVersionInfoSizeW(path.c_str(), nullptr));
        if (data_.empty() ||
            !GetFileVersionInfoW(path.c_str(), 0, static_cast<DWORD>(data_.size()), data_.data()))
            data_.clear();
    }

    bool Found() const { return !data_.empty(); }

    const VS_FIXEDFILEINFO* Fixed() const {
        // The root path "\\" yields the fixed-size block, or nullptr when the information is
        // missing.
        return static_cast<const VS_FIXEDFILEINFO*>(Query(L"\\"));
    }

    std::vector<std::array<WORD, 2>> Translations() const {
        UINT size = 0;
        // The value is packed pairs of language and code page words, so the count is the byte
        // length divided by 4: 4 bytes give one pair. An absent entry gives an empty list.
        const auto* pairs = static_cast<const std::array<WORD, 2>*>(Query(L"\\VarFileInfo\\Translation", &size));
        if (pairs == nullptr) return {};
        return std::vector<std::array<WORD, 2>>(pairs, pairs + size / sizeof(*pairs));
    }

    // A value of the US English, code page 1252 string table.
    std::optional<std::wstring> String(const std::wstring& key) const {
        // In 040904E4 the first four hex digits are the language 0x0409 and the last four the code
        // page 0x04E4, which is 1252, the pair the Translations test expects.
        const std::wstring path = L"\\StringFileInfo\\040904E4\\" + key;
        const auto* text = static_cast<const wchar_t*>(Query(path.c_str()));
        if (text == nullptr) return std::nullopt;
        return std::wstring(text);
    }

private:
    // Every lookup goes through here: nullptr when no data was read or the path is absent, and the
    // value's length is written to size only when the caller passes one.
    const void* Query(const wchar_t* path, UINT* size = nullptr) const {
        void* value = nullptr;
        UINT length = 0;
        if (data_.empty() || !VerQueryValueW(data_.data(), path, &value, &length)) return nullptr;
        if (size != nullptr) *size = length;
        return value;
    }

    std::vector<unsigned char> data_;
};

TEST(ExecutableVersion, FixedPartSaysApplicationOfTheProjectVersionWithoutFlags) {
    const VersionInfo info;
    ASSERT_TRUE(info.Found());
    const VS_FIXEDFILEINFO* fixed = info.Fixed();
    ASSERT_NE(fixed, nullptr);
    // The fixed block's signature field must hold the value Windows defines for it, or the rest of
    // the block means nothing.
    EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
    const DWORD mostSignificant = MAKELONG(QUORVANEL_VERSION_MINOR, QUORVANEL_VERSION_MAJOR);
    const DWORD leastSignificant = MAKELONG(QUORVANEL_VERSION_TWEAK, QUORVANEL_VERSION_PATCH);
    EXPECT_EQ(fixed->dwFileVersionMS, mostSignificant);
    EXPECT_EQ(fixed->dwFileVersionLS, leastSignificant);
    EXPECT_EQ(fixed->dwProductVersionMS, mostSignificant);
    EXPECT_EQ(fixed->dwProductVersionLS, leastSignificant);
    // Only flags the mask marks as valid are counted, and none of them may be set.
    EXPECT_EQ(fixed->dwFileFlags & fixed->dwFileFlagsMask, 0u);
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));
}

TEST(ExecutableVersion, OneStringTableUsEnglishCodePage1252) {
    // Exactly one table is expected, the same language and code page pair that String() looks up.
    const std::vector<std::array<WORD, 2>> expected = {{0x0409, 1252}};
    EXPECT_EQ(VersionInfo().Translations(), expected);
}

struct VersionString {
    const char* name;
    const wchar_t* key;
    std::optional<std::wstring> value;  // none: the entry must not exist
};

std::ostream& operator<<(std::ostream& out, const VersionString& c) { return out << c.name; }

class ExecutableVersionString : public testing::TestWithParam<VersionString> {};

TEST_P(ExecutableVersionString, ReadsAsExpected) {
    // A missing entry reads as nullopt, so the cases with no value pass only when the entry is
    // absent.
    EXPECT_EQ(VersionInfo().String(GetParam().key), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, ExecutableVersionString,
    testing::Values(VersionString{"FileDescription", L"FileDescription", QUORVANEL_DESCRIPTION},
                    VersionString{"ProductName", L"ProductName", L"QUORVANEL"},
                    VersionString{"FileVersion", L"FileVersion", QUORVANEL_VERSION},
                    VersionString{"ProductVersion", L"ProductVersion", QUORVANEL_VERSION},
                    VersionString{"no_CompanyName", L"CompanyName", std::nullopt},
                    VersionString{"no_LegalCopyright", L"LegalCopyright", std::nullopt}),
    [](const testing::TestParamInfo<VersionString>& info) { return std::string(info.param.name); });

// ---- Icon ----

#pragma pack(push, 2)
struct GroupIconEntry {  // GRPICONDIRENTRY
    // Packing at 2 makes the entry 14 bytes, four BYTEs, two WORDs, a DWORD and a WORD, as the
    // group resource stores it; default alignment would pad it to 16 and shift every later entry.
    BYTE width, height, colorCount, reserved;
    WORD planes, bitCount;
    DWORD bytesInRes;
    WORD id;
};
struct GroupIconHeader {  // GRPICONDIR, its entries following
    // Six bytes, with the entries starting right after them.
    WORD reserved, type, count;
};
#pragma pack(pop)

// EnumResourceNamesW calls this once per name, passing the vector's address in names; an integer
// identifier is recorded as "#" and its number, e.g. "#1", a string name as it is.
BOOL CALLBACK CollectName(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR names) {
    reinterpret_cast<std::vector<std::wstring>*>(names)->push_back(
        IS_INTRESOURCE(name) ? L"#" + std::to_wstring(reinterpret_cast<ULONG_PTR>(name)) : name);
    // Returning TRUE keeps the enumeration going to the next name.
    return TRUE;
}

TEST(ExecutableIcon, MainIconIsTheOnlyGroupAndExplorerExtractsIt) {
    const ResourceModule module;
    ASSERT_NE(module.get(), nullptr);
    std::vector<std::wstring> groups;
    EnumResourceNamesW(module.get(), RT_GROUP_ICON, CollectName, reinterpret_cast<LONG_PTR>(&groups));
    // Exactly one icon group, named by a string, not by a number.
    EXPECT_EQ(groups, std::vector<std::wstring>{L"MAINICON"});

    const std::wstring path = ExecutablePath();
    // Index -1 with no output handles asks for the number of icons in the file, which must be one.
    EXPECT_EQ(ExtractIconExW(path.c_str(), -1, nullptr, nullptr, 0), 1u);
    HICON large = nullptr, small = nullptr;
    // Asking for one icon from index 0 with both handles must fill both, a large and a small icon,
    // counted as two.
    EXPECT_EQ(ExtractIconExW(path.c_str(), 0, &large, &small, 1), 2u);
    EXPECT_NE(large, nullptr);
    EXPECT_NE(small, nullptr);
    if (large != nullptr) DestroyIcon(large);
    if (small != nullptr) DestroyIcon(small);
}

// Each image of the group: 16 to 48 pixels as 32-bit bitmaps, 256 as PNG.
TEST(ExecutableIcon, GroupHoldsFiveImagesOf32Bits) {
    const ResourceModule module;
    const std::string group = module.Bytes(L"MAINICON", RT_GROUP_ICON);
    // The header must fit before it is copied out; memcpy reads the packed structs from the char
    // buffer without relying on its alignment.
    ASSERT_GE(group.size(), sizeof(GroupIconHeader));
    GroupIconHeader header;
    std::memcpy(&header, group.data(), sizeof header);
    ASSERT_EQ(header.count, 5);
    // The group holds nothing but the header and its entries: 6 + 5 × 14 = 76 bytes.
    ASSERT_EQ(group.size(), sizeof header + header.count * sizeof(GroupIconEntry));

    // Entries are expected in ascending size, so entry i is matched to sizes[i].
    const std::array<int, 5> sizes = {16, 24, 32, 48, 256};
    for (int i = 0; i < header.count; ++i) {
        GroupIconEntry entry;
        std::memcpy(&entry, group.data() + sizeof header + i * sizeof entry, sizeof entry);
        SCOPED_TRACE("image " + std::to_string(sizes[i]));
        // A BYTE tops out at 255, so 0 in width or height stands for 256.
        EXPECT_EQ(entry.width == 0 ? 256 : entry.width, sizes[i]);
        EXPECT_EQ(entry.height == 0 ? 256 : entry.height, sizes[i]);
        EXPECT_EQ(entry.bitCount, 32);
        // Each entry's id names its RT_ICON resource, whose length must equal the entry's
        // bytesInRes.
        const std::string image = module.Bytes(MAKEINTRESOURCEW(entry.id), RT_ICON);
        ASSERT_EQ(image.size(), entry.bytesInRes);
        if (sizes[i] == 256) {
            // The first eight bytes must match the PNG file signature.
            EXPECT_EQ(image.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
        } else {
            ASSERT_GE(image.size(), sizeof(BITMAPINFOHEADER));
            BITMAPINFOHEADER bitmap;
            std::memcpy(&bitmap, image.data(), sizeof bitmap);
            EXPECT_EQ(bitmap.biSize, sizeof bitmap);
            EXPECT_EQ(bitmap.biWidth, sizes[i]);
            EXPECT_EQ(bitmap.biHeight, 2 * sizes[i]);  // the colour image and its mask
            EXPECT_EQ(bitmap.biBitCount, 32);
        }
    }
}

class ExecutableIconSize : public testing::TestWithParam<int> {};

// LoadImageW picks the image of the asked size and decodes it, PNG included.
TEST_P(ExecutableIconSize, LoadImageGivesA32BitIconOfThatSize) {
    const int size = GetParam();
    const ResourceModule module;
    // LoadImageW is given the module and the group's name and asked for size by size pixels, so it
    // has to pick and decode the matching image of the group.
    auto* icon = static_cast<HICON>(LoadImageW(module.get(), L"MAINICON", IMAGE_ICON, size, size, 0));
    ASSERT_NE(icon, nullptr);
    ICONINFO info{};
    // GetIconInfo hands back bitmaps that the caller must delete, which is done at the end after
    // the checks.
    ASSERT_TRUE(GetIconInfo(icon, &info));
    BITMAP colour{};
    ASSERT_NE(info.hbmColor, nullptr);
    ASSERT_NE(GetObjectW(info.hbmColor, sizeof colour, &colour), 0);
    EXPECT_EQ(colour.bmWidth, size);
    EXPECT_EQ(colour.bmHeight, size);
    EXPECT_EQ(colour.bmBitsPixel, 32);
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    DestroyIcon(icon);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ExecutableIconSize, testing::Values(16, 24, 32, 48, 256),
                         [](const testing::TestParamInfo<int>& info) {
                             // Test names become px16, px24 and so on.
                             return "px" + std::to_string(info.param);
                         });

// ---- Manifest ----

TEST(ExecutableManifest, ResourceOneIsTheManifestFile) {
    std::ifstream file(QUORVANEL_MANIFEST, std::ios::binary);
    ASSERT_TRUE(file);
    const std::string source((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Resource 1 of type RT_MANIFEST must be, byte for byte, the manifest file the build names.
    EXPECT_EQ(ResourceModule().Bytes(MAKEINTRESOURCEW(1), RT_MANIFEST), source);
}

// The file, in lower case, of the comctl32 that LoadLibraryW loads while `context`
// is active (none: the process's default).
std::wstring CommonControlsFile(HANDLE context) {
    ULONG_PTR cookie = 0;
    // A null context leaves the process's default in place; when activation fails the result is
    // empty, so the expectation that uses it fails.
    if (context != nullptr && !ActivateActCtx(context, &cookie)) return {};
    std::wstring file(MAX_PATH, L'\0');
    HMODULE comctl = LoadLibraryW(L"comctl32.dll");
    // GetModuleFileNameW returns the path's length, which trims the buffer; a failed load gives an
    // empty string.
    file.resize(comctl == nullptr ? 0 : GetModuleFileNameW(comctl, file.data(), MAX_PATH));
    if (comctl != nullptr) FreeLibrary(comctl);
    // The context is deactivated before returning so later loads in the process use the default
    // again.
    if (context != nullptr) DeactivateActCtx(0, cookie);
    // Lower case lets the search match the folder name however the path is cased.
    std::transform(file.begin(), file.end(), file.begin(), towlower);
    return file;
}

// The system's loader accepts the manifest, and its dependency brings in the common
// controls 6 from the side-by-side store instead of the system folder's version 5.
// (Wine's copy there says 5.81 of itself, so the folder tells, not DllGetVersion.)
TEST(ExecutableManifest, ActivationLoadsCommonControls6) {
    const std::wstring path = ExecutablePath();
    ACTCTXW request{};
    request.cbSize = sizeof request;
    // The flag makes CreateActCtxW take the manifest from resource 1 of the file in lpSource.
    request.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
    request.lpSource = path.c_str();
    request.lpResourceName = MAKEINTRESOURCEW(1);
    HANDLE context = CreateActCtxW(&request);
    ASSERT_NE(context, INVALID_HANDLE_VALUE) << "error " << GetLastError();
    // A fragment of the side-by-side folder name of common controls 6.0; it must appear in the
    // path under the context and be absent under the default.
    const std::wstring assembly = L"\\amd64_microsoft.windows.common-controls_6595b64144ccf1df_6.0.";
    EXPECT_NE(CommonControlsFile(context).find(assembly), std::wstring::npos);
    EXPECT_EQ(CommonControlsFile(nullptr).find(assembly), std::wstring::npos);
    ReleaseActCtx(context);
}

}  // namespace
