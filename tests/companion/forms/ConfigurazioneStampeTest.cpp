/*
 * Runs the print layout designer through the life of a layout: opened blank, named, filled with
 * fields, stored, reloaded, duplicated, renamed and deleted. Each test drives the shown form with
 * clicks, keys or direct changes to its boxes and records, then checks both the form and the rows
 * in the layout database. The expected messages and their answers are set before the action that
 * raises them. Layouts and their fields sit in two tables, so many checks count both to show that
 * a store or a deletion is done whole or not at all. The later tests cover changes not yet stored,
 * and what closing, "Nuovo", "Aggiorna" or another choice from the list does with them.
 */
#include "companion/forms/ConfigurazioneStampeFixture.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace vm::companion;
using vm::ui::Answer;
using vm::ui::Buttons;
using vm::ui::Icon;

namespace {

using ConfigurazioneStampeTest = test::ConfigurazioneStampeFixture;

TEST_F(ConfigurazioneStampeTest, TheLoadMakesTheLayoutDatabaseAndShowsABlankLayout)
{
    // Checked before the form is opened, so that the file found afterwards can only come from the
    // load.
    EXPECT_FALSE(QFileInfo::exists(ambiente.PercorsoDBStampe));
    ConfigurazioneStampe &f = apri();
    ASSERT_TRUE(QFileInfo::exists(ambiente.PercorsoDBStampe));
    EXPECT_TRUE(stampe().tableExists(QStringLiteral("TabellaConfigurazioneStampa")));
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Configurazione Stampe"));
    EXPECT_EQ(f.H_IntestazioneST->text(), QStringLiteral("50"));
    EXPECT_EQ(f.H_CorpoST->text(), QStringLiteral("6"));
    EXPECT_EQ(f.HTot_CorpoST->text(), QStringLiteral("30"));
    EXPECT_EQ(f.H_PiePaginaST->text(), QStringLiteral("30"));
    EXPECT_EQ(f.Immagine_Height->text(), QStringLiteral("297"));
    EXPECT_EQ(f.FrameSelezionato, QStringLiteral("IntestazioneST"));
    // A layout not yet stored can be neither duplicated nor previewed; both buttons appear after
    // the first store.
    EXPECT_TRUE(f.Duplica->isHidden());
    EXPECT_TRUE(f.Anteprima->isHidden());
    EXPECT_EQ(f.SelFont->currentText(), QStringLiteral("Arial"));
    EXPECT_EQ(f.SelFont->count(), 2) << "the fonts are listed at the first activation";
}

// The apostrophe in the name would end a quoted SQL text early if the name were pasted into a
// query. The second name differs in case only, so the check for a stored name must ignore case.
TEST_F(ConfigurazioneStampeTest, ANameIsRequiredAndANewLayoutTakesNoStoredName)
{
    ConfigurazioneStampe &f = apri();
    dialogs.expectMessage(QStringLiteral("Inserire Un Nome alla Configurazione")).buttons(Buttons::Ok).icon(Icon::Critical);
    f.RegistraConfigurazioneStampa->click();
    EXPECT_EQ(conta("SELECT count(*) FROM TabellaConfigurazioneStampa"), 0);

    scriviNome(f, QStringLiteral("Fattura l'Aquila"));
    registraNuova(f);
    f.Nuovo->click();
    scriviNome(f, QStringLiteral("FATTURA L'AQUILA"));
    // The refusal offers only Ok: a new layout has no way to overwrite the stored one, and the
    // typed name stays for the operator to change.
    dialogs.expectMessage(QStringLiteral("Attenzione, La configurazione di nome: FATTURA L'AQUILA\nè già presente in memoria.\n\n"
                                         "Modificare il nome e registrare di nuovo"))
        .buttons(Buttons::Ok)
        .icon(Icon::Question);
    f.RegistraConfigurazioneStampa->click();
    EXPECT_EQ(conta("SELECT count(*) FROM TabellaConfigurazioneStampa"), 1);
    EXPECT_EQ(f.NomeConfigurazione->currentText(), QStringLiteral("FATTURA L'AQUILA")) << "the form is unchanged";
}

TEST_F(ConfigurazioneStampeTest, FieldsAreStoredUnderTheirNumbersReloadedDuplicatedAndDeleted)
{
    ConfigurazioneStampe &f = apri();
    scriviNome(f, QStringLiteral("Fattura"));
    f.H_IntestazioneST->setText(QStringLiteral("45,5"));
    f.DX->setText(QStringLiteral("-2"));
    f.IntestazioneOgniPagina->setChecked(false);
    f.CorpoInizioPagina->setChecked(true);
    // The numbers have gaps on purpose: 1, 4 and 9 must come back as such, not as 1, 2 and 3. With
    // one field in each section, a field reloaded into the wrong one shows up too.
    campo(f, 1, Sezioni::Intestazione, 567, 1134, QStringLiteral("RagioneSociale"));
    campo(f, 4, Sezioni::Corpo, 2000, 300, QStringLiteral("Descrizione"));
    campo(f, 9, Sezioni::PiePagina, 3000, 400, QStringLiteral("Totale"));
    registraNuova(f);
    const qint64 chiave = f.Indice->currentText().toLongLong();
    ASSERT_GT(chiave, 0);
    EXPECT_FALSE(f.Duplica->isHidden());
    EXPECT_FALSE(f.Anteprima->isHidden());
    EXPECT_EQ(f.NomeConfigurazione->findText(QStringLiteral("Fattura")), 0);

    const auto db = stampe();
    EXPECT_DOUBLE_EQ(db.scalar(QStringLiteral("SELECT H_IntestazioneST FROM TabellaConfigurazioneStampa")).toDouble(), 45.5);
    EXPECT_DOUBLE_EQ(db.scalar(QStringLiteral("SELECT Dx FROM TabellaConfigurazioneStampa")).toDouble(), -2);
    // The inner query sorts first, so that the joined text has a fixed order to compare with.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT group_concat(IndiceCampo) FROM (SELECT IndiceCampo FROM "
                                       "TabellaAssociataConfigurazioneStampa ORDER BY IndiceCampo)"))
                  .toString(),
              QStringLiteral("1,4,9"));
    // The form's record and the table use different units, 56.7 of the first to one of the second:
    // x = 567 is stored as 567 / 56.7 = 10.
    EXPECT_DOUBLE_EQ(db.scalar(QStringLiteral("SELECT x FROM TabellaAssociataConfigurazioneStampa WHERE IndiceCampo = 1")).toDouble(), 10);
    // campo() sets no height, so the 240 behind this value, about 4.23 once stored, does not come
    // from the test's own data.
    EXPECT_DOUBLE_EQ(db.scalar(QStringLiteral("SELECT Altezza FROM TabellaAssociataConfigurazioneStampa WHERE IndiceCampo = 1")).toDouble(),
                     240 / 56.7);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT PercorsoInStampaDB FROM TabellaAssociataConfigurazioneStampa WHERE IndiceCampo = 4")).toString(),
              QStringLiteral("/dati/Archivio.mdb"));

    // Changes that are not stored go at the next load, once "No" lets them go, and every field
    // comes back as it was.
    const RecordCampi salvati = f.CampiStampa;
    f.H_IntestazioneST->setText(QStringLiteral("80"));
    // Changed in the record alone, without a redraw, so only a reload of the fields can bring the
    // old x back.
    f.CampiStampa[1].x = 9999;
    dialogs.expectMessage(QStringLiteral("Attenzione! La configurazione è stata modificata, registrare le modifiche?")).answer(Answer::No);
    f.Aggiorna->click();
    EXPECT_EQ(f.H_IntestazioneST->text(), QStringLiteral("45,5"));
    EXPECT_FALSE(f.IntestazioneOgniPagina->isChecked());
    EXPECT_TRUE(f.CorpoInizioPagina->isChecked());
    for (const int n : {1, 4, 9}) {
        const CampoStampa &a = salvati[size_t(n)];
        const CampoStampa &b = f.CampiStampa[size_t(n)];
        EXPECT_EQ(b.SezioneST, a.SezioneST) << n;
        EXPECT_EQ(b.NomeCampo, a.NomeCampo) << n;
        // Near, not equal: the value was divided by 56.7 for the table and multiplied back on
        // loading, which may change the last bits.
        EXPECT_NEAR(b.x, a.x, 1e-9) << n;
        EXPECT_NEAR(b.y, a.y, 1e-9) << n;
        EXPECT_NEAR(b.Lunghezza, a.Lunghezza, 1e-9) << n;
        EXPECT_EQ(b.Allineamento, a.Allineamento) << n;
        EXPECT_EQ(b.Grassetto, a.Grassetto) << n;
        EXPECT_EQ(b.Formato, a.Formato) << n;
        EXPECT_EQ(b.Decimali, a.Decimali) << n;
        EXPECT_EQ(b.Parametri, a.Parametri) << n;
        EXPECT_TRUE(f.verificaEsistenzaCampo(n, a.SezioneST)) << n;
    }
    // Each section holds its boxes under the field's number, so the indexes show both that the
    // field is drawn and where.
    EXPECT_EQ(f.CampoIntestazioneSt.indexes(), QList<int>{1});
    EXPECT_EQ(f.CampoCorpoST.indexes(), QList<int>{4});
    EXPECT_EQ(f.CampoPiePaginaST.indexes(), QList<int>{9});
    // The numbers agree with 15 units to a pixel: left 567 / 15 = 37.8, width 1701 / 15 = 113.4,
    // height 240 / 15 = 16. The top agrees with y taken as the lower edge: (1134 - 240) / 15 =
    // 59.6, shown as 60.
    EXPECT_EQ(f.CampoIntestazioneSt[1].geometry(), QRect(38, 60, 113, 16));
    fotografa(&f, QStringLiteral("quirendal-configurazione-ricaricata"));

    // A duplicate is a new layout under a name of its own; a second one under the same name is refused.
    f.Duplica->click();
    EXPECT_EQ(f.NomeConfigurazione->currentText(), QStringLiteral("Nome Duplicato .."));
    EXPECT_TRUE(f.Duplica->isHidden());
    registraNuova(f);
    const qint64 copia = f.Indice->currentText().toLongLong();
    EXPECT_NE(copia, chiave);
    // The copy has rows of its own under its new key. Three for it and three for the original make
    // the six counted next, so no field was moved from one to the other.
    EXPECT_EQ(stampe().scalar(QStringLiteral("SELECT count(*) FROM TabellaAssociataConfigurazioneStampa WHERE IndiceAssociato = ?"),
                              {copia})
                  .toLong(),
              3);
    EXPECT_EQ(conta("SELECT count(*) FROM TabellaAssociataConfigurazioneStampa"), 6);
    f.Duplica->click();
    dialogs.expectMessage(QStringLiteral("Nome Duplicato ..\nè già presente in memoria."));
    f.RegistraConfigurazioneStampa->click();
    EXPECT_EQ(conta("SELECT count(*) FROM TabellaConfigurazioneStampa"), 2);

    // Deleting the copy leaves the original whole, and the form blank.
    scegli(f, QStringLiteral("Nome Duplicato .."));
    EXPECT_EQ(f.Indice->currentText().toLongLong(), copia);
    EXPECT_EQ(f.CampoCorpoST.indexes(), QList<int>{4});
    // The deletion must go by the layout's key: original and copy have fields with the same
    // numbers 1, 4 and 9, and only the copy's three may go.
    dialogs.expectMessage(QStringLiteral("Si stà cancellando la configurazione di nome: Nome Duplicato ..")).answer(Answer::Yes);
    f.Cancella->click();
    EXPECT_EQ(conta("SELECT count(*) FROM TabellaConfigurazioneStampa"), 1);
    EXPECT_EQ(conta("SELECT count(*) FROM TabellaAssociataConfigurazioneStampa"), 3);
    EXPECT_EQ(f.NomeConfigurazione->currentText(), QString());
    EXPECT_EQ(f.CampoCorpoST.count(), 0);
    EXPECT_EQ(f.NomeConfigurazione->count(), 1);
}

