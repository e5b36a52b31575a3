/*
 * Tests how users are saved, listed and deleted in TabellaUtenti, and checks the result through
 * the login that reads the same table. registra returns an outcome with its message; a refusal is
 * reported in that result and leaves the table as it was, while a failure of the archive also
 * reaches avvisi. The cases turn on names compared without regard to case, on passwords that are
 * kept, replaced or emptied, and on another desk changing the table in between. The last test
 * needs no archive and compares the lists of permissions.
 */
#include "settings/ArchivioUtenti.h"
#include "settings/CampiUtente.h"

#include "settings/SettingsTestSupport.h"

#include "frontdesk/LoginUsers.h"
#include "frontdesk/UserPermissions.h"

#include "core/Passwords.h"
#include "db/Database.h"

#include <QTimer>

#include <gtest/gtest.h>

using vm::core::Passwords;
using vm::frontdesk::LoginUsers;
using vm::settings::ArchivioUtenti;
using vm::settings::CampiUtente;
using vm::settings::PasswordInserita;
using vm::settings::SchedaUtente;
using Esito = ArchivioUtenti::Esito;

namespace {

// Each helper that reads users or logs in builds its ArchivioUtenti or LoginUsers afresh, so what
// passes from one call to the next is in the archive. stato, errori and avvisi come from the base.
class ArchivioUtentiTest : public vm::settings::test::SettingsArchive
{
protected:
    static SchedaUtente nuovo(const QString &nome, QSet<QString> permessi = {})
    {
        // Leaves the key at its default, which makes registra treat the record as a new user; a
        // record from utente carries the key of its row and updates it.
        SchedaUtente s;
        s.nome = nome;
        s.permessi = std::move(permessi);
        return s;
    }
    static PasswordInserita password(const QString &testo) { return PasswordInserita(testo, testo); }

