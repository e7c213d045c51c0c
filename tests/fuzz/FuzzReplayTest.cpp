/*
 * Replays stored input files through the functions in kTargets, one parameterised test per target.
 * InputsOf gathers a target's files, and the test reads each one whole and passes its bytes to the
 * target's run function. The targets return nothing to compare, so the only expectation spelled
 * out is that the seed corpus has at least one file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/fuzz/FuzzTargets.h"
#include "tests/support/CaseNames.h"

namespace fuzz {
namespace {

std::vector<std::filesystem::path> InputsOf(std::string_view target, const char* kind) {
    std::vector<std::filesystem::path> inputs;
    const std::filesystem::path folder = std::filesystem::path(DUSKHOLLOW_FUZZ_DIR) / kind / target;
    std::error_code error;
    // With an error code passed in, a folder that can't be opened gives an end iterator instead of
    // an exception, so a target without regressions yields an empty list.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file()) inputs.push_back(entry.path());
    }
    return inputs;
}

class FuzzReplayTest : public ::testing::TestWithParam<NamedTarget> {};

// The seed corpus and every input a fuzzer once broke something with run through
// their target again; under scripts/test --sanitize any fault among them stops the run.
TEST_P(FuzzReplayTest, CorpusAndPastFindingsRunClean) {
    const NamedTarget& target = GetParam();
    const std::vector<std::filesystem::path> corpus = InputsOf(target.name, "corpus");
    EXPECT_FALSE(corpus.empty()) << "a seed corpus for " << target.name;
    std::vector<std::filesystem::path> inputs = corpus;
    for (const auto& finding : InputsOf(target.name, "regressions")) inputs.push_back(finding);
    for (const auto& input : inputs) {
        SCOPED_TRACE(input.string());
        std::ifstream in(input, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        target.run(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
}

INSTANTIATE_TEST_SUITE_P(Fuzz, FuzzReplayTest, ::testing::ValuesIn(kTargets),
                         [](const ::testing::TestParamInfo<NamedTarget>& info) { return CamelCase(info.param.name); });

}  // namespace
}  // namespace fuzz
