#include "authorities/TabellaLavoro.h"

#include <QStringList>

#include <vector>

namespace vm::authorities {

void TabellaLavoro::scrivi(const vm::db::Database &archivio, const QString &tabella, const QList<RigaLavoro> &righe,
                           const Avanzamento &avanzamento)
{
    // The table name is one of the program's own, never the operator's.
    archivio.usePrivateWorkTable(tabella);
    archivio.execute(QStringLiteral("DELETE FROM ") + tabella);
    // Each row added as a recordset's new row adds it, through the statement the connection keeps
    // for its fields.
    QStringList campi;
    std::vector<vm::db::Value> valori;
    for (qsizetype i = 0; i < righe.size(); ++i) {
        campi.clear();
        valori.clear();
        for (const auto &[campo, valore] : righe[i]) {
            campi << campo;
            valori.push_back(valore);
        }
        archivio.insertRow(tabella, campi, valori);
        if (avanzamento)
            avanzamento(int(i + 1), int(righe.size()));
    }
}

} // namespace vm::authorities
