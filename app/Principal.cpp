#include "Principal.h"

// Cupom Fiscal dialogs
#include "dialogs/VendeItem.h"
#include "dialogs/VendeItemDepto.h"
#include "dialogs/IniciaFechamentoCupom.h"
#include "dialogs/EfetuaFormaPagamento.h"
#include "dialogs/TerminaFechamentoCupom.h"
#include "dialogs/AumentaDescricaoItem.h"
#include "dialogs/EstornoFormaPagamento.h"
#include "dialogs/UnidadeMedida.h"
#include "dialogs/BilhetePassagen.h"

// Operações não Fiscais and Leitura da Memória Fiscal dialogs
#include "dialogs/AbreComprovanteNaoFiscal.h"
#include "dialogs/LeituraMemFiscal.h"
#include "dialogs/Recebimentos.h"
#include "dialogs/RelatorioGerencial.h"
#include "dialogs/Sangria.h"
#include "dialogs/Suprimento.h"
#include "dialogs/UsaComprovanteNaoFiscal.h"

// Inicialização and Cheque dialogs
#include "dialogs/InicializacaoImpressora.h"
#include "dialogs/NomeiaTotalizadorDepto.h"
#include "dialogs/ProgramacaoAliquotas.h"
#include "dialogs/ForcaImpactoAgulhas.h"
#include "dialogs/ImpressaoCheque.h"
#include "dialogs/ProgramacaoMoeda.h"
#include "dialogs/IncluiCidadeFavorecido.h"

// Restaurante dialogs
#include "dialogs/RegistraVenda.h"
#include "dialogs/TransferenciaItem.h"
#include "dialogs/ConferenciaMesa.h"
#include "dialogs/TransferenciaMesa.h"
#include "dialogs/AbreCupomRestaurante.h"
#include "dialogs/ContaDividida.h"
#include "dialogs/FechaCupomResumido.h"
#include "dialogs/RelatorioMesaAberta.h"
#include "dialogs/LeituraRegVendaSerial.h"

#include "driver/Ondrixal.h"
#include "driver/OndrixalAnswers.h"
#include "gui/DriverText.h"
#include "gui/Events.h"

using ondrixal::answerSize;

TPrincipal* Principal = nullptr;
TResultado* Resultado = nullptr;

namespace {

const QString kInformacoes = QStringLiteral("Informações da Impressora");

// Two characters of an answer from position `inicio`, fewer where it ends.
QString par(const QString& resposta, int inicio)
{
    return resposta.mid(inicio, 2);
}

// Six digits as three pairs with a separator between them: "251299" → "25/12/99".
template <std::size_t Size>
QString pares(const char (&resposta)[Size], QChar separador)
{
    // The size is deduced from the argument, so callers must pass the array itself and not a
    // pointer to it. A short answer does not fail: "2512" with a slash gives "25/12/", and an
    // empty text gives just the two separators.
    const QString texto = FromDriverText(resposta, Size);
    return par(texto, 0) + separador + par(texto, 2) + separador + par(texto, 4);
}

// Tests each weight on its own, so several lines may come out, highest weight first: 33 holds 32
// and 1 and gives "Permite cancelar o cupom fiscal" followed by "Cupom fiscal aberto". "OK" stands
// for exactly 0. The weights 64 and 16 have no entry, so a flag of 16 gives an empty text instead
// of "OK".
QString flagsFiscais(int32_t flag)
{
    if (flag == 0)
        return QStringLiteral("OK");
    static const struct {
        int32_t peso;
        const char* mensagem;
    } kFlags[] = {
        {128, "Memória fiscal sem espaço\n"},
        {32, "Permite cancelar o cupom fiscal\n"},
        {8, "Já houve redução Z no dia\n"},
        {4, "Horário de verão selecionado\n"},
        {2, "Fechamento das formas de pagamento iniciado\n"},
        {1, "Cupom fiscal aberto\n"},
    };
    QString mensagens;
    for (const auto& bit : kFlags)
        if (flag & bit.peso)
            mensagens += QString::fromUtf8(bit.mensagem);
    return mensagens;
}

// Keeps the number in front of the text, so the operator sees the code as well: 2 gives "2 -
// Cheque em impressão." Every value other than 1, 2 and 3, including the 0 the caller starts from,
// reads as waiting for the cheque.
QString statusCheque(int16_t status)
{
    switch (status) {
    case 1:
        return QStringLiteral("%1 - OK.").arg(status);
    case 2:
        return QStringLiteral("%1 - Cheque em impressão.").arg(status);
    case 3:
        return QStringLiteral("%1 - Cheque posicionado.").arg(status);
    default:
        return QStringLiteral("%1 - Aguardando o posicionamento do cheque.").arg(status);
    }
}

} // namespace

TPrincipal::TPrincipal()
{
    setupUi(this);
    nameMenuItems();
    connectMenu();
    Resultado = this;
}

