// A second workstation for the bookings' race test (support/GaraPostazione.h): it stores, round
// after round, a new booking of the round's room at the same moment as its peer.
//
//   bookings_save_worker <archive> <sync folder> <worker 1|2> <rounds>

#include "../../support/GaraPostazione.h"
#include "NomeEsitoRegistrazione.h"

#include "bookings/RegistrazionePrenotazione.h"
#include "bookings/ServiziSky.h"

#include <QCoreApplication>

using namespace vm;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    test::GaraPostazione gara(app.arguments());
    bookings::ServiziSky sky;
    bookings::RegistrazionePrenotazione registrazione(gara.stato, gara.errori, sky);
    const int io = gara.io;
    return gara.corri([&](int giro) {
        bookings::SchedaPrenotazione s;
        s.testata.numeroPrenotazione = QString::number(io * 1000 + giro);
        s.testata.dataPrenotazione = QStringLiteral("15/07/2025");
        // The two stays share the night of 04/08.
        s.camere.inserisci(0, {QString(), QStringLiteral("R%1").arg(giro), QStringLiteral("DBL"),
                               io == 1 ? QStringLiteral("01/08/2025") : QStringLiteral("04/08/2025"),
                               io == 1 ? QStringLiteral("05/08/2025") : QStringLiteral("08/08/2025"), QStringLiteral("100")});
        s.anagrafiche.aggiungiVuota();
        return QString::fromLatin1(test::nomeEsitoRegistrazione(registrazione.registra(s, false).esito));
    });
}
