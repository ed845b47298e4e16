#include "platform/ole_storage.h"

#include "platform/global_memory.h"
#include "platform/win32/handles.h"
#include "platform/win32/metafile_handle.h"

#include <algorithm>
#include <array>
#include <new>
#include <ole2.h>
#include <utility>

namespace kvdocx::platform {
namespace {

constexpr FORMATETC MetafileFormat{CF_METAFILEPICT, nullptr, DVASPECT_CONTENT, -1, TYMED_MFPICT};

// Never leaves this file.
struct OleFailure {};

void Check(HRESULT result)
{
    if (result == E_OUTOFMEMORY)
        throw std::bad_alloc();
    if (FAILED(result))
        throw OleFailure();
}

struct InterfaceReleaser {
    void operator()(IUnknown* object) const { object->Release(); }
};

template <typename Interface>
using ComPointer = std::unique_ptr<Interface, InterfaceReleaser>;

template <typename Interface>
ComPointer<Interface> Query(IUnknown& object)
{
    Interface* found = nullptr;
    if (FAILED(object.QueryInterface(IID_PPV_ARGS(&found))))
        throw OleFailure();
    return ComPointer<Interface>(found);
}

ComPointer<IUnknown> NewDataCache()
{
    IUnknown* cache = nullptr;
    Check(CreateDataCache(nullptr, CLSID{}, IID_PPV_ARGS(&cache)));
    return ComPointer<IUnknown>(cache);
}

std::span<uint8_t> RequireBytes(const LockedGlobal& locked)
{
    if (locked.Bytes().empty())
        throw std::bad_alloc();
    return locked.Bytes();
}

GlobalBlock CopyToGlobal(ByteView bytes)
{
    GlobalBlock block(bytes.size());
    std::ranges::copy(bytes, RequireBytes(LockedGlobal(block.Handle())).begin());
    return block;
}

// A compound file opened on a copy of its bytes.
class MemoryStorage {
public:
    explicit MemoryStorage(ByteView bytes) : memory_(CopyToGlobal(bytes))
    {
        ILockBytes* lockBytes = nullptr;
        Check(CreateILockBytesOnHGlobal(ToHandle(memory_.Handle()), FALSE, &lockBytes));
        lockBytes_.reset(lockBytes);
        IStorage* storage = nullptr;
        Check(StgOpenStorageOnILockBytes(lockBytes, nullptr, STGM_READWRITE | STGM_SHARE_EXCLUSIVE, nullptr, 0,
                                         &storage));
        storage_.reset(storage);
    }

    IStorage* Root() const { return storage_.get(); }

    Bytes Commit()
    {
        Check(storage_->Commit(STGC_DEFAULT));
        STATSTG status{};
        Check(lockBytes_->Stat(&status, STATFLAG_NONAME));
        const LockedGlobal locked(memory_.Handle());
        if (status.cbSize.QuadPart == 0 || status.cbSize.QuadPart > locked.Bytes().size())
            throw OleFailure();
        return {locked.Bytes().begin(), locked.Bytes().begin() + status.cbSize.LowPart};
    }

private:
    GlobalBlock memory_;
    ComPointer<ILockBytes> lockBytes_;
    ComPointer<IStorage> storage_;
};

// A presentation in the global memory in which an object hands it out.
class Medium {
public:
    Medium(IDataObject& object, FORMATETC format) : obtained_(SUCCEEDED(object.GetData(&format, &medium_))) {}
    Medium(const Medium&) = delete;
    Medium& operator=(const Medium&) = delete;
    ~Medium()
    {
        if (obtained_)
            ReleaseStgMedium(&medium_);
    }

