// The room booking's documents over what another workstation wrote between the load and the
// create button, and over typing not saved: nothing is billed but the booking as stored, which the
// form shows once the operator has reloaded (or saved) it.
#include "bookings/forms/BookingsFormsTestSupport.h"

#include "bookings/forms/F_Acconti.h"
#include "bookings/forms/PannelloDocumento.h"

#include "documents/AliquoteIva.h"

#include "support/Operatore.h"
#include "support/UscitaElenco.h"

#include "db/Database.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace vm::bookings::test {

namespace {

using vm::ui::Answer;
using vm::ui::Icon;

const QString kAggiornamentoPerDocumento = QStringLiteral("Attenzione si stà aggiornando una prenotazione già esistente. Continuare?");
const QString kRicaricaPerDocumento = QStringLiteral("Ricaricare la prenotazione N° 3 dall'archivio? Le modifiche non registrate andranno perse.");
const QString kDaRegistrarePerDocumento = QStringLiteral("Attenzione, la prenotazione è stata modificata: registrarla prima di creare il documento.");

QString rifiutoPerDocumento(const char *accaduto)
{
    return QStringLiteral("Attenzione, la prenotazione N° 3 è stata ") + QLatin1String(accaduto)
           + QStringLiteral(" da un'altra postazione dopo la sua apertura: ricaricarla prima di creare il documento.");
}

class DocumentoAltrove : public BookingsFormsTest
{
protected:
    void SetUp() override
    {
        BookingsFormsTest::SetUp();
        archivio.stato.fattura.AliquoteIva = documents::AliquoteIva::Predefinite;
        ctx.apriDocumento = [this] { ++documentiAperti; };
        p = archivio.prenotazione(3, giorno(1, 7, 2025));
        archivio.rigaCamera(p, QStringLiteral("101"), giorno(1, 8, 2025), giorno(5, 8, 2025), 400);
        archivio.db().execute(QStringLiteral("UPDATE TabellaMovimenti SET CodiceTipologiaCamera = 'DBL'"));
        archivio.ospite(p, QStringLiteral("Rossi Mario"), 1, 1);
        altra = db::Database::openSeparate(archivio.stato.programma.PercorsoArchivio);
    }

    // The booking stored settled, as a save with "Saldato" ticked leaves it.
    void saldata() const { archivio.db().execute(QStringLiteral("UPDATE TabellaPrenotazioni SET Saldato = 1")); }

    std::int32_t acconto(double dare, bool fatturato) const
    {
        return archivio.riga(QStringLiteral("TabellaMovimenti"), {{"IndicePrenotazioneAssociata", p},
                                                                   {"Tipo", QStringLiteral("Acconto")},
                                                                   {"Data", giorno(2, 7, 2025)},
                                                                   {"Descrizione", QStringLiteral("Caparra")},
                                                                   {"Dare", dare},
                                                                   {"EffettuataFatturaRicevuta", fatturato}});
    }

    // The booking opened, the window active, its documents panel shown.
    F_Prenotazione &pannello()
    {
        F_Prenotazione &f = apri(p);
        f.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
        vm::test::premi(f.Command2);
        EXPECT_TRUE(f.FrameCreaDoc->isVisible());
        return f;
    }

    // What the booking and its documents hold: the booking's rows, the documents, their lines
    // and instalments.
    QStringList archiviato() const
    {
        QStringList out;
        for (const char *sql : {"SELECT * FROM TabellaPrenotazioni ORDER BY Indice", "SELECT * FROM TabellaMovimenti ORDER BY Indice",
                                "SELECT * FROM TabellaAnagraficheAssociatePrenotazioni ORDER BY Indice", "SELECT * FROM Testate",
                                "SELECT * FROM Righe", "SELECT * FROM Pagamenti"})
            out << archivio.righe(QString::fromLatin1(sql));
        return out;
    }
    QStringList testate() const { return archivio.righe(QStringLiteral("SELECT TipoDoc, NroDoc, RagSociale, Totale FROM Testate")); }
    QStringList righe() const
    {
        return archivio.righe(QStringLiteral("SELECT RigaDoc, Descrizione, Qta, PrezzoIvaInclusa FROM Righe ORDER BY RigaDoc"));
    }
    QStringList pagamenti() const { return archivio.righe(QStringLiteral("SELECT TipoDoc, NroDoc, ImportoFattura FROM Pagamenti")); }
    QStringList riferimento() const
    {
        return archivio.righe(QStringLiteral("SELECT RiferimentoDoc, RiferimentoNumero, RiferimentoData, COALESCE(Saldato, 0) FROM TabellaPrenotazioni"));
    }
    QStringList marche() const
    {
        return archivio.righe(QStringLiteral("SELECT Dare, EffettuataFatturaRicevuta FROM TabellaMovimenti WHERE Tipo = 'Acconto'"
                                             " ORDER BY Indice"));
    }