    ArchivioUtenti::Risultato registra(const SchedaUtente &s, const PasswordInserita &p = PasswordInserita({}, {}))
    {
        return ArchivioUtenti(stato, errori).registra(s, p);
    }
    SchedaUtente utente(const QString &nome)
    {
        // The comparison here is exact, unlike the archive's: after Mario is renamed MARIO only
        // the new spelling is found. A missing user fails the test but does not stop it, and the
        // caller goes on with an empty record.
        for (const SchedaUtente &u : ArchivioUtenti(stato, errori).elenco())
            if (u.nome == nome)
                return u;
        ADD_FAILURE() << "no user " << nome.toStdString();
        return {};
    }
    QString passwordMemorizzata(const QString &nome) const
    {
        return scalar(QStringLiteral("SELECT Password FROM TabellaUtenti WHERE Utente = ?"), {nome}).toString();
    }
    LoginUsers::Esito accedi(const QString &nome, const QString &digitata, vm::shared::StatoGlobale &sessione)
    {
        const LoginUsers login(stato.programma.PercorsoArchivio, errori);
        return login.Accedi(nome, digitata, sessione);
    }
};

TEST_F(ArchivioUtentiTest, RefusalsComeInTheDesignedOrderWithTheirMessages)
{
    ASSERT_EQ(registra(nuovo(QStringLiteral("Mario"))).esito, Esito::Registrato);
    struct Caso {
        QString nome;
        PasswordInserita password;
        Esito esito;
        QString messaggio;
    };
    const QString amministratore = QStringLiteral("Attenzione l'utente amministratore già esiste, impossibile crearne un'altro!");
    // Several rows break more than one rule, and the outcome shows which is tested first. An empty
    // name with the password ab gives NomeVuoto, and mario with ab gives Esistente, although ab is
    // also too short for the 4 to 12 characters allowed.
    const QList<Caso> casi = {
        {QString(), password(QStringLiteral("ab")), Esito::NomeVuoto, QStringLiteral("Attenzione un nome all'utente")},
        {QStringLiteral("amministratore"), password(QStringLiteral("ab")), Esito::Amministratore, amministratore},
        {QStringLiteral("AMMINISTRATORE"), password(QStringLiteral("abcd")), Esito::Amministratore, amministratore},
        // The archive compares names without their trailing blanks: his name too.
        {QStringLiteral("Amministratore "), password(QStringLiteral("abcd")), Esito::Amministratore, amministratore},
        // The duplicate test comes before the password rules, without regard to case.
        {QStringLiteral("mario"), password(QStringLiteral("ab")), Esito::Esistente, QStringLiteral("Attenzione, utente già esistente")},
        {QStringLiteral("MARIO"), password(QStringLiteral("abcd")), Esito::Esistente, QStringLiteral("Attenzione, utente già esistente")},
        {QStringLiteral("Luigi"), PasswordInserita(QStringLiteral("abcd"), QString()), Esito::PasswordNonValida,
         QStringLiteral("Attenzione, valorizzare il campo: CONFERMA PASSWORD")},
        {QStringLiteral("Luigi"), password(QStringLiteral("abc")), Esito::PasswordNonValida,
         QStringLiteral("Attenzione, la PASSWORD deve avere un numero di caratteri compreso tra 4 e 12")},
    };
    for (const Caso &c : casi) {
        const ArchivioUtenti::Risultato r = registra(nuovo(c.nome), c.password);
        EXPECT_EQ(r.esito, c.esito) << c.nome.toStdString();
        EXPECT_EQ(r.messaggio, c.messaggio) << c.nome.toStdString();
    }
    EXPECT_EQ(righe(QStringLiteral("TabellaUtenti")), 1); // no refusal wrote anything
    EXPECT_TRUE(avvisi.messaggi.isEmpty());

    // A name that adds a blank before it is another name.
    EXPECT_EQ(registra(nuovo(QStringLiteral(" Amministratore"))).esito, Esito::Registrato);
}

TEST_F(ArchivioUtentiTest, AUserKeepsItsOwnNameInAnotherCaseAndApostrophesAreText)
{
    const ArchivioUtenti::Risultato mario = registra(nuovo(QStringLiteral("Mario")));
    SchedaUtente rinomina = utente(QStringLiteral("Mario"));
    rinomina.nome = QStringLiteral("MARIO");
    // The duplicate check must leave out the row being saved, or no user could change the case of
    // their own name. The key stays the same because the row is updated, not replaced.
    EXPECT_EQ(registra(rinomina, PasswordInserita::nonModificata()).esito, Esito::Registrato);
    EXPECT_EQ(utente(QStringLiteral("MARIO")).indice, mario.indice);

    EXPECT_EQ(registra(nuovo(QStringLiteral("D'Angelo"))).esito, Esito::Registrato);
    // With key 0 no row is left out, so d'angelo finds D'Angelo. The apostrophe would end a quoted
    // SQL text early if the name were pasted into the query.
    EXPECT_TRUE(ArchivioUtenti(stato, errori).ControllaEsistenzaUtente(QStringLiteral("d'angelo"), 0));
    EXPECT_EQ(registra(nuovo(QStringLiteral("D'ANGELO"))).esito, Esito::Esistente);
    EXPECT_EQ(righe(QStringLiteral("TabellaUtenti")), 2);
}

TEST_F(ArchivioUtentiTest, AUserSavedWithFlagsLogsInWithExactlyThoseRights)
{
    const QSet<QString> concessi = {QStringLiteral("Anagrafiche"), QStringLiteral("Documenti"),
                                    QStringLiteral("DocumentiSoloLettura"), QStringLiteral("StampaTotFattRic"),
                                    QStringLiteral("Sveglie")};
    ASSERT_EQ(registra(nuovo(QStringLiteral("Rossi"), concessi), password(QStringLiteral("Mare2024"))).esito, Esito::Registrato);

    // Stored as a salted hash, never as typed.
    const QString memorizzata = passwordMemorizzata(QStringLiteral("Rossi"));
    EXPECT_TRUE(Passwords::isHash(memorizzata));
    EXPECT_FALSE(memorizzata.contains(QStringLiteral("Mare2024")));

    vm::shared::StatoGlobale sessione;
    // Case counts in the password but not in the name: mare2024 is refused, while Mare2024 is
    // accepted even with rossi typed for Rossi.
    EXPECT_EQ(accedi(QStringLiteral("Rossi"), QStringLiteral("mare2024"), sessione), LoginUsers::Esito::PasswordErrata);
    ASSERT_EQ(accedi(QStringLiteral("rossi"), QStringLiteral("Mare2024"), sessione), LoginUsers::Esito::Ok);
    EXPECT_FALSE(sessione.programma.UtenteAmministratore);
    // Goes through the whole list of login columns, so it catches a right wrongly granted as well
    // as one lost. colonna.flag is a pointer to member that picks the matching flag in permessi.
    for (const auto &colonna : vm::frontdesk::UserPermissions::columns()) {
        const QString campo = QString::fromLatin1(colonna.column);
        EXPECT_EQ(sessione.permessi.*colonna.flag, concessi.contains(campo)) << colonna.column;
    }
    // The list reads back what was saved.
    const SchedaUtente letto = utente(QStringLiteral("Rossi"));
    EXPECT_EQ(letto.permessi, concessi);
    EXPECT_FALSE(letto.nonAttivo);
}

TEST_F(ArchivioUtentiTest, AnInactiveUserIsListedAndRefusedAtLogin)
{
    SchedaUtente bianchi = nuovo(QStringLiteral("Bianchi"), {QStringLiteral("Planning")});
    bianchi.nonAttivo = true;
    // Saved with the default empty password, so the login below is refused for the inactive mark
    // and not for a wrong password. The session must stay without a current user.
    ASSERT_EQ(registra(bianchi).esito, Esito::Registrato);
    EXPECT_TRUE(utente(QStringLiteral("Bianchi")).nonAttivo);
    vm::shared::StatoGlobale sessione;
    EXPECT_EQ(accedi(QStringLiteral("Bianchi"), QString(), sessione), LoginUsers::Esito::NonAttivo);
    EXPECT_EQ(LoginUsers::message(LoginUsers::Esito::NonAttivo), QStringLiteral("Attenzione, Utente non attivo"));
    EXPECT_TRUE(sessione.programma.UtenteCorrente.isEmpty());
}

TEST_F(ArchivioUtentiTest, APasswordKeptAsTypedSurvivesASaveAndIsRehashedAtTheFirstLogin)
{
    vm::frontdesk::test::addUser(stato.programma.PercorsoArchivio, QStringLiteral("Verdi"), QStringLiteral("vecchia"));
    SchedaUtente verdi = utente(QStringLiteral("Verdi"));
    EXPECT_TRUE(verdi.passwordMemorizzata());
    verdi.permessi.insert(QStringLiteral("Listini"));
    // nonModificata leaves the stored password alone, so this save changes the permissions and the
    // plain text vecchia stays. Only the login, which has the typed password to verify, turns it
    // into a hash.
    ASSERT_EQ(registra(verdi, PasswordInserita::nonModificata()).esito, Esito::Registrato);
    EXPECT_EQ(passwordMemorizzata(QStringLiteral("Verdi")), QStringLiteral("vecchia"));

    vm::shared::StatoGlobale sessione;
    ASSERT_EQ(accedi(QStringLiteral("Verdi"), QStringLiteral("vecchia"), sessione), LoginUsers::Esito::Ok);
    EXPECT_TRUE(sessione.permessi.PermessoListini);
    const QString dopo = passwordMemorizzata(QStringLiteral("Verdi"));
    EXPECT_TRUE(Passwords::isHash(dopo));
    EXPECT_TRUE(Passwords::verify(dopo, QStringLiteral("vecchia")));

    // Emptied on purpose: the login then asks for none.
    verdi = utente(QStringLiteral("Verdi"));
    // Two empty texts are not the same as nonModificata: the first store an empty password, the
    // second keeps what is there.
    ASSERT_EQ(registra(verdi, PasswordInserita(QString(), QString())).esito, Esito::Registrato);
    EXPECT_EQ(passwordMemorizzata(QStringLiteral("Verdi")), QString());
    EXPECT_EQ(accedi(QStringLiteral("Verdi"), QString(), sessione), LoginUsers::Esito::Ok);
}

TEST_F(ArchivioUtentiTest, TheLoginNeverHashesOverAPasswordChangedMeanwhile)
{
    vm::frontdesk::test::addUser(stato.programma.PercorsoArchivio, QStringLiteral("Verdi"), QStringLiteral("vecchia"));
    const LoginUsers login(stato.programma.PercorsoArchivio, errori);
    // Keeps the value from before the change; the check below that it is vecchia proves that the
    // old password was still stored at this point.
    const std::optional<QString> letta = login.LeggiPasswordUtente(QStringLiteral("Verdi"));
    // The administrator gives Verdi a new password while Verdi is typing the old one.
    SchedaUtente verdi = utente(QStringLiteral("Verdi"));
    ASSERT_EQ(registra(verdi, password(QStringLiteral("nuova12"))).esito, Esito::Registrato);
    const QString nuova = passwordMemorizzata(QStringLiteral("Verdi"));

    vm::shared::StatoGlobale sessione;
    EXPECT_EQ(letta, QStringLiteral("vecchia"));
    // The login compares what is stored when "Accedi" is pressed: the old password opens nothing.
    EXPECT_EQ(login.Accedi(QStringLiteral("Verdi"), QStringLiteral("vecchia"), sessione), LoginUsers::Esito::PasswordErrata);
    // A refused login must not write. Were a hash of vecchia stored here, the administrator's new
    // password would be lost and nuova12 would fail below.
    EXPECT_EQ(passwordMemorizzata(QStringLiteral("Verdi")), nuova);
    EXPECT_EQ(accedi(QStringLiteral("Verdi"), QStringLiteral("vecchia"), sessione), LoginUsers::Esito::PasswordErrata);
    EXPECT_EQ(accedi(QStringLiteral("Verdi"), QStringLiteral("nuova12"), sessione), LoginUsers::Esito::Ok);
}

TEST_F(ArchivioUtentiTest, AUserDeletedElsewhereComesBackUnderANewKeyWithItsPassword)
{
    ASSERT_EQ(registra(nuovo(QStringLiteral("Neri")), password(QStringLiteral("Neri1234"))).esito, Esito::Registrato);
    // The record keeps both the old key and the stored hash. After the delete that hash is no
    // longer in the table, and it is what lets nonModificata bring the password back although the
    // row is gone.
    const SchedaUtente neri = utente(QStringLiteral("Neri"));
    archivio().execute(QStringLiteral("DELETE FROM TabellaUtenti"));

    const ArchivioUtenti::Risultato r = registra(neri, PasswordInserita::nonModificata());
    ASSERT_EQ(r.esito, Esito::Registrato);
    EXPECT_NE(r.indice, neri.indice);
    EXPECT_TRUE(Passwords::verify(passwordMemorizzata(QStringLiteral("Neri")), QStringLiteral("Neri1234")));

    EXPECT_TRUE(ArchivioUtenti(stato, errori).elimina(r.indice));
    EXPECT_TRUE(ArchivioUtenti(stato, errori).elimina(r.indice)); // a row already gone is no failure
    EXPECT_EQ(righe(QStringLiteral("TabellaUtenti")), 0);
}

TEST_F(ArchivioUtentiTest, TheNameIsCheckedAgainInsideTheSave)
{
    // Another workstation holds the archive while it saves "Mario": the name is free when this
    // save checks it, and taken when its write gets the archive.
    vm::db::Database altra = vm::db::Database::openSeparate(stato.programma.PercorsoArchivio);
    // The open transaction with its added row keeps the archive busy until the commit, so registra
    // has to wait for its write.
    altra.beginTransaction();
    vm::db::Recordset rs = altra.openRecordset(QStringLiteral("SELECT * FROM TabellaUtenti"));
    rs.addNew();
    rs.setValue(QStringLiteral("Utente"), QStringLiteral("Mario"));
    rs.update();
    const QObject scope; // the timer goes with the test, fired or not
    // A timer of 0 fires only when events are processed, which first happens while registra waits.
    // The commit therefore falls between its first check of the name and its write; if registra
    // waited without processing events, Mario would not be committed during the wait.
    QTimer::singleShot(0, &scope, [&] { altra.commit(); });

    const ArchivioUtenti::Risultato r = registra(nuovo(QStringLiteral("mario")));
    EXPECT_EQ(r.esito, Esito::Esistente);
    EXPECT_EQ(r.messaggio, QStringLiteral("Attenzione, utente già esistente"));
    EXPECT_GT(avvisi.occupati, 0); // the busy notice showed while it waited
    EXPECT_EQ(righe(QStringLiteral("TabellaUtenti")), 1);
}

TEST_F(ArchivioUtentiTest, AFailedSaveWritesNothingAndIsTold)
{
    archivio().execute(QStringLiteral("DROP TABLE TabellaUtenti"));
    const ArchivioUtenti::Risultato r = registra(nuovo(QStringLiteral("Mario")));
    EXPECT_EQ(r.esito, Esito::NonRegistrato);
    ASSERT_FALSE(avvisi.messaggi.isEmpty());
    EXPECT_TRUE(avvisi.messaggi.last().startsWith(QStringLiteral("Attenzione, l'utente non è stato registrato.")));
    EXPECT_FALSE(ArchivioUtenti(stato, errori).elimina(1));
    EXPECT_TRUE(ArchivioUtenti(stato, errori).elenco().isEmpty());
}

TEST(CampiUtente, TheFlagsAreTheLoginsFlags)
{
    QStringList campi;
    for (const CampiUtente::Permesso &p : CampiUtente::permessi())
        campi << p.campo;
    QStringList login;
    for (const auto &colonna : vm::frontdesk::UserPermissions::columns())
        login << QString::fromLatin1(colonna.column);
    // The first three columns of the list are not permissions, nor is the inactive mark; what
    // remains must be the login's set.
    QStringList elenco = CampiUtente::colonneElenco().mid(3);
    elenco.removeOne(CampiUtente::nonAttivo());
    for (QStringList *l : {&campi, &login, &elenco})
        std::sort(l->begin(), l->end());
    EXPECT_EQ(campi, login);
    EXPECT_EQ(elenco, login);
    for (const QString &area : CampiUtente::aree())
        EXPECT_TRUE(campi.contains(area)) << area.toStdString();
}

} // namespace
