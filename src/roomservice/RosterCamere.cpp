/*
 * Keeps the housekeeping roster in step with the room plan and lets a room's group be changed
 * without overwriting another workstation's change. The refresh loads the plan first, then either
 * fills an empty roster or deactivates its rows and revives the matching ones. For group changes,
 * righe can hand out the rows as read, and the checked cambiaGruppo compares them with what is
 * stored before calling the plain one. The refresh and the reset take several statements, so a
 * failure halfway without a transaction would leave the roster partly updated.
 */
#include "roomservice/RosterCamere.h"

#include "db/Database.h"

namespace vm::roomservice {

namespace {

// Raw database values, so that a null in the plan reaches the roster as a null.
struct CameraPianta {
    vm::db::Value piano;
    vm::db::Value numero;
    vm::db::Value tipologia;
};

QList<CameraPianta> piantaCamere(const vm::db::Database &archivio)
{
    QList<CameraPianta> camere;
    vm::db::Recordset rs = archivio.openRecordset(
        QStringLiteral("SELECT NroPiano, NroCamera, CodiceTipologia FROM TabellaStrutturaCamere WHERE Indice > 0 ORDER BY Indice"));
    for (; !rs.eof(); rs.moveNext())
        camere.append({rs.value(0), rs.value(1), rs.value(2)});
    return camere;
}

void aggiungi(const vm::db::Database &archivio, const CameraPianta &camera)
{
    // This recordset serves to add a row, not to read one. Indice is not set below, so numbering
    // is left to the database.
    vm::db::Recordset rs = archivio.openRecordset(QStringLiteral("SELECT * FROM TabellaGestioneCamere WHERE Indice = -1"));
    rs.addNew();
    rs.setValue(QStringLiteral("NroPiano"), camera.piano);
    rs.setValue(QStringLiteral("NroCamera"), camera.numero);
    rs.setValue(QStringLiteral("CodiceTipologia"), camera.tipologia);
    rs.setValue(QStringLiteral("Gruppo"), QString());
    rs.setValue(QStringLiteral("Attivo"), 1);
    rs.update();
}

} // namespace

void RosterCamere::aggiorna(const vm::db::Database &archivio)
{
    const QList<CameraPianta> camere = piantaCamere(archivio);
    // Tested before any write, since the two branches treat a repeated room number differently.
    const bool vuoto = archivio.scalar(QStringLiteral("SELECT count(*) FROM TabellaGestioneCamere WHERE Indice > 0")).toLong() == 0;
    if (vuoto) {
        for (const CameraPianta &camera : camere)
            aggiungi(archivio, camera);
        return;
    }
    // Must run before the loop: rooms missing from the plan are simply those the loop never
    // switches on again.
    archivio.execute(QStringLiteral("UPDATE TabellaGestioneCamere SET Attivo = 0 WHERE Indice > 0"));
    for (const CameraPianta &camera : camere) {
        // Only the first row of a number is revived. If the first fill made two rows for a room 12
        // held twice, the next refresh updates the lower Indice twice, the later plan entry
        // prevailing, and leaves the other row inactive.
        const vm::db::Value prima = archivio.scalar(
            QStringLiteral("SELECT Indice FROM TabellaGestioneCamere WHERE NroCamera = ? ORDER BY Indice LIMIT 1"), {camera.numero});
        if (prima.isNull())
            aggiungi(archivio, camera);
        else
            archivio.execute(QStringLiteral("UPDATE TabellaGestioneCamere SET NroPiano = ?, NroCamera = ?, CodiceTipologia = ?, "
                                            "Attivo = 1 WHERE Indice = ?"),
                             {camera.piano, camera.numero, camera.tipologia, prima});
    }
}

void RosterCamere::ripristina(const vm::db::Database &archivio)
{
    // Emptying the roster first makes aggiorna take its filling branch, where groups start empty.
    archivio.execute(QStringLiteral("DELETE FROM TabellaGestioneCamere WHERE Indice > 0"));
    aggiorna(archivio);
}

bool RosterCamere::cambiaGruppo(const vm::db::Database &archivio, std::int32_t indice, const QString &gruppo)
{
    vm::db::Recordset rs = archivio.openRecordset(QStringLiteral("SELECT * FROM TabellaGestioneCamere WHERE Indice = ?"), {indice});
    if (rs.eof())
        return false;
    rs.edit();
    rs.setValue(QStringLiteral("Gruppo"), gruppo);
    rs.update();
    return true;
}

std::optional<shared::AltraPostazione::Scontro> RosterCamere::cambiaGruppo(const vm::db::Database &archivio,
                                                                          const shared::RigheCaricate &lette, std::int32_t indice,
                                                                          const QString &gruppo)
{
    // A row not in the list's reading is read now, so the comparison below has a fresh starting
    // point.
    const shared::RigheCaricate riga =
        lette.contiene(indice) ? lette.riga(indice)
                               : shared::RigheCaricate::leggi(archivio, {QStringLiteral("TabellaGestioneCamere"), QStringLiteral("Indice = ?"),
                                                                         {indice}});
    const shared::RigheCaricate ora = riga.rileggi(archivio);
    const shared::AltraPostazione::Record nome{
        QStringLiteral("il gruppo della camera ") + riga.valore(indice, QStringLiteral("NroCamera")).toString(), false};
    // A deleted row is reported first, as there is no stored group left to compare.
    if (!ora.contiene(indice))
        return shared::AltraPostazione::Scontro{{nome, shared::AltraPostazione::Stato::Cancellata}, ora};
    // Only the group is compared, so a refresh elsewhere that changed the floor or type does not
    // block the write.
    if (riga.cambiata(ora, indice, QStringLiteral("Gruppo")))
        return shared::AltraPostazione::Scontro{{nome, shared::AltraPostazione::Stato::Modificata}, ora};
    cambiaGruppo(archivio, indice, gruppo);
    return std::nullopt;
}

QList<QStringList> RosterCamere::righe(const vm::db::Database &archivio, shared::RigheCaricate *lette)
{
    QList<QStringList> elenco;
    // Both readings use this one condition, so each row listed is also in the reading kept for
    // comparison.
    const QString condizione = QStringLiteral("Indice > 0 AND Attivo = 1");
    // What the list shows is what the group's write compares with: one moment for both.
    const vm::db::ReadSnapshot insieme(archivio);
    if (lette)
        *lette = shared::RigheCaricate::leggi(archivio, {QStringLiteral("TabellaGestioneCamere"), condizione, {}});
    vm::db::Recordset rs = archivio.openRecordset(
        QStringLiteral("SELECT Indice, NroPiano, NroCamera, CodiceTipologia, Gruppo, Attivo FROM TabellaGestioneCamere WHERE ") + condizione
        + QStringLiteral(" ORDER BY val(NroCamera), Indice"));
    for (; !rs.eof(); rs.moveNext()) {
        QStringList riga;
        // The loop relies on the SELECT naming its columns in the order of Colonna, with Colonne
        // as their count.
        for (int c = 0; c < Colonne; ++c)
            riga << rs.value(c).toString();
        elenco.append(riga);
    }
    return elenco;
}

QStringList RosterCamere::gruppi(const vm::db::Database &archivio)
{
    // The condition drops null groups as well as empty ones, because a comparison with null is not
    // true in SQL.
    return archivio.columnTexts(
        QStringLiteral("SELECT Gruppo FROM TabellaGestioneCamere WHERE Gruppo <> '' GROUP BY Gruppo ORDER BY Gruppo DESC"));
}

} // namespace vm::roomservice
