// The emitter's fragments as expected text, so that fragment tables stay short. Their lines
// come from the one golden catalogue (tests/golden/catalogue.golden).
#pragma once

#include <string>

#include "tests/support/asm_parts.h"
#include "tests/support/catalogue_golden.h"

namespace velmar_test {

// Every catalogue "row N" fragment is built here, with the operand text and the number filled into
// its slots; both default to empty for rows that take neither.
inline std::string Row(int op, const std::string& text = "", const std::string& number = "") {
    return CatalogueFragment("row " + std::to_string(op), text, number);
}

// Loads and stores are keyed by width, "2" for words and "1" for bytes, with the variable's label
// as the text.
inline std::string LoadWord(const std::string& name) { return CatalogueFragment("load 2", name); }
inline std::string LoadByte(const std::string& name) { return CatalogueFragment("load 1", name); }
inline std::string StoreWord(const std::string& name) { return CatalogueFragment("store 2", name); }
inline std::string StoreByte(const std::string& name) { return CatalogueFragment("store 1", name); }
// A constant goes only into the number slot of row 4, with its text left empty, so Const("7") and
// Const("65535") differ in that slot alone.
inline std::string Const(const std::string& number) { return Row(4, "", number); }

// The fragments that take no operand are built once, as constants, rather than on every use.
inline const std::string kPush = Row(14);
inline const std::string kLoadZero = Row(2);
inline const std::string kAdd = Row(15);
inline const std::string kPopSub = Row(16);
inline const std::string kMultiply = Row(17);
inline const std::string kDivide = Row(18);
inline const std::string kModulo = Row(19);
inline const std::string kGreater = Row(34);

// Label writes a bare name such as "L1" as its own CR LF line, the way the output places it. The
// jump helpers put the same name into their fragment's text instead.
inline std::string Logical(const std::string& label) { return Row(32, label); }
inline std::string LogicalNot(const std::string& label) { return Row(33, label); }
inline std::string IfJumpTo(const std::string& label) { return Row(28, label); }
inline std::string IfNotJumpTo(const std::string& label) { return Row(29, label); }
inline std::string Label(const std::string& label) { return label + "\r\n"; }
inline std::string Jump(const std::string& label) { return Row(27, label); }
inline const std::string kTestValue = Row(74);

inline const std::string kLoadWordIndirect = Row(8);
inline const std::string kLoadByteIndirect = Row(7);
inline const std::string kStoreWordIndirect = Row(24);
inline const std::string kStoreByteIndirect = Row(23);

// The number slot holds the row length, not the row index: M: ARRAYWORD[2, 300] gives
// RowOffsetWord("300").
inline std::string RowOffsetByte(const std::string& rowLength) { return Row(9, "", rowLength); }
inline std::string RowOffsetWord(const std::string& rowLength) { return Row(11, "", rowLength); }
inline std::string ElementAddressByte(const std::string& name) { return Row(10, name); }
inline std::string ElementAddressWord(const std::string& name) { return Row(12, name); }
// The size comes before the name here but fills the number slot: ("4", "_Z") is for an ARRAYSTRING
// whose elements lie 4 bytes apart.
inline std::string StringElementAddress(const std::string& size, const std::string& name) {
    return Row(13, name, size);
}

inline std::string ClearString(const std::string& operand) { return Row(22, operand); }
// AppendString is the only fragment with three fields, so it calls CatalogueFragment itself. Its
// arguments reach it in a different order: source, then capacity, then target.
inline std::string AppendString(const std::string& source, const std::string& target,
                                const std::string& capacity) {
    return CatalogueFragment("row 21", source, capacity, target);
}
inline std::string PushString(const std::string& operand) { return Row(56, operand); }
inline std::string CompareString(const std::string& operand) { return Row(57, operand); }
inline std::string AddressedElementOffset(const std::string& array) { return Row(73, array); }
inline const std::string kSaveStringTarget = Row(53);
inline const std::string kRestoreStringTarget = Row(54);

inline const std::string kPrintNumber = Row(37);
inline std::string PrintString(const std::string& operand) { return Row(39, operand); }
inline const std::string kNewLine = Row(38);
inline std::string ReadString(const std::string& operand, const std::string& capacity) {
    return Row(45, operand, capacity);
}
inline const std::string kReadValue = Row(55);
inline std::string ReadNumber(const std::string& name) { return Row(46, name); }
// DOWNTO over a word steps by IncConst(name, "65535"). Added to a 16-bit word, 65535 lowers the
// value by one, so I = 7 becomes 6.
inline std::string IncConst(const std::string& name, const std::string& number) {
    return Row(25, name, number);
}

}  // namespace velmar_test
