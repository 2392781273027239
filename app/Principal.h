// The main window: its menu, the handlers of every command, and the result
// report that every command ends in.
#pragma once

#include "MostraResultado.h"
#include "gui/Forms.h"

#include "ui_Principal.h"

#include <cstddef>
#include <cstdint>

class TPrincipal : public TForm, public Ui::TPrincipal, public TResultado {
    Q_OBJECT

public:
    // Title, flags, size, controls and menu must all be in place when CreateForms returns: the
    // start-up benchmark copies them from the forms without ever showing them.
    TPrincipal();

    void MostraResultado(int32_t retorno, const QString& titulo, const QString& texto1, const QString& texto2) override;

    // Cupom Fiscal
    void AbreCupom1Click(TObject* Sender);
    // The driver's Tarvonix_FI_VendeItem takes its numbers as text with a decimal comma, such as
    // "1,99" and "0,00", and the benchmark has a coupon open before it sells.
    void VendeItem1Click(TObject* Sender);
    void VendeItemDepartamento1Click(TObject* Sender);
    void CancelaItemAnterior1Click(TObject* Sender);
    void CancelaItemGenrico1Click(TObject* Sender);
    void CancelaCupom1Click(TObject* Sender);
    void IniciaFechamentoCupo1Click(TObject* Sender);
    void EfetuaFormadePagamento1Click(TObject* Sender);
    void TerminaFechamentoCupom1Click(TObject* Sender);
    void AumentaDescriodoItem1Click(TObject* Sender);
    void AutenticaodeDocumentos1Click(TObject* Sender);
    void EstornoFormasdePagamento1Click(TObject* Sender);
    void UsaUnidadedeMedida1Click(TObject* Sender);
    void AbreBilhetedePassagem1Click(TObject* Sender);
    void Sair1Click(TObject* Sender);

    // Operações não Fiscais
    void RelatrioGerencial1Click(TObject* Sender);
    void FechaRelatrioGerencial1Click(TObject* Sender);
    void RecebimentonoFiscal1Click(TObject* Sender);
    void AbreComprovantenoFiscalVinculado1Click(TObject* Sender);
    void UsaComprovantenoFiscalVinculado1Click(TObject* Sender);
    void FechaComprovantenoFiscalVinculado1Click(TObject* Sender);
    void Sangria1Click(TObject* Sender);
    void Suprimento1Click(TObject* Sender);

    // Relatórios Fiscais
    void LeituraX1Click(TObject* Sender);
    void LeituraXpelaSerial1Click(TObject* Sender);
    void LeituraMemData1Click(TObject* Sender);
    void LeituraMemReducao1Click(TObject* Sender);
    void LeituraMemDataSerial1Click(TObject* Sender);
    void LeituraMemReducaoSerial1Click(TObject* Sender);
    void ReduoZ1Click(TObject* Sender);
    void MapaResumo1Click(TObject* Sender);
    void RelatrioTipo60Analtico1Click(TObject* Sender);
    void RelatrioTipo60Mestre1Click(TObject* Sender);
    void AberturadoDia1Click(TObject* Sender);
    void FechamentodoDia1Click(TObject* Sender);

    // Inicialização
    void AlteraSmbolodaMoeda1Click(TObject* Sender);
    void AtivaDesativaHorriodeVero1Click(TObject* Sender);
    void NomeiaDepartamento1Click(TObject* Sender);
    void NomeiaTotnaoSujeitoICMS1Click(TObject* Sender);
    void ProgramaAlquota1Click(TObject* Sender);
    void ProgramaArredondamento1Click(TObject* Sender);
    void ProgramaTruncamento1Click(TObject* Sender);
    void ProgramaEspaoEntreLinhas1Click(TObject* Sender);
    void ProgForcaImpactoAgulhas1Click(TObject* Sender);
    void ProgramaLinhasEntreCupons1Click(TObject* Sender);
    void ResetaImpressora1Click(TObject* Sender);

