// The beach booking form over what another workstation wrote on paths beyond the booking's own
// save: its customer's registry card written back from the customer frame, and the delete.
#include "beach/forms/OperatorePrenotazioneSpiaggiaTest.h"
#include "support/CancellazionePrenotazione.h"

#include "shared/forms/MessaggioBox.h"

#include "db/Database.h"

#include <QTabWidget>
#include <QTextEdit>

#include <optional>

namespace vm::beach::test {

namespace {

using ui::Answer;

class ScrittureAltroveSpiaggia : public OperatorePrenotazioneSpiaggia
{
protected:
    // The stored booking whose customer is the registry card of Mario Rossi, which holds more than
    // the customer frame shows.
    F_PrenotazioneSpiaggia &apriConScheda()
    {
        indice = salvata();
        scheda = archivio.riga(QStringLiteral("TabellaAnagrafiche"),
                               {{"CodiceAnagrafica", QStringLiteral("41")},     {"RagSociale", QStringLiteral("Mario Rossi")},
                                {"Cognome", QStringLiteral("Rossi")},           {"Nome", QStringLiteral("Mario")},
                                {"Telefono", QStringLiteral("0541 1")},         {"MaschioFemmina", QStringLiteral("Maschio")},
                                {"TipoDocumento", QStringLiteral("PASSAPORTO")}, {"NroDocumento", QStringLiteral("AA111")},
                                {"DataNascita", giornoSpiaggia(3, 4, 1980)},    {"LuogoNascita", QStringLiteral("RIMINI")},
                                {"Cittadinanza", QStringLiteral("ITALIA")},      {"Email", QStringLiteral("mario@rossi.it")},
                                {"DocumentoItalia", true},                       {"NascitaItalia", true}});
        archivio.db().execute(QStringLiteral("UPDATE TabellaAnagraficheAssociatePrenotazioniSpiaggia SET IndiceCliente = ?,"
                                             " CodiceAnagrafica = '41', Cognome = 'Rossi', Nome = 'Mario', Telefono = '0541 1',"
                                             " MaschioFemmina = 'Maschio' WHERE IndicePrenotazioneAssociata = ?"),
                              {scheda, indice});
        archivio.stato.consegne.IndicePrenotazioneSpiaggiaDaAprire = indice;
        F_PrenotazioneSpiaggia &f = apri();
        f.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
        altra = db::Database::openSeparate(archivio.stato.programma.PercorsoArchivio);
        return f;
    }

    // The timed notice shown, "" when none is up.
    QString notice() const
    {
        const auto *box = forms.find<shared::MessaggioBox>();
        return box ? box->Scritta->toPlainText() : QString();
    }

    static void premi(QPushButton *b)
    {
        b->setFocus(Qt::TabFocusReason);
        QTest::keyClick(b, Qt::Key_Space);
        settle();
    }

    QStringList schedaCliente() const
    {
        return archivio.righe(QStringLiteral("SELECT count(*), Telefono, TipoDocumento, NroDocumento, DataNascita, LuogoNascita,"
                                             " Cittadinanza, Email, DocumentoItalia, NascitaItalia FROM TabellaAnagrafiche"));
    }
    QStringList tutto() const
    {
        QStringList out;
        for (const char *t : {"TabellaPrenotazioniSpiaggia", "TabellaMovimentiSpiaggia", "TabellaAnagraficheAssociatePrenotazioniSpiaggia",
                              "TabellaAnagrafiche"})
            out << archivio.righe(QStringLiteral("SELECT * FROM ") + QLatin1String(t) + QStringLiteral(" ORDER BY Indice"));
        return out;
    }

