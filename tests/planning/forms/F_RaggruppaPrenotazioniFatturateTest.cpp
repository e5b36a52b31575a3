// The grouping of bookings whose closing document is made: the operator is told of each such
// booking and its document before anything moves; No merges nothing, Yes merges and leaves the
// main booking not settled, so that what was merged is billed.
#include "planning/forms/F_RaggruppaPrenotazioniTest.h"

#include <QPushButton>

namespace vm::planning::test {
namespace {

using ui::Answer;

// What was made from bookings 12 and 7 before the list was read, the question the merge into 12
// then asks (nullptr: none), and booking 12 as stored after it: "Totale|TotaleAcconto|RiferimentoDoc|
// RiferimentoNumero|Saldato".
struct CasoFatturate {
    const char *nome;
    bool dodici;        // 12's closing invoice: Fattura 2 of 14/07/2025, its rooms 400 and 300; 12 settled
    bool sette;         // 7's closing invoice: Fattura 1 of 15/07/2025, its room 150 and its extra 20; 7 settled
    bool accontiDodici; // 12's deposit receipt: Ricevuta Fiscale 3 of 10/07/2025, its deposit 100
    const char *domanda;
    const char *dodiciDopo;
};

void PrintTo(const CasoFatturate &caso, std::ostream *os)
{
    *os << caso.nome;
}

const CasoFatturate kCasiFatturate[] = {
    {"SetteFatturata", false, true, false, kDomandaSetteFatturata, "890|100|||0"},
    {"PrincipaleFatturata", true, false, false,
     "Attenzione, la prenotazione N° 12 è già stata fatturata con Fattura n.ro 2 del 14/07/2025: raggrupparla comunque?",
     "890|100|Fattura|2|0"},
    {"EntrambeFatturate", true, true, false,
     "Attenzione, la prenotazione N° 12 è già stata fatturata con Fattura n.ro 2 del 14/07/2025 e la prenotazione N° 7 con Fattura"
     " n.ro 1 del 15/07/2025: raggrupparle comunque?",
     "890|100|Fattura|2|0"},
    // A deposits' document bills nothing the merge moves: no question.
    {"SoloAccontiDellaPrincipale", false, false, true, nullptr, "890|100|Ricevuta Fiscale|3|0"},
};

void fatturaDellaDodici(const db::Database &db, std::int32_t dodici)
{
    documentoDellaPrenotazione(db, dodici, QStringLiteral("Fattura"), 2, giorno(14, 7, 2025), QStringLiteral("Rossi Anna"),
                               {{"Camera 101 dal 10/07/2025 al 14/07/2025", 400}, {"Camera 102 dal 10/07/2025 al 14/07/2025", 300}});
}

class RaggruppaFatturate : public F_RaggruppaPrenotazioniTest
{
protected:
    // Every booking header as stored, and every line and guest with the booking it is on.
    QStringList prenotazioni() const
    {
        return archivio.righe(QStringLiteral("SELECT NumeroPrenotazione, Totale, TotaleAcconto, COALESCE(RiferimentoDoc, ''),"
                                             " COALESCE(RiferimentoNumero, ''), COALESCE(Saldato, 0) FROM TabellaPrenotazioni"
                                             " ORDER BY Indice"));
    }
    QStringList righeDi(std::int32_t indice) const
    {
        return archivio.righe(QStringLiteral("SELECT Tipo, COALESCE(NroCamera, ''), COALESCE(Descrizione, ''), COALESCE(Avere, 0),"
                                             " COALESCE(Dare, 0) FROM TabellaMovimenti WHERE IndicePrenotazioneAssociata = %1"
                                             " ORDER BY Tipo, NroCamera")
                                  .arg(indice));
    }
    QStringList ospitiDi(std::int32_t indice) const
    {
        return archivio.righe(QStringLiteral("SELECT RagSociale, ClienteIntestatario <> 0 FROM TabellaAnagraficheAssociatePrenotazioni"
                                             " WHERE IndicePrenotazioneAssociata = %1 ORDER BY RagSociale")
                                  .arg(indice));
    }
    QStringList documenti() const
    {
        return archivio.righe(QStringLiteral("SELECT TipoDoc, NroDoc, Totale FROM Testate ORDER BY NroDoc"));
    }
    QStringList segni(const F_RaggruppaPrenotazioni &f) const { return colonna(f, F_RaggruppaPrenotazioni::CSelezione); }