    // Informações da Impressora
    void AliquotasCadastradas1Click(TObject* Sender);
    void AliquotasISS1Click(TObject* Sender);
    void Cancelamentos1Click(TObject* Sender);
    void DadosReducaoZ1Click(TObject* Sender);
    void DataHoraImpressora1Click(TObject* Sender);
    void DataMovimento1Click(TObject* Sender);
    void Departamento1Click(TObject* Sender);
    void Descontos1Click(TObject* Sender);
    void FlagsFiscais1Click(TObject* Sender);
    void FormasPagamento1Click(TObject* Sender);
    void GrandeTotal1Click(TObject* Sender);
    void NCuponsCancelados1Click(TObject* Sender);
    void NReducoesZ1Click(TObject* Sender);
    void NSerie1Click(TObject* Sender);
    // The command benchmark triggers this one and closes its report with a single-shot timer set
    // beforehand. The timer acts on an active modal QMessageBox and nothing else, so the report
    // has to be one. An event loop run earlier in the handler would use the timer up while no box
    // is open, and the box shown later would wait for a person.
    void NCupom1Click(TObject* Sender);
    void NUltimoItemVendido1Click(TObject* Sender);
    void LeituraRecebimentos1Click(TObject* Sender);
    // The driver's Tarvonix_FI_SubTotal has the shape consultaTexto accepts: one char* and no
    // length. Size cannot be deduced from such a function, so a call must state it, and it has to
    // cover the longest answer. The benchmark's buffers are 15 bytes for the subtotal and 7 for
    // the coupon number.
    void SubTotaCupom1Click(TObject* Sender);
    void TotalizadoresParciais1Click(TObject* Sender);
    void LeituraIndiceAliquotasISS1Click(TObject* Sender);
    void ImprimeConfigImpressora1Click(TObject* Sender);
    void ImprimeDepartamentos1Click(TObject* Sender);

    // Gaveta de Dinheiro
    void AcionaGaveta1Click(TObject* Sender);
    void VerificaEstadoGaveta1Click(TObject* Sender);

    // Cheque
    void ImprimeCheque1Click(TObject* Sender);
    void CancelaImpressaoCheque1Click(TObject* Sender);
    void ProgramaMoedaSingular1Click(TObject* Sender);
    void ProgramaMoedaPlural1Click(TObject* Sender);
    void StatusCheque1Click(TObject* Sender);
    void IncluiCidadeFavorecido1Click(TObject* Sender);

    // Restaurante
    void RegistraVenda1Click(TObject* Sender);
    void CancelaVenda1Click(TObject* Sender);
    void ConferenciaMesa1Click(TObject* Sender);
    void TransferenciaItens1Click(TObject* Sender);
    void TransferenciaMesa1Click(TObject* Sender);
    // Differs from AbreCupom1Click by its digit alone. Both have the same signature, so connecting
    // the wrong one still compiles.
    void AbreCupom2Click(TObject* Sender);
    void IniciaFechamentoCupomRest1Click(TObject* Sender);
    void EfetuaFormaPagamentoRest1Click(TObject* Sender);
    void TerminaFechamentodoCupomRest1Click(TObject* Sender);
    void FechaCupomcomContaDividida1Click(TObject* Sender);
    void FechaCupomResumidoRest1Click(TObject* Sender);
    void CancelaCupomRest2Click(TObject* Sender);
    void ImprimeCardapio1Click(TObject* Sender);
    void LeituraCardapioSerial1Click(TObject* Sender);
    void RelatorioMesasAbertas1Click(TObject* Sender);
    void RelatorioSerialMesasAbertas1Click(TObject* Sender);
    void LeituraRegistrosVendasSerial1Click(TObject* Sender);

private:
    // The handlers are not declared as slots, so Qt cannot connect them by name.
    // QAction::triggered carries a bool, which does not convert to TObject*, so a connection needs
    // a lambda or another adapter that supplies Sender.
    void connectMenu();
    // The actions' object names are used outside this class: the command benchmark finds its item
    // with findChild and the name "NCupom1", which gives null once no action bears it. A renamed
    // item has to be renamed there too.
    void nameMenuItems();

    // A query whose answer is a text, in a place of the size OndrixalAnswers.h
    // gives it, shown after the label.
    template <int32_t (*Consulta)(char*)>
    void consultaTexto(const QString& titulo, const QString& rotulo);
};

// Use it after CreateForms has run. The benchmarks build the application and its forms anew for
// each run, so read the pointer again each time instead of keeping a copy.
extern TPrincipal* Principal;
