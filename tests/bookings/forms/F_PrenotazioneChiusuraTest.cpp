// The room booking's closing document made when one is made already: asked first, "No" writes
// nothing; the charge made after it (or onto a stay settled at the desk) leaves the stay to bill,
// and the form that made the document asks nothing more when left.
#include "bookings/forms/BookingsFormsTestSupport.h"

#include "bookings/AddebitoCamera.h"
#include "bookings/forms/F_Acconti.h"
#include "bookings/forms/PannelloDocumento.h"

#include "documents/AliquoteIva.h"

#include "support/Operatore.h"

#include "db/Database.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace vm::bookings::test {

namespace {

using vm::ui::Answer;

// Made on the panel's proposed day, today in the tests.
const QString kGiaChiusa = QStringLiteral("Attenzione, la prenotazione N° 3 è già stata fatturata con Fattura n.ro 1 del 15/07/2025."
                                          " Creare comunque il documento?");

class ChiusuraPrenotazione : public BookingsFormsTest
{
protected:
    void SetUp() override
    {
        BookingsFormsTest::SetUp();
        archivio.stato.fattura.AliquoteIva = documents::AliquoteIva::Predefinite;
        ctx.apriDocumento = [] {};
        p = archivio.prenotazione(3, giorno(1, 7, 2025));
        archivio.rigaCamera(p, QStringLiteral("101"), giorno(1, 8, 2025), giorno(5, 8, 2025), 400);
        archivio.db().execute(QStringLiteral("UPDATE TabellaMovimenti SET CodiceTipologiaCamera = 'DBL'"));
        archivio.db().execute(QStringLiteral("UPDATE TabellaPrenotazioni SET Totale = 400, Saldato = 1"));
        archivio.ospite(p, QStringLiteral("Rossi Mario"), 1, 1);
        altra = db::Database::openSeparate(archivio.stato.programma.PercorsoArchivio);
    }

    // The document panel of the form shown, opened by its button, the type picked.
    F_Prenotazione &pannello(const QString &tipo)
    {
        F_Prenotazione &f = forms.isLoaded<F_Prenotazione>() ? *forms.find<F_Prenotazione>() : apri(p);
        f.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
        if (!f.FrameCreaDoc->isVisible())
            vm::test::premi(f.Command2);
        EXPECT_TRUE(f.FrameCreaDoc->isVisible());
        PannelloDocumento &pd = *f.FrameCreaDoc;
        pd.NewDocumento->setCurrentIndex(pd.NewDocumento->findText(tipo));
        emit pd.NewDocumento->activated(pd.NewDocumento->currentIndex());
        return f;
    }
    QStringList testate() const { return archivio.righe(QStringLiteral("SELECT TipoDoc, NroDoc, Totale FROM Testate ORDER BY Indice")); }
    QStringList riferimento() const
    {
        return archivio.righe(QStringLiteral("SELECT RiferimentoDoc, RiferimentoNumero, Saldato, Totale FROM TabellaPrenotazioni"));
    }
    // A dinner charged from another workstation, its operator agreeing.
    void cenaAltrove(double importo) const
    {
        db::Transaction t(altra);
        const AddebitoCamera::Esito e = AddebitoCamera::aggiungi(
            altra, {p, giorno(2, 8, 2025), QStringLiteral("Ristorante"), QStringLiteral("Ristorazione: Cena"), importo, 10,
                    QStringLiteral("101"), std::nullopt},
            AddebitoCamera::SeFatturata::Addebita);
        ASSERT_GT(e.riga, 0);
        ASSERT_TRUE(e.fatturata);
        t.commit();
    }

