#pragma once

#include <cstddef>
#include <cstdint>

#include "writer/movie/Records.h"
#include "writer/movie/TagBuffer.h"

// Placements and removals are encoded straight into a frame's bytes; their
// depths are final only once the movie assigns depths, and are then patched
// in at the returned positions.
namespace quillot {

// Appends a PlaceObject2 with a new character and, when given, a matrix.
// Returns the position of its depth field.
std::size_t WritePlaceObject2(TagBuffer& out, std::uint16_t depth, std::uint16_t characterId,
                              const PackedMatrix* matrix);
// Appends a RemoveObject. Returns the position of its depth field.
std::size_t WriteRemoveObject(TagBuffer& out, std::uint16_t characterId, std::uint16_t depth);

} // namespace quillot
