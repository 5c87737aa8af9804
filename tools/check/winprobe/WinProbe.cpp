// SPDX-FileCopyrightText: 2026 The Roots developers
//
// SPDX-License-Identifier: MIT

// What the Windows check sees of the desktop, through the Windows API alone,
// as another program on the same desktop would:
//   winprobe windows             the visible top-level windows: outer and
//                                client rectangles in screen pixels, the
//                                process id and the caption
//   winprobe foreground          the caption of the window that has the
//                                keyboard
//   winprobe clear               empties the clipboard
//   winprobe image [SECONDS]     waits for a bitmap (CF_DIB) on the clipboard
//                                and describes it: size, bits per pixel, the
//                                row and column where the dark axes lie, and
//                                the green pixels in each quarter the axes
//                                make, with their centre
//   winprobe text                the clipboard's Unicode text
//   winprobe hold FILE [SECONDS] keeps the clipboard open, as a busy program
//                                would, until FILE exists
//   winprobe about FILE          what Explorer shows of a program file: its
//                                version information if it has any, how
//                                many icons it carries and the sizes of the
//                                first, and the systems its manifest says
//                                it supports
//   winprobe controls CAPTION    the visible controls of the top-level window
//                                captioned CAPTION, one a line: its class and
//                                its text, line breaks shown as spaces
//   winprobe glyphs SCALE        whether GDI draws each glyph of a message in
//                                the message boxes' font, scaled by SCALE as
//                                a world transform, inside the box that
//                                GetGlyphOutline gives for it: the way Qt's
//                                GDI font engine draws text at a fractional
//                                scale; status 0 when every glyph's ink lies
//                                inside
// Output is UTF-8; the exit status is 0 when the thing asked for was there.

#include <windows.h>

#include <shellapi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::string utf8(const wchar_t* text, int length = -1)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string result(size > 0 ? size : 0, '\0');
    if (size > 0)
        WideCharToMultiByte(CP_UTF8, 0, text, length, result.data(), size, nullptr, nullptr);
    if (length < 0 && !result.empty())
        result.pop_back(); // the terminating null
    return result;
}

// Another program may hold the clipboard for a moment: try for a while.
bool openClipboard(int milliseconds = 5000)
{
    for (int waited = 0; waited <= milliseconds; waited += 50) {
        if (OpenClipboard(nullptr))
            return true;
        Sleep(50);
    }
    std::fprintf(stderr, "winprobe: the clipboard stays open in another program\n");
    return false;
}

// The clipboard's data in one format, open and locked for as long as this
// lives; `contents` is null when the clipboard or the format is not there.
class ClipboardData {
public:
    explicit ClipboardData(UINT format)
    {
        opened_ = openClipboard();
        handle_ = opened_ ? GetClipboardData(format) : nullptr;
        contents = handle_ ? GlobalLock(handle_) : nullptr;
    }
    ~ClipboardData()
    {
        if (contents)
            GlobalUnlock(handle_);
        if (opened_)
            CloseClipboard();
    }
    ClipboardData(const ClipboardData&) = delete;
    ClipboardData& operator=(const ClipboardData&) = delete;

    const void* contents = nullptr;

private:
    bool opened_ = false;
    HANDLE handle_ = nullptr;
};

BOOL CALLBACK listWindow(HWND window, LPARAM)
{
    if (!IsWindowVisible(window))
        return TRUE;
    RECT outer {};
    RECT client {};
    GetWindowRect(window, &outer);
    GetClientRect(window, &client);
    POINT origin {0, 0};
    ClientToScreen(window, &origin);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    wchar_t caption[512] = {};
    GetWindowTextW(window, caption, 512);
    std::printf("window %ld %ld %ld %ld client %ld %ld %ld %ld pid %lu %s\n", outer.left, outer.top,
                outer.right - outer.left, outer.bottom - outer.top, origin.x, origin.y, client.right,
                client.bottom, static_cast<unsigned long>(process), utf8(caption).c_str());
    return TRUE;
}

struct Pixel {
    int red = 0;
    int green = 0;
    int blue = 0;
};

bool isDark(Pixel p) { return p.red < 64 && p.green < 64 && p.blue < 64; }
bool isGreen(Pixel p) { return p.green >= 100 && p.red < 80 && p.blue < 80; }

