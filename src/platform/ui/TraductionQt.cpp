#include "platform/ui/TraductionQt.h"
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>
#include <QtCore/private/qlocale_p.h>
#include "platform/ui/TraductionsProgramme.h"

namespace TraductionQt {
namespace {

// The system's locale, seen by Qt's own widgets, made French. The file
// dialog writes its sizes and dates with QLocale::system(), not with the
// default locale: under an English system it read "2 bytes", "KiB" and
// "17 Dec". Everything now comes from French (France), except the short form
// of a date alone, which stays the system's own (the about box shows the
// build date as the system writes a short date).
class SystemeFrancais : public QSystemLocale {
public:
    QLocale fallbackLocale() const override { return QLocale(QLocale::French, QLocale::France); }
    QVariant query(QueryType type, QVariant in) const override
    {
        const QLocale fr = fallbackLocale();
        switch (type) {
        case DateToStringShort:
        case LocaleChanged:
            return QSystemLocale::query(type, std::move(in));
        // Qt takes the names of months and days from the entry of its tables
        // that the system locale had when first read: asked here, they come
        // from French.
        case MonthNameLong:
            return fr.monthName(in.toInt(), QLocale::LongFormat);
        case MonthNameShort:
            return fr.monthName(in.toInt(), QLocale::ShortFormat);
        case MonthNameNarrow:
            return fr.monthName(in.toInt(), QLocale::NarrowFormat);
        case StandaloneMonthNameLong:
            return fr.standaloneMonthName(in.toInt(), QLocale::LongFormat);
        case StandaloneMonthNameShort:
            return fr.standaloneMonthName(in.toInt(), QLocale::ShortFormat);
        case StandaloneMonthNameNarrow:
            return fr.standaloneMonthName(in.toInt(), QLocale::NarrowFormat);
        case DayNameLong:
            return fr.dayName(in.toInt(), QLocale::LongFormat);
        case DayNameShort:
            return fr.dayName(in.toInt(), QLocale::ShortFormat);
        case DayNameNarrow:
            return fr.dayName(in.toInt(), QLocale::NarrowFormat);
        case StandaloneDayNameLong:
            return fr.standaloneDayName(in.toInt(), QLocale::LongFormat);
        case StandaloneDayNameShort:
            return fr.standaloneDayName(in.toInt(), QLocale::ShortFormat);
        case StandaloneDayNameNarrow:
            return fr.standaloneDayName(in.toInt(), QLocale::NarrowFormat);
        case NativeLanguageName:
            return fr.nativeLanguageName();
        case NativeTerritoryName:
            return fr.nativeTerritoryName();
        default:
            // No answer: the value of the French fallback.
            return QVariant();
        }
    }
};

// French becomes the default locale (the system's own French variant when it
// has one) and, on a system of another language, the system locale too.
void localeFrancaise()
{
    // Made once and kept for the whole run: the system locale is replaced
    // for as long as the object lives.
    static SystemeFrancais* remplacant = nullptr;
    if (!remplacant && QLocale::system().language() != QLocale::French) {
        remplacant = new SystemeFrancais;
    }
    QLocale::setDefault(remplacant ? QLocale(QLocale::French, QLocale::France) : QLocale::system());
}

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
    QPointer<QTranslator> programme;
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
    localeFrancaise();
    auto* catalogue = new QTranslator(app);
    if (!catalogue->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                         dossier.isEmpty() ? dossierQt() : dossier)) {
        delete catalogue;
        return false;
    }
    Installees& avant = installees();
    for (QTranslator* t : {avant.programme.data(), avant.complement.data(), avant.catalogue.data()}) {
        if (t) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
    }
    auto* complement = new Complement(catalogue, app);
    auto* programme = new TraductionsProgramme(app);
    QCoreApplication::installTranslator(catalogue);
    // Installed last, asked first: each answers only the texts that the
    // catalogue lacks.
    QCoreApplication::installTranslator(complement);
    QCoreApplication::installTranslator(programme);
    avant.catalogue = catalogue;
    avant.complement = complement;
    avant.programme = programme;
    return true;
}

} // namespace TraductionQt
