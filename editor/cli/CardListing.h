#pragma once

#include "editor/document/CardDocument.h"

#include <iosfwd>
#include <utility>

namespace cli {

enum class ListingForm { Table, Json };

// One line per object of the card, in document order: its name, kind,
// frames, effect, position and media file; or the same as a JSON array.
void ListObjects(joyvane::CardDocument& document, ListingForm form, std::ostream& out);

// Where a text or picture stands on the stage, in pixels.
std::pair<int, int> ObjectPosition(joyvane::CardDocument& document, int index);

} // namespace cli
