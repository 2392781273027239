// The result report: the one place where the operator learns what a driver
// call did.
#include "Principal.h"

#include "driver/Ondrixal.h"

namespace {

// Maps the codes 0 to -8 to the operator's text and returns null for anything else, so a code such
// as -9 ends the report without a box. The value 1 means success and is filtered out by the
// caller.
const char* mensagemDoRetorno(int32_t retorno)
{
    switch (retorno) {
    case 0:
        return "Erro de comunicação com a impressora";
    case -1:
        return "Erro de execução da função";
    case -2:
        return "Parâmetro inválido na função";
    case -3:
        return "Alíquota não programada";
    case -4:
        return "O arquivo de inicialização Ondrixal.ini não foi encontrado";
    case -5:
        return "Erro ao tentar abrir a porta de comunicação";
    case -6:
        return "impressora desligada ou cabo de comunicação desconectado";
    case -7:
        return "banco não encontrado no arquivo 'Ondrixal.ini'";
    case -8:
        return "Erro ao criar ou gravar no arquivo 'Status.txt'ou 'Retorno.txt'";
    default:
        return nullptr;
    }
}

// One message per bit, from the weight 128 down to 1.
using MensagensDoByte = const char* const[8];

// Position is the meaning: entry 0 belongs to weight 128 and entry 7 to weight 1, so entries can't
// be reordered. Each text ends its own line because several may be joined.
constexpr MensagensDoByte kST1 = {
    "Fim de Papel\n",
    "Pouco Papel\n",
    "Erro no relógio\n",
    "Impressora em erro\n",
    "Primeiro dado do comando não foi Esc\n",
    "Comando inexistente\n",
    "Cupom fiscal aberto\n",
    "Número de parâmetros inválido no comando\n",
};

constexpr MensagensDoByte kST2 = {
    "Tipo de Parâmetro de comando inválido\n",
    "Memória fiscal lotada\n",
    "Erro na CMOS\n",
    "Alíquota não programada\n",
    "Capacidade de alíquota programáveis lotada\n",
    "Cancelamento não permitido\n",
    "CGC/IE do proprietário não programados\n",
    "Comando não executado\n",
};

// Walks the weights from 128 down, taking each one the remaining value
// still holds; a negative byte holds none.
QString decodifica(int32_t byte, const MensagensDoByte& mensagens)
{
    QString texto;
    int32_t resto = byte;
    int32_t peso = 128;
    for (const char* mensagem : mensagens) {
        // With kST1 and 66, 128 is skipped, 64 gives "Pouco Papel" and leaves 2, and weight 2
        // gives "Cupom fiscal aberto" and leaves 0.
        if (resto >= peso) {
            texto += QString::fromUtf8(mensagem);
            resto -= peso;
        }
        peso /= 2;
    }
    return texto;
}

} // namespace

void TPrincipal::MostraResultado(int32_t retorno, const QString& titulo, const QString& texto1, const QString& texto2)
{
    if (retorno != 1) {
        if (const char* mensagem = mensagemDoRetorno(retorno))
            Application->MessageBox(QString::fromUtf8(mensagem), titulo, 0);
        return;
    }

    int32_t ack = 0;
    int32_t st1 = 0;
    int32_t st2 = 0;
    Tarvonix_FI_RetornoImpressora(&ack, &st1, &st2);

    if (ack == 21) {
        Application->MessageBox(QStringLiteral("Status da impressora: 21 \n Comando não executado"), titulo, 0);
        return;
    }

    QString mensagem;
    if (st1 != 0 || st2 != 0) {
        mensagem = QStringLiteral("Status da Impressora: %1,%2,%3\n").arg(ack).arg(st1).arg(st2);
        mensagem += decodifica(st1, kST1);
        mensagem += decodifica(st2, kST2);
    }
    if (!texto1.isEmpty() || !texto2.isEmpty())
        mensagem += "\n" + texto1 + texto2;
    if (!mensagem.isEmpty())
        Application->MessageBox(mensagem, titulo, 0);
}
