/*
 * Serves class factories for the three creatable classes. GetClassObject finds a class id in
 * kClasses and hands out the requested interface of that class's factory. The cache holds each
 * factory at its class's index in the table.
 */
#include "writer/com/server/ClassObjects.h"

#include <new>

#include "writer/com/server/ActionComponent.h"
#include "writer/com/server/ClassFactory.h"
#include "writer/com/server/MovieComponent.h"
#include "writer/com/server/ObjectCache.h"
#include "writer/com/server/ObjectComponent.h"

namespace quillot::com {

namespace {

struct CreatableClass {
    const GUID& classId;
    ClassFactory::CreateFunction create;
};

const CreatableClass kClasses[] = {
    {CLSID_swfMovie, &MovieComponent::Create},
    {CLSID_swfObject, &ObjectComponent::Create},
    {CLSID_swfAction, &ActionComponent::Create},
};

ObjectCache<ClassFactory, std::size(kClasses)>& Factories() {
    static ObjectCache<ClassFactory, std::size(kClasses)> factories;
    return factories;
}

} // namespace

HRESULT GetClassObject(REFCLSID classId, REFIID riid, void** object) {
    if (object == nullptr) {
        return E_POINTER;
    }
    *object = nullptr;
    for (std::size_t index = 0; index < std::size(kClasses); ++index) {
        if (kClasses[index].classId != classId) {
            continue;
        }
        // The factory is made with non-throwing new, so running out of memory comes back as null.
        ClassFactory* factory = Factories().Get(
            index, [index] { return new (std::nothrow) ClassFactory(kClasses[index].create); });
        if (factory == nullptr) {
            return E_OUTOFMEMORY;
        }
        // Whether riid is offered is up to the factory.
        return factory->QueryInterface(riid, object);
    }
    // No class in the table has this id.
    return CLASS_E_CLASSNOTAVAILABLE;
}

} // namespace quillot::com
