// Reads texts as the plain-text import reads them, for scripts/mesure-lecture/mesurer:
// the input file holds the texts' bytes, each after its length (u32,
// little-endian); the output file gets each reading, in UTF-8, after its
// length the same way. Built on demand (target quelvine_mesure_lecture),
// never by the tests.
#include <QCoreApplication>
#include <QFile>
#include <cstdio>
#include <cstring>
#include "documents/ImportTexte.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s ENTREE SORTIE\n", argv[0]);
        return 2;
    }
    QFile entree(QString::fromLocal8Bit(argv[1])), sortie(QString::fromLocal8Bit(argv[2]));
    if (!entree.open(QIODevice::ReadOnly) || !sortie.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "fichier illisible ou impossible à écrire\n");
        return 1;
    }
    const QByteArray tout = entree.readAll();
    QByteArray resultat;
    qsizetype i = 0;
    while (i + 4 <= tout.size()) {
        quint32 n = 0;
        std::memcpy(&n, tout.constData() + i, 4);
        i += 4;
        if (i + qsizetype(n) > tout.size())
            return 1;
        const QByteArray lu = Documents::TexteDepuisOctets(tout.mid(i, n)).toUtf8();
        i += n;
        const auto longueur = static_cast<quint32>(lu.size());
        resultat.append(reinterpret_cast<const char*>(&longueur), 4);
        resultat.append(lu);
    }
    return sortie.write(resultat) == resultat.size() ? 0 : 1;
}
