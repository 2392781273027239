#!/usr/bin/env python3
"""Writes the seed inputs of the fuzz target into corpus/: whole documents
(a coupon, a fiscal day, a table, non-fiscal documents, a cheque,
programming) in the input form OndrixalFuzzer.cpp reads, so that fuzzing
starts from a printer that does things. Run it again after changing that
form or the seeds: python3 tests/fuzz/make_corpus.py"""
import pathlib
import re

HERE = pathlib.Path(__file__).resolve().parent
HEADER = HERE.parent.parent / "driver" / "OndrixalFunctions.h"


def functions():
    """Name -> (index, parameter kinds), in the table's order."""
    text = HEADER.read_text().replace("\\\n", " ")
    found = {}
    for name, params in re.findall(r"X\((Tarvonix_\w+),\s*\(([^)]*)\)", text):
        kinds = [] if params.strip() == "void" else [p.rsplit(" ", 1)[0].replace(" ", "") for p in params.split(",")]
        found[name] = (len(found), kinds)
    assert len(found) == 88, len(found)
    return found


FUNCTIONS = functions()


def call(name, *args):
    index, kinds = FUNCTIONS["Tarvonix_" + name]
    out = bytearray([index])
    values = iter(args)
    for kind in kinds:
        if kind == "constchar*":
            text = next(values).encode("cp1252")
            assert len(text) < 48 and b"\0" not in text
            out += bytes([2, len(text)]) + text  # a raw text of that length
        elif kind in ("int32_t", "int16_t"):
            out += bytes([4, next(values) + 8])  # a small integer
        # answer places and buffers take nothing from the input
    assert next(values, None) is None, name
    return bytes(out)


def repeat(times):
    """The last call again, `times` (1 to 8) more times, with its arguments."""
    assert 1 <= times <= 8
    return bytes([2 * len(FUNCTIONS) + times - 1])


