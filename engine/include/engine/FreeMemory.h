#pragma once
/// Giving freed memory back to the system. The allocator keeps what is freed for its own reuse:
/// after a page has gone, what the next one builds scatters over that memory, and the process
/// keeps growing without using more.

namespace engine {

/// Gives the memory freed until then back to the system, at the end of the frame in which
/// `seconds` have passed (so that a page coming in is not held up by it). Asked again before it
/// is due, it waits from the new call.
void releaseFreeMemoryAfter(double seconds);

/// Counts `dt` off the wait and gives the memory back when it is due; the frame loop calls it.
void releaseFreeMemoryIfDue(double dt);

}  // namespace engine