    // The create button pressed after another workstation's write: refused, nothing written, the
    // reload offered and answered.
    void rifiutato(F_Prenotazione &f, const char *accaduto, Answer ricarica)
    {
        const QStringList prima = archiviato();
        dialogs.expectMessage(rifiutoPerDocumento(accaduto)).icon(Icon::Exclamation);
        dialogs.expectMessage(kRicaricaPerDocumento).answer(ricarica);
        vm::test::premi(f.FrameCreaDoc->TrasformaIn);
        EXPECT_EQ(archiviato(), prima) << "nothing written";
        EXPECT_EQ(documentiAperti, 0);
        EXPECT_TRUE(f.FrameCreaDoc->isVisible());
    }

    std::int32_t p = 0;
    int documentiAperti = 0;
    db::Database altra;
};

// "CREA DOCUMENTO FATTURA" (or "RICEVUTA") of a settled booking whose stay another workstation
// extended after the panel was opened: the document waits for the reload, then bills the stay as
// stored.
class ChiusuraAltrove : public DocumentoAltrove, public ::testing::WithParamInterface<const char *>
{
};

TEST_P(ChiusuraAltrove, TheClosingDocumentWaitsForTheReloadOfAStayExtendedElsewhere)
{
    const QString tipo = QString::fromUtf8(GetParam());
    saldata();
    F_Prenotazione &f = pannello();
    PannelloDocumento &pd = *f.FrameCreaDoc;
    pd.NewDocumento->setCurrentIndex(pd.NewDocumento->findText(tipo));
    emit pd.NewDocumento->activated(pd.NewDocumento->currentIndex());
    ASSERT_EQ(pd.NewNroDoc->text(), QStringLiteral("1"));
    ASSERT_EQ(pd.ImportoDoc->text(), QStringLiteral("400,00"));

    // The other desk keeps the guest one more night: 05/08 to 06/08, 400 to 480.
    altra.execute(QStringLiteral("UPDATE TabellaMovimenti SET Al = ?, Avere = 480 WHERE Tipo = 'PrenotazioneCamera'"), {giorno(6, 8, 2025)});
    altra.execute(QStringLiteral("UPDATE TabellaPrenotazioni SET Totale = 480"));

    rifiutato(f, "modificata", Answer::No);
    EXPECT_EQ(colonna(*f.GrigliaCamerePrenotate, RigheCamere::DataPartenza), QStringList{"05/08/2025"}) << "not reloaded";
    rifiutato(f, "modificata", Answer::Yes);
    EXPECT_EQ(colonna(*f.GrigliaCamerePrenotate, RigheCamere::DataPartenza), QStringList{"06/08/2025"});
    EXPECT_EQ(colonna(*f.GrigliaCamerePrenotate, RigheCamere::Prezzo), QStringList{"480,00"});
    EXPECT_TRUE(f.Saldato->isChecked());
    EXPECT_EQ(pd.ImportoDoc->text(), QStringLiteral("480,00"));

    vm::test::premi(pd.TrasformaIn);
    EXPECT_EQ(documentiAperti, 1);
    // By hand: the room line as stored, 480,00, nothing else to bill or deduct.
    EXPECT_EQ(testate(), QStringList{tipo + QStringLiteral("|1|Rossi Mario|480")});
    EXPECT_EQ(righe(), (QStringList{"1|Camera N°101 DBL Dal 01/08/2025 Al 06/08/2025|1|480", "2||0|0", "3||0|0"}));
    EXPECT_EQ(pagamenti(), QStringList{tipo + QStringLiteral("|1|480")});
    EXPECT_EQ(riferimento(), QStringList{tipo + QStringLiteral("|1|15/07/2025|1")});
    EXPECT_EQ(f.RiferimentoDoc->text(), tipo);
}

INSTANTIATE_TEST_SUITE_P(Tipi, ChiusuraAltrove, ::testing::Values("Fattura", "Ricevuta Fiscale"),
                         [](const ::testing::TestParamInfo<const char *> &i) { return i.index == 0 ? "Fattura" : "Ricevuta"; });

// Per person the guests are read when the button is pressed: one added elsewhere waits for the
// reload too, which shows it; then both are billed.
TEST_F(DocumentoAltrove, PerPersonAGuestAddedElsewhereIsBilledOnceTheFormShowsIt)
{
    saldata();
    const vm::db::Database db = archivio.db();
    db.execute(QStringLiteral("UPDATE TabellaPrenotazioni SET PrezziACamera = 0, PrezziAPersona = -1"));
    db.execute(QStringLiteral("UPDATE TabellaAnagraficheAssociatePrenotazioni SET TipoTrattamento = 'Mezza Pensione',"
                              " PrezzoTrattamento = 350, TotalePrezzoTrattamento = 350"));
    F_Prenotazione &f = pannello();
    ASSERT_TRUE(f.PrezziAPersona->isChecked());
    altra.execute(QStringLiteral("INSERT INTO TabellaAnagraficheAssociatePrenotazioni (IndicePrenotazioneAssociata, RagSociale, IndiceRiga,"
                                 " TipoTrattamento, PrezzoTrattamento, TotalePrezzoTrattamento) VALUES (?, 'Rossi Lucia', 2,"
                                 " 'Mezza Pensione', 310, 310)"),
                  {p});

    rifiutato(f, "modificata", Answer::No);
    EXPECT_EQ(colonna(*f.Clienti->GrigliaAnagrafiche, MappaAnagrafiche::RagSociale), QStringList{"Rossi Mario"});
    rifiutato(f, "modificata", Answer::Yes);
    EXPECT_EQ(colonna(*f.Clienti->GrigliaAnagrafiche, MappaAnagrafiche::RagSociale), (QStringList{"Rossi Mario", "Rossi Lucia"}));

    vm::test::premi(f.FrameCreaDoc->TrasformaIn);
    // By hand: two guests on half board, 350 + 310 = 660, at 330 each.
    EXPECT_EQ(righe(), (QStringList{"1|Trattamento: Mezza Pensione|2|330", "2||0|0", "3||0|0"}));
    EXPECT_EQ(testate(), QStringList{"Fattura|1|Rossi Mario|660"});
    EXPECT_EQ(pagamenti(), QStringList{"Fattura|1|660"});
    EXPECT_EQ(riferimento(), QStringList{"Fattura|1|15/07/2025|1"});
}

// The deposits' document of a deposit changed elsewhere after the panel listed it: it waits for the
// reload, then bills the deposit as stored and marks it.
TEST_F(DocumentoAltrove, TheDepositDocumentWaitsForTheReloadOfADepositChangedElsewhere)
{
    const std::int32_t caparra = acconto(100, false);
    F_Prenotazione &f = pannello();
    ASSERT_EQ(f.FrameCreaDoc->ImportoDoc->text(), QStringLiteral("100,00"));
    altra.execute(QStringLiteral("UPDATE TabellaMovimenti SET Dare = 150 WHERE Indice = ?"), {caparra});

    rifiutato(f, "modificata", Answer::No);
    EXPECT_EQ(marche(), QStringList{"150|Falso"});
    rifiutato(f, "modificata", Answer::Yes);
    EXPECT_EQ(f.FrameCreaDoc->ImportoDoc->text(), QStringLiteral("150,00"));
    EXPECT_EQ(colonna(*f.FrameCreaDoc->GrigliaAcconti, 4), QStringList{"150,00"});

    vm::test::premi(f.FrameCreaDoc->TrasformaIn);
    EXPECT_EQ(righe(), QStringList{"1|Acconto Prenotazione N° 3 del 01/07/2025|1|150"});
    EXPECT_EQ(testate(), QStringList{"Fattura|1|Rossi Mario|150"});
    EXPECT_EQ(pagamenti(), QStringList{"Fattura|1|150"});
    EXPECT_EQ(marche(), QStringList{"150|Vero"});
    EXPECT_EQ(riferimento(), QStringList{"Fattura|1|15/07/2025|0"});
}

// A booking deleted elsewhere is billed no more; reloaded, the form is left on a new booking.
TEST_F(DocumentoAltrove, ABookingDeletedElsewhereIsBilledNoMore)
{
    saldata();
    F_Prenotazione &f = pannello();
    for (const char *t : {"TabellaPrenotazioni", "TabellaMovimenti", "TabellaAnagraficheAssociatePrenotazioni"})
        altra.execute(QStringLiteral("DELETE FROM ") + QLatin1String(t));
    rifiutato(f, "cancellata", Answer::No);
    EXPECT_EQ(f.Indice->currentText(), QString::number(p));
    rifiutato(f, "cancellata", Answer::Yes);
    EXPECT_EQ(f.Indice->currentText(), QString());
    EXPECT_EQ(colonna(*f.GrigliaCamerePrenotate, RigheCamere::NroCamera), QStringList{QString()});
    EXPECT_TRUE(testate().isEmpty());
}

// After its own document the form bills again as the booking stands: the reference and the marks
// its document stored are no other workstation's writes.
TEST_F(DocumentoAltrove, AfterItsOwnDocumentTheFormBillsOnWithoutAReload)
{
    acconto(100, false);
    F_Prenotazione &f = pannello();
    vm::test::premi(f.FrameCreaDoc->TrasformaIn);
    ASSERT_EQ(testate(), QStringList{"Fattura|1|Rossi Mario|100"});
    ASSERT_FALSE(f.modificata());

    // A second deposit at the desk, through the deposits window of this form, then its document.
    QTimer::singleShot(0, [&] {
        auto *a = forms.find<F_Acconti>();
        ASSERT_NE(a, nullptr);
        a->Descrizione->setText(QStringLiteral("Bonifico"));
        a->Importo->setText(QStringLiteral("50"));
        QTest::keyClick(a->Importo, Qt::Key_Return);
        a->Fine->click();
    });
    vm::test::premi(f.Command6);
    vm::test::premi(f.Command2);
    ASSERT_EQ(f.FrameCreaDoc->ImportoDoc->text(), QStringLiteral("50,00"));
    vm::test::premi(f.FrameCreaDoc->TrasformaIn);
    EXPECT_EQ(testate(), (QStringList{"Fattura|1|Rossi Mario|100", "Fattura|2|Rossi Mario|50"}));
    EXPECT_EQ(marche(), (QStringList{"100|Vero", "50|Vero"}));

    // Settled, saved with no other question, and its closing invoice: 400 less the 150 invoiced.
    vm::test::premi(f.Saldato);
    dialogs.expectMessage(kAggiornamentoPerDocumento).answer(Answer::Yes);
    vm::test::premi(f.Registra);
    ASSERT_TRUE(f.RegistrazioneCompletata);
    vm::test::premi(f.Command2);
    EXPECT_EQ(f.FrameCreaDoc->ImportoDoc->text(), QStringLiteral("250,00"));
    vm::test::premi(f.FrameCreaDoc->TrasformaIn);
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT RigaDoc, Descrizione, Qta, PrezzoIvaInclusa FROM Righe WHERE NroDoc = 3 ORDER BY RigaDoc")),
              (QStringList{"1|Camera N°101 DBL Dal 01/08/2025 Al 05/08/2025|1|400", "2||0|0", "3||0|0",
                           "4|Acconto Prenotazione N° 3 del 01/07/2025|1|-150"}));
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Totale FROM Testate WHERE NroDoc = 3")), QStringList{"250"});
    EXPECT_EQ(riferimento(), QStringList{"Fattura|3|15/07/2025|1"});
}