SEEDS = {
    "coupon": [
        call("FI_AbreCupom", ""),
        call("FI_VendeItem", "001", "Teste", "FF", "I", "1", 2, "10,00", "%", "10,00"),
        repeat(8),
        call("FI_AumentaDescricaoItem", "Arroz tipo 1 pacote de cinco quilos"),
        call("FI_UsaUnidadeMedida", "KG"),
        call("FI_VendeItemDepartamento", "002", "Feijao", "II", "2,50", "1,000", "0", "0", "01", "KG"),
        call("FI_CancelaItemGenerico", "1"),
        call("FI_SubTotal"),
        call("FI_IniciaFechamentoCupom", "D", "%", "33,33"),
        call("FI_EfetuaFormaPagamento", "Cartao", "1,00"),
        call("FI_EfetuaFormaPagamento", "Dinheiro", "10,00"),
        call("FI_EstornoFormasPagamento", "Cartao", "Dinheiro", "1,00"),
        call("FI_TerminaFechamentoCupom", "Obrigado pela preferencia"),
        call("FI_CancelaCupom"),
        call("FI_NumeroCupom"),
    ],
    "day": [
        call("FI_AberturaDoDia", "10,00", ""),
        call("FI_Sangria", "1,00"),
        call("FI_Suprimento", "2,00", "Dinheiro"),
        call("FI_LeituraX"),
        call("FI_ReducaoZ", "", ""),
        call("FI_MapaResumo"),
        call("FI_RelatorioTipo60Analitico"),
        call("FI_LeituraMemoriaFiscalReducao", "1", "2"),
        call("FI_LeituraMemoriaFiscalSerialData", "01012026", "31122099"),
        call("FI_DadosUltimaReducao"),
        call("FI_FlagsFiscais"),
    ],
    "table": [
        call("FIR_RegistraVenda", "1", "1", "Cerveja", "FF", "2,000", "12,34", "A", "0,00"),
        call("FIR_RegistraVenda", "1", "2", "Porcao", "FF", "1", "30,00", "D", "1,00"),
        call("FIR_TransferenciaItem", "1", "1", "Cerveja", "FF", "1,000", "12,34", "A", "0,00", "2"),
        call("FIR_TransferenciaMesa", "2", "1"),
        call("FIR_ConferenciaMesa", "1", "D", "%", "33,33"),
        call("FIR_RegistroVendaSerial", "1"),
        call("FIR_RelatorioMesasAbertas", 1),
        call("FIR_AbreCupomRestaurante", "1", ""),
        call("FIR_ContaDividida", "2", "", "12.345.678/0001-95"),
        call("FIR_ImprimeCardapio"),
    ],
    "nonfiscal": [
        call("FI_NomeiaTotalizadorNaoSujeitoIcms", 1, "Conta de luz"),
        call("FI_RecebimentoNaoFiscal", "01", "Dinheiro", "5,00"),
        call("FI_RelatorioGerencial", "Linha um\r\nLinha dois com acentuação"),
        call("FI_FechaRelatorioGerencial"),
        call("FI_AbreCupom", ""),
        call("FI_VendeItem", "1", "A", "FF", "I", "1", 2, "5,00", "$", "0,00"),
        call("FI_FechaCupomResumido", "Cartao", ""),
        call("FI_AbreComprovanteNaoFiscalVinculado", "Cartao", "", ""),
        call("FI_UsaComprovanteNaoFiscalVinculado", "Via do cliente"),
        call("FI_FechaComprovanteNaoFiscalVinculado"),
        call("FI_Autenticacao"),
        repeat(4),  # four authentications of a document, and a fifth refused
    ],
    "cheque": [
        call("FI_IncluiCidadeFavorecido", "Santos", "Fulano de Tal"),
        call("FI_ProgramaMoedaSingular", "Real"),
        call("FI_ProgramaMoedaPlural", "Reais"),
        call("FI_ImprimeCheque", "001", "1234,56", "", "", "", "Mensagem"),
        call("FI_VerificaStatusCheque"),
        call("FI_ImprimeCheque", "001", "0,01", "Beltrano", "Curitiba", "21122026", ""),
        call("FI_VerificaStatusCheque"),
        # amounts in words through every table: teens, tens, hundreds, thousands, millions
        call("FI_ImprimeCheque", "001", "1999999,99", "", "", "", ""),
        call("FI_VerificaStatusCheque"),
        call("FI_ImprimeCheque", "001", "1100517,15", "", "", "", ""),
        call("FI_CancelaImpressaoCheque"),
        call("FI_AcionaGaveta"),
        call("FI_VerificaEstadoGaveta"),
    ],
    "programming": [
        call("FI_ProgramaAliquota", "1800", 0),
        call("FI_ProgramaAliquota", "0500", 1),
        call("FI_ProgramaTruncamento"),
        call("FI_ProgramaHorarioVerao"),
        call("FI_NomeiaDepartamento", 1, "Bebidas"),
        call("FI_AlteraSimboloMoeda", "R"),
        call("FI_EspacoEntreLinhas", 8),
        call("FI_ForcaImpactoAgulhas", 2),
        call("FI_ResetaImpressora"),
        call("FI_AbreBilhetePassagem", "1", "1", "Curitiba", "Santos", "L1", "P", "Ana", "Centro", "", "", "12", "3"),
        call("FI_VendeItem", "1", "Passagem", "01", "I", "1", 2, "80,00", "$", "0,00"),
        call("FI_FechaCupomResumido", "Dinheiro", "Boa viagem"),
        call("FI_ImprimeConfiguracoesImpressora"),
        call("FI_VerificaTotalizadoresParciais"),
    ],
}

if __name__ == "__main__":
    corpus = HERE / "corpus"
    corpus.mkdir(exist_ok=True)
    for name, calls in SEEDS.items():
        (corpus / name).write_bytes(b"".join(calls))
