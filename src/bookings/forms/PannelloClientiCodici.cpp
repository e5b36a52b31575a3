// The police-coded boxes of the guest panel: the states, towns and documents of the code tables
// offered while the operator types, the province of a town of birth, the Italy/abroad switches,
// the ISTAT residence, and the checks of the tax code and the VAT number.
#include "bookings/forms/PannelloClienti.h"

#include "bookings/forms/BookingsContext.h"
#include "bookings/forms/F_Prenotazione.h"

#include "authorities/ElencoProvince.h"
#include "guests/ResidenzaIstat.h"
#include "guests/forms/CampiModulo.h"
#include "guests/forms/ListeCodici.h"
#include "guests/forms/RicercaComune.h"
#include "shared/TaxChecks.h"

#include "ui/Dialogs.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <optional>

namespace vm::bookings {

namespace {

using guests::CampiModulo;
using guests::ElencoCodici;
using T = ElencoCodici::Tabella;

} // namespace

void PannelloClienti::connectCodici()
{
    using Lista = guests::ListeCodici::Lista;
    const QList<Lista> liste = {
        {Nazione, [] { return T::Stati; }, true},
        {Cittadinanza, [] { return T::Stati; }, true},
        {StatoDiNascita, [] { return T::Stati; }, true},
        // Towns only for a guest born in Italy.
        {LuogoNascita, [this]() -> std::optional<T> { return NascitaItalia->isChecked() ? std::optional(T::Comuni) : std::nullopt; },
         false},
        // Issued abroad: states; in Italy: towns.
        {LuogoDocumento, [this] { return guests::ListeCodici::luogoDocumento(DocumentoEstero, DocumentoItalia); }, false},
    };
    const auto prima = [this](QComboBox *box) {
        if (m_scheda.CaricamentoInCorso)
            return false;
        if (box == Nazione)
            ricercaComune->COMUNE_NascondiProposti();
        return true;
    };
    const auto dopo = [this](QComboBox *box, int, const ElencoCodici::Voce &voce) {
        if (box == LuogoNascita && !voce.nome.isEmpty())
            ProvinciaDiNascita->setText(voce.provincia);
    };
    guests::ListeCodici::collega(liste, m_voci, m_ctx.stato, m_ctx.errori, prima, dopo);

    // The switches: set by anyone, they colour the required fields and reload their lists; clicked
    // with the mouse, they also write their default state.
    connect(NascitaItalia, &QRadioButton::toggled, this, [this](bool si) {
        if (si)
            ColoraCampiObbligatori(TipoDiAlloggiato->currentText());
    });
    connect(NascitaEstero, &QRadioButton::toggled, this, [this](bool si) {
        if (!si)
            return;
        ColoraCampiObbligatori(TipoDiAlloggiato->currentText());
        m_voci.remove(LuogoNascita);
        CampiModulo::sostituisciVoci(LuogoNascita, {});
    });
    connect(ResidenzaItaliana, &QRadioButton::toggled, this, [this](bool si) {
        if (!si)
            return;
        ColoraCampiObbligatori(TipoDiAlloggiato->currentText());
        CaricaComboIstat(QStringLiteral("PROVINCIA"));
    });
    connect(ResidenzaEstera, &QRadioButton::toggled, this, [this](bool si) {
        if (!si)
            return;
        ColoraCampiObbligatori(TipoDiAlloggiato->currentText());
        CaricaComboIstat(QStringLiteral("PAESE"));
    });
    // The defaults are written on a mouse click only: a switch set with the keyboard (Space, the
    // arrows) leaves the states as they are.
    const QString italia = QStringLiteral("ITALIA");
    m_rilascio.insert(NascitaItalia, [this, italia] {
        StatoDiNascita->setEditText(italia);
        Cittadinanza->setEditText(italia);
    });
    m_rilascio.insert(NascitaEstero, [this, italia] {
        for (QComboBox *c : {StatoDiNascita, Cittadinanza})
            if (c->currentText() == italia)
                c->setEditText(QString());
    });
    m_rilascio.insert(ResidenzaItaliana, [this, italia] { Nazione->setEditText(italia); });
    m_rilascio.insert(ResidenzaEstera, [this, italia] {
        if (Nazione->currentText() == italia)
            Nazione->setEditText(QString());
    });
    for (QRadioButton *r : {NascitaItalia, NascitaEstero, ResidenzaItaliana, ResidenzaEstera})
        r->installEventFilter(this);
}

void PannelloClienti::CaricaTipoDocumento()
{
    QStringList testi;
    for (const auto &v : ElencoCodici(m_ctx.stato, m_ctx.errori).Voci(T::Documenti, TipoDocumento->currentText(), false))
        testi << v.nome;
    while (testi.size() < ElencoCodici::VociMinime)
        testi << QString();
    CampiModulo::sostituisciVoci(TipoDocumento, testi);
}

QStringList PannelloClienti::vociIstat() const
{
    QStringList voci;
    for (int i = 0; i < ResidenzaIstat->count(); ++i)
        voci << ResidenzaIstat->itemText(i);
    return voci;
}

void PannelloClienti::CaricaComboIstat(const QString &elenco)
{
    const auto tipo = elenco.compare(QLatin1String("PAESE"), Qt::CaseInsensitive) == 0 ? guests::ResidenzaIstat::Residenza::Estera
                                                                                        : guests::ResidenzaIstat::Residenza::Italiana;
    CampiModulo::sostituisciVoci(ResidenzaIstat, guests::ResidenzaIstat::voci(tipo));
}

void PannelloClienti::segnale() const
{
    if (m_ctx.segnaleAcustico)
        m_ctx.segnaleAcustico();
}

// The ISTAT residence proposed: the province of the province code for a resident of Italy, the
// ISTAT entry of the state for a resident abroad.
void PannelloClienti::proposta(bool conSegnale)
{
    using guests::ResidenzaIstat;
    static const authorities::ElencoProvince nessuna;
    const auto residenza = ResidenzaItaliana->isChecked() ? ResidenzaIstat::Residenza::Italiana
                           : ResidenzaEstera->isChecked() ? ResidenzaIstat::Residenza::Estera
                                                          : ResidenzaIstat::Residenza::Nessuna;
    const QString testo = ResidenzaIstat::proposta(residenza, Provincia->text(), Nazione->currentText(), vociIstat(),
                                                   this->ResidenzaIstat->currentText(), m_ctx.province ? *m_ctx.province : nessuna);
    CampiModulo::impostaTesto(this->ResidenzaIstat, testo);
    CampiModulo::cursoreInFondo(this->ResidenzaIstat);
    if (conSegnale && testo.isEmpty())
        segnale();
}

void PannelloClienti::ResidenzaIstat_GotFocus()
{
    if (ResidenzaIstat->currentText().trimmed().isEmpty())
        proposta(false);
}

void PannelloClienti::ProponiIstat_Click()
{
    CampiModulo::impostaTesto(ResidenzaIstat, QString());
    proposta(true);
}

void PannelloClienti::ResidenzaIstat_LostFocus()
{
    if (guests::ResidenzaIstat::accettata(ResidenzaIstat->currentText(), vociIstat()))
        return;
    CampiModulo::impostaTesto(ResidenzaIstat, QString());
    segnale();
}

void PannelloClienti::CodiceFiscale_KeyUp()
{
    const QString codice = CodiceFiscale->text();
    if (codice.size() == 16 && !shared::TaxChecks::ControllaCodiceFiscale(codice).isEmpty())
        colora(CodiceFiscale, ColoreCodiceFiscaleErrato);
}

void PannelloClienti::Piva_LostFocus()
{
    if (!shared::TaxChecks::ControllaPartitaIva(Piva->text()))
        m_ctx.dialogs.message(QStringLiteral("Controllare Partita Iva"), vm::ui::Buttons::Ok, vm::ui::Icon::Exclamation);
}

} // namespace vm::bookings
