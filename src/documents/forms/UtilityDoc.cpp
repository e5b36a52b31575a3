#include "documents/forms/UtilityDoc.h"

#include "documents/CancellazioneDocumenti.h"
#include "documents/ValoriDocumento.h"
#include "documents/forms/DocumentoNew_E.h"

#include "shared/Conversioni.h"
#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"
#include "shared/forms/F_Calendario.h"
#include "shared/forms/F_SelezioneStampante.h"

#include "core/Clock.h"
#include "ui/BusyCursor.h"
#include "ui/Colours.h"
#include "ui/Dialogs.h"
#include "ui/FormRegistry.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace vm::documents {

UtilityDoc::UtilityDoc(const DocumentsContext &contesto, QWidget *parent) : vm::ui::Form(parent), m_contesto(contesto)
{
    build();
    collega();
}

void UtilityDoc::Apri(vm::ui::FormRegistry &forms, const QString &tipo, const QString &daData, const QString &aData,
                      const QString &daNro, const QString &aNro)
{
    UtilityDoc &f = forms.load<UtilityDoc>();
    f.TipoDocOut->setEditText(tipo);
    f.DaData->setText(daData);
    f.aData->setText(aData);
    f.DaNro->setText(daNro);
    f.aNro->setText(aNro);
    forms.show<UtilityDoc>();
}

void UtilityDoc::Form_Load()
{
    centreOnScreen();
}

void UtilityDoc::Form_Activate()
{
    ScriviNomeFile_Click();
    TipoDocOut_Change();
}

void UtilityDoc::ScriviNomeFile_Click()
{
    if (m_nomiInCorso)
        return;
    m_selezione = SelezioneDocumenti::daCampi(TipoDocOut->currentText(), DaData->text(), aData->text(), DaNro->text(), aNro->text(),
                                              RagSociale->currentText());
    int documenti = 0;
    if (const std::optional<vm::db::Database> db = m_contesto.errori.open(m_contesto.stato.programma.PercorsoArchivio))
        documenti = m_contesto.errori.value([&] { return m_selezione.conta(*db); }, 0);
    NroDocSel->setText(SelezioneDocumenti::TestoConteggio(documenti));
}

void UtilityDoc::TipoDocOut_Change()
{
    ScriviNomeFile_Click();
    RagSociale_Change();
}

void UtilityDoc::RagSociale_Change()
{
    if (m_nomiInCorso)
        return;
    QStringList nomi;
    if (const std::optional<vm::db::Database> db = m_contesto.errori.open(m_contesto.stato.programma.PercorsoArchivio))
        nomi = m_contesto.errori.value([&] { return SelezioneDocumenti::NomiAnagrafica(*db, RagSociale->currentText()); }, nomi);
    {
        m_nomiInCorso = true;
        const QString testo = RagSociale->currentText();
        const int cursore = RagSociale->lineEdit()->cursorPosition();
        RagSociale->clear();
        RagSociale->addItems(nomi);
        RagSociale->setCurrentIndex(-1);
        RagSociale->setEditText(testo);
        RagSociale->lineEdit()->setCursorPosition(cursore);
        m_nomiInCorso = false;
    }
    ScriviNomeFile_Click();
}

void UtilityDoc::Command2_Click()
{
    TipoDocOut->setCurrentIndex(-1);
    TipoDocOut->setEditText(QString());
    TipoDocOut_Change();
}

void UtilityDoc::Numero_LostFocus(QLineEdit *box)
{
    if (!box->text().isEmpty())
        box->setText(QString::number(NumeroIniziale(box->text())));
}

void UtilityDoc::Data_GotFocus(QLineEdit *box)
{
    box->selectAll();
    colora(box, vm::ui::Colours::WindowBackground);
}

void UtilityDoc::Data_LostFocus(QLineEdit *box)
{
    QString testo = box->text();
    shared::NormalizzaData(testo, m_contesto.avvisi);
    if (!shared::LeggiData(testo)) {
        testo = vm::core::Clock::today().toDateText();
        colora(box, RossoChiaro);
    }
    box->setText(testo);
}

