#pragma once

// Support of the pay-TV link's tests: copies of the model main and pay-TV archives (made by the
// creation run once per test program), the shared state pointed at both with the link switched
// on, and a builder of the pay-TV archive's rows on top of the bookings' builder.

#include "bookings/BookingsTestArchive.h"

#include <QDir>
#include <QFileInfo>

namespace vm::paytv::test {

using bookings::test::giorno;

inline vm::DateTime ora(int h, int m, int s = 0)
{
    return vm::DateTime::fromTime(h, m, s);
}

class ArchivioSky : public bookings::test::ArchivioPrenotazioni
{
public:
    ArchivioSky()
    {
        const QString path = dir.filePath(QStringLiteral("ArchivioSky.mdb"));
        EXPECT_TRUE(QFile::copy(QFileInfo(rooms::test::archivioModello()).dir().filePath(QStringLiteral("ArchivioSky.mdb")), path));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        stato.programma.PercorsoArchivioSky = path;
        stato.configurazione.SkyAbilitato = true;
        stato.configurazione.CheckIn = ora(12, 0);
        stato.configurazione.CheckOut = ora(12, 0);
        stato.configurazione.IvaSky = 22;
    }

    db::Database sky() const { return db::Database::open(stato.programma.PercorsoArchivioSky); }

    std::int32_t rigaSky(const QString &tabella, std::initializer_list<std::pair<const char *, db::Value>> valori) const
    {
        return riga(sky(), tabella, valori);
    }

    // A bought event as the client program writes it.
    std::int32_t evento(const QString &camera, const vm::DateTime &data, const db::Value &oraEvento, const QString &costo,
                        const db::Value &statoEvento = QStringLiteral("Nuovo"), const QString &tipo = QStringLiteral("Film")) const
    {
        return rigaSky(QStringLiteral("TabellaRigheSky"), {{"descrizione_evento", QStringLiteral("Evento")},
                                                             {"data_acquisto", data.toDateText()},
                                                             {"data", data},
                                                             {"ora", oraEvento},
                                                             {"tipo_evento", tipo},
                                                             {"costo", costo},
                                                             {"descr_camera", camera},
                                                             {"stato", statoEvento}});
    }

    // The exchange row, as the configuration writes it, with a state and its time.
    void rigaScambio(const QString &statoApplicazione = QString(), const db::Value &oraMarca = db::Value()) const
    {
        rigaSky(QStringLiteral("TabellaConfigurazioniSky"), {{"CodiceUtente", QStringLiteral("utente")},
                                                               {"CodiceHotel", QStringLiteral("H1")},
                                                               {"IDChiaveHotel", QStringLiteral("chiave-segreta")},
                                                               {"StatoApplicazione", statoApplicazione},
                                                               {"Ora", oraMarca}});
    }

    QStringList righeSky(const QString &sql) const
    {
        QStringList out;
        db::Recordset rs = sky().openRecordset(sql);
        for (; !rs.eof(); rs.moveNext()) {
            QStringList valori;
            for (int c = 0; c < rs.fieldCount(); ++c)
                valori << rs.value(c).toString();
            out << valori.join(u'|');
        }
        return out;
    }
};

// A rules test on its own archives, its messages recorded.
class PayTvRulesTest : public ::testing::Test
{
protected:
    core::FixedClock orologio{vm::DateTime::fromDateTime(2025, 7, 15, 10, 0)};
    ArchivioSky archivio;
    bookings::test::AvvisiRegistrati avvisi;
    shared::GestoreErrori errori{archivio.stato, avvisi};
};

} // namespace vm::paytv::test
