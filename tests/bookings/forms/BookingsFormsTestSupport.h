/*
 * Gives each form test a filled archive, a registry that can open the booking forms and helpers
 * that act as the operator. SetUp writes the rooms and prices and then registers the forms. A test
 * passes its input through archivio.stato.consegne, which has to be filled before the form is
 * shown. TearDown unloads the forms and lets their deferred deletions run while the services they
 * refer to still exist.
 */
#pragma once

// Support of the booking forms' tests: the program's services over a copy of the model archive
// with two room types, four rooms and a summer price list, scripted dialogs, a form registry with
// the booking forms registered, and today fixed at 15/07/2025.

#include "bookings/BookingsTestArchive.h"

#include "bookings/forms/BookingsContext.h"
#include "bookings/forms/BookingsForms.h"
#include "bookings/forms/F_Prenotazione.h"

#include "support/GtestScriptedDialogs.h"
#include "support/TestPictures.h"

#include "frontdesk/forms/MainCommandForms.h"
#include "shared/forms/AvvisiForm.h"
#include "shared/forms/MessaggioBox.h"
#include "ui/FlexGrid.h"
#include "ui/FormRegistry.h"
#include "ui/Twips.h"

#include <QCoreApplication>
#include <QDir>
#include <QMouseEvent>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace vm::bookings::test {

class BookingsFormsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        archivio.stato.configurazione.IvaPrenotazioni = 10;
        archivio.tipologia(QStringLiteral("DBL"), QStringLiteral("Doppia"), 0x00C0FF);
        archivio.tipologia(QStringLiteral("SGL"), QStringLiteral("Singola"), 0xFFC000);
        int x = 1;
        for (const char *camera : {"101", "102", "103"})
            archivio.camera(QString::fromLatin1(camera), 1, x++, 1, QStringLiteral("DBL"));
        archivio.camera(QStringLiteral("201"), 2, 1, 1, QStringLiteral("SGL"));
        // Both prices are for DBL over the same period, 100 in the row with 1 and 600 in the row
        // with 7. SGL gets no price, so a test that needs one has to add it.
        archivio.prezzo(QStringLiteral("Estate"), QStringLiteral("DBL"), QStringLiteral("01/06"), QStringLiteral("30/09"), 1, 100, 10);
        archivio.prezzo(QStringLiteral("Estate"), QStringLiteral("DBL"), QStringLiteral("01/06"), QStringLiteral("30/09"), 7, 600, 10);
        // The value is the name of the list filled just above; renaming one without the other
        // would leave the form pointing at a list with no prices.
        archivio.db().execute(QStringLiteral("INSERT INTO Variabili (NomeVar, ValoreStringa) VALUES (?, ?)"),
                              {QStringLiteral("F_Prenotazione_ListinoCamere"), QStringLiteral("Estate")});
        BookingsForms::registerIn(ctx, commands);
    }

    void TearDown() override
    {
        // The order matters: forms are unloaded first, settle then destroys those waiting for
        // deletion, and only after that are the handed-over values cleared.
        forms.unloadAll();
        settle();
        archivio.stato.consegne = {};
    }

    // Deferred deletions are sent by name because processEvents, called outside a nested event
    // loop, does not deliver them. The three rounds let events posted by one round be handled in
    // the next, without looping forever on a form that keeps posting.
    static void settle()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
    }

    // Rooms handed over as the room board hands them: room, arrival, departure.
    void consegna(std::initializer_list<std::array<const char *, 3>> camere)
    {
        // Slots are filled from 1, and slot 0 is left as it is: two rooms go to slots 1 and 2.
        int i = 1;
        for (const auto &c : camere)
            archivio.stato.consegne.ElencoPrenotazioneMultipla[size_t(i++)] = {QString::fromLatin1(c[0]), QString::fromLatin1(c[1]),
                                                                                QString::fromLatin1(c[2])};
    }

    // Opens the form on whatever consegna handed over, then empties the list so that a second
    // opening in the same test does not receive the same rooms again.
    F_Prenotazione &apri()
    {
        F_Prenotazione &f = forms.show<F_Prenotazione>();
        archivio.stato.consegne.ElencoPrenotazioneMultipla = {};
        return f;
    }

    F_Prenotazione &apri(std::int32_t indice)
    {
        // Set before show, since the form is given no other argument. This helper does not reset
        // it afterwards; TearDown does.
        archivio.stato.consegne.IndicePrenotazioneDaAprire = indice;
        return forms.show<F_Prenotazione>();
    }

    // A room line of type DBL typed into the entry row, priced as leaving the departure prices
    // it, and put in with ">>".
    static void camera(F_Prenotazione &f, const char *nc, const char *arrivo, const char *partenza)
    {
        f.NC->setText(QString::fromLatin1(nc));
        f.CodiceTipologia->setEditText(QStringLiteral("DBL"));
        f.Arrivo->setText(QString::fromLatin1(arrivo));
        f.Partenza->setText(QString::fromLatin1(partenza));
        // Emptied so that the price of an earlier line is not still in the box when the lookup
        // runs.
        f.PrezzoCamera->clear();
        // setText moves no focus, so the lookup is called by hand, once type, arrival and
        // departure are all in place.
        f.TrovaPrezzoCamera();
        f.Command7_Click();
    }

    // Starts at row 1 to skip the heading, so a grid with no lines gives an empty list.
    static QStringList colonna(const ui::FlexGrid &g, int c)
    {
        QStringList out;
        for (int r = 1; r < g.rows(); ++r)
            out << g.textMatrix(r, c);
        return out;
    }

    // Adds up the sizes before the cell plus half of its own in twips, and converts once at the
    // end so that rounding does not build up. With columns 1000 and 600 wide, the centre of column
    // 1 is at 1000 + 300 = 1300 twips. The sum starts at row 0 and column 0, so it holds for a
    // grid that is not scrolled.
    static QPoint cellCentre(const ui::FlexGrid &grid, int row, int col)
    {
        int top = 0, left = 0;
        for (int r = 0; r < row; ++r)
            top += grid.rowHeight(r);
        for (int c = 0; c < col; ++c)
            left += grid.colWidth(c);
        return {ui::Twips::toPixels(left + grid.colWidth(col) / 2), ui::Twips::toPixels(top + grid.rowHeight(row) / 2)};
    }

    // A double click on a cell, as the operator's mouse makes it.
    static void doppioClick(ui::FlexGrid &grid, int row, int col)
    {
        const QPointF at = cellCentre(grid, row, col);
        // Qt reports a double click as press, release, double click, release, and on a release the
        // button is no longer among those held down. The events go to the viewport, which is where
        // a scrolling widget receives the mouse.
        for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                               QEvent::MouseButtonRelease}) {
            QMouseEvent e(t, at, grid.viewport()->mapToGlobal(at), Qt::LeftButton,
                          t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(grid.viewport(), &e);
        }
    }

    // Gives an empty string when no message box is loaded, so comparing with QString() checks that
    // nothing was said.
    QString notice() const
    {
        const auto *box = forms.find<shared::MessaggioBox>();
        return box ? box->Scritta->toPlainText() : QString();
    }

    static void screenshot(QWidget &window, const QString &name) { vm::test::TestPictures::save(window.grab(), name); }

    // Declaration order is construction order: avvisi needs dialogs and archivio, errori needs
    // avvisi, and ctx needs nearly all of them. Destruction runs backwards, so ctx goes first. A
    // new member belongs after those it is built from.
    core::FixedClock orologio{vm::DateTime::fromDateTime(2025, 7, 15, 10, 0)};
    ArchivioPrenotazioni archivio;
    ui::GtestScriptedDialogs dialogs;
    shared::AvvisiForm avvisi{dialogs, archivio.stato};
    shared::GestoreErrori errori{archivio.stato, avvisi};
    ui::FormRegistry forms;
    frontdesk::MainCommandForms commands;
    BookingsContext ctx{forms, dialogs, archivio.stato, errori, avvisi};
};

} // namespace vm::bookings::test
