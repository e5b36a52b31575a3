#include "authorities/TabellaLavoro.h"

namespace vm::authorities {

void TabellaLavoro::scrivi(const vm::db::Database &archivio, const QString &tabella, const QList<RigaLavoro> &righe,
                           const Avanzamento &avanzamento)
{
    // The table name is one of the program's own, never the operator's.
    archivio.usePrivateWorkTable(tabella);
    archivio.execute(QStringLiteral("DELETE FROM ") + tabella);
    vm::db::Recordset rs = archivio.openRecordset(QStringLiteral("SELECT * FROM ") + tabella + QStringLiteral(" WHERE 1 = 0"));
    for (qsizetype i = 0; i < righe.size(); ++i) {
        rs.addNew();
        for (const auto &[campo, valore] : righe[i])
            rs.setValue(campo, valore);
        rs.update();
        if (avanzamento)
            avanzamento(int(i + 1), int(righe.size()));
    }
}

} // namespace vm::authorities
