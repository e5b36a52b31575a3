/*
 * Checks two questions asked around saving a booking that may already be invoiced: whether the
 * typed changes touch what the closing document billed, and whether the document named by the
 * booking's reference is a closing one at all. The first compares the edited form with the reading
 * it was loaded from, without storing anything. The second looks up the referenced document's
 * lines in the archive and judges by their descriptions. When there is such a document, its data
 * also fill the warning put to the operator.
 */
#include "bookings/FatturatoPrenotazione.h"

#include "BookingsTestArchive.h"

#include "bookings/MappaAnagrafiche.h"
#include "bookings/RecordPrenotazione.h"

#include <gtest/gtest.h>

#include <functional>

namespace vm::bookings::test {

namespace {

using M = MappaAnagrafiche;

// What a closing document billed, against what a save of the booking changes: the booking as the
// form loaded it (room 101, an extra, a guest), one change typed, as the save reads the two.
class FatturatoDellaPrenotazione : public BookingsLoadSaveTest
{
protected:
    // One room line, one extra and one guest, so that each change can be made on row 0 of its
    // grid. The telephone is filled in so that the case that edits it replaces a real value.
    FatturatoDellaPrenotazione()
    {
        p = archivio.prenotazione(2, giorno(1, 6, 2025));
        archivio.rigaCamera(p, QStringLiteral("101"), giorno(1, 8, 2025), giorno(4, 8, 2025), 300);
        archivio.accessorio(p, QStringLiteral("Bar"), QStringLiteral("Caffè"), 6, 1);
        const std::int32_t ospite = archivio.ospite(p, QStringLiteral("Rossi Anna"), 1, 1);
        archivio.db().execute(QStringLiteral("UPDATE TabellaAnagraficheAssociatePrenotazioni SET Telefono = '055 1', NroCameraCliente = '101'"
                                             " WHERE Indice = ?"),
                              {ospite});
    }

