// A hard day at the front desk, typed into the booking form's guest panel as the operator types
// it, then reported: the police file made here while another workstation exports part of the day
// and changes it, and the regional statistics check of the same day. Each file is read back and
// held against the public record rules; the stamps are read back from the archive.
#include "bookings/forms/OspiteDigitatoTestSupport.h"

#include "authorities/InvioTelematico.h"
#include "authorities/forms/AuthoritiesContext.h"
#include "authorities/forms/AuthoritiesForms.h"
#include "authorities/forms/F_InvioTelematico.h"
#include "authorities/forms/Istat_Sitra.h"
#include "core/Cp1252.h"
#include "core/TextFile.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace vm::bookings::test {

namespace {

using vm::ui::Icon;

// What the public record rules say of a police file; "" when it keeps them all.
QString regolePubbliche(const QByteArray &byte)
{
    const QString testo = core::Cp1252::decode(byte);
    const QStringList records = testo.split(QStringLiteral("\r\n"));
    if (byte.size() != 168 * records.size() + 2 * (records.size() - 1))
        return QStringLiteral("length");
    static const int campi[][2] = {{1, 2},    {3, 12},   {13, 14},   {15, 64},   {65, 94},   {95, 95},   {96, 105},
                                   {106, 114}, {115, 116}, {117, 125}, {126, 134}, {135, 139}, {140, 159}, {160, 168}};
    QString capo; // the code of the head the records run under
    for (int i = 0; i < records.size(); ++i) {
        const QString &r = records[i];
        const QString n = QString::number(i + 1) + u' ';
        if (r.size() != 168 || r.contains(u'\r') || r.contains(u'\n'))
            return n + QStringLiteral("record");
        for (const auto &[da, a] : campi) {
            const QString campo = r.mid(da - 1, a - da + 1);
            if (campo.front() == u' ' && !campo.trimmed().isEmpty())
                return n + QStringLiteral("field %1 not left-aligned").arg(da);
        }
        const QString tipo = r.left(2);
        if (tipo == u"19" || tipo == u"20") {
            if (capo != (tipo == u"19" ? u"17" : u"18"))
                return n + QStringLiteral("member without its head before it");
        } else {
            capo = tipo;
        }
        const bool italia = r.mid(116, 9) == u"100000100";
        if (italia == r.mid(105, 11).trimmed().isEmpty())
            return n + QStringLiteral("town and province of birth against the state");
        if (vm::DateTime::parse(r.mid(95, 10))->dayNumber() > vm::DateTime::parse(r.mid(2, 10))->dayNumber())
            return n + QStringLiteral("birth after arrival");
    }
    return QString();
}

class GiornataAutoritaTest : public OspiteDigitatoTest
{
protected:
    GiornataAutoritaTest()
    {
        orologio.set(vm::DateTime::fromDateTime(2025, 8, 1, 11, 0));
        autorita.multiAzienda = [] { return false; };
        autorita.cartellaDesktop = archivio.dir.filePath(QStringLiteral("Desktop"));
        authorities::AuthoritiesForms::registerIn(autorita, [this](const QString &nome, std::function<void()> apri) {
            comandi.insert(nome, apri);
        });
    }

    F_Prenotazione &prenotazione() { return attiva(apri()); }

    template <class F>
    F &modulo(const char *comando)
    {
        comandi.value(QString::fromLatin1(comando))();
        settle();
        F *f = forms.find<F>();
        EXPECT_NE(f, nullptr);
        f->activateWindow();
        QApplication::setActiveWindow(f);
        settle();
        return *f;
    }

    // A cell of the police list clicked (the list at its top).
    static void cliccaCella(ui::FlexGrid *g, int riga, int colonna)
    {
        int x = 0, y = 0;
        for (int c = 0; c < colonna; ++c)
            x += g->colWidth(c) / 15;
        for (int r = 0; r < riga; ++r)
            y += g->rowHeight(r) / 15;
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, QPoint(x + 5, y + 5));
    }
    static int riga(const authorities::F_InvioTelematico &f, const QString &cognome, const QString &nome)
    {
        for (int r = 1; r < f.RigheArt->rows(); ++r)
            if (f.RigheArt->textMatrix(r, 3) == cognome && f.RigheArt->textMatrix(r, 4) == nome)
                return r;
        return -1;
    }
    // The records of a file: lodging type, surname, first name, then what `altro` takes.
    static QStringList schede(const QByteArray &byte, int da = 0, int quanti = 0)
    {
        QStringList r;
        for (const QString &record : core::Cp1252::decode(byte).split(QStringLiteral("\r\n"))) {
            QString riga = record.left(2) + u' ' + record.mid(14, 50).trimmed() + u' ' + record.mid(64, 30).trimmed();
            if (quanti > 0)
                riga += u' ' + record.mid(da - 1, quanti).trimmed();
            r << riga.trimmed();
        }
        return r;
    }

