// The beach map's calendar of a place over bookings the booking form stored: the map double-clicked
// on a free place starts the booking, the form saves it, the map shows its days.
#include "beach/forms/PrenotazioneSpiaggiaFormTest.h"

#include "beach/forms/F_Spiaggia.h"
#include "beach/forms/MappaContext.h"
#include "beach/forms/MappaDisegno.h"
#include "beach/forms/MappaForms.h"

#include "ui/Colours.h"
#include "ui/DatePicker.h"

#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace vm::beach::test {

namespace {

using ui::Answer;

class CalendarioDallaScheda : public PrenotazioneSpiaggiaFormTest
{
protected:
    CalendarioDallaScheda()
    {
        archivio.stato.programma.CartellaImmaginiSpiaggia = archivio.dir.filePath(QStringLiteral("Immagini Spiaggia")) + u'/';
        QDir().mkpath(archivio.stato.programma.CartellaImmaginiSpiaggia);
        MappaForms::registerIn(mappa, comandi);
        PrenotazioneSpiaggiaForms::collega(ctx, mappa.consegna);
        mappa.VerificaPasswordAmministratore = [] { return true; };
        // Places 7 and 8 of the archive's umbrella in a small beach.
        const double colore = archivio.db().scalar(QStringLiteral("SELECT Colore FROM TabellaTipologieArticoliSpiaggia"
                                                                  " WHERE CodiceArticolo = '01'")).toDouble();
        for (const auto &[numero, x] : {std::pair{"7", 2}, {"8", 4}})
            archivio.riga(QStringLiteral("TabellaStrutturaSpiaggia"),
                          {{"CodiceArticolo", QStringLiteral("01")}, {"Numero", QString::fromLatin1(numero)}, {"ColoreArticolo", colore},
                           {"X", x}, {"Y", 2}});
        archivio.db().execute(QStringLiteral("UPDATE Configurazioni SET RigheSpiaggia = 6, ColonneSpiaggia = 8"));
        archivio.stato.configurazione.RigheSpiaggia = 6;
        archivio.stato.configurazione.ColonneSpiaggia = 8;
    }

    F_Spiaggia &mappaAperta()
    {
        EXPECT_TRUE(comandi.open(QStringLiteral("F_Spiaggia")));
        F_Spiaggia *f = forms.find<F_Spiaggia>();
        EXPECT_NE(f, nullptr);
        f->setWindowState(Qt::WindowNoState);
        f->resize(1024, 700);
        f->activateWindow();
        settle();
        return *f;
    }

    static QPoint posto(F_Spiaggia &m, const QString &numero, const shared::StatoGlobale &stato)
    {
        for (int i = 1; i <= m.Articolo->conta(); ++i)
            if (stato.varie.ElencoArticoliSpiaggia[std::size_t(i)][2] == numero)
                return m.Articolo->elemento(i).area.center();
        ADD_FAILURE() << "no place " << numero.toStdString();
        return {};
    }

    // The map's period chosen, the place double-clicked: the booking form opens on it and saves it.
    void prenota(F_Spiaggia &m, const QDate &dal, const QDate &al)
    {
        m.Dal->setDate(dal);
        m.Al->setDate(al);
        QTest::mouseDClick(m.Articolo, Qt::LeftButton, {}, posto(m, QStringLiteral("7"), archivio.stato));
        settle();
        F_PrenotazioneSpiaggia *f = forms.find<F_PrenotazioneSpiaggia>();
        ASSERT_NE(f, nullptr);
        f->activateWindow();
        dialogs.expectMessage(QStringLiteral("Attenzione non ci sono clienti associati alla prenotazione, continuare?")).answer(Answer::Yes);
        QTest::mouseClick(f->Registra, Qt::LeftButton);
        EXPECT_GT(f->Indice->currentText().toInt(), 0);
        QTest::mouseClick(f->Fine, Qt::LeftButton);
        settle();
    }

    MappaContext mappa{forms, dialogs, archivio.stato, errori, avvisi};
};

// One day booked shows red (&HFF), a period light red (&H8080FF), whatever the stored Giornaliero
// flag means (the booking form stores it true for a place of more than one day).
TEST_F(CalendarioDallaScheda, ADayIsRedAndAPeriodLightRed)
{
    F_Spiaggia &m = mappaAperta();
    prenota(m, QDate(2025, 7, 10), QDate(2025, 7, 10));
    prenota(m, QDate(2025, 7, 20), QDate(2025, 7, 25));
    ASSERT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM TabellaMovimentiSpiaggia WHERE Tipo = 'PrenotazioneArticolo'")), 2);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM TabellaMovimentiSpiaggia WHERE Dal = Al AND Giornaliero = 0")), 1);

    m.activateWindow();
    QTest::mouseClick(m.Articolo, Qt::LeftButton, {}, posto(m, QStringLiteral("7"), archivio.stato));
    ASSERT_TRUE(m.dettagli->isVisible());
    ASSERT_EQ(m.giorno[0]->text(), QStringLiteral("LUGLIO"));
    const auto colore = [&m](int giorno) { return m.giorno[giorno]->styleSheet(); };
    const QString rosso = vm::ui::Colours::backgroundStyle(MappaSpiaggia::Rosso);
    const QString rossoChiaro = vm::ui::Colours::backgroundStyle(MappaSpiaggia::RossoChiaro);
    EXPECT_TRUE(colore(10).startsWith(rosso)) << colore(10).toStdString();
    for (int d = 20; d <= 25; ++d)
        EXPECT_TRUE(colore(d).startsWith(rossoChiaro)) << d << " " << colore(d).toStdString();
    EXPECT_FALSE(colore(11).startsWith(rosso) || colore(11).startsWith(rossoChiaro));
}

} // namespace

} // namespace vm::beach::test
