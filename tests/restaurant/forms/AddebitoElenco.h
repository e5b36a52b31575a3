#pragma once

// The restaurant form with room 101 in house (200,00 stored as its total) and the dinner of 11/12
// for two at 35,50: the operator's moves on the charge frame, and what the charge leaves stored.

#include "restaurant/forms/RestaurantFormTest.h"

#include "restaurant/AddebitoRistorante.h"
#include "restaurant/RegistrazionePrenotazione.h"

#include "shared/RecordLetto.h"

#include "db/Database.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace vm::restaurant::test {

inline const QString kModificataEsterno =
    QStringLiteral("Attenzione, la prenotazione del ristorante di Esterno del 11/12 è stata modificata da"
                   " un'altra postazione dopo la sua apertura: ricaricarla prima di ");
inline const QString kRicaricaEsterno =
    QStringLiteral("Ricaricare la prenotazione del ristorante di Esterno del 11/12 dall'archivio? Le modifiche non registrate andranno perse.");

// The other workstation's "ADDEBITA" inside its write `b`: the booking loaded, then charged to the room.
inline AddebitoRistorante::Esito addebitataDallAltra(const db::Database &b, std::int32_t cena, std::int32_t camera, const QString &nroCamera)
{
    AddebitoRistorante::Addebito a{camera, nroCamera, giorno(11, 12, 2026), QStringLiteral("Cena"), 35.5, 10};
    a.letta = shared::RecordLetto::leggi(b, RegistrazionePrenotazione::dichiarato(), cena);
    return AddebitoRistorante::addebitaLetta(b, cena, a).esito;
}

class AddebitoElenco : public RestaurantFormTest
{
protected:
    void SetUp() override
    {
        // Room 101 in house, 200,00 stored as its total; the dinner of 11/12 for two at 35,50.
        archivio.rigaCamera(camera, QStringLiteral("101"), giorno(10, 12, 2026), giorno(12, 12, 2026), 200);
        archivio.db().execute(QStringLiteral("UPDATE TabellaPrenotazioni SET Totale = 200 WHERE Indice = ?"), {camera});
        cena = archivio.prenotazioneRistorante(giorno(11, 12, 2026), QStringLiteral("Esterno"), QStringLiteral("Cena"), 2, 35.5,
                                               DateTime::fromTime(21, 0));
    }

    db::Database altra() const { return db::Database::openSeparate(archivio.stato.programma.PercorsoArchivio); }

    // The operator picks the booking in the list, opens the charge frame and picks room `n`.
    void scegli(F_PrenotazioniRistorante &f, const QString &nome, int n = 0)
    {
        const int riga = rigaDi(f.RigheArt, nome);
        ASSERT_GT(riga, 0);
        clicca(f.RigheArt, riga);
        if (!f.CheckAddebitaConto->isChecked())
            QTest::mouseClick(f.CheckAddebitaConto, Qt::LeftButton);
        ASSERT_FALSE(f.Frame5->isHidden());
        ASSERT_GT(f.AlberoPrenotazioni->topLevelItemCount(), n);
        QTreeWidgetItem *nodo = f.AlberoPrenotazioni->topLevelItem(n);
        QTest::mouseClick(f.AlberoPrenotazioni->viewport(), Qt::LeftButton, {}, f.AlberoPrenotazioni->visualItemRect(nodo).center());
        ASSERT_TRUE(f.Addebita->isEnabled());
    }
    void premi(QPushButton *tasto)
    {
        tasto->setFocus();
        QTest::keyClick(tasto, Qt::Key_Space);
        settle();
    }

    // The restaurant's charge lines: description, day, amount, room and room booking.
    QStringList linee() const
    {
        return archivio.righe(QStringLiteral("SELECT Descrizione, Data, Avere, NroCamera, IndicePrenotazioneAssociata FROM TabellaMovimenti"
                                             " WHERE TipoAccessorio = 'Ristorante' ORDER BY Indice"));
    }
    QString totale(std::int32_t p) const
    {
        return archivio.righe(QStringLiteral("SELECT Totale FROM TabellaPrenotazioni WHERE Indice = %1").arg(p)).value(0);
    }
    // The restaurant booking's charge fields: room booking, room, and whether it points at a line.
    QString addebito(std::int32_t r) const
    {
        return archivio
            .righe(QStringLiteral("SELECT IndicePrenotazioneDaAddebitare, NroCameraDaAddebitare, IndiceMovimentoCreato > 0"
                                  " FROM TabellaPrenotazioniRistorante WHERE Indice = %1")
                       .arg(r))
            .value(0);
    }

    std::int32_t camera = archivio.prenotazione(1, giorno(1, 12, 2026));
    std::int32_t cena = 0;
};

} // namespace vm::restaurant::test
