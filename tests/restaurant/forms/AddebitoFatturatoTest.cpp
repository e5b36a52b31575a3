// A dinner's charge once the room booking's closing invoice billed it: taking it back ("Cancella
// Addebito", "Elimina" with its charges) or changing it with the dinner's save asks first, and the
// booking is then left not settled; a dinner changed after its charge keeps its line in step; the
// charge after the entry's typing was saved at its question bills what is stored.
#include "restaurant/forms/AddebitoElenco.h"

#include "restaurant/PrenotazioneFatturata.h"

#include "support/Operatore.h"
#include "support/UscitaElenco.h"

namespace vm::restaurant::test {
namespace {

using ui::Answer;

class AddebitoFatturato : public AddebitoElenco
{
protected:
    // The room booking's total, settled mark and reference.
    QString prenotazioneCamera() const
    {
        return archivio.righe(QStringLiteral("SELECT Totale, Saldato, RiferimentoDoc, RiferimentoNumero FROM TabellaPrenotazioni"
                                             " WHERE Indice = %1")
                                  .arg(camera))
            .value(0);
    }
    // The dinner charged through the frame, then picked again in the list.
    void addebitaERiprendi(F_PrenotazioniRistorante &f)
    {
        scegli(f, QStringLiteral("Esterno"));
        premi(f.Addebita);
        ASSERT_EQ(linee(), QStringList{QStringLiteral("Ristorazione: Cena|11/12/2026|35,5|101|%1").arg(camera)});
        clicca(f.RigheArt, rigaDi(f.RigheArt, QStringLiteral("Esterno")));
        ASSERT_EQ(f.NroCameraDaAddebitare->text(), QStringLiteral("101"));
    }
    // The closing invoice of the stay, 200,00 + 35,50, made at the other workstation: settled.
    void fatturaAltrove() const { bookings::test::fatturaDellaPrenotazione(altra(), camera, 1, giorno(12, 12, 2026), 235.5); }

