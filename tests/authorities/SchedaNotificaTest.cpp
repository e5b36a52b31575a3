#include "authorities/AuthoritiesTestArchive.h"

#include "authorities/CodiciPolizia.h"
#include "authorities/SchedaNotifica.h"

#include "shared/Lookups.h"

#include "support/CaseNames.h"

#include <functional>

using namespace vm::authorities;
using vm::authorities::test::AuthoritiesTestArchive;

namespace {

// The code tables of the cases, and a complete head of family born in Italy.
class SchedaNotificaTest : public ::testing::Test
{
protected:
    SchedaNotificaTest()
    {
        archivio.tipiAlloggiato();
        archivio.comune("H501", "ROMA", "RM");
        archivio.comune("C352", "CASTRO", "BG");
        archivio.comune("C353", "CASTRO", "LE");
        archivio.statoEstero("100000100", "ITALIA");
        archivio.statoEstero("100000216", "GERMANIA");
        archivio.documento("IDENT", "CARTA DI IDENTITA'");
    }

    static SchedaOspite capo()
    {
        SchedaOspite o;
        o.TipoDiAlloggiato = QStringLiteral("CAPOFAMIGLIA");
        o.Cognome = QStringLiteral("Rossi");
        o.Nome = QStringLiteral("Mario");
        o.DataArrivo = QStringLiteral("01/08/2024");
        o.DataPartenza = QStringLiteral("04/08/2024");
        o.MaschioFemmina = QStringLiteral("Maschio");
        o.DataNascita = QStringLiteral("15/03/1970");
        o.LuogoNascita = QStringLiteral("Castro");
        o.ProvinciaDiNascita = QStringLiteral("LE");
        o.StatoDiNascita = QStringLiteral("ITALIA");
        o.Cittadinanza = QStringLiteral("ITALIA");
        o.Comune = QStringLiteral("ROMA");
        o.Provincia = QStringLiteral("RM");
        o.Nazione = QStringLiteral("ITALIA");
        o.TipoDocumento = QStringLiteral("CARTA DI IDENTITA'");
        o.NroDocumento = QStringLiteral("AX1234567");
        o.LuogoDocumento = QStringLiteral("ROMA");
        o.NascitaItalia = true;
        o.DocumentoItalia = true;
        o.ResidenzaItaliana = true;
        return o;
    }

    QString record(const SchedaOspite &o) const
    {
        CodiciPolizia codici;
        SchedaNotifica::leggiCodici(codici, archivio.db, {o});
        const QString r = SchedaNotifica::PreparaRecordSchedaNotifica(o, codici);
        EXPECT_EQ(r.size(), SchedaNotifica::Lunghezza);
        return r;
    }
    // The list's check of the row, with the codes of its descriptions, for a file of the day of
    // the arrival unless `giornoFile` says otherwise.
    QString controllo(const SchedaOspite &o, const char *giornoFile = "01/08/2024") const
    {
        CodiciPolizia codici;
        SchedaNotifica::leggiCodici(codici, archivio.db, {o});
        return SchedaNotifica::ControllaCorrettezzaRiga(o, codici, *vm::DateTime::parse(QString::fromLatin1(giornoFile)));
    }
    // Positions counted from 1, both included.
    static QString pos(const QString &r, int da, int a) { return r.mid(da - 1, a - da + 1); }

