/*
 * Takes a stored beach booking through what the form can make of it: a document, a charge on a
 * room's bill and a printed sheet. The fixture stores the booking, leaves its key in the shared
 * state and then opens the form, which loads it from there. The tests press the form's buttons,
 * answer the queued prompts in the order they come, and compare the tables with what the form
 * shows. The last suite repeats the document step for users who lack a right it needs.
 */
#include "beach/forms/PrenotazioneSpiaggiaFormTest.h"

#include "beach/RegistrazionePrenotazioneSpiaggia.h"

#include "documents/AliquoteIva.h"

#include "support/Operatore.h"
#include "support/PdfStampe.h"
#include "support/UtenteConDiritti.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QTreeWidget>

namespace vm::beach::test {

namespace {

using ui::Answer;
using ui::Icon;

// The booking's place and its line are both built from this value, so they carry the same dates;
// those dates return in the document's first line and on the printed sheet.
const PostoPrenotazioneSpiaggia kPostoDoc =
    postoPrenotazioneSpiaggia(QStringLiteral("01"), QStringLiteral("7"), QStringLiteral("10/07/2025"), QStringLiteral("20/07/2025"));

// A stored booking, number 12 of today, one place with its line and a holder, shown in the form.
class DocumentiPrenotazioneSpiaggia : public PrenotazioneSpiaggiaFormTest
{
protected:
    DocumentiPrenotazioneSpiaggia()
    {
        // Entry 1 of the rate table and the beach rate are both 22, so the rate set for the beach
        // is one the table holds.
        auto aliquote = documents::AliquoteIva::Predefinite;
        aliquote[1] = 22;
        archivio.stato.fattura.AliquoteIva = aliquote;
        archivio.stato.configurazione.IvaSpiaggia = 22;
        // Counts the calls instead of opening a document, so a test can tell whether the form got
        // that far.
        ctx.apriDocumento = [this] { ++documentiAperti; };
    }

    // Stores the booking through RegistrazionePrenotazioneSpiaggia and opens the form on it.
    // Anything that must hold when the form loads, such as the user's rights or a room to charge,
    // has to be set up before this call.
    F_PrenotazioneSpiaggia &apriSalvata()
    {
        PrenotazioneSpiaggia p;
        p.testata.numeroPrenotazione = QStringLiteral("12");
        p.testata.dataPrenotazione = QStringLiteral("15/07/2025");
        p.testata.totale = QStringLiteral("150,00");
        p.posti = {kPostoDoc};
        // The one line makes up the whole total of 150,00, so a document of the booking must come
        // to 150.
        RigaSpiaggia riga = rigaSpiaggia(QStringLiteral("01"), QStringLiteral("150"), 1, kPostoDoc);
        riga[RigaSpiaggia::Descrizione] = QStringLiteral("Ombrellone");
        p.righe = {riga};
        ClienteSpiaggia cliente;
        cliente[ClienteSpiaggia::RagSociale] = QStringLiteral("Mario Rossi");
        cliente[ClienteSpiaggia::Cognome] = QStringLiteral("Rossi");
        // The holder's company name is the one the document's header takes.
        cliente[ClienteSpiaggia::ClienteIntestatario] = QStringLiteral("1");
        cliente[ClienteSpiaggia::MaschioFemmina] = QStringLiteral("Maschio");
        p.clienti = {cliente};
        indice = RegistrazionePrenotazioneSpiaggia(archivio.stato, errori).registra(p, giornoSpiaggia(15, 7, 2025)).indice;
        EXPECT_GT(indice, 0);
        // Must be set before apri(): the form takes the booking to load from here, and without it
        // opens on none, as ABookingNeverSavedGetsNoDocument relies on.
        archivio.stato.consegne.IndicePrenotazioneSpiaggiaDaAprire = indice;
        return apri();
    }

