// The pay-TV window's queue notices and rooms saved after another workstation (or the pay-TV
// client) changed or deleted the row picked: written over, or added again, only after the
// operator's Yes; No writes nothing and offers to reload the list.
#include "PayTvFormsTestSupport.h"

#include "support/CasiAltraPostazione.h"

#include "paytv/forms/F_Sky.h"

#include "db/Database.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <functional>
#include <optional>

namespace vm::paytv::test {

namespace {

using ui::Answer;

enum class ElencoSky { CheckIn, CheckOut, Camere };
enum class AltroveSky { Nessuno, Modificata, Cancellata };

struct CasoSky {
    const char *nome;
    ElencoSky elenco;
    AltroveSky altrove;
    const char *domanda; // nullptr: no question; else the question on the other workstation's write
    QStringList dopoSi;  // the list's table once the save went through: room|outcome or room|note
};

void PrintTo(const CasoSky &c, std::ostream *os)
{
    *os << c.nome;
}

const CasoSky kCasiSky[] = {
    {"CheckInNessuno", ElencoSky::CheckIn, AltroveSky::Nessuno, nullptr, {"5|manuale"}},
    {"CheckInModificata", ElencoSky::CheckIn, AltroveSky::Modificata,
     "Attenzione, il movimento di check-in della camera 5 è stato modificato da un'altra postazione dopo la sua apertura. "
     "Sovrascriverlo con i dati mostrati?",
     {"5|manuale"}},
    {"CheckInCancellata", ElencoSky::CheckIn, AltroveSky::Cancellata,
     "Attenzione, il movimento di check-in della camera 5 è stato cancellato da un'altra postazione dopo la sua apertura. "
     "Registrarlo di nuovo?",
     {"5|manuale"}},
    {"CheckOutCancellata", ElencoSky::CheckOut, AltroveSky::Cancellata,
     "Attenzione, il movimento di check-out della camera 5 è stato cancellato da un'altra postazione dopo la sua apertura. "
     "Registrarlo di nuovo?",
     {"5|manuale"}},
    {"CamereNessuno", ElencoSky::Camere, AltroveSky::Nessuno, nullptr, {"5|vista mare"}},
    {"CamereModificata", ElencoSky::Camere, AltroveSky::Modificata,
     "Attenzione, la camera con Sky 5 è stata modificata da un'altra postazione dopo la sua apertura. "
     "Sovrascriverla con i dati mostrati?",
     {"5|vista mare"}},
    {"CamereCancellata", ElencoSky::Camere, AltroveSky::Cancellata,
     "Attenzione, la camera con Sky 5 è stata cancellata da un'altra postazione dopo la sua apertura. Registrarla di nuovo?",
     {"5|vista mare"}},
};

class F_SkyAltraPostazione : public PayTvFormsTest, public ::testing::WithParamInterface<CasoSky>
{
protected:
    void SetUp() override
    {
        PayTvFormsTest::SetUp();
        const CasoSky &caso = GetParam();
        indice = caso.elenco == ElencoSky::Camere
                     ? archivio.rigaSky(tabella(), {{"camera", QStringLiteral("5")}, {"NoteCamera", QStringLiteral("suite")}})
                     : archivio.rigaSky(tabella(), {{"camera", QStringLiteral("5")}, {"data", giorno(14, 7, 2025)},
                                                    {"esito", QStringLiteral("OK")}});
    }

    QString tabella() const
    {
        switch (GetParam().elenco) {
        case ElencoSky::CheckIn:
            return QStringLiteral("TabellaCheckInSky");
        case ElencoSky::CheckOut:
            return QStringLiteral("TabellaCheckOutSky");
        case ElencoSky::Camere:
            break;
        }
        return QStringLiteral("TabellaCamereSky");
    }
    bool camere() const { return GetParam().elenco == ElencoSky::Camere; }

    F_Sky &apri()
    {
        F_Sky &f = attiva<F_Sky>();
        f.SSTab1->setCurrentIndex(camere() ? 3 : 1);
        if (GetParam().elenco == ElencoSky::CheckOut)
            f.CheckOut->click();
        return f;
    }
    ui::FlexGrid &lista(F_Sky &f) const { return camere() ? *f.GrigliaCamere : *f.GrigliaCheck; }
    QLineEdit *scritto(F_Sky &f) const { return camere() ? f.NoteCamera : f.EsitoCheck; }
    QString testo() const { return camere() ? QStringLiteral("vista mare") : QStringLiteral("manuale"); }

