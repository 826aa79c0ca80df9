#include "tests/differential/build_comparison.h"

#include "compiler/compilation.h"
#include "tests/support/program_build.h"

#include <sstream>

namespace differential {

namespace {

using velmar_test::BuildVariant;

// A program that runs longer than this is a fault of the generator or of a build.
constexpr uint64_t kFrameLimit = 500;

}  // namespace

// Each build against plain, but -O --checks against --checks: a check that stops the
// program stops both alike.
std::string CompareBuilds(const std::string& source, const ComparisonTools& tools) {
    std::ostringstream out;
    const zxrun::RunOptions options{{}, kFrameLimit};
    velmar_test::ProgramOutcome plain, checked;
    for (const BuildVariant& variant : velmar_test::BuildVariants()) {
        const bool isPlain = &variant == &velmar_test::BuildVariants().front();
        try {
            velmar_test::BuiltProgram built = velmar_test::BuildProgram(source, variant, tools.libraryPath);
            velmar_test::ProgramOutcome outcome = velmar_test::RunBuilt(built, tools.booted, options);
            if (isPlain) {
                plain = std::move(outcome);
                if (!plain.run.returned) out << "plain: did not return within " << kFrameLimit << " frames\n";
                continue;
            }
            const velmar_test::ProgramOutcome& reference = variant.optimise && variant.checks ? checked : plain;
            std::istringstream lines(velmar_test::OutcomeDifferences(reference, outcome, built.assembly.symbols));
            if (variant.checks && !variant.optimise) checked = std::move(outcome);
            for (std::string line; std::getline(lines, line);) out << variant.name << ": " << line << "\n";
        } catch (const velmar::CompileError& error) {
            out << variant.name << ": line " << error.Line() << ": " << error.Message() << "\n";
            if (isPlain) break;
        } catch (const std::exception& error) {
            out << variant.name << ": " << error.what() << "\n";
            if (isPlain) break;
        }
    }
    return out.str();
}

}  // namespace differential