int describeImage(int seconds)
{
    for (int waited = 0;; waited += 100) {
        if (IsClipboardFormatAvailable(CF_DIB))
            break;
        if (waited >= seconds * 1000) {
            std::fprintf(stderr, "winprobe: no bitmap on the clipboard\n");
            return 1;
        }
        Sleep(100);
    }
    int width = 0;
    int height = 0;
    int bits = 0;
    bool supported = false;
    std::vector<Pixel> pixels;
    {
        const ClipboardData dib(CF_DIB);
        const auto* header = static_cast<const BITMAPINFOHEADER*>(dib.contents);
        if (!header) {
            std::fprintf(stderr, "winprobe: the bitmap could not be read\n");
            return 1;
        }
        width = header->biWidth;
        const bool bottomUp = header->biHeight > 0;
        height = bottomUp ? header->biHeight : -header->biHeight;
        bits = header->biBitCount;
        supported = (bits == 24 || bits == 32)
            && (header->biCompression == BI_RGB || header->biCompression == BI_BITFIELDS);
        if (supported) {
            const auto* base = reinterpret_cast<const unsigned char*>(header) + header->biSize
                + (header->biCompression == BI_BITFIELDS && header->biSize == sizeof(BITMAPINFOHEADER) ? 12 : 0);
            const int stride = ((width * bits + 31) / 32) * 4;
            pixels.resize(static_cast<size_t>(width) * height);
            for (int y = 0; y < height; ++y) {
                const unsigned char* row = base + static_cast<size_t>(bottomUp ? height - 1 - y : y) * stride;
                for (int x = 0; x < width; ++x) {
                    const unsigned char* p = row + x * (bits / 8);
                    pixels[static_cast<size_t>(y) * width + x] = {p[2], p[1], p[0]};
                }
            }
        }
    }
    std::printf("image %d %d bits %d\n", width, height, bits);
    if (!supported) {
        std::fprintf(stderr, "winprobe: a bitmap of a kind not read here\n");
        return 1;
    }

    const auto at = [&](int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; };
    // The axes are the row and the column with the most dark pixels.
    const auto darkestLine = [](int lines, int length, const auto& pixel) {
        int darkest = 0;
        int most = -1;
        for (int line = 0; line < lines; ++line) {
            int dark = 0;
            for (int i = 0; i < length; ++i)
                dark += isDark(pixel(line, i));
            if (dark > most) {
                most = dark;
                darkest = line;
            }
        }
        return darkest;
    };
    const int axisRow = darkestLine(height, width, [&](int y, int x) { return at(x, y); });
    const int axisColumn = darkestLine(width, height, [&](int x, int y) { return at(x, y); });
    std::printf("axes %d %d\n", axisColumn, axisRow);

    // Quarters in the order of the plane's quadrants: upper right, upper
    // left, lower left, lower right.
    long count[4] = {};
    long sumX[4] = {};
    long sumY[4] = {};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            if (!isGreen(at(x, y)))
                continue;
            const bool left = x < axisColumn;
            const bool above = y < axisRow;
            const int quarter = above ? (left ? 1 : 0) : (left ? 2 : 3);
            ++count[quarter];
            sumX[quarter] += x;
            sumY[quarter] += y;
        }
    const char* names[4] = {"upper-right", "upper-left", "lower-left", "lower-right"};
    for (int q = 0; q < 4; ++q) {
        if (count[q] == 0)
            std::printf("green %s 0\n", names[q]);
        else
            std::printf("green %s %ld centre %.1f %.1f\n", names[q], count[q],
                        double(sumX[q]) / count[q], double(sumY[q]) / count[q]);
    }
    return 0;
}

