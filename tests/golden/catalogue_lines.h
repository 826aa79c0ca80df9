// The emitter's multi-line fragments as expected text, so that fragment tables stay short.
// Every line goes through Code().
#pragma once

#include <string>

#include "tests/support/asm_parts.h"

namespace velmar_test {

inline std::string LoadWord(const std::string& name) { return Code({"ld    hl,(" + name + ")"}); }
inline std::string LoadByte(const std::string& name) {
    return Code({"ld    a,(" + name + ")", "ld    l,a", "ld    h,0"});
}
inline std::string StoreWord(const std::string& name) { return Code({"ld    (" + name + "),hl"}); }
inline std::string StoreByte(const std::string& name) {
    return Code({"ld    a,l", "ld    (" + name + "),a"});
}
inline std::string Const(const std::string& number) { return Code({"ld    hl," + number}); }

inline const std::string kPush = Code({"push  hl"});
inline const std::string kLoadZero = Code({"ld    hl,0"});
inline const std::string kAdd = Code({"pop   de", "add   hl,de"});
inline const std::string kPopSub =
    Code({"; _PopSub", "pop   de", "ex    de,hl", "and   a", "sbc   hl,de", "; end _PopSub"});
inline const std::string kMultiply = Code({"ld    b,h", "ld    c,l", "pop   de", "call  mul"});
inline const std::string kDivide = Code({"ld    b,h", "ld    c,l", "pop   de", "call  div"});
inline const std::string kModulo =
    Code({"ld    b,h", "ld    c,l", "pop   de", "call  div", "ex    de,hl"});
inline const std::string kGreater =
    Code({"; _Greater", "pop   de", "and   a", "sbc   hl,de", "; end _Greater"});

inline std::string Logical(const std::string& label) {
    return Code({"; _Logical", "jp    z," + label, "; end _logical"});
}
inline std::string LogicalNot(const std::string& label) {
    return Code({"; _Logical_Not", "jp    nz," + label, "; end _Logical_Not"});
}
inline std::string IfJumpTo(const std::string& label) {
    return Code({"; _IfJumpTo", "jp    c," + label, "; end _IfJumpTo"});
}
inline std::string IfNotJumpTo(const std::string& label) {
    return Code({"; _IfNotJumpTo", "jp    nc," + label, "; end _IfNotJumpTo"});
}
inline std::string Label(const std::string& label) { return label + "\r\n"; }
inline std::string Jump(const std::string& label) { return Code({"jp   " + label}); }

inline const std::string kLoadWordIndirect =
    Code({"pop   hl", "ld    e,(hl)", "inc   hl", "ld    d,(hl)", "ex    de,hl"});
inline const std::string kLoadByteIndirect = Code({"pop   hl", "ld    l,(hl)", "ld    h,0"});
inline const std::string kStoreWordIndirect =
    Code({"pop   de", "ex    de,hl", "ld    (hl),e", "inc   hl", "ld    (hl),d"});
inline const std::string kStoreByteIndirect = Code({"pop   de", "ld    a,l", "ld    (de),a"});

inline std::string RowOffsetByte(const std::string& rowLength) {
    return Code({"dec   hl", "ld    de," + rowLength, "ld    b,h", "ld    c,l", "call  mul"});
}
inline std::string RowOffsetWord(const std::string& rowLength) {
    return Code(
        {"dec   hl", "ld    de," + rowLength + "*2", "ld    b,h", "ld    c,l", "call  mul"});
}
inline std::string ElementAddressByte(const std::string& name) {
    return Code({"dec   hl", "pop   de", "add   hl,de", "ld    de," + name, "add   hl,de",
                 "push  hl"});
}
inline std::string ElementAddressWord(const std::string& name) {
    return Code({"dec   hl", "sla   l", "rl    h", "pop   de", "add   hl,de", "ld    de," + name,
                 "add   hl,de", "push  hl"});
}
inline std::string StringElementAddress(const std::string& size, const std::string& name) {
    return Code({"dec   hl", "ld    de," + size, "ld    b,h", "ld    c,l", "call  mul",
                 "ld    de," + name, "add   hl,de", "ld    (addr_array_string),hl"});
}

inline std::string ClearString(const std::string& operand) {
    return Code({"ld    hl," + operand, "ld    (hl),0"});
}
inline std::string AppendString(const std::string& source, const std::string& target,
                                const std::string& capacity) {
    return Code({"ld    de," + source, "ld    hl," + target, "ld    a," + capacity,
                 "call  add_string"});
}
inline std::string PushString(const std::string& operand) {
    return Code({"ld    hl," + operand, "push  hl"});
}
inline std::string CompareString(const std::string& operand) {
    return Code({"ld    hl," + operand, "pop   de", "call  compare_string"});
}
inline const std::string kSaveStringTarget = Code({"ld    hl,(addr_array_string)", "push  hl"});
inline const std::string kRestoreStringTarget =
    Code({"pop   hl", "ld    (addr_array_string),hl"});

inline const std::string kPrintNumber =
    Code({"call  convert_16bit_to_string", "ld    hl,string_number", "ld    bc,(col_screen)",
          "call  print64"});
inline std::string PrintString(const std::string& operand) {
    return Code({"ld    hl," + operand, "ld    bc,(col_screen)", "call  print64"});
}
inline const std::string kNewLine =
    Code({"ld     a,31", "ld     (col_screen),a", "call   move_cr64"});
inline std::string ReadString(const std::string& operand, const std::string& capacity) {
    return Code({"ld    a," + capacity, "call  read_key_string_n", "ld    hl,string_temp",
                 "ld    de," + operand, "ld    c,(hl)", "ld    b,0", "inc   bc", "ldir"});
}
inline const std::string kReadValue =
    Code({"call  read_key_string", "ld    hl,string_temp", "call  convert_string_to_16bit",
          "jp    nc,$+9", "call  return_read_key", "jp    $-15", "ld    hl,(number_temp)"});
inline std::string ReadNumber(const std::string& name) {
    return Code({"call  read_key_string", "ld    hl,string_temp",
                 "call  convert_string_to_16bit", "jp    nc,$+9", "call  return_read_key",
                 "jp    $-15", "ld    a,(number_temp)", "ld    (" + name + "),a"});
}
inline std::string IncConst(const std::string& name, const std::string& number) {
    return Code({"; _IncConst", "ld   hl,(" + name + ")", "ld   de," + number, "add  hl,de",
                 "ld   (" + name + "),hl", "; end _IncConst"});
}

}  // namespace velmar_test
