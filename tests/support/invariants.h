// What must hold for every input, whatever its bytes: checked by the fuzz targets on each
// input they make up and by the robust suite on every input that ever broke something.
// Both return "" when all holds, else what did not.
#pragma once

#include <string>

namespace velmar_test {

// Compiles source twice as CompileSource does (in a fresh folder, fixture library):
// the outcome is success or one compile error, the source is unchanged, the output is left
// exactly when the program compiled, the listing is the bytes read so far plus at most one
// marker, the reported line lies within the source, and the second run gives the same bytes
// as the first. `checks` compiles as velmarc --checks.
std::string CheckCompilation(const std::string& source, bool checks = false);

// The first three bytes of input choose the used sections (bit n for row n; row 0 always
// is), the rest becomes "libasm.lib" in a fresh folder: its copy must follow the rules of
// the section markers.
std::string CheckLibraryCopy(const std::string& input);

}  // namespace velmar_test
