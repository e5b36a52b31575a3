// The lodging roles: the fields each requires, the police completeness rules, and the heads and
// members of a booking's guest list.
#include "bookings/MappaAnagrafiche.h"
#include "bookings/RigheAnagrafiche.h"
#include "bookings/RuoliAlloggiato.h"

#include <gtest/gtest.h>

#include <functional>

namespace vm::bookings::test {

namespace {

using M = MappaAnagrafiche;
using Ruoli = RuoliAlloggiato;
using CampoRuolo = Ruoli::Campo;

// Each case pairs a role and a birth in or outside Italy with the exact set of fields the role
// must demand, or with nullopt where the text is not a role at all. The expected sets are put
// together from three blocks, so a row shows at a glance which blocks apply.
TEST(RuoliAlloggiato, EachRoleRequiresItsFields)
{
    struct Caso {
        const char *ruolo;
        bool nascitaItalia;
        std::optional<QList<CampoRuolo>> attesi;
    };
    // Asked of the single guest and of both kinds of head; the two member roles go without it.
    const QList<CampoRuolo> documento = {CampoRuolo::TipoDocumento, CampoRuolo::NroDocumento, CampoRuolo::LuogoDocumento};
    const QList<CampoRuolo> nascita = {CampoRuolo::DataNascita, CampoRuolo::StatoDiNascita, CampoRuolo::Cittadinanza};
    // Joins the set only when the birth was in Italy: the family head born abroad is expected
    // without it, the family member born in Italy with it.
    const QList<CampoRuolo> luogo = {CampoRuolo::LuogoNascita, CampoRuolo::ProvinciaDiNascita};
    const Caso casi[] = {
        {"OSPITE SINGOLO", true, nascita + luogo + documento},
        {"CAPOFAMIGLIA", false, nascita + documento},
        {"CAPOGRUPPO", true, nascita + luogo + documento},
        {"FAMILIARE", true, nascita + luogo},
        {"MEMBRO GRUPPO", false, nascita},
        {"", true, std::nullopt},
        {"Ospite Singolo", true, std::nullopt}, // roles are exact texts
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.ruolo);
        auto campi = Ruoli::obbligatori(QString::fromUtf8(c.ruolo), c.nascitaItalia);
        // Stops the test before an expectation of nullopt could be dereferenced below; the cases
        // after a mismatch here are not run.
        ASSERT_EQ(campi.has_value(), c.attesi.has_value());
        if (!campi)
            continue;
        // The order of the fields is no part of the rule, so both sides are sorted before
        // comparing. A field returned twice would still fail, as sorting keeps duplicates.
        std::sort(campi->begin(), campi->end());
        QList<CampoRuolo> attesi = *c.attesi;
        std::sort(attesi.begin(), attesi.end());
        EXPECT_EQ(*campi, attesi);
    }
    // The ordering key is a text: a head gets "1" and so sorts before a member with "2". A line
    // without a role is ranked with the members.
    EXPECT_EQ(Ruoli::ordinamento(QStringLiteral("CAPOGRUPPO")), QStringLiteral("1"));
    EXPECT_EQ(Ruoli::ordinamento(QStringLiteral("MEMBRO GRUPPO")), QStringLiteral("2"));
    EXPECT_EQ(Ruoli::ordinamento(QString()), QStringLiteral("2"));
}

// The starting panel of the completeness cases: a member's entry that is already complete, so that
// a verdict of false comes from what the case changed.
Ruoli::Pannello familiare()
{
    Ruoli::Pannello p;
    p.tipoDiAlloggiato = QStringLiteral("FAMILIARE");
    p.dataArrivo = QStringLiteral("01/08/2025");
    p.cognome = QStringLiteral("Rossi");
    p.nome = QStringLiteral("Luca");
    // True says that a sex was chosen, not which one; clearing it makes the entry incomplete.
    p.sesso = true;
    p.dataNascita = QStringLiteral("01/02/2010");
    // A birth abroad keeps town and province of birth, both left empty here, out of the
    // requirements.
    p.statoDiNascita = QStringLiteral("FRANCIA");
    p.cittadinanza = QStringLiteral("ITALIA");
    return p;
}

TEST(RuoliAlloggiato, TheCompletenessRulesOfEachRole)
{
    struct Caso {
        const char *nome;
        std::function<void(Ruoli::Pannello &)> cambia;
        bool completo;
    };
    const auto singolo = [](Ruoli::Pannello &p) { p.tipoDiAlloggiato = QStringLiteral("OSPITE SINGOLO"); };
    // The residence is set abroad as well, so that a single guest with a document needs no town or
    // province of residence.
    const auto documento = [](Ruoli::Pannello &p) {
        p.nazione = QStringLiteral("FRANCIA");
        p.tipoDocumento = QStringLiteral("PASSAPORTO ORDINARIO");
        p.nroDocumento = QStringLiteral("X123");
        p.luogoDocumento = QStringLiteral("FRANCIA");
    };
    // The changes call the two lambdas above by reference, so they must run while those are in
    // scope. The lower-case "italia" is expected to fail without a town just as "ITALIA" would.
    // The last case empties the panel: without a role nothing is demanded, and it counts as
    // complete.
    const Caso casi[] = {
        {"a member needs no document", [](Ruoli::Pannello &) {}, true},
        {"a single guest does", singolo, false},
        {"a single guest with a document", [&](Ruoli::Pannello &p) { singolo(p), documento(p); }, true},
        {"no sex", [](Ruoli::Pannello &p) { p.sesso = false; }, false},
        {"arrival no date", [](Ruoli::Pannello &p) { p.dataArrivo = QStringLiteral("domani"); }, false},
        {"born in Italy without a town",
         [](Ruoli::Pannello &p) { p.statoDiNascita = QStringLiteral("italia"); }, false},
        {"born in Italy with town and province",
         [](Ruoli::Pannello &p) {
             // Same country as in the case before, but with both place fields filled, which is
             // what turns the verdict to true.
             p.statoDiNascita = QStringLiteral("ITALIA");
             p.luogoNascita = QStringLiteral("ROMA");
             p.provinciaDiNascita = QStringLiteral("RM");
         },
         true},
        {"living in Italy without a town",
         [&](Ruoli::Pannello &p) { singolo(p), documento(p), p.nazione = QStringLiteral("Italia"); }, false},
        {"living in Italy with town and province",
         [&](Ruoli::Pannello &p) {
             // The country must be assigned after the document lambda, which sets it to FRANCIA;
             // the comma operator keeps that order.
             singolo(p), documento(p), p.nazione = QStringLiteral("ITALIA");
             p.citta = QStringLiteral("ROMA");
             p.provincia = QStringLiteral("RM");
         },
         true},
        {"no role at all", [](Ruoli::Pannello &p) { p = Ruoli::Pannello(); }, true},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        // A fresh panel for each case, so no change leaks into the next one.
        Ruoli::Pannello p = familiare();
        c.cambia(p);
        EXPECT_EQ(Ruoli::regole(p), c.completo);
    }
}

// A guest list of lines "role|name|head|arrival".
RigheAnagrafiche lista(std::initializer_list<const char *> righe)
{
    RigheAnagrafiche g;
    for (const char *r : righe) {
        // Empty parts are kept by the split, so "CAPOGRUPPO|Gita|Gita|" still gives four parts,
        // the last one empty. A line needs all three bars, or the indexing below runs past the
        // end.
        const QStringList parti = QString::fromUtf8(r).split(u'|');
        // Creates all the columns as empty cells first, which lets the four below be set by index.
        QStringList riga(M::Colonne);
        riga[M::TipoDiAlloggiato] = parti[0];
        riga[M::RagSociale] = parti[1];
        riga[M::CapoGruppoFamiglia] = parti[2];
        riga[M::DataArrivo] = parti[3];
        g.righe().aggiungi(riga);
    }
    return g;
}

TEST(RuoliAlloggiato, AMemberNeedsAHeadOfItsKindArrivingTheSameDay)
{
    // One family head per situation, arriving on 31/07 or without a date, one group head on 01/08,
    // and a single guest who arrives on 01/08 but heads nobody.
    const RigheAnagrafiche g = lista({"CAPOFAMIGLIA|Rossi Anna|Rossi Anna|31/07/2025", "CAPOGRUPPO|Gita Scolastica|Gita Scolastica|01/08/2025",
                                      "CAPOFAMIGLIA|Verdi Ugo|Verdi Ugo|", "OSPITE SINGOLO|Neri Ada|Neri Ada|01/08/2025"});
    const QString primoAgosto = QStringLiteral("01/08/2025");
    // A family head a day earlier and a group head on the day do not serve a family member.
    EXPECT_FALSE(Ruoli::capoPresente(g, QStringLiteral("FAMILIARE"), primoAgosto));
    // The same role as above is served once the day is that of Rossi Anna.
    EXPECT_TRUE(Ruoli::capoPresente(g, QStringLiteral("FAMILIARE"), QStringLiteral("31/07/2025")));
    // Arrivals are compared as dates and not as texts: "1/8/25" finds the head stored with
    // "01/08/2025".
    EXPECT_TRUE(Ruoli::capoPresente(g, QStringLiteral("MEMBRO GRUPPO"), QStringLiteral("1/8/25")));
    // An arrival that is no date matches no head, nor does a head without one.
    EXPECT_FALSE(Ruoli::capoPresente(g, QStringLiteral("MEMBRO GRUPPO"), QString()));
    // The kind of head is right and the member's date is valid, so only the head's missing arrival
    // can cause the refusal.
    EXPECT_FALSE(Ruoli::capoPresente(lista({"CAPOGRUPPO|Gita|Gita|"}), QStringLiteral("MEMBRO GRUPPO"), primoAgosto));
    // A single guest has no kind of head to look for, so the answer is false even with a group
    // head and a single guest on that day.
    EXPECT_FALSE(Ruoli::capoPresente(g, QStringLiteral("OSPITE SINGOLO"), primoAgosto));
    // The text names both the member's role and the kind of head it lacks; a role that needs no
    // head gets an empty text.
    EXPECT_EQ(Ruoli::messaggioCapoMancante(QStringLiteral("FAMILIARE")),
              QStringLiteral("Attenzione, impossibile inserire un FAMILIARE in quanto non esiste nessun CAPOFAMIGLIA con la stessa data "
                             "di arrivo nella prenotazione!"));
    EXPECT_EQ(Ruoli::messaggioCapoMancante(QStringLiteral("CAPOGRUPPO")), QString());

    // Every head of the kind is offered, whatever its arrival.
    EXPECT_EQ(Ruoli::capi(g, QStringLiteral("FAMILIARE")), (QStringList{"Rossi Anna", "Verdi Ugo"}));
    EXPECT_EQ(Ruoli::capi(g, QStringLiteral("MEMBRO GRUPPO")), QStringList{"Gita Scolastica"});
    // A role that belongs under no head is offered none, although the list holds three.
    EXPECT_TRUE(Ruoli::capi(g, QStringLiteral("OSPITE SINGOLO")).isEmpty());
}

TEST(RuoliAlloggiato, AHeadWithMembersIsToldApart)
{
    // Rossi Anna is named as head by two members. Verdi Ugo is named only by his own line, which
    // must not count as a member of his.
    const RigheAnagrafiche g = lista({"CAPOFAMIGLIA|Rossi Anna|Rossi Anna|", "FAMILIARE|Rossi Luca|Rossi Anna|",
                                      "FAMILIARE|Rossi Eva|Rossi Anna|", "CAPOFAMIGLIA|Verdi Ugo|Verdi Ugo|"});
    const QString anna = QStringLiteral("Rossi Anna");
    EXPECT_TRUE(Ruoli::membriAssociati(g, QStringLiteral("CAPOFAMIGLIA"), anna));
    EXPECT_TRUE(Ruoli::membriAssociati(g, QStringLiteral("CAPOGRUPPO"), anna)); // the role now chosen counts
    // The name alone is not enough: Anna's two members are ignored when the role asked about is
    // not that of a head.
    EXPECT_FALSE(Ruoli::membriAssociati(g, QStringLiteral("OSPITE SINGOLO"), anna));
    EXPECT_FALSE(Ruoli::membriAssociati(g, QStringLiteral("CAPOFAMIGLIA"), QStringLiteral("Verdi Ugo")));
}

} // namespace

} // namespace vm::bookings::test
