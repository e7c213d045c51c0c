// One libFuzzer program per target of FuzzTargets.h, picked at build time.
#include "tests/fuzz/FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::DUSKHOLLOW_FUZZ_TARGET(data, size);
    return 0;
}
