// "Cancella Visualizzati" on each tab of the pay-TV window deletes the rows the tab listed, as it
// listed them: a row another workstation (or the pay-TV client) changed since the list, and one it
// added, are left as stored and named; the others go. "Cancella Selezionato" of an event or a room
// state changed since is refused as the queues' already is.
#include "PayTvFormsTestSupport.h"

#include "support/CasiAltraPostazione.h"

#include "paytv/CodeSky.h"
#include "paytv/forms/F_Sky.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <functional>

namespace vm::paytv::test {

namespace {

using ui::Answer;
using ui::Buttons;

struct CasoVisualizzati {
    const char *nome;
    int scheda;
    bool checkOut;
    const char *tabella;
    const char *camera;   // the column that holds the room
    const char *cambiata; // the other workstation's change of the second row: "<column> = <value>"
    const char *nomeRiga; // how a row left is named, "%1" for its room
};

void PrintTo(const CasoVisualizzati &c, std::ostream *os)
{
    *os << c.nome;
}

const CasoVisualizzati kCasiVisualizzati[] = {
    {"Eventi", 0, false, "TabellaRigheSky", "descr_camera", "costo = '9,00'", "l'evento Evento della camera %1"},
    {"CheckIn", 1, false, "TabellaCheckInSky", "camera", "esito = 'OK'", "il movimento di check-in della camera %1"},
    {"CheckOut", 1, true, "TabellaCheckOutSky", "camera", "esito = 'OK'", "il movimento di check-out della camera %1"},
    {"StatoCamere", 2, false, "TabellaStatoCamereSky", "camera", "Stato = 'Spenta'", "lo stato della camera %1"},
    {"Camere", 3, false, "TabellaCamereSky", "camera", "NoteCamera = 'suite'", "la camera con Sky %1"},
};

class F_SkyCancellaVisualizzati : public PayTvFormsTest, public ::testing::WithParamInterface<CasoVisualizzati>
{
protected:
    QString tabella() const { return QString::fromLatin1(GetParam().tabella); }
    QString camera() const { return QString::fromLatin1(GetParam().camera); }

    // A row of the case's table for a room, as the client program or the queueing writes it.
    std::int32_t riga(const QString &nroCamera) const { return riga(archivio.sky(), nroCamera); }
    std::int32_t riga(const db::Database &db, const QString &nroCamera) const
    {
        db::Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM ") + tabella() + QStringLiteral(" WHERE 1 = 0"));
        rs.addNew();
        rs.setValue(camera(), nroCamera);
        if (GetParam().scheda == 0) {
            rs.setValue(QStringLiteral("descrizione_evento"), QStringLiteral("Evento"));
            rs.setValue(QStringLiteral("data"), giorno(14, 7, 2025));
            rs.setValue(QStringLiteral("ora"), ora(21, 0));
            rs.setValue(QStringLiteral("costo"), QStringLiteral("4,50"));
            rs.setValue(QStringLiteral("stato"), QStringLiteral("Nuovo"));
        }
        rs.update();
        return std::int32_t(db.scalar(QStringLiteral("SELECT max(Indice) FROM ") + tabella()).toLong());
    }

    F_Sky &apri()
    {
        F_Sky &f = attiva<F_Sky>();
        f.SSTab1->setCurrentIndex(GetParam().scheda);
        if (GetParam().checkOut)
            f.CheckOut->click();
        return f;
    }

    // "Cancella Visualizzati" pressed with the keys, its two questions answered to go on, then what
    // `poi` expects.
    void cancellaVisualizzati(F_Sky &f, const std::function<void()> &poi)
    {
        dialogs.expectMessage(QStringLiteral("Attenzione questa operazione cancellerà tutti i movimenti visualizzati!"))
            .buttons(Buttons::OkCancel)
            .answer(Answer::Ok);
        dialogs.expectInput(QStringLiteral("Confermare l'operazione di cancellazione digitando: confermo"))
            .answerText(QStringLiteral("confermo"));
        poi();
        f.Command15->setFocus();
        QTest::keyClick(f.Command15, Qt::Key_Space);
    }

    QString nomeRiga(const char *nroCamera) const { return QString::fromUtf8(GetParam().nomeRiga).arg(QString::fromLatin1(nroCamera)); }

    // The rooms stored in the case's table, in the order of their keys.
    QStringList stanze() const
    {
        return archivio.righeSky(QStringLiteral("SELECT ") + camera() + QStringLiteral(" FROM ") + tabella()
                                 + QStringLiteral(" ORDER BY Indice"));
    }

