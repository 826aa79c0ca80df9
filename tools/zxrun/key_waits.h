// Where a compiled program waits for a key with no time limit, found by the run-time
// library's labels: READ and READLN in wait_key (the scan_keys it calls each frame), PAUSE(0)
// in pause. zxrun's <WAITKEY> waits for the keyboard to be read there; the reads of a timed
// PAUSE, and READ's first look for a key still held, do not count.
#pragma once

#include "tape/symbols.h"
#include "tools/zxrun/machine.h"

namespace zxrun {

// True while the keyboard port is read at such a wait; never for a program without the labels.
Machine::KeyWaitTest KeyWaitTest(const tape::Symbols& symbols);

}  // namespace zxrun
