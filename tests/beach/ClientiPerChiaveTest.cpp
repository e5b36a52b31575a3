// The customers of a room booking and of a beach booking, each a set of rows of their booking's
// declared record, saved by their keys.
#include "beach/PrenotazioneSpiaggiaTestArchive.h"

#include "beach/RecordPrenotazioneSpiaggia.h"
#include "bookings/RecordPrenotazione.h"

#include "shared/RegistrazioneRecord.h"

#include "db/Database.h"

namespace vm::beach::test {

namespace {

using shared::RigaRecord;

class ClientiPerChiave : public SpiaggiaRulesTest
{
};

// A line changed is edited in its row, one taken out deleted, one added added with the booking's
// key; a line another workstation added meanwhile stays, and other bookings' lines are left alone.
TEST_F(ClientiPerChiave, TheBookingsLinesAreStoredByTheirKeys)
{
    // The same scenario runs on both kinds of booking. Each entry names the booking table, its
    // customer table, the declared record and the position of the customers among the parts of
    // that record.
    const struct {
        const char *prenotazioni;
        const char *clienti;
        const shared::RecordDichiarato &record;
        int parte;
    } tabelle[] = {{"TabellaPrenotazioni", "TabellaAnagraficheAssociatePrenotazioni", bookings::RecordPrenotazione::dichiarato(),
                    bookings::RecordPrenotazione::Anagrafiche},
                   {"TabellaPrenotazioniSpiaggia", "TabellaAnagraficheAssociatePrenotazioniSpiaggia", RecordPrenotazioneSpiaggia::dichiarato(),
                    RecordPrenotazioneSpiaggia::Clienti}};
    for (const auto &t : tabelle) {
        SCOPED_TRACE(t.clienti);
        const QString clienti = QString::fromLatin1(t.clienti);
        const std::int32_t p = archivio.riga(QString::fromLatin1(t.prenotazioni), {{"NumeroPrenotazione", 7}});
        const std::int32_t anna = archivio.riga(clienti, {{"IndicePrenotazioneAssociata", p}, {"RagSociale", QStringLiteral("Anna")}, {"IndiceRiga", 1}});
        const std::int32_t vecchio =
            archivio.riga(clienti, {{"IndicePrenotazioneAssociata", p}, {"RagSociale", QStringLiteral("vecchio")}, {"IndiceRiga", 2}});
        // A line under a different booking key, as a control: it must come out of the save
        // unchanged.
        archivio.riga(clienti, {{"IndicePrenotazioneAssociata", p + 100}, {"RagSociale", QStringLiteral("altra")}});
        const db::Database db = archivio.db();
        // Read before Carla is inserted below, so the snapshot holds just Anna and vecchio. Read
        // after her, it would hold three rows, and her absence from the form would then look like
        // a removal.
        const shared::RecordLetto letto = shared::RecordLetto::leggi(db, t.record, p);
        archivio.riga(clienti, {{"IndicePrenotazioneAssociata", p}, {"RagSociale", QStringLiteral("Carla")}, {"IndiceRiga", 3}});

        shared::RecordDelForm form;
        // The loaded and the current heading are the same, so the form brings changes to the
        // customers alone.
        form.testataCaricata = form.testata = letto.testata();
        form.parti.resize(t.record.parti().size());
        shared::ParteDelForm &righe = form.parti[size_t(t.parte)];
        righe.registrata = true;
        righe.caricate = letto.righe(t.parte);
        ASSERT_EQ(righe.caricate.size(), 2);
        ASSERT_EQ(righe.caricate[1].chiave(), vecchio);
        // The kept row is a copy of the loaded one and so has its key, which makes it an edit. The
        // key of vecchio is among the loaded rows but not here, which makes it a deletion.
        righe.adesso = {righe.caricate[0]};
        righe.adesso[0].imposta(QStringLiteral("Telefono"), QStringLiteral("333"));
        // Built from the part's declaration and without a key, so it is stored as a new row. It
        // takes the IndiceRiga 2 that vecchio had.
        RigaRecord bruno(t.record.parti()[size_t(t.parte)]);
        bruno.imposta(QStringLiteral("RagSociale"), QStringLiteral("Bruno"))
            .imposta(QStringLiteral("Telefono"), QStringLiteral("tel Bruno"))
            .imposta(QStringLiteral("IndiceRiga"), 2);
        righe.adesso << bruno;
        {
            // The test opens the transaction around the save and commits it itself; the block ends
            // it before the table is read back.
            db::Transaction scrittura(db);
            EXPECT_TRUE(shared::RegistrazioneRecord::registra(db, t.record, letto, form, {}).registrato);
            scrittura.commit();
        }
        // Subtracting p makes the expected text independent of the actual keys: 0 is this booking,
        // 100 the control. The last column is 1 just for the row that still has Anna's original
        // key, which tells an edit in place from a deletion followed by an insertion.
        EXPECT_EQ(archivio.righe(QStringLiteral("SELECT IndicePrenotazioneAssociata - %2, IndiceRiga, RagSociale, Telefono, Indice = %3 FROM %1"
                                                " ORDER BY IndicePrenotazioneAssociata, IndiceRiga")
                                     .arg(clienti)
                                     .arg(p)
                                     .arg(anna)),
                  (QStringList{QStringLiteral("0|1|Anna|333|1"), QStringLiteral("0|2|Bruno|tel Bruno|0"), QStringLiteral("0|3|Carla||0"),
                               QStringLiteral("100||altra||0")}));
    }
}

} // namespace

} // namespace vm::beach::test
