// The police guest cards: the templates, the persons of a head's party and the selection.
#include "bookings/BookingsTestArchive.h"

#include "bookings/MappaAnagrafiche.h"
#include "bookings/RecordPrenotazione.h"
#include "bookings/RigheAnagrafiche.h"
#include "bookings/SchedeNotifica.h"

#include "shared/RegistrazioneRecord.h"

namespace vm::bookings::test {

namespace {

using M = MappaAnagrafiche;

// Appends a guest whose birth data are fixed, so the text printed for a person varies only by
// name. The head's name ties a member to its party, and a non-empty mark selects the line for
// printing.
void ospite(RigheAnagrafiche &g, const char *ruolo, const char *cognome, const char *nome, const char *capo, const char *segno = "")
{
    QStringList riga(M::Colonne);
    riga[M::TipoDiAlloggiato] = QString::fromUtf8(ruolo);
    riga[M::Cognome] = QString::fromUtf8(cognome);
    riga[M::Nome] = QString::fromUtf8(nome);
    // Surname first, then name: "Rossi" and "Anna" give "Rossi Anna", the very text that members
    // must carry as their head.
    riga[M::RagSociale] = riga[M::Cognome] + u' ' + riga[M::Nome];
    riga[M::CapoGruppoFamiglia] = QString::fromUtf8(capo);
    riga[M::LuogoNascita] = QStringLiteral("Roma");
    riga[M::DataNascita] = QStringLiteral("01/02/2010");
    riga[M::Cittadinanza] = QStringLiteral("ITALIA");
    riga[M::Segno] = QString::fromUtf8(segno);
    g.righe().aggiungi(riga);
}

TEST(SchedeNotifica, AHeadListsTheMembersOfItsPartyInListOrder)
{
    RigheAnagrafiche g;
    ospite(g, "CAPOFAMIGLIA", "Rossi", "Anna", "Rossi Anna", "X");
    ospite(g, "FAMILIARE", "Rossi", "Luca", "Rossi Anna");
    ospite(g, "OSPITE SINGOLO", "Neri", "Ada", "Neri Ada", "X");
    ospite(g, "FAMILIARE", "Rossi", "Eva", "Rossi Anna", "X");
    ospite(g, "CAPOGRUPPO", "Rossi", "Anna", "Rossi Anna"); // a second head of the same name
    // Every person ends with " - ", the last one too, so the expected list is the plain joining of
    // the two texts.
    const QString luca = QStringLiteral("Rossi Luca (Roma 01/02/2010 ITALIA) - ");
    const QString eva = QStringLiteral("Rossi Eva (Roma 01/02/2010 ITALIA) - ");
    EXPECT_EQ(SchedeNotifica::persone(g, 0), luca + eva);
    // The party is found by the head's name alone: this group head gets the family members, and
    // they stand before it in the list.
    EXPECT_EQ(SchedeNotifica::persone(g, 4), luca + eva);
    EXPECT_EQ(SchedeNotifica::persone(g, 1), QString()); // a member
    EXPECT_EQ(SchedeNotifica::persone(g, 2), QString()); // nobody with Neri Ada
    // The result holds positions in the list counted from 0, not database keys, and a marked
    // member is selected just like a head.
    EXPECT_EQ(SchedeNotifica::segnate(g), (QList<int>{0, 2, 3}));
}

TEST(SchedeNotifica, TheSelectionAndTheTemplates)
{
    // Here the numbers are database keys. The spaces at both ends belong to the expected text,
    // while an empty selection gives an empty text without them.
    EXPECT_EQ(SchedeNotifica::formula({101, 105}), QStringLiteral(" {TabellaAnagraficheAssociatePrenotazioni.indice} = 101"
                                                                  " or {TabellaAnagraficheAssociatePrenotazioni.indice} = 105 "));
    EXPECT_EQ(SchedeNotifica::formula({}), QString());
    // The empty choice falls back to the blank single card.
    const std::pair<const char *, const char *> modelli[] = {
        {"Scheda di notifica singola", "SchedaNotificaSingola.rpt"},
        {"Scheda di notifica doppia", "SchedaNotifica.rpt"},
        {"Scheda di notifica compilata singola", "SchedaNotificaCompilataSingola.rpt"},
        {"Scheda di notifica compilata doppia", "SchedaNotificaCompilata.rpt"},
        {"", "SchedaNotificaSingola.rpt"},
    };
    for (const auto &[voce, modello] : modelli)
        EXPECT_EQ(SchedeNotifica::modello(QString::fromUtf8(voce)), QString::fromUtf8(modello)) << voce;
}

class SchedeNotificaTest : public BookingsRulesTest
{
};

// Follows one reading of a booking through a successful write, a change made elsewhere and a
// failed write, checking each time whether the reading still agrees with the archive.
TEST_F(SchedeNotificaTest, TheListsAreWrittenIntoTheSavedRowsInOneOperation)
{
    const std::int32_t p = archivio.prenotazione(1, giorno(1, 7, 2025));
    const std::int32_t anna = archivio.ospite(p, QStringLiteral("Rossi Anna"), 1);
    const std::int32_t luca = archivio.ospite(p, QStringLiteral("Rossi Luca"), 2);
    SchedeNotifica schede(archivio.stato, errori);
    using shared::RegistrazioneRecord;
    const vm::db::Database db = archivio.db();
    // Stands for what the form read when it opened the booking. The writes below receive it so
    // that their own changes do not later look like somebody else's.
    shared::RecordLetto letto = shared::RecordLetto::leggi(db, RecordPrenotazione::dichiarato(), p);
    // The entry with key 0 has no saved row: it is passed over without failing the rest, and its
    // "x" turns up nowhere. An empty list is written like any other text.
    ASSERT_TRUE(schede.ScriviPersoneAssociate({{anna, QStringLiteral("Rossi Luca (Roma 01/02/2010 ITALIA) - ")}, {0, QStringLiteral("x")},
                                               {luca, QString()}},
                                              letto));
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT RagSociale, PersoneAssociate FROM TabellaAnagraficheAssociatePrenotazioni ORDER BY IndiceRiga")),
              (QStringList{"Rossi Anna|Rossi Luca (Roma 01/02/2010 ITALIA) - ", "Rossi Luca|"}));
    // False means that no difference was found.
    EXPECT_FALSE(RegistrazioneRecord::confronta(db, RecordPrenotazione::dichiarato(), letto)) << "the form's reading: the booking as written";

