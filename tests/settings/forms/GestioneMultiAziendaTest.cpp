/*
 * Drives the multi-company settings form through its widgets and checks the boxes on screen, the
 * rows of ConfigurazioneMultiAzienda and the questions asked. A typical test inserts rows, opens
 * the form, queues the messages it expects in dialogs and only then clicks, because the answers
 * must be ready when a question comes up. The success notice is not queued: it is a form of its
 * own, looked up and unloaded after a save or delete. The parameterized suites reuse the same
 * fixture to repeat one scenario over several answers, over changes made at another workstation,
 * and over a code typed but not loaded.
 */
#include "settings/forms/GestioneMultiAzienda.h"

#include "settings/MultiAzienda.h"
#include "settings/forms/SettingsFormsTestSupport.h"

#include "support/CasiAltraPostazione.h"
#include "support/Operatore.h"
#include "support/TestPictures.h"

#include "shared/ControlloPermessi.h"
#include "shared/forms/MessaggioBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using vm::settings::GestioneMultiAzienda;
using vm::ui::Answer;
using vm::ui::Buttons;
using vm::ui::Icon;

namespace {

// Adds no company itself, so a test can choose which rows exist before apri() reads the list and
// which appear only afterwards.
class GestioneMultiAziendaTest : public vm::settings::test::SettingsForm
{
protected:
    void SetUp() override
    {
        // An override replaces the base SetUp, so it has to be called explicitly, and before the
        // login that builds on it.
        SettingsForm::SetUp();
        // Saving and deleting need the administrator's rights; the test about refusals logs in
        // again as somebody else.
        accedi(QStringLiteral("Amministratore"));
    }

