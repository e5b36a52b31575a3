// A receptionist's path on a new archive, through the windows: a room type and two rooms, a
// price list, a guest in the registry, a booking of one room for three nights with two guests, a
// deposit and its invoice, then the closing invoice handed to the document form, saved and
// printed to a PDF file; the room board shows the room occupied on those nights and free after.
#include "bookings/forms/OspitiFormsTestSupport.h"

#include "bookings/CampiScheda.h"
#include "bookings/forms/F_Acconti.h"
#include "bookings/forms/PannelloClienti.h"
#include "bookings/forms/PannelloDocumento.h"

#include "documents/AliquoteIva.h"
#include "documents/forms/DocumentForms.h"
#include "documents/forms/DocumentoNew_E.h"
#include "documents/forms/DocumentsContext.h"

#include "authorities/ElencoProvince.h"
#include "frontdesk/forms/RoomBoard.h"
#include "frontdesk/forms/RoomCell.h"
#include "guests/forms/F_SchedaAnagrafica.h"
#include "guests/forms/GuestsContext.h"
#include "guests/forms/GuestsForms.h"
#include "reports/Printers.h"
#include "reports/TemplateLocator.h"
#include "rooms/forms/F_ConfiguraGriglia.h"
#include "rooms/forms/F_ListinoCamere.h"
#include "rooms/forms/F_TipologiaCamere.h"
#include "rooms/forms/RoomsContext.h"
#include "rooms/forms/RoomsForms.h"
#include "support/TestPictures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace vm::bookings::test {

namespace {

using vm::ui::Answer;

// Joins the rooms, guests, documents and bookings windows over one archive, one form registry and
// one set of scripted dialogs. What one window saves is what the next one reads, so the steps of
// the test depend on their order.
class PercorsoRicevimento : public ::testing::Test
{
protected:
    // Prepares archive and settings first, then completes each context and registers its windows.
    // No window is opened here.
    PercorsoRicevimento()
    {
        EXPECT_TRUE(pdf.isValid());
        // A new archive, with the police code tables the guests' panel offers.
        const QString archivioNuovo = archivio.stato.programma.PercorsoArchivio;
        // QFile::copy does not overwrite, so the file already at that path has to go first.
        QFile::remove(archivioNuovo);
        EXPECT_TRUE(QFile::copy(archivioConCodici(), archivioNuovo));
        // A copy takes over the permissions of its source; without this a read-only source would
        // leave an archive that cannot be written.
        QFile::setPermissions(archivioNuovo, QFile::ReadOwner | QFile::WriteOwner);
        // The settings as a new archive gives them: the stays' rate, the VAT table at its defaults.
        archivio.stato.configurazione.IvaPrenotazioni = 10;
        archivio.stato.fattura.AliquoteIva = documents::AliquoteIva::Predefinite;
        archivio.stato.stampanti.StampantePdf = reports::Printers::pdfPrinterName();
        province.CaricaTabellaProvince();

        // A factory and not a printer: each call builds a new Printers set to the temporary
        // folder. It reads the fixture's own folder member, so it must not be called once the
        // fixture is gone.
        const auto stampanti = [this] {
            reports::Printers p({}, QString());
            p.setPdfFolder(pdf.path());
            return p;
        };
        const reports::TemplateLocator modelli(archivio.dir.path(), QStringLiteral(VM_RESOURCES_DIR "/reports"));
        camere.printers = stampanti;
        camere.templates = modelli;
        rooms::RoomsForms::registerIn(camere, commands);
        ospiti.printers = stampanti;
        ospiti.templates = modelli;
        guests::GuestsForms::registerIn(ospiti);
        documenti.printers = stampanti;
        documenti.templates = modelli;
        documents::DocumentForms::registerIn(documenti);
        prenotazioni.printers = stampanti;
        prenotazioni.province = &province;
        // The bookings windows reach the document window through this callback. It uses the shared
        // registry, which is why the test can find the same window there afterwards.
        prenotazioni.apriDocumento = [this] { forms.show<documents::DocumentoNew_E>(); };
        BookingsForms::registerIn(prenotazioni, commands);
    }

