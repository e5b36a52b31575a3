// A room's cleaning group written as the roster list showed the room, while another workstation
// changed that room's group or reset the roster between the list and the write.
#include "roomservice/RosterCamere.h"

#include "RoomServiceTestArchive.h"

using namespace vm::roomservice;
using vm::shared::AltraPostazione;

namespace {

class GruppoCameraAltraPostazione : public test::RoomServiceRulesTest
{
protected:
    GruppoCameraAltraPostazione()
    {
        archivio.camera(QStringLiteral("101"), 1, 1, 1, QStringLiteral("DBL"));
        archivio.camera(QStringLiteral("102"), 1, 2, 1, QStringLiteral("DBL"));
        RosterCamere::aggiorna(db);
        RosterCamere::righe(db, &elencate);
    }
    QStringList roster() const
    {
        return archivio.righe(QStringLiteral("SELECT NroCamera, Gruppo FROM TabellaGestioneCamere ORDER BY Indice"));
    }
    std::int32_t indiceDi(const QString &camera) const
    {
        return std::int32_t(db.scalar(QStringLiteral("SELECT Indice FROM TabellaGestioneCamere WHERE NroCamera = ?"), {camera}).toLong());
    }
    void altrove(const std::function<void(const vm::db::Database &)> &scrivi) const
    {
        const vm::db::Database altra = vm::db::Database::openSeparate(archivio.stato.programma.PercorsoArchivio);
        scrivi(altra);
    }
    vm::shared::RigheCaricate elencate;
};

// 101 listed in no group; the other desk puts it in "Beta". "Alfa" is not written over it: the clash
// names the room, with the row as stored now; written against that (the operator's Yes), it goes in.
TEST_F(GruppoCameraAltraPostazione, AGroupChangedElsewhereSinceTheListIsNotWrittenOverUnasked)
{
    const std::int32_t indice = indiceDi(QStringLiteral("101"));
    altrove([&](const vm::db::Database &altra) {
        altra.execute(QStringLiteral("UPDATE TabellaGestioneCamere SET Gruppo = 'Beta' WHERE Indice = ?"), {indice});
    });
    const auto scontro = RosterCamere::cambiaGruppo(db, elencate, indice, QStringLiteral("Alfa"));
    ASSERT_TRUE(scontro.has_value());
    EXPECT_EQ(scontro->conflitto.stato, AltraPostazione::Stato::Modificata);
    EXPECT_EQ(scontro->conflitto.record.nome, QStringLiteral("il gruppo della camera 101"));
    EXPECT_EQ(roster(), (QStringList{"101|Beta", "102|"}));

    EXPECT_FALSE(RosterCamere::cambiaGruppo(db, scontro->ora, indice, QStringLiteral("Alfa")).has_value());
    EXPECT_EQ(roster(), (QStringList{"101|Alfa", "102|"}));
}

// Another room's group, or 101's other columns (a refresh's floor), changed elsewhere: no clash.
TEST_F(GruppoCameraAltraPostazione, AChangeElsewhereToAnythingButTheRoomsGroupWritesIt)
{
    altrove([&](const vm::db::Database &altra) {
        altra.execute(QStringLiteral("UPDATE TabellaGestioneCamere SET Gruppo = 'Beta' WHERE NroCamera = '102'"));
        altra.execute(QStringLiteral("UPDATE TabellaGestioneCamere SET NroPiano = 4 WHERE NroCamera = '101'"));
    });
    EXPECT_FALSE(RosterCamere::cambiaGruppo(db, elencate, indiceDi(QStringLiteral("101")), QStringLiteral("Alfa")).has_value());
    EXPECT_EQ(roster(), (QStringList{"101|Alfa", "102|Beta"}));
}

// The other desk reset the roster: the row listed is gone, its room under a new key. Nothing is
// written, and the clash says the row is gone.
TEST_F(GruppoCameraAltraPostazione, AGroupOfARowResetElsewhereIsRefusedAsGone)
{
    const std::int32_t indice = indiceDi(QStringLiteral("101"));
    altrove([](const vm::db::Database &altra) { RosterCamere::ripristina(altra); });
    const auto scontro = RosterCamere::cambiaGruppo(db, elencate, indice, QStringLiteral("Alfa"));
    ASSERT_TRUE(scontro.has_value());
    EXPECT_EQ(scontro->conflitto.stato, AltraPostazione::Stato::Cancellata);
    EXPECT_EQ(scontro->conflitto.record.nome, QStringLiteral("il gruppo della camera 101"));
    EXPECT_EQ(roster(), (QStringList{"101|", "102|"}));
}

} // namespace
