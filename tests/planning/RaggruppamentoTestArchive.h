#pragma once

#include "bookings/RigheDocumentoPrenotazione.h"

// Support of the booking grouping's tests: the bookings tests' archive with the two bookings of
// the merge example, 12 (rooms 101 and 102, a deposit, a holder, a discount) and 7 (room 103, an
// extra, two guests, one of them holder, one on a board with a supplement), in July 2025.

#include "bookings/BookingsTestArchive.h"

#include "db/Database.h"

#include <QStringList>

#include <cmath>

namespace vm::planning::test {

using bookings::test::giorno;

class ArchivioRaggruppamento : public bookings::test::ArchivioPrenotazioni
{
public:
    std::int32_t dodici = 0, sette = 0;

    void esempio()
    {
        dodici = prenotazione(12, giorno(1, 6, 2025));
        db().execute(QStringLiteral("UPDATE TabellaPrenotazioni SET Abbuono = 10, NotePrenotazione = 'Gruppo' WHERE Indice = ?"),
                     {dodici});
        rigaCamera(dodici, QStringLiteral("101"), giorno(10, 7, 2025), giorno(14, 7, 2025), 400, 0, 1);
        rigaCamera(dodici, QStringLiteral("102"), giorno(10, 7, 2025), giorno(14, 7, 2025), 300, 0, 2);
        acconto(dodici, 100);
        ospite(dodici, QStringLiteral("Rossi Anna"), 1, 1);
        sette = prenotazione(7, giorno(5, 6, 2025));
        rigaCamera(sette, QStringLiteral("103"), giorno(11, 7, 2025), giorno(13, 7, 2025), 150);
        accessorio(sette, QStringLiteral("Bar"), QStringLiteral("Caffè"), 20, 1);
        ospite(sette, QStringLiteral("Bianchi Bruno"), 1, 1);
        const std::int32_t conTrattamento = ospite(sette, QStringLiteral("Verdi Carla"), 2);
        db().execute(QStringLiteral("UPDATE TabellaAnagraficheAssociatePrenotazioni SET TotalePrezzoTrattamento = 30 WHERE Indice = ?"),
                     {conTrattamento});
    }

    // Every booking's rows, to compare before and after a merge that must change nothing.
    QStringList istantanea() const
    {
        QStringList righe;
        for (const char *sql : {"SELECT * FROM TabellaPrenotazioni ORDER BY Indice", "SELECT * FROM TabellaMovimenti ORDER BY Indice",
                                "SELECT * FROM TabellaAnagraficheAssociatePrenotazioni ORDER BY Indice"})
            for (db::Recordset rs = db().openRecordset(QString::fromLatin1(sql)); !rs.eof(); rs.moveNext()) {
                QStringList valori;
                for (int c = 0; c < rs.fieldCount(); ++c)
                    valori << rs.value(c).toString();
                righe << valori.join(u'|');
            }
        return righe;
    }
};

// What another workstation does to the example's bookings after this one listed them, on a
// connection of its own (booking 20 is another booking it may merge 7 into), and how the merge
// then refuses: its message and the offer to list again.
struct ScritturaAltrove {
    const char *nome;
    void (*fa)(const db::Database &altra, std::int32_t dodici, std::int32_t sette, std::int32_t venti);
    const char *rifiuto;
    const char *ricarica;
    bool ancoraElencate; // 12 and 7 are listed again, open, once the list is read again
    const char *fatturata; // the question the merge then asks before it merges them; nullptr: none
};

// A row added as the program adds it (its key numbered by the archive), on the connection given.
inline void aggiungiRiga(const db::Database &db, const char *tabella, std::initializer_list<std::pair<const char *, db::Value>> valori)
{
    db::Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(QString::fromLatin1(tabella)));
    rs.addNew();
    for (const auto &[campo, valore] : valori)
        rs.setValue(QString::fromLatin1(campo), valore);
    rs.update();
}

