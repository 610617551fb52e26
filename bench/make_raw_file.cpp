// make_raw_file N OUT [DESCLEN]: writes a raw data file of N records of mixed types.

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "raw_file_gen.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: make_raw_file N OUT [DESCLEN]\n");
        return 2;
    }
    int n = std::atoi(argv[1]);
    int d = argc > 3 ? std::atoi(argv[3]) : 20;
    std::ofstream(argv[2], std::ios::binary) << vk::bench::MakeRawFile(n, d);
    return 0;
}