// Every menu item carries its designed name: a menu's item is named after
// the menu, and separators N1, N2, ... in menu order.
void TPrincipal::nameMenuItems()
{
    // Lives outside the recursive function so that the numbering runs on from menu to menu: if the
    // first menu has two separators, the first one of the next menu becomes N3.
    int separadores = 0;
    // Held in a std::function because it calls itself for submenus, which a lambda stored in an
    // auto variable can't do by name. The capture by reference is fine since it is used only
    // within this call.
    const std::function<void(QMenu*)> nomeia = [&](QMenu* menu) {
        menu->menuAction()->setObjectName(menu->objectName());
        // A submenu is numbered through at the point where it appears, before the items below it.
        // An action that is neither a separator nor a submenu keeps the name it already has.
        for (QAction* item : menu->actions()) {
            if (item->isSeparator())
                item->setObjectName(QStringLiteral("N%1").arg(++separadores));
            else if (item->menu())
                nomeia(item->menu());
        }
    };
    // Relies on each entry of the menu bar opening a menu. An action placed directly on the bar
    // has no menu, and the null pointer would be dereferenced in nomeia.
    for (QAction* menu : MainMenu1->actions())
        nomeia(menu->menu());
}

void TPrincipal::connectMenu()
{
    // Cupom Fiscal
    OnClick(AbreCupom1, this, &TPrincipal::AbreCupom1Click);
    OnClick(VendeItem1, this, &TPrincipal::VendeItem1Click);
    OnClick(VendeItemDepartamento1, this, &TPrincipal::VendeItemDepartamento1Click);
    OnClick(CancelaItemAnterior1, this, &TPrincipal::CancelaItemAnterior1Click);
    OnClick(CancelaItemGenrico1, this, &TPrincipal::CancelaItemGenrico1Click);
    OnClick(CancelaCupom1, this, &TPrincipal::CancelaCupom1Click);
    OnClick(IniciaFechamentoCupo1, this, &TPrincipal::IniciaFechamentoCupo1Click);
    OnClick(EfetuaFormadePagamento1, this, &TPrincipal::EfetuaFormadePagamento1Click);
    OnClick(TerminaFechamentoCupom1, this, &TPrincipal::TerminaFechamentoCupom1Click);
    OnClick(AumentaDescriodoItem1, this, &TPrincipal::AumentaDescriodoItem1Click);
    OnClick(AutenticaodeDocumentos1, this, &TPrincipal::AutenticaodeDocumentos1Click);
    OnClick(EstornoFormasdePagamento1, this, &TPrincipal::EstornoFormasdePagamento1Click);
    OnClick(UsaUnidadedeMedida1, this, &TPrincipal::UsaUnidadedeMedida1Click);
    OnClick(AbreBilhetedePassagem1, this, &TPrincipal::AbreBilhetedePassagem1Click);
    OnClick(Sair1, this, &TPrincipal::Sair1Click);

    // Operações não Fiscais
    OnClick(RelatrioGerencial1, this, &TPrincipal::RelatrioGerencial1Click);
    OnClick(FechaRelatrioGerencial1, this, &TPrincipal::FechaRelatrioGerencial1Click);
    OnClick(RecebimentonoFiscal1, this, &TPrincipal::RecebimentonoFiscal1Click);
    OnClick(AbreComprovantenoFiscalVinculado1, this, &TPrincipal::AbreComprovantenoFiscalVinculado1Click);
    OnClick(UsaComprovantenoFiscalVinculado1, this, &TPrincipal::UsaComprovantenoFiscalVinculado1Click);
    OnClick(FechaComprovantenoFiscalVinculado1, this, &TPrincipal::FechaComprovantenoFiscalVinculado1Click);
    OnClick(Sangria1, this, &TPrincipal::Sangria1Click);
    OnClick(Suprimento1, this, &TPrincipal::Suprimento1Click);

    // Relatórios Fiscais
    OnClick(LeituraX1, this, &TPrincipal::LeituraX1Click);
    OnClick(LeituraXpelaSerial1, this, &TPrincipal::LeituraXpelaSerial1Click);
    OnClick(LeituraMemData1, this, &TPrincipal::LeituraMemData1Click);
    OnClick(LeituraMemReducao1, this, &TPrincipal::LeituraMemReducao1Click);
    OnClick(LeituraMemDataSerial1, this, &TPrincipal::LeituraMemDataSerial1Click);
    OnClick(LeituraMemReducaoSerial1, this, &TPrincipal::LeituraMemReducaoSerial1Click);
    OnClick(ReduoZ1, this, &TPrincipal::ReduoZ1Click);
    OnClick(MapaResumo1, this, &TPrincipal::MapaResumo1Click);
    OnClick(RelatrioTipo60Analtico1, this, &TPrincipal::RelatrioTipo60Analtico1Click);
    OnClick(RelatrioTipo60Mestre1, this, &TPrincipal::RelatrioTipo60Mestre1Click);
    OnClick(AberturadoDia1, this, &TPrincipal::AberturadoDia1Click);
    OnClick(FechamentodoDia1, this, &TPrincipal::FechamentodoDia1Click);

    // Inicialização
    OnClick(AlteraSmbolodaMoeda1, this, &TPrincipal::AlteraSmbolodaMoeda1Click);
    OnClick(AtivaDesativaHorriodeVero1, this, &TPrincipal::AtivaDesativaHorriodeVero1Click);
    OnClick(NomeiaDepartamento1, this, &TPrincipal::NomeiaDepartamento1Click);
    OnClick(NomeiaTotnaoSujeitoICMS1, this, &TPrincipal::NomeiaTotnaoSujeitoICMS1Click);
    OnClick(ProgramaAlquota1, this, &TPrincipal::ProgramaAlquota1Click);
    OnClick(ProgramaArredondamento1, this, &TPrincipal::ProgramaArredondamento1Click);
    OnClick(ProgramaTruncamento1, this, &TPrincipal::ProgramaTruncamento1Click);
    OnClick(ProgramaEspaoEntreLinhas1, this, &TPrincipal::ProgramaEspaoEntreLinhas1Click);
    OnClick(ProgForcaImpactoAgulhas1, this, &TPrincipal::ProgForcaImpactoAgulhas1Click);
    OnClick(ProgramaLinhasEntreCupons1, this, &TPrincipal::ProgramaLinhasEntreCupons1Click);
    OnClick(ResetaImpressora1, this, &TPrincipal::ResetaImpressora1Click);

    // Informações da Impressora
    OnClick(AliquotasCadastradas1, this, &TPrincipal::AliquotasCadastradas1Click);
    OnClick(AliquotasISS1, this, &TPrincipal::AliquotasISS1Click);
    OnClick(Cancelamentos1, this, &TPrincipal::Cancelamentos1Click);
    OnClick(DadosReducaoZ1, this, &TPrincipal::DadosReducaoZ1Click);
    OnClick(DataHoraImpressora1, this, &TPrincipal::DataHoraImpressora1Click);
    OnClick(DataMovimento1, this, &TPrincipal::DataMovimento1Click);
    OnClick(Departamento1, this, &TPrincipal::Departamento1Click);
    OnClick(Descontos1, this, &TPrincipal::Descontos1Click);
    OnClick(FlagsFiscais1, this, &TPrincipal::FlagsFiscais1Click);
    OnClick(FormasPagamento1, this, &TPrincipal::FormasPagamento1Click);
    OnClick(GrandeTotal1, this, &TPrincipal::GrandeTotal1Click);
    OnClick(NCuponsCancelados1, this, &TPrincipal::NCuponsCancelados1Click);
    OnClick(NReducoesZ1, this, &TPrincipal::NReducoesZ1Click);
    OnClick(NSerie1, this, &TPrincipal::NSerie1Click);
    OnClick(NCupom1, this, &TPrincipal::NCupom1Click);
    OnClick(NUltimoItemVendido1, this, &TPrincipal::NUltimoItemVendido1Click);
    OnClick(LeituraRecebimentos1, this, &TPrincipal::LeituraRecebimentos1Click);
    OnClick(SubTotaCupom1, this, &TPrincipal::SubTotaCupom1Click);
    OnClick(TotalizadoresParciais1, this, &TPrincipal::TotalizadoresParciais1Click);
    OnClick(LeituraIndiceAliquotasISS1, this, &TPrincipal::LeituraIndiceAliquotasISS1Click);
    OnClick(ImprimeConfigImpressora1, this, &TPrincipal::ImprimeConfigImpressora1Click);
    OnClick(ImprimeDepartamentos1, this, &TPrincipal::ImprimeDepartamentos1Click);

    // Gaveta de Dinheiro
    OnClick(AcionaGaveta1, this, &TPrincipal::AcionaGaveta1Click);
    OnClick(VerificaEstadoGaveta1, this, &TPrincipal::VerificaEstadoGaveta1Click);

    // Cheque
    OnClick(ImprimeCheque1, this, &TPrincipal::ImprimeCheque1Click);
    OnClick(CancelaImpressaoCheque1, this, &TPrincipal::CancelaImpressaoCheque1Click);
    OnClick(ProgramaMoedaSingular1, this, &TPrincipal::ProgramaMoedaSingular1Click);
    OnClick(ProgramaMoedaPlural1, this, &TPrincipal::ProgramaMoedaPlural1Click);
    OnClick(StatusCheque1, this, &TPrincipal::StatusCheque1Click);
    OnClick(IncluiCidadeFavorecido1, this, &TPrincipal::IncluiCidadeFavorecido1Click);

    // Restaurante
    OnClick(RegistraVenda1, this, &TPrincipal::RegistraVenda1Click);
    OnClick(CancelaVenda1, this, &TPrincipal::CancelaVenda1Click);
    OnClick(ConferenciaMesa1, this, &TPrincipal::ConferenciaMesa1Click);
    OnClick(TransferenciaItens1, this, &TPrincipal::TransferenciaItens1Click);
    OnClick(TransferenciaMesa1, this, &TPrincipal::TransferenciaMesa1Click);
    OnClick(AbreCupom2, this, &TPrincipal::AbreCupom2Click);
    OnClick(IniciaFechamentoCupomRest1, this, &TPrincipal::IniciaFechamentoCupomRest1Click);
    OnClick(EfetuaFormaPagamentoRest1, this, &TPrincipal::EfetuaFormaPagamentoRest1Click);
    OnClick(TerminaFechamentodoCupomRest1, this, &TPrincipal::TerminaFechamentodoCupomRest1Click);
    OnClick(FechaCupomcomContaDividida1, this, &TPrincipal::FechaCupomcomContaDividida1Click);
    OnClick(FechaCupomResumidoRest1, this, &TPrincipal::FechaCupomResumidoRest1Click);
    OnClick(CancelaCupomRest2, this, &TPrincipal::CancelaCupomRest2Click);
    OnClick(ImprimeCardapio1, this, &TPrincipal::ImprimeCardapio1Click);
    OnClick(LeituraCardapioSerial1, this, &TPrincipal::LeituraCardapioSerial1Click);
    OnClick(RelatorioMesasAbertas1, this, &TPrincipal::RelatorioMesasAbertas1Click);
    OnClick(RelatorioSerialMesasAbertas1, this, &TPrincipal::RelatorioSerialMesasAbertas1Click);
    OnClick(LeituraRegistrosVendasSerial1, this, &TPrincipal::LeituraRegistrosVendasSerial1Click);
}

