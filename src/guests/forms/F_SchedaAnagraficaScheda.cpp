// The guest record's boxes as one record: read for the save, filled by the load, the clearing
// and the import, in the order of the load.
#include "guests/forms/F_SchedaAnagrafica.h"

#include "guests/forms/CampiModulo.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace vm::guests {

// Takes the boxes as they stand, with no trimming or checks. The index is not part of the record;
// Registra_Click reads it apart through indiceScheda. A new field has to be added here and in
// mostraScheda, or it is lost on one of the two ways.
Anagrafica F_SchedaAnagrafica::scheda() const
{
    Anagrafica a;
    a.CodiceAnagrafica = CodiceAnagrafica->text();
    a.RagSociale = RagSociale->currentText();
    a.Nome = Nome->currentText();
    a.Cognome = Cognome->currentText();
    a.Indirizzo = Indirizzo->text();
    a.Cap = Cap->text();
    // The box is called Citta, the field Comune; mostraScheda makes the same crossing in reverse.
    a.Comune = Citta->text();
    a.Provincia = Provincia->text();
    a.Piva = Piva->text();
    a.CodiceFiscale = CodiceFiscale->text();
    a.Cellulare = Cellulare->text();
    a.Telefono = Telefono->text();
    a.Fax = Fax->text();
    a.Email = Email->text();
    a.Web = Web->text();
    a.Note = Note->toPlainText();
    a.TipoDocumento = TipoDocumento->currentText();
    a.NroDocumento = NroDocumento->text();
    a.DataDocumento = DataDocumento->text();
    a.DataNascita = DataNascita->text();
    a.LuogoNascita = LuogoNascita->currentText();
    a.Cittadinanza = Cittadinanza->currentText();
    a.Nazione = Nazione->currentText();
    a.StatoDiNascita = StatoDiNascita->currentText();
    a.LuogoDocumento = LuogoDocumento->currentText();
    a.ProvinciaDiNascita = ProvinciaDiNascita->text();
    a.ResidenzaIstat = ResidenzaIstat->currentText();
    // With neither option checked the sex is Nessuno, which impostaSesso can show again.
    a.sesso = Maschio->isChecked() ? Anagrafica::Sesso::Maschio
              : Femmina->isChecked() ? Anagrafica::Sesso::Femmina
                                     : Anagrafica::Sesso::Nessuno;
    // The two options of a pair are kept as separate flags, so a record can hold neither. Such a
    // record does not come back the same: mostraScheda checks the Italian option whenever the
    // foreign flag is false.
    a.ResidenzaItaliana = ResidenzaItaliana->isChecked();
    a.ResidenzaEstera = ResidenzaEstera->isChecked();
    a.NascitaItalia = NascitaItalia->isChecked();
    a.NascitaEstero = NascitaEstero->isChecked();
    a.DocumentoItalia = DocumentoItalia->isChecked();
    a.DocumentoEstero = DocumentoEstero->isChecked();
    return a;
}

// Does not set CaricamentoInCorso itself; ImportaFile_Click holds it around the call so that
// ProposteNome stays quiet while the names are written. Indice is not touched here and is left to
// the caller.
void F_SchedaAnagrafica::mostraScheda(const Anagrafica &a)
{
    CodiceAnagrafica->setText(a.CodiceAnagrafica);
    CampiModulo::impostaTesto(RagSociale, a.RagSociale);
    CampiModulo::impostaTesto(Nome, a.Nome);
    CampiModulo::impostaTesto(Cognome, a.Cognome);
    Indirizzo->setText(a.Indirizzo);
    Cap->setText(a.Cap);
    Citta->setText(a.Comune);
    Provincia->setText(a.Provincia);
    Piva->setText(a.Piva);
    CodiceFiscale->setText(a.CodiceFiscale);
    Cellulare->setText(a.Cellulare);
    Telefono->setText(a.Telefono);
    Fax->setText(a.Fax);
    Email->setText(a.Email);
    Web->setText(a.Web);
    Note->setPlainText(a.Note);
    NroDocumento->setText(a.NroDocumento);
    CampiModulo::impostaTesto(TipoDocumento, a.TipoDocumento);
    DataDocumento->setText(a.DataDocumento);
    DataNascita->setText(a.DataNascita);
    CampiModulo::impostaTesto(LuogoNascita, a.LuogoNascita);
    CampiModulo::impostaTesto(Cittadinanza, a.Cittadinanza);
    CampiModulo::impostaTesto(Nazione, a.Nazione);
    CampiModulo::impostaTesto(StatoDiNascita, a.StatoDiNascita);
    impostaSesso(a.sesso);
    CampiModulo::impostaTesto(LuogoDocumento, a.LuogoDocumento);
    // Written after LuogoNascita, whose handler for a picked town fills this same box, so the
    // province of the record is the one that stays.
    ProvinciaDiNascita->setText(a.ProvinciaDiNascita);
    // The residence option refills the ISTAT list; the box's text is set after it.
    (a.ResidenzaEstera ? ResidenzaEstera : ResidenzaItaliana)->setChecked(true);
    // If the option was already checked, toggled does not fire and the list stays as it is; the
    // text is still replaced.
    CampiModulo::impostaTesto(ResidenzaIstat, a.ResidenzaIstat);
    (a.NascitaEstero ? NascitaEstero : NascitaItalia)->setChecked(true);
    (a.DocumentoEstero ? DocumentoEstero : DocumentoItalia)->setChecked(true);
}

void F_SchedaAnagrafica::impostaSesso(Anagrafica::Sesso sesso)
{
    if (sesso == Anagrafica::Sesso::Nessuno) {
        // Neither option: an exclusive pair refuses to clear its checked one.
        for (QRadioButton *o : {Maschio, Femmina}) {
            // Both steps are done button by button: with exclusivity off the checked one can be
            // cleared, and turning it on again keeps Maschio and Femmina from being checked
            // together later. From Maschio checked, the loop ends with both clear.
            o->setAutoExclusive(false);
            o->setChecked(false);
            o->setAutoExclusive(true);
        }
        return;
    }
    (sesso == Anagrafica::Sesso::Maschio ? Maschio : Femmina)->setChecked(true);
}

} // namespace vm::guests