    // The reference belongs to forms. Once the form has been closed, ask forms.isLoaded() instead
    // of touching it.
    GestioneMultiAzienda &apri()
    {
        GestioneMultiAzienda &f = forms.show<GestioneMultiAzienda>();
        settle();
        return f;
    }
    // Sets the text without key strokes, so an apostrophe stays in: "D'Amico" typed by keys
    // becomes "DAmico", but set here it stays whole. It loads nothing either; the other boxes keep
    // the company shown until a load is asked for.
    static void codice(GestioneMultiAzienda &f, const QString &testo)
    {
        f.CodiceAzienda->setEditText(testo);
    }
    // Reads the entries of the list and not the edit text, so a code that was typed but not saved
    // does not appear in the result.
    static QStringList elenco(const GestioneMultiAzienda &f)
    {
        QStringList codici;
        for (int i = 0; i < f.CodiceAzienda->count(); ++i)
            codici << f.CodiceAzienda->itemText(i);
        return codici;
    }
    // The overwrite question, asked when the code already has a row. It quotes the code as typed:
    // "MARE" even while the row is stored as "mare".
    QString domanda(const QString &codice) const
    {
        return QStringLiteral("ATTENZIONE!\nSi stà aggiornando l'anagrafica dell'azienda con codice azienda: ") + codice
               + QStringLiteral("\n\nContinuare?");
    }
    // The notice "Operazione Effettuata!" shown without waiting, then gone.
    void notiziaMostrata()
    {
        auto *notizia = forms.find<vm::shared::MessaggioBox>();
        // ASSERT_NE leaves only this helper, which is why it returns void; the calling test goes
        // on after a failure here.
        ASSERT_NE(notizia, nullptr);
        EXPECT_EQ(notizia->Scritta->toPlainText(), QStringLiteral("Operazione Effettuata!"));
        // Removed so that a later find() cannot pick up this notice again: a null result
        // afterwards then proves that no second one was shown.
        forms.unload<vm::shared::MessaggioBox>();
        settle();
    }
    // The code is matched without regard to case: asking for "mare" still finds the company after
    // it has been stored as "MARE".
    QString ragSociale(const QString &c) const
    {
        return scalar(QStringLiteral("SELECT RagSociale FROM ConfigurazioneMultiAzienda WHERE CodiceAzienda = ?"), {c}).toString();
    }
};

TEST_F(GestioneMultiAziendaTest, TheFirstCompanyIsAddedWithoutAQuestionAndAnUpdateAsksFirst)
{
    impostazioni({{"RagSociale", "Albergo"}});
    // Writes the reserved row first, so the empty list below shows that the row is left out, not
    // that the table has nothing in it.
    vm::settings::MultiAzienda(stato, errori, avvisi).SalvaBackupConfigurazione();
    GestioneMultiAzienda &f = apri();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Gestione Multi Azienda"));
    EXPECT_TRUE(elenco(f).isEmpty()); // the reserved row is never listed

    f.Nuovo->click();
    EXPECT_TRUE(f.Attivo->isChecked());
    codice(f, QStringLiteral("mare"));
    f.testo(QStringLiteral("RagSociale"))->setText(QStringLiteral("Hotel Mare"));
    f.interruttore(QStringLiteral("VisualizzaIntestazione"))->setChecked(true);
    // No question is queued: "mare" has no row yet, so the save adds the company directly.
    f.Registra->click();
    notiziaMostrata();
    EXPECT_EQ(elenco(f), QStringList{QStringLiteral("mare")});
    EXPECT_EQ(ragSociale(QStringLiteral("mare")), QStringLiteral("Hotel Mare"));
    vm::test::TestPictures::save(f.grab(), QStringLiteral("gestione-multi-azienda.png"));

    // The same code in another case: the question, No stores nothing and shows nothing.
    codice(f, QStringLiteral("MARE"));
    f.testo(QStringLiteral("RagSociale"))->setText(QStringLiteral("Hotel Mare Srl"));
    // Yes is the preselected button here, while the question before a delete preselects No.
    dialogs.expectMessage(domanda(QStringLiteral("MARE")))
        .buttons(Buttons::YesNo)
        .icon(Icon::Question)
        .defaultButton(Answer::Yes)
        .answer(Answer::No);
    f.Registra->click();
    EXPECT_EQ(ragSociale(QStringLiteral("mare")), QStringLiteral("Hotel Mare"));
    EXPECT_EQ(forms.find<vm::shared::MessaggioBox>(), nullptr);

    // The refused save left the code and the name as typed, so the same click is enough to try
    // again.
    dialogs.expectMessage(domanda(QStringLiteral("MARE"))).answer(Answer::Yes);
    f.Registra->click();
    notiziaMostrata();
    EXPECT_EQ(ragSociale(QStringLiteral("mare")), QStringLiteral("Hotel Mare Srl"));
    // A single entry also shows that the update replaced "mare" and did not add a second company
    // beside it.
    EXPECT_EQ(elenco(f), QStringList{QStringLiteral("MARE")}); // stored in the case typed
    EXPECT_EQ(f.CodiceAzienda->currentText(), QStringLiteral("MARE"));
}

TEST_F(GestioneMultiAziendaTest, LoadingACompanyFillsTheFormAndAnUnknownCodeChangesNothing)
{
    // The closing false comes back as an unticked Attivo; company 02, added without it, shows the
    // box ticked. Columns not named here, such as Tel, stay Null.
    azienda(QStringLiteral("01"), QStringLiteral("Hotel Mare"),
            {{"Comune", "Riccione"}, {"Provincia", "RN"}, {"NascondiLogoInStampaDocumenti", 1}, {"Iban", "IT60X"}}, false);
    azienda(QStringLiteral("02"), QStringLiteral("Lido Sole"));
    GestioneMultiAzienda &f = apri();
    EXPECT_EQ(elenco(f), (QStringList{QStringLiteral("01"), QStringLiteral("02")}));

    f.CodiceAzienda->setCurrentIndex(0);
    // In Qt, setting the index from code does not emit activated as a user's pick does, so the
    // handler is called by hand.
    f.CodiceAzienda_Click();
    EXPECT_EQ(f.testo(QStringLiteral("RagSociale"))->text(), QStringLiteral("Hotel Mare"));
    EXPECT_EQ(f.testo(QStringLiteral("Provincia"))->text(), QStringLiteral("RN"));
    EXPECT_EQ(f.testo(QStringLiteral("Iban"))->text(), QStringLiteral("IT60X"));
    EXPECT_EQ(f.testo(QStringLiteral("Tel"))->text(), QString()); // Null shows empty
    EXPECT_TRUE(f.interruttore(QStringLiteral("NascondiLogoInStampaDocumenti"))->isChecked());
    EXPECT_FALSE(f.interruttore(QStringLiteral("VisualizzaLogo"))->isChecked());
    EXPECT_FALSE(f.Attivo->isChecked());

    // A code typed but not chosen: the boxes stay until "Aggiorna"; one without a row changes nothing.
    codice(f, QStringLiteral("99"));
    f.AggiornaDatiAzienda->click();
    EXPECT_EQ(f.testo(QStringLiteral("RagSociale"))->text(), QStringLiteral("Hotel Mare"));
    codice(f, QStringLiteral("02"));
    EXPECT_EQ(f.testo(QStringLiteral("RagSociale"))->text(), QStringLiteral("Hotel Mare"));
    f.AggiornaDatiAzienda->click();
    EXPECT_EQ(f.testo(QStringLiteral("RagSociale"))->text(), QStringLiteral("Lido Sole"));
    // Company 01 had "Riccione" in this box and 02 has Null: a load must clear what the previous
    // company left, not just fill in the values it finds.
    EXPECT_EQ(f.testo(QStringLiteral("Comune"))->text(), QString());
    EXPECT_TRUE(f.Attivo->isChecked());
}

TEST_F(GestioneMultiAziendaTest, TheCodeBoxDropsTypedApostrophesAndKeepsFiftyCharacters)
{
    GestioneMultiAzienda &f = apri();
    // Real key strokes are needed here, since the apostrophe is dropped while typing and not when
    // the text is set.
    QTest::keyClicks(f.CodiceAzienda->lineEdit(), QStringLiteral("D'Amico"));
    EXPECT_EQ(f.CodiceAzienda->currentText(), QStringLiteral("DAmico"));
    codice(f, QString(60, u'x'));
    // The handler for leaving the box is called directly; of the 60 characters put in, 50 are left
    // after it.
    f.CodiceAzienda_LostFocus();
    EXPECT_EQ(f.CodiceAzienda->currentText(), QString(50, u'x'));

    // A pasted apostrophe is stored, looked up and deleted like any other character.
    codice(f, QStringLiteral("D'Amico"));
    f.Registra->click();
    notiziaMostrata();
    EXPECT_EQ(elenco(f), QStringList{QStringLiteral("D'Amico")});
    // The save has made this the company shown, so it can be deleted without being loaded first.
    dialogs.expectMessage(QStringLiteral("ATTENZIONE! Cancellare l'azienda selezionata?")).answer(Answer::Yes);
    f.Cancella->click();
    notiziaMostrata();
    EXPECT_TRUE(elenco(f).isEmpty());
}

TEST_F(GestioneMultiAziendaTest, DeletingAsksWithNoPreselectedAndTellsEachOutcome)
{
    azienda(QStringLiteral("01"), QStringLiteral("Hotel Mare"));
    // A room carrying the company's code, to check at the end that the delete removes the
    // company's row and leaves tables that refer to it alone.
    aggiungi(QStringLiteral("TabellaStrutturaCamere"), {{"NroCamera", "101"}, {"CodiceAzienda", "01"}});
    GestioneMultiAzienda &f = apri();

    codice(f, QString());
    // An empty code and a code with no company behind it get different messages, and neither gets
    // as far as the delete question.
    dialogs.expectMessage(QStringLiteral("Selezionare Azienda")).icon(Icon::Information);
    f.Cancella->click();
    codice(f, QStringLiteral("99"));
    dialogs.expectMessage(QStringLiteral("Nessuna Azienda Selezionata")).icon(Icon::Information);
    f.Cancella->click();

    codice(f, QStringLiteral("01"));
    // The load is required: the delete acts on the company shown, and a code that is only typed
    // would get "Nessuna Azienda Selezionata".
    f.AggiornaDatiAzienda->click();
    dialogs.expectMessage(QStringLiteral("ATTENZIONE! Cancellare l'azienda selezionata?"))
        .buttons(Buttons::YesNo)
        .icon(Icon::Question)
        .defaultButton(Answer::No)
        .answer(Answer::No);
    // No is followed by a second message, queued after the question because that is the order in
    // which they appear.
    dialogs.expectMessage(QStringLiteral("Operazione Annullata")).icon(Icon::Information);
    f.Cancella->click();
    EXPECT_EQ(righe(QStringLiteral("ConfigurazioneMultiAzienda")), 1);

    dialogs.expectMessage(QStringLiteral("ATTENZIONE! Cancellare l'azienda selezionata?")).answer(Answer::Yes);
    f.Cancella->click();
    notiziaMostrata();
    EXPECT_EQ(righe(QStringLiteral("ConfigurazioneMultiAzienda")), 0);
    EXPECT_TRUE(f.CodiceAzienda->currentText().isEmpty());
    EXPECT_TRUE(f.testo(QStringLiteral("RagSociale"))->text().isEmpty());
    // The company's rooms still carry its code.
    EXPECT_EQ(scalar(QStringLiteral("SELECT CodiceAzienda FROM TabellaStrutturaCamere")).toString(), QStringLiteral("01"));
}

TEST_F(GestioneMultiAziendaTest, ALogoChosenFromAJpegIsStoredAsABitmapAndShownAgain)
{
    QImage rossa(80, 60, QImage::Format_RGB32);
    rossa.fill(Qt::red);
    const QString jpeg = dir.filePath(QStringLiteral("logo.jpg"));
    // Saved as a JPEG on purpose: the stored bytes can then begin with a bitmap's signature only
    // if the form converted the picture.
    ASSERT_TRUE(rossa.save(jpeg, "JPG"));
    azienda(QStringLiteral("02"), QStringLiteral("Senza logo"));

    GestioneMultiAzienda &f = apri();
    // Cancelling the dialog leaves the logo as it was.
    dialogs.expectOpenFile(QStringLiteral("Find Source File")).cancel();
    f.Command8->click();
    EXPECT_TRUE(f.logo().isNull());
    dialogs.expectOpenFile(QStringLiteral("Find Source File")).answerText(jpeg);
    f.Command8->click();
    // The filter is read from the record of prompts already shown, after the dialog has been
    // answered.
    EXPECT_EQ(dialogs.prompts().last().filter, QStringLiteral("Immagini |*.jpg;*.bmp"));
    EXPECT_FALSE(f.logo().isNull());
    // The chosen path must not stay behind in the shared state once the form has taken the
    // picture.
    EXPECT_TRUE(stato.consegne.PercorsoFileSelezionato.isEmpty());
    codice(f, QStringLiteral("01"));
    f.Registra->click();
    notiziaMostrata();
    // "BM" are the first two bytes of every Windows bitmap file.
    EXPECT_TRUE(scalar(QStringLiteral("SELECT Logo FROM ConfigurazioneMultiAzienda WHERE CodiceAzienda = '01'"))
                    .toBytes()
                    .startsWith("BM"));

    // A company without a logo shows none, also right after one with a logo.
    codice(f, QStringLiteral("02"));
    f.AggiornaDatiAzienda->click();
    EXPECT_TRUE(f.logo().isNull());
    codice(f, QStringLiteral("01"));
    f.AggiornaDatiAzienda->click();
    // Stops here if there is no picture, since the size and the pixel below would mean nothing on
    // a null image.
    ASSERT_FALSE(f.logo().isNull());
    EXPECT_EQ(f.logo().size(), QSize(80, 60));
    // Samples the centre of the 80 by 60 picture. JPEG is lossy, so pure red (255) may come back
    // slightly off, and a threshold is used in place of equality.
    EXPECT_GT(qRed(f.logo().pixel(40, 30)), 200);

    // "Cancella Immagine" and a save: the logo is gone.
    f.Command20->click();
    dialogs.expectMessage(domanda(QStringLiteral("01"))).answer(Answer::Yes);
    f.Registra->click();
    notiziaMostrata();
    // Removing the picture must bring the column back to Null; an empty value would not pass.
    EXPECT_TRUE(scalar(QStringLiteral("SELECT Logo FROM ConfigurazioneMultiAzienda WHERE CodiceAzienda = '01'")).isNull());
}

// A real-size logo is written a piece at a time, letting the clicks in: a second "Registra" while
// the first writes does nothing, and the company is stored once and told once.
TEST_F(GestioneMultiAziendaTest, ASecondClickWhileTheLogoIsWrittenDoesNothing)
{
    // 1024 by 768 is 786,432 pixels against the 4,800 of the small logo in the test above, enough
    // for the write to be split into pieces.
    QImage foto(1024, 768, QImage::Format_RGB32);
    foto.fill(Qt::blue);
    const QString jpeg = dir.filePath(QStringLiteral("logo.jpg"));
    ASSERT_TRUE(foto.save(jpeg, "JPG"));
    GestioneMultiAzienda &f = apri();
    dialogs.expectOpenFile(QStringLiteral("Find Source File")).answerText(jpeg);
    f.Command8->click();
    codice(f, QStringLiteral("07"));
    int clic = 0;
    // A zero timer fires at the next pass of the event loop. No loop runs between here and the
    // click below, so its first chance comes while that save is letting events in. Passing &f as
    // context cancels the call if the form is destroyed first.
    QTimer::singleShot(0, &f, [&] {
        ++clic;
        f.Registra->click();
    });
    // No question is queued for either click: a second save running after the row existed would
    // have to ask before overwriting "07".
    f.Registra->click();
    settle();
    EXPECT_EQ(clic, 1) << "the second click came while the first was saving";
    notiziaMostrata();
    EXPECT_EQ(forms.find<vm::shared::MessaggioBox>(), nullptr) << "told once";
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ConfigurazioneMultiAzienda WHERE CodiceAzienda = '07'")).toLong(), 1);
    EXPECT_EQ(elenco(f), QStringList{QStringLiteral("07")});
}

TEST_F(GestioneMultiAziendaTest, ChangesNeedTheAdministratorAndTheReservedCodeIsRefused)
{
    azienda(QStringLiteral("01"), QStringLiteral("Hotel Mare"));
    accedi(QStringLiteral("Rossi"));
    GestioneMultiAzienda &f = apri();
    codice(f, QStringLiteral("02"));
    dialogs.expectMessage(vm::shared::ControlloPermessi::messaggioNegato());
    f.Registra->click();
    codice(f, QStringLiteral("01"));
    // Company 01 is typed but not loaded, and still the refusal is about rights and not about a
    // missing selection: permission is checked before the company.
    dialogs.expectMessage(vm::shared::ControlloPermessi::messaggioNegato());
    f.Cancella->click();
    EXPECT_EQ(righe(QStringLiteral("ConfigurazioneMultiAzienda")), 1);

    // The same operator, now with the administrator's rights. The save gets past the permission
    // check, so the refusal that follows comes from the reserved code alone.
    accedi(QStringLiteral("Rossi"), true);
    codice(f, QStringLiteral("Backup Configurazione"));
    dialogs.expectMessage(QStringLiteral("Attenzione, il codice azienda: Backup Configurazione è riservato."));
    f.Registra->click();
    EXPECT_EQ(righe(QStringLiteral("ConfigurazioneMultiAzienda")), 1);
    dialogs.expectMessage(QStringLiteral("Salvare le modifiche apportate?")).answer(Answer::No); // the refused code dropped
    f.Command1->click(); // Esci
    EXPECT_FALSE(forms.isLoaded<GestioneMultiAzienda>());
}

// A company picked and changed, while another workstation changed its name or deleted it: the
// save asks first; Yes writes the form (a company deleted is added again), No writes nothing.
class GestioneMultiAziendaAltraPostazione : public GestioneMultiAziendaTest,
                                            public ::testing::WithParamInterface<vm::test::CasoAltraPostazione>
{
};

// The order matters: the form reads the row as "Prima", the operator types "Nuova", and only then
// does the other workstation write. Had it written before the load, the form would have nothing to
// notice.
TEST_P(GestioneMultiAziendaAltraPostazione, TheSaveAsksBeforeWritingOverOrAddingAgain)
{
    const vm::test::CasoAltraPostazione &caso = GetParam();
    azienda(QStringLiteral("01"), QStringLiteral("Prima"));
    // Read while the table holds a single row, so no WHERE is needed. It tells the helper which
    // row to change or delete from the other workstation.
    const std::int32_t indice = std::int32_t(scalar(QStringLiteral("SELECT Indice FROM ConfigurazioneMultiAzienda")).toLong());
    GestioneMultiAzienda &f = apri();
    vm::test::attiva(f);
    f.CodiceAzienda->setCurrentIndex(0);
    f.CodiceAzienda_Click();
    QLineEdit *nome = f.testo(QStringLiteral("RagSociale"));
    vm::test::digitaSopra(nome, QStringLiteral("Nuova"));
    // The helper also receives dialogs and the usual overwrite question, so the messages are
    // arranged before the key is pressed; the empty pending() below shows that all of them were
    // used.
    vm::test::scriveAltrove(caso, {stato.programma.PercorsoArchivio, QStringLiteral("ConfigurazioneMultiAzienda"), indice,
                                   QStringLiteral("RagSociale"), QStringLiteral("Altrove")},
                            dialogs, domanda(QStringLiteral("01")), QStringLiteral("l'azienda 01"));
    f.Registra->setFocus();
    QTest::keyClick(f.Registra, Qt::Key_Space);
    EXPECT_TRUE(dialogs.pending().isEmpty());
    if (caso.risposta == vm::test::Risposta::Si)
        notiziaMostrata();
    else
        EXPECT_EQ(forms.find<vm::shared::MessaggioBox>(), nullptr);

    QStringList nomi;
    for (vm::db::Recordset rs = archivio().openRecordset(QStringLiteral("SELECT RagSociale FROM ConfigurazioneMultiAzienda"));
         !rs.eof(); rs.moveNext())
        nomi << rs.value(0).toString();
    // When the form writes nothing, the table keeps what the other workstation left: "Altrove"
    // after a change, no row at all after a delete.
    vm::test::controllaEsito(caso, nomi, nome,
                             {{"Nuova"}, caso.altrove == vm::test::Altrove::Modifica ? QStringList{"Altrove"} : QStringList{},
                              QStringLiteral("Altrove"), QStringLiteral("Nuova")});

    // Saved again as it stands: the row as written is the form's own, nothing is asked.
    if (caso.risposta == vm::test::Risposta::Si) {
        // Only the usual overwrite question is queued. After its own save the form must compare
        // with the row it has just written; compared with the one first loaded, its own "Nuova"
        // would look like a change from elsewhere.
        dialogs.expectMessage(domanda(QStringLiteral("01"))).answer(Answer::Yes);
        QTest::keyClick(f.Registra, Qt::Key_Space);
        EXPECT_TRUE(dialogs.pending().isEmpty());
        notiziaMostrata();
    }
}

INSTANTIATE_TEST_SUITE_P(Casi, GestioneMultiAziendaAltraPostazione, ::testing::ValuesIn(vm::test::CasiRiga), vm::test::nomeCaso);

// A company loaded, then renamed at another workstation: its delete deletes nothing and offers to
// reload.
class GestioneMultiAziendaCancellazione : public GestioneMultiAziendaTest,
                                          public ::testing::WithParamInterface<vm::test::CasoCancellazione>
{
};

TEST_P(GestioneMultiAziendaCancellazione, TheDeleteOfACompanyChangedElsewhereIsRefused)
{
    azienda(QStringLiteral("01"), QStringLiteral("Prima"));
    GestioneMultiAzienda &f = apri();
    vm::test::attiva(f);
    f.CodiceAzienda->setCurrentIndex(0);
    f.CodiceAzienda_Click();
    // The update has no WHERE because 01 is the only company. The stored names are passed as a
    // function, so they are read when the helper calls it and not while these arguments are being
    // built.
    vm::test::cancellaDopoAltraPostazione(
        GetParam(), dialogs,
        {.archivio = stato.programma.PercorsoArchivio,
         .modifica = QStringLiteral("UPDATE ConfigurazioneMultiAzienda SET RagSociale = 'Altrove'"),
         .domanda = QStringLiteral("ATTENZIONE! Cancellare l'azienda selezionata?"),
         .record = QStringLiteral("l'azienda 01"),
         .femminile = true,
         .bottone = f.Cancella,
         .casella = f.testo(QStringLiteral("RagSociale")),
         .caricato = QStringLiteral("Prima"),
         .archiviate = [this] { return archivio().columnTexts(QStringLiteral("SELECT RagSociale FROM ConfigurazioneMultiAzienda")); }});
    // The success notice belongs only to the case that accepts the reload; without it nothing has
    // been deleted, so there is nothing to announce.
    if (GetParam().ricarica) {
        notiziaMostrata();
    } else {
        EXPECT_EQ(forms.find<vm::shared::MessaggioBox>(), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Casi, GestioneMultiAziendaCancellazione, ::testing::ValuesIn(vm::test::CasiCancellazione),
                         vm::test::nomeCasoCancellazione);

// The logo is a column of the company's as well: one another workstation stored since the load,
// with nothing else changed there, is asked about like any other change. No keeps its logo and
// writes nothing; Yes writes the form, which showed no logo, so none is kept.
TEST_F(GestioneMultiAziendaTest, ALogoStoredElsewhereSinceTheLoadIsAskedAbout)
{
    azienda(QStringLiteral("01"), QStringLiteral("Prima"));
    GestioneMultiAzienda &f = apri();
    vm::test::attiva(f);
    f.CodiceAzienda->setCurrentIndex(0);
    f.CodiceAzienda_Click();
    vm::test::digitaSopra(f.testo(QStringLiteral("RagSociale")), QStringLiteral("Nuova"));
    const QByteArray altrove("BM logo stored elsewhere");
    // A separate connection plays the other workstation. RagSociale stays "Prima", which leaves
    // the logo as the only difference the form can find.
    vm::db::Database::openSeparate(stato.programma.PercorsoArchivio)
        .execute(QStringLiteral("UPDATE ConfigurazioneMultiAzienda SET Logo = ? WHERE CodiceAzienda = '01'"), {altrove});
    const QString domandaAltrove = QStringLiteral(
        "Attenzione, l'azienda 01 è stata modificata da un'altra postazione dopo la sua apertura. Sovrascriverla con i dati mostrati?");
    // Runs the query again at each call, since the logo is checked once after the refusal and once
    // after the overwrite.
    const auto logo = [&] { return scalar(QStringLiteral("SELECT Logo FROM ConfigurazioneMultiAzienda WHERE CodiceAzienda = '01'")); };

    dialogs.expectMessage(domanda(QStringLiteral("01"))).answer(Answer::Yes);
    dialogs.expectMessage(domandaAltrove).answer(Answer::No);
    // Declining the reload as well keeps "Nuova" in the name box, ready for the second attempt
    // below.
    dialogs.expectMessage(QStringLiteral("Ricaricare l'azienda 01 dall'archivio? Le modifiche non registrate andranno perse."))
        .answer(Answer::No);
    f.Registra->setFocus();
    QTest::keyClick(f.Registra, Qt::Key_Space);
    EXPECT_TRUE(dialogs.pending().isEmpty());
    EXPECT_EQ(ragSociale(QStringLiteral("01")), QStringLiteral("Prima"));
    EXPECT_EQ(logo().toBytes(), altrove);

    // The refusal did not make the other workstation's row the new point of comparison: the same
    // change is asked about a second time.
    dialogs.expectMessage(domanda(QStringLiteral("01"))).answer(Answer::Yes);
    dialogs.expectMessage(domandaAltrove).answer(Answer::Yes);
    // The button still has the focus from the first attempt, so pressing Space is enough to save
    // again.
    QTest::keyClick(f.Registra, Qt::Key_Space);
    EXPECT_TRUE(dialogs.pending().isEmpty());
    notiziaMostrata();
    EXPECT_EQ(ragSociale(QStringLiteral("01")), QStringLiteral("Nuova"));
    EXPECT_TRUE(logo().isNull());
}

// A company changed, then another picked from the code list or "Esci": the question, "Annulla"
// giving the code box back the company shown, "Sì" storing it.
TEST_F(GestioneMultiAziendaTest, ACompanyChangedIsAskedAboutBeforeAnotherIsPicked)
{
    azienda(QStringLiteral("01"), QStringLiteral("Hotel Mare"));
    azienda(QStringLiteral("02"), QStringLiteral("Lido Sole"));
    GestioneMultiAzienda &f = apri();
    // Keyboard focus takes effect only in the active window, and the pick below is made with the
    // keys.
    f.activateWindow();
    QApplication::setActiveWindow(&f);
    settle();
    vm::test::scegli(f.CodiceAzienda, QStringLiteral("01"), vm::test::Con::Tasti);
    QLineEdit *nome = f.testo(QStringLiteral("RagSociale"));
    ASSERT_EQ(nome->text(), QStringLiteral("Hotel Mare"));
    nome->setFocus(Qt::TabFocusReason);
    QTest::keyClick(nome, Qt::Key_End);
    QTest::keyClicks(nome, QStringLiteral(" e Spa"));

    const QString leModifiche = QStringLiteral("Salvare le modifiche apportate?");
    dialogs.expectMessage(leModifiche).answer(Answer::Cancel);
    vm::test::scegli(f.CodiceAzienda, QStringLiteral("02"), vm::test::Con::Tasti);
    EXPECT_EQ(f.CodiceAzienda->currentText(), QStringLiteral("01"));
    EXPECT_EQ(nome->text(), QStringLiteral("Hotel Mare e Spa"));

    f.activateWindow();
    QApplication::setActiveWindow(&f);
    settle();
    // One pick runs the whole chain: the changes are asked about, the overwrite of 01 is
    // confirmed, 01 is stored and only then is 02 loaded.
    dialogs.expectMessage(leModifiche).answer(Answer::Yes);
    dialogs.expectMessage(domanda(QStringLiteral("01"))).answer(Answer::Yes);
    vm::test::scegli(f.CodiceAzienda, QStringLiteral("02"), vm::test::Con::Tasti);
    EXPECT_EQ(ragSociale(QStringLiteral("01")), QStringLiteral("Hotel Mare e Spa"));
    EXPECT_EQ(f.CodiceAzienda->currentText(), QStringLiteral("02"));
    EXPECT_EQ(nome->text(), QStringLiteral("Lido Sole"));

    QTest::mouseClick(f.Command1, Qt::LeftButton); // unchanged: no question
    settle();
    EXPECT_FALSE(forms.isLoaded<GestioneMultiAzienda>());
}

// Company 01 shown and changed, then "02" (a company another workstation added since the list was
// read) typed into the code box and "Aggiorna" pressed, or the window closed: the question is about
// 01, asked under its own code; "Sì" stores 01, never 02 with 01's data; "Aggiorna" then shows 02 as
// stored, after "No" too; "Annulla" stays on 01 as typed.
struct CodiceDigitato {
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // or underscores.
    const char *nome;
    bool chiudi; // the close button in place of "Aggiorna"
    // Answers the question about unsaved changes. The overwrite question that follows a Yes is
    // always confirmed.
    Answer risposta;
};

class GestioneMultiAziendaCodiceDigitato : public GestioneMultiAziendaTest, public ::testing::WithParamInterface<CodiceDigitato>
{
};

TEST_P(GestioneMultiAziendaCodiceDigitato, TheQuestionSavesTheCompanyShownNeverTheOneTyped)
{
    const CodiceDigitato &caso = GetParam();
    // The two companies have different Piva values, and the test never types in that box: 01's
    // data written under 02 would show up there as well as in the name.
    azienda(QStringLiteral("01"), QStringLiteral("Hotel Mare"), {{"Piva", "01111111111"}});
    GestioneMultiAzienda &f = apri();
    azienda(QStringLiteral("02"), QStringLiteral("Lido Sole"), {{"Piva", "02222222222"}});
    f.activateWindow();
    QApplication::setActiveWindow(&f);
    settle();
    vm::test::scegli(f.CodiceAzienda, QStringLiteral("01"), vm::test::Con::Mouse);
    QLineEdit *nome = f.testo(QStringLiteral("RagSociale"));
    nome->setFocus(Qt::TabFocusReason);
    QTest::keyClick(nome, Qt::Key_End);
    QTest::keyClicks(nome, QStringLiteral(" e Spa"));
    f.CodiceAzienda->setFocus(Qt::BacktabFocusReason);
    // Selecting the text first makes the keys replace "01" instead of adding to it.
    f.CodiceAzienda->lineEdit()->selectAll();
    QTest::keyClicks(f.CodiceAzienda->lineEdit(), QStringLiteral("02"));

    QString codiceDurante;
    // The code box has to be sampled while a question is open, because after the answer it may
    // already show "02". With Yes there are two questions, and the value kept is the one seen at
    // the last.
    dialogs.setWhileShown([&] { codiceDurante = f.CodiceAzienda->currentText(); });
    dialogs.expectMessage(QStringLiteral("Salvare le modifiche apportate?")).answer(caso.risposta);
    if (caso.risposta == Answer::Yes)
        dialogs.expectMessage(domanda(QStringLiteral("01"))).answer(Answer::Yes);
    if (caso.chiudi)
        vm::test::premiChiudi(f);
    else
        QTest::mouseClick(f.AggiornaDatiAzienda, Qt::LeftButton);
    settle();
    // The callback holds references to locals of this test, so it is removed before they go out of
    // scope.
    dialogs.setWhileShown({});
    if (caso.risposta == Answer::Yes)
        notiziaMostrata();
    EXPECT_EQ(codiceDurante, QStringLiteral("01"));

    EXPECT_EQ(ragSociale(QStringLiteral("01")), caso.risposta == Answer::Yes ? QStringLiteral("Hotel Mare e Spa") : QStringLiteral("Hotel Mare"));
    EXPECT_EQ(ragSociale(QStringLiteral("02")), QStringLiteral("Lido Sole"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Piva FROM ConfigurazioneMultiAzienda WHERE CodiceAzienda = '02'")).toString(),
              QStringLiteral("02222222222"));
    // Tested before chiudi because Cancel keeps the form open whichever button was pressed; the
    // form's widgets can still be read here.
    if (caso.risposta == Answer::Cancel) {
        EXPECT_TRUE(forms.isLoaded<GestioneMultiAzienda>());
        EXPECT_EQ(f.CodiceAzienda->currentText(), QStringLiteral("01"));
        EXPECT_EQ(nome->text(), QStringLiteral("Hotel Mare e Spa"));
        // Cancel has kept the typed change, so closing asks again; No lets the form go without
        // storing it.
        dialogs.expectMessage(QStringLiteral("Salvare le modifiche apportate?")).answer(Answer::No);
        vm::test::premiChiudi(f);
        settle();
    } else if (caso.chiudi) {
        // Only forms is asked here: the window is closed, so neither f nor nome may be used in
        // this branch.
        EXPECT_FALSE(forms.isLoaded<GestioneMultiAzienda>());
    } else {
        EXPECT_EQ(f.CodiceAzienda->currentText(), QStringLiteral("02"));
        EXPECT_EQ(nome->text(), QStringLiteral("Lido Sole"));
        EXPECT_EQ(f.testo(QStringLiteral("Piva"))->text(), QStringLiteral("02222222222"));
    }
}

const CodiceDigitato kCodiciDigitati[] = {
    {"AggiornaSi", false, Answer::Yes},    {"AggiornaNo", false, Answer::No},  {"AggiornaAnnulla", false, Answer::Cancel},
    {"ChiusuraSi", true, Answer::Yes},     {"ChiusuraNo", true, Answer::No},
};

// Names the cases after nome, giving endings such as "/AggiornaSi" where gtest would otherwise
// just number them.
INSTANTIATE_TEST_SUITE_P(Risposte, GestioneMultiAziendaCodiceDigitato, ::testing::ValuesIn(kCodiciDigitati),
                         [](const ::testing::TestParamInfo<CodiceDigitato> &c) { return std::string(c.param.nome); });

} // namespace