// ---------------------------------------------------------------- Cupom Fiscal

void TPrincipal::AbreCupom1Click(TObject*)
{
    // Pattern of the direct commands: the driver call is an argument, so it has finished before
    // MostraResultado starts and asks for the printer status, with no other driver call in
    // between. With both texts empty, the operator sees a box only if the call fails or the
    // printer reports something; plain success stays silent.
    MostraResultado(Tarvonix_FI_AbreCupom(""), "Abertura do Cupom Fiscal", "", "");
}

void TPrincipal::VendeItem1Click(TObject*)
{
    // Pattern of the dialog commands: the handler shows the instance created at start-up and does
    // nothing after it closes. The result of ShowModal is not used, and fields are not reset here.
    VendaItem->ShowModal();
}

void TPrincipal::VendeItemDepartamento1Click(TObject*)
{
    VendaItemDepto->ShowModal();
}

void TPrincipal::CancelaItemAnterior1Click(TObject*)
{
    MostraResultado(Tarvonix_FI_CancelaItemAnterior(), "Cancelamento de Item Anterior", "", "");
}

void TPrincipal::CancelaItemGenrico1Click(TObject*)
{
    // The argument is a constant, so each click sends the same one; the operator is not asked for
    // it.
    MostraResultado(Tarvonix_FI_CancelaItemGenerico("001"), "Cancelamento de Item Anterior", "", "");
}

