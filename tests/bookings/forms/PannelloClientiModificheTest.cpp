// A guest changed in the guest panel is part of what the booking would lose: another guest clicked
// in the list, or "Esci", asks first, as the receptionist finds with the mouse and the keys, each
// answer tried and what is stored read back.
#include "bookings/forms/OspitiFormsTestSupport.h"

#include "support/FlexGridMouse.h"
#include "support/Operatore.h"
#include "support/UscitaElenco.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace vm::bookings::test {

namespace {

using vm::test::kSalvareLeModifiche;
using vm::ui::Answer;

// Booking 3 of room 101, with the guests Rossi Anna and Bianchi Luca.
class PannelloClientiModifiche : public OspitiFormsTest
{
protected:
    std::int32_t prenotazioneConOspiti()
    {
        const std::int32_t p = prenotazione();
        for (const auto &[riga, cognome, nome] : {std::tuple{1, "Rossi", "Anna"}, std::tuple{2, "Bianchi", "Luca"}})
            archivio.riga(QStringLiteral("TabellaAnagraficheAssociatePrenotazioni"),
                          {{"IndicePrenotazioneAssociata", p},
                           {"RagSociale", QString::fromLatin1(cognome) + u' ' + QString::fromLatin1(nome)},
                           {"Cognome", QString::fromLatin1(cognome)},
                           {"Nome", QString::fromLatin1(nome)},
                           {"CodiceAnagrafica", QString::number(riga)},
                           {"TipoDiAlloggiato", QStringLiteral("OSPITE SINGOLO")},
                           {"MaschioFemmina", QStringLiteral("Femmina")},
                           {"TipoTrattamento", QStringLiteral("Mezza Pensione")},
                           {"DataArrivo", giorno(1, 8, 2025)},
                           {"DataPartenza", giorno(4, 8, 2025)},
                           {"NroCameraCliente", QStringLiteral("101")},
                           {"IndiceRiga", riga}});
        return p;
    }