    AuthoritiesTestArchive archivio;
};

TEST_F(SchedaNotificaTest, AHeadsRecordHasEveryFieldInItsPlace)
{
    const QString r = record(capo());
    EXPECT_EQ(pos(r, 1, 2), "17");
    EXPECT_EQ(pos(r, 3, 12), "01/08/2024");
    EXPECT_EQ(pos(r, 13, 14), "03");
    EXPECT_EQ(pos(r, 15, 64), QStringLiteral("Rossi").leftJustified(50));
    EXPECT_EQ(pos(r, 65, 94), QStringLiteral("Mario").leftJustified(30));
    EXPECT_EQ(pos(r, 95, 95), "1");
    EXPECT_EQ(pos(r, 96, 105), "15/03/1970");
    EXPECT_EQ(pos(r, 106, 114), "C353     ") << "the town of its name in the province of birth";
    EXPECT_EQ(pos(r, 115, 116), "LE");
    EXPECT_EQ(pos(r, 117, 125), "100000100");
    EXPECT_EQ(pos(r, 126, 134), "100000100");
    EXPECT_EQ(pos(r, 135, 139), "IDENT");
    EXPECT_EQ(pos(r, 140, 159), QStringLiteral("AX1234567").leftJustified(20));
    EXPECT_EQ(pos(r, 160, 168), "H501     ");
}

TEST_F(SchedaNotificaTest, MembersBornAbroadAndGuestsWithoutFlagsOrCode)
{
    SchedaOspite membro = capo();
    membro.TipoDiAlloggiato = QStringLiteral("FAMILIARE");
    EXPECT_EQ(record(membro).right(34), QString(34, u' ')) << "a member's document is not sent, whatever the row holds";
    EXPECT_EQ(record(membro).left(2), "19");

    SchedaOspite estero = capo();
    estero.NascitaItalia = false;
    estero.NascitaEstero = true;
    estero.StatoDiNascita = QStringLiteral("Germania");
    const QString r = record(estero);
    EXPECT_EQ(pos(r, 106, 116), QString(11, u' '));
    EXPECT_EQ(pos(r, 117, 125), "100000216");

    SchedaOspite senzaFlag = capo();
    senzaFlag.NascitaItalia = false;
    EXPECT_EQ(pos(record(senzaFlag), 106, 116), "C353     LE") << "neither flag: born in Italy";

    SchedaOspite documentoEstero = capo();
    documentoEstero.DocumentoEstero = true;
    documentoEstero.DocumentoItalia = false;
    documentoEstero.LuogoDocumento = QStringLiteral("GERMANIA");
    EXPECT_EQ(pos(record(documentoEstero), 160, 168), "100000216");

    SchedaOspite sconosciuto = capo();
    sconosciuto.TipoDiAlloggiato = QStringLiteral("OSPITE VIP");
    const QString s = record(sconosciuto);
    EXPECT_EQ(pos(s, 1, 2), "  ");
    EXPECT_EQ(pos(s, 135, 139), "IDENT") << "a type without code is written as a head";
}

TEST_F(SchedaNotificaTest, NamesAreCutAndPaddedOnTheWindows1252Text)
{
    SchedaOspite o = capo();
    o.Cognome = QString(55, u'A') + QStringLiteral("BCDEF");
    o.Nome = QStringLiteral("Ugo");
    const QString r = record(o);
    EXPECT_EQ(pos(r, 15, 64), QString(50, u'A'));
    EXPECT_EQ(pos(r, 65, 94), QStringLiteral("Ugo") + QString(27, u' '));
    o.Cognome = QStringLiteral("D'Angelò Łukasz");
    EXPECT_EQ(pos(record(o), 15, 29), QStringLiteral("D'Angelò Lukasz")) << "a letter outside Windows-1252 keeps its place";
}

struct Soggiorno {
    const char *arrivo;
    const char *partenza;
    const char *giorni;
};

class GiorniPermanenzaTest : public ::testing::TestWithParam<Soggiorno>
{
};

TEST_P(GiorniPermanenzaTest, DaysOfStay)
{
    EXPECT_EQ(SchedaNotifica::GiorniPermanenza(QString::fromLatin1(GetParam().arrivo), QString::fromLatin1(GetParam().partenza)),
              QString::fromLatin1(GetParam().giorni));
}

INSTANTIATE_TEST_SUITE_P(Casi, GiorniPermanenzaTest,
                         ::testing::Values(Soggiorno{"01/08/2024", "16/09/2024", "30"}, Soggiorno{"01/08/2024", "01/08/2024", "00"},
                                           Soggiorno{"01/08/2024", "", "00"}, Soggiorno{"01/08/2024", "04/08/2024", "03"},
                                           Soggiorno{"01/08/2024", "31/08/2024", "30"}, Soggiorno{"10/08/2024", "01/08/2024", "00"}),
                         [](const auto &caso) { return vm::test::caseName(QString::fromLatin1(caso.param.arrivo) + u'_' + QString::fromLatin1(caso.param.partenza)); });

TEST_F(SchedaNotificaTest, TheCheckNamesTheFirstItemMissing)
{
    SchedaOspite o = capo();
    o.Cognome.clear();
    o.Nome.clear();
    o.DataNascita.clear();
    EXPECT_EQ(controllo(o), "Cognome");
    o = capo();
    o.TipoDiAlloggiato = QStringLiteral("FAMILIARE");
    o.TipoDocumento.clear();
    o.NroDocumento.clear();
    o.LuogoDocumento.clear();
    o.Nazione.clear();
    EXPECT_EQ(controllo(o), QString()) << "a complete member needs no document";
    o = capo();
    o.NroDocumento.clear();
    EXPECT_EQ(controllo(o), "Numero Documento");
    o = capo();
    o.Cognome = QStringLiteral(" ");
    o.DataArrivo = QStringLiteral("32/08/2024");
    EXPECT_EQ(controllo(o), "Data Arrivo") << "blanks are no empty text";
}

TEST_F(SchedaNotificaTest, CodesAnswerAsTheSharedLookupOverTheSameRows)
{
    archivio.comune("X999", "roma ", "RM"); // a second row of the same name, later
    archivio.comune("", "VUOTO", "VV");
    archivio.comune("V001", "VUOTO", "VV");
    const vm::shared::Lookups lookups(archivio.stato, archivio.errori, archivio.avvisi);
    const struct {
        const char *nome, *tipo, *provincia;
    } casi[] = {{"Roma", "Comune", ""},    {"ROMA  ", "Comune", "RM"}, {"CASTRO", "Comune", ""},        {"castro", "Comune", "le"},
                {"CASTRO", "Comune", "XX"}, {"VUOTO", "Comune", "VV"}, {"germania", "Stato", ""},       {"GERMANÌA", "Stato", ""},
                {"", "Stato", ""},          {"CAPOGRUPPO", "Tipo Alloggiato", ""}, {"carta di identita'", "Documento", ""}, {"ROMA", "Città", ""}};
    CodiciPolizia codici;
    for (const auto &c : casi)
        codici.leggi(archivio.db, QString::fromUtf8(c.tipo), {QString::fromUtf8(c.nome)});
    for (const auto &c : casi) {
        const QString nome = QString::fromUtf8(c.nome), tipo = QString::fromUtf8(c.tipo), provincia = QString::fromUtf8(c.provincia);
        EXPECT_EQ(codici.TrovaCodice(nome, tipo, provincia), lookups.TrovaCodice(nome, tipo, provincia)) << c.nome << " " << c.tipo;
    }
    EXPECT_EQ(codici.TrovaCodice(QStringLiteral("castro"), QStringLiteral("Comune"), QStringLiteral("le")), "C353");
}

} // namespace

