/*
 * Acquires one image through the TWAIN source manager, which a SourceManager loads and opens
 * afresh for each call. selectSource() shows the manager's own selection dialog and keeps the
 * chosen identity in g_source. acquireFirst() opens that source, or one matched by product name,
 * and enables its interface. It then pumps window messages through the source until the source
 * offers a transfer or asks to close, takes the image as a native DIB and turns it into a QImage
 * with imageFromDib().
 */
#include "recruitment/photo/twain_image_source.h"

#if defined(Q_OS_WIN)
#include <QByteArray>
#include <QWidget>
#include <cstring>

#include <windows.h>

namespace rh {

namespace {

// The few declarations of the TWAIN interface this program uses (TWAIN 1.x
// structures, 2-byte packed as the source manager expects on Windows).
using TW_UINT16 = unsigned short;
using TW_UINT32 = unsigned long;
using TW_BOOL = unsigned short;
using TW_MEMREF = void*;
using TW_HANDLE = HANDLE;
using TW_STR32 = char[34];

#pragma pack(push, 2)
struct TW_VERSION {
    TW_UINT16 MajorNum;
    TW_UINT16 MinorNum;
    TW_UINT16 Language;
    TW_UINT16 Country;
    TW_STR32 Info;
};

struct TW_IDENTITY {
    TW_UINT32 Id;
    TW_VERSION Version;
    TW_UINT16 ProtocolMajor;
    TW_UINT16 ProtocolMinor;
    TW_UINT32 SupportedGroups;
    TW_STR32 Manufacturer;
    TW_STR32 ProductFamily;
    TW_STR32 ProductName;
};

struct TW_USERINTERFACE {
    TW_BOOL ShowUI;
    TW_BOOL ModalUI;
    TW_HANDLE hParent;
};

struct TW_EVENT {
    TW_MEMREF pEvent;
    TW_UINT16 TWMessage;
};

struct TW_PENDINGXFERS {
    TW_UINT16 Count;
    TW_UINT32 EOJ;
};
#pragma pack(pop)

using DSMENTRYPROC = TW_UINT16(WINAPI*)(TW_IDENTITY*, TW_IDENTITY*, TW_UINT32, TW_UINT16, TW_UINT16, TW_MEMREF);

// Identifiers of the TWAIN standard for the data groups, data types, messages and return codes
// used below.
constexpr TW_UINT32 DG_CONTROL = 0x0001;
constexpr TW_UINT32 DG_IMAGE = 0x0002;
constexpr TW_UINT16 DAT_EVENT = 0x0002;
constexpr TW_UINT16 DAT_IDENTITY = 0x0003;
constexpr TW_UINT16 DAT_PARENT = 0x0004;
constexpr TW_UINT16 DAT_PENDINGXFERS = 0x0005;
constexpr TW_UINT16 DAT_USERINTERFACE = 0x0009;
constexpr TW_UINT16 DAT_IMAGENATIVEXFER = 0x0104;
constexpr TW_UINT16 MSG_GET = 0x0001;
constexpr TW_UINT16 MSG_RESET = 0x0007;
constexpr TW_UINT16 MSG_XFERREADY = 0x0101;
constexpr TW_UINT16 MSG_CLOSEDSREQ = 0x0102;
constexpr TW_UINT16 MSG_CLOSEDSOK = 0x0103;
constexpr TW_UINT16 MSG_OPENDSM = 0x0301;
constexpr TW_UINT16 MSG_CLOSEDSM = 0x0302;
constexpr TW_UINT16 MSG_OPENDS = 0x0401;
constexpr TW_UINT16 MSG_CLOSEDS = 0x0402;
constexpr TW_UINT16 MSG_USERSELECT = 0x0403;
constexpr TW_UINT16 MSG_DISABLEDS = 0x0501;
constexpr TW_UINT16 MSG_ENABLEDS = 0x0502;
constexpr TW_UINT16 MSG_PROCESSEVENT = 0x0601;
constexpr TW_UINT16 MSG_ENDXFER = 0x0701;
constexpr TW_UINT16 TWRC_SUCCESS = 0;
constexpr TW_UINT16 TWRC_NOTDSEVENT = 5;
constexpr TW_UINT16 TWRC_XFERDONE = 6;
constexpr TW_UINT16 TWLG_USA = 13;
constexpr TW_UINT16 TWCY_USA = 1;

// The source chosen last, kept between selection and acquisition.
TW_IDENTITY g_source{};

// The source manager loaded and opened for one operation.
class SourceManager {
public:
    explicit SourceManager(QWidget* parent)
    {
        // The manager needs a window handle for its dialogs: the widget's top-level window, or the
        // active window when no widget is given.
        parent_ = parent ? reinterpret_cast<HWND>(parent->window()->winId()) : GetActiveWindow();
        // The newer manager DLL is tried first, then the older one.
        library_ = LoadLibraryW(L"TWAINDSM.DLL");
        if (!library_)
            library_ = LoadLibraryW(L"TWAIN_32.DLL");
        if (!library_)
            return;
        entry_ = reinterpret_cast<DSMENTRYPROC>(reinterpret_cast<void*>(GetProcAddress(library_, "DSM_Entry")));
        if (!entry_)
            return;
        // Describes this program to the manager. strncpy stops one short of each field, and the
        // zero-initialised app_ keeps the terminator.
        app_.Version.MajorNum = 1;
        app_.Version.MinorNum = 9;
        app_.Version.Language = TWLG_USA;
        app_.Version.Country = TWCY_USA;
        std::strncpy(app_.Version.Info, "1.09", sizeof(app_.Version.Info) - 1);
        app_.ProtocolMajor = 1;
        app_.ProtocolMinor = 9;
        app_.SupportedGroups = DG_CONTROL | DG_IMAGE;
        std::strncpy(app_.Manufacturer, "Talmero Software", sizeof(app_.Manufacturer) - 1);
        std::strncpy(app_.ProductFamily, "RH", sizeof(app_.ProductFamily) - 1);
        std::strncpy(app_.ProductName, "Recursos Humanos", sizeof(app_.ProductName) - 1);
        // Only an opened manager counts as usable; every failure before this point leaves open_
        // false.
        open_ = call(nullptr, DG_CONTROL, DAT_PARENT, MSG_OPENDSM, &parent_) == TWRC_SUCCESS;
    }

