#pragma once

namespace common {

// The editor generates its card's movie again on every edit and the preview
// reads it back: buffers of several megabytes, freed and asked for again a
// moment later. The C library maps such blocks from the system afresh each
// time and hands them back on free, so every edit paid for touching new
// pages, which cost more than the work done in them. Called once at start,
// this keeps blocks of up to 32 MiB in the heap and up to 64 MiB of free heap
// for reuse: the limits the library reaches on its own after its first large
// free, set from the start. Programs call it; libraries do not.
void KeepLargeBlocksForReuse();

} // namespace common
