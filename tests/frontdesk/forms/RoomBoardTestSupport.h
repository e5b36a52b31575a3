#pragma once

// The room board's widget tests: an archive in a temporary folder, the shared state and error
// routine pointed at it, scripted dialogs, and a booking form stand-in that records what the
// board handed over when it asked to show the form.

#include "frontdesk/OccupancyTestArchive.h"

#include "frontdesk/BookingHandOverTarget.h"
#include "frontdesk/forms/RoomBoard.h"

#include "shared/Avvisi.h"
#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"

#include "ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <QTemporaryDir>

#include <array>
#include <memory>
#include <vector>

namespace roomboardtest {

class QuietAvvisi : public vm::shared::Avvisi
{
public:
    void messaggio(const QString &testo, Icona, const QString & = QString()) override { texts << testo; }
    bool conferma(const QString &testo, Icona, const QString & = QString()) override
    {
        texts << testo;
        return false;
    }
    void occupato() override {}
    QStringList texts;
};

// What the booking form would have read when the board showed it.
class RecordingTarget : public vm::frontdesk::BookingHandOverTarget
{
public:
    explicit RecordingTarget(vm::shared::StatoGlobale &stato) : m_stato(stato) {}

    struct Shown {
        std::vector<std::array<QString, 3>> rooms; // rows 1.. up to the first empty one
        std::int32_t indice = 0;
        QString azienda;
    };

    bool isBookingFormOpen() const override { return formOpen; }
    void showBookingForm() override
    {
        Shown shown{{}, m_stato.consegne.IndicePrenotazioneDaAprire, azienda};
        const auto &list = m_stato.consegne.ElencoPrenotazioneMultipla;
        for (size_t row = 1; row < list.size() && !list[row][0].isEmpty(); ++row)
            shown.rooms.push_back(list[row]);
        shows.push_back(shown);
    }
    void bringBookingFormForward() override { ++broughtForward; }
    void addRoomToBooking(const QString &nc, const QString &arrivo, const QString &partenza,
                          const QString &codiceTipologia) override
    {
        added << (QStringList{nc, arrivo, partenza, codiceTipologia}).join(u'|');
    }
    void showBookingsList(const QString &nroCamera, const QString &dal, const QString &al) override
    {
        lists << (QStringList{nroCamera, dal, al}).join(u'|');
    }
    void setAziendaSelezionata(const QString &codiceAzienda) override { azienda = codiceAzienda; }

    bool formOpen = false;
    std::vector<Shown> shows;
    int broughtForward = 0; // the open form, after a refusal
    QStringList added;
    QStringList lists;
    QString azienda;

private:
    vm::shared::StatoGlobale &m_stato;
};

class RoomBoardTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        stato = std::make_unique<vm::shared::StatoGlobale>();
        stato->programma.PercorsoArchivio = dir.filePath(QStringLiteral("Archivio.mdb"));
        stato->programma.PercorsoProgramma = dir.path();
        stato->programma.UtenteCorrente = QStringLiteral("amministratore");
        stato->configurazione.RigheCamere = 3;
        stato->configurazione.ColonneCamere = 5;
        archive = std::make_unique<occupancytest::OccupancyTestArchive>(stato->programma.PercorsoArchivio);
        dialogs.setUnexpectedHandler([](const QString &prompt) { ADD_FAILURE() << "unexpected: " << prompt.toStdString(); });
        errori = std::make_unique<vm::shared::GestoreErrori>(*stato, avvisi);
        target = std::make_unique<RecordingTarget>(*stato);
    }

    void TearDown() override
    {
        board.reset();
        EXPECT_TRUE(dialogs.pending().isEmpty()) << dialogs.pending().join(u'\n').toStdString();
    }

    vm::frontdesk::RoomBoard &makeBoard(const QString &dal, const QString &al, const QString &piano = QStringLiteral("1"))
    {
        board = std::make_unique<vm::frontdesk::RoomBoard>(*stato, *errori, dialogs);
        board->resize(900, 600);
        board->setBookingTarget(target.get());
        board->setFloor(piano);
        setPeriod(dal, al);
        stato->richieste.GrigliaDaRicreare = true;
        board->refresh();
        return *board;
    }

    void setPeriod(const QString &dal, const QString &al)
    {
        board->setPeriod(occupancytest::date(dal), occupancytest::date(al));
    }

    int cellOf(const char *room) const { return board->cellOf(QString::fromUtf8(room)); }

    QTemporaryDir dir;
    std::unique_ptr<vm::shared::StatoGlobale> stato;
    std::unique_ptr<occupancytest::OccupancyTestArchive> archive;
    vm::ui::ScriptedDialogs dialogs;
    QuietAvvisi avvisi;
    std::unique_ptr<vm::shared::GestoreErrori> errori;
    std::unique_ptr<RecordingTarget> target;
    std::unique_ptr<vm::frontdesk::RoomBoard> board;
};

} // namespace roomboardtest
