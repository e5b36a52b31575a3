/*
 * Works the panels of the configuration form one by one, each built on its own rather than inside
 * the whole form, with clicks and keys sent to its controls. A panel is filled by its load or
 * `imposta` call, changed as an operator would, then judged by what its controls show and by what
 * can be read back from the options, the form registry or the archive. The fixture's `ctx`,
 * `forms` and `stato` are shared by the panel and the test, so what a panel stores or opens is
 * found again from here.
 */
#include "settings/forms/CampoPassword.h"
#include "settings/forms/DatiComputer.h"
#include "settings/forms/FirmeSchedaDiNotifica.h"
#include "settings/forms/GestioneMultiAzienda.h"
#include "settings/forms/GruppoMultiAzienda.h"
#include "settings/forms/ParametriConnessioneSky.h"
#include "settings/forms/PasswordProgramma.h"

#include "settings/forms/SettingsFormsTestSupport.h"

#include "core/Passwords.h"
#include "shared/Rete.h"
#include "shared/Variabili.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace vm::settings;

namespace {

class PannelliTest : public test::SettingsForm
{
protected:
    // Makes a new reader at each call over the same `stato` and `errori`, so the value checked
    // does not come from an object held by the panel. A box whose click was not remembered is
    // expected to read 0.
    double opzione(const QString &nome) { return vm::shared::Variabili(stato, errori).LeggiVariabileNumerica(nome); }
};

TEST_F(PannelliTest, TheAdministratorPasswordFrameShowsASignAndKeepsAnUntouchedPassword)
{
    // The stored password is a known text, so the box can be checked to show something, yet not
    // that text.
    impostazioni({{"Password", "comesiscrive"}});
    PasswordProgramma frame(ctx);
    frame.CaricaPasswordAmministratore();
    EXPECT_FALSE(frame.Password->text().isEmpty());
    EXPECT_NE(frame.Password->text(), QStringLiteral("comesiscrive"));
    EXPECT_EQ(frame.Password->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(frame.password().invariata());
    EXPECT_EQ(frame.controllo(), QString());
    // For untouched boxes `valore` gives back the stored password passed to it, so a save leaves
    // it as it was.
    EXPECT_EQ(frame.password().valore(QStringLiteral("comesiscrive")), QStringLiteral("comesiscrive"));

    // One box typed and the other left: refused with the rules' message, before anything is written.
    frame.Password->selectAll();
    // The whole text is selected first, or the keys would be added to the sign the box shows.
    QTest::keyClicks(frame.Password, QStringLiteral("abc"));
    EXPECT_EQ(frame.controllo(), QStringLiteral("Attenzione, campo: PASSWORD diverso da: CONFERMA PASSWORD"));
    frame.ConfermaPassword->selectAll();
    QTest::keyClicks(frame.ConfermaPassword, QStringLiteral("abc"));
    // The two boxes now agree, so the check moves on to the length: "abc" has 3 characters, one
    // under the minimum of 4.
    EXPECT_EQ(frame.controllo(), QStringLiteral("Attenzione, la PASSWORD deve avere un numero di caratteri compreso tra 4 e 12"));
    // Nothing is selected this time, so the key is added at the end: "abc" becomes "abcd", 4
    // characters, the shortest length accepted.
    QTest::keyClick(frame.Password, Qt::Key_D);
    QTest::keyClick(frame.ConfermaPassword, Qt::Key_D);
    EXPECT_EQ(frame.controllo(), QString());
    // The new value is checked with `verify`, not compared with the typed text, since what is to
    // be stored need not be that text.
    EXPECT_TRUE(vm::core::Passwords::verify(frame.password().valore(QString()), QStringLiteral("abcd")));

    // Without a stored password the boxes start empty, and empty boxes store none.
    impostazioni({{"Password", ""}});
    // The same panel is loaded again, so the "abcd" typed before must give way to the empty boxes.
    frame.CaricaPasswordAmministratore();
    EXPECT_TRUE(frame.Password->text().isEmpty());
    // Empty is a value of its own here, not "untouched": `valore` must return an empty text and
    // not the "x" passed as the stored one.
    EXPECT_FALSE(frame.password().invariata());
    EXPECT_EQ(frame.password().valore(QStringLiteral("x")), QString());
}

TEST_F(PannelliTest, TheComputerDataRememberMouseClicksOnlyAndShowWhatIsTicked)
{
    DatiComputer frame(ctx);
    frame.show();
    frame.carica();
    for (QCheckBox *box : {frame.MostraNome, frame.MostraIpPrivato, frame.MostraIpPubblico})
        EXPECT_FALSE(box->isChecked());
    frame.MostraDati->click(); // nothing ticked: nothing changes
    for (QLabel *label : {frame.lblnome, frame.lblprivato, frame.lblpubblico})
        EXPECT_TRUE(label->text().isEmpty());

    // A mouse press and release are sent to the box. Calling `click()` would turn it over without
    // a mouse event, and only the mouse is remembered.
    QTest::mouseClick(frame.MostraNome, Qt::LeftButton);
    EXPECT_TRUE(frame.MostraNome->isChecked());
    EXPECT_EQ(opzione(QStringLiteral("F_Configurazioni_MostraNome")), 1);
    // The space bar turns the box over but is not remembered.
    frame.MostraIpPubblico->setFocus();
    QTest::keyClick(frame.MostraIpPubblico, Qt::Key_Space);
    EXPECT_TRUE(frame.MostraIpPubblico->isChecked());
    // The option stays 0 although the box is ticked, so what is shown and what is remembered
    // differ from here on.
    EXPECT_EQ(opzione(QStringLiteral("F_Configurazioni_MostraIpPubblico")), 0);

    // Name and public address are ticked by now, the private address is not: two labels are filled
    // and the third stays empty.
    frame.MostraDati->click();
    EXPECT_EQ(frame.lblnome->text(), vm::shared::NomeComputer());
    EXPECT_TRUE(frame.lblprivato->text().isEmpty());
    // No page configured: the public address cannot be asked.
    EXPECT_EQ(frame.lblpubblico->text(), QStringLiteral("(impossibile accedere alla pagina)"));
    // A public address that could not be had must not leave the button disabled, or the operator
    // could not try again.
    EXPECT_TRUE(frame.MostraDati->isEnabled());

    // Unticking keeps what was shown; the next opening starts from what was remembered.
    QTest::mouseClick(frame.MostraNome, Qt::LeftButton);
    EXPECT_EQ(opzione(QStringLiteral("F_Configurazioni_MostraNome")), 0);
    EXPECT_EQ(frame.lblnome->text(), vm::shared::NomeComputer());
    QTest::mouseClick(frame.MostraIpPrivato, Qt::LeftButton);
    // A second panel on the same context stands for the next opening. It finds name 0, private
    // address 1 and public address 0, the last one although its box is still ticked in the first
    // panel.
    DatiComputer riaperto(ctx);
    riaperto.carica();
    EXPECT_FALSE(riaperto.MostraNome->isChecked());
    EXPECT_TRUE(riaperto.MostraIpPrivato->isChecked());
    EXPECT_FALSE(riaperto.MostraIpPubblico->isChecked());
    // Loading restores the ticks only; the data wait for a click on the button.
    EXPECT_TRUE(riaperto.lblnome->text().isEmpty());
}

TEST_F(PannelliTest, TheMultiCompanyButtonFollowsItsSwitchAndShowsTheCompaniesForm)
{
    // The login comes first: `accedi` sets the user and the administrator flags in `stato`, which
    // the panel sees through `ctx`.
    accedi(QStringLiteral("Amministratore"));
    GruppoMultiAzienda gruppo(ctx);
    EXPECT_FALSE(gruppo.CaricaGestioneMultiAzienda->isEnabled());
    gruppo.imposta(true);
    EXPECT_TRUE(gruppo.CaricaGestioneMultiAzienda->isEnabled());
    gruppo.CaricaGestioneMultiAzienda->click();
    // The panel opens the form through the registry in `ctx`, the same object as `forms`, so it
    // can be found here and is unloaded by the fixture's `TearDown`.
    ASSERT_TRUE(forms.isLoaded<GestioneMultiAzienda>());
    EXPECT_TRUE(forms.find<GestioneMultiAzienda>()->isVisible());
    // The companies form must not be modal: the click returns while it is open and the panel can
    // still be worked.
    EXPECT_FALSE(forms.find<GestioneMultiAzienda>()->isModal());
    gruppo.MultiAzienda->click(); // unticked: disabled at once, before any save
    EXPECT_FALSE(gruppo.CaricaGestioneMultiAzienda->isEnabled());
    EXPECT_FALSE(gruppo.multiAzienda());
}

// While the box that hides the signatures is ticked, the declarant's box is disabled but keeps its
// own tick.
TEST_F(PannelliTest, TheDeclarantsSignatureWaitsOnHideSignatures)
{
    FirmeSchedaDiNotifica firme;
    firme.imposta(true, true);
    EXPECT_FALSE(firme.NascondiFirmeSchedaDiNotificaDichiarante->isEnabled());
    EXPECT_TRUE(firme.NascondiFirmeSchedaDiNotificaDichiarante->isChecked()); // keeps its state
    // The click takes the tick off the first box, which frees the second one at once.
    firme.NascondiFirmeSchedaDiNotifica->click();
    EXPECT_TRUE(firme.NascondiFirmeSchedaDiNotificaDichiarante->isEnabled());
    // Loading an unticked state must free the declarant's box as well, without any click.
    firme.imposta(false, false);
    EXPECT_TRUE(firme.NascondiFirmeSchedaDiNotificaDichiarante->isEnabled());
}

TEST_F(PannelliTest, TheConnectionSettingsReachThePayTvArchiveAsTyped)
{
    ParametriConnessioneSky frame(ctx);
    frame.imposta({QStringLiteral("U1"), QStringLiteral("H1"), QStringLiteral("K1"), QStringLiteral("d1")});
    // Typed over the loaded value with a space at each end, so a save that trimmed the key would
    // be caught.
    frame.IDChiaveHotel->setText(QStringLiteral(" chiave con spazi "));
    ASSERT_TRUE(frame.SalvaConfigurazioneSky());
    // Read back from the pay-TV archive named in `stato`, not from the panel's boxes.
    const vm::db::Recordset rs = vm::db::Database::open(stato.programma.PercorsoArchivioSky)
                                     .openRecordset(QStringLiteral("SELECT * FROM TabellaConfigurazioniSky"));
    EXPECT_EQ(rs.value(QStringLiteral("CodiceUtente")).toString(), QStringLiteral("U1"));
    EXPECT_EQ(rs.value(QStringLiteral("IDChiaveHotel")).toString(), QStringLiteral(" chiave con spazi "));
    EXPECT_EQ(rs.value(QStringLiteral("DNS")).toString(), QStringLiteral("d1"));
    EXPECT_EQ(frame.LabelEsempioDns->text(), ParametriConnessioneSky::esempioDns());
}

} // namespace
