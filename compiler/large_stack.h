// Runs work on a thread whose stack the compiler sizes itself, so that the deepest nesting
// the parser accepts fits whatever stack limit the process was started with.
#pragma once

#include <cstddef>
#include <functional>

namespace velmar {

// Runs work to its end on a fresh thread with a stack of stackBytes and waits for it; an
// exception work throws is thrown again here. Throws std::bad_alloc when no such thread
// can be made.
void RunOnLargeStack(std::size_t stackBytes, const std::function<void()>& work);

}  // namespace velmar
