/*
 * Seeds the guests and restaurant bookings that the tests work on and reads single fields back.
 * Constructing the archive puts the proposed meal hours and the restaurant's VAT in the shared
 * configuration; orari() reads the hours from there at each call, so a test that changes the
 * configuration also changes what the next refresh is given. The insert helpers return the index
 * of the new row, which tests keep to update, delete or look up that row later.
 */
#pragma once

// Support of the restaurant tests: the bookings tests' archive (a copy of the model archive with
// the shared state pointed at it, and its builder of bookings and room lines), with the guests of
// the room bookings and the restaurant bookings.

#include "bookings/BookingsTestArchive.h"

#include "restaurant/PrenotazioniAutomatiche.h"

#include <QString>

namespace vm::restaurant::test {

using bookings::test::giorno;

class ArchivioRistorante : public bookings::test::ArchivioPrenotazioni
{
public:
    // Runs after the base class is built, so these values replace whatever it left in the
    // configuration. The tests check the dinner hour on the rows made, so changing it here means
    // changing them too.
    ArchivioRistorante()
    {
        stato.configurazione.OraPropostaColazione = vm::DateTime::fromTime(8, 0);
        stato.configurazione.OraPropostaPranzo = vm::DateTime::fromTime(13, 0);
        stato.configurazione.OraPropostaCena = vm::DateTime::fromTime(20, 30);
        stato.configurazione.IvaRistorante = 10;
    }

    PrenotazioniAutomatiche::OrariPasti orari() const
    {
        const auto &c = stato.configurazione;
        // Filled by position as breakfast, lunch, dinner. All three have the same type, so a swap
        // would compile and give meals the wrong hour.
        return {c.OraPropostaColazione, c.OraPropostaPranzo, c.OraPropostaCena};
    }

    // A guest of a room booking, as the booking form stores it.
    std::int32_t ospitePasti(std::int32_t prenotazione, std::int32_t cliente, const QString &nome, const QString &camera,
                             const vm::DateTime &arrivo, const vm::DateTime &partenza, const QString &trattamento,
                             int arrivato = 1) const
    {
        // The customer number also forms the code: 5 gives C5. An arrived guest gets arrival
        // number 7, any other 0. The row index is 1 for every guest, so two calls with equal
        // arguments store matching rows, as the duplicate guest test needs.
        return riga(QStringLiteral("TabellaAnagraficheAssociatePrenotazioni"), {{"IndicePrenotazioneAssociata", prenotazione},
                                                                                  {"IndiceCliente", cliente},
                                                                                  {"CodiceAnagrafica", QStringLiteral("C%1").arg(cliente)},
                                                                                  {"RagSociale", nome},
                                                                                  {"NroCameraCliente", camera},
                                                                                  {"DataArrivo", arrivo},
                                                                                  {"DataPartenza", partenza},
                                                                                  {"TipoTrattamento", trattamento},
                                                                                  {"NroArrivo", arrivato ? 7 : 0},
                                                                                  {"Arrivato", arrivato},
                                                                                  {"IndiceRiga", 1}});
    }

    // A booking typed in on the restaurant form.
    std::int32_t prenotazioneRistorante(const vm::DateTime &data, const QString &nome, const QString &tipo, double persone,
                                        double prezzo = 0, const db::Value &ora = db::Value(),
                                        const QString &tipoPrenotazione = QStringLiteral("Esterna")) const
    {
        // The links to a guest, a room booking and a movement are not written, which sets the row
        // apart from an automatic meal. Without an hour argument, a null hour is stored.
        return riga(QStringLiteral("TabellaPrenotazioniRistorante"), {{"Data", data},
                                                                        {"IndiceCliente", 0},
                                                                        {"RagSociale", nome},
                                                                        {"NroPersone", persone},
                                                                        {"Ora", ora},
                                                                        {"Tipo", tipo},
                                                                        {"Stato", QString()},
                                                                        {"TipoPrenotazione", tipoPrenotazione},
                                                                        {"Prezzo", prezzo},
                                                                        {"CodiceAnagrafica", QString()},
                                                                        {"NroCamera", QString()}});
    }

    db::Value campoRistorante(std::int32_t indice, const char *campo) const
    {
        // A column name cannot be a bound parameter, so it is put into the SQL text; pass only
        // literal column names. The index is bound.
        return db().scalar(QStringLiteral("SELECT %1 FROM TabellaPrenotazioniRistorante WHERE Indice = ?").arg(QLatin1String(campo)),
                           {indice});
    }
};

} // namespace vm::restaurant::test
