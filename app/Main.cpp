#include "Main.h"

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

#include "gui/Forms.h"

void CreateForms(TApplication& application)
{
    // Can precede the dialogs because its constructor only builds the window and binds the
    // handlers; the dialog pointers are read at click time, not here.
    application.CreateForm(Principal);

    // Cupom Fiscal dialogs
    application.CreateForm(VendaItem);
    application.CreateForm(VendaItemDepto);
    application.CreateForm(InicioFechamentoCupom);
    application.CreateForm(EfetuaFormaPagto);
    application.CreateForm(TerminaFechamento);
    application.CreateForm(AumentaDescItem);
    application.CreateForm(EstornoFormaPagto);
    application.CreateForm(UtilizacaoUnidadeMedida);
    application.CreateForm(AbreBilhetePassagem);

    // Operações não Fiscais and Leitura da Memória Fiscal dialogs
    application.CreateForm(RelatorioGerencial1);
    application.CreateForm(RecebimentosNaoFiscais);
    application.CreateForm(AbreCompNaoFiscal);
    application.CreateForm(UsaCompNaoFiscal);
    application.CreateForm(Sangrias);
    application.CreateForm(Suprimentos);
    application.CreateForm(LeituraMemoriaFiscal);

    // Inicialização and Cheque dialogs
    application.CreateForm(Inicializacao);
    application.CreateForm(NomeiaTotDepto);
    application.CreateForm(ProgAliquotas);
    application.CreateForm(ForcaImpactoAgulha);
    application.CreateForm(ImpressaoCheques);
    application.CreateForm(ProgramacaoMoedas);
    application.CreateForm(InclusaoCidadeFavorecido);

    // Restaurante dialogs
    application.CreateForm(RegistroVenda);
    application.CreateForm(TransferenciaItens);
    application.CreateForm(ConferenciaMesas);
    application.CreateForm(TransferenciaMesas);
    application.CreateForm(AberturaCupomRestaurante);
    application.CreateForm(FechamentoContaDividida);
    application.CreateForm(FechaCupomResumido1);
    application.CreateForm(RelatorioMesasAbertas);
    application.CreateForm(RegistroVendaSerial);
}

int RunProgram(int& argc, char** argv)
{
    // Stands outside the try so that it is still alive in the handlers, which report through it.
    // An exception from this constructor itself is not caught here.
    TApplication application(argc, argv);
    // A failure to start is shown, then ends the program with a failure code.
    try {
        application.Initialize();
        // A form that throws while being created stops start-up: the forms after it are not
        // created and the loop is not entered.
        CreateForms(application);
        return application.Run();
    } catch (const Exception& exception) {
        // Handlers are tried in order, so this one stays ahead of the std::exception handler to
        // keep its own overload.
        application.ShowException(exception);
    } catch (const std::exception& exception) {
        application.ShowException(exception);
    }
    // Reached only through one of the handlers; a normal end returns the value of Run above.
    return 1;
}
