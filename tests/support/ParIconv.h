#pragma once
// Text written in an encoding by glibc's converter, so that a test's fixtures
// do not come from the encoders under test.
#include <iconv.h>
#include <QByteArray>
#include <QString>

namespace testsupport {

// The bytes of the text in the encoding named as iconv names it
// ("ISO-8859-15", "UTF-16LE", "MACINTOSH"...), or a null array when the
// encoding lacks one of its characters.
inline QByteArray parIconv(const QString& texte, const char* codage)
{
    iconv_t cd = iconv_open(codage, "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1))
        return {};
    QByteArray entree = texte.toUtf8();
    QByteArray sortie(entree.size() * 4 + 4, '\0');
    char* in = entree.data();
    char* out = sortie.data();
    size_t resteEntree = static_cast<size_t>(entree.size());
    size_t resteSortie = static_cast<size_t>(sortie.size());
    const size_t r = iconv(cd, &in, &resteEntree, &out, &resteSortie);
    iconv_close(cd);
    if (r == static_cast<size_t>(-1))
        return {};
    sortie.truncate(sortie.size() - static_cast<qsizetype>(resteSortie));
    return sortie;
}

} // namespace testsupport
