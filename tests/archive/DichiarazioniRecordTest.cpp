// Every record the areas declare for their saves, deletes and write-backs holds against the
// archive's table layouts: each table, key, link and column named is one the archive creates, and
// each column's kind is the kind the layout gives it.
#include "archive/TableCatalogue.h"

#include "authorities/TabelleCodici.h"
#include "beach/ArticoliSpiaggia.h"
#include "beach/AttrezzatureSpiaggia.h"
#include "beach/ClientiPrenotazioneSpiaggia.h"
#include "beach/ListinoSpiaggia.h"
#include "beach/PacchettiSpiaggia.h"
#include "beach/RecordPrenotazioneSpiaggia.h"
#include "beach/SettoriSpiaggia.h"
#include "beach/StrutturaSpiaggia.h"
#include "bookings/AccontiPrenotazione.h"
#include "bookings/CollegamentoRegistro.h"
#include "bookings/RecordPrenotazione.h"
#include "documents/GruppiDocumenti.h"
#include "documents/RecordDocumento.h"
#include "documents/TerminiPagamento.h"
#include "guests/Anagrafica.h"
#include "guests/ArchivioTourOperator.h"
#include "halls/ListinoSale.h"
#include "halls/RecordPrenotazioneSala.h"
#include "halls/TipologieSale.h"
#include "paytv/ElenchiSky.h"
#include "restaurant/RegistrazionePrenotazione.h"
#include "rooms/ListinoAccessori.h"
#include "rooms/ListinoCamere.h"
#include "rooms/StrutturaCamere.h"
#include "rooms/TipologieCamere.h"
#include "roomservice/Sveglie.h"
#include "settings/ArchivioUtenti.h"
#include "settings/Aziende.h"
#include "settings/SalvataggioConfigurazione.h"
#include "switchboard/CorrispondenzeCamere.h"
#include "switchboard/ImpostazioniCentralino.h"

#include "shared/RecordDichiarato.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using vm::db::FieldType;
using Acconti = vm::bookings::AccontiPrenotazione;
using vm::shared::TabellaRecord;
using vm::shared::TipoValore;

// One entry becomes one test case. It carries a function rather than the tables themselves, so the
// areas' declarations are only asked for when the test body runs.
struct Dichiarazione {
    // Becomes the last part of the test's name, so it has to be unique in the list and made of
    // letters, digits or underscores, as GoogleTest demands.
    const char *nome;
    // Returns plain pointers that own nothing; the declarations they point to must outlive the
    // test case.
    std::function<std::vector<const TabellaRecord *>()> tabelle;
};

// GoogleTest finds this function through the type's namespace and uses it to show the parameter.
// Without it, a failure would print the raw bytes of the struct.
void PrintTo(const Dichiarazione &d, std::ostream *os)
{
    *os << d.nome;
}

// Flattens a record made of several tables into one list, the head table first and then its parts,
// so a record with two parts gives three pointers. They point into the record passed in, which
// therefore has to stay alive; a temporary would leave them dangling.
std::vector<const TabellaRecord *> diRecord(const vm::shared::RecordDichiarato &r)
{
    std::vector<const TabellaRecord *> t{&r.testata()};
    for (const TabellaRecord &p : r.parti())
        t.push_back(&p);
    return t;
}

// Wraps a declaration of a single table in the list form the test expects. The same lifetime rule
// holds: it keeps the address of its argument, so only a declaration that lasts may be passed.
std::vector<const TabellaRecord *> riga(const TabellaRecord &t)
{
    return {&t};
}

// Decides whether a declared kind of value may live in a column of the given type. Two kinds
// accept more than one type: Testo fits both Text and Memo, and Intero fits both Long and Integer.
// Numero fits Double alone, so a Numero declared on a Long column fails.
bool stessoTipo(TipoValore tipo, FieldType campo)
{
    switch (tipo) {
    case TipoValore::Testo: return campo == FieldType::Text || campo == FieldType::Memo;
    case TipoValore::Intero: return campo == FieldType::Long || campo == FieldType::Integer;
    case TipoValore::Numero: return campo == FieldType::Double;
    case TipoValore::Data: return campo == FieldType::Date;
    case TipoValore::SiNo: return campo == FieldType::Boolean;
    case TipoValore::Binario: return campo == FieldType::LongBinary;
    }
    // Reached only by a value outside the listed kinds, which then counts as a mismatch.
    return false;
}

// Holds no state; it only gives the parametrised test its name and its parameter type.
class DichiarazioniRecord : public ::testing::TestWithParam<Dichiarazione>
{
};

