#pragma once

#include <QGroupBox>

class QCheckBox;
class QPushButton;

namespace vm::settings {

struct SettingsContext;

// The group "GESTIONE MULTI AZIENDA" of the configuration's tab "Verticalizzazioni": the
// multi-company switch, which the settings save stores, and the button that shows the companies
// form beside the configuration. The button is enabled while the switch is ticked, before any
// save. The configuration form embeds it and sets the stored value with imposta when it loads.
class GruppoMultiAzienda : public QGroupBox
{
    Q_OBJECT

public:
    explicit GruppoMultiAzienda(SettingsContext &ctx, QWidget *parent = nullptr);

    QCheckBox *MultiAzienda;
    QPushButton *CaricaGestioneMultiAzienda;

    void imposta(bool multiAzienda);
    bool multiAzienda() const;

    void MultiAzienda_Click();
    void CaricaGestioneMultiAzienda_Click();

private:
    SettingsContext &m_ctx;
};

} // namespace vm::settings
