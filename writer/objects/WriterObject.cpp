/*
 * Writes an object's placement and removal tags straight into a frame's encoded tags and reports
 * each to the movie model, with the frame index, the tag's moment in the frame and the position of
 * its depth field, so the model can pair removals with placements.
 */
#include "writer/objects/WriterObject.h"

#include "writer/movie/MovieModel.h"
#include "writer/movie/PlacementTags.h"

namespace quillot {

void WriterObject::PlaceOnFrame(Frame& frame) const {
    if (m_noPlacement) {
        return;
    }
    PackedMatrix matrix;
    // Without a transform the tag carries no matrix.
    const bool transformed = PackPlacementMatrix(matrix);
    const std::size_t depthPosition = WritePlaceObject2(frame.EncodedTags(), m_depth, m_characterId,
                                                        transformed ? &matrix : nullptr);
    const std::uint32_t moment = frame.PlacementAppended();
    frame.Movie().RecordPlacement(m_characterId, m_depth, frame.Index(), moment, depthPosition);
}

void WriterObject::RemoveFromFrame(Frame& frame) {
    // Only a character of this movie can be on its stage: an identifier from
    // a movie already written may now name another character.
    if (m_characterId == kUndefinedCharacterId || m_definedInMovie != CurrentMovieSerial()) {
        return;
    }
    MovieModel& movie = frame.Movie();
    // When the model has no placement of this character that it can remove on this frame, no
    // RemoveObject tag is written.
    const std::uint32_t placement = movie.RemovablePlacement(m_characterId, frame.Index());
    if (placement == MovieModel::kNoPlacement) {
        return;
    }
    const std::size_t depthPosition =
        WriteRemoveObject(frame.EncodedTags(), m_characterId, m_depth);
    const std::uint32_t moment = frame.RemovalAppended();
    movie.RecordRemoval(placement, frame.Index(), moment, depthPosition);
}

} // namespace quillot
