// The deposits window after another workstation changed the booking's deposits or the booking
// itself since the list was loaded: a deposit changed or deleted there is neither overwritten nor
// written again, and no deposit goes to a booking deleted or closed meanwhile.
#include "bookings/forms/BookingsFormsTestSupport.h"

#include "bookings/forms/F_Acconti.h"

#include "db/Database.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace vm::bookings::test {

namespace {

using vm::ui::Answer;
using vm::ui::Icon;

// What the other workstation does between the list's load and the operator's entry.
enum class AltroveAcconti {
    AccontoCancellato,           // the deposit deleted
    AccontoFatturato,            // the deposit marked invoiced (a document made from the booking)
    AccontoCambiato,             // the deposit's amount changed
    PrenotazioneChiusa,          // the room booking closed
    PrenotazioneCancellata,      // the room booking deleted
    PrenotazioneSaleCancellata,  // the hall booking deleted
};

// What the operator does: the picked deposit changed ("Caparra confermata") or deleted, or a new
// deposit of 40 entered.
enum class Entrata { Modifica, Cancella, Nuovo };

struct CasoAcconti {
    const char *nome;
    AltroveAcconti altrove;
    Entrata entrata;
    QString rifiuto;     // what the operator is told
    bool conflitto;      // the deposit clashed: the offer to reload follows
    QStringList dopo;    // the booking's stored deposits (Descrizione|Dare|mark) once the operator is done
};

void PrintTo(const CasoAcconti &c, std::ostream *os)
{
    *os << c.nome;
}

const QString kAggiorna = QStringLiteral("Attenzione si stà aggiornando un movimento già esistente. Continuare?");
const QString kCancella = QStringLiteral("Attenzione, cancellare il movimento selezionato?");
const QString kRicarica = QStringLiteral("Ricaricare l'acconto del 02/07/2025 di € 100,00 dall'archivio? Le modifiche non registrate andranno perse.");

class F_AccontiAltraPostazione : public BookingsFormsTest, public ::testing::WithParamInterface<CasoAcconti>
{
protected:
    void SetUp() override
    {
        BookingsFormsTest::SetUp();
        const bool sale = GetParam().altrove == AltroveAcconti::PrenotazioneSaleCancellata;
        tabella = sale ? QStringLiteral("TabellaMovimentiSale") : QStringLiteral("TabellaMovimenti");
        prenotazione = sale ? archivio.riga(QStringLiteral("TabellaPrenotazioniSale"), {{"NumeroPrenotazione", 12}})
                            : archivio.prenotazione(12, giorno(1, 7, 2025));
        acconto = archivio.riga(tabella, {{"IndicePrenotazioneAssociata", prenotazione},
                                          {"Tipo", QStringLiteral("Acconto")},
                                          {"Data", giorno(2, 7, 2025)},
                                          {"Descrizione", QStringLiteral("Caparra")},
                                          {"Dare", 100.0},
                                          {"EffettuataFatturaRicevuta", false}});
        archivio.stato.consegne.IndicePrenotazioneDaAprire = prenotazione;
        archivio.stato.consegne.TipoPrenotazioneAcconti = sale ? QStringLiteral("Sale") : QStringLiteral("Camere");
        altra = db::Database::openSeparate(archivio.stato.programma.PercorsoArchivio);
    }

