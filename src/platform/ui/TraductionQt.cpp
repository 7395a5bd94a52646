#include "platform/ui/TraductionQt.h"
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace TraductionQt {
namespace {

// Qt 6 moved the file types of the file dialog ("Folder", "Drive", "File")
// to a context of a new name that the French catalog of Qt 6.4 does not
// know yet; the catalog still holds them under the file dialog's context.
class Complement : public QTranslator {
public:
    Complement(const QTranslator* catalogue, QObject* parent) : QTranslator(parent), catalogue_(catalogue) {}
    bool isEmpty() const override { return false; }
    QString translate(const char* contexte, const char* source, const char* precision, int n) const override
    {
        if (!catalogue_ || qstrcmp(contexte, "QAbstractFileIconProvider") != 0)
            return QString();
        const QString propre = catalogue_->translate(contexte, source, precision, n);
        return propre.isEmpty() ? catalogue_->translate("QFileDialog", source, precision, n) : propre;
    }

private:
    QPointer<const QTranslator> catalogue_;
};

struct Installees {
    QPointer<QTranslator> catalogue;
    QPointer<QTranslator> complement;
};
Installees& installees()
{
    static Installees i;
    return i;
}
} // namespace

QString dossierQt() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

bool installer(const QString& dossier)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return false;
    const QLocale systeme = QLocale::system();
    const QLocale francais =
        systeme.language() == QLocale::French ? systeme : QLocale(QLocale::French, QLocale::France);
    QLocale::setDefault(francais);
    auto* catalogue = new QTranslator(app);
    if (!catalogue->load(francais, QStringLiteral("qtbase"), QStringLiteral("_"),
                         dossier.isEmpty() ? dossierQt() : dossier)) {
        delete catalogue;
        return false;
    }
    Installees& avant = installees();
    for (QTranslator* t : {avant.complement.data(), avant.catalogue.data()}) {
        if (t) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
    }
    auto* complement = new Complement(catalogue, app);
    QCoreApplication::installTranslator(catalogue);
    // Installed last, asked first.
    QCoreApplication::installTranslator(complement);
    avant.catalogue = catalogue;
    avant.complement = complement;
    return true;
}

} // namespace TraductionQt