TEST_F(ConfigurazioneStampeTest, StoringOverALayoutAsksFirstAndNoAnswerWritesNothing)
{
    ConfigurazioneStampe &f = apri();
    scriviNome(f, QStringLiteral("Ricevuta"));
    campo(f, 2, Sezioni::Intestazione, 600, 700, QStringLiteral("Cliente"));
    registraNuova(f);

    f.CampiStampa[2].x = 1134;
    // The record is changed first and the box redrawn from it, leaving the form with a move that
    // is not stored.
    f.DisegnaCampo(2, Sezioni::Intestazione, QStringLiteral("Muovi"));
    dialogs.expectMessage(QStringLiteral("Attenzione! Si stà modificando una configurazione esistente, Continuare?"))
        .buttons(Buttons::YesNo)
        .icon(Icon::Question)
        .answer(Answer::No);
    f.RegistraConfigurazioneStampa->click();
    // Still the first position, 600 / 56.7 = 10.58, since the answer was No.
    EXPECT_NEAR(stampe().scalar(QStringLiteral("SELECT x FROM TabellaAssociataConfigurazioneStampa")).toDouble(), 600 / 56.7, 1e-9);

    // A renamed layout may take another's name: the check is for new layouts only.
    scriviNome(f, QStringLiteral("Ricevuta 2"));
    // No other layout is stored in this test, so the new name meets none and only the question
    // about overwriting comes up.
    dialogs.expectMessage(QStringLiteral("Si stà modificando una configurazione esistente")).answer(Answer::Yes);
    dialogs.expectMessage(QStringLiteral("Registrazione Effettuata"));
    f.RegistraConfigurazioneStampa->click();
    const auto db = stampe();
    // The move refused earlier stayed in the form and goes in with the new name: 1134 / 56.7 = 20.
    EXPECT_NEAR(db.scalar(QStringLiteral("SELECT x FROM TabellaAssociataConfigurazioneStampa")).toDouble(), 20, 1e-9);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT NomeConfigurazione FROM TabellaConfigurazioneStampa")).toString(),
              QStringLiteral("Ricevuta 2"));
    // Storing again replaces the field's row; a second row would mean it had been added beside the
    // old one.
    EXPECT_EQ(conta("SELECT count(*) FROM TabellaAssociataConfigurazioneStampa"), 1);
}

