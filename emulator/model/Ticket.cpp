// The passenger ticket: a fiscal coupon whose header carries the journey.
#include "Printer.h"

#include "Text.h"

namespace ondrixal {

void Printer::printJourney(const Journey& j)
{
    const auto emphasis = [&](const std::string& text) { return j.emphasised ? doubleWidth(text) : text; };
    const LocalTime moment = now();
    sheet_.line(emphasis("EMBARQUE: " + j.boarding));
    sheet_.line("DESTINO: " + j.destination);
    sheet_.line("LINHA: " + j.line);
    sheet_.line("PREFIXO: " + j.prefix);
    sheet_.line("AGENTE: " + j.agent);
    sheet_.line("AGÊNCIA: " + j.agency);
    sheet_.line("DATA: " + dateText(j.date != 0 ? j.date : moment.date) +
                "  HORA: " + timeText(j.time >= 0 ? j.time : moment.time));
    sheet_.line(emphasis("POLTRONA: " + j.seat));
    sheet_.line(emphasis("PLATAFORMA: " + j.platform));
    sheet_.rule();
}

Result Printer::openTicket(const Journey& journey)
{
    // A refusal returns before the coupon is started or the journey printed.
    if (Result allowed = fiscalDocumentAllowed(); !allowed.executed())
        return allowed;
    startCoupon("BILHETE DE PASSAGEM", CouponKind::Ticket, "");
    // Must follow startCoupon, as it writes into the open coupon.
    state_.coupon->paidAtEnd = journey.printPaidAtEnd;
    printJourney(journey);
    printItemsHeader();
    return Result::ok();
}

} // namespace ondrixal