    std::int32_t p = 0;
};

// The function changes the loaded booking in memory only, as typing in the form would; the archive
// stays as the fixture left it.
struct CasoCambio {
    const char *nome;
    std::function<void(SchedaPrenotazione &)> cambia;
    bool fatturato; // the change is one of what the closing document billed
};

TEST_F(FatturatoDellaPrenotazione, OnlyAChangeOfWhatTheClosingDocumentWasMadeFromChangesWhatItBilled)
{
    // The first case changes nothing and guards the comparison itself: if loading and reading back
    // the form altered a value, it would already count as a change. The other false cases edit
    // data that the closing document does not depend on, such as the day of an extra, while its
    // amount does count.
    const CasoCambio casi[] = {
        {"nothing", [](SchedaPrenotazione &) {}, false},
        {"the notes", [](SchedaPrenotazione &s) { s.testata.notePrenotazione = QStringLiteral("Culla"); }, false},
        {"the settled box", [](SchedaPrenotazione &s) { s.testata.saldato = true; }, false},
        {"a guest's telephone", [](SchedaPrenotazione &s) { s.anagrafiche.righe().setCella(0, M::Telefono, QStringLiteral("055 2")); }, false},
        {"an extra's day", [](SchedaPrenotazione &s) { s.accessori.righe().setCella(0, RigheAccessori::Data, QStringLiteral("02/07/2025")); },
         false},
        {"the discount", [](SchedaPrenotazione &s) { s.testata.abbuono = QStringLiteral("10"); }, true},
        {"the price mode",
         [](SchedaPrenotazione &s) {
             // The mode is held in two flags, so both are turned to keep exactly one of them set.
             s.testata.prezziACamera = false;
             s.testata.prezziAPersona = true;
         },
         true},
        {"a room line's departure", [](SchedaPrenotazione &s) { s.camere.righe().setCella(0, RigheCamere::DataPartenza, QStringLiteral("05/08/2025")); },
         true},
        {"a room line's price", [](SchedaPrenotazione &s) { s.camere.righe().setCella(0, RigheCamere::Prezzo, QStringLiteral("280,00")); }, true},
        {"an extra's amount", [](SchedaPrenotazione &s) { s.accessori.righe().setCella(0, RigheAccessori::Prezzo, QStringLiteral("7,00")); },
         true},
        {"an extra taken out", [](SchedaPrenotazione &s) { s.accessori.righe().rimuovi(0); }, true},
        {"the guest's name", [](SchedaPrenotazione &s) { s.anagrafiche.righe().setCella(0, M::RagSociale, QStringLiteral("Rossi Ada")); },
         true},
        {"the guest's departure", [](SchedaPrenotazione &s) { s.anagrafiche.righe().setCella(0, M::DataPartenza, QStringLiteral("03/08/2025")); },
         true},
        {"the guest's board", [](SchedaPrenotazione &s) { s.anagrafiche.righe().setCella(0, M::TotalePrezzoTrattamento, QStringLiteral("50")); },
         true},
        {"a guest added",
         [](SchedaPrenotazione &s) {
             RigheTesto &g = s.anagrafiche.righe();
             g.aggiungi();
             g.setCella(g.righe() - 1, M::RagSociale, QStringLiteral("Verdi Pio"));
         },
         true},
    };
    for (const CasoCambio &c : casi) {
        SCOPED_TRACE(c.nome);
        // Loaded again in each round, because the function below alters it and a change left over
        // would hide the result of the next case.
        SchedaPrenotazione s = lettura().carica(p);
        // The functions write to row 0 of these grids, so a missing row has to stop the test here.
        ASSERT_EQ(s.camere.conteggio(), 1);
        ASSERT_EQ(s.accessori.conteggio(), 1);
        ASSERT_EQ(s.anagrafiche.conteggio(), 1);
        c.cambia(s);
        // The reading kept in s.caricata is not touched by the change, so it stands for the
        // booking as it was before the typing.
        EXPECT_EQ(FatturatoPrenotazione::cambia(RecordPrenotazione::delForm(s, s.caricata)), c.fatturato);
    }
}

// The document the stored reference names bills the stay unless every line of it is a deposit's;
// a reference to no stored document bills nothing (as a charge to the booking finds it too).
TEST_F(FatturatoDellaPrenotazione, TheReferenceNamesAClosingDocumentUnlessItBillsDepositsAlone)
{
    struct Caso {
        const char *nome;
        QStringList righe; // the referenced document's lines
        bool chiusura;
    };
    // A single line that is not a deposit's is enough: the stay with a deposit taken off still
    // counts as a closing document, although its last line reads like a deposit document's. In
    // detail, the lines beginning with " - " belong to the deposits too.
    const Caso casi[] = {
        {"deposits in one line", {QStringLiteral("Acconto Prenotazione N° 2 del 01/06/2025")}, false},
        {"deposits in detail",
         {QStringLiteral("Acconto Prenotazione N° 2 del 01/06/2025"), QStringLiteral(" - 02/06/2025 : Caparra")}, false},
        {"the stay", {QStringLiteral("Camera N°101 DBL Dal 01/08/2025 Al 04/08/2025"), QString(), QString()}, true},
        {"the stay less a deposit", {QStringLiteral("Trattamento: Mezza Pensione"), QString(), QString(),
                                     QStringLiteral("Acconto Prenotazione N° 2 del 01/06/2025")}, true},
        {"no document stored under it", {}, false},
    };
    const vm::db::Database db = archivio.db();
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        db.execute(QStringLiteral("DELETE FROM Righe"));
        db.execute(QStringLiteral("DELETE FROM Testate"));
        // With no lines the header is left out as well, so the reference below points to a
        // document that does not exist.
        if (!c.righe.isEmpty())
            db.execute(QStringLiteral("INSERT INTO Testate (TipoDoc, DataDoc, NroDoc) VALUES ('Fattura', ?, 4)"), {giorno(15, 7, 2025)});
        // Written in every round, even when no document is stored, so the answer depends on what
        // is found under the reference and not on the reference being filled in.
        db.execute(QStringLiteral("UPDATE TabellaPrenotazioni SET RiferimentoDoc = 'Fattura', RiferimentoNumero = '4', RiferimentoData = ?"),
                   {giorno(15, 7, 2025)});
        int n = 0;
        for (const QString &d : c.righe)
            db.execute(QStringLiteral("INSERT INTO Righe (TipoDoc, DataDoc, NroDoc, RigaDoc, Descrizione) VALUES ('Fattura', ?, 4, ?, ?)"),
                       {giorno(15, 7, 2025), ++n, d});
        // Loaded after the reference is written, since chiusura takes the document's type, number
        // and date from this reading.
        const SchedaPrenotazione s = lettura().carica(p);
        const auto documento = FatturatoPrenotazione::chiusura(db, s.caricata.letto.testata());
        ASSERT_EQ(documento.has_value(), c.chiusura);
        if (documento) {
            EXPECT_EQ(FatturatoPrenotazione::domanda(QStringLiteral("2"), *documento),
                      QStringLiteral("Attenzione, la prenotazione N° 2 è già stata fatturata con Fattura n.ro 4 del 15/07/2025: le "
                                     "modifiche non saranno nel documento. Continuare?"));
        }
    }
    // A booking with no reference has to give an empty result too.
    db.execute(QStringLiteral("UPDATE TabellaPrenotazioni SET RiferimentoDoc = NULL, RiferimentoNumero = NULL, RiferimentoData = NULL"));
    EXPECT_FALSE(FatturatoPrenotazione::chiusura(db, lettura().carica(p).caricata.letto.testata())) << "no document made";
}

} // namespace

} // namespace vm::bookings::test
