#include "tools/zxrun/key_waits.h"

#include <optional>

namespace zxrun {

namespace {

// The addresses from `from` up to, not including, `to`.
struct CodeRange {
    uint16_t from = 0, to = 0;
    bool Holds(uint16_t address) const { return address >= from && address < to; }
};

CodeRange RangeOf(const tape::Symbols& symbols, const char* from, const char* to) {
    std::optional<uint16_t> begin = tape::FindSymbol(symbols, from), end = tape::FindSymbol(symbols, to);
    return begin && end ? CodeRange{*begin, *end} : CodeRange{};
}

}  // namespace

Machine::KeyWaitTest KeyWaitTest(const tape::Symbols& symbols) {
    // scan_keys, called by wait_key before its key is decoded; pause's frame loop, where B = 0
    // stands for no time limit.
    const CodeRange scanning = RangeOf(symbols, "scan_keys", "decode_key");
    const CodeRange waiting = RangeOf(symbols, "wait_key", "wk_decode");
    const CodeRange pausing = RangeOf(symbols, "pa_frame", "pa_time");
    return [=](const Machine& machine) {
        const uint16_t pc = machine.Register(regPC);
        if (scanning.Holds(pc)) return waiting.Holds(ReadWord(machine.Ram(), machine.Register(regSP)));
        return pausing.Holds(pc) && machine.Register(regBC) >> 8 == 0;
    };
}

}  // namespace zxrun
