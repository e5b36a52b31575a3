#pragma once

// The police export form's tests: the codes its guests are written with, the folder the files go
// to, the form opened from its command, and a seeded guest row changed field by field.

#include "authorities/forms/AuthoritiesFormTest.h"

#include "authorities/forms/F_InvioTelematico.h"

#include <QDir>

namespace vm::authorities::test {

class InvioTelematicoFormTest : public AuthoritiesFormTest
{
protected:
    InvioTelematicoFormTest()
    {
        archivio.tipiAlloggiato();
        archivio.comune("H501", "ROMA", "RM");
        archivio.comune("418078108", "ROSSANO (Val. fino al 31/03/2018)", "CS");
        archivio.statoEstero("100000100", "ITALIA");
        archivio.statoEstero("100000216", "GERMANIA");
        archivio.documento("IDENT", "CARTA DI IDENTITA'");
        archivio.documento("PASOR", "PASSAPORTO ORDINARIO");
        QDir(archivio.dir.path()).mkdir(QStringLiteral("uscita"));
        cartella = archivio.dir.filePath(QStringLiteral("uscita"));
    }

    F_InvioTelematico &apri()
    {
        comandi.value(QStringLiteral("F_InvioTelematico"))();
        settle();
        auto *f = forms.find<F_InvioTelematico>();
        EXPECT_NE(f, nullptr);
        f->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(f));
        return *f;
    }
    // The fields of a guest row set to `altri`, over what it was added with.
    void cambiaOspite(std::int32_t indice, Campi altri) const
    {
        vm::db::Recordset rs =
            archivio.db.openRecordset(QStringLiteral("SELECT * FROM TabellaAnagraficheAssociatePrenotazioni WHERE Indice = ?"), {indice});
        rs.edit();
        for (const auto &[campo, valore] : altri)
            rs.setValue(QString::fromLatin1(campo), valore);
        rs.update();
    }

    QString cartella;
};

} // namespace vm::authorities::test