void TPrincipal::CancelaCupom1Click(TObject*)
{
    MostraResultado(Tarvonix_FI_CancelaCupom(), "Cancelamento de Cupom", "", "");
}

// The three closing dialogs are shared with the Restaurante menu: both
// menus' commands show the same instance, with whatever it last held.

void TPrincipal::IniciaFechamentoCupo1Click(TObject*)
{
    InicioFechamentoCupom->ShowModal();
}

void TPrincipal::EfetuaFormadePagamento1Click(TObject*)
{
    EfetuaFormaPagto->ShowModal();
}

void TPrincipal::TerminaFechamentoCupom1Click(TObject*)
{
    TerminaFechamento->ShowModal();
}

void TPrincipal::AumentaDescriodoItem1Click(TObject*)
{
    AumentaDescItem->ShowModal();
}

void TPrincipal::AutenticaodeDocumentos1Click(TObject*)
{
    MostraResultado(Tarvonix_FI_Autenticacao(), "Autenticação", "", "");
}

void TPrincipal::EstornoFormasdePagamento1Click(TObject*)
{
    EstornoFormaPagto->ShowModal();
}

void TPrincipal::UsaUnidadedeMedida1Click(TObject*)
{
    UtilizacaoUnidadeMedida->ShowModal();
}

void TPrincipal::AbreBilhetedePassagem1Click(TObject*)
{
    AbreBilhetePassagem->ShowModal();
}

void TPrincipal::Sair1Click(TObject*)
{
    // Posts a request to end the message loop with exit code 0 and returns at once, so this
    // handler still finishes normally. The program ends once the loop takes the request and Run
    // returns in RunProgram.
    PostQuitMessage(0);
}

// ---------------------------------------------------------------- Operações não Fiscais

void TPrincipal::RelatrioGerencial1Click(TObject*)
{
    RelatorioGerencial1->ShowModal();
}

void TPrincipal::FechaRelatrioGerencial1Click(TObject*)
{
    MostraResultado(Tarvonix_FI_FechaRelatorioGerencial(), "Fechamento do Relatório Gerencial", "", "");
}

void TPrincipal::RecebimentonoFiscal1Click(TObject*)
{
    RecebimentosNaoFiscais->ShowModal();
}

void TPrincipal::AbreComprovantenoFiscalVinculado1Click(TObject*)
{
    AbreCompNaoFiscal->ShowModal();
}

void TPrincipal::UsaComprovantenoFiscalVinculado1Click(TObject*)
{
    UsaCompNaoFiscal->ShowModal();
}