void UtilityDoc::Data_DblClick(QLineEdit *box)
{
    m_contesto.forms.showModal<shared::F_Calendario>();
    QString &scelta = m_contesto.stato.consegne.DataSelezionata;
    if (!scelta.isEmpty()) {
        box->setText(scelta);
        scelta.clear();
    }
}

void UtilityDoc::NroSt_LostFocus()
{
    const std::int32_t copie = NumeroIniziale(NroSt->text());
    NroSt->setText(QString::number(copie == 0 ? 1 : copie));
}

void UtilityDoc::Command9_Click()
{
    m_contesto.forms.showModal<shared::F_SelezioneStampante>();
}

void UtilityDoc::Command1_Click()
{
    const std::optional<QString> risposta = m_contesto.dialogs.inputBox(
        QStringLiteral("Procedere con la CANCELLAZIONE completa e definitiva dei documenti selezionati?") + u'\n'
        + QStringLiteral("Confermare scrivendo SI "));
    if (!risposta || risposta->toUpper() != QLatin1String("SI")) {
        m_contesto.dialogs.message(QStringLiteral("OPERAZIONE ANNULLATA"), vm::ui::Buttons::Ok, vm::ui::Icon::Information);
        return;
    }
    Command1->setEnabled(false);
    Command1->setText(QStringLiteral("in corso ..."));
    cancellaSelezionati();
    Command1->setEnabled(true);
    Command1->setText(QStringLiteral("Cancella"));
    ScriviNomeFile_Click();
}

bool UtilityDoc::cancellaSelezionati()
{
    int documenti = 0;
    if (const std::optional<vm::db::Database> db = m_contesto.errori.open(m_contesto.stato.programma.PercorsoArchivio))
        documenti = m_contesto.errori.value([&] { return m_selezione.conta(*db); }, 0);
    if (documenti == 0) {
        m_contesto.dialogs.message(QStringLiteral("Nessun dato selezionato"));
        return false;
    }
    // The document form opens fresh afterwards; its unsaved changes are offered for saving
    // before anything is deleted, so that no save can bring a deleted document back.
    if (m_contesto.forms.isLoaded<DocumentoNew_E>() && !m_contesto.forms.unload<DocumentoNew_E>()) {
        m_contesto.dialogs.message(QStringLiteral("OPERAZIONE ANNULLATA"), vm::ui::Buttons::Ok, vm::ui::Icon::Information);
        return false;
    }
    CancellazioneDocumenti::Esito esito;
    {
        const vm::ui::BusyCursor attesa;
        esito = CancellazioneDocumenti(m_contesto.stato, m_contesto.errori, m_contesto.avvisi)
                    .cancella(m_selezione, [this](int fatti, int totale) {
                        NroDocSel->setText(QStringLiteral("in corso ... %1 / %2").arg(fatti).arg(totale));
                        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                    });
    }
    if (!esito.permessa)
        return false;
    m_contesto.forms.show<DocumentoNew_E>();
    m_contesto.forms.show(this);
    QString testo = QStringLiteral("Procedura Terminata");
    if (esito.nonCancellati > 0)
        testo += QStringLiteral("\nDocumenti non cancellati per un errore: ") + QString::number(esito.nonCancellati);
    if (esito.esclusi > 0)
        testo += QStringLiteral("\nDocumenti non cancellati perché modificati o cancellati da un'altra postazione: ")
                 + QString::number(esito.esclusi);
    m_contesto.dialogs.message(testo);
    return esito.cancellati > 0;
}

void UtilityDoc::exit_Click()
{
    unloadForm();
}

int UtilityDoc::colore(const QWidget *box)
{
    return box->property("BackColor").isValid() ? box->property("BackColor").toInt() : vm::ui::Colours::WindowBackground;
}

void UtilityDoc::colora(QWidget *box, int colore)
{
    box->setProperty("BackColor", colore);
    QPalette p = box->palette();
    p.setColor(QPalette::Base, vm::ui::Colours::toQColor(colore));
    box->setPalette(p);
}

} // namespace vm::documents
