/*
 * Turns a static interface description table into type information and late-bound calls. The
 * constructor builds one Function per table row, holding owned copies of the names, the C-string
 * pointer arrays the descriptors point at, and a case-insensitive map from name to id. GetTypeAttr
 * and GetFuncDesc fill structures with pointers into these members. GetIDsOfNames maps an
 * operation name and its argument names to ids. Invoke finds the row for an id and flags, checks
 * the named and positional arguments, puts them back into call order and runs the row's invoker
 * inside Guarded.
 */
#include "writer/com/server/TypeInfo.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <exception>
#include <new>
#include <sstream>

namespace quillot::com {

namespace {

// The most arguments any operation takes (MakeButtonSimple).
constexpr std::size_t kMaxArguments = 9;

// tolower is given the byte as unsigned char, because passing a negative char value to it is
// undefined.
char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// Runs of whitespace produce no empty words, so "x  y" gives exactly two argument names.
std::vector<std::string> SplitWords(std::string_view text) {
    std::istringstream stream{std::string(text)};
    std::vector<std::string> words;
    for (std::string word; stream >> word;) {
        words.push_back(word);
    }
    return words;
}

// Calls the operation; an exception from the writer must not cross into a
// client that may not even be written in C++.
HRESULT Guarded(const OperationDescription& operation, void* instance, const VARIANT* arguments,
                VARIANT* result, std::uint32_t& badArgument) {
    try {
        // Only exceptions derived from std::exception are turned into codes here; any other type
        // still propagates.
        return operation.invoke(instance, arguments, result, badArgument);
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (const std::exception&) {
        return E_FAIL;
    }
}

} // namespace

std::size_t TypeInfo::NameHash::operator()(std::string_view name) const {
    // FNV-1a over the lowercased bytes, so "MakeCircle" and "makecircle" hash alike, which
    // NameEqual needs from the hash for the map to work.
    std::size_t hash = 14695981039346656037ull;
    for (char c : name) {
        hash = (hash ^ static_cast<unsigned char>(Lower(c))) * 1099511628211ull;
    }
    return hash;
}

bool TypeInfo::NameEqual::operator()(std::string_view left, std::string_view right) const {
    // The four-iterator std::equal also compares lengths, so "Scale" does not equal "ScaleEx".
    return std::equal(left.begin(), left.end(), right.begin(), right.end(),
                      [](char a, char b) { return Lower(a) == Lower(b); });
}

TypeInfo::TypeInfo(const InterfaceDescription& description)
    : m_description(description), m_name(description.name), m_helpString(description.helpString) {
    m_functions.reserve(description.operations.size());
    for (const OperationDescription& operation : description.operations) {
        Function& function = m_functions.emplace_back();
        function.operation = &operation;
        function.name = operation.name;
        const bool isProperty = operation.kind != DISPATCH_METHOD;
        // Every kind other than DISPATCH_METHOD counts as a property, so a get row named
        // ObjectType gets "property ObjectType".
        function.helpString = (isProperty ? "property " : "method ") + function.name;
        // The names stay where they are, since the vector was reserved.
        function.argumentNames = SplitWords(operation.argumentNames);
        for (const std::string& name : function.argumentNames) {
            function.argumentNamePointers.push_back(name.c_str());
        }
        // emplace does not overwrite, so when a name occurs again, as in the get and put rows of
        // one property, the id from its first row is kept.
        m_ids.emplace(function.name, operation.id);
    }
}

HRESULT TypeInfo::GetTypeAttr(TYPEATTR* attributes) {
    if (attributes == nullptr) {
        return E_POINTER;
    }
    *attributes = {
        m_description.id,    static_cast<std::uint16_t>(m_functions.size()), 1, 0, m_name.c_str(),
        m_helpString.c_str()};
    return S_OK;
}

HRESULT TypeInfo::GetFuncDesc(std::uint32_t index, FUNCDESC* description) {
    if (description == nullptr) {
        return E_POINTER;
    }
    if (index >= m_functions.size()) {
        return TYPE_E_ELEMENTNOTFOUND;
    }
    const Function& function = m_functions[index];
    const OperationDescription& operation = *function.operation;
    *description = {operation.id,
                    operation.kind,
                    static_cast<std::uint16_t>(operation.argumentTypes.size()),
                    operation.resultType,
                    operation.argumentTypes.data(),
                    function.argumentNamePointers.data(),
                    function.name.c_str(),
                    function.helpString.c_str()};
    return S_OK;
}

// Every row with this id is searched, since a property's get and put rows share it, and the first
// name that matches regardless of case wins. An unknown member or name gives DISPID_UNKNOWN.
DISPID TypeInfo::ArgumentId(DISPID member, std::string_view name) const {
    for (const Function& function : m_functions) {
        if (function.operation->id != member) {
            continue;
        }
        for (std::size_t index = 0; index < function.argumentNames.size(); ++index) {
            if (NameEqual{}(function.argumentNames[index], name)) {
                return static_cast<DISPID>(index);
            }
        }
    }
    return DISPID_UNKNOWN;
}

// The first name is the operation's, the others name its arguments, which
// get their positions as identifiers.
HRESULT TypeInfo::GetIDsOfNames(const char* const* names, std::uint32_t count, DISPID* ids) {
    // A count of zero succeeds without writing anything, even when both pointers are null.
    if (names == nullptr || ids == nullptr || count == 0) {
        return count == 0 ? S_OK : E_POINTER;
    }
    const auto found = names[0] ? m_ids.find(std::string_view(names[0])) : m_ids.end();
    ids[0] = found == m_ids.end() ? DISPID_UNKNOWN : found->second;
    for (std::uint32_t index = 1; index < count; ++index) {
        // The argument names are looked up under ids[0], so when the operation name is unknown
        // every argument id also comes back as DISPID_UNKNOWN.
        ids[index] = names[index] ? ArgumentId(ids[0], names[index]) : DISPID_UNKNOWN;
    }
    const bool allKnown =
        std::none_of(ids, ids + count, [](DISPID id) { return id == DISPID_UNKNOWN; });
    // All ids are written even when some are unknown, so the caller can see which names failed.
    return allKnown ? S_OK : DISP_E_UNKNOWNNAME;
}

// A call for a value may carry the method flag and a method call the
// property-get flag, as clients send both when they cannot tell.
const TypeInfo::Function* TypeInfo::Find(DISPID member, std::uint16_t flags) const {
    for (const Function& function : m_functions) {
        // Any overlap of flags is enough. For example, DISPATCH_METHOD|DISPATCH_PROPERTYGET
        // matches a get row, and the first matching row in table order is chosen.
        if (function.operation->id == member && (function.operation->kind & flags) != 0) {
            return &function;
        }
    }
    return nullptr;
}

HRESULT TypeInfo::Invoke(void* instance, DISPID member, std::uint16_t flags, DISPPARAMS* params,
                         VARIANT* result, std::uint32_t* argumentError) {
    // The result is emptied before any check, so every failure path leaves the caller an empty
    // variant.
    if (result != nullptr) {
        *result = EmptyVariant();
    }
    const Function* function = Find(member, flags);
    if (instance == nullptr || function == nullptr) {
        return instance == nullptr ? E_POINTER : DISP_E_MEMBERNOTFOUND;
    }
    const OperationDescription& operation = *function->operation;
    DISPPARAMS none{nullptr, nullptr, 0, 0};
    const DISPPARAMS& given = params ? *params : none;
    // The only named argument accepted is the single DISPID_PROPERTYPUT on a put row, which is how
    // a property assignment arrives.
    const bool namedValue = given.cNamedArgs == 1 && operation.kind == DISPATCH_PROPERTYPUT &&
                            given.rgdispidNamedArgs &&
                            given.rgdispidNamedArgs[0] == DISPID_PROPERTYPUT;
    if (given.cNamedArgs != 0 && !namedValue) {
        return DISP_E_NONAMEDARGS;
    }
    std::array<VARIANT, kMaxArguments> arguments{};
    // The count must match exactly; anything above the nine-slot buffer is refused, and so is a
    // non-zero count with no array.
    if (given.cArgs != operation.argumentTypes.size() || given.cArgs > arguments.size() ||
        (given.cArgs > 0 && !given.rgvarg)) {
        return DISP_E_BADPARAMCOUNT;
    }
    // The caller passes the arguments last first; the operation takes them
    // first first. The copies borrow what the caller's variants hold.
    std::reverse_copy(given.rgvarg, given.rgvarg + given.cArgs, arguments.begin());
    std::uint32_t badArgument = 0;
    const HRESULT status = Guarded(operation, instance, arguments.data(), result, badArgument);
    if ((status == DISP_E_TYPEMISMATCH || status == DISP_E_OVERFLOW) && argumentError) {
        *argumentError = given.cArgs - 1 - badArgument;
    }
    return status;
}

} // namespace quillot::com