    // The row picked in the list and its outcome (or note) retyped.
    void scrivi(F_Sky &f)
    {
        click(lista(f), 1);
        ASSERT_EQ((camere() ? f.NroCamera : f.CameraCheck)->text(), QStringLiteral("5"));
        QLineEdit *box = scritto(f);
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, testo());
    }

    // Enter in the box saves: the question on a stored row answered Yes, then the others as given.
    void salva(F_Sky &f, std::optional<Answer> domanda, std::optional<Answer> ricarica = std::nullopt)
    {
        if (!righe().isEmpty() && !(camere() ? f.IndiceCamera : f.IndiceCheck)->text().isEmpty())
            dialogs.expectMessage(QStringLiteral("Attenzione si stà aggiornando un movimento già esistente. Continuare?"))
                .answer(Answer::Yes);
        if (domanda)
            dialogs.expectMessage(QString::fromUtf8(GetParam().domanda)).defaultButton(Answer::No).answer(*domanda);
        if (ricarica)
            dialogs.expectMessage(QStringLiteral(" dall'archivio? Le modifiche non registrate andranno perse.")).answer(*ricarica);
        QTest::keyClick(scritto(f), Qt::Key_Return);
    }

    // The operator's typing, then the other workstation's write: what is stored then.
    QStringList digitaPoiAltrove(F_Sky &f)
    {
        scrivi(f);
        scriveAltrove();
        return righe();
    }

    void scriveAltrove()
    {
        db::Database altra = db::Database::openSeparate(archivio.stato.programma.PercorsoArchivioSky);
        switch (GetParam().altrove) {
        case AltroveSky::Nessuno:
            break;
        case AltroveSky::Modificata:
            altra.execute(QStringLiteral("UPDATE ") + tabella()
                              + (camere() ? QStringLiteral(" SET NoteCamera = 'doppia'") : QStringLiteral(" SET esito = 'KO'"))
                              + QStringLiteral(" WHERE indice = ?"),
                          {indice});
            break;
        case AltroveSky::Cancellata:
            altra.execute(QStringLiteral("DELETE FROM ") + tabella() + QStringLiteral(" WHERE indice = ?"), {indice});
            break;
        }
    }

    QStringList righe() const
    {
        return archivio.righeSky(QStringLiteral("SELECT camera, ") + (camere() ? QStringLiteral("NoteCamera") : QStringLiteral("esito"))
                                 + QStringLiteral(" FROM ") + tabella() + QStringLiteral(" ORDER BY indice"));
    }
    QStringList elencate(F_Sky &f) const
    {
        QStringList out;
        const int c = camere() ? 2 : 4;
        for (int r = 1; r < lista(f).rows(); ++r)
            out << lista(f).textMatrix(r, 1) + u'|' + lista(f).textMatrix(r, c);
        return out;
    }

    // The save of the typing after the other workstation's write (`scrittoAltrove` stored then):
    // No writes nothing, Yes writes what is shown.
    void salvaDopoAltrove(F_Sky &f, const QStringList &scrittoAltrove);

