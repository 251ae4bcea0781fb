#pragma once

#include "viewer/player/CharacterDictionary.h"
#include "viewer/player/ColorTransform.h"

#include <QImage>

#include <cstdint>
#include <list>
#include <unordered_map>

namespace render {

// The bitmaps of a movie as images: each shares the decoded pixels of the
// dictionary, so wrapping costs nothing. Colour-transformed copies are kept
// for the few transforms in use at a time (an effect changes its transform
// every frame, so the oldest copies are dropped).
class BitmapImages {
public:
    explicit BitmapImages(player::CharacterDictionary& dictionary) : m_dictionary(dictionary) {}

    // A null image when the bitmap is missing or could not be decoded.
    QImage Image(uint16_t bitmapId);
    QImage Image(uint16_t bitmapId, const player::ColorTransform& transform);

private:
    struct TransformedImage {
        uint16_t bitmapId;
        player::ColorTransform transform;
        QImage image;
    };
    static constexpr size_t kMaxTransformed = 8;

    player::CharacterDictionary& m_dictionary;
    std::unordered_map<uint16_t, QImage> m_images;
    std::list<TransformedImage> m_transformed;
};

} // namespace render