TEST_F(ConfigurazioneStampeTest, EverySaveRefusesANameAnotherLayoutHoldsWhateverItsCase)
{
    ConfigurazioneStampe &f = apriAttiva();
    scriviNome(f, QStringLiteral("Fattura"));
    registraNuova(f);
    f.Nuovo->click();
    scriviNome(f, QStringLiteral("Ricevuta"));
    registraNuova(f);
    const qint64 ricevuta = f.Indice->currentText().toLongLong();
    // All the stored names in one text, in the order of their keys, so a single comparison shows a
    // changed, added or lost layout.
    const auto nomi = [&] {
        return stampe().scalar(QStringLiteral("SELECT group_concat(NomeConfigurazione, '|') FROM (SELECT NomeConfigurazione FROM "
                                              "TabellaConfigurazioneStampa ORDER BY Indice)"))
            .toString();
    };

    // Renamed to the other layout's name: refused before the question, nothing written.
    for (const QString &nome : {QStringLiteral("FATTURA"), QStringLiteral("fattura"), QStringLiteral("Fattura")}) {
        // The form still holds "Ricevuta" by its key, so this is a rename, not a new layout. The
        // last spelling is the exact one; the other two differ in case.
        scriviNome(f, nome);
        dialogs.expectMessage(QStringLiteral("Attenzione, La configurazione di nome: ") + nome + QStringLiteral("\nè già presente in memoria."))
            .buttons(Buttons::Ok)
            .icon(Icon::Question);
        premi(f.RegistraConfigurazioneStampa);
        EXPECT_EQ(nomi(), QStringLiteral("Fattura|Ricevuta"));
        // The key is unchanged, so the next store still goes to the same layout.
        EXPECT_EQ(f.Indice->currentText().toLongLong(), ricevuta);
    }

    // Its own name in other letters is its own.
    scriviNome(f, QStringLiteral("RICEVUTA"));
    // The check has to leave out the layout's own row, or changing only the case of a name would
    // be refused as a duplicate.
    dialogs.expectMessage(QStringLiteral("Si stà modificando una configurazione esistente")).answer(Answer::Yes);
    dialogs.expectMessage(QStringLiteral("Registrazione Effettuata"));
    premi(f.RegistraConfigurazioneStampa);
    EXPECT_EQ(nomi(), QStringLiteral("Fattura|RICEVUTA"));

    // A name another workstation stores while the question waits is refused inside the save.
    scriviNome(f, QStringLiteral("Bolla"));
    dialogs.expectMessage(QStringLiteral("Si stà modificando una configurazione esistente")).answer(Answer::Yes);
    // The hook stays set while two messages are shown. The flag lets the insert run at the first
    // only, in the time between the check made before the question and the writing.
    bool altraPostazione = false;
    dialogs.setWhileShown([&] {
        if (!std::exchange(altraPostazione, true))
            stampe().execute(QStringLiteral("INSERT INTO TabellaConfigurazioneStampa (Indice, NomeConfigurazione) VALUES (100, 'BOLLA')"));
    });
    dialogs.expectMessage(QStringLiteral("Attenzione, La configurazione di nome: Bolla\nè già presente in memoria."));
    premi(f.RegistraConfigurazioneStampa);
    // The hook refers to a local variable of this test, so it is taken away before that goes out
    // of scope.
    dialogs.setWhileShown({});
    // The middle name is still "RICEVUTA": the refused store changed nothing. The other row comes
    // last because its key, 100, is the highest.
    EXPECT_EQ(nomi(), QStringLiteral("Fattura|RICEVUTA|BOLLA"));
    EXPECT_EQ(f.Indice->currentText().toLongLong(), ricevuta);
}