// A document made from a booking as the booking's document makes it: its header, its lines, its
// instalment, and the booking referenced to it and, unless it bills deposits only, settled. A
// deposit's line is known by its text, as the engine stores every line without its code.
struct RigaDocumentoEsempio {
    const char *descrizione;
    double importo;
};
inline void documentoDellaPrenotazione(const db::Database &db, std::int32_t prenotazione, const QString &tipo, int numero,
                                       const db::Value &data, const QString &cliente, std::initializer_list<RigaDocumentoEsempio> righe)
{
    double totale = 0;
    bool soloAcconti = true;
    int riga = 0;
    for (const RigaDocumentoEsempio &r : righe) {
        totale += r.importo;
        soloAcconti = soloAcconti && bookings::RigheDocumentoPrenotazione::rigaDiAcconto(QString::fromUtf8(r.descrizione));
        aggiungiRiga(db, "Righe", {{"TipoDoc", tipo}, {"DataDoc", data}, {"NroDoc", numero}, {"RigaDoc", ++riga},
                                   {"CodArt", QString()}, {"Descrizione", QString::fromUtf8(r.descrizione)}, {"Qta", 1.0}, {"Prezzo", r.importo}, {"Iva", 10.0},
                                   {"Totale", r.importo}});
    }
    aggiungiRiga(db, "Testate", {{"TipoDoc", tipo}, {"DataDoc", data}, {"NroDoc", numero}, {"RagSociale", cliente},
                                 {"Imponibile", std::round(totale / 1.1 * 100) / 100}, {"Totale", totale}});
    aggiungiRiga(db, "Pagamenti", {{"TipoDiPagamento", QStringLiteral("DocumentoNew")}, {"TipoDoc", tipo}, {"DataDoc", data},
                                   {"NroDoc", numero}, {"ImportoFattura", totale}, {"ImportoSaldo", 0.0}, {"DesCliente", cliente},
                                   {"Saldato", QStringLiteral("Credito")}});
    db.execute(QStringLiteral("UPDATE TabellaPrenotazioni SET RiferimentoDoc = ?, RiferimentoNumero = ?, RiferimentoData = ?"
                              " WHERE Indice = ?"),
               {tipo, QString::number(numero), data, prenotazione});
    if (!soloAcconti)
        db.execute(QStringLiteral("UPDATE TabellaPrenotazioni SET Saldato = 1 WHERE Indice = ?"), {prenotazione});
}

// Booking 7's closing invoice: Fattura 1 of 15/07/2025, its room 150 and its extra 20.
inline void fatturaDellaSette(const db::Database &db, std::int32_t sette)
{
    documentoDellaPrenotazione(db, sette, QStringLiteral("Fattura"), 1, giorno(15, 7, 2025), QStringLiteral("Bianchi Bruno"),
                               {{"Camera 103 dal 11/07/2025 al 13/07/2025", 150}, {"Caffè", 20}});
}
inline constexpr const char *kDomandaSetteFatturata =
    "Attenzione, la prenotazione N° 7 è già stata fatturata con Fattura n.ro 1 del 15/07/2025: raggrupparla comunque?";

inline void PrintTo(const ScritturaAltrove &caso, std::ostream *os)
{
    *os << caso.nome;
}

inline constexpr const char *kSetteModificata = "Attenzione, la prenotazione N° 7 è stata modificata da un'altra postazione dopo la sua"
                                                " apertura: ricaricarla prima di raggrupparla.";
inline constexpr const char *kSetteCancellata = "Attenzione, la prenotazione N° 7 è stata cancellata da un'altra postazione dopo la sua"
                                                " apertura: ricaricarla prima di raggrupparla.";
inline constexpr const char *kRicaricaSette = "Ricaricare la prenotazione N° 7 dall'archivio? Le modifiche non registrate andranno perse.";