void TPrincipal::FechaComprovantenoFiscalVinculado1Click(TObject*)
{
    MostraResultado(Tarvonix_FI_FechaComprovanteNaoFiscalVinculado(), "Fechamento do Comprovante Não Fiscal", "", "");
}

void TPrincipal::Sangria1Click(TObject*)
{
    Sangrias->ShowModal();
}

void TPrincipal::Suprimento1Click(TObject*)
{
    Suprimentos->ShowModal();
}

// ---------------------------------------------------------------- Relatórios Fiscais

void TPrincipal::LeituraX1Click(TObject*)
{
    MostraResultado(Tarvonix_FI_LeituraX(), "Leitura X", "", "");
}

void TPrincipal::LeituraXpelaSerial1Click(TObject*)
{
    // Passes no buffer, so there is no text to show here; the operator learns only whether the
    // command went through.
    MostraResultado(Tarvonix_FI_LeituraXSerial(), "Leitura X pela Serial", "", "");
}

namespace {

// The range a fiscal memory reading takes: dates or reduction numbers.
enum class Faixa { Datas, Reducoes };

// The reading dialog serves the four readings of the fiscal memory: each
// command writes the caption that chooses the reading and shows the pair of
// fields it takes. The ranges typed earlier stay.
void mostraLeituraMemoriaFiscal(const QString& caption, Faixa faixa)
{
    // One flag drives both groups of fields, used as it is for the dates and negated for the
    // reduction numbers, so exactly one group is visible.
    const bool porData = faixa == Faixa::Datas;
    TLeituraMemoriaFiscal* leitura = LeituraMemoriaFiscal;
    leitura->SetCaption(caption);
    // Both groups are set on each opening, the hidden one included, because the instance keeps its
    // last state: after a reading by date, the date fields would otherwise still show in a reading
    // by reduction.
    leitura->Label1->SetVisible(porData);
    leitura->Label2->SetVisible(porData);
    leitura->MaskEdit1->SetVisible(porData);
    leitura->MaskEdit2->SetVisible(porData);
    leitura->Label3->SetVisible(!porData);
    leitura->Label4->SetVisible(!porData);
    leitura->Edit1->SetVisible(!porData);
    leitura->Edit2->SetVisible(!porData);
    // Must stay last: the call returns only when the dialog has closed, so anything set after it
    // would miss this opening.
    leitura->ShowModal();
}

} // namespace

void TPrincipal::LeituraMemData1Click(TObject*)
{
    mostraLeituraMemoriaFiscal("Leitura da Memória Fiscal por Data", Faixa::Datas);
}

void TPrincipal::LeituraMemReducao1Click(TObject*)
{
    mostraLeituraMemoriaFiscal("Leitura da Memória Fiscal por Redução", Faixa::Reducoes);
}

void TPrincipal::LeituraMemDataSerial1Click(TObject*)
{
    // Shows the same fields as LeituraMemData1Click; the caption is the one thing that differs
    // between the two commands. The two readings by reduction are told apart in the same way, so
    // these texts can't be reworded as if they were mere decoration.
    mostraLeituraMemoriaFiscal("Leitura da Memória Fiscal por Data pela Serial", Faixa::Datas);
}

void TPrincipal::LeituraMemReducaoSerial1Click(TObject*)
{
    mostraLeituraMemoriaFiscal("Leitura da Memória Fiscal por Redução pela Serial", Faixa::Reducoes);
}

void TPrincipal::ReduoZ1Click(TObject*)
{
    MostraResultado(Tarvonix_FI_ReducaoZ("", ""), "Redução Z", "", "");
}

void TPrincipal::MapaResumo1Click(TObject*)
{
    MostraResultado(Tarvonix_FI_MapaResumo(), "Mapa Resumo", "", "");
}

void TPrincipal::RelatrioTipo60Analtico1Click(TObject*)
{
    MostraResultado(Tarvonix_FI_RelatorioTipo60Analitico(), "Relatório Tipo 60 Analítico", "", "");
}

void TPrincipal::RelatrioTipo60Mestre1Click(TObject*)
{
    MostraResultado(Tarvonix_FI_RelatorioTipo60Mestre(), "Relatório Tipo 60 Mestre", "", "");
}

void TPrincipal::AberturadoDia1Click(TObject*)
{
    // The first argument travels as text with a decimal comma and is the same on each click.
    MostraResultado(Tarvonix_FI_AberturaDoDia("10,00", ""), "Abertura do Dia", "", "");
}

void TPrincipal::FechamentodoDia1Click(TObject*)
{
    MostraResultado(Tarvonix_FI_FechamentoDoDia(), "Fechamento do Dia", "", "");
}

// ---------------------------------------------------------------- Inicialização

namespace {

// The value input and naming dialogs each serve several commands: a command
// writes the dialog's caption, the label of its field and the field's
// default, in that order, then shows it.
void mostraConfigurado(TForm* dialogo, TLabel* rotulo, TEdit* campo, const QString& caption, const QString& textoRotulo,
                       const QString& valor)
{
    dialogo->SetCaption(caption);
    rotulo->SetCaption(textoRotulo);
    campo->SetText(valor);
    dialogo->ShowModal();
}

} // namespace