    // A guest changed elsewhere before the print stays to be found by the form's next command.
    db.execute(QStringLiteral("UPDATE TabellaAnagraficheAssociatePrenotazioni SET Telefono = '055 9' WHERE Indice = ?"), {luca});
    // Only the write's own change may enter the reading. Luca's new telephone must stay out of it,
    // which is why the comparison below now reports a difference.
    ASSERT_TRUE(schede.ScriviPersoneAssociate({{anna, QStringLiteral("Rossi Luca - ")}}, letto));
    EXPECT_TRUE(RegistrazioneRecord::confronta(db, RecordPrenotazione::dichiarato(), letto));

    // A failure on the second row leaves the first as it was.
    db.execute(QStringLiteral("UPDATE TabellaAnagraficheAssociatePrenotazioni SET PersoneAssociate = 'Rossi Luca (Roma 01/02/2010 ITALIA) - '"
                              " WHERE Indice = ?"),
               {anna});
    // Read again to take in the telephone and the text just restored; otherwise the last
    // comparison would differ whatever the failed write did.
    letto = shared::RecordLetto::leggi(db, RecordPrenotazione::dichiarato(), p);
    // Anna's row is written first and goes through, then Luca's is refused. RAISE(ABORT) undoes
    // only the statement that failed, so Anna's old text survives only if both updates share one
    // transaction.
    db.execute(QStringLiteral("CREATE TRIGGER guasto BEFORE UPDATE ON TabellaAnagraficheAssociatePrenotazioni"
                              " WHEN NEW.RagSociale = 'Rossi Luca' BEGIN SELECT RAISE(ABORT, 'disco pieno'); END"));
    EXPECT_FALSE(schede.ScriviPersoneAssociate({{anna, QString()}, {luca, QStringLiteral("y")}}, letto));
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT PersoneAssociate FROM TabellaAnagraficheAssociatePrenotazioni WHERE Indice = ?")
                                 .replace(u'?', QString::number(anna))),
              QStringList{QStringLiteral("Rossi Luca (Roma 01/02/2010 ITALIA) - ")});
    EXPECT_FALSE(RegistrazioneRecord::confronta(db, RecordPrenotazione::dichiarato(), letto)) << "the reading as it was";
    // One warning in the whole test, so the two earlier writes raised none. The check also guards
    // the indexing below.
    ASSERT_EQ(avvisi.testi.size(), 1);
    EXPECT_TRUE(avvisi.testi[0].startsWith(QStringLiteral("Attenzione, le schede di notifica non sono state preparate.")));
}

} // namespace

} // namespace vm::bookings::test
