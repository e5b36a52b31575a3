// The ISTAT residence of the guest record: its list by the residence option, its proposal from the
// province code or the state, and its check when the box is left.
#include "guests/forms/F_SchedaAnagrafica.h"

#include "guests/ResidenzaIstat.h"
#include "guests/forms/CampiModulo.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace vm::guests {

namespace {

// With neither option checked the answer is Nessuna, a case of its own and not a default to Italy.
ResidenzaIstat::Residenza residenza(const QRadioButton *italiana, const QRadioButton *estera)
{
    if (italiana->isChecked())
        return ResidenzaIstat::Residenza::Italiana;
    if (estera->isChecked())
        return ResidenzaIstat::Residenza::Estera;
    return ResidenzaIstat::Residenza::Nessuna;
}

} // namespace

// Reads the list as it stands in the box, so the result follows the last CaricaComboIstat:
// provinces or countries.
QStringList F_SchedaAnagrafica::vociIstat() const
{
    QStringList voci;
    for (int i = 0; i < ResidenzaIstat->count(); ++i)
        voci << ResidenzaIstat->itemText(i);
    return voci;
}

// PAESE in any letter case gives the foreign list; any other text, PROVINCIA included, gives the
// Italian one. Ahead of :: the name ResidenzaIstat means the class, elsewhere the box, because
// that lookup skips members that are not types.
void F_SchedaAnagrafica::CaricaComboIstat(const QString &tipo)
{
    const auto kind = tipo.compare(QLatin1String("PAESE"), Qt::CaseInsensitive) == 0 ? ResidenzaIstat::Residenza::Estera
                                                                                      : ResidenzaIstat::Residenza::Italiana;
    CampiModulo::sostituisciVoci(ResidenzaIstat, ResidenzaIstat::voci(kind));
}

void F_SchedaAnagrafica::proposta(bool conSegnale)
{
    const QString testo =
        ResidenzaIstat::proposta(residenza(ResidenzaItaliana, ResidenzaEstera), Provincia->text(), Nazione->currentText(),
                                 vociIstat(), ResidenzaIstat->currentText(), m_ctx.province);
    CampiModulo::impostaTesto(ResidenzaIstat, testo);
    CampiModulo::cursoreInFondo(ResidenzaIstat);
    // The signal is a callback that may be unset, hence the test before the call. An empty
    // proposal is silent when it comes from entering the box.
    if (conSegnale && testo.isEmpty() && m_ctx.segnaleAcustico)
        m_ctx.segnaleAcustico();
}

void F_SchedaAnagrafica::ResidenzaIstat_GotFocus()
{
    if (ResidenzaIstat->currentText().trimmed().isEmpty())
        proposta(false);
}

void F_SchedaAnagrafica::ProponiIstat_Click()
{
    // The current text is one of the inputs of proposta, so it is emptied first and the old entry
    // cannot influence the new proposal.
    CampiModulo::impostaTesto(ResidenzaIstat, QString());
    proposta(true);
}

// Text that is not accepted against the current list is erased with a signal, and the focus still
// moves on.
void F_SchedaAnagrafica::ResidenzaIstat_LostFocus()
{
    if (ResidenzaIstat::accettata(ResidenzaIstat->currentText(), vociIstat()))
        return;
    CampiModulo::impostaTesto(ResidenzaIstat, QString());
    if (m_ctx.segnaleAcustico)
        m_ctx.segnaleAcustico();
}

} // namespace vm::guests