    void scriveAltrove(AltroveAcconti altrove)
    {
        const auto esegui = [this](const char *sql, const db::Params &p) { altra.execute(QString::fromUtf8(sql), p); };
        switch (altrove) {
        case AltroveAcconti::AccontoCancellato: esegui("DELETE FROM TabellaMovimenti WHERE Indice = ?", {acconto}); break;
        case AltroveAcconti::AccontoFatturato:
            esegui("UPDATE TabellaMovimenti SET EffettuataFatturaRicevuta = ? WHERE Indice = ?", {true, acconto});
            break;
        case AltroveAcconti::AccontoCambiato: esegui("UPDATE TabellaMovimenti SET Dare = 120 WHERE Indice = ?", {acconto}); break;
        case AltroveAcconti::PrenotazioneChiusa:
            esegui("UPDATE TabellaPrenotazioni SET PrenotazioneChiusa = 1 WHERE Indice = ?", {prenotazione});
            break;
        case AltroveAcconti::PrenotazioneCancellata:
            esegui("DELETE FROM TabellaPrenotazioni WHERE Indice = ?", {prenotazione});
            esegui("DELETE FROM TabellaMovimenti WHERE IndicePrenotazioneAssociata = ?", {prenotazione});
            break;
        case AltroveAcconti::PrenotazioneSaleCancellata:
            esegui("DELETE FROM TabellaPrenotazioniSale WHERE Indice = ?", {prenotazione});
            esegui("DELETE FROM TabellaMovimentiSale WHERE IndicePrenotazioneAssociata = ?", {prenotazione});
            break;
        }
    }

    QStringList depositi() const
    {
        return archivio.righe(QStringLiteral("SELECT Descrizione, Dare, EffettuataFatturaRicevuta FROM %1 WHERE Tipo = 'Acconto'"
                                             " ORDER BY Indice")
                                  .arg(tabella));
    }

    // The deposit picked with a click on its row, as the operator picks it.
    void scegliPrimo(F_Acconti &a) const
    {
        const QPointF at = cellCentre(*a.RigheArt, 1, F_Acconti::ColDescrizione);
        for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(t, at, a.RigheArt->viewport()->mapToGlobal(at), Qt::LeftButton,
                          t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(a.RigheArt->viewport(), &e);
        }
        ASSERT_EQ(a.Indice->text(), QString::number(acconto));
    }

    static void digita(QLineEdit *box, const QString &testo)
    {
        box->setFocus(Qt::TabFocusReason);
        box->selectAll();
        QTest::keyClicks(box, testo);
    }

    // The entry as the operator makes it: a change of the picked deposit, its deletion, or a new one.
    void entra(F_Acconti &a, Entrata entrata) const
    {
        switch (entrata) {
        case Entrata::Modifica: digita(a.Descrizione, QStringLiteral("Caparra confermata")); break;
        case Entrata::Cancella: break;
        case Entrata::Nuovo:
            digita(a.Descrizione, QStringLiteral("Saldo"));
            digita(a.Importo, QStringLiteral("40"));
            break;
        }
    }

    // The entry sent: Enter in the amount, or "Cancella" by the keys.
    static void invia(F_Acconti &a, Entrata entrata)
    {
        if (entrata == Entrata::Cancella) {
            a.Cancella->setFocus(Qt::TabFocusReason);
            QTest::keyClick(a.Cancella, Qt::Key_Space);
        } else {
            a.Importo->setFocus(Qt::TabFocusReason);
            QTest::keyClick(a.Importo, Qt::Key_Return);
        }
        settle();
    }

