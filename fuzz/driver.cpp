// The main of every fuzz target: each file named on the command line is one input, and without any the standard input
// is. The fuzzer starts the program once for each input it tries.

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

void Run(std::istream& input) {
    const std::string bytes{std::istreambuf_iterator<char>(input), {}};
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 1) {
        Run(std::cin);
    }
    for (int i = 1; i < argc; ++i) {
        std::ifstream file(argv[i], std::ios::binary);
        if (!file) {
            std::cerr << "Cannot read " << argv[i] << '\n';
            return 2;
        }
        Run(file);
    }
    return 0;
}
