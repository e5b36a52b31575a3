// The beach price list window's lists and the type switch: the years, the catalogue names and
// their codes, the list names, the sectors and the stored season.
#include "beach/forms/F_ListinoSpiaggia.h"

#include "core/Clock.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace vm::beach {

void F_ListinoSpiaggia::CaricaAnnoRiferimento()
{
    const int anno = vm::core::Clock::today().year();
    for (QComboBox *box : {AnnoRiferimento, AnnoPartenza, AnnoDestinazione}) {
        box->clear();
        for (int i = 1; i <= 10; ++i)
            box->addItem(QString::number(anno - 9 + i));
    }
    AnnoPartenza->setCurrentIndex(-1);
    AnnoDestinazione->setCurrentIndex(-1);
}

QString F_ListinoSpiaggia::tipo() const
{
    if (Attrezzature->isChecked())
        return QStringLiteral("Attrezzatura");
    if (Pacchetti->isChecked())
        return QStringLiteral("Pacchetto");
    return QStringLiteral("Articolo");
}

int F_ListinoSpiaggia::annoRiferimento() const
{
    return AnnoRiferimento->currentText().toInt();
}

void F_ListinoSpiaggia::cambiaTipo()
{
    PulisciCampi();
    PulisciGriglia();
    CaricaCampi_Click();
    TipoRic->setEditText(tipo() == QLatin1String("Articolo")        ? QStringLiteral("Articoli")
                         : tipo() == QLatin1String("Attrezzatura") ? QStringLiteral("Attrezzature")
                                                                    : QStringLiteral("Pacchetti"));
    Aggiorna_Click();
}

void F_ListinoSpiaggia::Articoli_Click()
{
    cambiaTipo();
}

void F_ListinoSpiaggia::Attrezzature_Click()
{
    cambiaTipo();
}

void F_ListinoSpiaggia::Pacchetti_Click()
{
    cambiaTipo();
}

void F_ListinoSpiaggia::AnnoRiferimento_Click()
{
    // A stored row belongs to the year it was shown in: asked about, and saved, under that year,
    // then emptied. A row typed anew keeps its content for the year chosen.
    if (!m_caricata.vuota()) {
        if (!confirmLeave())
            return;
        PulisciCampi();
        PulisciGriglia();
    } else if (!m_record.modificatoOltre({AnnoRiferimento})) {
        m_record.fissa();
    }
    Aggiorna_Click();
}

void F_ListinoSpiaggia::CaricaCampi_Click()
{
    CaricaDescrizioni();
    CaricaListini();
    CaricaSettori();
}

void F_ListinoSpiaggia::CaricaDescrizioni()
{
    const QStringList nomi = m_elenco.nomi(tipo());
    for (QComboBox *box : {Descrizione, DescrizioneRic}) {
        box->clear();
        box->addItems(nomi);
        box->setEditText(QString()); // the code empties with it
    }
}

void F_ListinoSpiaggia::CaricaListini()
{
    const QStringList listini = m_elenco.listini();
    for (QComboBox *box : {Listino, ListinoRic}) {
        const QString testo = box->currentText();
        box->clear();
        box->addItems(listini);
        box->setEditText(testo);
    }
}

void F_ListinoSpiaggia::CaricaSettori()
{
    const QStringList settori = m_elenco.settori();
    for (QComboBox *box : {Settore, SettoreRic}) {
        const QString testo = box->currentText();
        box->clear();
        box->addItems(settori);
        box->setEditText(testo);
    }
}

void F_ListinoSpiaggia::CaricaCodiceDescrizione()
{
    Codice->setText(m_elenco.codice(tipo(), Descrizione->currentText()));
}

void F_ListinoSpiaggia::CaricaStagionale()
{
    if (const auto stagione = m_elenco.stagione()) {
        StagionaleDal->setText(stagione->first);
        StagionaleAl->setText(stagione->second);
    }
}

} // namespace vm::beach
