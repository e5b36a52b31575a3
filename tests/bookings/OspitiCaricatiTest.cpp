// The guest lines of a loaded booking: the texts each stored field shows, the lines the operator
// changes or leaves as loaded, and what the save stores when another workstation wrote a guest
// between the load and the save.
#include "bookings/BookingsTestArchive.h"

#include "bookings/LetturaPrenotazione.h"
#include "bookings/MappaAnagrafiche.h"
#include "bookings/RegistrazionePrenotazione.h"

namespace vm::bookings::test {

namespace {

using M = MappaAnagrafiche;

class OspitiCaricatiTest : public BookingsLoadSaveTest
{
protected:
    // A booking of one room for 01/08-05/08/2025 with three guests, their fields set one kind each.
    std::int32_t conTreOspiti() const
    {
        const std::int32_t p = archivio.prenotazione(5, giorno(3, 5, 2025));
        archivio.rigaCamera(p, QStringLiteral("101"), giorno(1, 8, 2025), giorno(5, 8, 2025), 400);
        for (int g = 1; g <= 3; ++g) {
            const std::int32_t o = archivio.ospite(p, QStringLiteral("Ospite %1").arg(g), g, g == 1 ? 1 : 0);
            archivio.db().execute(QStringLiteral("UPDATE TabellaAnagraficheAssociatePrenotazioni SET DataArrivo = ?, DataPartenza = ?,"
                                                 " NroCameraCliente = '101', PrezzoTrattamento = 20.5, TotalePrezzoTrattamento = 82,"
                                                 " NascitaItalia = ?, Email = NULL WHERE Indice = ?"),
                                  {giorno(1, 8, 2025), giorno(5, 8, 2025), g != 2, o});
        }
        return p;
    }
    QStringList ospitiSalvati() const
    {
        return archivio.righe(QStringLiteral("SELECT IndiceRiga, RagSociale, Nome, Email FROM TabellaAnagraficheAssociatePrenotazioni"
                                             " ORDER BY IndiceRiga"));
    }
};

TEST_F(OspitiCaricatiTest, EachLoadedLineShowsTheTextsOfItsStoredRow)
{
    const std::int32_t p = conTreOspiti();
    const SchedaPrenotazione s = lettura().carica(p);
    const RigheAnagrafiche &ospiti = s.anagrafiche;
    ASSERT_EQ(ospiti.conteggio(), 3);
    struct Caso {
        int riga;
        int colonna;
        QString testo;
    };
    for (const Caso &c : std::vector<Caso>{{0, M::RagSociale, QStringLiteral("Ospite 1")},
                                           {2, M::RagSociale, QStringLiteral("Ospite 3")},
                                           {1, M::DataArrivo, QStringLiteral("01/08/2025")},
                                           {1, M::DataPartenza, QStringLiteral("05/08/2025")},
                                           {0, M::NroCameraCliente, QStringLiteral("101")},
                                           {0, M::PrezzoTrattamento, QStringLiteral("20,5")},
                                           {2, M::TotalePrezzoTrattamento, QStringLiteral("82")},
                                           {0, M::ClienteIntestatario, QStringLiteral("1")},
                                           {1, M::ClienteIntestatario, QStringLiteral("0")},
                                           {0, M::NascitaItalia, QStringLiteral("Vero")},
                                           {1, M::NascitaItalia, QStringLiteral("Falso")},
                                           {1, M::Email, QString()},
                                           {2, M::IndiceRiga, QStringLiteral("3")},
                                           {0, M::Segno, QString()},
                                           {3, M::RagSociale, QString()}}) {
        SCOPED_TRACE(QStringLiteral("riga %1, colonna %2").arg(c.riga).arg(c.colonna).toStdString());
        EXPECT_EQ(ospiti.cella(c.riga, c.colonna), c.testo);
        if (c.riga < ospiti.conteggio()) {
            EXPECT_EQ(ospiti.righe().riga(c.riga).at(c.colonna), c.testo);
        }
    }
    // The lines as texts of their own are the same lines, and a line changed is no longer.
    RigheTesto copiate(M::Colonne);
    for (int r = 0; r < ospiti.conteggio(); ++r)
        copiate.aggiungi(ospiti.righe().riga(r));
    EXPECT_TRUE(copiate == ospiti.righe());
    EXPECT_TRUE(ospiti.righe() == copiate);
    copiate.setCella(1, M::Email, QStringLiteral("x@y.it"));
    EXPECT_FALSE(ospiti.righe() == copiate);
    EXPECT_FALSE(ospiti.righe().stessaRiga(1, copiate, 1));
    EXPECT_TRUE(ospiti.righe().stessaRiga(2, copiate, 2));
    EXPECT_FALSE(ospiti.righe().stessaRiga(0, ospiti.righe(), 1));
}

TEST_F(OspitiCaricatiTest, TheSaveStoresTheLinesChangedAndLeavesAGuestWrittenElsewhereAsItWasWritten)
{
    const std::int32_t p = conTreOspiti();
    SchedaPrenotazione s = lettura().carica(p);
    const QList<std::int32_t> chiavi{std::int32_t(s.anagrafiche.cella(0, M::Indice).toInt()),
                                     std::int32_t(s.anagrafiche.cella(1, M::Indice).toInt())};
    // Another workstation writes the second guest after the load.
    archivio.db().execute(QStringLiteral("UPDATE TabellaAnagraficheAssociatePrenotazioni SET Email = 'altrove@x.it' WHERE Indice = ?"),
                          {chiavi[1]});
    EXPECT_EQ(s.anagrafiche.cella(1, M::Email), QString()); // the form shows what it loaded
    // The operator types a name on the first line; on the third types its name again as it was.
    s.anagrafiche.righe().setCella(0, M::Nome, QStringLiteral("Maria"));
    s.anagrafiche.righe().setCella(2, M::RagSociale, QStringLiteral("Ospite 3"));
    ASSERT_EQ(registra(s), RegistrazionePrenotazione::Esito::Registrata);
    EXPECT_EQ(ospitiSalvati(), (QStringList{QStringLiteral("1|Ospite 1|Maria|"), QStringLiteral("2|Ospite 2||altrove@x.it"),
                                            QStringLiteral("3|Ospite 3||")}));

    // Loaded again, the lines show what is stored, each as a line of texts would.
    const SchedaPrenotazione dopo = lettura().carica(p);
    ASSERT_EQ(dopo.anagrafiche.conteggio(), 3);
    EXPECT_EQ(dopo.anagrafiche.cella(0, M::Nome), QStringLiteral("Maria"));
    EXPECT_EQ(dopo.anagrafiche.cella(1, M::Email), QStringLiteral("altrove@x.it"));
    EXPECT_EQ(dopo.anagrafiche.cella(0, M::Indice).toInt(), chiavi[0]);
    // Two loadings of the same rows are the same lines; the lines loaded before the save are not.
    EXPECT_TRUE(lettura().carica(p).anagrafiche.righe() == dopo.anagrafiche.righe());
    EXPECT_FALSE(dopo.anagrafiche.righe() == s.anagrafiche.righe());
    // Saved again unchanged, nothing moves.
    SchedaPrenotazione ancora = dopo;
    ASSERT_EQ(registra(ancora), RegistrazionePrenotazione::Esito::Registrata);
    EXPECT_EQ(ospitiSalvati(), (QStringList{QStringLiteral("1|Ospite 1|Maria|"), QStringLiteral("2|Ospite 2||altrove@x.it"),
                                            QStringLiteral("3|Ospite 3||")}));
}

// A booking stored as a new one from the lines of one loaded: every line is written whole, those
// left as loaded with the values stored in them.
TEST_F(OspitiCaricatiTest, ABookingStoredAsNewFromALoadedOneHasEveryGuestWhole)
{
    const std::int32_t p = conTreOspiti();
    SchedaPrenotazione s = lettura().carica(p);
    s.testata.indice.clear();
    s.testata.numeroPrenotazione = QStringLiteral("6");
    s.camere.righe().setCella(0, RigheCamere::NroCamera, QStringLiteral("102"));
    s.camere.righe().setCella(0, RigheCamere::Indice, QString());
    ASSERT_EQ(registra(s), RegistrazionePrenotazione::Esito::Registrata);
    const QString ospiti = QStringLiteral("SELECT o.IndiceRiga, o.RagSociale, o.DataArrivo, o.NroCameraCliente, o.PrezzoTrattamento,"
                                          " o.TotalePrezzoTrattamento, o.NascitaItalia, o.ClienteIntestatario"
                                          " FROM TabellaAnagraficheAssociatePrenotazioni o JOIN TabellaPrenotazioni p"
                                          " ON p.Indice = o.IndicePrenotazioneAssociata WHERE p.NumeroPrenotazione = %1 ORDER BY o.IndiceRiga");
    const QStringList primi = archivio.righe(ospiti.arg(5));
    ASSERT_EQ(primi.size(), 3);
    EXPECT_EQ(archivio.righe(ospiti.arg(6)), primi);
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT count(*) FROM TabellaAnagraficheAssociatePrenotazioni WHERE RagSociale IS NULL")), 0);
}

} // namespace

} // namespace vm::bookings::test
