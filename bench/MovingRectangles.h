#pragma once

#include <vector>

#include "writer/movie/swfMovie.h"
#include "writer/objects/swfObject.h"

namespace benchmovies {

constexpr int kRectanglesPerFrame = 100;

// The writer benchmark's movie: frames of 100 moving rectangles, each placed
// and removed again on the next frame. 600 frames (60 000 placements) fit the
// depth range with a depth per placement; 1 000 frames make the writer share
// depths between placements that never meet.
std::vector<quillot::swfObject> MakeRectangles();
void BuildMovingRectangles(quillot::swfMovie& movie, std::vector<quillot::swfObject>& rectangles,
                           int frames);

} // namespace benchmovies
