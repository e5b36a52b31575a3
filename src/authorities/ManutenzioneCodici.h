#pragma once

#include <QString>

#include <functional>

namespace vm::db {
class Database;
}

namespace vm::authorities {

// The routines that rework the town list of the codes archive ArchivioCodici.mdb itself: the
// towns rebuilt from its table ComuniNew, their postal codes and prefixes filled from ListaComuni,
// and their names title-cased. Each is one write of the codes archive: the caller runs it in one
// transaction. Failures throw vm::db::DbError.
class ManutenzioneCodici
{
public:
    // A town's name as the lists of the codes archive give it: trimmed, and followed by
    // " (Val. fino al ", the trimmed end of validity and ")" when there is one.
    static QString nomeConValidita(const QString &nome, const QString &fineValidita);

    // Replaces the towns with the rows of ComuniNew (Codice, the name with its end of validity,
    // the trimmed province; no postal code or prefix).
    static void RicostruisciComuni(const vm::db::Database &codici);
    // Each town takes Cap and Prefisso of the first row of ListaComuni with its name, as stored or
    // without apostrophes; a town without one keeps its values.
    static void AggiornaCapPrefissi(const vm::db::Database &codici);

    // The name in title case: each word begins with a capital (a word begins after a blank or an
    // apostrophe), but the Italian prepositions and "e" inside a name stay small.
    static QString TitoloComune(const QString &nome);
    // Title-cases every town name; `contatore` is told the rows done after each row. A row with
    // no name is left as it is.
    static int TrasformaInMaiuscole(const vm::db::Database &codici, const std::function<void(int righe)> &contatore);
};

} // namespace vm::authorities