    // One string, reference and settled flag joined by a bar, such as "Fattura del 15/07/2025 n.ro
    // 1|0". It reads the row of indice, so it needs apriSalvata() first.
    QStringList prenotazione() const
    {
        return archivio.righe(QStringLiteral("SELECT Riferimento, Saldato FROM TabellaPrenotazioniSpiaggia WHERE Indice = %1").arg(indice));
    }

    // 0 until apriSalvata() has stored the booking.
    std::int32_t indice = 0;
    int documentiAperti = 0;
};

TEST_F(DocumentiPrenotazioneSpiaggia, CreaDocumentoAsksThenStoresTheDocumentAndAUsedNumberWritesNothing)
{
    F_PrenotazioneSpiaggia &f = apriSalvata();
    ASSERT_TRUE(f.Command8->isEnabled());
    QTest::mouseClick(f.Command8, Qt::LeftButton);
    ASSERT_TRUE(f.FrameCreaDoc->isVisible());
    EXPECT_EQ(f.NewDocumento->currentText(), QStringLiteral("Fattura"));
    EXPECT_EQ(f.NewData->text(), QStringLiteral("15/07/2025"));
    // No document is stored yet, so the numbering starts at 1.
    EXPECT_EQ(f.NewNroDoc->text(), QStringLiteral("1"));
    vm::test::TestPictures::save(f.grab(), QStringLiteral("F_PrenotazioneSpiaggia_CreaDocumento.png"));
    // A typed type is dropped: only the list's.
    f.NewDocumento->setFocus();
    QTest::keyClicks(f.NewDocumento, QStringLiteral("xx"));
    EXPECT_EQ(f.NewDocumento->currentText(), QStringLiteral("Fattura"));

    // No refuses only the settled flag: the document is still stored and the booking still gets
    // its reference.
    dialogs.expectMessage(QStringLiteral("Impostare la prenotazione della spiaggia come saldata?")).answer(Answer::No);
    QTest::mouseClick(f.TrasformaIn, Qt::LeftButton);
    EXPECT_EQ(documentiAperti, 1);
    EXPECT_FALSE(f.FrameCreaDoc->isVisible());
    EXPECT_EQ(prenotazione(), QStringList{QStringLiteral("Fattura del 15/07/2025 n.ro 1|0")});
    EXPECT_EQ(f.Riferimento->text(), QStringLiteral("Fattura del 15/07/2025 n.ro 1"));
    EXPECT_FALSE(f.Saldato->isChecked());
    // The first line joins the place's dates to the line's description; a second line with no
    // description follows it.
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT RigaDoc, Descrizione FROM Righe ORDER BY RigaDoc")),
              (QStringList{QStringLiteral("1|Dal 10/07/2025 al 20/07/2025 Ombrellone"), QStringLiteral("2|")}));
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT RagSociale, Totale FROM Testate")), QStringList{QStringLiteral("Mario Rossi|150")});

