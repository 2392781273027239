// ondrixal: the emulated fiscal printer from a terminal or a script. It calls
// the driver's functions through libOndrixal.so, and reads the printer's
// memory, paper roll and call log as the printer's window does, without
// ever taking the driver's lock.
#include "Commands.h"
#include "DriverFunctions.h"

#include <algorithm>
#include <iostream>

using namespace ondrixal::cli;

namespace {

constexpr const char* kUsage = R"(Uso: ondrixal COMANDO [ARGUMENTOS...]

A impressora fiscal emulada pelo terminal: chama as funções do driver
(libOndrixal.so) e lê a memória, o papel e o registro de chamadas da
impressora, como a janela da impressora os mostra. Usa o Ondrixal.ini que o
driver usa: no diretório de trabalho, ao lado do programa, em
~/.config/ondrixal/, em $XDG_CONFIG_DIRS/ondrixal/ e o instalado.

Comandos:
)";

constexpr const char* kUsageEnd = R"(
`ondrixal COMANDO --help` explica cada comando.

Saída: 0 feito (em `chamar`, executado pela impressora); 1 recusado pela
impressora (`chamar`); 2 falha do driver ou do comando; 3 uso errado (nada
foi feito).
)";

void printUsage(std::ostream& out)
{
    out << kUsage;
    for (const Command& command : commands())
        out << "  " << command.name << std::string(10 - std::string(command.name).size(), ' ') << command.summary
            << "\n";
    out << kUsageEnd;
}

} // namespace

int main(int argc, char** argv)
{
    const Arguments arguments(argv + 1, argv + argc);
    if (arguments.empty()) {
        printUsage(std::cerr);
        return kExitUsage;
    }
    if (arguments[0] == "--help" || arguments[0] == "-h" || arguments[0] == "ajuda") {
        printUsage(std::cout);
        return kExitDone;
    }
    for (const Command& command : commands()) {
        if (arguments[0] != command.name)
            continue;
        const Arguments rest(arguments.begin() + 1, arguments.end());
        // A text argument of `chamar` may be "--help": there only `chamar --help`
        // asks for it (and `chamar --help FUNCAO`, which it answers itself).
        const bool help = command.run == callCommand ? rest == Arguments{"--help"}
                                                     : std::find(rest.begin(), rest.end(), "--help") != rest.end();
        if (help) {
            std::cout << command.help << (command.helpTable ? command.helpTable() : std::string());
            return kExitDone;
        }
        try {
            return command.run(rest);
        } catch (const UsageError& e) {
            std::cerr << "ondrixal " << command.name << ": " << e.what() << "\n(ondrixal " << command.name
                      << " --help explica o comando; nada foi feito)\n";
            return kExitUsage;
        } catch (const std::exception& e) {
            std::cerr << "ondrixal " << command.name << ": " << e.what() << "\n";
            return kExitFailed;
        }
    }
    std::cerr << "ondrixal: comando desconhecido: " << arguments[0] << "\n\n";
    printUsage(std::cerr);
    return kExitUsage;
}
