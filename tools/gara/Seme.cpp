/*
 * Makes the archive the race starts from, with its booking registered through the same
 * RegistrazionePrenotazione the savers use. The archive is created first, the program's state is
 * then pointed at it, and a form with two rooms and two guests is filled and saved. An empty path
 * returned means failure, with the reason in errore.
 */
#include "tools/gara/Seme.h"

#include "tools/gara/Scena.h"

#include "archive/ArchiveBuilder.h"
#include "bookings/RegistrazionePrenotazione.h"
#include "bookings/ServiziSky.h"

#include "shared/Avvisi.h"
#include "shared/GestoreErrori.h"

#include <QDir>

namespace vm::gara {

namespace {

// Answers every question with no and keeps the messages, so that nothing waits for an operator and
// a failed registration can be explained in errore.
class AvvisiDelSeme : public shared::Avvisi
{
public:
    void messaggio(const QString &testo, Icona, const QString &) override { detti << testo; }
    bool conferma(const QString &, Icona, const QString &) override { return false; }
    void occupato() override {}
    QStringList detti;
};

} // namespace

QString preparaArchivio(const QString &cartella, QString &errore)
{
    const QString archivio = QDir(cartella).filePath(QStringLiteral("Archivio.mdb"));
    if (!archive::ArchiveBuilder({archivio, QString(), QString(), QString()}).run().succeeded()) {
        errore = QStringLiteral("l'archivio non è stato creato");
        return {};
    }
    shared::StatoGlobale stato;
    Scena::prepara(stato, archivio);
    AvvisiDelSeme avvisi;
    shared::GestoreErrori errori(stato, avvisi);
    bookings::ServiziSky sky;

    bookings::SchedaPrenotazione s;
    // Scena::prenotazione looks the booking up by this number.
    s.testata.numeroPrenotazione = QString::number(Scena::Numero);
    s.testata.dataPrenotazione = QStringLiteral("15/07/2025");
    const QString prezzi[2] = {QStringLiteral("1.000,00"), QStringLiteral("800,00")};
    const QString ospiti[2] = {QStringLiteral("Rossi Anna"), QStringLiteral("Bianchi Luca")};
    for (int r = 0; r < 2; ++r) {
        s.camere.inserisci(0, {QString(), Scena::camera(r), QStringLiteral("DBL"), Scena::arrivo().toDateText(),
                               Scena::partenza().toDateText(), prezzi[r], QStringLiteral("10")});
        // One row is added per turn before its cells are set, so r is the new guest's row. The
        // same Scena::camera(r) ties guest 0 to room 101 and guest 1 to room 102.
        s.anagrafiche.righe().aggiungi();
        s.anagrafiche.righe().setCella(r, bookings::MappaAnagrafiche::RagSociale, ospiti[r]);
        s.anagrafiche.righe().setCella(r, bookings::MappaAnagrafiche::NroCameraCliente, Scena::camera(r));
    }
    const auto esito = bookings::RegistrazionePrenotazione(stato, errori, sky).registra(s, false);
    if (esito.esito != bookings::RegistrazionePrenotazione::Esito::Registrata) {
        errore = QStringLiteral("la prenotazione non è stata registrata: ") + avvisi.detti.join(u' ');
        return {};
    }
    return archivio;
}

} // namespace vm::gara