// Typing not saved is refused before any document, as the beach booking refuses it: leaving then
// without saving leaves the booking and the documents as they were.
struct CasoDigitato {
    const char *nome;
    std::function<void(F_Prenotazione &)> digita;
};

void PrintTo(const CasoDigitato &c, std::ostream *os)
{
    *os << c.nome;
}

class Digitato : public DocumentoAltrove, public ::testing::WithParamInterface<CasoDigitato>
{
};

void digitaSu(QWidget *box, const QString &testo)
{
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, testo);
    QTest::keyClick(box, Qt::Key_Tab);
}

TEST_P(Digitato, TypingNotSavedIsRefusedBeforeTheDocumentAndLeftAsStored)
{
    acconto(100, false);
    F_Prenotazione &f = pannello();
    const QStringList prima = archiviato();
    GetParam().digita(f);
    ASSERT_TRUE(f.modificata());
    dialogs.expectMessage(kDaRegistrarePerDocumento).icon(Icon::Critical);
    vm::test::premi(f.FrameCreaDoc->TrasformaIn);
    EXPECT_EQ(archiviato(), prima) << "nothing written";
    EXPECT_EQ(documentiAperti, 0);
    EXPECT_TRUE(f.FrameCreaDoc->isVisible());

    dialogs.expectMessage(vm::test::kSalvareLeModifiche).answer(Answer::No);
    const QPointer<F_Prenotazione> aperta(&f);
    vm::test::premi(f.Fine);
    EXPECT_TRUE(!aperta || !aperta->isVisible()) << "closed";
    EXPECT_EQ(archiviato(), prima);
}

