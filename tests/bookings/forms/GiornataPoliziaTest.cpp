// A day at the front desk typed into the guest panel (two families in one booking, a tour group
// with its guide, singles born abroad or holding a foreign passport, a forgotten guest of two days
// ago), then reported to the police while another workstation changes the day: the list names
// what the portal would refuse, a family goes whole or waits for the member who cannot go, a
// member whose head was sent goes with him again only by choice. Every file is read back and held
// against the public record rules; the stamps are read back from the archive.
#include "bookings/forms/OspiteDigitatoTestSupport.h"

#include "authorities/RegolePubblicheSchede.h"

#include "authorities/InvioTelematico.h"
#include "authorities/forms/AuthoritiesContext.h"
#include "authorities/forms/AuthoritiesForms.h"
#include "authorities/forms/F_InvioTelematico.h"
#include "core/TextFile.h"

#include <QSet>

namespace vm::bookings::test {

namespace {

using authorities::F_InvioTelematico;
using vm::ui::Icon;

class GiornataPoliziaTest : public OspiteDigitatoTest
{
protected:
    GiornataPoliziaTest()
    {
        orologio.set(vm::DateTime::fromDateTime(2025, 8, 1, 11, 0));
        autorita.multiAzienda = [] { return false; };
        autorita.cartellaDesktop = archivio.dir.filePath(QStringLiteral("Desktop"));
        authorities::AuthoritiesForms::registerIn(autorita, [this](const QString &nome, std::function<void()> apri) {
            comandi.insert(nome, apri);
        });
    }

    F_InvioTelematico &elenco()
    {
        comandi.value(QStringLiteral("F_InvioTelematico"))();
        settle();
        F_InvioTelematico *f = forms.find<F_InvioTelematico>();
        EXPECT_NE(f, nullptr);
        f->activateWindow();
        QApplication::setActiveWindow(f);
        settle();
        return *f;
    }
    static int riga(const F_InvioTelematico &f, const char *cognome, const char *nome)
    {
        for (int r = 1; r < f.RigheArt->rows(); ++r)
            if (f.RigheArt->textMatrix(r, 3) == QString::fromUtf8(cognome) && f.RigheArt->textMatrix(r, 4) == QString::fromUtf8(nome))
                return r;
        return -1;
    }
    // A click on the mark cell of a guest of the list (the list at its top).
    static void marca(F_InvioTelematico &f, const char *cognome, const char *nome)
    {
        const int r = riga(f, cognome, nome);
        ASSERT_GT(r, 0) << cognome << ' ' << nome;
        int x = 0, y = 0;
        for (int c = 0; c < F_InvioTelematico::ColMarca; ++c)
            x += f.RigheArt->colWidth(c) / 15;
        for (int i = 0; i < r; ++i)
            y += f.RigheArt->rowHeight(i) / 15;
        QTest::mouseClick(f.RigheArt->viewport(), Qt::LeftButton, {}, QPoint(x + 5, y + 5));
    }
    QByteArray file(const char *nome) const
    {
        return core::TextFile::readBytes(QDir(autorita.cartellaDesktop).filePath(QString::fromLatin1(nome))).value_or(QByteArray());
    }
    // A field of a record, positions counted from 1.
    static QString campo(const QByteArray &byte, int record, int da, int a)
    {
        return core::Cp1252::decode(byte).split(QStringLiteral("\r\n")).value(record).mid(da - 1, a - da + 1);
    }