    std::int32_t scheda = 0;
    db::Database altra;
};

// "Inserisci" ("Modifica" on a customer of the list): of the frame's fifteen fields only those
// changed there go back to the card, whose other fields are never written; a field changed there
// and on the card elsewhere is asked about.
struct CasoSchedaSpiaggia {
    const char *nome;
    bool perCodice;                 // the customer picked by its code (else: a click on its row of the list)
    const char *altrove;            // SQL of the other workstation, "?" the card's key; nullptr: none
    const char *telefonoQui;        // typed into the frame; nullptr: nothing typed
    std::optional<Answer> risposta; // to the card's question (No: then No to the reload)
    const char *telefonoDopo;       // the card's telephone once the operator is done
    bool inLista;                   // the list took the customer
};

void PrintTo(const CasoSchedaSpiaggia &c, std::ostream *os)
{
    *os << c.nome;
}

class SchedaClienteSpiaggia : public ScrittureAltroveSpiaggia, public ::testing::WithParamInterface<CasoSchedaSpiaggia>
{
};

TEST_P(SchedaClienteSpiaggia, OnlyTheFieldsChangedInTheFrameGoBackToTheCard)
{
    const CasoSchedaSpiaggia &caso = GetParam();
    F_PrenotazioneSpiaggia &f = apriConScheda();
    if (caso.perCodice) {
        f.CodiceAnagrafica->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(f.CodiceAnagrafica, QStringLiteral("41"));
        QTest::keyClick(f.CodiceAnagrafica, Qt::Key_Return);
        ASSERT_EQ(f.Command4->text(), QStringLiteral("Inserisci"));
    } else {
        clicca(f, 1);
        ASSERT_EQ(f.Command4->text(), QStringLiteral("Modifica"));
    }
    ASSERT_EQ(f.RagSociale->currentText(), QStringLiteral("Mario Rossi"));
    if (caso.telefonoQui)
        digita(f.Telefono, QString::fromUtf8(caso.telefonoQui));
    if (caso.altrove)
        altra.execute(QString::fromUtf8(caso.altrove), {scheda});
    const QStringList scrittoAltrove = tutto();
    if (caso.risposta) {
        dialogs.expectMessage(QStringLiteral("Attenzione, l'anagrafica di Mario Rossi è stata modificata da un'altra postazione dopo la sua"
                                             " apertura. Sovrascriverla con i dati mostrati?"))
            .answer(*caso.risposta);
        if (*caso.risposta == Answer::No)
            dialogs.expectMessage(QStringLiteral("Ricaricare l'anagrafica di Mario Rossi dall'archivio? Le modifiche non registrate andranno"
                                                 " perse."))
                .answer(Answer::No);
    }
    premi(f.Command4);
    // The card's other fields stay as they were, whatever the frame wrote.
    EXPECT_EQ(schedaCliente(), QStringList{QStringLiteral("1|%1|PASSAPORTO|AA111|03/04/1980|RIMINI|ITALIA|mario@rossi.it|Vero|Vero")
                                               .arg(QString::fromUtf8(caso.telefonoDopo))});
    if (!caso.inLista) {
        EXPECT_EQ(tutto(), scrittoAltrove) << "nothing written";
        EXPECT_EQ(f.Telefono->text(), QString::fromUtf8(caso.telefonoQui)) << "the typing stays";
    } else {
        EXPECT_EQ(f.RagSociale->currentText(), QString()) << "the frame cleared for the next customer";
    }
}

std::string nomeCasoSchedaSpiaggia(const ::testing::TestParamInfo<CasoSchedaSpiaggia> &caso)
{
    return caso.param.nome;
}

const char *const kTelefonoAltrove = "UPDATE TabellaAnagrafiche SET Telefono = '0541 999' WHERE Indice = ?";

INSTANTIATE_TEST_SUITE_P(
    Casi, SchedaClienteSpiaggia,
    ::testing::Values(CasoSchedaSpiaggia{"PickedByItsCode", true, nullptr, nullptr, std::nullopt, "0541 1", true},
                      CasoSchedaSpiaggia{"TheRowOfTheList", false, nullptr, nullptr, std::nullopt, "0541 1", true},
                      CasoSchedaSpiaggia{"ATelephoneSavedElsewhere", false, kTelefonoAltrove, nullptr, std::nullopt, "0541 999", true},
                      CasoSchedaSpiaggia{"ATelephoneChangedHere", true, nullptr, "0541 2", std::nullopt, "0541 2", true},
                      CasoSchedaSpiaggia{"ATelephoneChangedHereAndElsewhereYes", false, kTelefonoAltrove, "0541 2", Answer::Yes, "0541 2",
                                         true},
                      CasoSchedaSpiaggia{"ATelephoneChangedHereAndElsewhereNo", false, kTelefonoAltrove, "0541 2", Answer::No, "0541 999",
                                         false}),
    nomeCasoSchedaSpiaggia);

// "Elimina" after another workstation took a deposit: nothing deleted, the booking named, the
// reload offered; reloaded, the delete goes through with the deposit.
TEST_F(ScrittureAltroveSpiaggia, ABookingGivenADepositElsewhereIsNotDeletedUntilReloaded)
{
    F_PrenotazioneSpiaggia &f = apriSalvata();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    altra = db::Database::openSeparate(archivio.stato.programma.PercorsoArchivio);
    altra.execute(QStringLiteral("INSERT INTO TabellaMovimentiSpiaggia (IndicePrenotazioneAssociata, Tipo, Data, Descrizione, Dare,"
                                 " EffettuataFatturaRicevuta) VALUES (?, 'Acconto', ?, 'Caparra', 50, 0)"),
                  {indice, giornoSpiaggia(16, 7, 2025)});
    const QStringList scrittoAltrove = tutto();
    const QString domanda = QStringLiteral("Attenzione questa operazione cancellerà la prenotazione e tutti i movimenti associati. Continuare?");
    const QString conferma = QStringLiteral("Attenzione cancellare la prenotazione?");
    for (const Answer risposta : {Answer::No, Answer::Yes}) {
        vm::test::attendiCancellazioneRifiutata(dialogs, 12, risposta);
        premi(f.Cancella);
        EXPECT_EQ(tutto(), scrittoAltrove) << "nothing deleted";
        EXPECT_EQ(notice(), QString());
        ASSERT_TRUE(f.isVisible());
    }
    dialogs.expectMessage(domanda).answer(Answer::Yes);
    dialogs.expectMessage(conferma).answer(Answer::Yes);
    premi(f.Cancella);
    EXPECT_EQ(notice(), QStringLiteral("Operazione Effettuata!"));
    EXPECT_TRUE(archivio.righe(QStringLiteral("SELECT * FROM TabellaPrenotazioniSpiaggia")).isEmpty());
    EXPECT_TRUE(archivio.righe(QStringLiteral("SELECT * FROM TabellaMovimentiSpiaggia")).isEmpty());
}

} // namespace

} // namespace vm::beach::test
