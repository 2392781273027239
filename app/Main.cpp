/*
 * Starts the program: it builds the application object, creates the forms one after another, hands
 * control to the event loop and turns the outcome into an exit code. The forms are reached through
 * global pointers, which the menu handlers of the main window read when a command is clicked, so
 * creation has to be complete before the loop runs. Failures in any of these steps after the
 * application object exists end in one message and the value 1.
 */
#include "Main.h"

#include "Principal.h"

// Cupom Fiscal dialogs
#include "VendeItem.h"
#include "VendeItemDepto.h"
#include "IniciaFechamentoCupom.h"
#include "EfetuaFormaPagamento.h"
#include "TerminaFechamentoCupom.h"
#include "AumentaDescricaoItem.h"
#include "EstornoFormaPagamento.h"
#include "UnidadeMedida.h"
#include "BilhetePassagen.h"

// Operações não Fiscais and Leitura da Memória Fiscal dialogs
#include "AbreComprovanteNaoFiscal.h"
#include "LeituraMemFiscal.h"
#include "Recebimentos.h"
#include "RelatorioGerencial.h"
#include "Sangria.h"
#include "Suprimento.h"
#include "UsaComprovanteNaoFiscal.h"

// Inicialização and Cheque dialogs
#include "InicializacaoImpressora.h"
#include "NomeiaTotalizadorDepto.h"
#include "ProgramacaoAliquotas.h"
#include "ForcaImpactoAgulhas.h"
#include "ImpressaoCheque.h"
#include "ProgramacaoMoeda.h"
#include "IncluiCidadeFavorecido.h"

// Restaurante dialogs
#include "RegistraVenda.h"
#include "TransferenciaItem.h"
#include "ConferenciaMesa.h"
#include "TransferenciaMesa.h"
#include "AbreCupomRestaurante.h"
#include "ContaDividida.h"
#include "FechaCupomResumido.h"
#include "RelatorioMesaAberta.h"
#include "LeituraRegVendaSerial.h"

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
