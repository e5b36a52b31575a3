#include "shared/CancellazioneRecord.h"

#include "shared/GestoreErrori.h"
#include "shared/RegistrazioneRecord.h"

#include "db/Database.h"

namespace vm::shared {

namespace {

// The columns of a set of rows that an area works out by itself.
QStringList calcolateDi(const TabellaRecord &t)
{
    QStringList nomi;
    for (const ColonnaRecord &c : t.colonne())
        if (c.ruolo == RuoloColonna::Calcolata)
            nomi << c.nome;
    return nomi;
}

// How the record `caricato` stands now against what the form loaded: changed (a column the form
// owns or keeps, a row of any child table added or changed, those the form never showed included)
// or not. A row gone since counts only where `spariteContano`: a delete loses nothing by it, a
// bill does. What the areas work out (a total, a flag another window sets by itself) is no change.
std::optional<AltraPostazione::Stato> differenza(const vm::db::Database &db, const RecordDichiarato &record, std::int64_t chiave,
                                                 const RecordLetto &caricato, const RigaRecord &mostrata, bool spariteContano)
{
    const TabellaRecord &t = record.testata();
    const RecordLetto ora = caricato.rileggi(db);
    const RigheCaricate &prima = caricato.righeTestata();
    const RigheCaricate &adesso = ora.righeTestata();
    if (!prima.contiene(chiave) && adesso.contiene(chiave))
        return AltraPostazione::Stato::Modificata;
    if (spariteContano && prima.contiene(chiave) && !adesso.contiene(chiave))
        return AltraPostazione::Stato::Cancellata;
    if (prima.contiene(chiave) && adesso.contiene(chiave)) {
        const auto &colonne = t.colonne();
        for (int c = 0; c < int(colonne.size()); ++c) {
            const ColonnaRecord &col = colonne[size_t(c)];
            if (col.ruolo != RuoloColonna::Propria && col.ruolo != RuoloColonna::DalForm)
                continue; // a total follows its rows, which are compared
            if (prima.cambiata(adesso, chiave, col.nome)
                && !(mostrata.tabella() && TabellaRecord::stessoValore(adesso.valore(chiave, col.nome), mostrata.valore(c))))
                return AltraPostazione::Stato::Modificata;
        }
    }
    for (size_t ti = 0; ti < record.tabelleFiglie().size(); ++ti) {
        const RigheCaricate &righePrima = caricato.righeTabella(int(ti));
        const RigheCaricate &righeOra = ora.righeTabella(int(ti));
        if (!righePrima.aggiunte(righeOra).isEmpty())
            return AltraPostazione::Stato::Modificata;
        QStringList calcolate;
        for (size_t p = 0; p < record.parti().size(); ++p)
            if (record.tabellaDi(int(p)) == int(ti))
                calcolate << calcolateDi(record.parti()[p]);
        for (const std::int64_t k : righePrima.chiavi()) {
            const RigheCaricate::Stato stato = righePrima.stato(righeOra, k, calcolate);
            if (stato == RigheCaricate::Stato::Modificata || (spariteContano && stato == RigheCaricate::Stato::Cancellata))
                return AltraPostazione::Stato::Modificata;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<AltraPostazione::Stato> RegistrazioneRecord::confronta(const vm::db::Database &db, const RecordDichiarato &record,
                                                                     const RecordLetto &caricato)
{
    // A command handed no reading of a stored record has nothing to stand for: it bills nothing.
    if (!caricato.letto() || !caricato.trovato())
        return AltraPostazione::Stato::Modificata;
    return differenza(db, record, caricato.chiave(), caricato, RigaRecord(), true);
}

std::optional<AltraPostazione::Stato> RegistrazioneRecord::cancella(const vm::db::Database &db, const RecordDichiarato &record,
                                                                    std::int64_t chiave, const RecordLetto &caricato,
                                                                    const RigaRecord &mostrata, const Legami &legami)
{
    const TabellaRecord &t = record.testata();
    if (caricato.letto() && caricato.chiave() == chiave)
        if (const auto stato = differenza(db, record, chiave, caricato, mostrata, false))
            return stato;
    // Rows linked by columns of the header's go by the header as stored before it goes.
    bool perColonne = false;
    for (const RecordDichiarato::TabellaFiglia &f : record.tabelleFiglie())
        perColonne = perColonne || !f.legami.isEmpty();
    const RigheCaricate testata =
        perColonne ? RigheCaricate::leggi(db, {t.tabella(), t.chiave() + QStringLiteral(" = ?"), {chiave}, t.chiave()}) : RigheCaricate();
    if (legami)
        legami(db, chiave);
    db.execute(QStringLiteral("DELETE FROM ") + t.tabella() + QStringLiteral(" WHERE ") + t.chiave() + QStringLiteral(" = ?"), {chiave});
    for (size_t f = 0; f < record.tabelleFiglie().size(); ++f) {
        const auto [condizione, parametri] = record.condizioneFiglia(int(f), chiave, testata);
        db.execute(QStringLiteral("DELETE FROM ") + record.tabelleFiglie()[f].tabella + QStringLiteral(" WHERE ") + condizione, parametri);
    }
    return std::nullopt;
}

bool CancellaRecordCaricato(GestoreErrori &errori, const QString &percorso, const QString &seNonEseguita, const RecordDichiarato &record,
                            std::int64_t chiave, const RecordLetto &caricata, const RigaRecord &mostrata, const QString &nome,
                            const QString &colonnaNumero, std::optional<AltraPostazione::Conflitto> &conflitto,
                            const RegistrazioneRecord::Legami &legami)
{
    conflitto.reset();
    // Named as loaded (as shown, when it was not found).
    QString numero;
    if (caricata.trovato())
        numero = QString::number(caricata.testata()[colonnaNumero].toLong());
    else if (mostrata.tabella())
        numero = QString::number(mostrata[colonnaNumero].toLong());
    const bool fatto = errori.write(percorso, seNonEseguita, [&](const vm::db::Database &db) {
        conflitto.reset();
        if (const auto stato = RegistrazioneRecord::cancella(db, record, chiave, caricata, mostrata, legami))
            conflitto = AltraPostazione::Conflitto{{nome + numero}, *stato};
    });
    return fatto && !conflitto;
}

} // namespace vm::shared
