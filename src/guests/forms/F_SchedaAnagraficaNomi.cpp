// The name boxes of the guest record: the stored guests proposed while the operator types, and
// the offer to load a guest already stored when a new one is typed.
#include "guests/forms/F_SchedaAnagrafica.h"

#include "guests/ProposteAnagrafiche.h"
#include "guests/forms/CampiModulo.h"

#include "ui/Dialogs.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace vm::guests {

void F_SchedaAnagrafica::ProposteNome(QComboBox *box)
{
    if (CaricamentoInCorso)
        return;
    CaricamentoInCorso = true;
    using C = ProposteAnagrafiche::Campo;
    const C campo = box == RagSociale ? C::RagSociale : box == Cognome ? C::Cognome : C::Nome;
    const auto voci = ProposteAnagrafiche(m_ctx.stato, m_ctx.errori).Proposte(campo, box->currentText());
    QStringList testi;
    QStringList indici;
    for (const auto &v : voci) {
        testi << v.testo;
        if (v.indice != 0)
            indici << QString::number(v.indice);
    }
    // The key list runs beside the proposals of the box filled last.
    const QString chiave = Indice->currentText();
    CampiModulo::sostituisciVoci(Indice, indici);
    CampiModulo::impostaTesto(Indice, chiave);
    CampiModulo::sostituisciVoci(box, testi);
    m_boxCercato = box;
    m_testoCercato = box->currentText();
    CaricamentoInCorso = false;
}

void F_SchedaAnagrafica::SceltaNome(int posizione)
{
    if (posizione < 0 || posizione >= Indice->count())
        return; // an empty filler: the box is emptied, nothing is loaded
    const QString scelta = Indice->itemText(posizione);
    // The name typed is the search; what else was changed is asked about before the guest chosen
    // takes its place, the guest shown as it was before the typing (a new one with the name typed).
    if (m_boxCercato && m_record.modificatoOltre({RagSociale, Cognome, Nome})) {
        CaricamentoInCorso = true;
        CampiModulo::impostaTesto(m_boxCercato, m_testoCercato);
        CaricamentoInCorso = false;
    }
    CaricamentoInCorso = true;
    const bool avanti = confirmLeave(m_record, {RagSociale, Cognome, Nome});
    CaricamentoInCorso = false;
    if (!avanti)
        return;
    CampiModulo::impostaTesto(Indice, scelta);
    CaricamentoInCorso = true;
    Aggiorna_Click();
    CaricamentoInCorso = false;
}

void F_SchedaAnagrafica::ControllaEsistenzaAnagrafica()
{
    const std::int32_t trovata = ProposteAnagrafiche(m_ctx.stato, m_ctx.errori)
                                     .AnagraficaEsistente(RagSociale->currentText(), Cognome->currentText(), Nome->currentText());
    if (trovata == 0)
        return;
    const auto risposta = m_ctx.dialogs.message(QStringLiteral("Attenzione la scheda cliente già esiste, caricarla?"),
                                                ui::Buttons::YesNo, ui::Icon::Information);
    if (risposta != ui::Answer::Yes)
        return;
    // The names typed found the guest; what else was typed is asked about before it is dropped.
    CaricamentoInCorso = true;
    const bool avanti = confirmLeave(m_record, {RagSociale, Cognome, Nome});
    CaricamentoInCorso = false;
    if (!avanti)
        return;
    CampiModulo::impostaTesto(Indice, QString::number(trovata));
    CaricamentoInCorso = true;
    Aggiorna_Click();
    CaricamentoInCorso = false;
}

} // namespace vm::guests
