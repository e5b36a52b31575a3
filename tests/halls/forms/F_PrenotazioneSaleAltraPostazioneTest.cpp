// The hall booking window saved after another workstation wrote the same booking: what that one
// wrote is neither lost nor revived, the totals are those of the stored rows, and a clash is
// refused with the typing left on the window and the offer to reload.
#include "halls/forms/PrenotazioneSaleFormTest.h"

#include "halls/PlanningSaleRighe.h"
#include "halls/forms/F_PrenotazioneSale.h"

#include "db/Database.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace vm::halls::test {

namespace {

using vm::ui::Answer;

// What the other workstation does between the window's load and its save.
enum class Altrove {
    Acconto,            // a deposit of 100 (the deposits window)
    AccessorioAggiunto, // an extra added
    NascostoCambiato,   // the extra the type filter hides here changed
    VisibileCambiato,   // an extra shown here changed
    VisibileCancellato, // an extra shown here deleted
    TestataCambiata,    // the booking's notes changed
    TolteQuiCambiata,   // the extra the operator takes out here changed
    Cancellata,         // the booking deleted
};

struct CasoAltraPostazione {
    const char *nome;
    Altrove altrove;
    const char *rifiuto;   // nullptr: the save goes through; else what the refusal says happened
    QStringList accessori; // the stored extras once the operator is done
    const char *totali;    // TotaleAcconto|Totale once the operator is done
};

void PrintTo(const CasoAltraPostazione &c, std::ostream *os)
{
    *os << c.nome;
}

const QString kDomanda = QStringLiteral("Attenzione si stà aggiornando una prenotazione già esistente. Continuare?");

class F_PrenotazioneSaleAltraPostazione : public PrenotazioneSaleFormTest, public ::testing::WithParamInterface<CasoAltraPostazione>
{
protected:
    void SetUp() override
    {
        PrenotazioneSaleFormTest::SetUp();
        indice = righe.prenotazione(12, "05/03/2026", QStringLiteral("Rossi"), QStringLiteral("Convegno"));
        caffe = righe.accessorio(indice, QStringLiteral("BAR"), QStringLiteral("Caffè"), 1, 10, 10);
        massaggio = righe.accessorio(indice, QStringLiteral("SPA"), QStringLiteral("Massaggio"), 1, 50, 22);
        archivio.db().execute(QStringLiteral("UPDATE TabellaMovimentiSale SET IndiceRiga = 1 WHERE Indice = ?"), {caffe});
        archivio.db().execute(QStringLiteral("UPDATE TabellaMovimentiSale SET IndiceRiga = 2 WHERE Indice = ?"), {massaggio});
        archivio.db().execute(QStringLiteral("UPDATE TabellaPrenotazioniSale SET Totale = 60"));
        altra = db::Database::openSeparate(archivio.stato.programma.PercorsoArchivio);
    }

    // The window opened on the booking, as the booking history opens it.
    F_PrenotazioneSale &apriPrenotazione()
    {
        archivio.stato.consegne.IndicePrenotazioneSalaDaAprire = indice;
        F_PrenotazioneSale &f = apri();
        EXPECT_TRUE(f.isActiveWindow());
        EXPECT_EQ(f.Indice->text(), QString::number(indice));
        return f;
    }

    static void scriviNota(F_PrenotazioneSale &f, const QString &testo)
    {
        f.NotePrenotazione->setFocus(Qt::TabFocusReason);
        QTest::keyClick(f.NotePrenotazione, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(f.NotePrenotazione, testo);
    }

    // "Registra" pressed with the keys: the focus on it, then Space.
    static void registra(F_PrenotazioneSale &f)
    {
        f.Registra->setFocus(Qt::TabFocusReason);
        QTest::keyClick(f.Registra, Qt::Key_Space);
        settle();
    }

    // What the operator does besides typing a note.
    void operatore(F_PrenotazioneSale &f, Altrove altrove)
    {
        if (altrove == Altrove::NascostoCambiato) {
            scegli(f.TipoSel, QStringLiteral("BAR"));
            ASSERT_EQ(f.RigheArt->rows(), 2) << "the massage hidden";
        } else if (altrove == Altrove::TolteQuiCambiata) {
            for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                                   QEvent::MouseButtonRelease})
                mouse(*f.RigheArt, t, 1, ColonneAccessori::Descrizione, t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton);
            ASSERT_EQ(f.Descrizione->currentText(), QStringLiteral("Caffè"));
            // The row stays out in the entry: the save, which takes the grid as shown, deletes it.
            ASSERT_EQ(f.RigheArt->rows(), 2);
        }
    }

