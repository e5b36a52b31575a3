/*
 * Turns what the guest panel holds into one line of the booking's guest list, with a separate
 * check of the panel to run first. controlla only reads the panel and returns the first refusal it
 * meets, with the box to focus. scrivi does not call it, so a caller has to write only after
 * controlla has returned nothing. scrivi picks or adds the line, settles the values that depend on
 * more than one box, then sets the cells by the columns of MappaAnagrafiche. The class keeps no
 * state of its own: every change lands in the list passed in.
 */
#include "bookings/RigaOspite.h"

#include "bookings/CampiScheda.h"
#include "bookings/MappaAnagrafiche.h"
#include "bookings/RigheAnagrafiche.h"
#include "bookings/RuoliAlloggiato.h"

#include "shared/Conversioni.h"

namespace vm::bookings {

namespace {

using M = MappaAnagrafiche;

// Brings a typed date to the one text form the list holds. A text that does not read as a date
// gives an empty cell, so a mistyped date is dropped here rather than stored as typed.
QString testoData(const QString &testo)
{
    const auto giorno = CampiScheda::data(testo);
    return giorno ? CampiScheda::testoData(*giorno) : QString();
}

} // namespace

std::optional<RigaOspite::Rifiuto> RigaOspite::controlla(const Pannello &p)
{
    // A name of blanks is no name: the save would drop the guest.
    if (p.ragSociale.trimmed().isEmpty() && p.cognome.trimmed().isEmpty())
        return Rifiuto{QStringLiteral("Attenzione selezionare un cliente!"), Campo::RagSociale};
    if (!p.maschio && !p.femmina)
        return Rifiuto{QStringLiteral("Attenzione selezionare il sesso del cliente!"), Campo::Nessuno};
    if (p.tipoTrattamento.isEmpty())
        return Rifiuto{QStringLiteral("Attenzione selezionare il tipo di trattamento!"), Campo::TipoTrattamento};
    if (p.tipoDiAlloggiato.isEmpty())
        return Rifiuto{QStringLiteral("Attenzione selezionare il tipo di alloggiato!"), Campo::TipoDiAlloggiato};
    // Dates and room are compulsory only once the arrived switch is on; a guest still expected may
    // have them blank or unreadable.
    if (p.arrivato) {
        const auto arrivo = CampiScheda::data(p.dataArrivo);
        const auto partenza = CampiScheda::data(p.dataPartenza);
        if (!arrivo || !partenza || p.nroCameraCliente.isEmpty())
            return Rifiuto{QStringLiteral("Attenzione inserire correttamente le date ed il n° di camera del cliente"),
                           Campo::NroCameraCliente};
        // Equal dates are refused too: arrival on the 10th and departure on the 10th is no stay,
        // departure on the 11th is the shortest one accepted.
        if (*arrivo >= *partenza)
            return Rifiuto{QStringLiteral("Attenzione inserire correttamente le date"), Campo::DataArrivo};
    }
    // What the birth date's box calls no date (a year before 100, a day after today) is refused
    // here alike: stored, it would reach the registry card and the police.
    if (!shared::DataNascitaAmmessa(p.dataNascita))
        return Rifiuto{QStringLiteral("La data non è corretta"), Campo::DataNascita};
    return std::nullopt;
}

QString RigaOspite::numeroArrivo(const QString &testo)
{
    const std::int32_t numero = CampiScheda::numero(testo);
    return numero == 0 ? QString() : QString::number(numero);
}

QString RigaOspite::vero(bool valore)
{
    return valore ? QStringLiteral("Vero") : QStringLiteral("Falso");
}

int RigaOspite::scrivi(RigheAnagrafiche &righe, int riga, const Pannello &p, const QString &totaleTrattamento,
                       const QString &codiceTipo)
{
    RigheTesto &g = righe.righe();
    // Any index outside the list, not only -1, adds a line. With three lines, -1 and 7 both give a
    // new line at index 3, and that index is what the caller gets back.
    if (riga < 0 || riga >= g.righe()) {
        g.aggiungi();
        riga = g.righe() - 1;
    }
    // One guest only is the holder of the receipt or invoice: the one entered last.
    if (p.clienteIntestatario)
        for (int r = 0; r < g.righe(); ++r)
            g.setCella(r, M::ClienteIntestatario, QString());
    const QString numero = numeroArrivo(p.nroArrivo);
    // The number decides as well as the switch: "007" becomes "7" and marks the guest arrived even
    // with the switch off, while "0" becomes an empty cell and leaves the decision to the switch.
    const bool arrivato = p.arrivato || !numero.isEmpty();
    // A guest whose role is a principal one heads their own group, so their own name replaces
    // whatever the panel's group head box still shows; other roles keep the head chosen there.
    const QString capo = RuoliAlloggiato::principale(p.tipoDiAlloggiato) ? p.ragSociale : p.capoGruppoFamiglia;
    const auto cella = [&](int colonna, const QString &testo) { g.setCella(riga, colonna, testo); };

    cella(M::DataArrivo, testoData(p.dataArrivo));
    cella(M::DataPartenza, testoData(p.dataPartenza));
    cella(M::NroArrivo, numero);
    cella(M::CodiceAnagrafica, p.codiceAnagrafica);
    cella(M::RagSociale, p.ragSociale);
    cella(M::Nome, p.nome);
    cella(M::Cognome, p.cognome);
    cella(M::Indirizzo, p.indirizzo);
    cella(M::Cap, p.cap);
    cella(M::Comune, p.citta);
    cella(M::Provincia, p.provincia);
    cella(M::Piva, p.piva);
    cella(M::CodiceFiscale, p.codiceFiscale);
    cella(M::Cellulare, p.cellulare);
    cella(M::Telefono, p.telefono);
    cella(M::Fax, p.fax);
    cella(M::NoteCliente, p.noteCliente);
    cella(M::TipoDocumento, p.tipoDocumento);
    cella(M::NroDocumento, p.nroDocumento);
    cella(M::DataDocumento, testoData(p.dataDocumento));
    cella(M::IndiceCliente, QString::number(CampiScheda::numero(p.indiceCliente)));
    cella(M::NroCameraCliente, p.nroCameraCliente);
    cella(M::LuogoNascita, p.luogoNascita);
    cella(M::DataNascita, testoData(p.dataNascita));
    cella(M::Cittadinanza, p.cittadinanza);
    // Runs after the loop above has blanked the mark on every line, this one included, so the new
    // holder's "1" survives. Lines that are not the holder's may hold either "0" or an empty text.
    cella(M::ClienteIntestatario, p.clienteIntestatario ? QStringLiteral("1") : QStringLiteral("0"));
    cella(M::TipoTrattamento, p.tipoTrattamento);
    cella(M::Nazione, p.nazione);
    cella(M::PrezzoTrattamento, CampiScheda::numeroSemplice(CampiScheda::importo(p.prezzoTrattamento)));
    cella(M::TotalePrezzoTrattamento, totaleTrattamento);
    cella(M::TipoDiAlloggiato, p.tipoDiAlloggiato);
    cella(M::StatoDiNascita, p.statoDiNascita);
    cella(M::LuogoDocumento, p.luogoDocumento);
    cella(M::ProvinciaDiNascita, p.provinciaDiNascita);
    // The male switch wins if both are on. The empty text comes out only when neither is on, which
    // controlla refuses.
    cella(M::MaschioFemmina, p.maschio ? QStringLiteral("Maschio") : p.femmina ? QStringLiteral("Femmina") : QString());
    cella(M::Arrivato, arrivato ? QStringLiteral("1") : QStringLiteral("0"));
    cella(M::StatoInvioTelematico, p.statoInvio);
    cella(M::NascitaItalia, vero(p.nascitaItalia));
    cella(M::NascitaEstero, vero(p.nascitaEstero));
    cella(M::DocumentoItalia, vero(p.documentoItalia));
    cella(M::DocumentoEstero, vero(p.documentoEstero));
    cella(M::ResidenzaItaliana, vero(p.residenzaItaliana));
    cella(M::ResidenzaEstera, vero(p.residenzaEstera));
    cella(M::CodiceTipoDiAlloggiato, codiceTipo);
    cella(M::CapoGruppoFamiglia, capo);
    cella(M::OrdinamentoTipoAlloggiato, RuoliAlloggiato::ordinamento(p.tipoDiAlloggiato));
    cella(M::ResidenzaIstat, p.residenzaIstat);
    cella(M::Email, p.email);
    cella(M::Web, p.web);
    // A hidden box may still carry a text, so its content counts only while the box is shown.
    cella(M::CamereOccupate, p.camereOccupateMostrate ? p.camereOccupate : QString());
    cella(M::TipoTurismo, p.tipoTurismo);
    cella(M::MezzoDiTrasporto, p.mezzoDiTrasporto);
    return riga;
}

} // namespace vm::bookings