    std::int32_t indice = 0;
};

TEST_P(F_SkyAltraPostazione, WhatTheOtherWorkstationWroteIsOverwrittenOnlyAfterAYes)
{
    F_Sky &f = apri();
    salvaDopoAltrove(f, digitaPoiAltrove(f));
}

// The exchange's unattended refresh between the other workstation's write and the save: the lists
// show what is stored, the entry keeps the typing, and its save asks as it would without the refresh.
TEST_P(F_SkyAltraPostazione, AnUnattendedRefreshLeavesTheEntrysSaveAskingAsBefore)
{
    F_Sky &f = apri();
    const QStringList scrittoAltrove = digitaPoiAltrove(f);
    f.AggiornaElenchi();
    EXPECT_EQ(elencate(f), scrittoAltrove);
    EXPECT_EQ(scritto(f)->text(), testo());
    salvaDopoAltrove(f, scrittoAltrove);
}

void F_SkyAltraPostazione::salvaDopoAltrove(F_Sky &f, const QStringList &scrittoAltrove)
{
    const CasoSky &caso = GetParam();
    if (caso.domanda) {
        // No, and no reload: nothing written, the typing stays.
        salva(f, Answer::No, Answer::No);
        EXPECT_EQ(righe(), scrittoAltrove);
        EXPECT_EQ(scritto(f)->text(), testo());
        salva(f, Answer::Yes);
    } else {
        salva(f, std::nullopt);
    }
    EXPECT_EQ(righe(), caso.dopoSi);
    EXPECT_EQ(elencate(f), caso.dopoSi);
    EXPECT_EQ(scritto(f)->text(), QString());
}

INSTANTIATE_TEST_SUITE_P(AltraPostazione, F_SkyAltraPostazione, ::testing::ValuesIn(kCasiSky),
                         [](const auto &caso) { return std::string(caso.param.nome); });

// The cases with a question, reloaded: the list shows what is stored and the next save asks nothing.
class F_SkyRicarica : public F_SkyAltraPostazione
{
};

TEST_P(F_SkyRicarica, NoThenReloadShowsWhatIsStoredAndTheNextSaveGoesThrough)
{
    F_Sky &f = apri();
    const QStringList scrittoAltrove = digitaPoiAltrove(f);

    salva(f, Answer::No, Answer::Yes);
    EXPECT_EQ(righe(), scrittoAltrove);
    EXPECT_EQ(elencate(f), scrittoAltrove);
    EXPECT_EQ(scritto(f)->text(), QString()) << "the typing is lost";

    if (scrittoAltrove.isEmpty()) {
        // Nothing left to pick: the room typed anew.
        QLineEdit *camera = camere() ? f.NroCamera : f.CameraCheck;
        camera->setFocus();
        QTest::keyClicks(camera, QStringLiteral("5"));
        scritto(f)->setFocus();
        QTest::keyClicks(scritto(f), testo());
    } else {
        scrivi(f);
    }
    salva(f, std::nullopt);
    EXPECT_EQ(righe(), GetParam().dopoSi);
}

const CasoSky kCasiSkyConDomanda[] = {kCasiSky[1], kCasiSky[2], kCasiSky[3], kCasiSky[5], kCasiSky[6]};

INSTANTIATE_TEST_SUITE_P(AltraPostazione, F_SkyRicarica, ::testing::ValuesIn(kCasiSkyConDomanda),
                         [](const auto &caso) { return std::string(caso.param.nome); });

// A notice or a room picked, then changed at another workstation: its delete deletes nothing and
// offers to reload. Without the reload the form still holds the row as loaded, and a second delete is
// refused again; the reload empties the boxes and reads the list again, and the row picked again is
// deleted.
class F_SkyCancellazione : public F_SkyAltraPostazione
{
protected:
    // The delete button pressed, its question answered Yes, then what `poi` expects.
    void cancella(F_Sky &f, const std::function<void()> &poi)
    {
        dialogs.expectMessage(QStringLiteral("Attenzione cancellare il movimento selezionato?")).answer(Answer::Yes);
        poi();
        f.Command2->setFocus();
        QTest::keyClick(f.Command2, Qt::Key_Space);
        EXPECT_TRUE(dialogs.pending().isEmpty());
    }
};

TEST_P(F_SkyCancellazione, TheDeleteOfARowChangedElsewhereIsRefused)
{
    F_Sky &f = apri();
    click(lista(f), 1);
    const QString caricato = scritto(f)->text();
    scriveAltrove();
    const QStringList scrittoAltrove = righe();
    const QString record = camere() ? QStringLiteral("la camera con Sky 5") : QStringLiteral("il movimento di check-in della camera 5");

    cancella(f, [&] { vm::test::attendiRifiutoCancellazione(dialogs, record, camere(), false); });
    EXPECT_EQ(righe(), scrittoAltrove) << "nothing is deleted";
    EXPECT_EQ(scritto(f)->text(), caricato);

    cancella(f, [&] { vm::test::attendiRifiutoCancellazione(dialogs, record, camere(), true); });
    EXPECT_EQ(righe(), scrittoAltrove);
    EXPECT_EQ(elencate(f), scrittoAltrove);
    EXPECT_EQ(scritto(f)->text(), QString());

    click(lista(f), 1);
    cancella(f, [&] { dialogs.expectMessage(QStringLiteral("Cancellazione Effettuata!")); });
    EXPECT_TRUE(righe().isEmpty());
}

const CasoSky kCasiSkyModificati[] = {kCasiSky[1], kCasiSky[5]};

INSTANTIATE_TEST_SUITE_P(AltraPostazione, F_SkyCancellazione, ::testing::ValuesIn(kCasiSkyModificati),
                         [](const auto &caso) { return std::string(caso.param.nome); });

} // namespace
} // namespace vm::paytv::test
