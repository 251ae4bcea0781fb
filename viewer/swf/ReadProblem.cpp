/*
 * Turns each ReadProblem into the sentence a person reads. The sentences come from one constant
 * table with a row per enumerator, and each row is a captureless lambda. Each lambda builds its
 * sentence from the limits in ReadLimits.h and from the figure helpers, so changing a limit
 * changes the wording with it. PeopleWords picks a row by the enumerator's value, and
 * ProblemWordings hands out the whole table. Only the UnpacksTooLarge row uses the size argument;
 * every other row ignores it.
 */
#include "viewer/swf/ReadProblem.h"

#include "viewer/swf/PlainFigures.h"
#include "viewer/swf/ReadLimits.h"

namespace swf {

namespace {

// 2^20 pixels. kMaxBitmapPixels is 16 << 20, so dividing by this gives the 16 spoken in the
// picture wording.
constexpr std::size_t kPixelsPerMegapixel = std::size_t{1} << 20;

// The people's words for every problem. They name what the person sees (a
// movie, a picture, a text) and what became of it, with sizes in their units;
// the limits' names and the exact figures stay in the error's details.
constexpr ProblemWording kWordings[] = {
    {ReadProblem::NotAMovie,
     [](std::uint64_t) { return std::string("This file is not a movie."); }},
    {ReadProblem::Damaged,
     [](std::uint64_t) {
         return std::string("This movie is damaged: part of it cannot be read.");
     }},
    {ReadProblem::Unsupported,
     [](std::uint64_t) {
         return std::string(
             "This movie uses something that cards cannot show; that part is left out.");
     }},
    {ReadProblem::UnpacksTooLarge,
     [](std::uint64_t claimedBytes) {
         // The only row that reads its argument. It shows the unpacked size the movie states next
         // to kMaxInflatedBytes (128 << 20 bytes), so the person sees both figures.
         return "This movie says it unpacks to " + SizeInWords(claimedBytes) + ", more than the " +
                SizeInWords(limits::kMaxInflatedBytes) + " that cards may use; it may be damaged.";
     }},
    {ReadProblem::FileTooLarge,
     [](std::uint64_t) {
         return "This movie is larger than the " + SizeInWords(limits::kMaxInflatedBytes) +
                " that cards may use.";
     }},
    {ReadProblem::TooManyTags,
     [](std::uint64_t) {
         return "This movie is made of more than " + GroupedCount(limits::kMaxTags) +
                " pieces, more than a card may have; it may be damaged.";
     }},
    {ReadProblem::TooManyFrames,
     [](std::uint64_t) {
         return "This movie has more than " + GroupedCount(limits::kMaxFrames) +
                " frames, more than a card may have; it may be damaged.";
     }},
    {ReadProblem::ShapeTooDetailed,
     [](std::uint64_t) {
         return "A drawing in this movie has more than " + GroupedCount(limits::kMaxShapeRecords) +
                " lines and curves, too many to show; it is left out.";
     }},
    {ReadProblem::TextTooLong,
     [](std::uint64_t) {
         return "A text in this movie has more than " + GroupedCount(limits::kMaxGlyphsPerText) +
                " letters or lines, too many to show; it is left out.";
     }},
    {ReadProblem::FontTooLarge,
     [](std::uint64_t) {
         return "A font in this movie has more than " + GroupedCount(limits::kMaxFontRecords) +
                " outline pieces, too many to show; its texts are left out.";
     }},
    {ReadProblem::PictureTooLarge,
     [](std::uint64_t) {
         // A picture is refused if either bound is met alone. Both are therefore named: 16384
         // pixels a side, or 16 megapixels in all.
         return "A picture in this movie is larger than " + GroupedCount(limits::kMaxBitmapEdge) +
                " pixels a side or " +
                GroupedCount(limits::kMaxBitmapPixels / kPixelsPerMegapixel) +
                " megapixels, too large to show; it is left out.";
     }},
    {ReadProblem::PictureTooComplex,
     [](std::uint64_t) {
         return "A picture in this movie is stored in more than " +
                GroupedCount(limits::kMaxJpegScans) +
                " passes, too many to show in time; it is left out.";
     }},
    {ReadProblem::TooMuchToDecode,
     [](std::uint64_t) {
         return "The pictures, drawings and texts of this movie need more than " +
                SizeInWords(limits::kMaxDecodedBytes) +
                " of memory together; those beyond it are left out.";
     }},
    {ReadProblem::TooManyObjects,
     [](std::uint64_t) {
         return "This movie shows more than " + GroupedCount(limits::kMaxDisplayObjects) +
                " things at once; those beyond them are left out.";
     }},
    {ReadProblem::TooManyActions,
     [](std::uint64_t) {
         // The same figure the player counts against while running one frame. The rest of that
         // frame's actions are dropped, not the movie.
         return "This movie runs more than " + GroupedCount(limits::kMaxActionsPerFrame) +
                " actions in one frame, as if caught in a loop; the rest are skipped.";
     }},
    {ReadProblem::SpritesTooDeep,
     [](std::uint64_t) {
         return "This movie nests its animations more than " +
                GroupedCount(limits::kMaxSpriteDepth) + " deep; the deeper ones are not shown.";
     }},
};
// Rows must stay in enumeration order, because PeopleWords selects a row by position and never
// reads its problem field. This assert catches only a row added or missing, not one moved.
static_assert(std::size(kWordings) == kReadProblemCount, "every problem has its words");

} // namespace

// A view over the constant table, so it stays valid for the whole run and costs no copy.
std::span<const ProblemWording> ProblemWordings() { return kWordings; }

std::string PeopleWords(ReadProblem problem, std::uint64_t claimedBytes) {
    // The enumerator's value is the row index. Since the table has exactly kReadProblemCount rows,
    // every enumerator lands on a row. claimedBytes defaults to 0 for callers that have no size.
    return kWordings[std::size_t(problem)].words(claimedBytes);
}

} // namespace swf
