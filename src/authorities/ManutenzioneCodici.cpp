/*
 * Rewrites the rows of TabellaCodiciComuni one at a time through editable recordsets. A rebuild
 * drops every town together with its Cap and PrefissoTelefonico, so the filling from ListaComuni
 * has to run after it, not before. Nothing here opens a transaction: a throw halfway leaves the
 * earlier rows changed unless the caller rolls back.
 */
#include "authorities/ManutenzioneCodici.h"

#include "shared/Conversioni.h"

#include "db/Database.h"

namespace vm::authorities {

namespace {

// Tested in this order, each over its own length: a match leaves the letter small.
const char *const kParticelle[] = {"di ",  "a ",    "al ",   "da ",   "in ",  "con ", "su ",   "per ", "tra ",
                                   "fra ", "nei ",  "nel ",  "della ", "dall'", "sull'", "dal ", "del ", "dei ",
                                   "e ",   "all'", "degli ", "d'",    "dell'", "delle ", "sul "};

} // namespace

// An end of validity made only of blanks counts as none. " Alfa " with " 1950 " gives "Alfa (Val.
// fino al 1950)"; with "  " it gives "Alfa".
QString ManutenzioneCodici::nomeConValidita(const QString &nome, const QString &fineValidita)
{
    const QString fine = fineValidita.trimmed();
    if (fine.isEmpty())
        return nome.trimmed();
    return nome.trimmed() + QStringLiteral(" (Val. fino al ") + fine + u')';
}

void ManutenzioneCodici::RicostruisciComuni(const vm::db::Database &codici)
{
    codici.execute(QStringLiteral("DELETE FROM TabellaCodiciComuni"));
    // The table has just been emptied, so this recordset starts without rows and serves only to
    // append.
    vm::db::Recordset comuni = codici.openRecordset(QStringLiteral("SELECT * FROM TabellaCodiciComuni WHERE Indice = -1"));
    for (vm::db::Recordset rs = codici.openRecordset(QStringLiteral("SELECT Codice, Descrizione, DATAFINEVAL, Provincia FROM ComuniNew"));
         !rs.eof(); rs.moveNext()) {
        comuni.addNew();
        comuni.setValue(QStringLiteral("Codice"), rs.value(0));
        comuni.setValue(QStringLiteral("Comune"), nomeConValidita(rs.value(1).toString(), rs.value(2).toString()));
        comuni.setValue(QStringLiteral("Provincia"), rs.value(3).toString().trimmed());
        comuni.update();
    }
}

void ManutenzioneCodici::AggiornaCapPrefissi(const vm::db::Database &codici)
{
    vm::db::Recordset comuni = codici.openRecordset(QStringLiteral("SELECT * FROM TabellaCodiciComuni WHERE Indice > 0"));
    for (; !comuni.eof(); comuni.moveNext()) {
        const QString nome = comuni.value(QStringLiteral("Comune")).toString();
        // Both spellings go into one query, so a town stored with an apostrophe is also found
        // where the list writes it without.
        const vm::db::Recordset lista = codici.openRecordset(
            QStringLiteral("SELECT Cap, Prefisso FROM ListaComuni WHERE Comune = ? OR Comune = ?"), {nome, shared::TogliApici(nome)});
        if (lista.eof())
            continue;
        comuni.edit();
        comuni.setValue(QStringLiteral("Cap"), lista.value(0));
        comuni.setValue(QStringLiteral("PrefissoTelefonico"), lista.value(1));
        comuni.update();
    }
}

// Everything after the first letter is made small, then the start of each later word is raised
// unless a particle begins there. "CASTELLO DELL'ACQUA" becomes "Castello dell'acqua": "dell'"
// matches at 9 and stays small, nothing matches at 14, and the result is "Castello dell'Acqua".
QString ManutenzioneCodici::TitoloComune(const QString &nome)
{
    if (nome.isEmpty())
        return nome;
    QString t = nome.left(1).toUpper() + nome.mid(1).toLower();
    // Starting at 1 leaves the first word out of the particle test, so a name that opens with "La"
    // or "Di" keeps its capital.
    for (qsizetype i = 1; i < t.size(); ++i) {
        if (t[i - 1] != u' ' && t[i - 1] != u'\'')
            continue;
        bool particella = false;
        for (const char *p : kParticelle) {
            // The closing blank or apostrophe is part of the match: "di " does not hold back
            // "Dino".
            const QString parte = QString::fromLatin1(p);
            if (t.mid(i, parte.size()).toLower() == parte) {
                particella = true;
                break;
            }
        }
        if (!particella)
            t.replace(i, 1, t.mid(i, 1).toUpper());
    }
    return t;
}

int ManutenzioneCodici::TrasformaInMaiuscole(const vm::db::Database &codici, const std::function<void(int)> &contatore)
{
    int righe = 0;
    for (vm::db::Recordset rs = codici.openRecordset(QStringLiteral("SELECT * FROM TabellaCodiciComuni")); !rs.eof(); rs.moveNext()) {
        const vm::db::Value nome = rs.value(QStringLiteral("Comune"));
        if (!nome.isNull() && !nome.toString().isEmpty()) {
            rs.edit();
            rs.setValue(QStringLiteral("Comune"), TitoloComune(nome.toString()));
            rs.update();
        }
        // Rows without a name are counted too, so the last number told to `contatore` equals the
        // result.
        ++righe;
        if (contatore)
            contatore(righe);
    }
    return righe;
}

} // namespace vm::authorities