void TPrincipal::AlteraSmbolodaMoeda1Click(TObject*)
{
    mostraConfigurado(Inicializacao, Inicializacao->Label1, Inicializacao->Edit1, "Alteração do Símbolo da Moeda",
                      "Símbolo da Moeda:", " R");
}

void TPrincipal::ProgramaEspaoEntreLinhas1Click(TObject*)
{
    mostraConfigurado(Inicializacao, Inicializacao->Label1, Inicializacao->Edit1, "Programação de Espaço Entre Linhas",
                      "Número de Espaços:", "0");
}

void TPrincipal::ProgramaLinhasEntreCupons1Click(TObject*)
{
    mostraConfigurado(Inicializacao, Inicializacao->Label1, Inicializacao->Edit1, "Programação de Linhas Entre Cupons",
                      "Número de Linhas:", "8");
}

// The index field is left as the operator last typed it.
void TPrincipal::NomeiaDepartamento1Click(TObject*)
{
    mostraConfigurado(NomeiaTotDepto, NomeiaTotDepto->Label2, NomeiaTotDepto->Edit2, "Nomeia Departamento",
                      "Departamento:", "Calcados");
}

void TPrincipal::NomeiaTotnaoSujeitoICMS1Click(TObject*)
{
    // Same instance as in NomeiaDepartamento1Click. Only Label2 and Edit2 are rewritten, so an
    // index typed while naming a department is still there when this command opens the dialog.
    mostraConfigurado(NomeiaTotDepto, NomeiaTotDepto->Label2, NomeiaTotDepto->Edit2,
                      "Nomeia Totalizador não Sujeito ao ICMS", "Totalizador:", "Recebimentos");
}

void TPrincipal::ProgramaAlquota1Click(TObject*)
{
    ProgAliquotas->ShowModal();
}

void TPrincipal::ProgForcaImpactoAgulhas1Click(TObject*)
{
    ForcaImpactoAgulha->ShowModal();
}

void TPrincipal::AtivaDesativaHorriodeVero1Click(TObject*)
{
    MostraResultado(Tarvonix_FI_ProgramaHorarioVerao(), "Horário de Verão", "", "");
}

void TPrincipal::ProgramaArredondamento1Click(TObject*)
{
    MostraResultado(Tarvonix_FI_ProgramaArredondamento(), "Programa Arredondamento", "", "");
}

void TPrincipal::ProgramaTruncamento1Click(TObject*)
{
    MostraResultado(Tarvonix_FI_ProgramaTruncamento(), "Programa Truncamento", "", "");
}

void TPrincipal::ResetaImpressora1Click(TObject*)
{
    MostraResultado(Tarvonix_FI_ResetaImpressora(), "Reset da Impressora", "", "");
}

// ---------------------------------------------------------------- Informações da Impressora

template <int32_t (*Consulta)(char*)>
void TPrincipal::consultaTexto(const QString& titulo, const QString& rotulo)
{
    constexpr std::size_t size = answerSize<Consulta>();
    static_assert(size > 0, "a text answer that OndrixalAnswers.h does not hold");
    char resposta[size] = {};
    const int32_t retorno = Consulta(resposta);
    MostraResultado(retorno, titulo, rotulo, FromDriverText(resposta, size));
}

void TPrincipal::AliquotasCadastradas1Click(TObject*)
{
    consultaTexto<Tarvonix_FI_RetornoAliquotas>("Programa Arredondamento", "Alíquotas: ");
}

void TPrincipal::AliquotasISS1Click(TObject*)
{
    consultaTexto<Tarvonix_FI_VerificaAliquotasIss>(kInformacoes, "Alíquotas de ISS: ");
}

void TPrincipal::Cancelamentos1Click(TObject*)
{
    consultaTexto<Tarvonix_FI_Cancelamentos>(kInformacoes, "Cancelamentos: ");
}

void TPrincipal::DadosReducaoZ1Click(TObject*)
{
    consultaTexto<Tarvonix_FI_DadosUltimaReducao>(kInformacoes, "DadosReducao: ");
}

void TPrincipal::DataHoraImpressora1Click(TObject*)
{
    char data[answerSize<Tarvonix_FI_DataHoraImpressora>("data")] = {};
    char hora[answerSize<Tarvonix_FI_DataHoraImpressora>("hora")] = {};
    const int32_t retorno = Tarvonix_FI_DataHoraImpressora(data, hora);
    const QString valor = "Data: " + pares(data, '/') + "  Hora: " + pares(hora, ':');
    MostraResultado(retorno, kInformacoes, "", valor);
}

void TPrincipal::DataMovimento1Click(TObject*)
{
    char data[answerSize<Tarvonix_FI_DataMovimento>()] = {};
    const int32_t retorno = Tarvonix_FI_DataMovimento(data);
    MostraResultado(retorno, kInformacoes, "Data do Movimento: ", pares(data, '/'));
}

void TPrincipal::Departamento1Click(TObject*)
{
    consultaTexto<Tarvonix_FI_VerificaDepartamentos>(kInformacoes, "Departamentos: ");
}

