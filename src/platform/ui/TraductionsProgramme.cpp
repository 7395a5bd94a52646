#include "platform/ui/TraductionsProgramme.h"
#include <QHash>
#include <cstring>

namespace {

struct Texte {
    const char* contexte;
    const char* source;
    const char16_t* francais;
};

// Qt's context, Qt's English text, the French. The words follow those of Qt's
// own catalogue where it has neighbours ("Impression recto-verso", "Non").
// Paper names that read the same in French (A4, Legal, Quarto, JIS B5...)
// need no entry.
constexpr Texte kTextes[] = {
    // The print dialog's "Options" tab: double-sided printing.
    {"QPrintSettingsOutput", "Double Sided Printing", u"Impression recto-verso"},
    {"QPrintSettingsOutput", "Off", u"Non"},
    {"QPrintSettingsOutput", "Long side binding", u"Reliure côté long"},
    {"QPrintSettingsOutput", "Short side binding", u"Reliure côté court"},
    {"QPrintSettingsOutput",
     "Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. "
     "E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.",
     u"Indiquez des pages ou des plages de pages séparées par des virgules. Une plage s'écrit avec deux numéros "
     u"séparés par un tiret. Par exemple, 3,5-7,9 imprime les pages 3, 5, 6, 7 et 9."},
    // The printer properties window ("Propriétés" beside the printer's name).
    {"QPrintPropertiesDialog", "Printer Properties", u"Propriétés de l'imprimante"},
    {"QPrintPropertiesWidget", "Advanced", u"Avancé"},
    {"QPrintPropertiesWidget", "There are conflicts in some options. Please fix them.",
     u"Certaines options sont incompatibles entre elles. Veuillez les corriger."},
    {"QPrintDialog", "Advanced Option Conflicts", u"Options avancées incompatibles"},
    {"QPrintDialog", "There are conflicts in some advanced options. Please fix them.",
     u"Certaines options avancées sont incompatibles entre elles. Veuillez les corriger."},
    {"QPPDOptionsModel", "Name", u"Nom"},
    {"QPPDOptionsModel", "Value", u"Valeur"},
    // Paper names (QPageSize::name), as the page setup and the printer
    // properties list them.
    {"QPageSize", "A4 Small", u"A4 réduit"},
    {"QPageSize", "Letter Plus", u"Lettre Plus"},
    {"QPageSize", "Letter Small", u"Lettre réduite"},
    {"QPageSize", "Statement", u"Demi-lettre"},
    {"QPageSize", "PRC 32K Big", u"PRC 32K grand"},
    {"QPageSize", "Architect A", u"Architecte A"},
    {"QPageSize", "Architect B", u"Architecte B"},
    {"QPageSize", "Architect C", u"Architecte C"},
    {"QPageSize", "Architect D", u"Architecte D"},
    {"QPageSize", "Architect E", u"Architecte E"},
};

using Cle = QPair<QByteArray, QByteArray>;

const QHash<Cle, QString>& table()
{
    static const QHash<Cle, QString> t = [] {
        QHash<Cle, QString> h;
        for (const Texte& x : kTextes)
            h.insert({QByteArray(x.contexte), QByteArray(x.source)}, QString::fromUtf16(x.francais));
        return h;
    }();
    return t;
}

} // namespace

TraductionsProgramme::TraductionsProgramme(QObject* parent) : QTranslator(parent) {}

QString TraductionsProgramme::translate(const char* contexte, const char* source, const char*, int) const
{
    if (!contexte || !source)
        return QString();
    // Looked up without copying: QByteArray::fromRawData keeps the pointers.
    const Cle cle{QByteArray::fromRawData(contexte, qsizetype(std::strlen(contexte))),
                  QByteArray::fromRawData(source, qsizetype(std::strlen(source)))};
    return table().value(cle);
}

int TraductionsProgramme::taille() { return int(table().size()); }