TEST_F(ConfigurazioneStampeTest, CancellaAsksFirstAndNoKeepsTheLayout)
{
    ConfigurazioneStampe &f = apriAttiva();
    scriviNome(f, QStringLiteral("Fattura"));
    campo(f, 5, Sezioni::PiePagina, 500, 500, QStringLiteral("Totale"));
    registraNuova(f);
    const QString domanda = QStringLiteral("Attenzione! Si stà cancellando la configurazione di nome: Fattura con tutti i suoi campi, Continuare?");

    dialogs.expectMessage(domanda).buttons(Buttons::YesNo).icon(Icon::Question).answer(Answer::No);
    // After No the rows, the name and the drawn field must all still be there, since the form may
    // not be cleared before the answer is known.
    premi(f.Cancella);
    EXPECT_EQ(conta("SELECT count(*) FROM TabellaConfigurazioneStampa"), 1);
    EXPECT_EQ(conta("SELECT count(*) FROM TabellaAssociataConfigurazioneStampa"), 1);
    EXPECT_EQ(f.NomeConfigurazione->currentText(), QStringLiteral("Fattura"));
    EXPECT_TRUE(f.verificaEsistenzaCampo(5, Sezioni::PiePagina)) << "the form keeps the layout";

    dialogs.expectMessage(domanda).answer(Answer::Yes);
    premi(f.Cancella);
    EXPECT_EQ(conta("SELECT count(*) FROM TabellaConfigurazioneStampa"), 0);
    EXPECT_EQ(conta("SELECT count(*) FROM TabellaAssociataConfigurazioneStampa"), 0);
    EXPECT_EQ(f.NomeConfigurazione->currentText(), QString());
    EXPECT_FALSE(f.verificaEsistenzaCampo(5, Sezioni::PiePagina));

    // With no stored layout in the form there is nothing to ask: the form is cleared.
    scriviNome(f, QStringLiteral("Nuova"));
    // No message is expected here, although the typed name has not been stored.
    premi(f.Cancella);
    EXPECT_EQ(f.NomeConfigurazione->currentText(), QString());
}