    void TearDown() override
    {
        // The windows refer to members of this fixture, so they are closed here, before those
        // members are destroyed.
        forms.unloadAll();
        settle();
    }

    static void settle()
    {
        // Deferred deletions are sent explicitly because processEvents alone need not deliver
        // them. Handling one event may post others, hence several rounds instead of one.
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
    }

    static void drag(ui::FlexGrid &grid, int da, int a)
    {
        // Centre of a column in row 0, in pixels. Widths are summed in twips and converted at the
        // end: with columns 600 wide, column 1 is centred at 600 + 300 = 900 twips. It holds for a
        // grid that is not scrolled.
        const auto centro = [&grid](int col) {
            int left = 0;
            for (int c = 0; c < col; ++c)
                left += grid.colWidth(c);
            return QPointF(ui::Twips::toPixels(left + grid.colWidth(col) / 2), ui::Twips::toPixels(grid.rowHeight(0) / 2));
        };
        // Press, move and release as Qt reports them: the move names no button of its own but has
        // the left one held, and the release names the left button with none held any more.
        const std::tuple<QEvent::Type, int, Qt::MouseButton, Qt::MouseButtons> passi[] = {
            {QEvent::MouseButtonPress, da, Qt::LeftButton, Qt::LeftButton},
            {QEvent::MouseMove, a, Qt::NoButton, Qt::LeftButton},
            {QEvent::MouseButtonRelease, a, Qt::LeftButton, Qt::NoButton}};
        for (const auto &[tipo, col, bottone, bottoni] : passi) {
            QMouseEvent e(tipo, centro(col), grid.viewport()->mapToGlobal(centro(col)), bottone, bottoni, Qt::NoModifier);
            QCoreApplication::sendEvent(grid.viewport(), &e);
        }
    }

