// A second workstation for the beach bookings' race test (support/GaraPostazione.h): it stores,
// round after round, a new booking of the round's place at the same moment as its peer.
//
//   beach_save_worker <archive> <sync folder> <worker 1|2> <rounds>

#include "../../support/GaraPostazione.h"

#include "beach/RegistrazionePrenotazioneSpiaggia.h"

#include <QCoreApplication>

using namespace vm;

namespace {

const char *nomeEsito(beach::RegistrazionePrenotazioneSpiaggia::Esito esito)
{
    using E = beach::RegistrazionePrenotazioneSpiaggia::Esito;
    switch (esito) {
    case E::Registrata: return "Registrata";
    case E::NumeroUsato: return "NumeroUsato";
    case E::PostoImpegnato: return "PostoImpegnato";
    case E::AltraPostazione: return "AltraPostazione";
    case E::NonEseguita: return "NonEseguita";
    }
    return "?";
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    test::GaraPostazione gara(app.arguments());
    gara.stato.configurazione.StagionaleDal = QStringLiteral("01/06");
    gara.stato.configurazione.StagionaleAl = QStringLiteral("15/09");
    beach::RegistrazionePrenotazioneSpiaggia registrazione(gara.stato, gara.errori);
    const int io = gara.io;
    return gara.corri([&](int giro) {
        beach::PrenotazioneSpiaggia p;
        p.testata.numeroPrenotazione = QString::number(io * 1000 + giro);
        p.testata.dataPrenotazione = QStringLiteral("15/07/2025");
        // The two periods share the day 04/08.
        p.posti = {{QStringLiteral("OMB"), QStringLiteral("Ombrellone"), QString::number(giro),
                    io == 1 ? QStringLiteral("01/08/2025") : QStringLiteral("04/08/2025"),
                    io == 1 ? QStringLiteral("04/08/2025") : QStringLiteral("08/08/2025")}};
        p.clienti = {beach::ClienteSpiaggia()};

        return QString::fromLatin1(nomeEsito(registrazione.registra(p, vm::DateTime::fromDate(2025, 7, 15)).esito));
    });
}