    QString tabella;
    std::int32_t prenotazione = 0;
    std::int32_t acconto = 0;
    db::Database altra;
};

TEST_P(F_AccontiAltraPostazione, AChangeMadeStaleIsRefusedAndWritesNothing)
{
    const CasoAcconti &caso = GetParam();
    F_Acconti &a = forms.show<F_Acconti>();
    a.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&a));
    if (caso.entrata != Entrata::Nuovo)
        scegliPrimo(a);
    entra(a, caso.entrata);
    scriveAltrove(caso.altrove);
    const QStringList scrittoAltrove = depositi();

    // The question of a change of a deposit still stored, answered No: nothing written.
    const bool esiste = caso.entrata != Entrata::Nuovo && caso.altrove != AltroveAcconti::AccontoCancellato;
    const QString domanda = caso.entrata == Entrata::Cancella ? kCancella : kAggiorna;
    if (esiste) {
        dialogs.expectMessage(domanda).answer(Answer::No);
        invia(a, caso.entrata);
        EXPECT_EQ(depositi(), scrittoAltrove);
    }
    // Refused: nothing written, the typing stays; where the deposit clashed, the offer to reload,
    // No and then Yes.
    for (Answer risposta : {Answer::No, Answer::Yes}) {
        if (esiste)
            dialogs.expectMessage(domanda).answer(Answer::Yes);
        dialogs.expectMessage(caso.rifiuto).icon(caso.conflitto ? Icon::Exclamation : Icon::Critical);
        if (caso.conflitto)
            dialogs.expectMessage(kRicarica).answer(risposta);
        invia(a, caso.entrata);
        EXPECT_EQ(depositi(), scrittoAltrove);
        EXPECT_EQ(notice(), QString());
        if (!caso.conflitto || risposta == Answer::No) {
            EXPECT_EQ(a.Descrizione->text(), caso.entrata == Entrata::Nuovo      ? QStringLiteral("Saldo")
                                             : caso.entrata == Entrata::Modifica ? QStringLiteral("Caparra confermata")
                                                                                 : QStringLiteral("Caparra"));
        }
    }
    if (caso.conflitto) {
        // Reloaded: the list shows what is stored, nothing is picked, and a new change goes through.
        EXPECT_EQ(a.RigheArt->rows(), 1 + int(scrittoAltrove.size()));
        EXPECT_TRUE(a.Indice->text().isEmpty());
        if (a.RigheArt->rows() > 1) {
            scegliPrimo(a);
            // A deposit invoiced meanwhile is said so too.
            const bool fatturato = a.EffettuataFatturaRicevuta->isChecked();
            entra(a, caso.entrata);
            dialogs.expectMessage(domanda).answer(Answer::Yes);
            if (fatturato)
                dialogs.expectMessage(QStringLiteral("l'acconto è già stato fatturato")).answer(Answer::Yes);
            invia(a, caso.entrata);
        }
    }
    EXPECT_EQ(depositi(), caso.dopo);
}

std::string nomeCasoAcconti(const ::testing::TestParamInfo<CasoAcconti> &caso)
{
    return caso.param.nome;
}

const QString kCancellato = QStringLiteral("Attenzione, l'acconto del 02/07/2025 di € 100,00 è stato cancellato da un'altra postazione"
                                           " dopo la sua apertura: ricaricarlo prima di registrare.");
const QString kModificato = QStringLiteral("Attenzione, l'acconto del 02/07/2025 di € 100,00 è stato modificato da un'altra postazione"
                                           " dopo la sua apertura: ricaricarlo prima di registrare.");
const QString kPrenotazioneCancellata =
    QStringLiteral("Attenzione, la prenotazione è stata cancellata da un'altra postazione: i suoi acconti non si possono più modificare.");

INSTANTIATE_TEST_SUITE_P(
    Casi, F_AccontiAltraPostazione,
    ::testing::Values(
        CasoAcconti{"ADepositChangedHereWasDeleted", AltroveAcconti::AccontoCancellato, Entrata::Modifica, kCancellato, true, {}},
        CasoAcconti{"ADepositChangedHereWasMarkedInvoiced", AltroveAcconti::AccontoFatturato, Entrata::Modifica, kModificato, true,
                    {"Caparra confermata|100|Vero"}},
        CasoAcconti{"ADepositDeletedHereWasChanged", AltroveAcconti::AccontoCambiato, Entrata::Cancella, kModificato, true, {}},
        CasoAcconti{"ADepositAddedToABookingClosed", AltroveAcconti::PrenotazioneChiusa, Entrata::Nuovo,
                    QStringLiteral("Attenzione, la prenotazione è chiusa: i suoi acconti non si possono più modificare."), false,
                    {"Caparra|100|Falso"}},
        CasoAcconti{"ADepositAddedToABookingDeleted", AltroveAcconti::PrenotazioneCancellata, Entrata::Nuovo, kPrenotazioneCancellata,
                    false, {}},
        CasoAcconti{"ADepositAddedToAHallBookingDeleted", AltroveAcconti::PrenotazioneSaleCancellata, Entrata::Nuovo,
                    kPrenotazioneCancellata, false, {}}),
    nomeCasoAcconti);

} // namespace

} // namespace vm::bookings::test