namespace {

// A control character in a text of the record (pasted, or brought by an import) is written as a
// blank, so that the guest's record stays one line of 168 characters; the check names the field.
TEST_F(SchedaNotificaTest, ControlCharactersAreBlanksAndTheCheckNamesTheirField)
{
    const struct {
        QString SchedaOspite::*campo;
        QString valore;
        int da, a; // the field's positions
        const char *scritto;
        const char *voce;
    } casi[] = {
        {&SchedaOspite::Cognome, QStringLiteral("Ros\r\nsi"), 15, 64, "Ros  si", "Cognome con caratteri non validi"},
        {&SchedaOspite::Cognome, QStringLiteral("Ros\nsi"), 15, 64, "Ros si", "Cognome con caratteri non validi"},
        {&SchedaOspite::Nome, QStringLiteral("Ma") + QChar(0) + QStringLiteral("rio"), 65, 94, "Ma rio", "Nome con caratteri non validi"},
        {&SchedaOspite::Nome, QStringLiteral("Ma\trio"), 65, 94, "Ma rio", "Nome con caratteri non validi"},
        {&SchedaOspite::NroDocumento, QStringLiteral("AX12\r34"), 140, 159, "AX12 34", "Numero Documento con caratteri non validi"},
        {&SchedaOspite::ProvinciaDiNascita, QStringLiteral("L\x7f"), 115, 116, "L ", "Provincia di Nascita con caratteri non validi"},
        // A C1 control that a mis-decoded "ÁLVAREZ" leaves: a blank, never the undefined byte 0x81.
        {&SchedaOspite::Cognome, QStringLiteral("\u00c3\u0081LVAREZ"), 15, 64, "\xc3 LVAREZ", "Cognome con caratteri non validi"},
        {&SchedaOspite::NroDocumento, QStringLiteral("AX\u009d12"), 140, 159, "AX 12", "Numero Documento con caratteri non validi"},
        // Letters Windows-1252 cannot hold would be "?": the operator types the document's Latin spelling.
        {&SchedaOspite::Nome, QStringLiteral("ИВАН"), 65, 94, "????", "Nome con caratteri non validi"},
        {&SchedaOspite::Cognome, QStringLiteral("Rossi \U0001F600"), 15, 64, "Rossi ?", "Cognome con caratteri non validi"},
    };
    for (const auto &c : casi) {
        SchedaOspite o = capo();
        o.*c.campo = c.valore;
        const QString r = record(o);
        for (const QChar ch : r)
            ASSERT_GE(ch.unicode(), 0x20) << c.voce;
        EXPECT_EQ(pos(r, c.da, c.a).trimmed(), QString::fromLatin1(c.scritto).trimmed()) << c.voce;
        EXPECT_EQ(controllo(o), QString::fromLatin1(c.voce));
    }
    // A letter with a plain form is the file's own rule ("Ł" written "L"): no error.
    SchedaOspite polacco = capo();
    polacco.Cognome = QStringLiteral("Łukasiewicz");
    polacco.Nome = QStringLiteral("Jose\u0301"); // "José" with a combining accent
    EXPECT_EQ(pos(record(polacco), 15, 64).trimmed(), QStringLiteral("Lukasiewicz"));
    EXPECT_EQ(pos(record(polacco), 65, 94).trimmed(), QStringLiteral("José"));
    EXPECT_EQ(controllo(polacco), QString());
    // A member's document is not written: what it holds is not checked.
    SchedaOspite membro = capo();
    membro.TipoDiAlloggiato = QStringLiteral("FAMILIARE");
    membro.NroDocumento = QStringLiteral("A\nB");
    EXPECT_EQ(controllo(membro), QString());
    // An item missing is named first.
    SchedaOspite vuoto = capo();
    vuoto.Cognome = QStringLiteral("\n");
    vuoto.Nome.clear();
    EXPECT_EQ(controllo(vuoto), QStringLiteral("Nome"));
}

// What the police portal refuses of a record the check names, never "Nessun Errore": a field
// written as stored that starts with a blank (fields are left-aligned), a state of birth the
// born-in-Italy option contradicts (the record gives a town and a province of birth exactly for
// one born in Italy, and neither option set is born in Italy), a birth before 1900 or after the
// arrival, an arrival the file's day cannot carry (the portal takes that day's arrivals and the
// day before's).
TEST_F(SchedaNotificaTest, WhatThePortalRefusesIsNamed)
{
    const auto con = [](const std::function<void(SchedaOspite &)> &cambia) {
        SchedaOspite o = capo();
        cambia(o);
        return o;
    };
    const auto estero = [](SchedaOspite &o) {
        o.NascitaItalia = false;
        o.NascitaEstero = true;
        o.LuogoNascita.clear();
        o.ProvinciaDiNascita.clear();
    };
    const struct {
        const char *caso;
        SchedaOspite ospite;
        const char *voce; // "" for a complete row
    } casi[] = {
        {"surname pasted with a blank", con([](SchedaOspite &o) { o.Cognome = QStringLiteral(" Leone"); }), "Cognome con spazio iniziale"},
        {"first name of blanks", con([](SchedaOspite &o) { o.Nome = QStringLiteral("   "); }), "Nome con spazio iniziale"},
        {"no-break space", con([](SchedaOspite &o) { o.Nome = QStringLiteral(" Anna"); }), "Nome con spazio iniziale"},
        {"document number", con([](SchedaOspite &o) { o.NroDocumento = QStringLiteral(" AX1"); }), "Numero Documento con spazio iniziale"},
        {"province of birth", con([](SchedaOspite &o) { o.ProvinciaDiNascita = QStringLiteral(" L"); }),
         "Provincia di Nascita con spazio iniziale"},
        {"a blank at the end is padding", con([](SchedaOspite &o) { o.Cognome = QStringLiteral("Leone "); }), ""},
        {"a member's document is not written",
         con([](SchedaOspite &o) {
             o.TipoDiAlloggiato = QStringLiteral("FAMILIARE");
             o.NroDocumento = QStringLiteral(" AX1");
         }),
         ""},
        {"born in Italy, state changed after", con([](SchedaOspite &o) { o.StatoDiNascita = QStringLiteral("GERMANIA"); }),
         "Stato di Nascita diverso da ITALIA per Nato/a in Italia"},
        {"neither option is born in Italy", con([](SchedaOspite &o) {
             o.NascitaItalia = false;
             o.StatoDiNascita = QStringLiteral("GERMANIA");
         }),
         "Stato di Nascita diverso da ITALIA per Nato/a in Italia"},
        {"born abroad in ITALIA", con(estero), "Stato di Nascita ITALIA per Nato/a all'estero"},
        {"born abroad in Italia", con([&](SchedaOspite &o) {
             estero(o);
             o.StatoDiNascita = QStringLiteral("Italia ");
         }),
         "Stato di Nascita ITALIA per Nato/a all'estero"},
        {"born abroad", con([&](SchedaOspite &o) {
             estero(o);
             o.StatoDiNascita = QStringLiteral("GERMANIA");
         }),
         ""},
        {"a year mistyped", con([](SchedaOspite &o) { o.DataNascita = QStringLiteral("18/08/2030"); }),
         "Data di Nascita successiva alla Data Arrivo"},
        {"born the day after the arrival", con([](SchedaOspite &o) { o.DataNascita = QStringLiteral("02/08/2024"); }),
         "Data di Nascita successiva alla Data Arrivo"},
        {"born on the arrival day", con([](SchedaOspite &o) { o.DataNascita = QStringLiteral("01/08/2024"); }), ""},
        // A card of an older save kept a four-digit year below 100 ("0080" typed for 1980).
        {"a year below 100", con([](SchedaOspite &o) { o.DataNascita = QStringLiteral("01/01/0080"); }),
         "Data di Nascita anteriore al 1900"},
        {"born in 1899", con([](SchedaOspite &o) { o.DataNascita = QStringLiteral("31/12/1899"); }), "Data di Nascita anteriore al 1900"},
        {"born in 1900", con([](SchedaOspite &o) { o.DataNascita = QStringLiteral("01/01/1900"); }), ""},
        // An older workstation or an import stored neither option: born in Italy, as the record
        // writes it, so its town and province are asked for.
        {"neither option and no town of birth", con([](SchedaOspite &o) {
             o.NascitaItalia = false;
             o.LuogoNascita.clear();
             o.ProvinciaDiNascita.clear();
         }),
         "Comune di Nascita"},
        {"neither option and no province of birth", con([](SchedaOspite &o) {
             o.NascitaItalia = false;
             o.ProvinciaDiNascita.clear();
         }),
         "Provincia di Nascita"},
        {"neither option, town and province", con([](SchedaOspite &o) { o.NascitaItalia = false; }), ""},
        {"arrived the day before the file", con([](SchedaOspite &o) { o.DataArrivo = QStringLiteral("31/07/2024"); }), ""},
        {"arrived two days before the file", con([](SchedaOspite &o) { o.DataArrivo = QStringLiteral("30/07/2024"); }),
         "Data Arrivo anteriore a ieri: da comunicare in altro modo"},
        {"arrival after the file's day", con([](SchedaOspite &o) { o.DataArrivo = QStringLiteral("02/08/2024"); }),
         "Data Arrivo successiva a oggi"},
    };
    for (const auto &c : casi)
        EXPECT_EQ(controllo(c.ospite), QString::fromUtf8(c.voce)) << c.caso;
    // The file's day decides: the same arrival, a file made two days later.
    EXPECT_EQ(controllo(capo(), "03/08/2024"), QStringLiteral("Data Arrivo anteriore a ieri: da comunicare in altro modo"));
    EXPECT_EQ(controllo(capo(), "02/08/2024"), QString());
}

// The record writes the sex from "Maschio" and "Femmina" in any letter case; any other text an
// older workstation or an import stored ("M", a trailing blank, which the guest panel and the
// regional record do not read as "Maschio" either) leaves position 95 blank, and the check names
// it: "Nessun Errore" exactly when the record holds 1 or 2.
TEST_F(SchedaNotificaTest, TheCheckAndTheRecordReadTheSexAlike)
{
    const struct {
        const char *sesso, *scritto, *voce;
    } casi[] = {
        {"Maschio", "1", ""},
        {"Femmina", "2", ""},
        {"maschio", "1", ""},
        {"FEMMINA", "2", ""},
        {"Maschio ", " ", "Sesso né Maschio né Femmina"},
        {"Femmina  ", " ", "Sesso né Maschio né Femmina"},
        {"M", " ", "Sesso né Maschio né Femmina"},
        {"F", " ", "Sesso né Maschio né Femmina"},
        {"maschile", " ", "Sesso né Maschio né Femmina"},
        {" Maschio", " ", "Sesso né Maschio né Femmina"},
        {"  ", " ", "Sesso né Maschio né Femmina"},
        {"", " ", "Sesso"},
    };
    for (const auto &c : casi) {
        SchedaOspite o = capo();
        o.MaschioFemmina = QString::fromLatin1(c.sesso);
        EXPECT_EQ(pos(record(o), 95, 95), QString::fromLatin1(c.scritto)) << '"' << c.sesso << '"';
        EXPECT_EQ(controllo(o), QString::fromUtf8(c.voce)) << '"' << c.sesso << '"';
    }
    // An item missing is named before it.
    SchedaOspite senzaNome = capo();
    senzaNome.MaschioFemmina = QStringLiteral("M");
    senzaNome.Nome.clear();
    EXPECT_EQ(controllo(senzaNome), QStringLiteral("Nome"));
}

// A description that the code tables do not know would leave its code blank in the record: the
// check names it where the record writes it, never "Nessun Errore". A town that has since ceased
// is found under the name the codes archive gives it.
TEST_F(SchedaNotificaTest, ADescriptionWithoutCodeIsAnError)
{
    archivio.comune("418078108", "ROSSANO (Val. fino al 31/03/2018)", "CS");
    const struct {
        QString SchedaOspite::*campo;
        const char *valore;
        const char *voce; // "" for a complete row
    } casi[] = {
        {&SchedaOspite::LuogoNascita, "ROSSANO", "Comune di Nascita senza codice"},
        {&SchedaOspite::LuogoNascita, "ROSSANO (Val. fino al 31/03/2018)", ""},
        {&SchedaOspite::StatoDiNascita, "ATLANTIDE", "Stato di Nascita senza codice"},
        {&SchedaOspite::Cittadinanza, "ATLANTIDE", "Cittadinanza senza codice"},
        {&SchedaOspite::TipoDocumento, "TESSERA DEL CLUB", "Tipo di Documento senza codice"},
        {&SchedaOspite::LuogoDocumento, "TRIVERO", "Luogo Rilascio Documento senza codice"},
        {&SchedaOspite::TipoDiAlloggiato, "OSPITE VIP", "Tipo Alloggiato senza codice"},
    };
    for (const auto &c : casi) {
        SchedaOspite o = capo();
        o.*c.campo = QString::fromUtf8(c.valore);
        if (c.campo == &SchedaOspite::LuogoNascita)
            o.ProvinciaDiNascita = QStringLiteral("CS");
        EXPECT_EQ(controllo(o), QString::fromUtf8(c.voce)) << c.valore;
    }
    SchedaOspite rossano = capo();
    rossano.LuogoNascita = QStringLiteral("Rossano (Val. fino al 31/03/2018)");
    rossano.ProvinciaDiNascita = QStringLiteral("CS");
    EXPECT_EQ(pos(record(rossano), 106, 116), "418078108CS");

    // Born abroad: the town of birth is not written, so not checked; a document issued abroad is
    // looked up among the states.
    SchedaOspite estero = capo();
    estero.NascitaItalia = false;
    estero.NascitaEstero = true;
    estero.LuogoNascita = QStringLiteral("MONACO DI BAVIERA");
    estero.StatoDiNascita = QStringLiteral("GERMANIA");
    EXPECT_EQ(controllo(estero), QString());
    estero.DocumentoItalia = false;
    estero.DocumentoEstero = true;
    EXPECT_EQ(controllo(estero), QStringLiteral("Luogo Rilascio Documento senza codice")) << "ROMA is no state";
    estero.LuogoDocumento = QStringLiteral("GERMANIA");
    EXPECT_EQ(controllo(estero), QString());
    // A member's document is not written.
    SchedaOspite membro = capo();
    membro.TipoDiAlloggiato = QStringLiteral("FAMILIARE");
    membro.TipoDocumento = QStringLiteral("TESSERA DEL CLUB");
    EXPECT_EQ(controllo(membro), QString());
}

} // namespace