BOOL CALLBACK listControl(HWND control, LPARAM)
{
    if (!IsWindowVisible(control))
        return TRUE;
    wchar_t className[128] = {};
    GetClassNameW(control, className, 128);
    const LRESULT length = SendMessageW(control, WM_GETTEXTLENGTH, 0, 0);
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    SendMessageW(control, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    text.resize(wcslen(text.c_str()));
    for (wchar_t& c : text)
        if (c == L'\r' || c == L'\n')
            c = L' ';
    std::printf("control %s %s\n", utf8(className).c_str(), utf8(text.c_str()).c_str());
    return TRUE;
}

// The caption comes from the wide command line, so that it arrives whole
// whatever the system's code page.
int listControls()
{
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    HWND window = arguments && count > 2 ? FindWindowW(nullptr, arguments[2]) : nullptr;
    LocalFree(arguments);
    if (!window) {
        std::fprintf(stderr, "winprobe: no window of that caption\n");
        return 1;
    }
    EnumChildWindows(window, listControl, 0);
    return 0;
}

int printText()
{
    std::string shown;
    {
        const ClipboardData text(CF_UNICODETEXT);
        if (!text.contents) {
            std::fprintf(stderr, "winprobe: no text on the clipboard\n");
            return 1;
        }
        shown = utf8(static_cast<const wchar_t*>(text.contents));
    }
    std::fwrite(shown.data(), 1, shown.size(), stdout);
    std::printf("\n");
    return 0;
}

int hold(const char* releaseFile, int seconds)
{
    if (!openClipboard())
        return 1;
    std::printf("held\n");
    std::fflush(stdout);
    for (int waited = 0; waited < seconds * 1000; waited += 50) {
        if (GetFileAttributesA(releaseFile) != INVALID_FILE_ATTRIBUTES)
            break;
        Sleep(50);
    }
    CloseClipboard();
    return 0;
}

// A resource of the module, or an empty view.
std::string_view resourceData(HMODULE module, LPCSTR name, LPCSTR type)
{
    HRSRC resource = FindResourceA(module, name, type);
    HGLOBAL loaded = resource ? LoadResource(module, resource) : nullptr;
    const char* data = loaded ? static_cast<const char*>(LockResource(loaded)) : nullptr;
    return data ? std::string_view(data, SizeofResource(module, resource)) : std::string_view();
}

// The name of the first resource enumerated, as FindResource takes it back:
// a number is written "#N".
BOOL CALLBACK keepFirstName(HMODULE, LPCSTR, LPSTR name, LONG_PTR first)
{
    std::string& kept = *reinterpret_cast<std::string*>(first);
    if (IS_INTRESOURCE(name)) {
        kept = '#';
        kept += std::to_string(reinterpret_cast<ULONG_PTR>(name));
    } else {
        kept = name;
    }
    return FALSE;
}

// What the program file carries besides its version information: the
// sizes of its (first) icon, in pixels, and the Id of every supportedOS
// element of its manifest.
void describeResources(const char* file)
{
    HMODULE module = LoadLibraryExA(file, nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (!module)
        return;
    std::string sizes;
    std::string firstIcon;
    EnumResourceNamesA(module, RT_GROUP_ICON, keepFirstName, reinterpret_cast<LONG_PTR>(&firstIcon));
    const std::string_view group =
        firstIcon.empty() ? std::string_view() : resourceData(module, firstIcon.c_str(), RT_GROUP_ICON);
    // A header of three words, then an entry of 14 bytes for each image,
    // whose first byte is its width (0 for 256).
    constexpr size_t kHeader = 6;
    constexpr size_t kEntry = 14;
    const size_t images = group.size() >= kHeader ? static_cast<unsigned char>(group[4]) : 0;
    for (size_t i = 0; i < images && kHeader + (i + 1) * kEntry <= group.size(); ++i) {
        const int width = static_cast<unsigned char>(group[kHeader + i * kEntry]);
        sizes += ' ';
        sizes += std::to_string(width == 0 ? 256 : width);
    }
    std::printf("icon sizes:%s\n", sizes.c_str());

    std::string ids;
    const std::string_view manifest = resourceData(module, MAKEINTRESOURCEA(1), RT_MANIFEST);
    const std::string_view element = "<supportedOS Id=\"";
    for (size_t at = manifest.find(element); at != std::string_view::npos; at = manifest.find(element, at)) {
        at += element.size();
        ids += ' ';
        ids += manifest.substr(at, manifest.find('"', at) - at);
    }
    std::printf("supportedOS:%s\n", ids.c_str());
    FreeLibrary(module);
}

int describeFile(const char* file)
{
    if (GetFileAttributesA(file) == INVALID_FILE_ATTRIBUTES) {
        std::fprintf(stderr, "winprobe: there is no %s\n", file);
        return 1;
    }
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeA(file, &ignored);
    std::vector<char> info(size);
    struct Translation {
        WORD language;
        WORD codePage;
    };
    Translation* translation = nullptr;
    UINT length = 0;
    if (size > 0 && GetFileVersionInfoA(file, 0, size, info.data())
        && VerQueryValueW(info.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation), &length)
        && length >= sizeof(Translation)) {
        for (const wchar_t* name : {L"ProductName", L"ProductVersion", L"FileVersion", L"CompanyName", L"LegalCopyright"}) {
            wchar_t path[128];
            swprintf(path, 128, L"\\StringFileInfo\\%04x%04x\\%ls", translation->language, translation->codePage, name);
            wchar_t* value = nullptr;
            UINT valueLength = 0;
            const bool found = VerQueryValueW(info.data(), path, reinterpret_cast<void**>(&value), &valueLength);
            std::printf("%s: %s\n", utf8(name).c_str(), found && value ? utf8(value).c_str() : "");
        }
    }
    const UINT icons = ExtractIconExA(file, -1, nullptr, nullptr, 0);
    std::printf("icons: %u\n", icons);
    describeResources(file);
    return 0;
}

// The darkest pixels of a glyph drawn black on white in a 32-bit image.
bool isInk(unsigned pixel) { return (pixel & 0xff) < 128; }

int checkGlyphs(double scale)
{
    NONCLIENTMETRICSW metrics {};
    metrics.cbSize = sizeof(metrics);
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0);
    LOGFONTW logFont = metrics.lfMessageFont;
    logFont.lfQuality = ANTIALIASED_QUALITY;
    HFONT font = CreateFontIndirectW(&logFont);
    HDC dc = CreateCompatibleDC(nullptr);
    SelectObject(dc, font);
    const std::wstring text = L"'-11-2' is not a valid floating point value. OK";
    std::vector<WORD> glyphs(text.size());
    GetGlyphIndicesW(dc, text.c_str(), static_cast<int>(text.size()), glyphs.data(), 0);

    // Room around the glyph's origin for its ink wherever GDI puts it.
    constexpr int kRoom = 64;
    BITMAPINFO info {};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), kRoom, -kRoom, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    SelectObject(dc, bitmap);
    SetGraphicsMode(dc, GM_ADVANCED);
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkMode(dc, TRANSPARENT);
    SetTextAlign(dc, TA_BASELINE);
    const auto* pixels = static_cast<const unsigned*>(bits);

    std::wstring losing;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L' ' || losing.find(text[i]) != std::wstring::npos)
            continue;
        const XFORM scaled {FLOAT(scale), 0, 0, FLOAT(scale), 0, 0};
        SetWorldTransform(dc, &scaled);
        GLYPHMETRICS box {};
        MAT2 identity {};
        identity.eM11.value = identity.eM22.value = 1;
        GetGlyphOutlineW(dc, glyphs[i], GGO_METRICS | GGO_GLYPH_INDEX, &box, 0, nullptr, &identity);
        // The origin at the middle of the room: the box lies right of and
        // above it by the glyph origin GDI gave.
        const XFORM placed {FLOAT(scale), 0, 0, FLOAT(scale), kRoom / 2, kRoom / 2};
        SetWorldTransform(dc, &placed);
        std::fill_n(static_cast<unsigned*>(bits), kRoom * kRoom, 0xffffffffu);
        ExtTextOutW(dc, 0, 0, ETO_GLYPH_INDEX, nullptr, reinterpret_cast<LPCWSTR>(&glyphs[i]), 1, nullptr);
        GdiFlush();
        const int left = kRoom / 2 + box.gmptGlyphOrigin.x;
        const int top = kRoom / 2 - box.gmptGlyphOrigin.y;
        const int right = left + int(box.gmBlackBoxX);
        const int bottom = top + int(box.gmBlackBoxY);
        for (int y = 0; y < kRoom; ++y)
            for (int x = 0; x < kRoom; ++x)
                if (isInk(pixels[y * kRoom + x]) && (x < left || x >= right || y < top || y >= bottom)) {
                    losing += text[i];
                    y = kRoom;
                    break;
                }
    }
    const XFORM identity {1, 0, 0, 1, 0, 0};
    SetWorldTransform(dc, &identity);
    DeleteDC(dc);
    DeleteObject(bitmap);
    DeleteObject(font);
    std::printf("glyphs drawn outside their box at %.2f: %s\n", scale,
                losing.empty() ? "none" : utf8(losing.c_str()).c_str());
    return losing.empty() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "windows") {
        EnumWindows(listWindow, 0);
        return 0;
    }
    if (command == "foreground") {
        HWND window = GetForegroundWindow();
        if (!window)
            return 1;
        wchar_t caption[512] = {};
        GetWindowTextW(window, caption, 512);
        std::printf("%s\n", utf8(caption).c_str());
        return 0;
    }
    if (command == "clear") {
        if (!openClipboard())
            return 1;
        const bool emptied = EmptyClipboard();
        CloseClipboard();
        return emptied ? 0 : 1;
    }
    if (command == "image")
        return describeImage(argc > 2 ? std::atoi(argv[2]) : 10);
    if (command == "text")
        return printText();
    if (command == "about" && argc > 2)
        return describeFile(argv[2]);
    if (command == "controls" && argc > 2)
        return listControls();
    if (command == "glyphs" && argc > 2)
        return checkGlyphs(std::atof(argv[2]));
    if (command == "hold" && argc > 2)
        return hold(argv[2], argc > 3 ? std::atoi(argv[3]) : 60);
    std::fprintf(stderr, "usage: winprobe windows | foreground | clear | image [SECONDS] | text | hold FILE [SECONDS] | about FILE | controls CAPTION | glyphs SCALE\n");
    return 2;
}