    static QString testoPdf(const QString &file)
    {
        QProcess p;
        // Needs pdftotext on the machine's path. The option -layout keeps the text placed as on
        // the page, and the final dash sends it to standard output, from where it is read.
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
        EXPECT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    // The state each room of floor 1 is drawn in for the period.
    QStringList tabellone(const char *dal, const char *al)
    {
        // A new board at each call, so that nothing drawn for one period can be carried over into
        // the next.
        frontdesk::RoomBoard board(archivio.stato, errori, dialogs);
        board.resize(900, 600);
        board.setFloor(QStringLiteral("1"));
        board.setPeriod(*CampiScheda::data(QString::fromLatin1(dal)), *CampiScheda::data(QString::fromLatin1(al)));
        // Set before the refresh to ask for the grid to be rebuilt with the floor and period just
        // given.
        archivio.stato.richieste.GrigliaDaRicreare = true;
        board.refresh();
        QStringList stati;
        for (const char *camera : {"101", "102"}) {
            const frontdesk::RoomCell *cella = board.cell(board.cellOf(QString::fromLatin1(camera)));
            // The state is read from the cell's object name, giving for example
            // 101:CameraOccupata; a room without a cell gives a dash.
            stati << QString::fromLatin1(camera) + u':' + (cella ? cella->objectName() : QStringLiteral("-"));
        }
        return stati;
    }

    // A fixed day before the stay. It comes back in the printed text, where the deposit invoice is
    // dated 15/07/2025.
    core::FixedClock orologio{vm::DateTime::fromDateTime(2025, 7, 15, 10, 0)};
    ArchivioPrenotazioni archivio;
    QTemporaryDir pdf;
    ui::GtestScriptedDialogs dialogs;
    shared::AvvisiForm avvisi{dialogs, archivio.stato};
    shared::GestoreErrori errori{archivio.stato, avvisi};
    authorities::ElencoProvince province;
    ui::FormRegistry forms;
    frontdesk::MainCommandForms commands;
    // The contexts are given the registry, dialogs, state and error handling declared above them.
    // Members are built in declaration order and destroyed in reverse, so these must stay last.
    rooms::RoomsContext camere{forms, dialogs, archivio.stato, errori, avvisi};
    guests::GuestsContext ospiti{forms, dialogs, archivio.stato, errori, avvisi, province};
    documents::DocumentsContext documenti{forms, dialogs, archivio.stato, errori, avvisi};
    BookingsContext prenotazioni{forms, dialogs, archivio.stato, errori, avvisi};
};

TEST_F(PercorsoRicevimento, FromTheRoomPlanToTheClosingInvoicePrinted)
{
    // The room type.
    {
        auto &f = forms.show<rooms::F_TipologiaCamere>();
        f.CodiceTipologia->setText(QStringLiteral("DBL"));
        f.NomeTipologia->setText(QStringLiteral("Doppia"));
        f.NroPersone->setText(QStringLiteral("2"));
        // The colour dialog is scripted before the click that opens it. The code DBL entered here
        // is the one that the plan, the price list and the booking use later.
        dialogs.expectColour(QStringLiteral("Colore")).answerColour(0x20A020);
        f.SelezionaColore->click();
        f.Command2->click();
        forms.unloadAll();
        settle();
    }
    // Two rooms on the first floor.
    {
        auto &f = forms.show<rooms::F_ConfiguraGriglia>();
        f.Righe->setText(QStringLiteral("2"));
        f.Colonne->setText(QStringLiteral("4"));
        f.Command22->click();
        f.PianoPiu->click();
        for (const auto &[col, camera] : {std::pair{0, "101"}, std::pair{1, "102"}}) {
            // The keys go into the current cell, so row and column are set before each room number
            // is typed.
            f.Griglia->setRow(0);
            f.Griglia->setCol(col);
            QTest::keyClicks(f.Griglia, QString::fromLatin1(camera));
        }
        // Stops here if the list's first row is not the new type, because the click below picks
        // whatever stands there.
        ASSERT_EQ(f.GrigliaTipologie->textMatrix(0, 1), QStringLiteral("Doppia"));
        // A click on the type, the list's first row, then the two rooms painted with it.
        QMouseEvent premi(QEvent::MouseButtonPress, QPointF(10, 5), QPointF(10, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(f.GrigliaTipologie->viewport(), &premi);
        QMouseEvent lascia(QEvent::MouseButtonRelease, QPointF(10, 5), QPointF(10, 5), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(f.GrigliaTipologie->viewport(), &lascia);
        drag(*f.Griglia, 0, 1);
        dialogs.expectMessage(QStringLiteral("Salvare la configurazione delle Camere?")).answer(Answer::Yes);
        f.Registra->click();
        forms.unloadAll();
        settle();
    }
    // Floor, column, row, room and type: 102 was typed in column 1 of row 0 on floor 1, hence
    // 1|1|0|102|DBL.
    EXPECT_EQ(archivio.pianta(), (QStringList{"1|0|0|101|DBL|", "1|1|0|102|DBL|"}));
    // The summer price list: 100,00 a night.
    {
        auto &f = forms.show<rooms::F_ListinoCamere>();
        f.Listino->setEditText(QStringLiteral("Estate"));
        f.CodiceTipologia->setEditText(QStringLiteral("DBL"));
        // The season is given by day and month without a year; the August nights of the booking
        // fall within it.
        f.Dal->setText(QStringLiteral("01/06"));
        f.Al->setText(QStringLiteral("30/09"));
        f.Prezzo->setText(QStringLiteral("100"));
        f.Iva->setText(QStringLiteral("10"));
        f.Giorni->setText(QStringLiteral("1"));
        f.Ins->click();
        forms.unloadAll();
        settle();
    }
    // The guest in the registry.
    {
        auto &f = forms.show<guests::F_SchedaAnagrafica>();
        f.Nuovo->click();
        f.Cognome->setEditText(QStringLiteral("Rossi"));
        f.Nome->setEditText(QStringLiteral("Mario"));
        f.Indirizzo->setText(QStringLiteral("Via Roma 1"));
        f.Registra->click();
        forms.unloadAll();
        settle();
    }
    // The full name was not typed: the card's save makes it from surname and name.
    ASSERT_EQ(archivio.righe(QStringLiteral("SELECT RagSociale, Indirizzo FROM TabellaAnagrafiche")),
              QStringList{"Rossi Mario|Via Roma 1"});

    // The booking: room 101 from 01/08 to 04/08, three nights at 100,00, for the registry's guest,
    // in whose name the invoices are made, and a second guest.
    F_Prenotazione &f = forms.show<F_Prenotazione>();
    // Keyboard focus needs an active window; without one the focus widget that receives the typed
    // letters further down could be null.
    f.activateWindow();
    QApplication::setActiveWindow(&f);
    settle();
    f.ListinoCamere->setEditText(QStringLiteral("Estate"));
    f.NC->setText(QStringLiteral("101"));
    f.CodiceTipologia->setEditText(QStringLiteral("DBL"));
    f.Arrivo->setText(QStringLiteral("01/08/2025"));
    f.Partenza->setText(QStringLiteral("04/08/2025"));
    // The price box is emptied so that the 100,00 has to come from the price list; three nights
    // then make the 300,00 of the total.
    f.PrezzoCamera->clear();
    f.TrovaPrezzoCamera();
    f.Command7_Click();
    EXPECT_EQ(f.Totale->text(), QStringLiteral("300,00"));

    f.SSTab2->setCurrentIndex(0);
    PannelloClienti &c = *f.Clienti;
    c.TipoDiAlloggiato->setEditText(QStringLiteral("OSPITE SINGOLO"));
    c.Cognome->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Ros"));
    ASSERT_EQ(c.Cognome->itemText(0), QStringLiteral("Rossi - Mario"));
    // Setting the index from code does not emit activated, which Qt sends for a user's choice, so
    // the signal is emitted by hand to have the card's data brought into the panel.
    c.Cognome->setCurrentIndex(0);
    emit c.Cognome->activated(0);
    EXPECT_EQ(c.Indirizzo->text(), QStringLiteral("Via Roma 1"));
    // Marks Mario as the one invoiced; the stored flag and the name on the closing invoice both
    // depend on it.
    c.ClienteIntestatario->setChecked(true);
    c.TipoTrattamento->setEditText(QStringLiteral("Pernottamento"));
    c.Command4->click();
    c.TipoDiAlloggiato->setEditText(QStringLiteral("OSPITE SINGOLO"));
    // The second guest is typed in full, without picking a proposal, so his entry does not rely on
    // an existing card.
    c.Cognome->setEditText(QStringLiteral("Rossi"));
    c.Nome->setEditText(QStringLiteral("Lucia"));
    c.TipoTrattamento->setEditText(QStringLiteral("Pernottamento"));
    c.Command4->click();
    ASSERT_EQ(c.GrigliaAnagrafiche->rows(), 3);

    f.Registra_Click();
    ASSERT_TRUE(f.RegistrazioneCompletata);
    const std::int32_t indice = f.Indice->currentText().toInt();
    // An empty or non-numeric key converts to 0, so this also catches a save that left the window
    // without one.
    ASSERT_NE(indice, 0);
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT RagSociale, ClienteIntestatario FROM TabellaAnagraficheAssociatePrenotazioni"
                                            " ORDER BY IndiceRiga")),
              (QStringList{"Rossi Mario|1", "Rossi Lucia|0"}));

    // A deposit of 100,00 at the desk, then its invoice.
    QTimer::singleShot(0, [&] {
        // Queued before the click on Command6, because that click does not return until the
        // deposit window is closed; these steps run meanwhile and close it with Fine.
        F_Acconti *a = forms.find<F_Acconti>();
        ASSERT_NE(a, nullptr);
        a->Descrizione->setText(QStringLiteral("Caparra"));
        a->Importo->setText(QStringLiteral("100"));
        QTest::keyClick(a->Importo, Qt::Key_Return);
        a->Fine->click();
    });
    f.Command6->click();
    EXPECT_EQ(f.TotaleAcconto->text(), QStringLiteral("100,00"));
    f.Command2->click();
    PannelloDocumento &p = *f.FrameCreaDoc;
    // The booking is not settled yet, so the panel proposes a deposit invoice for the 100,00 just
    // received.
    EXPECT_EQ(p.TipoSaldoDocumento->currentText(), QStringLiteral("Fattura in acconto"));
    EXPECT_EQ(p.ImportoDoc->text(), QStringLiteral("100,00"));
    p.TrasformaIn->click();
    settle();
    auto *documento = forms.find<documents::DocumentoNew_E>();
    ASSERT_NE(documento, nullptr);
    EXPECT_EQ(documento->NroDoc->text(), QStringLiteral("1"));
    EXPECT_EQ(documento->txtTotale->text(), QStringLiteral("100,00"));

    // The stay settled: the closing invoice, less the deposit invoiced.
    forms.show<F_Prenotazione>(); // the operator goes back to the booking
    f.Saldato->click();
    // Saved settled first: the document bills the booking as stored.
    dialogs.expectMessage(QStringLiteral("Attenzione si stà aggiornando una prenotazione già esistente. Continuare?")).answer(Answer::Yes);
    f.Registra_Click();
    ASSERT_TRUE(f.RegistrazioneCompletata);
    f.Command2->click();
    EXPECT_EQ(p.TipoSaldoDocumento->currentText(), QStringLiteral("Fattura in saldo"));
    // 300,00 for the stay less the 100,00 already invoiced. The number is 2 because the deposit
    // invoice took 1.
    EXPECT_EQ(p.ImportoDoc->text(), QStringLiteral("200,00"));
    EXPECT_EQ(p.NewNroDoc->text(), QStringLiteral("2"));
    p.TrasformaIn->click();
    settle();
    EXPECT_FALSE(p.isVisible());
    EXPECT_EQ(f.RiferimentoNumero->text(), QStringLiteral("2"));
    // Looked up again, since the earlier window may have been replaced and deleted in the
    // meantime.
    documento = forms.find<documents::DocumentoNew_E>();
    ASSERT_NE(documento, nullptr);
    EXPECT_EQ(documento->NroDoc->text(), QStringLiteral("2"));
    EXPECT_EQ(documento->RagSociale->currentText(), QStringLiteral("Rossi Mario"));
    EXPECT_EQ(documento->txtTotale->text(), QStringLiteral("200,00"));
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT NroDoc, Totale FROM Testate ORDER BY NroDoc")), (QStringList{"1|100", "2|200"}));
    EXPECT_GE(archivio.conta(QStringLiteral("SELECT COUNT(*) FROM Pagamenti WHERE NroDoc = 2")), 1) << "its instalments";

    // Printed to a PDF file.
    documento->ModuloPreimpostato->click();
    documento->AbilitaStampaPdf->setChecked(true);
    dialogs.expectMessage(QStringLiteral("Stampa salvata nel file: "));
    documento->Anteprima->click();
    const QStringList file = QDir(pdf.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    // The folder is new and temporary, so exactly one file must be there; its name is taken from
    // the folder and not assumed.
    ASSERT_EQ(file.size(), 1);
    const QString testo = testoPdf(QDir(pdf.path()).filePath(file.first()));
    // The invoice must show the whole reckoning, 300,00 less 100,00 giving 200,00, along with the
    // room, the period and the deposit invoice it refers to.
    for (const char *atteso : {"Camera N°101 DBL Dal 01/08/2025 Al 04/08/2025", "300,00", "Acconto Prenotazione N° 1 del 15/07/2025",
                               "-100,00", "200,00", "Rossi Mario"})
        EXPECT_TRUE(testo.contains(QString::fromUtf8(atteso))) << atteso << "\n" << testo.toStdString();
    // Kept among the tests' pictures, to be looked at.
    const QDir schermate(vm::test::TestPictures::folder());
    // The picture of an earlier run has to be removed, or the copy would fail.
    QFile::remove(schermate.filePath(QStringLiteral("fattura_saldo.pdf")));
    EXPECT_TRUE(QFile::copy(QDir(pdf.path()).filePath(file.first()), schermate.filePath(QStringLiteral("fattura_saldo.pdf"))));

    // The room board: 101 occupied on the three nights, free from the day of departure on.
    EXPECT_EQ(tabellone("01/08/2025", "03/08/2025"), (QStringList{"101:CameraOccupata", "102:camera"}));
    EXPECT_EQ(tabellone("04/08/2025", "06/08/2025"), (QStringList{"101:camera", "102:camera"}));
}

} // namespace

} // namespace vm::bookings::test