    std::int32_t p = 0;
    db::Database altra;
};

// The stay's closing document made, then the panel opened again for another: asked first; "No"
// writes nothing, "Sì" makes it as the operator wants.
class SecondaChiusura : public ChiusuraPrenotazione, public ::testing::WithParamInterface<std::pair<const char *, const char *>>
{
};

TEST_P(SecondaChiusura, ASecondClosingDocumentIsMadeOnlyAsTheOperatorAgrees)
{
    const QString prima = QString::fromUtf8(GetParam().first);
    F_Prenotazione &f = pannello(prima);
    vm::test::premi(f.FrameCreaDoc->TrasformaIn);
    ASSERT_EQ(testate(), QStringList{prima + QStringLiteral("|1|400")});
    ASSERT_FALSE(f.FrameCreaDoc->isVisible());

    const QString domanda = QString(kGiaChiusa).replace(QStringLiteral("Fattura n.ro"), prima + QStringLiteral(" n.ro"));
    dialogs.expectMessage(domanda).answer(Answer::No);
    pannello(QStringLiteral("Fattura"));
    vm::test::premi(f.FrameCreaDoc->TrasformaIn);
    EXPECT_EQ(testate(), QStringList{prima + QStringLiteral("|1|400")});
    EXPECT_EQ(riferimento(), QStringList{prima + QStringLiteral("|1|1|400")});
    EXPECT_TRUE(f.FrameCreaDoc->isVisible()) << "the panel stays as it was";

    dialogs.expectMessage(domanda).answer(Answer::Yes);
    vm::test::premi(f.FrameCreaDoc->TrasformaIn);
    const QString seconda = prima == QLatin1String("Fattura") ? QStringLiteral("Fattura|2|400") : QStringLiteral("Fattura|1|400");
    EXPECT_EQ(testate(), (QStringList{prima + QStringLiteral("|1|400"), seconda}));
    EXPECT_EQ(riferimento(), QStringList{QStringLiteral("Fattura|") + seconda.section(u'|', 1, 1) + QStringLiteral("|1|400")});
}

INSTANTIATE_TEST_SUITE_P(Casi, SecondaChiusura,
                         ::testing::Values(std::pair{"Fattura", "Fattura"}, std::pair{"Ricevuta Fiscale", "Fattura"}),
                         [](const auto &c) { return c.index == 0 ? std::string("FatturaPoiFattura") : std::string("RicevutaPoiFattura"); });

// The closing invoice made (400,00); a dinner of 70,00 charged elsewhere after it, the stay left
// not settled (400 + 70 = 470). The form that made the document is left with no question (nothing
// typed since); opened again, settled, saved: its next closing document asks first, as it would
// bill the stay again, not only the dinner.
TEST_F(ChiusuraPrenotazione, TheDocumentAfterAChargeOnTheClosedStayIsAskedFirst)
{
    F_Prenotazione &f = pannello(QStringLiteral("Fattura"));
    vm::test::premi(f.FrameCreaDoc->TrasformaIn);
    ASSERT_EQ(testate(), QStringList{"Fattura|1|400"});
    cenaAltrove(70);
    ASSERT_EQ(riferimento(), QStringList{"Fattura|1|0|470"});

    EXPECT_FALSE(f.modificata());
    vm::test::premi(f.Fine); // no "Salvare le modifiche apportate?": the scripted dialogs fail on it
    settle();
    ASSERT_FALSE(forms.isLoaded<F_Prenotazione>());

    F_Prenotazione &g = apri(p);
    ASSERT_FALSE(g.Saldato->isChecked());
    vm::test::premi(g.Saldato);
    dialogs.expectMessage(QStringLiteral("Attenzione si stà aggiornando una prenotazione già esistente. Continuare?")).answer(Answer::Yes);
    vm::test::premi(g.Registra);
    ASSERT_TRUE(g.RegistrazioneCompletata);
    pannello(QStringLiteral("Fattura"));
    EXPECT_EQ(g.FrameCreaDoc->ImportoDoc->text(), QStringLiteral("470,00"));
    dialogs.expectMessage(kGiaChiusa).answer(Answer::No);
    vm::test::premi(g.FrameCreaDoc->TrasformaIn);
    EXPECT_EQ(testate(), QStringList{"Fattura|1|400"});
    EXPECT_EQ(riferimento(), QStringList{"Fattura|1|1|470"});
}

// A form left after its own closing document, which deducted a deposit invoiced before: nothing
// asked, and the booking is as the document left it.
TEST_F(ChiusuraPrenotazione, LeavingTheFormAfterItsOwnDocumentAsksNothing)
{
    archivio.riga(QStringLiteral("TabellaMovimenti"), {{"IndicePrenotazioneAssociata", p},
                                                       {"Tipo", QStringLiteral("Acconto")},
                                                       {"Data", giorno(2, 7, 2025)},
                                                       {"Descrizione", QStringLiteral("Caparra")},
                                                       {"Dare", 100.0},
                                                       {"EffettuataFatturaRicevuta", true}});
    F_Prenotazione &f = pannello(QStringLiteral("Fattura"));
    vm::test::premi(f.FrameCreaDoc->TrasformaIn);
    // 400,00 of the stay less the deposit of 100,00 it deducts.
    ASSERT_EQ(testate(), QStringList{"Fattura|1|300"});
    EXPECT_FALSE(f.modificata());
    vm::test::premi(f.Fine);
    settle();
    EXPECT_FALSE(forms.isLoaded<F_Prenotazione>());
    EXPECT_EQ(riferimento(), QStringList{"Fattura|1|1|400"});
}

// The deposits window opened from the form after another workstation moved the stay's end (05/08
// to 06/08, 480,00): the deposit added there is taken in, the stay changed elsewhere is not: the
// deposit document waits for the reload, then bills the deposit of 50,00 once.
TEST_F(ChiusuraPrenotazione, TheDepositsWindowTakesInItsOwnDepositNotAStayChangedElsewhere)
{
    archivio.db().execute(QStringLiteral("UPDATE TabellaPrenotazioni SET Saldato = 0"));
    F_Prenotazione &f = apri(p);
    altra.execute(QStringLiteral("UPDATE TabellaMovimenti SET Al = ?, Avere = 480 WHERE Tipo = 'PrenotazioneCamera'"), {giorno(6, 8, 2025)});
    altra.execute(QStringLiteral("UPDATE TabellaPrenotazioni SET Totale = 480"));
    const QObject scope;
    QTimer::singleShot(0, &scope, [&] {
        auto *a = forms.find<F_Acconti>();
        ASSERT_NE(a, nullptr);
        a->Descrizione->setText(QStringLiteral("Bonifico"));
        a->Importo->setText(QStringLiteral("50"));
        QTest::keyClick(a->Importo, Qt::Key_Return);
        vm::test::premi(a->Fine);
    });
    vm::test::premi(f.Command6);
    settle();
    ASSERT_EQ(archivio.righe(QStringLiteral("SELECT Dare, EffettuataFatturaRicevuta FROM TabellaMovimenti WHERE Tipo = 'Acconto'")),
              QStringList{"50|Falso"});
    pannello(QStringLiteral("Fattura"));
    ASSERT_EQ(f.FrameCreaDoc->ImportoDoc->text(), QStringLiteral("50,00"));
    dialogs.expectMessage(QStringLiteral("Attenzione, la prenotazione N° 3 è stata modificata da un'altra postazione dopo la sua apertura:"
                                         " ricaricarla prima di creare il documento."));
    dialogs.expectMessage(QStringLiteral("Ricaricare la prenotazione N° 3 dall'archivio?")).answer(Answer::Yes);
    vm::test::premi(f.FrameCreaDoc->TrasformaIn);
    EXPECT_TRUE(testate().isEmpty());
    EXPECT_EQ(colonna(*f.GrigliaCamerePrenotate, RigheCamere::Prezzo), QStringList{"480,00"});
    vm::test::premi(f.FrameCreaDoc->TrasformaIn);
    EXPECT_EQ(testate(), QStringList{"Fattura|1|50"});
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Dare, EffettuataFatturaRicevuta FROM TabellaMovimenti WHERE Tipo = 'Acconto'")),
              QStringList{"50|Vero"});
}