    // The other workstation's write, on its own connection.
    void scriveAltrove(Altrove altrove)
    {
        const auto esegui = [this](const char *sql, const vm::db::Params &p) { altra.execute(QString::fromUtf8(sql), p); };
        switch (altrove) {
        case Altrove::Acconto:
            rooms::test::RoomsArchive::riga(altra, QStringLiteral("TabellaMovimentiSale"),
                                            {{"IndicePrenotazioneAssociata", indice}, {"Tipo", QStringLiteral("Acconto")},
                                             {"Data", PrenotazioniSaleDiProva::giorno("06/03/2026")}, {"Dare", 100.0},
                                             {"EffettuataFatturaRicevuta", false}});
            esegui("UPDATE TabellaPrenotazioniSale SET TotaleAcconto = 100 WHERE Indice = ?", {indice});
            break;
        case Altrove::AccessorioAggiunto:
            rooms::test::RoomsArchive::riga(altra, QStringLiteral("TabellaMovimentiSale"),
                                            {{"IndicePrenotazioneAssociata", indice}, {"Tipo", QStringLiteral("Accessori")},
                                             {"IndiceRiga", 3}, {"Data", PrenotazioniSaleDiProva::giorno("06/03/2026")},
                                             {"TipoAccessorio", QStringLiteral("BAR")}, {"Descrizione", QStringLiteral("Aperitivo")},
                                             {"Qta", 1.0}, {"Avere", 30.0}, {"Iva", 10.0}});
            esegui("UPDATE TabellaPrenotazioniSale SET Totale = 90 WHERE Indice = ?", {indice});
            break;
        case Altrove::NascostoCambiato:
            esegui("UPDATE TabellaMovimentiSale SET Avere = 80 WHERE Indice = ?", {massaggio});
            esegui("UPDATE TabellaPrenotazioniSale SET Totale = 90 WHERE Indice = ?", {indice});
            break;
        case Altrove::VisibileCambiato:
        case Altrove::TolteQuiCambiata:
            esegui("UPDATE TabellaMovimentiSale SET Qta = 2, Avere = 20 WHERE Indice = ?", {caffe});
            esegui("UPDATE TabellaPrenotazioniSale SET Totale = 70 WHERE Indice = ?", {indice});
            break;
        case Altrove::VisibileCancellato:
            esegui("DELETE FROM TabellaMovimentiSale WHERE Indice = ?", {massaggio});
            esegui("UPDATE TabellaPrenotazioniSale SET Totale = 10 WHERE Indice = ?", {indice});
            break;
        case Altrove::TestataCambiata:
            esegui("UPDATE TabellaPrenotazioniSale SET NotePrenotazione = 'Pagamento a 30 giorni' WHERE Indice = ?", {indice});
            break;
        case Altrove::Cancellata:
            esegui("DELETE FROM TabellaPrenotazioniSale WHERE Indice = ?", {indice});
            esegui("DELETE FROM TabellaMovimentiSale WHERE IndicePrenotazioneAssociata = ?", {indice});
            break;
        }
    }

    // Everything stored of the hall bookings.
    QStringList archivioSale() const
    {
        QStringList out = archivio.righe(QStringLiteral("SELECT * FROM TabellaPrenotazioniSale ORDER BY Indice"));
        out << archivio.righe(QStringLiteral("SELECT * FROM TabellaMovimentiSale ORDER BY Indice"));
        return out << archivio.righe(QStringLiteral("SELECT * FROM TabellaRiferimentiPrenotazioneSale ORDER BY Indice"));
    }
    QStringList accessori() const
    {
        return archivio.righe(
            QStringLiteral("SELECT TipoAccessorio, Descrizione, Avere FROM TabellaMovimentiSale WHERE Tipo = 'Accessori' ORDER BY Indice"));
    }
    QString totali() const
    {
        return archivio.righe(QStringLiteral("SELECT TotaleAcconto, Totale FROM TabellaPrenotazioniSale")).join(u'/');
    }

