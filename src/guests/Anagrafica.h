#pragma once

#include "shared/RecordDichiarato.h"

#include "db/DateTime.h"
#include "db/Value.h"

#include <QString>

#include <optional>

namespace vm::db {
class Recordset;
}

namespace vm::guests {

// One guest or customer of the registry TabellaAnagrafiche as the guest record shows it: texts as
// typed (the two dates as their dd/mm/yyyy text), the sex and the three Italy/abroad pairs. A
// new record is the cleared form: male, resident of Italy, born in Italy, document issued in Italy.
struct Anagrafica {
    enum class Sesso { Nessuno, Maschio, Femmina };

    QString CodiceAnagrafica;
    QString RagSociale;
    QString Nome;
    QString Cognome;
    QString Indirizzo;
    QString Cap;
    QString Comune;
    QString Provincia;
    QString Piva;
    QString CodiceFiscale;
    QString Cellulare;
    QString Telefono;
    QString Fax;
    QString Email;
    QString Web;
    QString Note;
    QString TipoDocumento;
    QString NroDocumento;
    QString DataDocumento;
    QString DataNascita;
    QString LuogoNascita;
    QString Cittadinanza;
    QString Nazione;
    QString StatoDiNascita;
    QString LuogoDocumento;
    QString ProvinciaDiNascita;
    QString ResidenzaIstat;
    Sesso sesso = Sesso::Maschio;
    bool ResidenzaItaliana = true;
    bool ResidenzaEstera = false;
    bool NascitaItalia = true;
    bool NascitaEstero = false;
    bool DocumentoItalia = true;
    bool DocumentoEstero = false;

    // The record of the current row of a recordset over TabellaAnagrafiche: NULL texts read as
    // empty, dates as dd/mm/yyyy.
    static Anagrafica daRiga(const vm::db::Recordset &rs);
    // The registry card as it is declared once for every save and write-back of it: every field
    // but the key.
    static const vm::shared::TabellaRecord &scheda();
    // Every field but the key as the card's typed values; the sex as campoSesso gives it, a date
    // that the text does not denote as NULL.
    vm::shared::RigaRecord riga(std::int32_t indice = 0) const;
    // Writes every field but the key into the row being added or edited, as riga() holds them.
    void scriviInRiga(vm::db::Recordset &rs) const;

    // The company name the save gives a person typed without one: surname, a blank and first name,
    // or the one of the two that is filled.
    QString ragioneSocialeCalcolata() const;

    // The sex stored in MaschioFemmina: "maschio" in any case is male, NULL or blanks no sex,
    // anything else female.
    static Sesso sessoDaCampo(const vm::db::Value &valore);
    // "Maschio", "Femmina", or NULL for no sex, so that the police checks ask for it.
    static vm::db::Value campoSesso(Sesso sesso);
    // The date a date box's text denotes (its day only); nothing for a text that is no date, a
    // time alone included.
    static std::optional<vm::DateTime> dataDaTesto(const QString &testo);
};

} // namespace vm::guests