    // Opened again: the next number; a receipt by the mouse, then the used invoice number typed.
    QTest::mouseClick(f.Command8, Qt::LeftButton);
    vm::test::scegli(f.NewDocumento, QStringLiteral("Ricevuta Fiscale"), vm::test::Con::Mouse);
    // Each type has its own numbering: no receipt exists, so 1, while invoice 1 is stored, so the
    // next invoice is 2.
    EXPECT_EQ(f.NewNroDoc->text(), QStringLiteral("1"));
    vm::test::scegli(f.NewDocumento, QStringLiteral("Fattura"), vm::test::Con::Tasti);
    EXPECT_EQ(f.NewNroDoc->text(), QStringLiteral("2"));
    f.NewNroDoc->setText(QStringLiteral("1"));
    // The booking already names a document: asked before it is replaced.
    dialogs.expectMessage(QStringLiteral("risulta già: Fattura del 15/07/2025 n.ro 1. Creare comunque il documento?")).answer(Answer::Yes);
    dialogs.expectMessage(QStringLiteral("Impostare la prenotazione della spiaggia come saldata?")).answer(Answer::Yes);
    // The used number is found only after both questions are answered. The Yes to the settled
    // question must then leave no trace: the flag stays 0, the panel stays open and no second
    // document is opened.
    dialogs.expectMessage(QStringLiteral("esiste già il documento"));
    QTest::mouseClick(f.TrasformaIn, Qt::LeftButton);
    EXPECT_EQ(documentiAperti, 1);
    EXPECT_TRUE(f.FrameCreaDoc->isVisible());
    EXPECT_EQ(prenotazione(), QStringList{QStringLiteral("Fattura del 15/07/2025 n.ro 1|0")});
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT COUNT(*) FROM Testate")), 1);
}

TEST_F(DocumentiPrenotazioneSpiaggia, ABookingNeverSavedGetsNoDocument)
{
    F_PrenotazioneSpiaggia &f = apri();
    // The panel opens even with no booking loaded; the refusal comes from TrasformaIn.
    QTest::mouseClick(f.Command8, Qt::LeftButton);
    dialogs.expectMessage(QStringLiteral("Selezionare una prenotazione")).icon(Icon::Critical);
    QTest::mouseClick(f.TrasformaIn, Qt::LeftButton);
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT COUNT(*) FROM Testate")), 0);
    // The button closes the panel it opened.
    QTest::mouseClick(f.Command8, Qt::LeftButton);
    EXPECT_FALSE(f.FrameCreaDoc->isVisible());
}

TEST_F(DocumentiPrenotazioneSpiaggia, TheChargePicksARoomAsksTwiceAndStoresLineTotalAndReference)
{
    // A room booking of 100 for room 101 from 14/07 to 21/07, a stay that covers the beach
    // booking's day, with one arrived guest. The form offers it as a room node with the guest
    // below it.
    const std::int32_t camere = archivio.riga(QStringLiteral("TabellaPrenotazioni"), {{"Totale", 100.0}});
    archivio.riga(QStringLiteral("TabellaMovimenti"), {{"IndicePrenotazioneAssociata", camere},
                                                       {"Tipo", QStringLiteral("PrenotazioneCamera")},
                                                       {"PrenotazioneChiusa", 0},
                                                       {"NroCamera", QStringLiteral("101")},
                                                       {"Dal", giornoSpiaggia(14, 7, 2025)},
                                                       {"Al", giornoSpiaggia(21, 7, 2025)},
                                                       {"Avere", 100.0}});
    archivio.riga(QStringLiteral("TabellaAnagraficheAssociatePrenotazioni"),
                  {{"IndicePrenotazioneAssociata", camere}, {"NroCameraCliente", QStringLiteral("101")},
                   {"RagSociale", QStringLiteral("Luigi Bianchi")}, {"Arrivato", 1}});
    F_PrenotazioneSpiaggia &f = apriSalvata();
    ASSERT_TRUE(f.Command9->isVisible());
    QTest::mouseClick(f.Command9, Qt::LeftButton);
    ASSERT_TRUE(f.FrameAddebitaConto->isVisible());
    // The amount offered is the booking's total until the operator types another.
    EXPECT_EQ(f.PrezzoDaAddebitare->text(), f.Totale->text());
    ASSERT_EQ(f.AlberoPrenotazioni->topLevelItemCount(), 1);
    QTreeWidgetItem *camera = f.AlberoPrenotazioni->topLevelItem(0);
    EXPECT_EQ(camera->text(0), QStringLiteral("Camera N° 101  Dal 14/07/2025 al 21/07/2025"));
    EXPECT_FALSE(f.Addebita->isEnabled());

    // visualItemRect gives viewport coordinates, so the click goes to the viewport and not to the
    // tree itself.
    auto clic = [&f](QTreeWidgetItem *nodo) {
        QTest::mouseClick(f.AlberoPrenotazioni->viewport(), Qt::LeftButton, {}, f.AlberoPrenotazioni->visualItemRect(nodo).center());
    };
    clic(camera);
    vm::test::TestPictures::save(f.grab(), QStringLiteral("F_PrenotazioneSpiaggia_Addebito.png"));
    EXPECT_TRUE(f.Addebita->isEnabled());
    EXPECT_EQ(f.NroCameraDaAddebitare->text(), camera->text(0));
    // A child has a rectangle to click only while its parent is expanded, so this is asserted
    // before the guest is clicked.
    ASSERT_TRUE(camera->isExpanded());
    // Picking a guest also undoes the room picked before: the label empties and the button is
    // disabled, so a charge cannot go to a room no longer selected.
    clic(camera->child(0)); // a guest: no room
    EXPECT_FALSE(f.Addebita->isEnabled());
    EXPECT_TRUE(f.NroCameraDaAddebitare->text().isEmpty());
    clic(camera);
    // Typed with a thousands point and a decimal comma, it must be read as 1234,5. It differs from
    // the total of 150, which shows that the typed amount is the one charged.
    f.PrezzoDaAddebitare->setText(QStringLiteral("1.234,50"));

    const QString domanda =
        QStringLiteral("Attenzione, sicuri di voler addebitare il conto della prenotazione alla camera: Camera N° 101  Dal 14/07/2025 al 21/07/2025 ?");
    // No to the first question ends the charge: the settled question is not expected and no line
    // is stored.
    dialogs.expectMessage(domanda).answer(Answer::No);
    QTest::mouseClick(f.Addebita, Qt::LeftButton);
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT COUNT(*) FROM TabellaMovimenti WHERE Tipo = 'Accessori'")), 0);

    dialogs.expectMessage(domanda).answer(Answer::Yes);
    dialogs.expectMessage(QStringLiteral("Impostare la prenotazione della spiaggia come saldata?")).answer(Answer::Yes);
    dialogs.expectMessage(QStringLiteral("Procedura Terminata")).icon(Icon::Information);
    QTest::mouseClick(f.Addebita, Qt::LeftButton);
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Descrizione, Avere, NroCamera FROM TabellaMovimenti WHERE Tipo = 'Accessori'")),
              QStringList{QStringLiteral("Prenotazione N° 12 del 15/07/2025|1234,5|101")});
    // The room booking's 100 plus the 1234,5 charged.
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Totale FROM TabellaPrenotazioni")), QStringList{QStringLiteral("1334,5")});
    // The reference carries the text of the picked room node, and the Yes to the second question
    // sets the flag.
    EXPECT_EQ(prenotazione(), QStringList{QStringLiteral("Addebitato a Camera N° 101  Dal 14/07/2025 al 21/07/2025|1")});
    EXPECT_FALSE(f.FrameAddebitaConto->isVisible());
    EXPECT_EQ(f.Riferimento->text(), QStringLiteral("Addebitato a Camera N° 101  Dal 14/07/2025 al 21/07/2025"));
    EXPECT_TRUE(f.Saldato->isChecked());