    PrenotazioniSaleDiProva righe{archivio};
    std::int32_t indice = 0;
    std::int32_t caffe = 0;
    std::int32_t massaggio = 0;
    db::Database altra;
};

TEST_P(F_PrenotazioneSaleAltraPostazione, WhatTheOtherWorkstationWroteIsNeitherLostNorRevived)
{
    const CasoAltraPostazione &caso = GetParam();
    F_PrenotazioneSale &f = apriPrenotazione();
    ASSERT_EQ(f.RigheArt->rows(), 3);
    operatore(f, caso.altrove);
    scriviNota(f, QStringLiteral(" - confermato"));
    scriveAltrove(caso.altrove);
    const QStringList scrittoAltrove = archivioSale();

    // No to the question: nothing written.
    if (caso.altrove != Altrove::Cancellata) {
        dialogs.expectMessage(kDomanda).answer(Answer::No);
        registra(f);
        ASSERT_EQ(archivioSale(), scrittoAltrove);
    }
    if (caso.rifiuto) {
        const QString rifiuto = QStringLiteral("Attenzione, la prenotazione N° 12 è stata %1 da un'altra postazione dopo la sua apertura:"
                                               " ricaricarla prima di registrare.")
                                    .arg(QString::fromUtf8(caso.rifiuto));
        const QString ricarica = QStringLiteral("Ricaricare la prenotazione N° 12 dall'archivio? Le modifiche non registrate andranno perse.");
        // Refused, and No to reloading: nothing written, nothing told as done, the typing stays.
        for (Answer risposta : {Answer::No, Answer::Yes}) {
            if (caso.altrove != Altrove::Cancellata)
                dialogs.expectMessage(kDomanda).answer(Answer::Yes);
            dialogs.expectMessage(rifiuto).icon(ui::Icon::Exclamation);
            dialogs.expectMessage(ricarica).answer(risposta);
            registra(f);
            EXPECT_EQ(archivioSale(), scrittoAltrove);
            EXPECT_EQ(notice(), QString());
            if (risposta == Answer::No) {
                EXPECT_EQ(f.NotePrenotazione->toPlainText(), QStringLiteral("Convegno - confermato"));
            }
        }
        if (caso.altrove == Altrove::Cancellata) {
            // Reloaded, the booking is gone: a new one is shown, none is stored again.
            EXPECT_EQ(f.Indice->text(), QString());
            EXPECT_EQ(f.RigheArt->rows(), 1);
        } else {
            // Reloaded: the window shows what is stored, and a new save goes through.
            EXPECT_EQ(f.NotePrenotazione->toPlainText(),
                      caso.altrove == Altrove::TestataCambiata ? QStringLiteral("Pagamento a 30 giorni") : QStringLiteral("Convegno"));
            EXPECT_EQ(f.RigheArt->rows(), 3);
            scriviNota(f, QStringLiteral(" - confermato"));
            dialogs.expectMessage(kDomanda).answer(Answer::Yes);
            registra(f);
            EXPECT_EQ(notice(), QStringLiteral("Operazione Effettuata!"));
        }
    } else {
        dialogs.expectMessage(kDomanda).answer(Answer::Yes);
        registra(f);
        EXPECT_EQ(notice(), QStringLiteral("Operazione Effettuata!"));
        EXPECT_EQ(archivio.righe(QStringLiteral("SELECT NotePrenotazione FROM TabellaPrenotazioniSale")),
                  QStringList{QStringLiteral("Convegno - confermato")});
    }
    EXPECT_EQ(accessori(), caso.accessori);
    EXPECT_EQ(totali(), QString::fromLatin1(caso.totali));
    if (caso.altrove != Altrove::Cancellata) {
        EXPECT_EQ(archivio.righe(QStringLiteral("SELECT count(*) FROM TabellaMovimentiSale WHERE Tipo = 'Acconto'")),
                  QStringList{caso.altrove == Altrove::Acconto ? QStringLiteral("1") : QStringLiteral("0")});
    }
}