    // 0 when the object has no such presentation.
    KvGlobal Block() const { return obtained_ ? reinterpret_cast<KvGlobal>(medium_.hGlobal) : 0; }

private:
    STGMEDIUM medium_{};
    bool obtained_;
};

struct TaskMemoryDeleter {
    void operator()(void* memory) const { CoTaskMemFree(memory); }
};

std::u16string ReadProgId(IStorage& storage)
{
    STATSTG status{};
    LPOLESTR text = nullptr;
    if (FAILED(storage.Stat(&status, STATFLAG_NONAME)) || FAILED(ProgIDFromCLSID(status.clsid, &text)) || !text)
        return {};
    const std::unique_ptr<OLECHAR, TaskMemoryDeleter> owner(text);
    const std::wstring_view progId(text);
    return {progId.begin(), progId.end()};
}

Bytes ReadMetafile(IDataObject& object)
{
    const Medium medium(object, MetafileFormat);
    if (medium.Block() == 0)
        return {};
    const LockedGlobal picture(medium.Block());
    Bytes metafile = MetafileBytes(ByteReader(RequireBytes(picture)).Read<METAFILEPICT>().hMF);
    if (metafile.empty())
        throw OleFailure();
    return metafile;
}

std::optional<FORMATETC> FindBitmapFormat(IDataObject& object)
{
    constexpr size_t MostFormats = 20;
    IEnumFORMATETC* enumerator = nullptr;
    if (FAILED(object.EnumFormatEtc(DATADIR_GET, &enumerator)) || !enumerator)
        return std::nullopt;
    const ComPointer<IEnumFORMATETC> owner(enumerator);
    std::array<FORMATETC, MostFormats> formats{};
    ULONG count = 0;
    enumerator->Next(formats.size(), formats.data(), &count);
    for (FORMATETC& format : formats)
        CoTaskMemFree(std::exchange(format.ptd, nullptr));
    const auto found = std::ranges::find_if(
        formats, [](const FORMATETC& format) { return format.cfFormat == CF_DIB && format.tymed == TYMED_HGLOBAL; });
    return found != formats.end() ? std::optional(*found) : std::nullopt;
}

Bytes ReadBitmap(IDataObject& object)
{
    const std::optional<FORMATETC> format = FindBitmapFormat(object);
    if (!format)
        return {};
    const Medium medium(object, *format);
    const LockedGlobal bitmap(medium.Block());
    return {bitmap.Bytes().begin(), bitmap.Bytes().end()};
}

void FillCache(IOleCache& cache, const MetafilePresentation& presentation)
{
    FORMATETC format = MetafileFormat;
    DWORD connection = 0;
    Check(cache.Cache(&format, ADVFCACHE_FORCEBUILTIN, &connection));

    MetafileHandle metafile = OpenMetafile(presentation.metafile);
    if (!metafile)
        throw OleFailure();
    const METAFILEPICT picture{MM_ANISOTROPIC, presentation.width, presentation.height, metafile.get()};
    GlobalBlock block = CopyToGlobal(std::bit_cast<std::array<uint8_t, sizeof picture>>(picture));
    STGMEDIUM medium{};
    medium.tymed = TYMED_MFPICT;
    medium.hMetaFilePict = ToHandle(block.Handle());
    Check(cache.SetData(&format, &medium, TRUE));
    // The cache now owns both.
    block.Release();
    static_cast<void>(metafile.release());
}

}  // namespace

std::optional<StoredObject> LoadStoredObject(ByteView storage)
{
    try {
        const MemoryStorage file(storage);
        StoredObject object{ReadProgId(*file.Root())};
        const ComPointer<IUnknown> cache = NewDataCache();
        Check(Query<IPersistStorage>(*cache)->Load(file.Root()));
        const auto data = Query<IDataObject>(*cache);
        object.metafile = ReadMetafile(*data);
        if (object.metafile.empty())
            object.bitmap = ReadBitmap(*data);
        return object;
    } catch (const OleFailure&) {
        return std::nullopt;
    }
}

std::optional<Bytes> CachePresentation(ByteView storage, const MetafilePresentation& presentation)
{
    try {
        MemoryStorage file(storage);
        const ComPointer<IUnknown> cache = NewDataCache();
        FillCache(*Query<IOleCache>(*cache), presentation);
        const auto persistence = Query<IPersistStorage>(*cache);
        Check(persistence->InitNew(file.Root()));
        Check(persistence->Save(file.Root(), FALSE));
        return file.Commit();
    } catch (const OleFailure&) {
        return std::nullopt;
    }
}

}  // namespace kvdocx::platform