TEST_F(ConfigurazioneStampeTest, TheNameBoxTakesTheNameTypedWithoutCompletingIt)
{
    ConfigurazioneStampe &f = apriAttiva();
    scriviNome(f, QStringLiteral("FatturaSemplice"));
    registraNuova(f);
    f.Nuovo->click();
    // Typed with real keys, because completion would act on them: with "FatturaSemplice" in the
    // list, a completing box would turn "Fattura" into the longer name and the store would be
    // refused.
    digita(f.NomeConfigurazione->lineEdit(), QStringLiteral("Fattura"));
    EXPECT_EQ(f.NomeConfigurazione->currentText(), QStringLiteral("Fattura"));
    registraNuova(f);
    EXPECT_EQ(conta("SELECT count(*) FROM TabellaConfigurazioneStampa WHERE NomeConfigurazione = 'Fattura'"), 1);
    EXPECT_EQ(conta("SELECT count(*) FROM TabellaConfigurazioneStampa"), 2);
}

TEST_F(ConfigurazioneStampeTest, ClosingWithChangesNotStoredAsksFirstWithAWayBack)
{
    // Nothing changed: it closes without a word.
    apri().Fine->click();
    // The closing is finished by events still waiting, so they are let run before asking whether
    // the form is loaded.
    settle();
    EXPECT_FALSE(forms.isLoaded<ConfigurazioneStampe>());

    ConfigurazioneStampe &f = apri();
    scriviNome(f, QStringLiteral("Bolla"));
    campo(f, 1, Sezioni::PiePagina, 500, 500, QStringLiteral("Firma"));
    EXPECT_TRUE(f.modificata());
    const QString domanda = QStringLiteral("Attenzione! La configurazione è stata modificata, registrare le modifiche?");
    dialogs.expectMessage(domanda).buttons(Buttons::YesNoCancel).icon(Icon::Question).answer(Answer::Cancel);
    f.Fine->click();
    // An assertion, not an expectation: f refers to the form, and the lines below may not use it
    // if it has gone.
    ASSERT_TRUE(forms.isLoaded<ConfigurazioneStampe>());

    // Yes, but the store is refused: the designer stays with the changes.
    f.NomeConfigurazione->lineEdit()->clear();
    dialogs.expectMessage(domanda).answer(Answer::Yes);
    dialogs.expectMessage(QStringLiteral("Inserire Un Nome alla Configurazione"));
    // Closes the window itself instead of pressing "Fine", so both ways out have to ask and both
    // have to respect a refused store.
    f.close();
    ASSERT_TRUE(forms.isLoaded<ConfigurazioneStampe>());
    EXPECT_TRUE(f.verificaEsistenzaCampo(1, Sezioni::PiePagina));

    // Yes and stored: it closes, the layout kept.
    scriviNome(f, QStringLiteral("Bolla"));
    // This layout was never stored, so Yes leads straight to the message of success, without the
    // question about overwriting.
    dialogs.expectMessage(domanda).answer(Answer::Yes);
    dialogs.expectMessage(QStringLiteral("Registrazione Effettuata"));
    f.Fine->click();
    settle();
    EXPECT_FALSE(forms.isLoaded<ConfigurazioneStampe>());
    EXPECT_EQ(conta("SELECT count(*) FROM TabellaAssociataConfigurazioneStampa"), 1);
}