// Read again after a refusal, the window lets go of the row the operator had taken out into the
// entry: the row is back in its grid as stored, and the entry put back cannot add it a second time.
TEST_F(F_PrenotazioneSaleAltraPostazione, AReloadLetsGoOfTheRowTakenOutIntoTheEntry)
{
    F_PrenotazioneSale &f = apriPrenotazione();
    for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease})
        mouse(*f.RigheArt, t, 1, ColonneAccessori::Descrizione, t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton);
    ASSERT_EQ(f.Descrizione->currentText(), QStringLiteral("Caffè"));
    ASSERT_EQ(f.RigheArt->rows(), 2);
    scriviNota(f, QStringLiteral(" - confermato"));
    scriveAltrove(Altrove::TestataCambiata);
    dialogs.expectMessage(kDomanda).answer(Answer::Yes);
    dialogs.expectMessage(QStringLiteral("Attenzione, la prenotazione N° 12 è stata modificata da un'altra postazione dopo la sua apertura:"
                                         " ricaricarla prima di registrare."));
    dialogs.expectMessage(QStringLiteral("Ricaricare la prenotazione N° 12 dall'archivio? Le modifiche non registrate andranno perse."))
        .answer(Answer::Yes);
    registra(f);
    EXPECT_EQ(f.RigheArt->rows(), 3) << "the extra back in its grid, as stored";
    EXPECT_EQ(f.Descrizione->currentText(), QString());
    EXPECT_EQ(f.IndiceRiga->text(), QString());

    // The entry, empty, adds nothing; the booking saved keeps its two extras once each.
    dialogs.expectMessage(QStringLiteral("Valorizzare il campo descrizione"));
    QTest::mouseClick(f.Ins, Qt::LeftButton);
    EXPECT_EQ(f.RigheArt->rows(), 3);
    dialogs.expectMessage(kDomanda).answer(Answer::Yes);
    registra(f);
    EXPECT_EQ(notice(), QStringLiteral("Operazione Effettuata!"));
    EXPECT_EQ(accessori(), (QStringList{"BAR|Caffè|10", "SPA|Massaggio|50"}));
}

std::string nomeCasoAltraPostazione(const ::testing::TestParamInfo<CasoAltraPostazione> &caso)
{
    return caso.param.nome;
}

INSTANTIATE_TEST_SUITE_P(
    Casi, F_PrenotazioneSaleAltraPostazione,
    ::testing::Values(
        CasoAltraPostazione{"ADepositOf100", Altrove::Acconto, nullptr, {"BAR|Caffè|10", "SPA|Massaggio|50"}, "100|60"},
        CasoAltraPostazione{"AnExtraAdded", Altrove::AccessorioAggiunto, nullptr, {"BAR|Caffè|10", "SPA|Massaggio|50", "BAR|Aperitivo|30"},
                            "0|90"},
        CasoAltraPostazione{"AnExtraHiddenByTheTypeFilterChanged", Altrove::NascostoCambiato, nullptr, {"BAR|Caffè|10", "SPA|Massaggio|80"},
                            "0|90"},
        CasoAltraPostazione{"AnExtraShownChanged", Altrove::VisibileCambiato, nullptr, {"BAR|Caffè|20", "SPA|Massaggio|50"}, "0|70"},
        CasoAltraPostazione{"AnExtraShownDeleted", Altrove::VisibileCancellato, nullptr, {"BAR|Caffè|10"}, "0|10"},
        CasoAltraPostazione{"TheHeaderChanged", Altrove::TestataCambiata, "modificata", {"BAR|Caffè|10", "SPA|Massaggio|50"}, "0|60"},
        CasoAltraPostazione{"AnExtraTakenOutHereChanged", Altrove::TolteQuiCambiata, "modificata", {"BAR|Caffè|20", "SPA|Massaggio|50"},
                            "0|70"},
        CasoAltraPostazione{"TheBookingDeleted", Altrove::Cancellata, "cancellata", {}, ""}),
    nomeCasoAltraPostazione);

} // namespace

} // namespace vm::halls::test
