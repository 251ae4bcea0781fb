#pragma once

#include "editor/document/IXMLObjList.h"

#include <vector>

namespace joyvane {

// The order in which the object list shows the card's objects, as document
// indices from the top: each object in document order goes before the list
// entry at the position of the first earlier object whose Layer is at least
// its own, else at the end. With every Layer equal, as new objects have them,
// the list shows the objects newest first.
std::vector<int> ListOrder(IXMLObjList& objects);

} // namespace joyvane
