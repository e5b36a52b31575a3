#pragma once

#include "settings/ConfigurazioneSky.h"

#include <QGroupBox>

class QLabel;
class QLineEdit;
class QToolButton;

namespace vm::settings {

struct SettingsContext;

// The frame "PARAMETRI CONNESSIONE" of the configuration's tab "Sky": the four connection
// settings of the pay-TV link and the picture that opens the service's page for hotels. The
// configuration form embeds it, fills it from the settings row when it loads (imposta), writes
// parametri() into the settings row when it saves and then runs SalvaConfigurazioneSky, the link
// on or off.
class ParametriConnessioneSky : public QGroupBox
{
    Q_OBJECT

public:
    // The service's page for hotels, and the example beside DNS.
    static QString paginaInformazioni() { return QStringLiteral("https://www.sky.it/business/hotel"); }
    static QString esempioDns() { return QStringLiteral("(es. hotel.sky.it)"); }

    explicit ParametriConnessioneSky(SettingsContext &ctx, QWidget *parent = nullptr);

    QLineEdit *CodiceUtente;
    QLineEdit *CodiceHotel;
    QLineEdit *IDChiaveHotel;
    QLineEdit *DNS;
    QLabel *LabelEsempioDns;
    QToolButton *Image1;

    void imposta(const ParametriSky &parametri);
    ParametriSky parametri() const;

    // The four settings into the pay-TV archive; false when nothing was written.
    bool SalvaConfigurazioneSky();
    void Image1_Click();

private:
    SettingsContext &m_ctx;
};

} // namespace vm::settings
