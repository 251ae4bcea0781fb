/*
 * Holds one reference to an IDispatch object and calls it by name. Create obtains the object
 * through CreateObject. IdOf turns a name into a DISPID with GetIDsOfNames and caches it per
 * object. Call, Get and Put each build a DISPPARAMS in the form automation expects and pass it to
 * Invoke. Invoke also turns the callee's argument index back into the caller's order.
 */
#include "writer/com/client/DispatchObject.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "writer/com/automation/Identifiers.h"
#include "writer/com/client/ObjectCreation.h"

namespace quillot::com {

HRESULT DispatchObject::Create(std::string_view progId, DispatchObject& object) {
    IDispatch* created = nullptr;
    const HRESULT status = CreateObject(progId, IID_IDispatch, reinterpret_cast<void**>(&created));
    if (Succeeded(status)) {
        // Only success replaces what object held; the move assignment releases the old reference.
        object = DispatchObject(created);
    }
    return status;
}

DispatchObject::~DispatchObject() {
    if (m_object != nullptr) {
        m_object->Release();
    }
}

// The source is left null, so its destructor releases nothing.
DispatchObject::DispatchObject(DispatchObject&& other) noexcept
    : m_object(std::exchange(other.m_object, nullptr)), m_ids(std::move(other.m_ids)) {}

DispatchObject& DispatchObject::operator=(DispatchObject&& other) noexcept {
    // Without this check, a self-move would release the pointer it then keeps.
    if (this != &other) {
        if (m_object != nullptr) {
            m_object->Release();
        }
        m_object = std::exchange(other.m_object, nullptr);
        m_ids = std::move(other.m_ids);
    }
    return *this;
}

HRESULT DispatchObject::IdOf(std::string_view name, DISPID& id) {
    const std::string key(name);
    // Only successful lookups are cached, so a failing name is asked of the object on every call.
    if (const auto found = m_ids.find(key); found != m_ids.end()) {
        id = found->second;
        return S_OK;
    }
    // key outlives the call, so the pointer handed over stays valid.
    const char* names[] = {key.c_str()};
    const HRESULT status = m_object->GetIDsOfNames(names, 1, &id);
    if (Succeeded(status)) {
        m_ids.emplace(key, id);
    }
    return status;
}

HRESULT DispatchObject::Invoke(std::string_view name, std::uint16_t flags, DISPPARAMS& params,
                               AutomationValue* result, std::uint32_t* argumentError) {
    // A moved-from object holds null, and IdOf would call through it, so this is checked first.
    if (m_object == nullptr) {
        return E_POINTER;
    }
    DISPID id = DISPID_UNKNOWN;
    if (const HRESULT status = IdOf(name, id); Failed(status)) {
        return status;
    }
    std::uint32_t reversedError = 0;
    const HRESULT status =
        m_object->Invoke(id, flags, &params, result ? result->Receive() : nullptr, &reversedError);
    // The callee counts arguments from the last, so of three arguments its 0 is the caller's 2.
    // With no arguments, the caller's index is not written.
    if (argumentError != nullptr && params.cArgs > 0) {
        *argumentError = params.cArgs - 1 - reversedError;
    }
    return status;
}

HRESULT DispatchObject::Call(std::string_view name,
                             std::initializer_list<AutomationValue> arguments,
                             AutomationValue* result, std::uint32_t* argumentError) {
    // The callee takes the arguments last first; the copies borrow from
    // `arguments`, which own what they hold.
    std::vector<VARIANT> reversed;
    // Arguments {a, b, c} go out as {c, b, a}.
    reversed.reserve(arguments.size());
    std::for_each(
        std::rbegin(arguments), std::rend(arguments),
        [&reversed](const AutomationValue& value) { reversed.push_back(value.Variant()); });
    // A method call passes no named arguments.
    DISPPARAMS params{reversed.data(), nullptr, static_cast<std::uint32_t>(reversed.size()), 0};
    return Invoke(name, DISPATCH_METHOD, params, result, argumentError);
}

HRESULT DispatchObject::Get(std::string_view name, AutomationValue& result) {
    DISPPARAMS params{nullptr, nullptr, 0, 0};
    return Invoke(name, DISPATCH_PROPERTYGET, params, &result, nullptr);
}

HRESULT DispatchObject::Put(std::string_view name, const AutomationValue& value) {
    VARIANT argument = value.Variant();
    // A property put must name its one argument DISPID_PROPERTYPUT.
    DISPID named = DISPID_PROPERTYPUT;
    DISPPARAMS params{&argument, &named, 1, 1};
    return Invoke(name, DISPATCH_PROPERTYPUT, params, nullptr, nullptr);
}

} // namespace quillot::com
