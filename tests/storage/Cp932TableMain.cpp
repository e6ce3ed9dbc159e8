// Writes this build's code page 932 table (Cp932Table.h) to the file named by the argument.
#include <cstdio>
#include <fstream>

#include "tests/storage/Cp932Table.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s TABLE-FILE\n", argv[0]);
        return 1;
    }
    std::ofstream table(argv[1], std::ios::binary | std::ios::trunc);
    for (const std::string& line : Cp932TableLines())
        table << line << '\n';
    table.close();
    if (!table) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
