#include "Commands.h"

#include "DriverFunctions.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace ondrixal::cli {

namespace {

constexpr const char* kCallHelp = R"(Uso: ondrixal chamar FUNCAO [ARG...]
     ondrixal chamar --help [FUNCAO]

Chama uma das 88 funções do driver pela libOndrixal.so que o carregador
encontra (LD_LIBRARY_PATH antes da instalada com o programa). FUNCAO é o nome da
tabela, com ou sem o prefixo Tarvonix_FI_ ou Tarvonix_FIR_ (VendeItem ou
Tarvonix_FI_VendeItem), com as maiúsculas da tabela. Cada ARG é um parâmetro
de entrada, na ordem: um texto vai como digitado, em Windows-1252; um inteiro,
em decimal. As respostas não se digitam: cada uma é feita no tamanho que o
driver espera, zerada, e mostrada como o driver a deixou.

Mostra o retorno, o status ACK,ST1,ST2 com seus bits em palavras (lido com
Tarvonix_FI_RetornoImpressora depois de um retorno 1, como o programa faz), o
motivo que o driver deu e cada resposta.

Saída: 0 executado pela impressora; 1 recusado pela impressora (ACK 21 ou
"Comando não executado"); 2 falha do driver (um retorno diferente de 1);
3 função desconhecida ou argumentos errados (nada foi chamado).

Exemplo:
  ondrixal chamar AbreCupom ""
  ondrixal chamar VendeItem 001 Café 01 I 1 2 3,50 '$' 0,00

As funções e seus parâmetros:
)";

constexpr const char* kStateHelp = R"(Uso: ondrixal estado [--json]

O estado da impressora, como o painel da janela da impressora o mostra: a
impressora, o papel, o dia fiscal, o relógio da impressora, o documento
aberto com seus itens e o que falta pagar, os contadores, o grande total, os
totais do dia por alíquota, as formas de pagamento, a gaveta, as condições e
a última chamada com seu motivo. Lê a memória sem esperar pelo driver.

  --json   um objeto JSON numa linha, no esquema de docs/cli.md

Saída: 0; 2 sem Ondrixal.ini ou com a memória ilegível (o motivo é mostrado).
)";

constexpr const char* kRollHelp = R"(Uso: ondrixal bobina [--seguir] [--documento COO | --ultimo]

O papel da impressora (Bobina.txt): inteiro, um documento pelo seu COO, ou
o último documento.

  --documento COO   só o documento desse COO
  --ultimo          só o último documento
  --seguir          continua mostrando o que a impressora imprimir depois,
                    como tail -f, até Ctrl+C

Saída: 0; 2 sem Ondrixal.ini, ou sem documento com esse COO.
)";

constexpr const char* kCallsHelp = R"(Uso: ondrixal chamadas [--seguir] [--desde ID] [--json]

O registro das chamadas ao driver feitas por qualquer processo nesta
impressora, da mais antiga à mais nova: número, hora, processo, função,
argumentos, retorno, status, resultado e motivo.

  --desde ID   só as chamadas de número maior que ID
  --seguir     continua mostrando as novas chamadas, até Ctrl+C
  --json       um objeto JSON por linha, no esquema de docs/cli.md

Saída: 0; 2 sem Ondrixal.ini.
)";

constexpr const char* kConditionHelp = R"(Uso: ondrixal condicao NOME VALOR

Grava uma condição da impressora no Ondrixal.ini em uso, pelo mesmo gravador
do driver que as chaves da janela da impressora usam: só essa chave muda, o
resto do arquivo (comentários, ordem) fica. A próxima chamada já a lê.

Exemplo: ondrixal condicao energia desligada; ondrixal condicao dias 1

Saída: 0; 2 sem Ondrixal.ini ou quando ele não pôde ser gravado; 3 nome ou
valor desconhecido (nada foi gravado).

As condições (NOME, valores, chave no Ondrixal.ini):
)";

} // namespace

const std::vector<Command>& commands()
{
    static const std::vector<Command> table = {
        {"chamar", "chama uma função do driver e mostra o que ela respondeu", kCallHelp, functionsTable, callCommand},
        {"estado", "o estado da impressora, como o painel da janela o mostra", kStateHelp, nullptr, stateCommand},
        {"bobina", "o papel: inteiro, um documento, ou seguindo a impressão", kRollHelp, nullptr, rollCommand},
        {"chamadas", "o registro das chamadas ao driver", kCallsHelp, nullptr, callsCommand},
        {"condicao", "grava uma condição da impressora no Ondrixal.ini", kConditionHelp, conditionsTable,
         conditionCommand},
    };
    return table;
}

bool Options::has(const std::string& flag) const
{
    return std::find(flags.begin(), flags.end(), flag) != flags.end();
}

const std::string* Options::value(const std::string& option) const
{
    for (const auto& [name, value] : values)
        if (name == option)
            return &value;
    return nullptr;
}

Options optionsOf(const Arguments& arguments, const std::vector<std::string>& flags,
                  const std::vector<std::string>& valued)
{
    Options options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const bool flag = std::find(flags.begin(), flags.end(), argument) != flags.end();
        const bool withValue = std::find(valued.begin(), valued.end(), argument) != valued.end();
        if (!flag && !withValue)
            throw UsageError("opção desconhecida: " + argument);
        if (options.has(argument) || options.value(argument))
            throw UsageError("opção repetida: " + argument);
        if (flag) {
            options.flags.push_back(argument);
            continue;
        }
        if (i + 1 == arguments.size())
            throw UsageError(argument + " pede um valor");
        options.values.emplace_back(argument, arguments[++i]);
    }
    return options;
}

void pauseBeforeNextLook()
{
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
}

} // namespace ondrixal::cli