INSTANTIATE_TEST_SUITE_P(
    Casi, Digitato,
    ::testing::Values(CasoDigitato{"DiscountAndSettled",
                                   [](F_Prenotazione &f) {
                                       digitaSu(f.Abbuono, QStringLiteral("50"));
                                       vm::test::premi(f.Saldato);
                                   }},
                      CasoDigitato{"SettledOnly", [](F_Prenotazione &f) { vm::test::premi(f.Saldato); }},
                      CasoDigitato{"TheNotes",
                                   [](F_Prenotazione &f) {
                                       vm::test::premi(f.Command5);
                                       f.NotePrenotazione->setFocus(Qt::TabFocusReason);
                                       QTest::keyClicks(f.NotePrenotazione, QStringLiteral("Culla"));
                                   }}),
    [](const ::testing::TestParamInfo<CasoDigitato> &c) { return std::string(c.param.nome); });

// Saved, the same typing is billed: the discount and the settled box as stored.
TEST_F(DocumentoAltrove, TheDiscountTypedIsBilledOnceSaved)
{
    F_Prenotazione &f = pannello();
    digitaSu(f.Abbuono, QStringLiteral("50"));
    vm::test::premi(f.Saldato);
    dialogs.expectMessage(kDaRegistrarePerDocumento).icon(Icon::Critical);
    vm::test::premi(f.FrameCreaDoc->TrasformaIn);
    dialogs.expectMessage(kAggiornamentoPerDocumento).answer(Answer::Yes);
    vm::test::premi(f.Registra);
    ASSERT_TRUE(f.RegistrazioneCompletata);
    ASSERT_FALSE(f.modificata());
    vm::test::premi(f.FrameCreaDoc->TrasformaIn);
    // By hand: 400 less the discount of 50.
    EXPECT_EQ(righe(), (QStringList{"1|Camera N°101 DBL Dal 01/08/2025 Al 05/08/2025|1|400", "2||0|0", "3||0|0", "4|Abbuono|1|-50"}));
    EXPECT_EQ(testate(), QStringList{"Fattura|1|Rossi Mario|350"});
    EXPECT_EQ(pagamenti(), QStringList{"Fattura|1|350"});
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Abbuono, Totale, RiferimentoDoc, RiferimentoNumero, Saldato FROM TabellaPrenotazioni")),
              QStringList{"50|350|Fattura|1|1"});
}

