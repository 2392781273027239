// The result report's fixed texts, as the operator reads them.
#pragma once

#include <QString>
#include <QStringList>

namespace ReportTexts {

// The message of each failed return code, from 0 down to -8.
inline const QStringList& FailureMessages()
{
    static const QStringList messages = {
        "Erro de comunicação com a impressora",
        "Erro de execução da função",
        "Parâmetro inválido na função",
        "Alíquota não programada",
        "O arquivo de inicialização Ondrixal.ini não foi encontrado",
        "Erro ao tentar abrir a porta de comunicação",
        "impressora desligada ou cabo de comunicação desconectado",
        "banco não encontrado no arquivo 'Ondrixal.ini'",
        "Erro ao criar ou gravar no arquivo 'Status.txt'ou 'Retorno.txt'",
    };
    return messages;
}

inline const QString kRefusal = QStringLiteral("Status da impressora: 21 \n Comando não executado");

} // namespace ReportTexts
