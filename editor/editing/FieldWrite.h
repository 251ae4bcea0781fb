#pragma once

#include "editor/document/TXMLObj.h"
#include "editor/editing/ObjectField.h"

#include <cstdint>
#include <string>
#include <variant>

namespace joyvane {

using FieldValue = std::variant<std::int32_t, std::string>;

// Writes `value` into the field's element of `object`, a number held to the
// rule's range first. A number given for a text field, or a text for a
// number, throws std::runtime_error.
void WriteObjectField(TXMLObj object, const ObjectFieldRule& rule, const FieldValue& value);

} // namespace joyvane