    // Opened again: the pick stays, the amount is the total again; a second charge is refused.
    QTest::mouseClick(f.Command9, Qt::LeftButton);
    EXPECT_EQ(f.PrezzoDaAddebitare->text(), f.Totale->text());
    EXPECT_TRUE(f.Addebita->isEnabled());
    // The refusal is the only prompt expected, so neither question comes before it.
    dialogs.expectMessage(QStringLiteral("la prenotazione della spiaggia è già stata addebitata")).icon(Icon::Critical);
    QTest::mouseClick(f.Addebita, Qt::LeftButton);
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT COUNT(*) FROM TabellaMovimenti WHERE TipoAccessorio = 'Spiaggia'")), 1);
    // Takes what follows the bar, the settled flag. value(0) gives an empty string if the booking
    // is gone, so the check fails rather than reading past the list.
    EXPECT_EQ(prenotazione().value(0).section(u'|', 1), QStringLiteral("1"));
    EXPECT_TRUE(f.Saldato->isChecked());
}

TEST_F(DocumentiPrenotazioneSpiaggia, TheSheetGoesToPdfFromThisWorkstationsRows)
{
    F_PrenotazioneSpiaggia &f = apriSalvata();
    ASSERT_TRUE(f.StampaPdf->isVisible());
    // With this checked, the preview button writes a PDF file and names it in a message.
    f.AbilitaStampaPdf->setChecked(true);
    dialogs.expectMessage(QStringLiteral("Stampa salvata nel file: ")).icon(Icon::Information);
    QTest::mouseClick(f.Anteprima, Qt::LeftButton);
    // The sheet is printed from rows written to Stampa2 under the booking's key; at least one of
    // them must be bold.
    EXPECT_GT(archivio.conta(QStringLiteral("SELECT COUNT(*) FROM Stampa2 WHERE IndiceRif = ? AND Grassetto = 1"), {indice}), 0);
    // The file is found through the texts of the messages shown, so this has to come after the
    // click. simplified() turns each run of spaces and line breaks into one space, so the expected
    // texts don't depend on the page layout.
    const QString testo = vm::test::pdfText(vm::test::pdfStampato(dialogs.texts())).simplified();
    for (const char *atteso : {"SCHEDA DI PRENOTAZIONE SPIAGGIA", "Prenotazione N. 12 del 15/07/2025", "Mario Rossi",
                               "01 |Ombrellone |7 |10/07/2025 |20/07/2025 |", "- Dettaglio Articoli Associati", "Pagina 1 di 1"})
        EXPECT_TRUE(testo.contains(QString::fromUtf8(atteso))) << atteso << "\n" << testo.toStdString();
}

