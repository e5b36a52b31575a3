// "CREA DOCUMENTO >>" of the hall booking window bills the booking as stored: one that another
// workstation changed, added to or deleted after the window loaded it bills nothing, the operator
// is told and offered the reload, and after the reload the document bills what is stored; a
// booking holding typing not saved is refused first; extras that cancel out make their document.
#include "halls/forms/PrenotazioneSaleDocumentoFormTest.h"

#include "halls/forms/F_PrenotazioneSale.h"

#include "support/Operatore.h"
#include "support/UscitaElenco.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace vm::halls::test {

namespace {

using vm::ui::Answer;
using D = PrenotazioniSaleDiProva;

// What the other workstation does between the window's load and "CREA DOCUMENTO >>".
enum class AltroveDocumento {
    SalaCambiata,       // the hall row's amount 800 to 1 000
    AccessorioAggiunto, // an extra of the same kind, 4 × 2,00
    AbbuonoCambiato,    // a discount of 50
    Acconto,            // a deposit of 100 (the deposits window)
    Cancellata,         // the booking deleted
};

struct CasoDocumentoAltrove {
    const char *nome;
    AltroveDocumento altrove;
    const char *accaduto;  // what the refusal says happened
    const char *mostrato;  // the window's total after the reload; nullptr: a new booking shown
    QStringList righe;     // the document made after the reload: RigaDoc|Descrizione|Qta|PrezzoIvaInclusa|Iva
    const char *totale;    // its total (and its one instalment)
};

void PrintTo(const CasoDocumentoAltrove &c, std::ostream *os)
{
    *os << c.nome;
}

const QString kSala = QStringLiteral("Sala: SALA1 Dal 12/03/2026 Al 13/03/2026 Dalle 09.00 Alle 13.00");

// By hand: the hall 800 (or 1 000), the coffee 15 (and the water 8) one line of kind "Bar", less
// the discount; the deposit is on no hall document.
const CasoDocumentoAltrove kCasiDocumentoAltrove[] = {
    {"SalaCambiata", AltroveDocumento::SalaCambiata, "modificata", "1.015,00",
     {"1|" + kSala + "|1|1000|20", "2||0|0|0", "3|Bar|1|15|10", "4||0|0|0"}, "1015"},
    {"AccessorioAggiunto", AltroveDocumento::AccessorioAggiunto, "modificata", "823,00",
     {"1|" + kSala + "|1|800|20", "2||0|0|0", "3|Bar|1|23|10", "4||0|0|0"}, "823"},
    {"AbbuonoCambiato", AltroveDocumento::AbbuonoCambiato, "modificata", "765,00",
     {"1|" + kSala + "|1|800|20", "2||0|0|0", "3|Bar|1|15|10", "4||0|0|0", "5|Abbuono|1|-50|20"}, "765"},
    {"Acconto", AltroveDocumento::Acconto, "modificata", "815,00",
     {"1|" + kSala + "|1|800|20", "2||0|0|0", "3|Bar|1|15|10", "4||0|0|0"}, "815"},
    {"Cancellata", AltroveDocumento::Cancellata, "cancellata", nullptr, {}, nullptr},
};

class F_PrenotazioneSaleDocumentoAltrove : public PrenotazioneSaleDocumentoFormTest,
                                           public ::testing::WithParamInterface<CasoDocumentoAltrove>
{
protected:
    void SetUp() override
    {
        PrenotazioneSaleDocumentoFormTest::SetUp();
        indice = prenotate.prenotazione(7, "05/03/2026", QStringLiteral("Congressi Spa"));
        sala = prenotate.sala(indice, QStringLiteral("SALA1"), "12/03/2026", "13/03/2026", D::ora(9), D::ora(13), 800, 20);
        prenotate.accessorio(indice, QStringLiteral("Bar"), QStringLiteral("Caffè"), 10, 15, 10, "12/03/2026");
    }

    void scriveAltrove(AltroveDocumento altrove)
    {
        switch (altrove) {
        case AltroveDocumento::SalaCambiata:
            altra.execute(QStringLiteral("UPDATE TabellaMovimentiSale SET Avere = 1000 WHERE Indice = ?"), {sala});
            break;
        case AltroveDocumento::AccessorioAggiunto:
            rooms::test::RoomsArchive::riga(altra, QStringLiteral("TabellaMovimentiSale"),
                                            {{"IndicePrenotazioneAssociata", indice}, {"Tipo", QStringLiteral("Accessori")},
                                             {"Data", D::giorno("12/03/2026")}, {"TipoAccessorio", QStringLiteral("Bar")},
                                             {"Descrizione", QStringLiteral("Acqua")}, {"Qta", 4.0}, {"Avere", 8.0}, {"Iva", 10.0}});
            break;
        case AltroveDocumento::AbbuonoCambiato:
            altra.execute(QStringLiteral("UPDATE TabellaPrenotazioniSale SET Abbuono = 50, Totale = 765 WHERE Indice = ?"), {indice});
            break;
        case AltroveDocumento::Acconto:
            rooms::test::RoomsArchive::riga(altra, QStringLiteral("TabellaMovimentiSale"),
                                            {{"IndicePrenotazioneAssociata", indice}, {"Tipo", QStringLiteral("Acconto")},
                                             {"Data", D::giorno("06/03/2026")}, {"Dare", 100.0}, {"EffettuataFatturaRicevuta", false}});
            altra.execute(QStringLiteral("UPDATE TabellaPrenotazioniSale SET TotaleAcconto = 100 WHERE Indice = ?"), {indice});
            break;
        case AltroveDocumento::Cancellata:
            altra.execute(QStringLiteral("DELETE FROM TabellaMovimentiSale WHERE IndicePrenotazioneAssociata = ?"), {indice});
            altra.execute(QStringLiteral("DELETE FROM TabellaPrenotazioniSale WHERE Indice = ?"), {indice});
            break;
        }
    }

    // The refusal naming the booking, then the offer to reload, answered `ricarica`.
    void rifiuto(const char *accaduto, bool ricarica)
    {
        dialogs.expectMessage(QStringLiteral("Attenzione, la prenotazione N° 7 è stata %1 da un'altra postazione dopo la sua apertura: "
                                             "ricaricarla prima di creare il documento.")
                                  .arg(QString::fromLatin1(accaduto)))
            .icon(vm::ui::Icon::Exclamation);
        dialogs.expectMessage(QStringLiteral("Ricaricare la prenotazione N° 7 dall'archivio? Le modifiche non registrate andranno perse."))
            .buttons(vm::ui::Buttons::YesNo)
            .answer(ricarica ? Answer::Yes : Answer::No);
    }

    std::int32_t indice = 0;
    std::int32_t sala = 0;
};

std::string nomeCasoDocumentoAltrove(const ::testing::TestParamInfo<CasoDocumentoAltrove> &caso)
{
    return caso.param.nome;
}

INSTANTIATE_TEST_SUITE_P(Casi, F_PrenotazioneSaleDocumentoAltrove, ::testing::ValuesIn(kCasiDocumentoAltrove), nomeCasoDocumentoAltrove);

TEST_P(F_PrenotazioneSaleDocumentoAltrove, NothingIsBilledUntilTheReloadThenWhatIsStored)
{
    const CasoDocumentoAltrove &c = GetParam();
    F_PrenotazioneSale &f = apriPrenotazione(indice);
    ASSERT_EQ(f.Totale->text(), QStringLiteral("815,00"));
    PannelloDocumentoSale &p = apriPannello(f);
    ASSERT_EQ(p.NewNroDoc->text(), QStringLiteral("1"));
    scriveAltrove(c.altrove);

    // "No" to the reload: nothing stored, the window as it was; asked again at the next press.
    rifiuto(c.accaduto, false);
    creaDocumento(p);
    nienteFatturato();
    EXPECT_EQ(f.Totale->text(), QStringLiteral("815,00"));
    EXPECT_FALSE(f.FrameCreaDoc->isHidden()) << "the frame stays open";

    // "Sì": the booking as stored now, which the document then bills.
    rifiuto(c.accaduto, true);
    creaDocumento(p);
    nienteFatturato();
    if (!c.mostrato) {
        EXPECT_EQ(f.Indice->text(), QString()) << "a new booking in place of the one gone";
        dialogs.expectMessage(QStringLiteral("Selezionare una prenotazione"));
        creaDocumento(p);
        nienteFatturato();
        EXPECT_EQ(prenotazione(indice), QString());
        return;
    }
    EXPECT_EQ(f.Totale->text(), QString::fromLatin1(c.mostrato));
    creaDocumento(p);
    EXPECT_EQ(documentiAperti, 1);
    EXPECT_TRUE(f.FrameCreaDoc->isHidden());
    EXPECT_EQ(testate(), (QStringList{QStringLiteral("Fattura|1|10/03/2026|Congressi Spa|%1|%2").arg(indice).arg(QString::fromLatin1(c.totale))}));
    EXPECT_EQ(righe(), c.righe);
    EXPECT_EQ(pagamenti(), (QStringList{QStringLiteral("Fattura|1|%1").arg(QString::fromLatin1(c.totale))}));
    // The booking itself keeps no reference and is not marked settled by its document.
    EXPECT_EQ(prenotazione(indice).section(u'|', 2), QString());
}

// The window's reading after its own document is what is stored: its own document is no other
// workstation's write, and a note saved afterwards goes through with the usual question.
TEST_F(PrenotazioneSaleDocumentoFormTest, AfterItsOwnDocumentTheWindowSavesWithoutARefusal)
{
    const std::int32_t indice = prenotate.prenotazione(7, "05/03/2026", QStringLiteral("Congressi Spa"));
    prenotate.sala(indice, QStringLiteral("SALA1"), "12/03/2026", "13/03/2026", D::ora(9), D::ora(13), 800, 20);
    F_PrenotazioneSale &f = apriPrenotazione(indice);
    creaDocumento(apriPannello(f));
    ASSERT_EQ(documentiAperti, 1);
    EXPECT_FALSE(f.hasUnsavedChanges());

    f.NotePrenotazione->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(f.NotePrenotazione, QStringLiteral("Fatturata"));
    dialogs.expectMessage(QStringLiteral("Attenzione si stà aggiornando una prenotazione già esistente. Continuare?")).answer(Answer::Yes);
    registra(f);
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT NotePrenotazione, Totale FROM TabellaPrenotazioniSale")), QStringList{"Fatturata|800"});
    EXPECT_FALSE(f.hasUnsavedChanges());
    EXPECT_EQ(testate().size(), 1);
}

// Typing not saved is refused first, as the beach booking refuses it, found by comparing what the
// window shows with what it loaded: the hall booking stored with a discount of 50, 100 typed.
struct CasoNonRegistrata {
    const char *nome;
    const char *digitato;  // the discount typed over the stored 50,00
    bool rifiutato;        // the document refused until the booking is saved
};

void PrintTo(const CasoNonRegistrata &c, std::ostream *os)
{
    *os << c.nome;
}

const CasoNonRegistrata kCasiNonRegistrata[] = {
    {"AbbuonoDigitato", "100", true},
    {"AbbuonoComeCaricato", "50", false}, // typed back as stored: no change
};

class F_PrenotazioneSaleDocumentoNonRegistrata : public PrenotazioneSaleDocumentoFormTest,
                                                 public ::testing::WithParamInterface<CasoNonRegistrata>
{
protected:
    void SetUp() override
    {
        PrenotazioneSaleDocumentoFormTest::SetUp();
        indice = prenotate.prenotazione(4, "05/03/2026", QStringLiteral("Congressi Spa"), QString(), 50);
        prenotate.sala(indice, QStringLiteral("SALA1"), "12/03/2026", "13/03/2026", D::ora(9), D::ora(13), 800, 20);
        archivio.db().execute(QStringLiteral("UPDATE TabellaPrenotazioniSale SET Totale = 750"));
    }
    std::int32_t indice = 0;
};

std::string nomeCasoNonRegistrata(const ::testing::TestParamInfo<CasoNonRegistrata> &caso)
{
    return caso.param.nome;
}

INSTANTIATE_TEST_SUITE_P(Casi, F_PrenotazioneSaleDocumentoNonRegistrata, ::testing::ValuesIn(kCasiNonRegistrata), nomeCasoNonRegistrata);

TEST_P(F_PrenotazioneSaleDocumentoNonRegistrata, TheDocumentWaitsForTheSave)
{
    const CasoNonRegistrata &c = GetParam();
    F_PrenotazioneSale &f = apriPrenotazione(indice);
    PannelloDocumentoSale &p = apriPannello(f);
    digita(f.Abbuono, QString::fromLatin1(c.digitato));
    if (!c.rifiutato) {
        // By hand: 800 less 50.
        creaDocumento(p);
        EXPECT_EQ(testate(), (QStringList{QStringLiteral("Fattura|1|10/03/2026|Congressi Spa|%1|750").arg(indice)}));
        EXPECT_EQ(righe(), (QStringList{"1|" + kSala + "|1|800|20", "2||0|0|0", "3||0|0|0", "4|Abbuono|1|-50|20"}));
        EXPECT_EQ(pagamenti(), QStringList{"Fattura|1|750"});
        return;
    }
    ASSERT_EQ(f.Totale->text(), QStringLiteral("700,00"));
    dialogs.expectMessage(QStringLiteral("Attenzione, la prenotazione è stata modificata: registrarla prima di creare il documento."))
        .icon(vm::ui::Icon::Critical);
    creaDocumento(p);
    nienteFatturato();
    EXPECT_EQ(f.Abbuono->text(), QStringLiteral("100,00")) << "the typing stays";

    // Left with "No": the typing dropped, nothing billed, the booking as stored.
    dialogs.expectMessage(vm::test::kSalvareLeModifiche).answer(Answer::No);
    vm::test::premi(f.Fine);
    EXPECT_FALSE(forms.isLoaded<F_PrenotazioneSale>());
    nienteFatturato();
    EXPECT_EQ(prenotazione(indice), QStringLiteral("50|750|"));

    // Typed again and left with "Sì": saved, then its document bills what is stored, 800 less 100.
    F_PrenotazioneSale &g = apriPrenotazione(indice);
    digita(g.Abbuono, QStringLiteral("100"));
    dialogs.expectMessage(vm::test::kSalvareLeModifiche).answer(Answer::Yes);
    dialogs.expectMessage(QStringLiteral("Attenzione si stà aggiornando una prenotazione già esistente. Continuare?")).answer(Answer::Yes);
    vm::test::premi(g.Fine);
    EXPECT_FALSE(forms.isLoaded<F_PrenotazioneSale>());
    EXPECT_EQ(prenotazione(indice), QStringLiteral("100|700|"));
    F_PrenotazioneSale &h = apriPrenotazione(indice);
    creaDocumento(apriPannello(h));
    EXPECT_EQ(testate(), (QStringList{QStringLiteral("Fattura|1|10/03/2026|Congressi Spa|%1|700").arg(indice)}));
    EXPECT_EQ(righe(), (QStringList{"1|" + kSala + "|1|800|20", "2||0|0|0", "3||0|0|0", "4|Abbuono|1|-100|20"}));
    EXPECT_EQ(pagamenti(), QStringList{"Fattura|1|700"});
    EXPECT_EQ(prenotazione(indice), QStringLiteral("100|700|"));
}

// Extras of one kind that cancel out (0,10 + 0,20 - 0,30, a charge taken back) bill 0 on their
// line: the document is made, 500 the hall alone.
TEST_F(PrenotazioneSaleDocumentoFormTest, ExtrasThatCancelOutMakeTheirDocument)
{
    const std::int32_t indice = prenotate.prenotazione(5, "05/03/2026", QStringLiteral("Congressi Spa"));
    prenotate.sala(indice, QStringLiteral("SALA1"), "12/03/2026", "13/03/2026", D::ora(9), D::ora(13), 500, 20);
    prenotate.accessorio(indice, QStringLiteral("Soggiorno"), QStringLiteral("Soggiorno adulto"), 1, 0.10, 0, "12/03/2026");
    prenotate.accessorio(indice, QStringLiteral("Soggiorno"), QStringLiteral("Soggiorno bambino"), 1, 0.20, 0, "12/03/2026");
    prenotate.accessorio(indice, QStringLiteral("Soggiorno"), QStringLiteral("Rimborso"), 1, -0.30, 0, "12/03/2026");
    F_PrenotazioneSale &f = apriPrenotazione(indice);
    ASSERT_EQ(f.Totale->text(), QStringLiteral("500,00"));
    PannelloDocumentoSale &p = apriPannello(f);
    ASSERT_FALSE(p.DocumentoDettagliato->isChecked());
    creaDocumento(p);
    EXPECT_EQ(documentiAperti, 1);
    EXPECT_EQ(testate(), (QStringList{QStringLiteral("Fattura|1|10/03/2026|Congressi Spa|%1|500").arg(indice)}));
    EXPECT_EQ(righe(), (QStringList{"1|" + kSala + "|1|500|20", "2||0|0|0", "3|Soggiorno|1|0|0", "4||0|0|0"}));
    EXPECT_EQ(pagamenti(), QStringList{"Fattura|1|500"});
}

// Several companies: the booking's company changed at another workstation after the frame was
// opened. The document waits for the reload, then is of the kind chosen and of the company stored,
// in the frame and in the archive.
class AziendaSaleAltrove : public PrenotazioneSaleDocumentoFormTest, public ::testing::WithParamInterface<int>
{
protected:
    void SetUp() override
    {
        PrenotazioneSaleDocumentoFormTest::SetUp();
        multiAzienda = true;
        indice = prenotate.prenotazione(7, "05/03/2026", QStringLiteral("Congressi Spa"));
        prenotate.sala(indice, QStringLiteral("SALA1"), "12/03/2026", "13/03/2026", D::ora(9), D::ora(13), 800, 20);
        archivio.db().execute(QStringLiteral("UPDATE TabellaPrenotazioniSale SET CodiceAzienda = 'A01' WHERE Indice = ?"), {indice});
    }

