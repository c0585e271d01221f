// Usage: vestiq-fuzz TARGET CORPUS_FOLDER_OR_INPUT [libFuzzer flags]

#include <cstdint>
#include <filesystem>
#include <fstream>

#include <fmt/core.h>

#include "fuzz/targets.h"

namespace {

// Never freed: the fuzzer ends the program from wherever it is.
vestiq::FuzzTarget* target = nullptr;

// An existing file is a single input to replay and needs no seeds. A folder gets seed1, seed2 and
// so on, written again at each start.
void Seed(const std::filesystem::path& corpus) {
    if (std::filesystem::is_regular_file(corpus)) return;
    std::filesystem::create_directories(corpus);
    for (int n = 0; const std::string& seed : target->Seeds())
        std::ofstream(corpus / fmt::format("seed{}", ++n)) << seed;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const auto& targets = vestiq::FuzzTargets();
    if (*argc < 3 || !targets.contains((*argv)[1])) {
        fmt::print("Give a target and a corpus folder. The targets:\n");
        for (const auto& [name, make] : targets) fmt::print("  {}\n", name);
        std::exit(2);
    }
    target = targets.at((*argv)[1])().release();
    // Must follow the choice of the target, whose seeds it writes, and precede the shift of the
    // arguments.
    Seed((*argv)[2]);
    (*argv)[1] = (*argv)[0];
    // Drops the target's name, so that libFuzzer sees the program, the corpus and its own flags.
    ++*argv;
    --*argc;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    target->Feed(std::string(data, data + size));
    return 0;
}
