// The files of tests/emulator/golden: the printouts whole flows are compared
// with, and state files written by earlier versions of the format.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

namespace ondrixal::test {

// The text of a file of tests/emulator/golden; empty when there is none.
inline std::string golden(const std::string& name)
{
    std::ifstream in(std::string(ONDRIXAL_GOLDEN_DIR) + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace ondrixal::test
