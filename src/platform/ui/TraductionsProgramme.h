#pragma once
#include <QTranslator>

// French for the texts of Qt's own dialogs that Qt's French catalogue (Debian's
// qtbase_fr.qm) lacks: texts that Qt 6 added or renamed after the catalogue
// was made (the print dialog's double-sided choices, the printer properties
// window and its "Advanced" tab) and paper names left in English. Installed
// after Qt's catalogue, so that it is asked first; it answers only the texts
// of its own table and leaves every other one to the catalogue.
class TraductionsProgramme : public QTranslator {
    Q_OBJECT
public:
    explicit TraductionsProgramme(QObject* parent = nullptr);
    bool isEmpty() const override { return false; }
    QString translate(const char* contexte, const char* source, const char* precision = nullptr,
                      int n = -1) const override;

    // The number of texts of the table (for the tests).
    static int taille();
};
