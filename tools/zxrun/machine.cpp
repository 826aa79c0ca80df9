/*
 * Wraps a libz80ex Z80 in a 48K Spectrum. The CPU callbacks route memory and port accesses to the
 * 64K array, the border and the held-key matrix. RunFrame steps the CPU through 69888-T-state
 * frames and offers the interrupt during each frame's first 32 T-states. Keyboard reads made
 * outside the interrupt handler set latches that TakeKeyboardPoll and TakeKeyWait read and clear,
 * so a typist can press keys only while the program is reading them.
 */
#include "tools/zxrun/machine.h"

namespace zxrun {

namespace {

// The ULA holds INT low for the first 32 T-states of a frame; an interrupt is taken then or never.
constexpr int kInterruptLength = 32;
// LAST_K and FLAGS; a data read (not an opcode fetch) of either counts as a keyboard poll.
constexpr uint16_t kLastKey = 23560;
constexpr uint16_t kFlags = 23611;

}  // namespace

// z80ex keeps this pointer for every callback, which is why copying is deleted. The registers are
// restored only after cpu_ exists.
Machine::Machine(const MachineState& state)
    : memory_(state.memory), border_(state.border),
      cpu_(z80ex_create(ReadMemory, this, WriteMemory, this, ReadPort, this, WritePort, this,
                        ReadInterruptVector, this)) {
    for (int reg = 0; reg < kRegisterCount; ++reg)
        SetRegister(static_cast<Z80_REG_T>(reg), state.registers[reg]);
}

// Only memory, border and registers are captured; a Machine built from the result starts at
// T-state 0 of a fresh frame with no keys held.
MachineState Machine::State() const {
    MachineState state;
    state.memory = memory_;
    state.border = border_;
    for (int reg = 0; reg < kRegisterCount; ++reg)
        state.registers[reg] = Register(static_cast<Z80_REG_T>(reg));
    return state;
}

uint16_t Machine::Register(Z80_REG_T reg) const { return z80ex_get_reg(cpu_.get(), reg); }

void Machine::SetRegister(Z80_REG_T reg, uint16_t value) { z80ex_set_reg(cpu_.get(), reg, value); }

// Stores little-endian like the Z80's PUSH, with 16-bit wrap, writing memory_ directly so ROM
// protection does not apply.
void Machine::Push(uint16_t value) {
    uint16_t sp = Register(regSP) - 2;
    SetRegister(regSP, sp);
    memory_[sp] = value & 0xFF;
    memory_[static_cast<uint16_t>(sp + 1)] = value >> 8;
}

bool Machine::TakeKeyboardPoll() {
    bool polled = keyboardPolled_;
    keyboardPolled_ = false;
    return polled;
}

bool Machine::TakeKeyWait() {
    bool waited = keyWaited_;
    keyWaited_ = false;
    return waited;
}

// The last instruction may overshoot the frame, and the subtraction carries the excess into the
// next frame: ending at 69890 leaves frameTState_ at 2. A stop leaves frameTState_ mid-frame, so
// the next call resumes the same frame.
bool Machine::RunFrame(const StopCondition& stop) {
    while (frameTState_ < kFrameTStates) {
        // A refused interrupt (0 T-states) is retried after every instruction until T-state 32.
        if (!interruptTaken_ && frameTState_ < kInterruptLength) TryInterrupt();
        if (z80ex_doing_halt(cpu_.get()) && frameTState_ >= kInterruptLength) {
            // Nothing but the next interrupt can end a HALT: skip to it.
            Advance(kFrameTStates - frameTState_);
            break;
        }
        Advance(z80ex_step(cpu_.get()));
        // The handler counts as finished once SP is back at or above its value before the
        // interrupt pushed PC, as after its RET.
        if (inInterrupt_ && Register(regSP) >= interruptSp_) inInterrupt_ = false;
        if (stop(*this)) return true;
    }
    frameTState_ -= kFrameTStates;
    interruptTaken_ = false;
    return false;
}

void Machine::TryInterrupt() {
    // SP is read before z80ex_int pushes the return address.
    uint16_t sp = Register(regSP);
    int tStates = z80ex_int(cpu_.get());
    if (tStates == 0) return;
    interruptTaken_ = true;
    inInterrupt_ = true;
    interruptSp_ = sp;
    Advance(tStates);
}

void Machine::Advance(int tStates) {
    tStates_ += tStates;
    frameTState_ += tStates;
}

// Each 0 bit in the port's high byte selects a half-row, and selected rows are ORed. The result is
// active-low: port 0xFEFE with CAPS held gives 0xFE.
uint8_t Machine::KeyboardBits(uint16_t port) const {
    uint8_t pressed = 0;
    for (int row = 0; row < 8; ++row)
        if ((port & (0x100 << row)) == 0) pressed |= keys_[row];
    return 0xE0 | (~pressed & 0x1F);
}

Z80EX_BYTE Machine::ReadMemory(Z80EX_CONTEXT*, Z80EX_WORD address, int m1, void* self) {
    auto& machine = *static_cast<Machine*>(self);
    if (!m1 && (address == kLastKey || address == kFlags) && !machine.inInterrupt_)
        machine.keyboardPolled_ = true;
    return machine.memory_[address];
}

void Machine::WriteMemory(Z80EX_CONTEXT*, Z80EX_WORD address, Z80EX_BYTE value, void* self) {
    // Writes below kRamStart are dropped, which keeps the ROM unchanged.
    if (address >= kRamStart) static_cast<Machine*>(self)->memory_[address] = value;
}

Z80EX_BYTE Machine::ReadPort(Z80EX_CONTEXT* cpu, Z80EX_WORD port, void* self) {
    auto& machine = *static_cast<Machine*>(self);
    // Only even ports reach the ULA.
    if (port & 1) return 0xFF;
    if (!machine.inInterrupt_) {
        machine.keyboardPolled_ = true;
        if (machine.keyWaitTest_ && machine.keyWaitTest_(machine)) machine.keyWaited_ = true;
    }
    uint8_t bits = machine.KeyboardBits(port);
    // The EAR level at the T-state within the instruction where the port is read.
    if (machine.ear_ && !machine.ear_(machine.tStates_ + z80ex_op_tstate(cpu))) bits &= ~0x40;
    return bits;
}

void Machine::WritePort(Z80EX_CONTEXT*, Z80EX_WORD port, Z80EX_BYTE value, void* self) {
    if ((port & 1) == 0) static_cast<Machine*>(self)->border_ = value & 7;
}

Z80EX_BYTE Machine::ReadInterruptVector(Z80EX_CONTEXT*, void*) { return 0xFF; }

}  // namespace zxrun
