/*
 * Converts guest rows between grid cells and database values through one table whose position is
 * the column number. The entry gives the field name for the select list and the kind by which
 * valore converts a cell for storing. testo goes the other way and looks only at the kind of the
 * stored value, not at the column.
 */
#include "bookings/MappaAnagrafiche.h"

#include "bookings/CampiScheda.h"

#include "shared/Conversioni.h"

#include "db/TextRules.h"

#include <QStringList>

namespace vm::bookings {

namespace {

using T = MappaAnagrafiche::Tipo;

} // namespace

const std::array<MappaAnagrafiche::Campo, MappaAnagrafiche::Colonne> &MappaAnagrafiche::campi()
{
    // The order must match the column constants of the header: Email is entry 50 here and 50
    // there. A field inserted in the middle without renumbering them would send every later cell
    // to the wrong field. An entry missing at the end would leave a null nome, which elencoCampi
    // dereferences.
    static const std::array<Campo, Colonne> mappa = {{
        {"Indice", T::NonScritto},
        {"IndicePrenotazioneAssociata", T::NonScritto},
        {"DataArrivo", T::Data},
        {"DataPartenza", T::Data},
        {"NroArrivo", T::Numero},
        {"CodiceAnagrafica", T::Testo},
        {"RagSociale", T::Testo},
        {"Nome", T::Testo},
        {"Cognome", T::Testo},
        {"Indirizzo", T::Testo},
        {"Cap", T::Testo},
        {"Comune", T::Testo},
        {"Provincia", T::Testo},
        {"Piva", T::Testo},
        {"CodiceFiscale", T::Testo},
        {"Cellulare", T::Testo},
        {"Telefono", T::Testo},
        {"Fax", T::Testo},
        {"NoteCliente", T::Testo},
        {"TipoDocumento", T::Testo},
        {"NroDocumento", T::Testo},
        {"DataDocumento", T::Data},
        {"IndiceCliente", T::Numero},
        {"NroCameraCliente", T::Testo},
        {"LuogoNascita", T::Testo},
        {"DataNascita", T::Data},
        {"Cittadinanza", T::Testo},
        {"ClienteIntestatario", T::Numero},
        {"TipoTrattamento", T::Testo},
        {"Nazione", T::Testo},
        {"PrezzoTrattamento", T::Importo},
        {"TotalePrezzoTrattamento", T::Importo},
        {"IndiceRiga", T::PosizioneRiga},
        {"TipoDiAlloggiato", T::Testo},
        {"StatoDiNascita", T::Testo},
        {"LuogoDocumento", T::Testo},
        {"ProvinciaDiNascita", T::Testo},
        {"MaschioFemmina", T::Testo},
        {"Arrivato", T::Numero},
        {"StatoInvioTelematico", T::Testo},
        {"NascitaItalia", T::Flag},
        {"NascitaEstero", T::Flag},
        {"DocumentoItalia", T::Flag},
        {"DocumentoEstero", T::Flag},
        {"ResidenzaItaliana", T::Flag},
        {"ResidenzaEstera", T::Flag},
        {"CodiceTipoDiAlloggiato", T::Testo},
        {"CapoGruppoFamiglia", T::Testo},
        {"OrdinamentoTipoAlloggiato", T::Numero},
        {"ResidenzaIstat", T::Testo},
        {"Email", T::Testo, 200},
        {"Web", T::Testo, 200},
        {"CamereOccupate", T::Numero},
        {"TipoTurismo", T::Testo, 100},
        {"MezzoDiTrasporto", T::Testo, 100},
        {"", T::NonScritto},
    }};
    return mappa;
}

vm::db::Value MappaAnagrafiche::valore(int colonna, const QString &cella, int riga)
{
    // at() throws std::out_of_range for a column outside 0 to 55; a negative one becomes a huge
    // size_t and throws as well.
    const Campo &campo = campi().at(size_t(colonna));
    switch (campo.tipo) {
    case T::NonScritto: return {};
    // An Email cell of 250 characters is stored as its first 200; a taglio of 0 keeps the text
    // whole.
    case T::Testo: return campo.taglio > 0 ? cella.left(campo.taglio) : cella;
    case T::Data: {
        const auto giorno = CampiScheda::data(cella);
        return giorno ? vm::db::Value(*giorno) : vm::db::Value();
    }
    case T::Numero: return CampiScheda::numero(cella);
    case T::Importo: return CampiScheda::importo(cella);
    // An empty cell is stored as false without asking TestoVero.
    case T::Flag: return !cella.isEmpty() && shared::TestoVero(cella);
    // Taking the grid row rather than the cell renumbers the guests in the order they now stand,
    // even when the cell still holds an older position.
    case T::PosizioneRiga: return riga;
    }
    return {};
}

QString MappaAnagrafiche::testo(const vm::db::Value &valore)
{
    if (valore.kind() == vm::db::Value::Kind::Date)
        return valore.toDate().toDateText();
    return valore.toString();
}

QString MappaAnagrafiche::elencoCampi()
{
    QStringList nomi;
    // The key columns are listed too, though valore never writes them. With only the last column
    // dropped, the 55 names keep their places, so a field's position in the result equals its grid
    // column.
    for (const Campo &c : campi())
        if (c.nome[0])
            nomi << QString::fromLatin1(c.nome);
    return nomi.join(QStringLiteral(", "));
}

} // namespace vm::bookings
