#include "switchboard/ElencoChiamate.h"

#include "switchboard/AddebitoChiamate.h"

#include "core/ItalianFormat.h"
#include "shared/Conversioni.h"
#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"

#include "db/Database.h"

namespace vm::switchboard {

ElencoChiamate::ElencoChiamate(const vm::shared::StatoGlobale &stato, vm::shared::GestoreErrori &errori)
    : m_stato(stato), m_errori(errori)
{
}

QList<QStringList> ElencoChiamate::Righe(const Filtro &filtro) const
{
    QString sql = QStringLiteral(
        "SELECT Indice, NroCamera, Tipo, Linea, NumeroTelefono, Data, Ora, Durata, Scatti, Importo, AddebitatoA, Centralino,"
        " Stato, IndiceMovimentoCentralino, IndicePrenotazioneAssociata FROM TabellaMovimentiCentralino WHERE Indice > 0");
    vm::db::Params parametri;
    if (const auto dal = shared::LeggiData(filtro.dal)) {
        sql += QStringLiteral(" AND Data >= ?");
        parametri.push_back(dal->dateOnly());
    }
    if (const auto al = shared::LeggiData(filtro.al)) {
        // The whole last day, whatever time a row may carry.
        sql += QStringLiteral(" AND Data < ?");
        parametri.push_back(al->dateOnly().addDays(1));
    }
    if (!filtro.camera.isEmpty()) {
        sql += QStringLiteral(" AND NroCamera = ?");
        parametri.push_back(filtro.camera);
    }
    if (filtro.stato != Stato::Tutti) {
        sql += QStringLiteral(" AND Stato = ?");
        parametri.push_back(QString::fromLatin1(filtro.stato == Stato::SoloAddebitati ? AddebitoChiamate::Addebitato
                                                                                      : AddebitoChiamate::NonAddebitato));
    }
    sql += QStringLiteral(" ORDER BY Data DESC, Ora DESC");

    QList<QStringList> righe;
    const auto db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return righe;
    m_errori.step([&] {
        righe.clear();
        vm::db::Recordset rs = db->openRecordset(sql, parametri);
        for (; !rs.eof(); rs.moveNext()) {
            QStringList riga;
            for (int c = 0; c < Colonne; ++c)
                riga << rs.value(c).toString();
            const vm::db::Value importo = rs.value(9);
            riga[9] = importo.isNull() ? QString() : core::ItalianFormat::formatNumber(importo.toDouble(), 2, false);
            righe << riga;
        }
    });
    return righe;
}

bool ElencoChiamate::Cancella(std::int32_t indice)
{
    return CancellaElenco({indice});
}

bool ElencoChiamate::CancellaElenco(const QList<std::int32_t> &indici)
{
    return m_errori.write(m_stato.programma.PercorsoArchivio, QStringLiteral("I movimenti non sono stati cancellati."),
                          [&](const vm::db::Database &db) {
                              for (const std::int32_t indice : indici)
                                  db.execute(QStringLiteral("DELETE FROM TabellaMovimentiCentralino WHERE Indice = ?"), {indice});
                          });
}

} // namespace vm::switchboard
