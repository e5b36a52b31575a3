/*
 * Compares three states of a booking, as the form loaded it, as the form holds it now and as the
 * archive stores it now, and turns them into a plan of what to write. Form lines are first reduced
 * to comparable rows, with amounts and guest cells brought to their stored form. The header is
 * compared before the rows, and a clash in either gives back a plan that holds only the conflict.
 * A new booking has nothing to compare and skips straight to adding its rows. The functions here
 * only read the archive; carrying out the plan is left to the caller.
 */
#include "bookings/PianoPrenotazione.h"

#include "bookings/CampiScheda.h"
#include "bookings/ClientiDaRegistrare.h"
#include "bookings/TestataDaRegistrare.h"

#include "db/Database.h"

namespace vm::bookings {

namespace {

using shared::RigheDaRegistrare;
using Stato = shared::RigheCaricate::Stato;

// The kept columns the form writes, with whether the operator changed each since the load.
struct TenutaDelForm {
    const char *colonna;
    // Compares the form's value now with the one it had right after the load; the stored value
    // plays no part here.
    bool (*cambiata)(const TestataPrenotazione &ora, const TestataPrenotazione &prima);
};

// These are the columns of colonneTenute without the two totals. A column added here needs its own
// branch in valoreTenuto too, or it would be given the closed flag's value.
const TenutaDelForm kTenute[] = {
    {"Saldato", [](const TestataPrenotazione &a, const TestataPrenotazione &b) { return a.saldato != b.saldato; }},
    {"RiferimentoDoc", [](const TestataPrenotazione &a, const TestataPrenotazione &b) { return a.riferimentoDoc != b.riferimentoDoc; }},
    {"RiferimentoData", [](const TestataPrenotazione &a, const TestataPrenotazione &b) { return a.riferimentoData != b.riferimentoData; }},
    {"RiferimentoNumero",
     [](const TestataPrenotazione &a, const TestataPrenotazione &b) { return a.riferimentoNumero != b.riferimentoNumero; }},
    {"PrenotazioneChiusa",
     [](const TestataPrenotazione &a, const TestataPrenotazione &b) { return a.prenotazioneChiusa != b.prenotazioneChiusa; }},
};

// An amount as it is stored: "400,00" and "400" are one amount.
QString comeImporto(const QString &testo)
{
    // Both the loaded and the current amounts pass through here, so retyping an amount in another
    // format does not count as a change.
    return CampiScheda::numeroSemplice(CampiScheda::importo(testo));
}

// A guest's cell as it is stored.
QString comeOspite(int colonna, const QString &cella)
{
    return MappaAnagrafiche::valore(colonna, cella, 0).toString();
}

// The room lines that are stays, as the save compares them: the key, what the line holds, its
// position; with the grid line of each.
QList<RigheDaRegistrare::Riga> lineeCamere(const RigheCamere &camere, QList<int> *righe = nullptr)
{
    QList<RigheDaRegistrare::Riga> out;
    for (int r = 0; r < camere.conteggio(); ++r) {
        if (!camere.soggiorno(r))
            continue;
        RigheDaRegistrare::Riga riga;
        riga.chiave = CampiScheda::numero(camere.cella(r, RigheCamere::Indice));
        riga.posizione = CampiScheda::numero(camere.cella(r, RigheCamere::IndiceRiga));
        // Walks the enum from the first column to the last, so the columns compared depend on its
        // order: one inserted between the two joins the comparison.
        for (int c = RigheCamere::NroCamera; c <= RigheCamere::DataPartenza; ++c)
            riga.valori << camere.cella(r, RigheCamere::Colonna(c));
        for (const RigheCamere::Colonna c : {RigheCamere::Prezzo, RigheCamere::Iva})
            riga.valori << comeImporto(camere.cella(r, c));
        out << riga;
        if (righe)
            *righe << r;
    }
    return out;
}

QList<RigheDaRegistrare::Riga> lineeAccessori(const RigheAccessori &accessori)
{
    QList<RigheDaRegistrare::Riga> out;
    for (int r = 0; r < accessori.conteggio(); ++r) {
        RigheDaRegistrare::Riga riga;
        // The key is that of the stored movement; the extra's own key, IndiceAccessorio, is
        // compared below as one of the values.
        riga.chiave = accessori.indiceMovimento(r);
        riga.posizione = CampiScheda::numero(accessori.cella(r, RigheAccessori::IndiceRiga));
        // Turned into a number and back, so that only its numeric value is compared and not the
        // way the cell spells it.
        riga.valori << QString::number(CampiScheda::numero(accessori.cella(r, RigheAccessori::IndiceAccessorio)));
        for (const RigheAccessori::Colonna c : {RigheAccessori::Data, RigheAccessori::Tipo, RigheAccessori::Descrizione, RigheAccessori::NroCamera})
            riga.valori << accessori.cella(r, c);
        for (const RigheAccessori::Colonna c : {RigheAccessori::Qta, RigheAccessori::Prezzo, RigheAccessori::Iva})
            riga.valori << comeImporto(accessori.cella(r, c));
        out << riga;
    }
    return out;
}

// The guest columns the save writes from the grid, but the position and the police export's stamp
// (written only where the operator changed it).
const QList<int> &colonneOspite()
{
    // Built on the first call and kept. The index is both the grid column and the place in
    // campi(), which is why it can be compared with StatoInvioTelematico.
    static const QList<int> colonne = [] {
        QList<int> c;
        const auto &campi = MappaAnagrafiche::campi();
        for (int i = 0; i < MappaAnagrafiche::Colonne; ++i) {
            const MappaAnagrafiche::Tipo tipo = campi[size_t(i)].tipo;
            if (tipo != MappaAnagrafiche::Tipo::NonScritto && tipo != MappaAnagrafiche::Tipo::PosizioneRiga
                && i != MappaAnagrafiche::StatoInvioTelematico)
                c << i;
        }
        return c;
    }();
    return colonne;
}

} // namespace

const QStringList &PianoPrenotazione::colonneTenute()
{
    // The totals are named here so that the header comparison treats them as kept columns, yet
    // they have no entry in kTenute and no branch in valoreTenuto, because the form does not
    // supply them.
    static const QStringList colonne = {QStringLiteral("TotaleAcconto"),     QStringLiteral("Totale"),
                                        QStringLiteral("Saldato"),           QStringLiteral("RiferimentoDoc"),
                                        QStringLiteral("RiferimentoData"),   QStringLiteral("RiferimentoNumero"),
                                        QStringLiteral("PrenotazioneChiusa")};
    return colonne;
}

// Meant for the names in kTenute only: a name that matches no branch falls through to the closed
// flag. Texts are cut to 250 characters, so a reference of 300 keeps its first 250.
vm::db::Value PianoPrenotazione::valoreTenuto(const TestataPrenotazione &t, const QString &colonna)
{
    if (colonna == QLatin1String("Saldato"))
        return t.saldato ? 1 : 0;
    if (colonna == QLatin1String("RiferimentoDoc"))
        return t.riferimentoDoc.left(250);
    if (colonna == QLatin1String("RiferimentoData"))
        return CampiScheda::dataONull(t.riferimentoData);
    if (colonna == QLatin1String("RiferimentoNumero"))
        return t.riferimentoNumero.left(250);
    return t.prenotazioneChiusa ? 1 : 0;
}

// The order of the steps counts: the form's rows are prepared first because both paths need them,
// a new booking leaves early, and a stored one has its header compared before its rows are
// planned. Callers have to look at conflitto before using the rest.
PianoPrenotazione PianoPrenotazione::di(const vm::db::Database &db, std::int32_t chiave, const SchedaPrenotazione &scheda,
                                        const PrenotazioneCaricata &caricata)
{
    PianoPrenotazione piano;
    const TestataPrenotazione &t = scheda.testata;
    // Named by its number as loaded (as the form shows it, when it found no header to load).
    const QString numero = caricata.testata.contiene(chiave) ? caricata.campiTestata.numeroPrenotazione : t.numeroPrenotazione;
    const shared::AltraPostazione::Record record{QStringLiteral("la prenotazione N° ") + numero};
    // Starts from an empty plan instead of the one being filled, so that a refusal carries no rows
    // or columns that could be written by mistake.
    const auto rifiuta = [&](Stato stato) {
        PianoPrenotazione rifiutato;
        rifiutato.conflitto = shared::AltraPostazione::Conflitto{record, stato};
        return rifiutato;
    };

    // Fills righeCamere in the same pass, so that entry i of camereAdesso comes from grid line
    // righeCamere[i].
    piano.camereAdesso = lineeCamere(scheda.camere, &piano.righeCamere);
    piano.accessoriAdesso = lineeAccessori(scheda.accessori);
    piano.anagraficheAdesso = ClientiDaRegistrare::righe(scheda.anagrafiche.righe(), colonneOspite(), comeOspite);
    // The form's flag holds for a new booking; for a stored one it may give way below to the
    // stored flag.
    piano.chiusa = t.prenotazioneChiusa;
    // With nothing loaded there is no change to detect, so each column of kTenute is written,
    // whatever its value.
    if (chiave == 0) {
        for (const TenutaDelForm &tenuta : kTenute)
            piano.tenuteDaScrivere << QString::fromLatin1(tenuta.colonna);
        // A booking never stored: every row is added.
        piano.camere = RigheDaRegistrare::pianifica({}, {}, {}, {}, piano.camereAdesso);
        piano.accessori = RigheDaRegistrare::pianifica({}, {}, {}, {}, piano.accessoriAdesso);
        piano.anagrafiche = RigheDaRegistrare::pianifica({}, {}, {}, {}, piano.anagraficheAdesso);
        return piano;
    }

    // The header: gone, or changed elsewhere in what the form writes, refuses.
    const shared::RigheCaricate testata = caricata.testata.rileggi(db);
    // Each entry pairs a column with whether the operator changed it and the value the form would
    // store, which lets confronta weigh it against what was loaded and what is stored.
    QList<TestataDaRegistrare::Tenuta> delForm;
    for (const TenutaDelForm &tenuta : kTenute) {
        const QString colonna = QString::fromLatin1(tenuta.colonna);
        delForm.append({colonna, tenuta.cambiata(t, caricata.campiTestata), valoreTenuto(t, colonna)});
    }
    const TestataDaRegistrare::Confronto confronto =
        TestataDaRegistrare::confronta(caricata.testata, testata, chiave, colonneTenute(), delForm);
    // A header in any state but unchanged ends the plan here, before the rows are read again.
    if (confronto.stato != Stato::Invariata)
        return rifiuta(confronto.stato);
    piano.tenuteDaScrivere = confronto.daScrivere;
    // When the form's closed flag is not to be written, the stored one stands. A booking loaded as
    // open and closed meanwhile elsewhere gives chiusa true here, so its room lines carry the flag
    // the header really has.
    if (!piano.tenuteDaScrivere.contains(QStringLiteral("PrenotazioneChiusa")))
        piano.chiusa = testata.valore(chiave, QStringLiteral("PrenotazioneChiusa")).toDouble() != 0;

    // The rows, by their keys. What the save derives from the header (a room line's list and
    // closed flag) and what other windows set on a row (the pay-TV flags, the police export's
    // stamp, the card print's persons) is no change of the operator's.
    piano.camereCaricate = lineeCamere(caricata.righeCamere);
    piano.accessoriCaricati = lineeAccessori(caricata.righeAccessori);
    piano.anagraficheCaricate = ClientiDaRegistrare::righe(caricata.righeAnagrafiche.righe(), colonneOspite(), comeOspite);
    const RigheAnagrafiche &ospiti = caricata.righeAnagrafiche;
    // Stamps are filed under the guest's key, not the grid line, so that they can still be matched
    // after lines are moved, added or removed.
    for (int r = 0; r < ospiti.conteggio(); ++r)
        piano.timbri.insert(CampiScheda::numero(ospiti.cella(r, MappaAnagrafiche::Indice)),
                            ospiti.cella(r, MappaAnagrafiche::StatoInvioTelematico));
    // The stored room lines stay in the plan for the save to use, while those of the extras and
    // guests are read just for the comparison and dropped.
    piano.camereOra = caricata.camere.rileggi(db);
    // The names in the inner list are the columns whose changes elsewhere are not held against the
    // save. The extras have none, so their list is empty.
    piano.camere = RigheDaRegistrare::pianifica(caricata.camere, piano.camereOra,
                                                {QStringLiteral("Listino"), QStringLiteral("PrenotazioneChiusa"),
                                                 QStringLiteral("CheckInSky"), QStringLiteral("CheckOutSky")},
                                                piano.camereCaricate, piano.camereAdesso);
    piano.accessori = RigheDaRegistrare::pianifica(caricata.accessori, caricata.accessori.rileggi(db), {}, piano.accessoriCaricati,
                                                   piano.accessoriAdesso);
    piano.anagrafiche = RigheDaRegistrare::pianifica(caricata.anagrafiche, caricata.anagrafiche.rileggi(db),
                                                     {QStringLiteral("StatoInvioTelematico"), QStringLiteral("PersoneAssociate")},
                                                     piano.anagraficheCaricate, piano.anagraficheAdesso);
    // One refused set refuses the whole plan, so that a booking is not saved with its rooms
    // written and its guests left out. The conflict names the booking and not the set that
    // clashed.
    for (const auto *p : {&piano.camere, &piano.accessori, &piano.anagrafiche})
        if (p->rifiuto)
            return rifiuta(Stato::Modificata);
    return piano;
}

} // namespace vm::bookings