// Several companies: the booking's company changed at another workstation after the panel was
// opened. The deposits' document waits for the reload, then is of the kind chosen and of the
// company stored, in the panel and in the archive.
class AziendaAltrove : public DocumentoAltrove, public ::testing::WithParamInterface<const char *>
{
};

TEST_P(AziendaAltrove, TheDocumentAfterTheReloadIsOfTheCompanyStored)
{
    const QString genere = QString::fromUtf8(GetParam());
    ctx.multiAzienda = [] { return true; };
    acconto(100, false);
    archivio.db().execute(QStringLiteral("UPDATE TabellaPrenotazioni SET CodiceAzienda = '02'"));
    F_Prenotazione &f = pannello();
    PannelloDocumento &pd = *f.FrameCreaDoc;
    pd.NewDocumento->setCurrentIndex(pd.NewDocumento->findText(genere + QStringLiteral("\\02")));
    emit pd.NewDocumento->activated(pd.NewDocumento->currentIndex());
    ASSERT_EQ(pd.NewDocumento->currentText(), genere + QStringLiteral("\\02"));

    altra.execute(QStringLiteral("UPDATE TabellaPrenotazioni SET CodiceAzienda = '03' WHERE Indice = ?"), {p});
    rifiutato(f, "modificata", Answer::Yes);
    ASSERT_EQ(f.CodiceAzienda->text(), QStringLiteral("03")) << "reloaded";
    QStringList lista;
    for (int i = 0; i < pd.NewDocumento->count(); ++i)
        lista << pd.NewDocumento->itemText(i);
    EXPECT_EQ(lista, (QStringList{"Ricevuta Fiscale\\03", "Fattura\\03"}));
    EXPECT_EQ(pd.NewDocumento->currentText(), genere + QStringLiteral("\\03"));
    EXPECT_EQ(pd.NewNroDoc->text(), QStringLiteral("1"));

    vm::test::premi(pd.TrasformaIn);
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT TipoDoc, NroDoc, CodiceAzienda FROM Testate")),
              QStringList{genere + QStringLiteral("\\03|1|03")});
    EXPECT_EQ(marche(), QStringList{"100|Vero"});
}

INSTANTIATE_TEST_SUITE_P(Genere, AziendaAltrove, ::testing::Values("Fattura", "Ricevuta Fiscale"),
                         [](const ::testing::TestParamInfo<const char *> &c) {
                             return QString::fromUtf8(c.param).remove(u' ').toStdString();
                         });

} // namespace

} // namespace vm::bookings::test
