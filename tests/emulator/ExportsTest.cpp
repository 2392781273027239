// What libOndrixal.so exports, read from its dynamic symbol table: the 88
// driver functions and nothing else, so that none of the emulator's own
// names meets a name of the program that loads it.
#include "driver/OndrixalFunctions.h"

#include <gtest/gtest.h>

#include <cstring>
#include <elf.h>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace ondrixal::test {
namespace {

// The names an ELF64 shared object defines in its dynamic symbol table with
// global or weak binding: what another object can bind to.
std::set<std::string> exportedNames(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::set<std::string> names;
    Elf64_Ehdr header{};
    if (file.size() < sizeof header)
        return names;
    std::memcpy(&header, file.data(), sizeof header);
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64)
        return names;
    const auto section = [&](size_t index) {
        Elf64_Shdr s{};
        std::memcpy(&s, file.data() + header.e_shoff + index * header.e_shentsize, sizeof s);
        return s;
    };
    for (size_t i = 0; i < header.e_shnum; ++i) {
        const Elf64_Shdr symbols = section(i);
        if (symbols.sh_type != SHT_DYNSYM)
            continue;
        const Elf64_Shdr strings = section(symbols.sh_link);
        for (size_t at = symbols.sh_offset; at + sizeof(Elf64_Sym) <= symbols.sh_offset + symbols.sh_size;
             at += sizeof(Elf64_Sym)) {
            Elf64_Sym symbol{};
            std::memcpy(&symbol, file.data() + at, sizeof symbol);
            const int binding = ELF64_ST_BIND(symbol.st_info);
            if (symbol.st_shndx != SHN_UNDEF && (binding == STB_GLOBAL || binding == STB_WEAK))
                names.insert(file.c_str() + strings.sh_offset + symbol.st_name);
        }
    }
    return names;
}

TEST(Exports, TheLibraryExportsTheDriverFunctionsAndNothingElse)
{
#define ONDRIXAL_NAME(name, params, args) #name,
    const std::set<std::string> driverFunctions = {ONDRIXAL_FUNCTIONS(ONDRIXAL_NAME)};
#undef ONDRIXAL_NAME
    ASSERT_EQ(driverFunctions.size(), 88u);
    EXPECT_EQ(exportedNames(ONDRIXAL_LIBRARY), driverFunctions);
}

} // namespace
} // namespace ondrixal::test