    authorities::AuthoritiesContext autorita{forms, dialogs, archivio.stato, errori, avvisi};
    QHash<QString, std::function<void()>> comandi;
};

TEST_F(GiornataPoliziaTest, EveryRecordSentKeepsThePortalsRulesAndEveryFamilyGoesWhole)
{
    consegna({{"101", "01/08/2025", "05/08/2025"}});
    F_Prenotazione &f = attiva(apri());
    PannelloClienti &c = *f.Clienti;
    const OspiteDigitato giornata[] = {
        {"CAPOFAMIGLIA", "", "Rossi", "Mario", "15/03/1970"},
        {"FAMILIARE", "Rossi Mario", "Rossi", "Lucia", "10/10/2005", "ROMA", "", "", true},
        {"FAMILIARE", "Rossi Mario", "Rossi", "Piero", "12/12/2008"},
        {"CAPOFAMIGLIA", "", "Bianchi", "Paolo", "01/01/1960"},
        // She comes a day later than her father.
        {"FAMILIARE", "Bianchi Paolo", "Bianchi", "Sara", "02/02/1992", "ROMA", "", "", true, false},
        // The tour group's guide and a member.
        {"CAPOGRUPPO", "", "Verdi", "Ugo", "03/03/1950"},
        {"MEMBRO GRUPPO", "Verdi Ugo", "Neri", "Ada", "04/04/1980", "ROMA", "", "", true},
        {"OSPITE SINGOLO", "", "Müller", "Anna", "03/04/1985", "", "GERMANIA", "GERMANIA", true, true, "C01X00T47", "GERMANIA"},
        // An Italian born in Switzerland.
        {"OSPITE SINGOLO", "", "Costa", "Ivo", "07/07/1977", "", "SVIZZERA", "ITALIA"},
        // A passport issued in the United Kingdom.
        {"OSPITE SINGOLO", "", "Smith", "John", "05/05/1975", "", "REGNO UNITO", "REGNO UNITO", false, true, "533380006", "REGNO UNITO"},
        {"OSPITE SINGOLO", "", "Conti", "Luca", "10/10/1970"},
    };
    for (const OspiteDigitato &o : giornata)
        ASSERT_NO_FATAL_FAILURE(inserisci(c, o));

    // A birth date that is no date: told on leaving the box and refused at the insert button.
    dialogs.expectMessage(QStringLiteral("La data non è corretta")).icon(Icon::Critical);
    compila(c, {"OSPITE SINGOLO", "", "Moro", "Elsa", "31/02/1980", "ROMA", "", "", true});
    const int righe = c.GrigliaAnagrafiche->rows();
    dialogs.expectMessage(QStringLiteral("La data non è corretta")).icon(Icon::Critical);
    clic(c.Command4);
    ASSERT_EQ(c.GrigliaAnagrafiche->rows(), righe) << "not entered";
    ASSERT_EQ(nomeFocus(), QStringLiteral("DataNascita"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    scrivi(QStringLiteral("18/02/1980"));
    clic(c.Command4);
    ASSERT_EQ(c.GrigliaAnagrafiche->rows(), righe + 1);
    clic(f.Registra);
    ASSERT_TRUE(f.RegistrazioneCompletata);
    forms.unloadAll();
    settle();

    // A guest of two days ago, forgotten.
    consegna({{"102", "30/07/2025", "03/08/2025"}});
    F_Prenotazione &g = attiva(apri());
    ASSERT_NO_FATAL_FAILURE(inserisci(*g.Clienti, {"OSPITE SINGOLO", "", "Fabbri", "Rita", "09/09/1999", "ROMA", "", "", true}));
    clic(g.Registra);
    ASSERT_TRUE(g.RegistrazioneCompletata);
    forms.unloadAll();
    settle();
    EXPECT_EQ(campoOspite("DataNascita", "Moro", "Elsa"), QStringLiteral("18/02/1980"));

    // The other workstation: at ten it sent Bianchi Paolo, whose daughter had not arrived yet;
    // she has now. An older workstation stored Piero's name with a blank before it, and Conti Luca
    // without his town of birth and with neither birth option.
    const db::Database altra = db::Database::openSeparate(archivio.stato.programma.PercorsoArchivio);
    ASSERT_TRUE(QDir().mkpath(autorita.cartellaDesktop));
    {
        const authorities::InvioTelematico invioAltra{errori};
        QList<authorities::SchedaOspite> paolo;
        for (const authorities::SchedaOspite &o : invioAltra.Elenco(altra, {"01/08/2025", "01/08/2025", true, QString()}))
            if (o.Cognome == u"Bianchi" && o.Nome == u"Paolo")
                paolo << o;
        const auto r = invioAltra.CreaFile(altra, autorita.cartellaDesktop, paolo, vm::DateTime::fromDateTime(2025, 8, 1, 10, 0));
        ASSERT_EQ(r.esito, authorities::InvioTelematico::Esito::Esportate);
        EXPECT_EQ(authorities::test::tipiENomiSchede(file("Schede Notifica del 01082025.txt")), QStringList{"17 Bianchi Paolo"});
    }
    const auto aggiorna = [&altra](const char *set, const char *cognome, const char *nome) {
        altra.execute(
            QStringLiteral("UPDATE TabellaAnagraficheAssociatePrenotazioni SET %1 WHERE Cognome = ? AND Nome = ?").arg(QLatin1String(set)),
            {QString::fromUtf8(cognome), QString::fromUtf8(nome)});
    };
    aggiorna("Arrivato = 1", "Bianchi", "Sara");
    aggiorna("Nome = ' Piero'", "Rossi", "Piero");
    aggiorna("NascitaItalia = 0, NascitaEstero = 0, LuogoNascita = NULL, ProvinciaDiNascita = NULL", "Conti", "Luca");

    // Here the list, from two days ago: each row with its check.
    F_InvioTelematico &lista = elenco();
    clic(lista.Command9);
    clic(lista.Command9);
    ASSERT_EQ(lista.Dal->text(), QStringLiteral("30/07/2025"));
    const struct {
        const char *cognome, *nome, *controllo;
    } controlli[] = {
        {"Fabbri", "Rita", "Data Arrivo anteriore a ieri: da comunicare in altro modo"},
        {"Rossi", "Mario", "Nessun Errore"},
        {"Rossi", "Lucia", "Nessun Errore"},
        {"Rossi", " Piero", "Nome con spazio iniziale"},
        {"Bianchi", "Sara", "Capofamiglia già inviato: Bianchi Paolo"},
        {"Verdi", "Ugo", "Nessun Errore"},
        {"Neri", "Ada", "Nessun Errore"},
        {"Müller", "Anna", "Nessun Errore"},
        {"Costa", "Ivo", "Nessun Errore"},
        {"Smith", "John", "Nessun Errore"},
        {"Conti", "Luca", "Comune di Nascita"},
        {"Moro", "Elsa", "Nessun Errore"},
    };
    ASSERT_EQ(lista.RigheArt->rows(), int(std::size(controlli)) + 1) << "Bianchi Paolo was sent";
    for (const auto &cc : controlli) {
        const int r = riga(lista, cc.cognome, cc.nome);
        ASSERT_GT(r, 0) << cc.cognome;
        EXPECT_EQ(lista.RigheArt->textMatrix(r, F_InvioTelematico::ColErrori), QString::fromUtf8(cc.controllo)) << cc.cognome << cc.nome;
    }

    // Every row marked, then those the check names taken out; meanwhile the other workstation adds
    // a group member whose birth date nobody typed.
    clic(lista.Command2);
    for (const auto &[cognome, nome] : {std::pair{"Fabbri", "Rita"}, std::pair{"Rossi", " Piero"}, std::pair{"Bianchi", "Sara"},
                                        std::pair{"Conti", "Luca"}})
        ASSERT_NO_FATAL_FAILURE(marca(lista, cognome, nome));
    {
        vm::db::Recordset ada = altra.openRecordset(
            QStringLiteral("SELECT * FROM TabellaAnagraficheAssociatePrenotazioni WHERE Cognome = ? AND Nome = ?"),
            {QStringLiteral("Neri"), QStringLiteral("Ada")});
        std::vector<std::pair<QString, db::Value>> valori;
        for (const QString &nome : ada.fieldNames())
            if (nome.compare(u"Indice", Qt::CaseInsensitive) != 0)
                valori.emplace_back(nome, ada.value(nome));
        vm::db::Recordset pia =
            altra.openRecordset(QStringLiteral("SELECT * FROM TabellaAnagraficheAssociatePrenotazioni WHERE Indice = -1"));
        pia.addNew();
        for (const auto &[nome, valore] : valori)
            pia.setValue(nome, valore);
        pia.setValue(QStringLiteral("Cognome"), QStringLiteral("Gallo"));
        pia.setValue(QStringLiteral("Nome"), QStringLiteral("Pia"));
        pia.setValue(QStringLiteral("RagSociale"), QStringLiteral("Gallo Pia"));
        pia.setValue(QStringLiteral("DataNascita"), db::Value());
        pia.setValue(QStringLiteral("IndiceRiga"), 99);
        pia.update();
    }
    dialogs.expectMessage(QStringLiteral("Esportate 4 schede di notifica")).icon(Icon::Exclamation);
    clic(lista.CreaFile);
    EXPECT_EQ(dialogs.prompts().last().text,
              QStringLiteral("Esportate 4 schede di notifica nel file \"Schede Notifica del 01082025_2.txt\"; il file di oggi creato in "
                             "precedenza resta com'era.\n"
                             "Attenzione, queste schede selezionate non sono state scritte né segnate come inviate:\n"
                             "Rossi Mario: famiglia in attesa di Rossi Piero\n"
                             "Rossi Lucia: famiglia in attesa di Rossi Piero\n"
                             "Rossi Piero: Nome con spazio iniziale\n"
                             "Verdi Ugo: gruppo in attesa di Gallo Pia\n"
                             "Neri Ada: gruppo in attesa di Gallo Pia\n"
                             "Gallo Pia: Data di Nascita"));
    const vm::DateTime oggi = vm::DateTime::fromDate(2025, 8, 1);
    const QByteArray secondo = file("Schede Notifica del 01082025_2.txt");
    EXPECT_EQ(authorities::test::regolePubblicheSchede(secondo, oggi), QString());
    const QStringList singoli = authorities::test::tipiENomiSchede(secondo);
    EXPECT_EQ(QSet<QString>(singoli.cbegin(), singoli.cend()),
              (QSet<QString>{"16 Müller Anna", "16 Costa Ivo", "16 Smith John", "16 Moro Elsa"}));
    ASSERT_EQ(singoli.size(), 4);
    for (int i = 0; i < singoli.size(); ++i) {
        const QString chi = singoli[i].section(u' ', 1, 1);
        SCOPED_TRACE(chi.toStdString());
        const struct {
            const char *cognome;
            const char *nascita, *luogo, *stato, *cittadinanza, *rilascio;
        } attesi[] = {
            {"Müller", "03/04/1985", "", "100000216", "100000216", "100000216"},
            {"Costa", "07/07/1977", "", "100000241", "100000100", ""},
            {"Smith", "05/05/1975", "", "100000219", "100000219", "100000219"},
            {"Moro", "18/02/1980", "412058091RM", "100000100", "100000100", "412058091"},
        };
        for (const auto &a : attesi) {
            if (chi != QString::fromUtf8(a.cognome))
                continue;
            EXPECT_EQ(campo(secondo, i, 96, 105), QString::fromLatin1(a.nascita));
            EXPECT_EQ(campo(secondo, i, 106, 116), QString::fromLatin1(a.luogo).leftJustified(11));
            EXPECT_EQ(campo(secondo, i, 117, 125), QString::fromLatin1(a.stato));
            EXPECT_EQ(campo(secondo, i, 126, 134), QString::fromLatin1(a.cittadinanza));
            if (*a.rilascio) {
                EXPECT_EQ(campo(secondo, i, 160, 168), QString::fromLatin1(a.rilascio));
            }
        }
    }

    // Mended at the other workstation; the list reloaded, the two heads marked: each goes with
    // his whole family or group, each member right after him.
    aggiorna("Nome = 'Piero'", "Rossi", " Piero");
    altra.execute(QStringLiteral("UPDATE TabellaAnagraficheAssociatePrenotazioni SET DataNascita = ? WHERE Cognome = ?"),
                  {giorno(6, 6, 1990), QStringLiteral("Gallo")});
    orologio.set(vm::DateTime::fromDateTime(2025, 8, 1, 11, 10));
    vai(lista.Al);
    invio();
    ASSERT_NO_FATAL_FAILURE(marca(lista, "Rossi", "Mario"));
    ASSERT_NO_FATAL_FAILURE(marca(lista, "Verdi", "Ugo"));
    dialogs.expectMessage(QStringLiteral("Esportate 6 schede di notifica nel file \"Schede Notifica del 01082025_3.txt\"; il file di oggi "
                                         "creato in precedenza resta com'era."))
        .icon(Icon::Information);
    clic(lista.CreaFile);
    const QByteArray terzo = file("Schede Notifica del 01082025_3.txt");
    EXPECT_EQ(authorities::test::tipiENomiSchede(terzo), (QStringList{"17 Rossi Mario", "19 Rossi Lucia", "19 Rossi Piero", "18 Verdi Ugo",
                                                                      "20 Neri Ada", "20 Gallo Pia"}));
    EXPECT_EQ(authorities::test::regolePubblicheSchede(terzo, oggi), QString());

    // Bianchi Sara goes with her father again only by choice: among the guests sent, both marked.
    orologio.set(vm::DateTime::fromDateTime(2025, 8, 1, 11, 20));
    QTest::mouseClick(lista.Tutti, Qt::LeftButton);
    settle();
    EXPECT_EQ(lista.RigheArt->textMatrix(riga(lista, "Bianchi", "Sara"), F_InvioTelematico::ColErrori),
              QStringLiteral("Capofamiglia già inviato: Bianchi Paolo"));
    ASSERT_NO_FATAL_FAILURE(marca(lista, "Bianchi", "Paolo"));
    ASSERT_NO_FATAL_FAILURE(marca(lista, "Bianchi", "Sara"));
    dialogs.expectMessage(QStringLiteral("Esportate 2 schede di notifica nel file \"Schede Notifica del 01082025_4.txt\""))
        .icon(Icon::Information);
    clic(lista.CreaFile);
    const QByteArray quarto = file("Schede Notifica del 01082025_4.txt");
    EXPECT_EQ(authorities::test::tipiENomiSchede(quarto), (QStringList{"17 Bianchi Paolo", "19 Bianchi Sara"}));
    EXPECT_EQ(authorities::test::regolePubblicheSchede(quarto, oggi), QString());

    // The stamps: each guest sent in one file, her head sent again only with her; the guests the
    // check names still to send.
    const QString alle11 = QStringLiteral("Creato il 01/08/2025 alle 11:00:00");
    const QString alle1110 = QStringLiteral("Creato il 01/08/2025 alle 11:10:00");
    const QString alle1120 = QStringLiteral("Creato il 01/08/2025 alle 11:20:00");
    const std::pair<std::pair<const char *, const char *>, QString> timbri[] = {
        {{"Rossi", "Mario"}, alle1110}, {{"Rossi", "Lucia"}, alle1110}, {{"Rossi", "Piero"}, alle1110}, {{"Verdi", "Ugo"}, alle1110},
        {{"Neri", "Ada"}, alle1110},    {{"Gallo", "Pia"}, alle1110},   {{"Müller", "Anna"}, alle11},   {{"Costa", "Ivo"}, alle11},
        {{"Smith", "John"}, alle11},    {{"Moro", "Elsa"}, alle11},     {{"Bianchi", "Paolo"}, alle1120}, {{"Bianchi", "Sara"}, alle1120},
        {{"Fabbri", "Rita"}, ""},       {{"Conti", "Luca"}, ""},
    };
    for (const auto &[chi, atteso] : timbri)
        EXPECT_EQ(campoOspite("StatoInvioTelematico", chi.first, chi.second), atteso) << chi.first << ' ' << chi.second;
    QStringList inviati;
    for (const char *nome : {"Schede Notifica del 01082025.txt", "Schede Notifica del 01082025_2.txt", "Schede Notifica del 01082025_3.txt",
                             "Schede Notifica del 01082025_4.txt"})
        inviati += authorities::test::tipiENomiSchede(file(nome));
    EXPECT_EQ(inviati.size(), 13) << "Bianchi Paolo twice, by choice; nobody else";
    EXPECT_EQ(QSet<QString>(inviati.cbegin(), inviati.cend()).size(), 12);
}

} // namespace

} // namespace vm::bookings::test
