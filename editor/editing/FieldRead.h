#pragma once

#include "editor/document/TXMLObj.h"
#include "editor/editing/FieldWrite.h"

namespace joyvane {

// The field's value as `object` holds it, for a pane to show: a number that
// cannot be read shows as its range's minimum, as a pane field does whose
// text is no number.
FieldValue ReadObjectField(TXMLObj object, const ObjectFieldRule& rule);

} // namespace joyvane