// The rights of a user who may not make a document of a beach booking.
const vm::test::Diritti kSenzaDiritto[] = {
    {"SpiaggiaSoloLettura", {"Spiaggia", "SpiaggiaSoloLettura", "Documenti"}},
    {"SenzaDocumenti", {"Spiaggia"}},
    {"DocumentiSoloLettura", {"Spiaggia", "Documenti", "DocumentiSoloLettura"}},
};

// Adds only the parameter, so each user meets the same stored booking as the tests above.
class DocumentoSenzaDiritto : public DocumentiPrenotazioneSpiaggia, public ::testing::WithParamInterface<vm::test::Diritti>
{
};

INSTANTIATE_TEST_SUITE_P(Utenti, DocumentoSenzaDiritto, ::testing::ValuesIn(kSenzaDiritto), vm::test::nomeDiritti);

TEST_P(DocumentoSenzaDiritto, CreaDocumentoStoresNothingAndSaysWhy)
{
    // The login comes before the form opens, so the form is built with this user's rights.
    vm::test::accediCon(archivio.stato, errori, QStringLiteral("Luca"), GetParam().diritti);
    F_PrenotazioneSpiaggia &f = apriSalvata();
    // Taken before the attempt, to show that the refusal changes neither the reference nor the
    // flag.
    const QStringList prima = prenotazione();
    // Its button is there for whoever may not only read documents; the one who may is refused anyway.
    if (f.Command8->isEnabled())
        QTest::mouseClick(f.Command8, Qt::LeftButton);
    else
        f.Command8_Click();
    // The panel opens for all three users, so the right is tested where the document would be
    // made. The permission message is the only prompt expected: the settled question is not
    // reached.
    ASSERT_TRUE(f.FrameCreaDoc->isVisible());
    dialogs.expectMessage(QStringLiteral("Attenzione, l'utente non ha il permesso per questa operazione.")).icon(Icon::Exclamation);
    QTest::mouseClick(f.TrasformaIn, Qt::LeftButton);
    EXPECT_EQ(documentiAperti, 0);
    EXPECT_TRUE(f.FrameCreaDoc->isVisible()) << "the panel stays as it was";
    EXPECT_EQ(prenotazione(), prima);
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT COUNT(*) FROM Testate")), 0);
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT COUNT(*) FROM Righe")), 0);
}

} // namespace

} // namespace vm::beach::test
