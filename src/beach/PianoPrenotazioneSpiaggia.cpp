/*
 * Works out what the save of a beach booking has to write, or that it must be refused. Three
 * helpers turn the places, priced lines and customers into keyed rows of text values, and they
 * serve the loaded booking as well as the present one, so that the two sides can be compared. A
 * new booking plans its rows against nothing; a stored one has its header and then its row sets
 * read again from the database and compared with the load. The result is either a full plan or one
 * that holds nothing but the conflict.
 */
#include "beach/PianoPrenotazioneSpiaggia.h"

#include "beach/ClientiPrenotazioneSpiaggia.h"

#include "bookings/CampiScheda.h"
#include "bookings/ClientiDaRegistrare.h"
#include "bookings/TestataDaRegistrare.h"

namespace vm::beach {

namespace {

using bookings::CampiScheda;
using shared::RigheDaRegistrare;
using Stato = shared::RigheCaricate::Stato;

// Each place becomes its key, its five values and its position, counted from 1 in list order;
// taking out the first of three places therefore moves the other two to positions 1 and 2.
QList<RigheDaRegistrare::Riga> lineePosti(const QList<PostoPrenotazioneSpiaggia> &posti)
{
    QList<RigheDaRegistrare::Riga> out;
    for (int k = 0; k < posti.size(); ++k) {
        const PostoPrenotazioneSpiaggia &p = posti[k];
        out << RigheDaRegistrare::Riga{CampiScheda::numero(p.indice), {p.codice, p.descrizione, p.numero, p.dal, p.al}, k + 1};
    }
    return out;
}

// A priced line as it is stored: its amounts and numbers by their value.
QList<RigheDaRegistrare::Riga> lineeRighe(const QList<RigaSpiaggia> &righe)
{
    QList<RigheDaRegistrare::Riga> out;
    for (int r = 0; r < righe.size(); ++r) {
        RigheDaRegistrare::Riga riga{CampiScheda::numero(righe[r][RigaSpiaggia::Indice]), {}, r + 1};
        // The loop begins at Dal because the two cells before it are not values: Indice is already
        // the key, and the position comes from r + 1, not from the cell IndiceRiga.
        for (int c = RigaSpiaggia::Dal; c < RigaSpiaggia::Colonne; ++c) {
            const QString &cella = righe[r][c];
            // The range test relies on Qta, PrezzoUnitario, Avere and Iva standing next to each
            // other in the enum; a column put between them would be stored as an amount.
            if (c >= RigaSpiaggia::Qta && c <= RigaSpiaggia::Iva)
                riga.valori << CampiScheda::numeroSemplice(CampiScheda::importo(cella));
            else if (c == RigaSpiaggia::IndiceTab)
                riga.valori << QString::number(CampiScheda::numero(cella));
            else
                riga.valori << cella;
        }
        out << riga;
    }
    return out;
}

QList<RigheDaRegistrare::Riga> lineeClienti(const QList<ClienteSpiaggia> &clienti)
{
    QList<int> colonne;
    for (int c = ClienteSpiaggia::CodiceAnagrafica; c <= ClienteSpiaggia::ClienteIntestatario; ++c)
        colonne << c;
    // IndiceRiga lies between ClienteIntestatario and this column, so the loop stops before it and
    // MaschioFemmina is added on its own.
    colonne << ClienteSpiaggia::MaschioFemmina;
    return bookings::ClientiDaRegistrare::righe(ClientiPrenotazioneSpiaggia::righe(clienti), colonne, [](int c, const QString &cella) {
        return c == ClienteSpiaggia::IndiceCliente || c == ClienteSpiaggia::ClienteIntestatario
                   ? QString::number(CampiScheda::numero(cella))
                   : cella;
    });
}

} // namespace

const QStringList &PianoPrenotazioneSpiaggia::colonneTenute()
{
    static const QStringList colonne = {QStringLiteral("TotaleAcconto"), QStringLiteral("Totale"), QStringLiteral("Saldato"),
                                        QStringLiteral("Riferimento")};
    return colonne;
}

// Any name but "Saldato" gets the reference, cut to 250 characters, so a caller must not ask for
// the two totals; di asks for just these two columns.
vm::db::Value PianoPrenotazioneSpiaggia::valoreTenuto(const TestataPrenotazioneSpiaggia &t, const QString &colonna)
{
    if (colonna == QLatin1String("Saldato"))
        return t.saldato ? 1 : 0;
    return t.riferimento.left(250);
}

PianoPrenotazioneSpiaggia PianoPrenotazioneSpiaggia::di(const vm::db::Database &db, std::int32_t chiave, const PrenotazioneSpiaggia &p,
                                                        const PrenotazioneSpiaggiaCaricata &caricata)
{
    PianoPrenotazioneSpiaggia piano;
    piano.postiAdesso = lineePosti(p.posti);
    piano.righeAdesso = lineeRighe(p.righe);
    piano.clientiAdesso = lineeClienti(p.clienti);
    if (chiave == 0) {
        // A booking never stored: everything is written, every row added.
        piano.tenuteDaScrivere = {QStringLiteral("Saldato"), QStringLiteral("Riferimento")};
        piano.posti = RigheDaRegistrare::pianifica({}, {}, {}, {}, piano.postiAdesso);
        piano.righe = RigheDaRegistrare::pianifica({}, {}, {}, {}, piano.righeAdesso);
        piano.clienti = RigheDaRegistrare::pianifica({}, {}, {}, {}, piano.clientiAdesso);
        return piano;
    }
    const QString numero =
        caricata.testata.contiene(chiave) ? caricata.valori.testata.numeroPrenotazione : p.testata.numeroPrenotazione;
    const shared::AltraPostazione::Record record{QStringLiteral("la prenotazione N° ") + numero};
    // Starts from a fresh plan, so that rows already worked out do not travel with a refusal.
    const auto rifiuta = [&](Stato stato) {
        PianoPrenotazioneSpiaggia rifiutato;
        rifiutato.conflitto = shared::AltraPostazione::Conflitto{record, stato};
        return rifiutato;
    };
    using bookings::TestataDaRegistrare;
    const TestataPrenotazioneSpiaggia &ora = p.testata, &prima = caricata.valori.testata;
    // The form's values are compared with the loaded ones, not with the stored ones, to tell
    // whether the operator changed these two columns.
    const TestataDaRegistrare::Confronto confronto = TestataDaRegistrare::confronta(
        caricata.testata, caricata.testata.rileggi(db), chiave, colonneTenute(),
        {{QStringLiteral("Saldato"), ora.saldato != prima.saldato, valoreTenuto(ora, QStringLiteral("Saldato"))},
         {QStringLiteral("Riferimento"), ora.riferimento != prima.riferimento, valoreTenuto(ora, QStringLiteral("Riferimento"))}});
    if (confronto.stato != Stato::Invariata)
        return rifiuta(confronto.stato);
    piano.tenuteDaScrivere = confronto.daScrivere;

    piano.postiCaricati = lineePosti(caricata.valori.posti);
    piano.righeCaricate = lineeRighe(caricata.valori.righe);
    piano.clientiCaricati = lineeClienti(caricata.valori.clienti);
    // A place's three flags are the save's own reading of its days.
    piano.posti = RigheDaRegistrare::pianifica(caricata.posti, caricata.posti.rileggi(db),
                                               {QStringLiteral("Giornaliero"), QStringLiteral("Periodo"), QStringLiteral("Stagionale")},
                                               piano.postiCaricati, piano.postiAdesso);
    piano.righe = RigheDaRegistrare::pianifica(caricata.righe, caricata.righe.rileggi(db), {}, piano.righeCaricate, piano.righeAdesso);
    piano.clienti =
        RigheDaRegistrare::pianifica(caricata.clienti, caricata.clienti.rileggi(db), {}, piano.clientiCaricati, piano.clientiAdesso);
    // One refused set refuses the whole plan, so a save never gets the places without their lines
    // or customers.
    for (const auto *insieme : {&piano.posti, &piano.righe, &piano.clienti})
        if (insieme->rifiuto)
            return rifiuta(Stato::Modificata);
    return piano;
}

} // namespace vm::beach