    ~SourceManager()
    {
        // The manager is closed before the library is freed, since entry_ points into it.
        if (open_)
            call(nullptr, DG_CONTROL, DAT_PARENT, MSG_CLOSEDSM, &parent_);
        if (library_)
            FreeLibrary(library_);
    }

    bool isOpen() const { return open_; }
    HWND parent() const { return parent_; }

    TW_UINT16 call(TW_IDENTITY* source, TW_UINT32 group, TW_UINT16 data, TW_UINT16 message, TW_MEMREF ref)
    {
        // Without an entry point the result is a non-zero code that matches none of the codes the
        // callers test for.
        return entry_ ? entry_(&app_, source, group, data, message, ref) : TW_UINT16(1);
    }

private:
    HMODULE library_ = nullptr;
    DSMENTRYPROC entry_ = nullptr;
    TW_IDENTITY app_{};
    HWND parent_ = nullptr;
    bool open_ = false;
};

// A device-independent bitmap in global memory as a picture: the bytes of
// a BMP file are made around it.
QImage imageFromDib(TW_HANDLE handle)
{
    auto* dib = static_cast<const char*>(GlobalLock(handle));
    if (!dib)
        return {};
    const SIZE_T size = GlobalSize(handle);
    BITMAPINFOHEADER info;
    std::memcpy(&info, dib, sizeof info);
    DWORD colours = info.biClrUsed;
    // A palette bitmap with biClrUsed zero has the full table, so 8 bits give 256 entries.
    if (colours == 0 && info.biBitCount <= 8)
        colours = DWORD(1) << info.biBitCount;
    // The pixel offset counts the 14-byte file header, the info header and the colour table. A
    // 24-bit DIB with a 40-byte header gives 54, and an 8-bit one gives 14 + 40 + 1024 = 1078.
    // Three 4-byte masks after a plain info header add 12.
    DWORD offset = 14 + info.biSize + colours * 4;
    if (info.biCompression == BI_BITFIELDS && info.biSize == sizeof(BITMAPINFOHEADER))
        offset += 12;
    QByteArray file;
    file.reserve(qsizetype(14 + size));
    file.append("BM", 2);
    const quint32 fileSize = quint32(14 + size);
    const quint32 reserved = 0;
    file.append(reinterpret_cast<const char*>(&fileSize), 4);
    file.append(reinterpret_cast<const char*>(&reserved), 4);
    file.append(reinterpret_cast<const char*>(&offset), 4);
    file.append(dib, qsizetype(size));
    GlobalUnlock(handle);
    // Qt's BMP reader decodes the built file; the lock is already released because the bytes were
    // copied.
    return QImage::fromData(file, "BMP");
}

}  // namespace

std::optional<QString> TwainImageSource::selectSource(QWidget* parent)
{
    SourceManager dsm(parent);
    if (!dsm.isOpen())
        return std::nullopt;
    TW_IDENTITY chosen{};
    // Any result other than success, including a cancelled dialog, gives nothing.
    if (dsm.call(nullptr, DG_CONTROL, DAT_IDENTITY, MSG_USERSELECT, &chosen) != TWRC_SUCCESS)
        return std::nullopt;
    g_source = chosen;
    return QString::fromLocal8Bit(chosen.ProductName);
}

std::optional<QImage> TwainImageSource::acquireFirst(const QString& source, QWidget* parent, QString* error)
{
    SourceManager dsm(parent);
    if (!dsm.isOpen()) {
        if (error)
            *error = noDeviceMessage();
        return std::nullopt;
    }
    TW_IDENTITY ds = g_source;
    // The identity kept from the selection is reused only for the same product name; otherwise a
    // blank identity carries just the name.
    if (QString::fromLocal8Bit(ds.ProductName) != source) {
        ds = TW_IDENTITY{};
        std::strncpy(ds.ProductName, source.toLocal8Bit().constData(), sizeof(ds.ProductName) - 1);
    }
    ds.Id = 0;   // the manager finds the source by its name
    if (dsm.call(nullptr, DG_CONTROL, DAT_IDENTITY, MSG_OPENDS, &ds) != TWRC_SUCCESS) {
        if (error)
            *error = noDeviceMessage();
        return std::nullopt;
    }
    TW_USERINTERFACE ui{};
    ui.ShowUI = 1;   // the source's own acquisition interface
    ui.ModalUI = 1;
    ui.hParent = dsm.parent();
    QImage image;
    // Enabling the source shows its interface; only then does the message loop run, and the source
    // is disabled after it.
    if (dsm.call(&ds, DG_CONTROL, DAT_USERINTERFACE, MSG_ENABLEDS, &ui) == TWRC_SUCCESS) {
        bool done = false;
        MSG msg;
        // GetMessageW ends the loop on WM_QUIT or an error. Every message goes to the source
        // first, and only those it does not claim are dispatched.
        while (!done && GetMessageW(&msg, nullptr, 0, 0) > 0) {
            TW_EVENT event{&msg, 0};
            if (dsm.call(&ds, DG_CONTROL, DAT_EVENT, MSG_PROCESSEVENT, &event) == TWRC_NOTDSEVENT) {
                TranslateMessage(&msg);
                DispatchMessageW(&msg);
            }
            // A transfer offer takes the image and ends the loop. A request to close, or a report
            // that the source is done, ends it with no image.
            if (event.TWMessage == MSG_XFERREADY) {
                TW_HANDLE dib = nullptr;
                // After a native transfer the program owns the DIB handle and frees it once the
                // picture is built.
                if (dsm.call(&ds, DG_IMAGE, DAT_IMAGENATIVEXFER, MSG_GET, &dib) == TWRC_XFERDONE && dib) {
                    image = imageFromDib(dib);
                    GlobalFree(dib);
                }
                // Only the first image: the rest is cancelled.
                TW_PENDINGXFERS pending{};
                // ENDXFER reports how many transfers remain; a non-zero count is reset so no
                // further image is taken.
                dsm.call(&ds, DG_CONTROL, DAT_PENDINGXFERS, MSG_ENDXFER, &pending);
                if (pending.Count != 0)
                    dsm.call(&ds, DG_CONTROL, DAT_PENDINGXFERS, MSG_RESET, &pending);
                done = true;
            } else if (event.TWMessage == MSG_CLOSEDSREQ || event.TWMessage == MSG_CLOSEDSOK) {
                done = true;
            }
        }
        dsm.call(&ds, DG_CONTROL, DAT_USERINTERFACE, MSG_DISABLEDS, &ui);
    }
    dsm.call(nullptr, DG_CONTROL, DAT_IDENTITY, MSG_CLOSEDS, &ds);
    if (image.isNull()) {
        if (error)
            error->clear();   // the clerk closed the source without an image
        return std::nullopt;
    }
    return image;
}

}  // namespace rh
#endif