// Checks in one direction only: what a declaration names must exist in the layout. Columns of the
// layout that no declaration mentions are not reported.
TEST_P(DichiarazioniRecord, EveryNameIsAColumnOfTheArchiveOfItsKind)
{
    // The list returned by the function lives until the loop ends, because the range-for keeps its
    // temporary.
    for (const TabellaRecord *t : GetParam().tabelle()) {
        const vm::archive::TableLayout *layout = vm::archive::TableCatalogue::find(t->tabella());
        // A table the catalogue does not know ends this case at once, as nothing can be looked up
        // without its layout; further tables of the same declaration are then not examined.
        ASSERT_NE(layout, nullptr) << t->tabella().toStdString();
        // Finds a column by name regardless of upper or lower case, so a declaration may be
        // spelled differently from the layout. It gives null when there is no such column, and
        // otherwise a pointer into the layout.
        const auto campo = [&](const QString &nome) -> const vm::db::FieldDef * {
            for (const vm::db::FieldDef &f : layout->fields)
                if (f.name.compare(nome, Qt::CaseInsensitive) == 0)
                    return &f;
            return nullptr;
        };
        // Prefix for the messages, so that a failure names both table and column.
        const QString dove = t->tabella() + QLatin1Char('.');
        // The key is required of every table, unlike the link below. A missing one is reported and
        // the checks go on.
        EXPECT_NE(campo(t->chiave()), nullptr) << (dove + t->chiave()).toStdString();
        // A table may have no single link column, which is shown by an empty name; looking that up
        // would fail without cause.
        if (!t->legame().isEmpty()) {
            EXPECT_NE(campo(t->legame()), nullptr) << (dove + t->legame()).toStdString();
        }
        // Further link columns, if there are any; an empty list passes without a check.
        for (const QString &colonna : t->legami())
            EXPECT_NE(campo(colonna), nullptr) << (dove + colonna).toStdString();
        // Each entry pairs a column with a value. Only the column is looked up; the value is not
        // compared with the column's type.
        for (const auto &[colonna, valore] : t->scelta())
            EXPECT_NE(campo(colonna), nullptr) << (dove + colonna).toStdString();
        for (const vm::shared::ColonnaRecord &c : t->colonne()) {
            const vm::db::FieldDef *f = campo(c.nome);
            // Has to be an ASSERT, since the next line reads the type through this pointer. The
            // first unknown column therefore hides any that follow in this case.
            ASSERT_NE(f, nullptr) << (dove + c.nome).toStdString();
            // Compares kinds only. The length of a text column is not looked at here.
            EXPECT_TRUE(stessoTipo(c.tipo, f->type)) << (dove + c.nome).toStdString();
        }
    }
}

// Replaces the running number GoogleTest would otherwise append, so a case can be picked by name,
// for example one ending in "/Sveglia".
std::string nomeDichiarazione(const ::testing::TestParamInfo<Dichiarazione> &d)
{
    return d.param.nome;
}