    // Booking 12 holds the three rooms, the extra, the deposit and the three guests, only its own
    // holder still marked; 7 holds nothing and its header is gone.
    void unitaInDodici(const char *dodiciDopo)
    {
        // 400 + 300 + 150 the rooms, 20 the extra, less 12's discount of 10, plus Verdi Carla's board 30.
        EXPECT_EQ(prenotazioni(), QStringList{QStringLiteral("12|") + QString::fromUtf8(dodiciDopo)});
        EXPECT_EQ(righeDi(archivio.dodici), (QStringList{"Accessori||Caffè|20|0", "Acconto||Acconto|0|100",
                                                          "PrenotazioneCamera|101||400|0", "PrenotazioneCamera|102||300|0",
                                                          "PrenotazioneCamera|103||150|0"}));
        EXPECT_EQ(ospitiDi(archivio.dodici), (QStringList{"Bianchi Bruno|0", "Rossi Anna|1", "Verdi Carla|0"}));
        EXPECT_TRUE(righeDi(archivio.sette).isEmpty());
        EXPECT_TRUE(ospitiDi(archivio.sette).isEmpty());
    }
};

class RaggruppaFatturateCasi : public RaggruppaFatturate, public ::testing::WithParamInterface<CasoFatturate>
{
};

// Made before the list was read, so the list shows the bookings as invoiced: asked about, No
// merges nothing and keeps the list and its marks; Yes merges, and 12 keeps its own reference and
// is stored not settled.
TEST_P(RaggruppaFatturateCasi, AnInvoicedBookingIsMergedOnlyWhenTheOperatorAgrees)
{
    const CasoFatturate &caso = GetParam();
    archivio.esempio();
    if (caso.dodici)
        fatturaDellaDodici(archivio.db(), archivio.dodici);
    if (caso.sette)
        fatturaDellaSette(archivio.db(), archivio.sette);
    if (caso.accontiDodici)
        documentoDellaPrenotazione(archivio.db(), archivio.dodici, QStringLiteral("Ricevuta Fiscale"), 3, giorno(10, 7, 2025),
                                   QStringLiteral("Rossi Anna"), {{"Acconto Prenotazione N° 12 del 01/07/2025", 100}});
    const QStringList documentiPrima = documenti();
    F_RaggruppaPrenotazioni &f = apri();
    segnaEsempio(f);

    if (caso.domanda) {
        const QStringList prima = archivio.istantanea();
        conferme(QStringLiteral("confermo"));
        dialogs.expectMessage(QString::fromUtf8(caso.domanda)).icon(ui::Icon::Question).defaultButton(Answer::No).answer(Answer::No);
        f.EseguiComando->click();
        EXPECT_EQ(dialogs.prompts().back().text, QString::fromUtf8(caso.domanda));
        EXPECT_EQ(archivio.istantanea(), prima) << "nothing merged";
        EXPECT_EQ(segni(f), (QStringList{"Camera Selezionata", "Camera Selezionata", "Camera Selezionata"})) << "the marks stay";
        EXPECT_EQ(f.NumeroPrenotazione->currentText(), QStringLiteral("12"));
        EXPECT_FALSE(archivio.stato.richieste.AvvioDaAggiornare);
    }

    conferme(QStringLiteral("Confermo"));
    if (caso.domanda)
        dialogs.expectMessage(QString::fromUtf8(caso.domanda)).answer(Answer::Yes);
    dialogs.expectMessage(QStringLiteral("Raggruppamento eseguito correttamente!")).icon(ui::Icon::Information);
    f.EseguiComando->click();
    unitaInDodici(caso.dodiciDopo);
    EXPECT_EQ(documenti(), documentiPrima) << "the documents stay as they were";
    EXPECT_EQ(colonna(f, F_RaggruppaPrenotazioni::CNumero), (QStringList{"12", "", ""}));
    EXPECT_TRUE(archivio.stato.richieste.AvvioDaAggiornare);
}

INSTANTIATE_TEST_SUITE_P(Casi, RaggruppaFatturateCasi, ::testing::ValuesIn(kCasiFatturate),
                         [](const auto &caso) { return std::string(caso.param.nome); });

// Booking 7 invoiced before the list; while the question about it is up, the other workstation
// makes booking 12's closing invoice. The Yes given to a question that named 7 alone merges
// nothing: 12 changed since the list. Listed again, the question names both.
TEST_F(RaggruppaFatturate, ADocumentMadeElsewhereWhileAskedIsRefusedAsAChange)
{
    archivio.esempio();
    fatturaDellaSette(archivio.db(), archivio.sette);
    F_RaggruppaPrenotazioni &f = apri();
    segnaEsempio(f);
    bool fatta = false;
    QStringList dopoLaFattura;
    dialogs.setWhileShown([&] {
        if (!fatta && dialogs.prompts().back().text.contains(QStringLiteral("già stata fatturata"))) {
            fatta = true;
            fatturaDellaDodici(db::Database::openSeparate(archivio.stato.programma.PercorsoArchivio), archivio.dodici);
            dopoLaFattura = archivio.istantanea();
        }
    });
    conferme(QStringLiteral("confermo"));
    dialogs.expectMessage(QString::fromUtf8(kDomandaSetteFatturata)).answer(Answer::Yes);
    dialogs.expectMessage(QStringLiteral("Attenzione, la prenotazione N° 12 è stata modificata da un'altra postazione dopo la sua"
                                         " apertura: ricaricarla prima di raggrupparla."))
        .icon(ui::Icon::Exclamation);
    dialogs.expectMessage(QStringLiteral("Ricaricare la prenotazione N° 12 dall'archivio?")).answer(Answer::No);
    f.EseguiComando->click();
    dialogs.setWhileShown({});
    ASSERT_TRUE(fatta);
    EXPECT_EQ(archivio.istantanea(), dopoLaFattura);
    EXPECT_EQ(prenotazioni(), (QStringList{"12|||Fattura|2|1", "7|||Fattura|1|1"})) << "nothing merged";
    EXPECT_EQ(segni(f), (QStringList{"Camera Selezionata", "Camera Selezionata", "Camera Selezionata"}));

    f.Command1->click(); // "Reset": listed again
    segnaEsempio(f);
    conferme(QStringLiteral("confermo"));
    dialogs.expectMessage(QStringLiteral("Attenzione, la prenotazione N° 12 è già stata fatturata con Fattura n.ro 2 del 14/07/2025 e la"
                                         " prenotazione N° 7 con Fattura n.ro 1 del 15/07/2025: raggrupparle comunque?"))
        .answer(Answer::Yes);
    dialogs.expectMessage(QStringLiteral("Raggruppamento eseguito correttamente!"));
    f.EseguiComando->click();
    unitaInDodici("890|100|Fattura|2|0");
}

} // namespace
} // namespace vm::planning::test
