// A second workstation for the halls' race test (support/GaraPostazione.h): it stores, round after
// round, a new booking of the round's hall at the same moment as its peer, for overlapping slots of
// the same day.
//
//   halls_save_worker <archive> <sync folder> <worker 1|2> <rounds>

#include "../../support/GaraPostazione.h"

#include "halls/RegistrazionePrenotazioneSala.h"

#include <QCoreApplication>

using namespace vm;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    test::GaraPostazione gara(app.arguments());
    halls::RegistrazionePrenotazioneSala registrazione(gara.stato, gara.errori, gara.avvisi);
    const int io = gara.io;
    return gara.corri([&](int giro) {
        halls::PrenotazioneSala p;
        p.testata.numeroPrenotazione = QString::number(io * 1000 + giro);
        p.testata.dataPrenotazione = QStringLiteral("15/07/2025");
        p.testata.cliente.ragSociale = QStringLiteral("Cliente %1-%2").arg(io).arg(giro);
        p.testata.cliente.codiceAnagrafica = QString::number(io * 1000 + giro);
        QStringList r(halls::ColonneSale::Colonne);
        r[halls::ColonneSale::IndiceRiga] = QStringLiteral("1");
        r[halls::ColonneSale::CodiceTipologia] = QStringLiteral("S%1").arg(giro);
        r[halls::ColonneSale::Dal] = QStringLiteral("04/08/2025");
        r[halls::ColonneSale::Al] = QStringLiteral("04/08/2025");
        // The two slots share 11.00 to 12.00.
        r[halls::ColonneSale::DaOra] = io == 1 ? QStringLiteral("10.00") : QStringLiteral("11.00");
        r[halls::ColonneSale::AOra] = io == 1 ? QStringLiteral("12.00") : QStringLiteral("13.00");
        p.sale << r;

        const auto esito = registrazione.registra(p, false);
        using E = halls::RegistrazionePrenotazioneSala::Esito;
        return QString::fromLatin1(esito.esito == E::Registrata    ? "Registrata"
                                   : esito.esito == E::NonEseguita ? "NonEseguita"
                                   : esito.rifiuto.messaggio == QString::fromUtf8(halls::RegistrazionePrenotazioneSala::MessaggioPeriodoImpegnato)
                                       ? "SalaImpegnata"
                                       : "Rifiutata");
    });
}