// Multi-company mode: the closing invoice of company 02 is the booking's closing document for a
// charge as for the next document.
TEST_F(ChiusuraPrenotazione, InMultiCompanyModeTheClosingInvoiceIsFoundByTheCharge)
{
    ctx.multiAzienda = [] { return true; };
    archivio.riga(QStringLiteral("ConfigurazioneMultiAzienda"), {{"CodiceAzienda", QStringLiteral("02")},
                                                                 {"RagSociale", QStringLiteral("Lido Sole Snc")},
                                                                 {"Attivo", true}});
    archivio.db().execute(QStringLiteral("UPDATE TabellaPrenotazioni SET CodiceAzienda = '02'"));
    F_Prenotazione &f = pannello(QStringLiteral("Fattura\\02"));
    ASSERT_EQ(f.FrameCreaDoc->NewDocumento->currentText(), QStringLiteral("Fattura\\02"));
    vm::test::premi(f.FrameCreaDoc->TrasformaIn);
    ASSERT_EQ(archivio.conta(QStringLiteral("SELECT COUNT(*) FROM Testate")), 1);
    // Left not settled: the charge must still find the invoice.
    archivio.db().execute(QStringLiteral("UPDATE TabellaPrenotazioni SET Saldato = 0"));
    db::Transaction t(altra);
    const AddebitoCamera::Esito e = AddebitoCamera::aggiungi(
        altra, {p, giorno(2, 8, 2025), QStringLiteral("Ristorante"), QStringLiteral("Ristorazione: Cena"), 70, 10, QStringLiteral("101"),
                std::nullopt},
        AddebitoCamera::SeFatturata::Rifiuta);
    EXPECT_TRUE(e.fatturata);
    EXPECT_EQ(e.riga, 0);
}

} // namespace

} // namespace vm::bookings::test
