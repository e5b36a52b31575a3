#pragma once

// Support of the switchboard's tests: the bookings tests' archive (a copy of the model archive with
// the shared state pointed at it, and its builder of bookings and room lines), the call records
// as the switchboard prints them, and the stored calls.

#include "bookings/BookingsTestArchive.h"

#include "switchboard/AddebitoChiamate.h"

#include <QString>
#include <QStringList>

namespace vm::switchboard::test {

using bookings::test::giorno;

// One call record: each field set into its columns (counted from 1), padded with blanks.
struct Record {
    QString numero = QStringLiteral("0001");
    QString interno = QStringLiteral("101");
    QString linea = QStringLiteral("01");
    QString durata = QStringLiteral("00:02:00");
    QString data = QStringLiteral("16/12/26");
    QString ora = QStringLiteral("14:00");
    QString telefono = QStringLiteral("0554321");
    QString scatti = QStringLiteral("    3");
    QString intero = QStringLiteral("       1"); // the switchboard's amount, whole part (70-77)
    QString decimali = QStringLiteral("250");   // and its decimals (79-81)

    QString testo() const
    {
        QString r(81, u' ');
        const auto metti = [&r](int prima, int ultima, const QString &valore) {
            r.replace(prima - 1, ultima - prima + 1, valore.leftJustified(ultima - prima + 1, u' ', true));
        };
        metti(1, 4, numero);
        metti(6, 10, interno);
        metti(12, 14, linea);
        metti(16, 23, durata);
        metti(25, 32, data);
        metti(34, 38, ora);
        metti(40, 58, telefono);
        metti(64, 68, scatti);
        metti(70, 77, intero);
        metti(79, 81, decimali);
        return r;
    }
    // As the line carries it: Windows-1252 with CR LF.
    QByteArray riga() const { return testo().toLatin1() + "\r\n"; }
};

class ArchivioCentralino : public bookings::test::ArchivioPrenotazioni
{
public:
    ArchivioCentralino() { stato.configurazione.CheckInDalleOre = vm::DateTime::fromTime(12, 0); }

    // A call as the import stores it, not yet tried for a charge unless a state is given.
    std::int32_t chiamata(const QString &camera, const vm::DateTime &data, const vm::DateTime &ora, double importo = 1,
                          const QString &statoChiamata = QString(), const QString &numero = QStringLiteral("1")) const
    {
        return riga(QStringLiteral("TabellaMovimentiCentralino"), {{"IndiceMovimentoCentralino", numero},
                                                                   {"NroCamera", camera},
                                                                   {"Tipo", QString()},
                                                                   {"Linea", QStringLiteral("01")},
                                                                   {"NumeroTelefono", QStringLiteral("0554321")},
                                                                   {"Data", data},
                                                                   {"Ora", ora},
                                                                   {"Durata", vm::DateTime::fromTime(0, 2, 0)},
                                                                   {"Scatti", 3.0},
                                                                   {"Importo", importo},
                                                                   {"AddebitatoA", QString()},
                                                                   {"Centralino", QString()},
                                                                   {"Stato", statoChiamata},
                                                                   {"IndicePrenotazioneAssociata", 0}});
    }

    // A field of a stored call.
    db::Value campo(std::int32_t chiamata, const char *nome) const
    {
        return db().scalar(QStringLiteral("SELECT %1 FROM TabellaMovimentiCentralino WHERE Indice = ?").arg(QString::fromLatin1(nome)),
                           {chiamata});
    }
    // The stored calls, in the order stored: "number|room|day|start|duration|amount|state".
    QStringList chiamate() const
    {
        return righe(QStringLiteral("SELECT IndiceMovimentoCentralino, NroCamera, Data, Ora, Durata, Importo, Stato"
                                    " FROM TabellaMovimentiCentralino ORDER BY Indice"));
    }
    // The telephone charges, in the order written: "booking|room|day|description|amount|vat".
    QStringList addebiti() const
    {
        return righe(QStringLiteral("SELECT IndicePrenotazioneAssociata, NroCamera, Data, Descrizione, Avere, Iva FROM TabellaMovimenti"
                                    " WHERE Tipo = 'Accessori' AND TipoAccessorio = 'Telefono' ORDER BY Indice"));
    }
};

} // namespace vm::switchboard::test