    static void digita(QLineEdit *box, const QString &testo)
    {
        box->setFocus(Qt::TabFocusReason);
        box->selectAll();
        QTest::keyClicks(box, testo);
    }
};

// "Cancella Addebito" and "Elimina" (its charges too) of the dinner the closing invoice billed, or
// of one on a room booking settled at the other workstation with no document (paid at the desk).
struct CasoTolto {
    const char *nome;
    bool elimina;
    bool saldata = false;
};

class AddebitoFatturatoTolto : public AddebitoFatturato, public ::testing::WithParamInterface<CasoTolto>
{
};

TEST_P(AddebitoFatturatoTolto, TakingBackAChargeTheClosingInvoiceBilledAsksAndLeavesTheBookingNotSettled)
{
    F_PrenotazioniRistorante &f = apri();
    addebitaERiprendi(f);
    if (GetParam().saldata)
        altra().execute(QStringLiteral("UPDATE TabellaPrenotazioni SET Saldato = 1, Totale = 235.5 WHERE Indice = ?"), {camera});
    else
        fatturaAltrove();
    const QString documento = GetParam().saldata ? QStringLiteral("||") : QStringLiteral("|Fattura|1");
    ASSERT_EQ(prenotazioneCamera(), QStringLiteral("235,5|1") + documento);

    const QString domanda = QStringLiteral("Attenzione, la prenotazione N° 1 è già stata fatturata a saldo: togliere comunque l'addebito?");
    const auto togli = [&](Answer risposta) {
        if (GetParam().elimina) {
            dialogs.expectMessage(QStringLiteral("Attenzione, cancellare la prenotazione selezionata?")).answer(Answer::Yes);
            dialogs.expectMessage(QStringLiteral("Attenzione, esistono degli addebiti associati alla prenotazione, cancellarli?"))
                .answer(Answer::Yes);
        } else {
            dialogs.expectMessage(QStringLiteral("Attenzione, cancellare l'addebito della prenotazione selezionata?")).answer(Answer::Yes);
        }
        dialogs.expectMessage(domanda).buttons(ui::Buttons::YesNo).defaultButton(Answer::No).answer(risposta);
        premi(GetParam().elimina ? f.Cancella : f.Command3);
    };

    // No: nothing changes, the entry stays on the dinner.
    togli(Answer::No);
    EXPECT_EQ(prenotazioneCamera(), QStringLiteral("235,5|1") + documento);
    EXPECT_EQ(linee().size(), 1);
    EXPECT_EQ(addebito(cena), QString::number(camera) + QStringLiteral("|101|1"));
    EXPECT_EQ(f.RagSociale->currentText(), QStringLiteral("Esterno"));

    // Yes: the line goes, the booking back to 200,00 and no longer settled; the invoice stands.
    togli(Answer::Yes);
    EXPECT_TRUE(linee().isEmpty());
    EXPECT_EQ(prenotazioneCamera(), QStringLiteral("200|0") + documento);
    if (!GetParam().saldata) {
        EXPECT_EQ(archivio.righe(QStringLiteral("SELECT TipoDoc, NroDoc, totale FROM Testate")), QStringList{"Fattura|1|235,5"});
    }
    if (GetParam().elimina)
        EXPECT_EQ(archivio.conta(QStringLiteral("SELECT COUNT(*) FROM TabellaPrenotazioniRistorante")), 0);
    else
        EXPECT_EQ(addebito(cena), QStringLiteral("0||0"));
}

INSTANTIATE_TEST_SUITE_P(Comandi, AddebitoFatturatoTolto,
                         ::testing::Values(CasoTolto{"CancellaAddebito", false}, CasoTolto{"Elimina", true},
                                           CasoTolto{"CancellaAddebitoSaldata", false, true}, CasoTolto{"EliminaSaldata", true, true}),
                         [](const auto &c) { return std::string(c.param.nome); });

// "Elimina Visualizzati" over the dinner the closing invoice billed and Bianchi's lunch, not
// charged: asked once; No leaves the dinner, its line and the invoiced booking, Yes takes them too.
class EliminaVisualizzatiFatturata : public AddebitoFatturato, public ::testing::WithParamInterface<Answer>
{
};

TEST_P(EliminaVisualizzatiFatturata, DeletingTheShownBookingsAsksOnceBeforeTakingBackAChargeTheClosingInvoiceBilled)
{
    archivio.prenotazioneRistorante(giorno(11, 12, 2026), QStringLiteral("Bianchi"), QStringLiteral("Pranzo"), 1, 20,
                                    DateTime::fromTime(13, 0));
    F_PrenotazioniRistorante &f = apri();
    addebitaERiprendi(f);
    fatturaAltrove();
    ASSERT_EQ(prenotazioneCamera(), QStringLiteral("235,5|1|Fattura|1"));

    dialogs.expectMessage(QStringLiteral("cancellerà tutte le prenotazioni visualizzate")).answer(Answer::Yes);
    dialogs.expectMessage(QStringLiteral("Attenzione, la prenotazione N° 1 è già stata fatturata a saldo: togliere comunque l'addebito?"))
        .buttons(ui::Buttons::YesNo)
        .defaultButton(Answer::No)
        .answer(GetParam());
    premi(f.Command5);

    if (GetParam() == Answer::No) {
        EXPECT_EQ(archivio.righe(QStringLiteral("SELECT RagSociale FROM TabellaPrenotazioniRistorante")), QStringList{"Esterno"});
        EXPECT_EQ(linee(), QStringList{QStringLiteral("Ristorazione: Cena|11/12/2026|35,5|101|%1").arg(camera)});
        EXPECT_EQ(addebito(cena), QString::number(camera) + QStringLiteral("|101|1"));
        EXPECT_EQ(prenotazioneCamera(), QStringLiteral("235,5|1|Fattura|1"));
    } else {
        // The booking back to 200,00 and no longer settled; the invoice stands.
        EXPECT_EQ(archivio.conta(QStringLiteral("SELECT COUNT(*) FROM TabellaPrenotazioniRistorante")), 0);
        EXPECT_TRUE(linee().isEmpty());
        EXPECT_EQ(prenotazioneCamera(), QStringLiteral("200|0|Fattura|1"));
        EXPECT_EQ(archivio.righe(QStringLiteral("SELECT TipoDoc, NroDoc, totale FROM Testate")), QStringList{"Fattura|1|235,5"});
    }
}

INSTANTIATE_TEST_SUITE_P(Risposte, EliminaVisualizzatiFatturata, ::testing::Values(Answer::No, Answer::Yes),
                         [](const auto &c) { return std::string(c.param == Answer::Yes ? "Si" : "No"); });

// The charged dinner changed in the entry and saved: its line follows what is stored.
enum class Chiusura {
    Aperta,    // the room booking neither invoiced nor settled
    Fatturata, // its closing invoice made meanwhile elsewhere
    Saldata,   // marked settled meanwhile elsewhere, with no document (paid at the desk)
};

struct CasoCambiata {
    const char *nome;
    const char *persone, *prezzo, *data, *pasto; // typed; nullptr: left as shown
    Chiusura chiusura;
    const char *linea;                           // the line afterwards
    const char *totale;                          // the room booking's total afterwards
};

void PrintTo(const CasoCambiata &c, std::ostream *os)
{
    *os << c.nome;
}

const CasoCambiata kCasiCambiata[] = {
    // 3 × 17,75 = 53,25: 200,00 + 53,25.
    {"TrePersone", "3", "53,25", nullptr, nullptr, Chiusura::Aperta, "Ristorazione: Cena|11/12/2026|53,25|101", "253,25"},
    // The lunch of the next day, at the same price: 200,00 + 35,50.
    {"PranzoDelGiornoDopo", nullptr, nullptr, "12/12/2026", "Pranzo", Chiusura::Aperta, "Ristorazione: Pranzo|12/12/2026|35,5|101", "235,5"},
    // Only the hour: the line as it was.
    {"SoloLOra", nullptr, nullptr, nullptr, nullptr, Chiusura::Aperta, "Ristorazione: Cena|11/12/2026|35,5|101", "235,5"},
    {"TrePersoneFatturata", "3", "53,25", nullptr, nullptr, Chiusura::Fatturata, "Ristorazione: Cena|11/12/2026|53,25|101", "253,25"},
    // Paid at the desk at 235,50: 17,75 more on no bill, so not settled any more.
    {"TrePersoneSaldata", "3", "53,25", nullptr, nullptr, Chiusura::Saldata, "Ristorazione: Cena|11/12/2026|53,25|101", "253,25"},
};

class AddebitoDellaCenaCambiata : public AddebitoFatturato, public ::testing::WithParamInterface<CasoCambiata>
{
};

TEST_P(AddebitoDellaCenaCambiata, TheSaveKeepsTheChargeLineInStepWithTheDinnerStored)
{
    const CasoCambiata &caso = GetParam();
    F_PrenotazioniRistorante &f = apri();
    addebitaERiprendi(f);
    if (caso.persone)
        digita(f.NroPersone, QString::fromLatin1(caso.persone));
    if (caso.prezzo)
        digita(f.Prezzo, QString::fromLatin1(caso.prezzo));
    if (caso.pasto)
        vm::test::scegli(f.Tipo, QString::fromLatin1(caso.pasto), vm::test::Con::Tasti);
    if (caso.data) {
        digita(f.Data, QString::fromLatin1(caso.data));
        f.Ora->setFocus(Qt::TabFocusReason); // the date box left: the list of that day
        settle();
    }
    digita(f.Ora, QStringLiteral("21.30"));
    if (caso.chiusura == Chiusura::Fatturata)
        fatturaAltrove();
    if (caso.chiusura == Chiusura::Saldata)
        altra().execute(QStringLiteral("UPDATE TabellaPrenotazioni SET Saldato = 1 WHERE Indice = ?"), {camera});
    const QString prima = prenotazioneCamera();

    const QString aggiorna = QStringLiteral("Attenzione si stà aggiornando una prenotazione già esistente. Continuare?");
    if (caso.chiusura != Chiusura::Aperta) {
        // No: nothing stored, the entry keeps the typing.
        dialogs.expectMessage(aggiorna).answer(Answer::Yes);
        dialogs.expectMessage(QStringLiteral("Attenzione, la prenotazione N° 1 è già stata fatturata a saldo: modificare comunque l'addebito?"))
            .defaultButton(Answer::No)
            .answer(Answer::No);
        premi(f.Registra);
        EXPECT_EQ(archivio.righe(QStringLiteral("SELECT NroPersone, Prezzo FROM TabellaPrenotazioniRistorante")), QStringList{"2|35,5"});
        EXPECT_EQ(linee().value(0), QStringLiteral("Ristorazione: Cena|11/12/2026|35,5|101|%1").arg(camera));
        EXPECT_EQ(prenotazioneCamera(), prima);
        EXPECT_EQ(f.Prezzo->text(), QStringLiteral("53,25"));
        dialogs.expectMessage(aggiorna).answer(Answer::Yes);
        dialogs.expectMessage(QStringLiteral("è già stata fatturata a saldo: modificare comunque l'addebito?")).answer(Answer::Yes);
    } else {
        dialogs.expectMessage(aggiorna).answer(Answer::Yes);
    }
    premi(f.Registra);
    EXPECT_EQ(linee(), QStringList{QString::fromLatin1(caso.linea) + u'|' + QString::number(camera)});
    EXPECT_EQ(addebito(cena), QString::number(camera) + QStringLiteral("|101|1"));
    const QString dopo[] = {QStringLiteral("|||"), QStringLiteral("|0|Fattura|1"), QStringLiteral("|0||")};
    EXPECT_EQ(prenotazioneCamera(), QString::fromLatin1(caso.totale) + dopo[int(caso.chiusura)]);
}

INSTANTIATE_TEST_SUITE_P(Modifiche, AddebitoDellaCenaCambiata, ::testing::ValuesIn(kCasiCambiata),
                         [](const auto &c) { return std::string(c.param.nome); });

// The frame opened at 35,50, then three covers at 53,25 typed in the entry and "ADDEBITA": "Sì" to
// saving them first, and the charge is of the dinner as then stored; an amount the operator typed
// in the frame is charged as typed.
struct CasoSalvataPrima {
    const char *nome;
    const char *importo; // typed in the frame; nullptr: as proposed
    const char *linea;
    const char *totale;
};

class AddebitoDopoIlSalvataggio : public AddebitoFatturato, public ::testing::WithParamInterface<CasoSalvataPrima>
{
};

TEST_P(AddebitoDopoIlSalvataggio, TheChargeBillsWhatTheSaveAtItsQuestionStored)
{
    const CasoSalvataPrima &caso = GetParam();
    F_PrenotazioniRistorante &f = apri();
    scegli(f, QStringLiteral("Esterno"));
    ASSERT_EQ(f.PrezzoDaAddebitare->text(), QStringLiteral("35,50"));
    if (caso.importo)
        digita(f.PrezzoDaAddebitare, QString::fromLatin1(caso.importo));
    digita(f.NroPersone, QStringLiteral("3"));
    digita(f.Prezzo, QStringLiteral("53,25"));
    dialogs.expectMessage(vm::test::kSalvareLeModifiche).answer(Answer::Yes);
    dialogs.expectMessage(QStringLiteral("Attenzione si stà aggiornando una prenotazione già esistente. Continuare?")).answer(Answer::Yes);
    premi(f.Addebita);
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT NroPersone, Prezzo FROM TabellaPrenotazioniRistorante")), QStringList{"3|53,25"});
    EXPECT_EQ(linee(), QStringList{QString::fromLatin1(caso.linea) + u'|' + QString::number(camera)});
    EXPECT_EQ(totale(camera), QString::fromLatin1(caso.totale));
}

INSTANTIATE_TEST_SUITE_P(Importi, AddebitoDopoIlSalvataggio,
                         ::testing::Values(CasoSalvataPrima{"Proposto", nullptr, "Ristorazione: Cena|11/12/2026|53,25|101", "253,25"},
                                           CasoSalvataPrima{"Digitato", "30", "Ristorazione: Cena|11/12/2026|30|101", "230"}),
                         [](const auto &c) { return std::string(c.param.nome); });

// The entry's typing and the frame open, the dinner charged at the other workstation: "ADDEBITA"
// tells it before asking to save the typing, which then stays unsaved; nothing is charged twice.
TEST_F(AddebitoFatturato, AChargeMadeElsewhereIsToldBeforeTheTypingIsSaved)
{
    F_PrenotazioniRistorante &f = apri();
    scegli(f, QStringLiteral("Esterno"));
    digita(f.NroPersone, QStringLiteral("3"));
    {
        const db::Database b = altra();
        db::Transaction t(b);
        ASSERT_EQ(addebitataDallAltra(b, cena, camera, QStringLiteral("101")), AddebitoRistorante::Esito::Addebitata);
        t.commit();
    }
    const QStringList lineePrima = linee();
    dialogs.expectMessage(kModificataEsterno + QStringLiteral("addebitarla alla camera."));
    dialogs.expectMessage(kRicaricaEsterno).answer(Answer::No);
    premi(f.Addebita);
    EXPECT_EQ(linee(), lineePrima);
    EXPECT_EQ(totale(camera), QStringLiteral("235,5"));
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT NroPersone FROM TabellaPrenotazioniRistorante")), QStringList{"2"});
    EXPECT_EQ(f.NroPersone->text(), QStringLiteral("3"));
    EXPECT_FALSE(f.Frame5->isHidden());
}

} // namespace
} // namespace vm::restaurant::test
