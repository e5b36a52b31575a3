/*
 * Seeds an archive with a room stay and with beach bookings, plays the operator's keys and clicks
 * on the booking form, and reads back both the grid and the tables. `salvata` stores a booking
 * through the real registration; `apriSalvata` also hands its key to the form through the shared
 * state and keeps it in `indice`, which `testata` relies on. Charging a room runs in a fixed
 * order: pick the room, queue the expected dialogs, then click.
 */
#pragma once

// The beach booking form driven by the operator on a stored booking of one place, one line and one
// customer, with a room booking in house on its date whose guest has arrived (the room the charge
// frame offers).

#include "beach/forms/PrenotazioneSpiaggiaFormTest.h"

#include "beach/RegistrazionePrenotazioneSpiaggia.h"

#include "documents/AliquoteIva.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTreeWidget>

namespace vm::beach::test {

// The default date of a booking, 15/07/2025, falls within this place's 10 to 20 July. Being
// `inline`, the constants can sit in a header included by several test sources.
inline const PostoPrenotazioneSpiaggia kPostoOperatore =
    postoPrenotazioneSpiaggia(QStringLiteral("01"), QStringLiteral("7"), QStringLiteral("10/07/2025"), QStringLiteral("20/07/2025"));
// These texts are what the tests expect in the dialogs, so a change of wording in the form has to
// be made here too.
inline const QString kSenzaClienti = QStringLiteral("Attenzione non ci sono clienti associati alla prenotazione, continuare?");
inline const QString kAggiornando = QStringLiteral("Attenzione si stà aggiornando una prenotazione già esistente. Continuare?");
inline const QString kSaldata = QStringLiteral("Impostare la prenotazione della spiaggia come saldata?");

class OperatorePrenotazioneSpiaggia : public PrenotazioneSpiaggiaFormTest
{
protected:
    // The rows go in from the constructor, so `archivio` must be usable as soon as the base is
    // constructed, before any SetUp has run.
    OperatorePrenotazioneSpiaggia()
    {
        // The default rates are changed on a copy and handed over whole; entry 1 becomes 22, the
        // same rate then set for the beach, so that the beach rate is found among the known ones.
        auto aliquote = documents::AliquoteIva::Predefinite;
        aliquote[1] = 22;
        archivio.stato.fattura.AliquoteIva = aliquote;
        archivio.stato.configurazione.IvaSpiaggia = 22;
        ctx.apriDocumento = [] {};
        // A room booking in house on the booking's date, its guest arrived.
        camere = archivio.riga(QStringLiteral("TabellaPrenotazioni"), {{"Totale", 100.0}});
        // The stay of 14 to 21 July surrounds the default booking date of 15 July. A test passing
        // another `data` to `salvata` should check that it still falls within the stay.
        archivio.riga(QStringLiteral("TabellaMovimenti"), {{"IndicePrenotazioneAssociata", camere},
                                                           {"Tipo", QStringLiteral("PrenotazioneCamera")},
                                                           {"PrenotazioneChiusa", 0},
                                                           {"NroCamera", QStringLiteral("101")},
                                                           {"Dal", giornoSpiaggia(14, 7, 2025)},
                                                           {"Al", giornoSpiaggia(21, 7, 2025)}});
        // The guest is tied to the stay by both the booking key and the room number, so "101" has
        // to be the same in the two rows.
        archivio.riga(QStringLiteral("TabellaAnagraficheAssociatePrenotazioni"),
                      {{"IndicePrenotazioneAssociata", camere}, {"NroCameraCliente", QStringLiteral("101")},
                       {"RagSociale", QStringLiteral("Luigi Bianchi")}, {"Arrivato", 1}});
    }

    // A stored booking of one place and one line of `importo`, settled or not, dated `data`.
    std::int32_t salvata(const QString &importo = QStringLiteral("150"), bool saldata = false, int numero = 12,
                         const PostoPrenotazioneSpiaggia &posto = kPostoOperatore, const QString &data = QStringLiteral("15/07/2025"))
    {
        // `importo` serves as both the header's total and the amount of the only line, so the two
        // agree: "150" gives a line of 150 and a total of 150.
        PrenotazioneSpiaggia p;
        p.testata.numeroPrenotazione = QString::number(numero);
        p.testata.dataPrenotazione = data;
        p.testata.totale = importo;
        p.testata.saldato = saldata;
        p.posti = {posto};
        p.righe = {rigaSpiaggia(QStringLiteral("01"), importo, 1, posto)};
        ClienteSpiaggia cliente;
        cliente[ClienteSpiaggia::RagSociale] = QStringLiteral("Mario Rossi");
        cliente[ClienteSpiaggia::ClienteIntestatario] = QStringLiteral("1");
        p.clienti = {cliente};
        // The registration date stays 15 July 2025 even when `data` differs.
        const std::int32_t chiave = RegistrazionePrenotazioneSpiaggia(archivio.stato, errori).registra(p, giornoSpiaggia(15, 7, 2025)).indice;
        // EXPECT and not ASSERT, because a fatal assertion can only be used in a function
        // returning void.
        EXPECT_GT(chiave, 0);
        return chiave;
    }