void TPrincipal::Descontos1Click(TObject*)
{
    consultaTexto<Tarvonix_FI_Descontos>(kInformacoes, "Descontos: ");
}

void TPrincipal::FlagsFiscais1Click(TObject*)
{
    // Starts at 0, which flagsFiscais would turn into "OK". A failed call can't show that by
    // mistake, because MostraResultado leaves before using the text when the code is not 1.
    int32_t flag = 0;
    const int32_t retorno = Tarvonix_FI_FlagsFiscais(&flag);
    MostraResultado(retorno, kInformacoes, "Flags Fiscais: ", flagsFiscais(flag));
}

void TPrincipal::FormasPagamento1Click(TObject*)
{
    consultaTexto<Tarvonix_FI_VerificaFormasPagamento>(kInformacoes, "Formas de Pagto: ");
}

void TPrincipal::GrandeTotal1Click(TObject*)
{
    consultaTexto<Tarvonix_FI_GrandeTotal>(kInformacoes, "Grande Total: ");
}

void TPrincipal::NCuponsCancelados1Click(TObject*)
{
    consultaTexto<Tarvonix_FI_NumeroCuponsCancelados>(kInformacoes, "Nº de Cupons Cancelados: ");
}

void TPrincipal::NReducoesZ1Click(TObject*)
{
    consultaTexto<Tarvonix_FI_NumeroReducoes>(kInformacoes, "Nº de Reduções: ");
}

void TPrincipal::NSerie1Click(TObject*)
{
    consultaTexto<Tarvonix_FI_NumeroSerie>(kInformacoes, "Nº de Série: ");
}

void TPrincipal::NCupom1Click(TObject*)
{
    consultaTexto<Tarvonix_FI_NumeroCupom>(kInformacoes, "Nº do Cupom: ");
}

void TPrincipal::NUltimoItemVendido1Click(TObject*)
{
    consultaTexto<Tarvonix_FI_UltimoItemVendido>(kInformacoes, "Último Item Vendido: ");
}

void TPrincipal::LeituraRecebimentos1Click(TObject*)
{
    consultaTexto<Tarvonix_FI_VerificaRecebimentoNaoFiscal>(kInformacoes, "Recebimentos: ");
}

void TPrincipal::SubTotaCupom1Click(TObject*)
{
    consultaTexto<Tarvonix_FI_SubTotal>(kInformacoes, "Sub Total: ");
}

void TPrincipal::TotalizadoresParciais1Click(TObject*)
{
    consultaTexto<Tarvonix_FI_VerificaTotalizadoresParciais>(kInformacoes, "Totalizadores Parciais: ");
}

void TPrincipal::LeituraIndiceAliquotasISS1Click(TObject*)
{
    consultaTexto<Tarvonix_FI_VerificaIndiceAliquotasIss>(kInformacoes, "Índice das alíquotas de ISS: ");
}

void TPrincipal::ImprimeConfigImpressora1Click(TObject*)
{
    // Hands back nothing but its return code, so no buffer is needed, and success without status
    // bits shows no box.
    MostraResultado(Tarvonix_FI_ImprimeConfiguracoesImpressora(), kInformacoes, "", "");
}

void TPrincipal::ImprimeDepartamentos1Click(TObject*)
{
    MostraResultado(Tarvonix_FI_ImprimeDepartamentos(), kInformacoes, "", "");
}

// ---------------------------------------------------------------- Gaveta de Dinheiro

void TPrincipal::AcionaGaveta1Click(TObject*)
{
    MostraResultado(Tarvonix_FI_AcionaGaveta(), "Abertura da Gaveta", "", "");
}

void TPrincipal::VerificaEstadoGaveta1Click(TObject*)
{
    // The type has to match the pointer the driver function takes, 16 bits here against the 32 of
    // the fiscal flags. The starting 0 would read as closed, but it is shown only if the call
    // returned 1.
    int16_t estado = 0;
    const int32_t retorno = Tarvonix_FI_VerificaEstadoGaveta(&estado);
    // Only 0 counts as closed; any other value, negative ones included, reads as open.
    MostraResultado(retorno, "Estado da Gaveta", "", estado == 0 ? "Fechada" : "Aberta");
}

// ---------------------------------------------------------------- Cheque

void TPrincipal::ImprimeCheque1Click(TObject*)
{
    ImpressaoCheques->ShowModal();
}

namespace {

// The currency name dialog serves the singular and the plural: a command
// writes the caption, the name's length limit, the default name and the
// label, in that order, then shows it.
void mostraProgramacaoMoedas(const QString& caption, int tamanho, const QString& nome, const QString& rotulo)
{
    ProgramacaoMoedas->SetCaption(caption);
    // The limit is set again on each opening, since one field serves both names, and before the
    // text, so that the default is written under the limit of this command and not under the one
    // the previous command left.
    ProgramacaoMoedas->Edit1->SetMaxLength(tamanho);
    ProgramacaoMoedas->Edit1->SetText(nome);
    ProgramacaoMoedas->Label1->SetCaption(rotulo);
    ProgramacaoMoedas->ShowModal();
}

} // namespace

