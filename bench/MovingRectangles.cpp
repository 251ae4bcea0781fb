/*
 * Builds the writer benchmark's movie from one reused set of rectangle objects: each frame removes
 * every rectangle placed on the frame before, transforms it and adds it again.
 */
#include "MovingRectangles.h"

namespace benchmovies {

std::vector<quillot::swfObject> MakeRectangles() {
    std::vector<quillot::swfObject> rectangles(kRectanglesPerFrame);
    for (int i = 0; i < kRectanglesPerFrame; ++i) {
        auto& rectangle = rectangles[static_cast<std::size_t>(i)];
        // Sizes grow with the index: rectangle 0 is 200 by 100, rectangle 99 is 299 by 199; its
        // depth is its index.
        rectangle.MakeRectangle(0, 0, 200 + i, 100 + i);
        rectangle.SetDepth(i);
    }
    return rectangles;
}

void BuildMovingRectangles(quillot::swfMovie& movie, std::vector<quillot::swfObject>& rectangles,
                           int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        movie.GotoFrame(frame);
        for (int i = 0; i < kRectanglesPerFrame; ++i) {
            quillot::swfObject& rectangle = rectangles[static_cast<std::size_t>(i)];
            // Frame 0 has nothing placed yet to remove.
            if (frame > 0) {
                movie.RemoveObject(&rectangle);
            }
            // Rectangle 5 at frame 2 translates by (19, 6).
            rectangle.Translate(frame * 7 + i, frame * 3);
            rectangle.Rotate(frame * 65536);
            rectangle.Scale(0x10000 + frame * 64, 0x10000 - frame * 32);
            movie.AddObject(&rectangle);
        }
    }
}

} // namespace benchmovies
