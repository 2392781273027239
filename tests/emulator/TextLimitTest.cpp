// Every text limit of the driver's arguments, at its last accepted length and
// its first refused one. Texts are filled with "ç", one Windows-1252 byte that
// is two in UTF-8, so a limit counted in bytes rather than characters shows.
#include "DriverFixture.h"

#include <functional>

namespace ondrixal::test {
namespace {

using TextLimit = DriverTest;

// One row of the table: a text argument of a driver function and the length where it stops being
// accepted. The test builds the texts from `most` and `fill` and hands them to `call`, which puts
// them in the argument under test and keeps every other argument fixed, so a change of answer
// between the two lengths comes from that one text.
struct Limit {
    const char* what;
    // The last accepted length, in characters. Both fills are one byte each, so it is also the
    // byte count of the text handed over: 29 gives texts of 29 and 30 bytes.
    size_t most;
    // The character repeated to make the text: '1' for the three buyer ids, kCedilla in the other
    // rows.
    char fill;
    // Returns the driver's code unchanged. The text belongs to the caller and lives only as long
    // as the call.
    std::function<int32_t(const char*)> call;
};

// Written as an escape because the letter itself in a UTF-8 source would be two bytes and not fit
// one char. Sixteen of them are 16 bytes here but 32 in UTF-8, so a 16-character limit checked on
// converted bytes would refuse a text it should accept.
constexpr char kCedilla = '\xE7';

TEST_F(TextLimit, EachLimitAcceptsItsLengthAndRefusesOneMore)
{
    const Limit limits[] = {
        {"coupon buyer id", 29, '1', [](const char* t) { return Tarvonix_FI_AbreCupom(t); }},
        {"item code", 13, kCedilla,
         [](const char* t) { return Tarvonix_FI_VendeItem(t, "A", "FF", "I", "1", 2, "1,00", "$", "0,00"); }},
        {"item description", 29, kCedilla,
         [](const char* t) { return Tarvonix_FI_VendeItem("1", t, "FF", "I", "1", 2, "1,00", "$", "0,00"); }},
        {"department item code", 49, kCedilla,
         [](const char* t) {
             return Tarvonix_FI_VendeItemDepartamento(t, "A", "FF", "1,00", "1", "0", "0", "01", "UN");
         }},
        {"department item description", 200, kCedilla,
         [](const char* t) {
             return Tarvonix_FI_VendeItemDepartamento("1", t, "FF", "1,00", "1", "0", "0", "01", "UN");
         }},
        {"department item unit", 2, kCedilla,
         [](const char* t) {
             return Tarvonix_FI_VendeItemDepartamento("1", "A", "FF", "1,00", "1", "0", "0", "01", t);
         }},
        {"payment form", 16, kCedilla, [](const char* t) { return Tarvonix_FI_EfetuaFormaPagamento(t, "1,00"); }},
        {"closing message", 400, kCedilla, [](const char* t) { return Tarvonix_FI_TerminaFechamentoCupom(t); }},
        {"summary closing message", 400, kCedilla,
         [](const char* t) { return Tarvonix_FI_FechaCupomResumido("Dinheiro", t); }},
        {"longer item description", 200, kCedilla, [](const char* t) { return Tarvonix_FI_AumentaDescricaoItem(t); }},
        {"payment moved from", 16, kCedilla,
         [](const char* t) { return Tarvonix_FI_EstornoFormasPagamento(t, "Dinheiro", "1,00"); }},
        {"payment moved to", 16, kCedilla,
         [](const char* t) { return Tarvonix_FI_EstornoFormasPagamento("Dinheiro", t, "1,00"); }},
        {"unit of measure", 2, kCedilla, [](const char* t) { return Tarvonix_FI_UsaUnidadeMedida(t); }},
        {"ticket boarding", 40, kCedilla,
         [](const char* t) {
             return Tarvonix_FI_AbreBilhetePassagem("0", "0", t, "B", "", "", "", "", "", "", "", "");
         }},
        {"ticket destination", 40, kCedilla,
         [](const char* t) {
             return Tarvonix_FI_AbreBilhetePassagem("0", "0", "A", t, "", "", "", "", "", "", "", "");
         }},
        {"ticket line", 40, kCedilla,
         [](const char* t) {
             return Tarvonix_FI_AbreBilhetePassagem("0", "0", "A", "B", t, "", "", "", "", "", "", "");
         }},
        {"ticket prefix", 40, kCedilla,
         [](const char* t) {
             return Tarvonix_FI_AbreBilhetePassagem("0", "0", "A", "B", "", t, "", "", "", "", "", "");
         }},
        {"ticket agent", 40, kCedilla,
         [](const char* t) {
             return Tarvonix_FI_AbreBilhetePassagem("0", "0", "A", "B", "", "", t, "", "", "", "", "");
         }},
        {"ticket agency", 40, kCedilla,
         [](const char* t) {
             return Tarvonix_FI_AbreBilhetePassagem("0", "0", "A", "B", "", "", "", t, "", "", "", "");
         }},
        {"ticket seat", 3, kCedilla,
         [](const char* t) {
             return Tarvonix_FI_AbreBilhetePassagem("0", "0", "A", "B", "", "", "", "", "", "", t, "");
         }},
        {"ticket platform", 3, kCedilla,
         [](const char* t) {
             return Tarvonix_FI_AbreBilhetePassagem("0", "0", "A", "B", "", "", "", "", "", "", "", t);
         }},
        {"management report text", 618, kCedilla, [](const char* t) { return Tarvonix_FI_RelatorioGerencial(t); }},
        {"receipt payment form", 16, kCedilla,
         [](const char* t) { return Tarvonix_FI_RecebimentoNaoFiscal("01", t, "1,00"); }},
        {"voucher payment form", 16, kCedilla,
         [](const char* t) { return Tarvonix_FI_AbreComprovanteNaoFiscalVinculado(t, "", ""); }},
        {"voucher text", 618, kCedilla, [](const char* t) { return Tarvonix_FI_UsaComprovanteNaoFiscalVinculado(t); }},
        {"supply payment form", 16, kCedilla, [](const char* t) { return Tarvonix_FI_Suprimento("1,00", t); }},
        {"day's opening payment form", 16, kCedilla,
         [](const char* t) { return Tarvonix_FI_AberturaDoDia("1,00", t); }},
        {"currency symbol", 2, kCedilla, [](const char* t) { return Tarvonix_FI_AlteraSimboloMoeda(t); }},
        {"department name", 19, kCedilla, [](const char* t) { return Tarvonix_FI_NomeiaDepartamento(1, t); }},
        {"non-fiscal totaliser name", 19, kCedilla,
         [](const char* t) { return Tarvonix_FI_NomeiaTotalizadorNaoSujeitoIcms(1, t); }},
        {"currency singular", 19, kCedilla, [](const char* t) { return Tarvonix_FI_ProgramaMoedaSingular(t); }},
        {"currency plural", 22, kCedilla, [](const char* t) { return Tarvonix_FI_ProgramaMoedaPlural(t); }},
        {"cheque payee", 45, kCedilla,
         [](const char* t) { return Tarvonix_FI_ImprimeCheque("001", "1,00", t, "", "", ""); }},
        {"cheque city", 27, kCedilla,
         [](const char* t) { return Tarvonix_FI_ImprimeCheque("001", "1,00", "", t, "", ""); }},
        {"cheque message", 240, kCedilla,
         [](const char* t) { return Tarvonix_FI_ImprimeCheque("001", "1,00", "", "", "", t); }},
        {"stored city", 27, kCedilla, [](const char* t) { return Tarvonix_FI_IncluiCidadeFavorecido(t, ""); }},
        {"stored payee", 45, kCedilla, [](const char* t) { return Tarvonix_FI_IncluiCidadeFavorecido("", t); }},
        {"table item code", 14, kCedilla,
         [](const char* t) { return Tarvonix_FIR_RegistraVenda("1", t, "A", "FF", "1", "1,00", "A", "0,00"); }},
        {"table item description", 17, kCedilla,
         [](const char* t) { return Tarvonix_FIR_RegistraVenda("1", "1", t, "FF", "1", "1,00", "A", "0,00"); }},
        {"table coupon buyer id", 29, '1', [](const char* t) { return Tarvonix_FIR_AbreCupomRestaurante("1", t); }},
        {"split account buyer id", 29, '1', [](const char* t) { return Tarvonix_FIR_ContaDividida("1", "", t); }},
    };
    for (const Limit& limit : limits) {
        SCOPED_TRACE(limit.what);
        EXPECT_NE(limit.call(std::string(limit.most, limit.fill).c_str()), -2);
        EXPECT_EQ(limit.call(std::string(limit.most + 1, limit.fill).c_str()), -2);
    }
}

} // namespace
} // namespace ondrixal::test
