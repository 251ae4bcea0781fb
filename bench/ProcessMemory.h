#pragma once

// The process's memory, for the benchmarks' memory figures.
namespace benchmemory {

// Resident now; 0 where the system does not say.
double ResidentMegabytes();
// The highest resident so far.
double PeakMegabytes();

} // namespace benchmemory
