// A ZX Spectrum 48K: 64K of memory with the ROM write-protected, the ULA's port 254
// (border, keyboard, the EAR input) and a Z80 on libz80ex, interrupted once a frame at 50 Hz.
#pragma once

#include <z80ex/z80ex.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace zxrun {

constexpr int kFrameTStates = 69888;
constexpr uint16_t kRamStart = 16384;
constexpr uint16_t kScreenStart = 16384;
constexpr uint16_t kAttributesStart = 22528;
constexpr uint16_t kSystemVariables = 23610;  // where BASIC keeps IY
constexpr int kRegisterCount = regIFF2 + 1;

using Memory = std::array<uint8_t, 0x10000>;

// The display byte of pixel row y (0..191) and character column (0..31).
inline uint16_t DisplayAddress(int y, int column) {
    return kScreenStart + (y / 64) * 2048 + (y % 8) * 256 + (y / 8 % 8) * 32 + column;
}

inline uint16_t ReadWord(const Memory& memory, uint16_t address) {
    return memory[address] | memory[static_cast<uint16_t>(address + 1)] << 8;
}

// Everything needed to resume a machine: memory, border and the CPU's registers.
struct MachineState {
    Memory memory{};
    uint8_t border = 7;
    std::array<uint16_t, kRegisterCount> registers{};
};

// The keys held down: one byte per half-row of the keyboard, a set bit for a pressed key.
using KeyMatrix = std::array<uint8_t, 8>;

class Machine {
public:
    // Stops a run after the instruction it returns true for.
    using StopCondition = std::function<bool(const Machine&)>;
    // The level of the EAR socket at a T-state of the run, as bit 6 of port 254 reads it.
    using EarInput = std::function<bool(uint64_t tState)>;
    // Tells, as the keyboard port is read, whether the program waits there for a key.
    using KeyWaitTest = std::function<bool(const Machine&)>;

    explicit Machine(const MachineState& state);
    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;

    MachineState State() const;

    // Runs to the end of the current frame; true when stop() ended it earlier.
    bool RunFrame(const StopCondition& stop);

    uint16_t Register(Z80_REG_T reg) const;
    void SetRegister(Z80_REG_T reg, uint16_t value);
    void Push(uint16_t value);

    const Memory& Ram() const { return memory_; }
    Memory& Ram() { return memory_; }
    uint8_t Border() const { return border_; }
    uint64_t TStates() const { return tStates_; }
    uint64_t Frames() const { return tStates_ / kFrameTStates; }

    void HoldKeys(const KeyMatrix& keys) { keys_ = keys; }
    // Without an EAR input the bit reads 1.
    void ConnectEar(EarInput ear) { ear_ = std::move(ear); }
    // True when code outside the interrupt handler read the keyboard port or the ROM's
    // key variables (LAST_K, FLAGS) since the last call.
    bool TakeKeyboardPoll();
    void WatchKeyWaits(KeyWaitTest test) { keyWaitTest_ = std::move(test); }
    // True when, since the last call, the keyboard port was read where the test given to
    // WatchKeyWaits says the program waits for a key.
    bool TakeKeyWait();

private:
    struct CpuDeleter {
        void operator()(Z80EX_CONTEXT* cpu) const { z80ex_destroy(cpu); }
    };

    static Z80EX_BYTE ReadMemory(Z80EX_CONTEXT*, Z80EX_WORD address, int m1, void* self);
    static void WriteMemory(Z80EX_CONTEXT*, Z80EX_WORD address, Z80EX_BYTE value, void* self);
    static Z80EX_BYTE ReadPort(Z80EX_CONTEXT*, Z80EX_WORD port, void* self);
    static void WritePort(Z80EX_CONTEXT*, Z80EX_WORD port, Z80EX_BYTE value, void* self);
    static Z80EX_BYTE ReadInterruptVector(Z80EX_CONTEXT*, void*);

    uint8_t KeyboardBits(uint16_t port) const;
    void TryInterrupt();
    void Advance(int tStates);

    Memory memory_;
    uint8_t border_;
    KeyMatrix keys_{};
    EarInput ear_;
    std::unique_ptr<Z80EX_CONTEXT, CpuDeleter> cpu_;
    uint64_t tStates_ = 0;
    int frameTState_ = 0;
    bool interruptTaken_ = false;
    bool inInterrupt_ = false;
    uint16_t interruptSp_ = 0;
    bool keyboardPolled_ = false;
    KeyWaitTest keyWaitTest_;
    bool keyWaited_ = false;
};

}  // namespace zxrun