    static QStringList elencate(const ui::FlexGrid &g, int colonnaCamera)
    {
        QStringList out;
        for (int r = 1; r < g.rows(); ++r)
            out << g.textMatrix(r, colonnaCamera);
        out.sort();
        return out;
    }
    ui::FlexGrid &lista(F_Sky &f) const
    {
        switch (GetParam().scheda) {
        case 0: return *f.RigheArt;
        case 1: return *f.GrigliaCheck;
        case 2: return *f.GrigliaStatoCamere;
        default: return *f.GrigliaCamere;
        }
    }
    int colonnaCamera() const { return GetParam().scheda == 0 ? 7 : 1; }
};

TEST_P(F_SkyCancellaVisualizzati, OnlyTheRowsListedAsListedAreDeletedTheOthersAreNamed)
{
    riga(QStringLiteral("5"));
    const std::int32_t seconda = riga(QStringLiteral("6"));
    F_Sky &f = apri();
    ASSERT_EQ(elencate(lista(f), colonnaCamera()), (QStringList{QStringLiteral("5"), QStringLiteral("6")}));

    // Another workstation, between the list and the button: one row changed, one added.
    {
        const db::Database altra = db::Database::openSeparate(archivio.stato.programma.PercorsoArchivioSky);
        altra.execute(QStringLiteral("UPDATE ") + tabella() + QStringLiteral(" SET ") + QString::fromLatin1(GetParam().cambiata)
                          + QStringLiteral(" WHERE Indice = ?"),
                      {seconda});
        riga(altra, QStringLiteral("7"));
    }

    cancellaVisualizzati(f, [&] {
        dialogs.expectMessage(QStringLiteral("Cancellazione Effettuata!"));
        dialogs.expectMessage(QString::fromUtf8(ElenchiSky::NonCancellati) + QStringLiteral("\n- ") + nomeRiga("6")
                              + QStringLiteral("\n- ") + nomeRiga("7"))
            .buttons(Buttons::Ok);
    });
    EXPECT_TRUE(dialogs.pending().isEmpty());
    EXPECT_EQ(stanze(), (QStringList{QStringLiteral("6"), QStringLiteral("7")}));
    EXPECT_EQ(elencate(lista(f), colonnaCamera()), (QStringList{QStringLiteral("6"), QStringLiteral("7")})) << "the list read again";

    // Listed again, as they stand now: every row goes.
    cancellaVisualizzati(f, [&] { dialogs.expectMessage(QStringLiteral("Cancellazione Effettuata!")); });
    EXPECT_TRUE(stanze().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Schede, F_SkyCancellaVisualizzati, ::testing::ValuesIn(kCasiVisualizzati),
                         [](const auto &caso) { return std::string(caso.param.nome); });

// Every row listed changed since: nothing is deleted, and no success is told.
TEST_F(PayTvFormsTest, CancellaVisualizzatiOfRowsAllChangedSinceDeletesNothing)
{
    const std::int32_t camera = archivio.rigaSky(QStringLiteral("TabellaCamereSky"), {{"camera", QStringLiteral("5")}});
    F_Sky &f = attiva<F_Sky>();
    f.SSTab1->setCurrentIndex(3);
    vm::test::scriveAltrove(archivio.stato.programma.PercorsoArchivioSky,
                            QStringLiteral("UPDATE TabellaCamereSky SET NoteCamera = 'suite' WHERE Indice = ?"), {camera});
    dialogs.expectMessage(QStringLiteral("Attenzione questa operazione cancellerà tutti i movimenti visualizzati!")).answer(Answer::Ok);
    dialogs.expectInput(QStringLiteral("digitando: confermo")).answerText(QStringLiteral("confermo"));
    dialogs.expectMessage(QString::fromUtf8(ElenchiSky::NonCancellati) + QStringLiteral("\n- la camera con Sky 5"));
    f.Command15->click();
    EXPECT_TRUE(dialogs.pending().isEmpty());
    EXPECT_EQ(archivio.righeSky(QStringLiteral("SELECT camera, NoteCamera FROM TabellaCamereSky")), QStringList{QStringLiteral("5|suite")});
}

// The automatic check-out of another workstation queues room 7, its room line marked, after the
// list showed room 5's notice: room 5's goes, room 7's stays with its line marked, so the client
// is still told that the guest left.
TEST_F(PayTvFormsTest, ACheckOutQueuedAfterTheListKeepsItsNoticeAndItsMarkedLine)
{
    archivio.rigaSky(QStringLiteral("TabellaCheckOutSky"), {{"camera", QStringLiteral("5")}});
    const std::int32_t p = archivio.prenotazione(1, giorno(1, 7, 2025));
    const std::int32_t linea = archivio.rigaCamera(p, QStringLiteral("7"), giorno(10, 7, 2025), giorno(14, 7, 2025));
    archivio.db().execute(QStringLiteral("UPDATE TabellaMovimenti SET CheckInSky = 1, CheckOutSky = 0 WHERE Indice = ?"), {linea});
    F_Sky &f = attiva<F_Sky>();
    f.SSTab1->setCurrentIndex(1);
    f.CheckOut->click();
    ASSERT_EQ(f.GrigliaCheck->rows(), 2);

    {
        // The other workstation's own services, on their own connections.
        bookings::test::AvvisiRegistrati altrove;
        shared::GestoreErrori erroriAltrove{archivio.stato, altrove};
        CodeSky(archivio.stato, erroriAltrove).CheckOutAutomaticoSky();
        ASSERT_TRUE(altrove.testi.isEmpty());
    }
    ASSERT_EQ(archivio.righeSky(QStringLiteral("SELECT camera FROM TabellaCheckOutSky ORDER BY Indice")),
              (QStringList{QStringLiteral("5"), QStringLiteral("7")}));

    dialogs.expectMessage(QStringLiteral("Attenzione questa operazione cancellerà tutti i movimenti visualizzati!")).answer(Answer::Ok);
    dialogs.expectInput(QStringLiteral("digitando: confermo")).answerText(QStringLiteral("confermo"));
    dialogs.expectMessage(QStringLiteral("Cancellazione Effettuata!"));
    dialogs.expectMessage(QString::fromUtf8(ElenchiSky::NonCancellati) + QStringLiteral("\n- il movimento di check-out della camera 7"));
    f.Command15->click();
    EXPECT_TRUE(dialogs.pending().isEmpty());
    EXPECT_EQ(archivio.righeSky(QStringLiteral("SELECT camera FROM TabellaCheckOutSky")), QStringList{QStringLiteral("7")});
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT CheckInSky, CheckOutSky FROM TabellaMovimenti WHERE Indice = %1").arg(linea)),
              QStringList{QStringLiteral("1|1")});
}

// "Cancella Selezionato" of an event or a room state the client changed since the list: refused,
// then the offer to reload; after it the row as stored is deleted.
struct CasoSelezionato {
    const char *nome;
    int scheda;
    const char *tabella;
    const char *modifica;
    const char *record;
};

void PrintTo(const CasoSelezionato &c, std::ostream *os)
{
    *os << c.nome;
}

const CasoSelezionato kCasiSelezionato[] = {
    {"Evento", 0, "TabellaRigheSky", "UPDATE TabellaRigheSky SET costo = '9,00'", "l'evento Evento della camera 5"},
    {"StatoCamera", 2, "TabellaStatoCamereSky", "UPDATE TabellaStatoCamereSky SET Stato = 'Spenta'", "lo stato della camera 5"},
};

class F_SkyCancellaSelezionato : public PayTvFormsTest, public ::testing::WithParamInterface<CasoSelezionato>
{
};

TEST_P(F_SkyCancellaSelezionato, ARowChangedSinceTheListIsNotDeleted)
{
    const CasoSelezionato &caso = GetParam();
    if (caso.scheda == 0)
        archivio.evento(QStringLiteral("5"), giorno(14, 7, 2025), ora(21, 0), QStringLiteral("4,50"));
    else
        archivio.rigaSky(QStringLiteral("TabellaStatoCamereSky"), {{"camera", QStringLiteral("5")}, {"Stato", QStringLiteral("Attiva")}});
    F_Sky &f = attiva<F_Sky>();
    f.SSTab1->setCurrentIndex(caso.scheda);
    ui::FlexGrid &lista = caso.scheda == 0 ? *f.RigheArt : *f.GrigliaStatoCamere;
    click(lista, 1);
    vm::test::scriveAltrove(archivio.stato.programma.PercorsoArchivioSky, QString::fromLatin1(caso.modifica));
    const QString contati = QStringLiteral("SELECT count(*) FROM ") + QString::fromLatin1(caso.tabella);

    dialogs.expectMessage(QStringLiteral("Attenzione cancellare il movimento selezionato?")).answer(Answer::Yes);
    vm::test::attendiRifiutoCancellazione(dialogs, QString::fromUtf8(caso.record), false, true);
    f.Command2->click();
    EXPECT_TRUE(dialogs.pending().isEmpty());
    EXPECT_EQ(archivio.righeSky(contati), QStringList{QStringLiteral("1")}) << "nothing is deleted";

    click(lista, 1);
    dialogs.expectMessage(QStringLiteral("Attenzione cancellare il movimento selezionato?")).answer(Answer::Yes);
    dialogs.expectMessage(QStringLiteral("Cancellazione Effettuata!"));
    f.Command2->click();
    EXPECT_TRUE(dialogs.pending().isEmpty());
    EXPECT_EQ(archivio.righeSky(contati), QStringList{QStringLiteral("0")});
}

INSTANTIATE_TEST_SUITE_P(Schede, F_SkyCancellaSelezionato, ::testing::ValuesIn(kCasiSelezionato),
                         [](const auto &caso) { return std::string(caso.param.nome); });

} // namespace
} // namespace vm::paytv::test