    // The same, shown in the form.
    F_PrenotazioneSpiaggia &apriSalvata(const QString &importo = QStringLiteral("150"), bool saldata = false, int numero = 12,
                                        const PostoPrenotazioneSpiaggia &posto = kPostoOperatore)
    {
        // The key must be in the shared state before the form opens. Further bookings stored with
        // `salvata` alone leave `indice` on the one shown.
        indice = salvata(importo, saldata, numero, posto);
        archivio.stato.consegne.IndicePrenotazioneSpiaggiaDaAprire = indice;
        return apri();
    }

    // The operator types a customer and presses "Inserisci" (or "Modifica").
    static void inserisci(F_PrenotazioneSpiaggia &f, const QString &cognome, const QString &nome, const QString &telefono)
    {
        // The keys are typed without clearing the boxes first, so text already there and not
        // selected remains.
        QTest::keyClicks(f.Cognome, cognome);
        QTest::keyClicks(f.Nome, nome);
        QTest::keyClicks(f.Telefono, telefono);
        QTest::mouseClick(f.Command4, Qt::LeftButton);
    }

    // The operator clicks a customer row.
    static void clicca(F_PrenotazioneSpiaggia &f, int riga)
    {
        // Heights above the wanted row are summed from row 0, the header, so `riga` 1 is the first
        // customer. With rows of height 300, `riga` 2 gives 20 + 20 = 40, and the click lands at
        // 45, a little below the row's top edge. The sum starts at the top of the viewport, so the
        // grid must not be scrolled.
        int y = 0;
        for (int r = 0; r < riga; ++r)
            y += f.GrigliaAnagrafiche->rowHeight(r) / 15;
        QTest::mouseClick(f.GrigliaAnagrafiche->viewport(), Qt::LeftButton, {}, QPoint(f.GrigliaAnagrafiche->colWidth(3) / 30, y + 5));
    }

    static QStringList mostrati(const F_PrenotazioneSpiaggia &f)
    {
        QStringList righe;
        // Starts at 1 to pass over the header row; a grid with no customers gives an empty list.
        for (int r = 1; r < f.GrigliaAnagrafiche->rows(); ++r)
            righe << f.GrigliaAnagrafiche->textMatrix(r, ClienteSpiaggia::RagSociale) + u'|'
                         + f.GrigliaAnagrafiche->textMatrix(r, ClienteSpiaggia::Telefono);
        return righe;
    }

    QStringList registrati(std::int32_t prenotazione) const
    {
        // Takes the key as a parameter, so it can also read a booking that is not on screen. Its
        // rows begin with IndiceRiga, so they do not compare directly with those of `mostrati`.
        return archivio.righe(QStringLiteral("SELECT IndiceRiga, RagSociale, Telefono FROM TabellaAnagraficheAssociatePrenotazioniSpiaggia"
                                             " WHERE IndicePrenotazioneAssociata = %1 ORDER BY IndiceRiga")
                                  .arg(prenotazione));
    }

    QStringList testata() const
    {
        return archivio.righe(QStringLiteral("SELECT Riferimento, Saldato FROM TabellaPrenotazioniSpiaggia WHERE Indice = %1").arg(indice));
    }

    // Counts over the whole archive, not just the booking shown; the room movement seeded by the
    // constructor sets no TipoAccessorio and is not meant to count.
    std::int64_t addebiti() const { return conta(QStringLiteral("SELECT COUNT(*) FROM TabellaMovimenti WHERE TipoAccessorio = 'Spiaggia'")); }

    // The charge frame opened, the room picked by a click on its node.
    static void scegliCamera(F_PrenotazioneSpiaggia &f)
    {
        // The button is pressed only when the frame is hidden, so the helper can be called again
        // with the frame already open.
        if (f.FrameAddebitaConto->isHidden())
            QTest::mouseClick(f.Command9, Qt::LeftButton);
        // One node is expected because one room stay is seeded; a test adding a second stay cannot
        // use this helper. A failed ASSERT ends only this function, and the caller carries on.
        ASSERT_EQ(f.AlberoPrenotazioni->topLevelItemCount(), 1);
        QTreeWidgetItem *camera = f.AlberoPrenotazioni->topLevelItem(0);
        // The item's rectangle is in viewport coordinates, so the click is sent to the viewport
        // and not to the tree itself.
        QTest::mouseClick(f.AlberoPrenotazioni->viewport(), Qt::LeftButton, {}, f.AlberoPrenotazioni->visualItemRect(camera).center());
        ASSERT_TRUE(f.Addebita->isEnabled());
    }

    static QString domandaAddebito()
    {
        // The room number at the end comes from the seeded stay and changes with it.
        return QStringLiteral("Attenzione, sicuri di voler addebitare il conto della prenotazione alla camera: Camera N° 101");
    }

    // The operator charges the booking to room 101, not settled, and is told it went through.
    void addebita(F_PrenotazioneSpiaggia &f)
    {
        scegliCamera(f);
        // The dialogs are queued before the click, in the order they are expected to appear, since
        // the click runs the whole charge before it returns.
        dialogs.expectMessage(domandaAddebito()).answer(vm::ui::Answer::Yes);
        dialogs.expectMessage(kSaldata).answer(vm::ui::Answer::No);
        dialogs.expectMessage(QStringLiteral("Procedura Terminata"));
        QTest::mouseClick(f.Addebita, Qt::LeftButton);
    }

    std::int32_t camere = 0;
    // Remains 0 until `apriSalvata` is called, and `testata` then finds no booking.
    std::int32_t indice = 0;
};

} // namespace vm::beach::test
