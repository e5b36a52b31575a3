#pragma once

#include <QString>

namespace vm::frontdesk {

// The maker's contacts that the about box shows and opens: support mail address, web site and
// telephone, read from the workstation's Velmora.ini (section "Assistenza": Email, SitoWeb,
// Telefono). A contact not given is not shown.
struct ContattiAssistenza {
    QString email;
    QString sitoWeb;
    QString telefono;

    static ContattiAssistenza fromIni(const QString &iniPath);

    // "mailto:" and the address; "" when there is none or it is no plain mail address.
    QString mailto() const;
    // The site as an https address ("www.esempio.it" gains "https://"); "" when there is none or
    // it is no http or https address.
    QString web() const;
};

} // namespace vm::frontdesk