    QStringList telefoni() const
    {
        return archivio.righe(QStringLiteral("SELECT RagSociale, COALESCE(Telefono, 'NULL') FROM TabellaAnagraficheAssociatePrenotazioni"
                                             " ORDER BY IndiceRiga"));
    }
};

// What takes the panel's guest away: a click on another guest of the list, or "Esci".
enum class Via { AltroOspite, Esci };

struct CasoPannello {
    Via via;
    Answer risposta;
};

class PannelloConRisposta : public PannelloClientiModifiche, public ::testing::WithParamInterface<CasoPannello>
{
};

TEST_P(PannelloConRisposta, AGuestChangedInThePanelIsAskedAboutBeforeItGoes)
{
    F_Prenotazione &f = attiva(apri(prenotazioneConOspiti()));
    PannelloClienti &c = *f.Clienti;
    ui::FlexGrid &lista = *c.GrigliaAnagrafiche;
    const QStringList nessuno{QStringLiteral("Rossi Anna|NULL"), QStringLiteral("Bianchi Luca|NULL")};
    ASSERT_EQ(telefoni(), nessuno);
    vm::test::clickCell(lista, 1, M::RagSociale);
    ASSERT_EQ(c.RigaClienteSelezionato->text(), QStringLiteral("1"));
    ASSERT_FALSE(f.hasUnsavedChanges()) << "a guest brought into the panel is no change";
    vai(c.Telefono);
    scrivi(QStringLiteral("055 123"));
    ASSERT_TRUE(f.hasUnsavedChanges());

    const CasoPannello caso = GetParam();
    dialogs.expectMessage(kSalvareLeModifiche).answer(caso.risposta);
    if (caso.risposta == Answer::Yes)
        dialogs.expectMessage(QStringLiteral("si stà aggiornando una prenotazione già esistente")).answer(Answer::Yes);
    if (caso.via == Via::AltroOspite)
        vm::test::clickCell(lista, 2, M::RagSociale);
    else
        vm::test::premi(f.Fine);
    settle();

    const QStringList salvato{QStringLiteral("Rossi Anna|055 123"), QStringLiteral("Bianchi Luca|NULL")};
    if (caso.risposta == Answer::Cancel) {
        ASSERT_TRUE(forms.isLoaded<F_Prenotazione>());
        EXPECT_EQ(c.RigaClienteSelezionato->text(), QStringLiteral("1")) << "the panel as typed";
        EXPECT_EQ(c.RagSociale->currentText(), QStringLiteral("Rossi Anna"));
        EXPECT_EQ(c.Telefono->text(), QStringLiteral("055 123"));
        EXPECT_EQ(telefoni(), nessuno);
        dialogs.expectMessage(kSalvareLeModifiche).answer(Answer::No);
        vm::test::premi(f.Fine);
        EXPECT_FALSE(forms.isLoaded<F_Prenotazione>());
        EXPECT_EQ(telefoni(), nessuno);
        return;
    }
    EXPECT_EQ(telefoni(), caso.risposta == Answer::Yes ? salvato : nessuno);
    if (caso.via == Via::Esci) {
        EXPECT_FALSE(forms.isLoaded<F_Prenotazione>());
        return;
    }
    // The guest clicked is in the panel; nothing is left to ask about.
    ASSERT_TRUE(forms.isLoaded<F_Prenotazione>());
    EXPECT_EQ(c.RigaClienteSelezionato->text(), QStringLiteral("2"));
    EXPECT_EQ(c.RagSociale->currentText(), QStringLiteral("Bianchi Luca"));
    EXPECT_EQ(c.Telefono->text(), QString());
    EXPECT_EQ(colonna(lista, M::Telefono), (QStringList{caso.risposta == Answer::Yes ? QStringLiteral("055 123") : QString(), QString()}));
    EXPECT_FALSE(f.hasUnsavedChanges());
    vm::test::premi(f.Fine);
    EXPECT_FALSE(forms.isLoaded<F_Prenotazione>());
    EXPECT_EQ(telefoni(), caso.risposta == Answer::Yes ? salvato : nessuno);
}

INSTANTIATE_TEST_SUITE_P(Vie, PannelloConRisposta,
                         ::testing::Values(CasoPannello{Via::AltroOspite, Answer::Yes}, CasoPannello{Via::AltroOspite, Answer::No},
                                           CasoPannello{Via::AltroOspite, Answer::Cancel}, CasoPannello{Via::Esci, Answer::Yes},
                                           CasoPannello{Via::Esci, Answer::No}, CasoPannello{Via::Esci, Answer::Cancel}),
                         [](const auto &caso) {
                             return std::string(caso.param.via == Via::Esci ? "Esci" : "AltroOspite")
                                    + vm::test::NomeRisposta()(::testing::TestParamInfo<Answer>(caso.param.risposta, 0));
                         });

// Escape on the list and the panel's new-guest button empty the panel too: asked about alike, and
// "Annulla" leaves the guest as typed. A new guest is one once it has a name.
TEST_F(PannelloClientiModifiche, EscapeOnTheListAndANewGuestAskAboutTheGuestTyped)
{
    F_Prenotazione &f = attiva(apri(prenotazioneConOspiti()));
    PannelloClienti &c = *f.Clienti;
    ui::FlexGrid &lista = *c.GrigliaAnagrafiche;
    vm::test::clickCell(lista, 2, M::RagSociale);
    vai(c.Telefono);
    scrivi(QStringLiteral("0541 9"));

    dialogs.expectMessage(kSalvareLeModifiche).answer(Answer::Cancel);
    lista.setFocus(Qt::TabFocusReason);
    QTest::keyClick(&lista, Qt::Key_Escape);
    EXPECT_EQ(c.RigaClienteSelezionato->text(), QStringLiteral("2"));
    EXPECT_EQ(c.Telefono->text(), QStringLiteral("0541 9"));
    dialogs.expectMessage(kSalvareLeModifiche).answer(Answer::Cancel);
    vm::test::premi(c.Command1);
    EXPECT_EQ(c.Telefono->text(), QStringLiteral("0541 9"));
    dialogs.expectMessage(kSalvareLeModifiche).answer(Answer::No);
    vm::test::premi(c.Command1);
    EXPECT_EQ(c.RigaClienteSelezionato->text(), QString());
    EXPECT_EQ(c.Telefono->text(), QString());
    EXPECT_FALSE(f.hasUnsavedChanges());

    // A number proposed for nobody is nothing to lose; a name typed is a guest.
    vm::test::premi(c.Command13);
    ASSERT_FALSE(c.NroArrivo->text().isEmpty());
    EXPECT_FALSE(f.hasUnsavedChanges());
    vai(c.Cognome);
    scrivi(QStringLiteral("Verdi"));
    EXPECT_TRUE(f.hasUnsavedChanges());
    dialogs.expectMessage(kSalvareLeModifiche).answer(Answer::No);
    lista.setFocus(Qt::TabFocusReason);
    QTest::keyClick(&lista, Qt::Key_Escape);
    EXPECT_EQ(c.Cognome->currentText(), QString());
    vm::test::premi(f.Fine);
    EXPECT_FALSE(forms.isLoaded<F_Prenotazione>());
    EXPECT_EQ(telefoni(), (QStringList{QStringLiteral("Rossi Anna|NULL"), QStringLiteral("Bianchi Luca|NULL")}));
}

// The police cards' mode empties the panel too: asked about, "Annulla" leaves mode and guest as they
// were. A room line taken out and put back starts a new guest only when the panel has no changes.
TEST_F(PannelloClientiModifiche, TheCardsModeAndARoomLineLeaveAGuestChangedInThePanel)
{
    F_Prenotazione &f = attiva(apri(prenotazioneConOspiti()));
    PannelloClienti &c = *f.Clienti;
    vm::test::clickCell(*c.GrigliaAnagrafiche, 1, M::RagSociale);
    vai(c.Telefono);
    scrivi(QStringLiteral("055 123"));

    dialogs.expectMessage(kSalvareLeModifiche).answer(Answer::Cancel);
    QTest::mouseClick(c.ModalitaSchedaNotifica, Qt::LeftButton, {}, QPoint(6, c.ModalitaSchedaNotifica->height() / 2));
    EXPECT_FALSE(c.ModalitaSchedaNotifica->isChecked());
    EXPECT_EQ(c.Telefono->text(), QStringLiteral("055 123"));

    doppioClick(*f.GrigliaCamerePrenotate, 1, RigheCamere::NroCamera);
    ASSERT_EQ(f.NC->text(), QStringLiteral("101"));
    vm::test::premi(f.Command7); // ">>": the line back
    EXPECT_EQ(colonna(*f.GrigliaCamerePrenotate, RigheCamere::NroCamera), QStringList{QStringLiteral("101")});
    EXPECT_EQ(c.RigaClienteSelezionato->text(), QStringLiteral("1")) << "the guest changed stays in the panel";
    EXPECT_EQ(c.Telefono->text(), QStringLiteral("055 123"));

    dialogs.expectMessage(kSalvareLeModifiche).answer(Answer::No);
    QTest::mouseClick(c.ModalitaSchedaNotifica, Qt::LeftButton, {}, QPoint(6, c.ModalitaSchedaNotifica->height() / 2));
    EXPECT_TRUE(c.ModalitaSchedaNotifica->isChecked());
    EXPECT_EQ(c.Telefono->text(), QString());
    EXPECT_EQ(c.RigaClienteSelezionato->text(), QString());
    // The room line put back carries the room stays' rate now: still a change of the booking.
    dialogs.expectMessage(kSalvareLeModifiche).answer(Answer::No);
    vm::test::premi(f.Fine);
    EXPECT_FALSE(forms.isLoaded<F_Prenotazione>());
    EXPECT_EQ(telefoni(), (QStringList{QStringLiteral("Rossi Anna|NULL"), QStringLiteral("Bianchi Luca|NULL")}));
}

} // namespace

} // namespace vm::bookings::test