inline const ScritturaAltrove kScrittureAltrove[] = {
    // Booking 7's closing invoice, as the booking's document makes it: the document, its lines and
    // instalment, and the booking referenced to it and settled.
    {"FatturaDiChiusuraDellaSette",
     [](const db::Database &altra, std::int32_t, std::int32_t sette, std::int32_t) { fatturaDellaSette(altra, sette); },
     kSetteModificata, kRicaricaSette, true, kDomandaSetteFatturata},
    {"CameraDellaSetteCambiata",
     [](const db::Database &altra, std::int32_t, std::int32_t sette, std::int32_t) {
         altra.execute(QStringLiteral("UPDATE TabellaMovimenti SET Al = ?, Avere = 225 WHERE IndicePrenotazioneAssociata = ?"
                                      " AND Tipo = 'PrenotazioneCamera'"),
                       {giorno(14, 7, 2025), sette});
     },
     kSetteModificata, kRicaricaSette, true, nullptr},
    {"AddebitoSullaSette",
     [](const db::Database &altra, std::int32_t, std::int32_t sette, std::int32_t) {
         aggiungiRiga(altra, "TabellaMovimenti", {{"IndicePrenotazioneAssociata", sette}, {"Tipo", QStringLiteral("Accessori")},
                                                  {"TipoAccessorio", QStringLiteral("Ristorante")}, {"Descrizione", QStringLiteral("Cena")},
                                                  {"Qta", 1.0}, {"Avere", 35.5}, {"Data", giorno(12, 7, 2025)}});
     },
     kSetteModificata, kRicaricaSette, true, nullptr},
    {"OspiteAggiuntoAllaSette",
     [](const db::Database &altra, std::int32_t, std::int32_t sette, std::int32_t) {
         aggiungiRiga(altra, "TabellaAnagraficheAssociatePrenotazioni", {{"IndicePrenotazioneAssociata", sette},
                                                                         {"RagSociale", QStringLiteral("Neri Dario")},
                                                                         {"IndiceRiga", 3}, {"ClienteIntestatario", 0}});
     },
     kSetteModificata, kRicaricaSette, true, nullptr},
    // The main booking counts as much as the others.
    {"AccontoSullaDodici",
     [](const db::Database &altra, std::int32_t dodici, std::int32_t, std::int32_t) {
         aggiungiRiga(altra, "TabellaMovimenti", {{"IndicePrenotazioneAssociata", dodici}, {"Tipo", QStringLiteral("Acconto")},
                                                  {"Descrizione", QStringLiteral("Acconto")}, {"Dare", 50.0}});
     },
     "Attenzione, la prenotazione N° 12 è stata modificata da un'altra postazione dopo la sua apertura: ricaricarla prima di"
     " raggrupparla.",
     "Ricaricare la prenotazione N° 12 dall'archivio? Le modifiche non registrate andranno perse.", true, nullptr},
    {"EntrambeCambiate",
     [](const db::Database &altra, std::int32_t dodici, std::int32_t sette, std::int32_t) {
         altra.execute(QStringLiteral("UPDATE TabellaPrenotazioni SET Abbuono = 25 WHERE Indice = ?"), {dodici});
         altra.execute(QStringLiteral("UPDATE TabellaMovimenti SET Avere = 24 WHERE IndicePrenotazioneAssociata = ? AND Tipo = 'Accessori'"),
                       {sette});
     },
     "Attenzione, le prenotazioni N° 12 e N° 7 sono state modificate da un'altra postazione dopo la loro apertura: ricaricarle"
     " prima di raggrupparle.",
     "Ricaricare le prenotazioni N° 12 e N° 7 dall'archivio? Le modifiche non registrate andranno perse.", true, nullptr},
    {"SetteCancellata",
     [](const db::Database &altra, std::int32_t, std::int32_t sette, std::int32_t) {
         altra.execute(QStringLiteral("DELETE FROM TabellaMovimenti WHERE IndicePrenotazioneAssociata = ?"), {sette});
         altra.execute(QStringLiteral("DELETE FROM TabellaAnagraficheAssociatePrenotazioni WHERE IndicePrenotazioneAssociata = ?"), {sette});
         altra.execute(QStringLiteral("DELETE FROM TabellaPrenotazioni WHERE Indice = ?"), {sette});
     },
     kSetteCancellata, kRicaricaSette, false, nullptr},
    {"SetteRaggruppataInUnAltra",
     [](const db::Database &altra, std::int32_t, std::int32_t sette, std::int32_t venti) {
         altra.execute(QStringLiteral("UPDATE TabellaMovimenti SET IndicePrenotazioneAssociata = ? WHERE IndicePrenotazioneAssociata = ?"),
                       {venti, sette});
         altra.execute(QStringLiteral("UPDATE TabellaAnagraficheAssociatePrenotazioni SET IndicePrenotazioneAssociata = ?"
                                      " WHERE IndicePrenotazioneAssociata = ?"),
                       {venti, sette});
         altra.execute(QStringLiteral("DELETE FROM TabellaPrenotazioni WHERE Indice = ?"), {sette});
     },
     kSetteCancellata, kRicaricaSette, false, nullptr},
    {"SetteChiusa",
     [](const db::Database &altra, std::int32_t, std::int32_t sette, std::int32_t) {
         altra.execute(QStringLiteral("UPDATE TabellaPrenotazioni SET PrenotazioneChiusa = 1 WHERE Indice = ?"), {sette});
     },
     kSetteModificata, kRicaricaSette, false, nullptr},
};

} // namespace vm::planning::test