TEST_F(ConfigurazioneStampeTest, ASaveTheDatabaseRefusesIsReportedAndNothingOfItStays)
{
    ConfigurazioneStampe &f = apri();
    campo(f, 3, Sezioni::Corpo, 100, 200, QStringLiteral("Importo"));
    // A name of 251 letters is neither empty nor taken, so it gets past those two checks and fails
    // only when the database is written.
    scriviNome(f, QString(251, u'N'));
    dialogs.expectMessage(QStringLiteral("La configurazione non è stata registrata.")).icon(Icon::Exclamation);
    f.RegistraConfigurazioneStampa->click();
    EXPECT_EQ(conta("SELECT count(*) FROM TabellaConfigurazioneStampa"), 0);
    EXPECT_EQ(conta("SELECT count(*) FROM TabellaAssociataConfigurazioneStampa"), 0);
    // The key stays empty: the form must not take the layout for a stored one after a failed
    // store.
    EXPECT_EQ(f.Indice->currentText(), QString());
    EXPECT_FALSE(dialogs.texts().join(u'|').contains(QStringLiteral("Registrazione Effettuata")));
}

// A layout changed, then another picked from the name list or "Nuovo": the designer's own
// question first; "Annulla" gives the name box back the layout shown, with its changes.
TEST_F(ConfigurazioneStampeTest, AnotherLayoutOrANewOneAsksAboutTheChangesFirst)
{
    ConfigurazioneStampe &f = apriAttiva();
    for (const char *nome : {"Fattura", "Ricevuta"}) {
        f.Nuovo->click();
        scriviNome(f, QString::fromLatin1(nome));
        registraNuova(f);
    }
    scegli(f, QStringLiteral("Fattura"));
    digita(f.H_IntestazioneST, QStringLiteral("45"));
    const QString domanda = QStringLiteral("Attenzione! La configurazione è stata modificata, registrare le modifiche?");
    // "Annulla" has two things to restore: the list has already moved to "Ricevuta" when the
    // question comes, so the name must go back while the typed 45 stays.
    dialogs.expectMessage(domanda).answer(Answer::Cancel);
    f.NomeConfigurazione->setCurrentIndex(f.NomeConfigurazione->findText(QStringLiteral("Fattura")));
    QTest::keyClick(f.NomeConfigurazione, Qt::Key_Down); // "Ricevuta"
    // The choice only starts a timer and the load comes when it fires, so the checks wait until it
    // has stopped.
    ASSERT_TRUE(attendi([&] { return !f.Timer1->isActive(); }));
    EXPECT_EQ(f.NomeConfigurazione->currentText(), QStringLiteral("Fattura"));
    EXPECT_EQ(f.H_IntestazioneST->text(), QStringLiteral("45"));

    dialogs.expectMessage(domanda).answer(Answer::No);
    premi(f.Nuovo);
    EXPECT_EQ(f.NomeConfigurazione->currentText(), QString());
    EXPECT_NE(f.H_IntestazioneST->text(), QStringLiteral("45"));
    // No message is expected for this second click: the form was cleared by the first and has
    // nothing to lose.
    premi(f.Nuovo); // the blank layout unchanged: no question
}

