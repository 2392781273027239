// Names for the cases of a parameterised test: each case prints as its
// situation (a PrintTo beside its struct), and that text, with every
// character but letters and digits made '_', is the case's test name, so a
// failure names the situation, in its name and in its message.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace ondrixal::test {

inline std::string caseName(std::string situation)
{
    for (char& c : situation)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return situation;
}

// The name generator of INSTANTIATE_TEST_SUITE_P: the case as it prints.
struct ByCase {
    template <class Param>
    std::string operator()(const ::testing::TestParamInfo<Param>& info) const
    {
        return caseName(::testing::PrintToString(info.param));
    }
};

} // namespace ondrixal::test