    authorities::AuthoritiesContext autorita{forms, dialogs, archivio.stato, errori, avvisi};
    QHash<QString, std::function<void()>> comandi;
};

TEST_F(GiornataAutoritaTest, TheDayReachesThePoliceAndTheRegionAsStoredFamiliesWholeNothingThePortalRefuses)
{
    consegna({{"101", "01/08/2025", "05/08/2025"}});
    F_Prenotazione &f = prenotazione();
    PannelloClienti &c = *f.Clienti;
    const OspiteDigitato giornata[] = {
        {"CAPOFAMIGLIA", "", "Rossi", "Mario", "15/03/1970"},
        {"FAMILIARE", "Rossi Mario", "Rossi", "Lucia", "10/10/2005", "ROMA", "", "", true},
        {"CAPOFAMIGLIA", "", "Bianchi", "Paolo", "01/01/1960", "ROMA", "", "", false, true, "AA111OLD"},
        {"FAMILIARE", "Bianchi Paolo", "Bianchi", "Sara", "02/02/1992", "ROMA", "", "", true},
        {"CAPOGRUPPO", "", "Verdi", "Ugo", "03/03/1950", "ROMA", "", "", false, false},
        {"MEMBRO GRUPPO", "Verdi Ugo", "Neri", "Ada", "04/04/1980", "ROMA", "", "", true},
        // Pasted with a blank before each name.
        {"OSPITE SINGOLO", "", " Leone", " Anna", "05/05/1985", "ROMA", "", "", true},
        // "Nato/a in Italia" clicked, then the state of birth changed.
        {.ruolo = "OSPITE SINGOLO", .cognome = "Dupont", .nome = "Marie", .nascita = "06/06/1975", .femmina = true, .statoSopra = "FRANCIA"},
        // Born abroad set with the keyboard: the state of birth stays ITALIA.
        {.ruolo = "OSPITE SINGOLO", .cognome = "Costa", .nome = "Ivo", .nascita = "07/07/1977", .luogo = "", .esteroDaTastiera = true},
        {"OSPITE SINGOLO", "", "Gallo", "Pia", "08/08/1988", "ROMA", "", "", true},
        {"OSPITE SINGOLO", "", "Fabbri", "Rita", "09/09/1999", "ROMA", "", "", true},
        {"OSPITE SINGOLO", "", "Conti", "Luca", "10/10/1970"},
    };
    for (const OspiteDigitato &o : giornata)
        ASSERT_NO_FATAL_FAILURE(inserisci(c, o));

    // A year mistyped: refused on leaving the box and at the insert button, as a date that is no date.
    const OspiteDigitato moro{"OSPITE SINGOLO", "", "Moro", "Elsa", "18/08/2030", "ROMA", "", "", true};
    dialogs.expectMessage(QStringLiteral("La data non è corretta")).icon(Icon::Critical);
    compila(c, moro);
    const int righe = c.GrigliaAnagrafiche->rows();
    dialogs.expectMessage(QStringLiteral("La data non è corretta")).icon(Icon::Critical);
    clic(c.Command4);
    EXPECT_EQ(c.GrigliaAnagrafiche->rows(), righe) << "not entered";
    EXPECT_EQ(nomeFocus(), QStringLiteral("DataNascita"));
    scrivi(QStringLiteral("18/08/1930"));
    clic(c.Command4);
    ASSERT_EQ(c.GrigliaAnagrafiche->rows(), righe + 1);
    clic(f.Registra);
    ASSERT_TRUE(f.RegistrazioneCompletata);
    EXPECT_EQ(campoOspite("DataNascita", "Leone", "Anna"), QStringLiteral("05/05/1985")) << "the names without the blanks pasted";
    EXPECT_EQ(campoOspite("DataNascita", "Moro", "Elsa"), QStringLiteral("18/08/1930"));
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT COUNT(*) FROM TabellaAnagrafiche WHERE Cognome = 'Leone' AND Nome = 'Anna'")), 1)
        << "the registry too";
    forms.unloadAll();
    settle();

    // An older workstation stores a first name with its blank.
    const db::Database altra = db::Database::openSeparate(archivio.stato.programma.PercorsoArchivio);
    altra.execute(QStringLiteral("UPDATE TabellaAnagraficheAssociatePrenotazioni SET Nome = ' Pia' WHERE Cognome = 'Gallo'"));

    // Here the day is listed, each row with its check.
    auto &invio = modulo<authorities::F_InvioTelematico>("F_InvioTelematico");
    const QString cartella = autorita.cartellaDesktop;
    const struct {
        const char *cognome, *nome, *controllo;
    } controlli[] = {
        {"Rossi", "Mario", "Nessun Errore"},
        {"Rossi", "Lucia", "Nessun Errore"},
        {"Bianchi", "Paolo", "Nessun Errore"},
        {"Bianchi", "Sara", "Nessun Errore"},
        {"Neri", "Ada", "Capogruppo non presente: Verdi Ugo"},
        {"Leone", "Anna", "Nessun Errore"},
        {"Dupont", "Marie", "Stato di Nascita diverso da ITALIA per Nato/a in Italia"},
        {"Costa", "Ivo", "Stato di Nascita ITALIA per Nato/a all'estero"},
        {"Gallo", " Pia", "Nome con spazio iniziale"},
        {"Fabbri", "Rita", "Nessun Errore"},
        {"Conti", "Luca", "Nessun Errore"},
        {"Moro", "Elsa", "Nessun Errore"},
    };
    ASSERT_EQ(invio.RigheArt->rows(), int(std::size(controlli)) + 1) << "Verdi Ugo has not arrived";
    for (const auto &cc : controlli) {
        const int r = riga(invio, QString::fromUtf8(cc.cognome), QString::fromUtf8(cc.nome));
        ASSERT_GT(r, 0) << cc.cognome;
        EXPECT_EQ(invio.RigheArt->textMatrix(r, authorities::F_InvioTelematico::ColErrori), QString::fromUtf8(cc.controllo))
            << cc.cognome << ' ' << cc.nome;
    }

    // Meanwhile the other workstation exports Rossi Mario alone, corrects Bianchi Paolo's
    // document, undoes Fabbri Rita's arrival and takes Conti Luca out of the booking.
    const QString altrove = archivio.dir.filePath(QStringLiteral("Altrove"));
    ASSERT_TRUE(QDir().mkpath(altrove));
    {
        const authorities::InvioTelematico invioAltra{errori};
        QList<authorities::SchedaOspite> soloMario;
        for (const authorities::SchedaOspite &o : invioAltra.Elenco(altra, {"01/08/2025", "01/08/2025", true, QString()}))
            if (o.Cognome == u"Rossi" && o.Nome == u"Mario")
                soloMario << o;
        const auto r = invioAltra.CreaFile(altra, altrove, soloMario, vm::DateTime::fromDateTime(2025, 8, 1, 11, 30));
        ASSERT_EQ(r.esito, authorities::InvioTelematico::Esito::Esportate);
        const QByteArray byte = *core::TextFile::readBytes(r.percorso);
        EXPECT_EQ(schede(byte), (QStringList{"17 Rossi Mario", "19 Rossi Lucia"})) << "his daughter goes with him";
        EXPECT_EQ(regolePubbliche(byte), QString());
    }
    altra.execute(QStringLiteral("UPDATE TabellaAnagraficheAssociatePrenotazioni SET NroDocumento = 'BB222NEW' WHERE Cognome = 'Bianchi'"
                                 " AND Nome = 'Paolo'"));
    altra.execute(QStringLiteral("UPDATE TabellaAnagraficheAssociatePrenotazioni SET Arrivato = 0 WHERE Cognome = 'Fabbri'"));
    altra.execute(QStringLiteral("DELETE FROM TabellaAnagraficheAssociatePrenotazioni WHERE Cognome = 'Conti'"));

    // Here: every row marked, then the three the check names left out; the group member without
    // her head stays marked.
    invio.PercorsoEsportazione->setText(cartella);
    clic(invio.Command2);
    for (const auto &[cognome, nome] : {std::pair{"Dupont", "Marie"}, std::pair{"Costa", "Ivo"}, std::pair{"Gallo", " Pia"}})
        cliccaCella(invio.RigheArt, riga(invio, QString::fromLatin1(cognome), QString::fromLatin1(nome)),
                    authorities::F_InvioTelematico::ColMarca);
    dialogs.expectMessage(QStringLiteral("Esportate 4 schede di notifica")).icon(Icon::Exclamation);
    clic(invio.CreaFile);
    EXPECT_EQ(dialogs.prompts().last().text,
              QStringLiteral("Esportate 4 schede di notifica nel file \"Schede Notifica del 01082025.txt\".\n"
                             "Attenzione, 2 schede selezionate sono state esportate nel frattempo da un'altra postazione: non sono "
                             "state scritte di nuovo.\n"
                             "Attenzione, queste schede selezionate non sono state scritte né segnate come inviate:\n"
                             "Conti Luca: tolto/a dalla prenotazione nel frattempo\n"
                             "Fabbri Rita: arrivo annullato nel frattempo\n"
                             "Neri Ada: Capogruppo non presente: Verdi Ugo"));
    const QByteArray byte = *core::TextFile::readBytes(QDir(cartella).filePath(QStringLiteral("Schede Notifica del 01082025.txt")));
    EXPECT_EQ(schede(byte, 140, 20), (QStringList{"16 Leone Anna AX1", "16 Moro Elsa AX1", "17 Bianchi Paolo BB222NEW", "19 Bianchi Sara"}));
    EXPECT_EQ(schede(byte, 96, 10), (QStringList{"16 Leone Anna 05/05/1985", "16 Moro Elsa 18/08/1930", "17 Bianchi Paolo 01/01/1960",
                                                 "19 Bianchi Sara 02/02/1992"}));
    EXPECT_EQ(regolePubbliche(byte), QString());

    // The stamps: each guest in one file, the rest still to send.
    const QString qui = QStringLiteral("Creato il 01/08/2025 alle 11:00:00");
    const QString la = QStringLiteral("Creato il 01/08/2025 alle 11:30:00");
    const std::pair<std::pair<const char *, const char *>, QString> timbri[] = {
        {{"Rossi", "Mario"}, la},   {{"Rossi", "Lucia"}, la},   {{"Bianchi", "Paolo"}, qui}, {{"Bianchi", "Sara"}, qui},
        {{"Leone", "Anna"}, qui},   {{"Moro", "Elsa"}, qui},    {{"Neri", "Ada"}, ""},       {{"Dupont", "Marie"}, ""},
        {{"Costa", "Ivo"}, ""},     {{"Gallo", " Pia"}, ""},    {{"Fabbri", "Rita"}, ""},    {{"Verdi", "Ugo"}, ""},
    };
    for (const auto &[chi, atteso] : timbri)
        EXPECT_EQ(campoOspite("StatoInvioTelematico", chi.first, chi.second), atteso) << chi.first << ' ' << chi.second;
    forms.unloadAll();
    settle();

    // The regional statistics of the same day: what the portal refuses of the guests present is
    // named, and the export waits for it.
    auto &sitra = modulo<authorities::Istat_Sitra>("Istat_Sitra");
    sovrascrivi(sitra.CamereTotali, "20");
    sovrascrivi(sitra.LettiTotali, "40");
    vai(sitra.Aggiorna);
    QStringList guasti;
    for (int i = 0; i < sitra.ListaErrori->count(); ++i) {
        const QString e = sitra.ListaErrori->item(i)->text();
        const int n = e.section(u':', 0, 0).toInt();
        // The guest of the record: the booking's row in its last three digits.
        const QString chiave = sitra.Esportazione->item(n)->text().mid(317 + 7, 3);
        guasti << archivio.db()
                          .scalar(QStringLiteral("SELECT Cognome FROM TabellaAnagraficheAssociatePrenotazioni WHERE IndiceRiga = ?"),
                                  {chiave.toInt()})
                          .toString()
                      + e.mid(e.indexOf(u':'));
    }
    EXPECT_EQ(guasti, (QStringList{"Costa: Stato di nascita ITALIA per nato/a all'estero",
                                   "Dupont: Stato di nascita diverso da ITALIA per nato/a in Italia",
                                   "Gallo: Spazio iniziale nel campo: nome"}));
    EXPECT_EQ(sitra.Esportazione->count(), 10) << "the guests present: Fabbri Rita not arrived, Conti Luca gone";
    EXPECT_FALSE(sitra.Registra->isEnabled());
}

} // namespace

} // namespace vm::bookings::test