void TPrincipal::ProgramaMoedaSingular1Click(TObject*)
{
    // The default has to fit the limit passed with it; "Real" takes 4 of the 19 characters.
    mostraProgramacaoMoedas("Programação da Moeda no Singular", 19, "Real", "Nome da Moeda no Singular:");
}

void TPrincipal::ProgramaMoedaPlural1Click(TObject*)
{
    // The plural may be three characters longer than the singular. Without its own limit, a dialog
    // last opened for the singular would still stop at 19.
    mostraProgramacaoMoedas("Programação da Moeda no Plural", 22, "Reais", "Nome da Moeda no Plural:");
}

void TPrincipal::IncluiCidadeFavorecido1Click(TObject*)
{
    InclusaoCidadeFavorecido->ShowModal();
}

void TPrincipal::CancelaImpressaoCheque1Click(TObject*)
{
    MostraResultado(Tarvonix_FI_CancelaImpressaoCheque(), "Cancelamento da Impressão do Cheque", "", "");
}

void TPrincipal::StatusCheque1Click(TObject*)
{
    // Starts at 0, a value that statusCheque puts under its default text, so the variable is
    // defined even if the driver does not write it.
    int16_t status = 0;
    const int32_t retorno = Tarvonix_FI_VerificaStatusCheque(&status);
    // Label and value are joined in the report: a status of 3 is shown as "Status: 3 - Cheque
    // posicionado."
    MostraResultado(retorno, "Status do Cheque", "Status: ", statusCheque(status));
}

// ---------------------------------------------------------------- Restaurante

// Registering and cancelling share one dialog: the caption written here picks
// the operation, afresh on every opening.
void TPrincipal::RegistraVenda1Click(TObject*)
{
    RegistroVenda->SetCaption("Registro de Venda");
    RegistroVenda->ShowModal();
}

void TPrincipal::CancelaVenda1Click(TObject*)
{
    // Changes nothing but the caption. The fields are not cleared here, so this command opens the
    // same instance that the sale command shows, with no reset in between.
    RegistroVenda->SetCaption("Cancelamento de Venda");
    RegistroVenda->ShowModal();
}

void TPrincipal::ConferenciaMesa1Click(TObject*)
{
    ConferenciaMesas->ShowModal();
}

void TPrincipal::TransferenciaItens1Click(TObject*)
{
    TransferenciaItens->ShowModal();
}

void TPrincipal::TransferenciaMesa1Click(TObject*)
{
    TransferenciaMesas->ShowModal();
}

void TPrincipal::AbreCupom2Click(TObject*)
{
    // Unlike AbreCupom1Click, which calls the driver at once, this command goes through a dialog.
    AberturaCupomRestaurante->ShowModal();
}

void TPrincipal::IniciaFechamentoCupomRest1Click(TObject*)
{
    InicioFechamentoCupom->ShowModal();
}

void TPrincipal::EfetuaFormaPagamentoRest1Click(TObject*)
{
    EfetuaFormaPagto->ShowModal();
}

void TPrincipal::TerminaFechamentodoCupomRest1Click(TObject*)
{
    TerminaFechamento->ShowModal();
}

void TPrincipal::FechaCupomcomContaDividida1Click(TObject*)
{
    FechamentoContaDividida->ShowModal();
}

void TPrincipal::FechaCupomResumidoRest1Click(TObject*)
{
    FechaCupomResumido1->ShowModal();
}

void TPrincipal::RelatorioMesasAbertas1Click(TObject*)
{
    // Opens a dialog, whereas the serial variant at the end of this section goes straight to the
    // driver.
    RelatorioMesasAbertas->ShowModal();
}

void TPrincipal::LeituraRegistrosVendasSerial1Click(TObject*)
{
    RegistroVendaSerial->ShowModal();
}

void TPrincipal::CancelaCupomRest2Click(TObject*)
{
    // Makes the same driver call as CancelaCupom1Click; only the title of the report differs. A
    // change in how a coupon is cancelled has to be made in both handlers.
    MostraResultado(Tarvonix_FI_CancelaCupom(), "Cancelamento do Cupom", "", "");
}

void TPrincipal::ImprimeCardapio1Click(TObject*)
{
    // The Tarvonix_FIR_ calls report through MostraResultado like the others, so their codes are
    // read with the same table: 1 is success, and the printer status is then queried with the same
    // function.
    MostraResultado(Tarvonix_FIR_ImprimeCardapio(), "Impressão do Cardápio", "", "");
}

void TPrincipal::LeituraCardapioSerial1Click(TObject*)
{
    // The call takes no arguments and fills no buffer, so the box can tell the outcome but not
    // what was read.
    MostraResultado(Tarvonix_FIR_CardapioPelaSerial(), "Leitura do Cardápio pela Serial", "", "");
}

void TPrincipal::RelatorioSerialMesasAbertas1Click(TObject*)
{
    MostraResultado(Tarvonix_FIR_RelatorioMesasAbertasSerial(), "Relatório pela Serial de Mesas Abertas", "", "");
}
