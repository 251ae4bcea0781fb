/*
 * Creates an object from its ProgID. The registration store gives the class id under ProgID\CLSID
 * and the library path under CLSID\{id}\InprocServer32. The library is loaded once per path into a
 * process-wide table, and its class factory makes the instance. The store is read afresh on every
 * call.
 */
#include "writer/com/client/ObjectCreation.h"

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>

#include "writer/com/automation/IClassFactory.h"
#include "writer/com/automation/Identifiers.h"
#include "writer/com/client/ComponentLibrary.h"
#include "writer/com/registry/RegistrationStore.h"

namespace quillot::com {

namespace {

// The libraries loaded so far, by path. A library stays loaded while any of
// its objects may live; only FreeUnusedLibraries lets one go.
struct LoadedLibraries {
    std::mutex mutex;
    std::map<std::string, std::unique_ptr<ComponentLibrary>> byPath;
};

LoadedLibraries& Loaded() {
    // Built on first use; C++ makes that first construction thread-safe.
    static LoadedLibraries libraries;
    return libraries;
}

HRESULT LibraryFor(const std::string& path, ComponentLibrary*& library) {
    LoadedLibraries& loaded = Loaded();
    std::lock_guard lock(loaded.mutex);
    // operator[] inserts an empty entry. A failed load erases it, so a later call tries again
    // instead of finding null.
    auto& entry = loaded.byPath[path];
    if (!entry) {
        std::string error;
        entry = ComponentLibrary::Load(path, error);
        if (!entry) {
            loaded.byPath.erase(path);
            std::error_code code;
            // A path that exists but will not load gives CO_E_ERRORINDLL, and an absent one gives
            // CO_E_DLLNOTFOUND. An error while checking counts as absent.
            return std::filesystem::exists(path, code) ? CO_E_ERRORINDLL : CO_E_DLLNOTFOUND;
        }
    }
    library = entry.get();
    return S_OK;
}

} // namespace

HRESULT CreateObject(std::string_view progId, REFIID riid, void** object) {
    if (object == nullptr) {
        return E_POINTER;
    }
    *object = nullptr;
    std::string error;
    const auto store = RegistrationStore::Load(RegistrationStore::DefaultPath(), error);
    const auto classText = store ? store->Value(std::string(progId) + "\\CLSID") : std::nullopt;
    const auto classId = classText ? ParseGuid(*classText) : std::nullopt;
    // A missing store, a missing key and text that is not a GUID all give CO_E_CLASSSTRING.
    if (!classId) {
        return CO_E_CLASSSTRING;
    }
    // The key uses ToString's uppercase braced form of the id.
    const auto path = store->Value("CLSID\\" + ToString(*classId) + "\\InprocServer32");
    if (!path || path->empty()) {
        return REGDB_E_CLASSNOTREG;
    }
    ComponentLibrary* library = nullptr;
    if (const HRESULT status = LibraryFor(*path, library); Failed(status)) {
        return status;
    }
    IClassFactory* factory = nullptr;
    HRESULT status =
        library->GetClassObject(*classId, IID_IClassFactory, reinterpret_cast<void**>(&factory));
    if (Failed(status)) {
        return status;
    }
    status = factory->CreateInstance(nullptr, riid, object);
    // The factory is released whatever CreateInstance returned.
    factory->Release();
    return status;
}

void FreeUnusedLibraries() {
    LoadedLibraries& loaded = Loaded();
    std::lock_guard lock(loaded.mutex);
    // A library is dropped only when CanUnloadNow answers S_OK.
    std::erase_if(loaded.byPath,
                  [](const auto& entry) { return entry.second->CanUnloadNow() == S_OK; });
}

} // namespace quillot::com
