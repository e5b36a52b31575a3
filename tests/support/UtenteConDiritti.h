#pragma once

// A user of the archive with exactly the rights named (their fields of TabellaUtenti at 1, every
// other flag clear), logged in as the login form logs a user in: the flags of the logged-in user
// are the ones the login reads back from the row.

#include "archive/LockRetry.h"
#include "archive/TableCatalogue.h"
#include "archive/TableProcedure.h"
#include "frontdesk/LoginUsers.h"
#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"

#include "db/Database.h"
#include "db/Recordset.h"

#include <QString>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vm::test {

// The rights of a user in a table of cases, named as the case's test is.
struct Diritti {
    const char *nome;
    std::vector<const char *> diritti;
};

inline std::string nomeDiritti(const ::testing::TestParamInfo<Diritti> &caso) { return caso.param.nome; }

inline void accediCon(shared::StatoGlobale &stato, shared::GestoreErrori &errori, const QString &nome,
                      const std::vector<const char *> &diritti)
{
    const QString &percorso = stato.programma.PercorsoArchivio;
    {
        const db::Database archivio = db::Database::open(percorso);
        if (!archivio.tableExists(QStringLiteral("TabellaUtenti")))
            archive::TableProcedure(archivio, archive::LockRetry(0, {}))
                .apply(*archive::TableCatalogue::find(QStringLiteral("TabellaUtenti")));
        db::Recordset utente = archivio.openRecordset(QStringLiteral("SELECT * FROM TabellaUtenti"));
        utente.addNew();
        utente.setValue(QStringLiteral("Utente"), nome);
        utente.setValue(QStringLiteral("Password"), QString());
        utente.setValue(QStringLiteral("NonAttivo"), 0);
        for (const char *diritto : diritti)
            utente.setValue(QString::fromLatin1(diritto), 1);
        utente.update();
    }
    ASSERT_EQ(frontdesk::LoginUsers(percorso, errori).Accedi(nome, QString(), stato), frontdesk::LoginUsers::Esito::Ok);
}

} // namespace vm::test
