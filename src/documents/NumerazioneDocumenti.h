#pragma once

#include "db/DateTime.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace vm::db {
class Database;
class Value;
} // namespace vm::db

namespace vm::shared {
class GestoreErrori;
struct StatoGlobale;
} // namespace vm::shared

namespace vm::documents {

// The numbering of documents: numbers run per calendar year (1 January to 31 December of the
// document's date) within the numbering group of the document's type. A group is the set of rows
// of TabellaDocumenti that share one Gruppo; a type stands in the group of the first row, by
// Indice, that names it, and a type in no row numbers by itself. Types and group names compare as
// the archive compares texts (letter case and trailing blanks do not count); the company suffix
// is part of the type. A document without a number never counts.
//
// The procedures only read: proposing a number reserves nothing, and the document save takes the
// number under the key of Testate. Each call opens the archive at PercorsoArchivio and reads the
// groups afresh; a failure goes to the shared error routine, and a step answered go on leaves
// the result the procedure starts from.
class NumerazioneDocumenti
{
public:
    NumerazioneDocumenti(const shared::StatoGlobale &stato, shared::GestoreErrori &errori);

    // The highest number of the year among the documents of the type's group; 0 when none. The
    // number to propose for a new document is this plus one.
    std::int32_t UltimoNumeroDocumento(const QString &tipo, const vm::DateTime &data) const;
    // "" when no other type of the group has a document with the number in the year; otherwise
    // the message that names the first such type, the date given and the number.
    QString EsisteNumeroNelGruppo(const QString &tipo, const vm::DateTime &data, std::int32_t numero) const;
    // The same on an archive the caller holds open (its read snapshot or its write).
    QString EsisteNumeroNelGruppo(const vm::db::Database &db, const QString &tipo, const vm::DateTime &data,
                                  std::int32_t numero) const;
    // The same, nothing when the reading failed (the error routine answered go on).
    std::optional<QString> NumeroNelGruppoLetto(const vm::db::Database &db, const QString &tipo, const vm::DateTime &data,
                                                std::int32_t numero) const;
    // The type of the document that carries the number in the year: the type given when it has
    // one itself, else the first type of its group (in row order) that has one, as the document
    // stores it; the type given when none has.
    QString TrovaTipoDocNumero(const QString &tipo, const vm::DateTime &data, std::int32_t numero) const;
    // The date of the document of the type, or else of another type of its group, that carries
    // the number in the year; the date given when there is none.
    vm::DateTime TrovaDataDocNumero(const QString &tipo, std::int32_t numero, const vm::DateTime &data) const;

    // The message of EsisteNumeroNelGruppo for the type found, the date asked about and the number.
    static QString messaggioNumeroEsistente(const QString &tipoTrovato, const vm::DateTime &data, std::int32_t numero);

private:
    // The Gruppo of the first row that names the type; nullopt when no row does.
    std::optional<vm::db::Value> gruppoDi(const vm::db::Database &db, const QString &tipo) const;
    // The types of the group's rows in row order; with `tranne`, without those equal to it.
    QStringList tipiDelGruppo(const vm::db::Database &db, const vm::db::Value &gruppo,
                              const std::optional<QString> &tranne = std::nullopt) const;
    // The highest number of the type in the year of `data`; 0 when none.
    std::int32_t massimo(const vm::db::Database &db, const QString &tipo, const vm::DateTime &data) const;
    // The type and date of a document of the type with the number in the year, when there is one.
    struct Trovato {
        QString tipo;
        vm::DateTime data;
    };
    std::optional<Trovato> documento(const vm::db::Database &db, const QString &tipo, const vm::DateTime &data,
                                     std::int32_t numero) const;

    const shared::StatoGlobale &m_stato;
    shared::GestoreErrori &m_errori;
};

} // namespace vm::documents
