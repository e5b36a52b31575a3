/*
 * Carries a person's record between a database row and the plain fields a form works with. daRiga
 * reads a row into the fields; riga turns them back into typed values on the columns listed by
 * scheda, and scriviInRiga copies those into a recordset. Dates are text in the fields and dates
 * or null in the row; the sex is an enum here and a word or null there. Both directions rely on
 * the small converters in this file, which must stay each other's counterpart.
 */
#include "guests/Anagrafica.h"

#include "db/Recordset.h"

namespace vm::guests {

namespace {

using vm::db::Value;

// An option pair as the form shows it: both flags set show the foreign option, neither the
// Italian one.
void coppia(bool &italia, bool &estero)
{
    // Only estero is looked at, so exactly one flag is set afterwards: (true, true) becomes
    // (false, true), (false, false) becomes (true, false), and a pair that already agrees is
    // unchanged.
    if (estero)
        italia = false;
    else
        italia = true;
}

Value data(const QString &testo)
{
    // Text that is no date gives a null value, so the column is emptied and no error is raised.
    const auto d = Anagrafica::dataDaTesto(testo);
    return d ? Value(*d) : Value();
}

QString testoData(const Value &v)
{
    // The null test comes first, so a missing date shows as empty text and is never converted.
    return v.isNull() ? QString() : v.toDate().toDateText();
}

} // namespace

Anagrafica Anagrafica::daRiga(const vm::db::Recordset &rs)
{
    auto t = [&rs](const char *campo) { return rs.value(QString::fromLatin1(campo)).toString(); };
    auto b = [&rs](const char *campo) { return rs.value(QString::fromLatin1(campo)).toBool(); };
    Anagrafica a;
    a.CodiceAnagrafica = t("CodiceAnagrafica");
    a.RagSociale = t("RagSociale");
    a.Nome = t("Nome");
    a.Cognome = t("Cognome");
    a.Indirizzo = t("Indirizzo");
    a.Cap = t("Cap");
    a.Comune = t("Comune");
    a.Provincia = t("Provincia");
    a.Piva = t("Piva");
    a.CodiceFiscale = t("CodiceFiscale");
    a.Cellulare = t("Cellulare");
    a.Telefono = t("Telefono");
    a.Fax = t("Fax");
    a.Email = t("Email");
    a.Web = t("Web");
    a.Note = t("Note");
    a.NroDocumento = t("NroDocumento");
    a.TipoDocumento = t("TipoDocumento");
    // Dates and the sex go through their own converters, as their fields do not hold the column's
    // plain text.
    a.DataDocumento = testoData(rs.value(QStringLiteral("DataDocumento")));
    a.DataNascita = testoData(rs.value(QStringLiteral("DataNascita")));
    a.LuogoNascita = t("LuogoNascita");
    a.Cittadinanza = t("Cittadinanza");
    a.Nazione = t("Nazione");
    a.StatoDiNascita = t("StatoDiNascita");
    a.sesso = sessoDaCampo(rs.value(QStringLiteral("MaschioFemmina")));
    a.LuogoDocumento = t("LuogoDocumento");
    a.ProvinciaDiNascita = t("ProvinciaDiNascita");
    a.ResidenzaItaliana = b("ResidenzaItaliana");
    a.ResidenzaIstat = t("ResidenzaIstat");
    a.ResidenzaEstera = b("ResidenzaEstera");
    a.NascitaItalia = b("NascitaItalia");
    a.NascitaEstero = b("NascitaEstero");
    a.DocumentoItalia = b("DocumentoItalia");
    a.DocumentoEstero = b("DocumentoEstero");
    // The pairs are settled once all six flags are read. The correction stays in the record, so
    // writing it back stores the settled pair even where the row held both flags or neither.
    coppia(a.ResidenzaItaliana, a.ResidenzaEstera);
    coppia(a.NascitaItalia, a.NascitaEstero);
    coppia(a.DocumentoItalia, a.DocumentoEstero);
    return a;
}

const vm::shared::TabellaRecord &Anagrafica::scheda()
{
    using vm::shared::TipoValore;
    // Built at the first call and shared by all later ones; the reference returned stays valid
    // until the program ends. The type given to each group has to suit the values riga() sets:
    // dates or null for Data, flags for SiNo.
    static const vm::shared::TabellaRecord t =
        vm::shared::TabellaRecord(QStringLiteral("TabellaAnagrafiche"))
            .proprie(TipoValore::Testo, {"CodiceAnagrafica", "RagSociale", "Nome", "Cognome", "Indirizzo", "Cap", "Comune", "Provincia",
                                         "Piva", "CodiceFiscale", "Cellulare", "Telefono", "Fax", "Email", "Web", "Note", "NroDocumento",
                                         "TipoDocumento"})
            .proprie(TipoValore::Data, {"DataDocumento"})
            .proprie(TipoValore::Testo, {"LuogoDocumento"})
            .proprie(TipoValore::Data, {"DataNascita"})
            .proprie(TipoValore::Testo, {"LuogoNascita", "ProvinciaDiNascita", "StatoDiNascita", "Cittadinanza", "Nazione",
                                         "ResidenzaIstat", "MaschioFemmina"})
            .proprie(TipoValore::SiNo, {"ResidenzaItaliana", "ResidenzaEstera", "NascitaItalia", "NascitaEstero", "DocumentoItalia",
                                        "DocumentoEstero"});
    return t;
}

vm::shared::RigaRecord Anagrafica::riga(std::int32_t indice) const
{
    vm::shared::RigaRecord r(scheda(), indice);
    // Values are set by column name, so the order here need not follow scheda(): TipoDocumento
    // comes before NroDocumento here and after it there. A new field needs an entry in scheda(),
    // in daRiga() and in this list.
    const auto set = [&r](const char *campo, const Value &v) { r.imposta(QString::fromLatin1(campo), v); };
    set("CodiceAnagrafica", CodiceAnagrafica);
    set("RagSociale", RagSociale);
    set("Nome", Nome);
    set("Cognome", Cognome);
    set("Indirizzo", Indirizzo);
    set("Cap", Cap);
    set("Comune", Comune);
    set("Provincia", Provincia);
    set("Piva", Piva);
    set("CodiceFiscale", CodiceFiscale);
    set("Cellulare", Cellulare);
    set("Telefono", Telefono);
    set("Fax", Fax);
    set("Email", Email);
    set("Web", Web);
    set("Note", Note);
    set("TipoDocumento", TipoDocumento);
    set("NroDocumento", NroDocumento);
    set("DataDocumento", data(DataDocumento));
    set("DataNascita", data(DataNascita));
    set("LuogoNascita", LuogoNascita);
    set("Cittadinanza", Cittadinanza);
    set("Nazione", Nazione);
    set("StatoDiNascita", StatoDiNascita);
    set("LuogoDocumento", LuogoDocumento);
    set("ProvinciaDiNascita", ProvinciaDiNascita);
    set("MaschioFemmina", campoSesso(sesso));
    set("NascitaItalia", NascitaItalia);
    set("NascitaEstero", NascitaEstero);
    set("DocumentoItalia", DocumentoItalia);
    set("DocumentoEstero", DocumentoEstero);
    set("ResidenzaItaliana", ResidenzaItaliana);
    set("ResidenzaIstat", ResidenzaIstat);
    set("ResidenzaEstera", ResidenzaEstera);
    return r;
}

void Anagrafica::scriviInRiga(vm::db::Recordset &rs) const
{
    const vm::shared::RigaRecord r = riga();
    // The same index serves the column's name and its value, which holds because riga() builds its
    // record on this same scheda(). Only values are set: putting the recordset into edit or add
    // mode beforehand and saving it afterwards is left to the caller.
    const auto &colonne = scheda().colonne();
    for (int c = 0; c < int(colonne.size()); ++c)
        rs.setValue(colonne[size_t(c)].nome, r.valore(c));
}

QString Anagrafica::ragioneSocialeCalcolata() const
{
    // The space is added only when both parts are there: "Rossi" and "Anna" give "Rossi Anna",
    // "Rossi" alone stays "Rossi", and two empty fields give an empty text. RagSociale itself is
    // not changed.
    if (!Cognome.isEmpty() && !Nome.isEmpty())
        return Cognome + u' ' + Nome;
    return Cognome.isEmpty() ? Nome : Cognome;
}

Anagrafica::Sesso Anagrafica::sessoDaCampo(const Value &valore)
{
    if (valore.isNull())
        return Sesso::Nessuno;
    // A column holding only blanks counts as not given, the same as null.
    const QString testo = valore.toString().trimmed();
    if (testo.isEmpty())
        return Sesso::Nessuno;
    // Case does not matter for "Maschio"; any other text that is not blank is read as Femmina.
    return testo.compare(QLatin1String("Maschio"), Qt::CaseInsensitive) == 0 ? Sesso::Maschio : Sesso::Femmina;
}

Value Anagrafica::campoSesso(Sesso sesso)
{
    // Writes just the words sessoDaCampo reads, so each of the three values survives a write and a
    // read. Nessuno falls out of the switch to the null value, not to an empty text.
    switch (sesso) {
    case Sesso::Maschio:
        return Value(QStringLiteral("Maschio"));
    case Sesso::Femmina:
        return Value(QStringLiteral("Femmina"));
    case Sesso::Nessuno:
        break;
    }
    return Value();
}

std::optional<vm::DateTime> Anagrafica::dataDaTesto(const QString &testo)
{
    const auto d = vm::DateTime::parse(testo.trimmed());
    // A parsed value whose day number is 0 is treated as no date at all, like text that cannot be
    // parsed.
    if (!d || d->dayNumber() == 0)
        return std::nullopt;
    // A time typed along with the date is cut off, so the date columns written through data() hold
    // whole days.
    return d->dateOnly();
}

} // namespace vm::guests
