#include "expert/optimal_policy.h"
#include "expert/policy_table_file.h"

#include <cstdio>
#include <string>

// Solves the Expert's table and writes it into the game's folder.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: make_policy FOLDER\n", stderr);
        return 2;
    }
    const std::string path = std::string(argv[1]) + "/" + policy_table_file::fileName;
    if (!policy_table_file::write(path, optimal_policy::solve())) {
        std::fprintf(stderr, "make_policy: cannot write %s\n", path.c_str());
        return 1;
    }
    return 0;
}