    std::int32_t indice = 0;
};

TEST_P(AziendaSaleAltrove, TheDocumentAfterTheReloadIsOfTheCompanyStored)
{
    const QString genere = GetParam() == 0 ? QStringLiteral("Ricevuta Fiscale") : QStringLiteral("Fattura");
    F_PrenotazioneSale &f = apriPrenotazione(indice);
    ASSERT_EQ(f.CodiceAzienda->currentText(), QStringLiteral("A01"));
    PannelloDocumentoSale &p = apriPannello(f);
    p.NewDocumento->setCurrentIndex(GetParam());
    emit p.NewDocumento->activated(GetParam());
    ASSERT_EQ(p.NewDocumento->currentText(), genere + QStringLiteral("\\A01"));

    altra.execute(QStringLiteral("UPDATE TabellaPrenotazioniSale SET CodiceAzienda = 'A02' WHERE Indice = ?"), {indice});
    dialogs.expectMessage(QStringLiteral("Attenzione, la prenotazione N° 7 è stata modificata da un'altra postazione dopo la sua apertura: "
                                         "ricaricarla prima di creare il documento."));
    dialogs.expectMessage(QStringLiteral("Ricaricare la prenotazione N° 7 dall'archivio? Le modifiche non registrate andranno perse."))
        .answer(Answer::Yes);
    creaDocumento(p);
    nienteFatturato();
    ASSERT_EQ(f.CodiceAzienda->currentText(), QStringLiteral("A02")) << "reloaded";
    ASSERT_FALSE(f.FrameCreaDoc->isHidden()) << "the frame stays open";
    QStringList lista;
    for (int i = 0; i < p.NewDocumento->count(); ++i)
        lista << p.NewDocumento->itemText(i);
    EXPECT_EQ(lista, (QStringList{"Ricevuta Fiscale\\A02", "Fattura\\A02"}));
    EXPECT_EQ(p.NewDocumento->currentText(), genere + QStringLiteral("\\A02"));
    EXPECT_EQ(p.NewNroDoc->text(), QStringLiteral("1"));

    creaDocumento(p);
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT TipoDoc, NroDoc, CodiceAzienda FROM Testate")),
              QStringList{genere + QStringLiteral("\\A02|1|A02")});
}

INSTANTIATE_TEST_SUITE_P(Genere, AziendaSaleAltrove, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int> &c) { return c.param == 0 ? "Ricevuta" : "Fattura"; });

} // namespace

} // namespace vm::halls::test