// A stored layout's section height changed, or four fields dropped on a new layout, then "Aggiorna":
// the designer's own question first; "Annulla" keeps the changes shown, "No" reloads what is stored,
// "Sì" stores the layout and then reloads it.
struct AggiornaModificata {
    // Becomes the end of the test's name, where googletest takes only letters, digits and
    // underscores, each name once; hence "Si" without its accent.
    const char *nome;
    bool nuova; // four fields on a new layout, else a height of a stored one
    Answer risposta;
};

class ConfigurazioneStampeAggiorna : public test::ConfigurazioneStampeFixture, public ::testing::WithParamInterface<AggiornaModificata>
{
};

TEST_P(ConfigurazioneStampeAggiorna, AggiornaAsksAboutTheChangesFirst)
{
    const AggiornaModificata &caso = GetParam();
    ConfigurazioneStampe &f = apriAttiva();
    if (caso.nuova) {
        scriviNome(f, QStringLiteral("Bolla"));
        // Four fields at x = 100, 200, 300 and 400, none of them stored, so the table holds no
        // field until the question is answered with Yes.
        for (int n = 1; n <= 4; ++n)
            campo(f, n, Sezioni::Corpo, 100.0 * n, 200, QStringLiteral("Campo%1").arg(n));
    } else {
        scriviNome(f, QStringLiteral("Fattura"));
        registraNuova(f);
        digita(f.H_IntestazioneST, QStringLiteral("45"));
    }
    const QString domanda = QStringLiteral("Attenzione! La configurazione è stata modificata, registrare le modifiche?");
    dialogs.expectMessage(domanda).buttons(Buttons::YesNoCancel).icon(Icon::Question).answer(caso.risposta);
    // Yes leads through the ordinary store: a stored layout brings the question about overwriting
    // as well, a new one does not.
    if (caso.risposta == Answer::Yes) {
        if (!caso.nuova)
            dialogs.expectMessage(QStringLiteral("Attenzione! Si stà modificando una configurazione esistente, Continuare?")).answer(Answer::Yes);
        dialogs.expectMessage(QStringLiteral("Registrazione Effettuata"));
    }
    premi(f.Aggiorna);
    const int campi = int(conta("SELECT count(*) FROM TabellaAssociataConfigurazioneStampa"));
    const QString altezza = stampe().scalar(QStringLiteral("SELECT H_IntestazioneST FROM TabellaConfigurazioneStampa")).toString();
    if (caso.nuova) {
        EXPECT_EQ(campi, caso.risposta == Answer::Yes ? 4 : 0);
        // Field 4 is there after Yes, reloaded from its row, and after "Annulla", never removed.
        // After No there is nothing stored to reload, so it goes.
        EXPECT_EQ(f.verificaEsistenzaCampo(4, Sezioni::Corpo), caso.risposta != Answer::No);
    } else {
        EXPECT_EQ(altezza, caso.risposta == Answer::Yes ? QStringLiteral("45") : QStringLiteral("50"));
        // The box differs from the table in one case: after "Annulla" it shows 45 while 50 is
        // stored. After Yes both are 45, after No both are 50.
        EXPECT_EQ(f.H_IntestazioneST->text(), caso.risposta == Answer::No ? QStringLiteral("50") : QStringLiteral("45"));
    }
    // Yes and No both end with a form equal to what is stored; only "Annulla" leaves changes open.
    EXPECT_EQ(f.modificata(), caso.risposta == Answer::Cancel);
}

const AggiornaModificata kAggiornaModificata[] = {
    {"AltezzaSi", false, Answer::Yes}, {"AltezzaNo", false, Answer::No}, {"AltezzaAnnulla", false, Answer::Cancel},
    {"CampiSi", true, Answer::Yes},    {"CampiNo", true, Answer::No},    {"CampiAnnulla", true, Answer::Cancel},
};

INSTANTIATE_TEST_SUITE_P(Risposte, ConfigurazioneStampeAggiorna, ::testing::ValuesIn(kAggiornaModificata),
                         [](const ::testing::TestParamInfo<AggiornaModificata> &c) { return std::string(c.param.nome); });

} // namespace
