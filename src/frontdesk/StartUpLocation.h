#pragma once

#include <QString>

#include <optional>

namespace vm::frontdesk {

// Where the main archive is (LetturaPath_Click without the form): the path named by Percorso.txt
// in the program folder, else Archivio.mdb in "Archivi Velmora" under the Documents folder, and
// whether that archive can be opened.
struct StartUpLocation {
    static constexpr const char *CartellaArchivi = "Archivi Velmora";
    static constexpr const char *NomeArchivio = "Archivio.mdb";
    static constexpr const char *NomeArchivioSky = "ArchivioSky.mdb";
    static constexpr const char *CartellaSpiaggia = "Immagini Spiaggia";

    QString PercorsoArchivio;
    QString PercorsoArchivioSky;
    // The archive's folder with its trailing separator, and the beach pictures folder in it; set
    // only when the archive is reachable (and the path names a folder at all).
    std::optional<QString> CartellaArchivio;
    std::optional<QString> CartellaImmaginiSpiaggia;
    // The text of the access error box, empty when the archive opens.
    QString ErroreAvvio;
    // The path came from Percorso.txt (the first wording of the access error).
    bool daPercorsoTxt = false;

    bool accessError() const { return !ErroreAvvio.isEmpty(); }

    // Creates the default folder when missing, then finds and checks the archive.
    static StartUpLocation LetturaPath(const QString &programFolder, const QString &documentsFolder);

    static QString defaultFolder(const QString &documentsFolder);
    static QString defaultArchive(const QString &documentsFolder);
    static QString defaultPayTvArchive(const QString &documentsFolder);
    // ArchivioSky.mdb in the folder of the archive.
    static QString payTvArchiveBeside(const QString &archive);
    // The folder of a path with its trailing separator; nothing for a bare name.
    static std::optional<QString> archiveFolder(const QString &archive);
    // The access error: the first wording when the path came from Percorso.txt, the second (four
    // blanks) for the default path; then a blank line and "ERRORE: " with the check's message.
    static QString accessErrorText(bool fromPercorsoFile, const QString &message);
};

} // namespace vm::frontdesk