// Nothing collects the declarations by itself: one that is not entered in this list is not
// checked. Use diRecord for a record with a head and parts, riga for one table, and a written-out
// vector where an area has several separate tables.
INSTANTIATE_TEST_SUITE_P(
    Aree, DichiarazioniRecord,
    ::testing::Values(Dichiarazione{"PrenotazioneCamere", [] { return diRecord(vm::bookings::RecordPrenotazione::dichiarato()); }},
                      Dichiarazione{"SchedaOspite", [] { return std::vector{&vm::bookings::CollegamentoRegistro::scheda()}; }},
                      Dichiarazione{"PrenotazioneSala", [] { return diRecord(vm::halls::RecordPrenotazioneSala::dichiarato()); }},
                      Dichiarazione{"SchedaClienteSala", [] { return std::vector{&vm::halls::RecordPrenotazioneSala::scheda()}; }},
                      Dichiarazione{"PrenotazioneSpiaggia", [] { return diRecord(vm::beach::RecordPrenotazioneSpiaggia::dichiarato()); }},
                      Dichiarazione{"SchedaClienteSpiaggia", [] { return std::vector{&vm::beach::ClientiPrenotazioneSpiaggia::scheda()}; }},
                      Dichiarazione{"SchedaAnagrafica", [] { return riga(vm::guests::Anagrafica::scheda()); }},
                      Dichiarazione{"TourOperator", [] { return riga(vm::guests::ArchivioTourOperator::dichiarato()); }},
                      Dichiarazione{"TerminePagamento", [] { return riga(vm::documents::TerminiPagamento::dichiarato()); }},
                      Dichiarazione{"GruppoDocumenti", [] { return riga(vm::documents::GruppiDocumenti::dichiarato()); }},
                      Dichiarazione{"Azienda", [] { return riga(vm::settings::Aziende::dichiarata()); }},
                      Dichiarazione{"Configurazione", [] { return riga(vm::settings::SalvataggioConfigurazione::dichiarata()); }},
                      Dichiarazione{"Utente", [] { return riga(vm::settings::ArchivioUtenti::dichiarato()); }},
                      Dichiarazione{"Sveglia", [] { return riga(vm::roomservice::Sveglie::dichiarata()); }},
                      Dichiarazione{"ImpostazioniCentralino", [] { return riga(vm::switchboard::ImpostazioniCentralino::dichiarate()); }},
                      Dichiarazione{"CorrispondenzaCamera", [] { return riga(vm::switchboard::CorrispondenzeCamere::Tabella()); }},
                      Dichiarazione{"ElenchiSky",
                                    [] {
                                        using vm::paytv::ElenchiSky;
                                        // The vector's element type is deduced from these
                                        // addresses. It must come out as a pointer to const
                                        // TabellaRecord, because a vector of any other pointer
                                        // type would not convert to the function's result. One
                                        // mistake in any of the three tables fails the shared
                                        // case, and the message tells which.
                                        return std::vector{&ElenchiSky::dichiarata(ElenchiSky::Tabella::CheckIn),
                                                           &ElenchiSky::dichiarata(ElenchiSky::Tabella::CheckOut),
                                                           &ElenchiSky::dichiarata(ElenchiSky::Tabella::Camere)};
                                    }},
                      Dichiarazione{"TabelleCodici",
                                    [] {
                                        using vm::authorities::TabelleCodici;
                                        // The type is written out here because the vector starts
                                        // empty and gives nothing to deduce from.
                                        std::vector<const TabellaRecord *> codici;
                                        // The four code tables are named by hand, so a new value
                                        // of the enumeration has to be added here to be covered.
                                        for (const auto tabella : {TabelleCodici::Tabella::Comuni, TabelleCodici::Tabella::Stati,
                                                                   TabelleCodici::Tabella::TipoAlloggiato, TabelleCodici::Tabella::Documenti})
                                            codici.push_back(&TabelleCodici::dichiarata(tabella));
                                        return codici;
                                    }},
                      Dichiarazione{"PrenotazioneRistorante", [] { return riga(vm::restaurant::RegistrazionePrenotazione::dichiarata()); }},
                      Dichiarazione{"ListinoCamere",
                                    [] {
                                        using vm::rooms::ListinoCamere;
                                        using vm::rooms::TipoListino;
                                        // Both kinds of price list are asked for, since each has
                                        // its own declaration and could differ in table or
                                        // columns.
                                        return std::vector{&ListinoCamere::dichiarata(TipoListino::PrezzoACamera),
                                                           &ListinoCamere::dichiarata(TipoListino::PrezzoAPersona)};
                                    }},
                      Dichiarazione{"ListinoAccessori", [] { return riga(vm::rooms::ListinoAccessori::dichiarata()); }},
                      Dichiarazione{"ListinoSale",
                                    [] {
                                        // The hall prices and the meal prices are two declarations
                                        // of the same class, checked one after the other.
                                        return std::vector{&vm::halls::ListinoSale::dichiarata(), &vm::halls::ListinoSale::dichiarataPasti()};
                                    }},
                      Dichiarazione{"ListinoSpiaggia", [] { return riga(vm::beach::ListinoSpiaggia::dichiarata()); }},
                      Dichiarazione{"TipologieCamere", [] { return riga(vm::rooms::TipologieCamere::dichiarata()); }},
                      Dichiarazione{"TipologieSale", [] { return riga(vm::halls::TipologieSale::dichiarata()); }},
                      Dichiarazione{"SettoriSpiaggia", [] { return riga(vm::beach::SettoriSpiaggia::dichiarata()); }},
                      Dichiarazione{"AttrezzatureSpiaggia", [] { return riga(vm::beach::AttrezzatureSpiaggia::dichiarata()); }},
                      Dichiarazione{"ArticoliSpiaggia", [] { return riga(vm::beach::ArticoliSpiaggia::dichiarata()); }},
                      Dichiarazione{"PacchettiSpiaggia", [] { return riga(vm::beach::PacchettiSpiaggia::dichiarata()); }},
                      Dichiarazione{"StrutturaCamere", [] { return riga(vm::rooms::StrutturaCamere::dichiarata()); }},
                      Dichiarazione{"StrutturaSpiaggia",
                                    [] {
                                        using vm::beach::StrutturaSpiaggia;
                                        // Articles and sectors are two layers with a declaration
                                        // each; both must hold for the case to pass.
                                        return std::vector{&StrutturaSpiaggia::dichiarata(StrutturaSpiaggia::Strato::Articoli),
                                                           &StrutturaSpiaggia::dichiarata(StrutturaSpiaggia::Strato::Settori)};
                                    }},
                      Dichiarazione{"Documento", [] { return diRecord(vm::documents::RecordDocumento::dichiarato()); }},
                      Dichiarazione{"AccontoCamere", [] { return diRecord(Acconti::dichiarato(Acconti::Tipo::Camere)); }},
                      Dichiarazione{"AccontoSala", [] { return diRecord(Acconti::dichiarato(Acconti::Tipo::Sale)); }},
                      Dichiarazione{"AccontoSpiaggia", [] { return diRecord(Acconti::dichiarato(Acconti::Tipo::Spiaggia)); }}),
    nomeDichiarazione);

} // namespace
