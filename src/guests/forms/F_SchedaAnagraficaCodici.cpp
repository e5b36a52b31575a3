// The police-coded boxes of the guest record: lists from the code tables while the operator types,
// the province of a town of birth, the two dates, the document's validity, the tax code and the
// VAT number. They colour or warn and never block the save.
#include "guests/forms/F_SchedaAnagrafica.h"

#include "guests/forms/CampiModulo.h"
#include "guests/forms/ListeCodici.h"

#include "shared/Conversioni.h"
#include "shared/StatoGlobale.h"
#include "shared/TaxChecks.h"
#include "shared/forms/F_Calendario.h"
#include "ui/Colours.h"
#include "ui/Dialogs.h"
#include "ui/FormRegistry.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace vm::guests {

void F_SchedaAnagrafica::connectCodici()
{
    using T = ElencoCodici::Tabella;
    const QList<ListeCodici::Lista> liste = {
        {Cittadinanza, [] { return T::Stati; }, true},
        {Nazione, [] { return T::Stati; }, true},
        {StatoDiNascita, [] { return T::Stati; }, true},
        {TipoDocumento, [] { return T::Documenti; }, true},
        {LuogoNascita, [] { return T::Comuni; }, false},
        // Issued abroad: states; in Italy: towns; neither option: no entry.
        {LuogoDocumento, [this] { return ListeCodici::luogoDocumento(DocumentoEstero, DocumentoItalia); }, false},
    };
    const auto dopo = [this](QComboBox *box, int posizione, const ElencoCodici::Voce &) {
        if (box == LuogoNascita)
            LuogoNascita_Click(posizione);
    };
    m_combo << ListeCodici::collega(liste, m_voci, m_ctx.stato, m_ctx.errori, {}, dopo);
}

void F_SchedaAnagrafica::LuogoNascita_Click(int posizione)
{
    const QList<ElencoCodici::Voce> voci = m_voci.value(LuogoNascita);
    if (posizione >= 0 && posizione < voci.size() && !voci[posizione].nome.isEmpty()) {
        // The province of the town picked, also when another town has its name.
        ProvinciaDiNascita->setText(voci[posizione].provincia);
        return;
    }
    if (const auto provincia = ElencoCodici(m_ctx.stato, m_ctx.errori).ProvinciaDelComune(LuogoNascita->currentText()))
        ProvinciaDiNascita->setText(*provincia);
}

void F_SchedaAnagrafica::Data_LostFocus(QLineEdit *box)
{
    QString testo = box->text();
    if (box == DataNascita)
        shared::NormalizzaDataNascita(testo, m_ctx.avvisi);
    else
        shared::NormalizzaData(testo, m_ctx.avvisi);
    box->setText(testo);
    if (box != DataDocumento || !Anagrafica::dataDaTesto(testo))
        return;
    shared::TaxChecks::DocumentoValido(TipoDocumento->currentText(), testo, DataNascita->text(), m_ctx.avvisi);
}

void F_SchedaAnagrafica::Data_DblClick(QLineEdit *box)
{
    m_ctx.forms.showModal<shared::F_Calendario>();
    const QString scelta = m_ctx.stato.consegne.DataSelezionata;
    if (!scelta.isEmpty())
        box->setText(scelta);
}

void F_SchedaAnagrafica::CodiceFiscale_KeyUp()
{
    const QString codice = CodiceFiscale->text();
    if (codice.size() == 16 && !shared::TaxChecks::ControllaCodiceFiscale(codice).isEmpty())
        CodiceFiscale->setStyleSheet(ui::Colours::backgroundStyle(ColoreCodiceFiscaleErrato));
}

void F_SchedaAnagrafica::Piva_LostFocus()
{
    if (!shared::TaxChecks::ControllaPartitaIva(Piva->text()))
        m_ctx.dialogs.message(QStringLiteral("Controllare Partita Iva"), ui::Buttons::Ok, ui::Icon::Exclamation);
}

} // namespace vm::guests
