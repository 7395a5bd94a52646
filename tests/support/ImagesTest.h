#pragma once
// Pictures of any size written straight as PNG files, without building the
// image in memory: one colour, so that the compressed file stays small.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtEndian>
#include <array>
#include <cstdint>

namespace imagestest {

inline std::uint32_t crc32(const QByteArray& octets)
{
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (char o : octets)
        c = table[(c ^ static_cast<std::uint8_t>(o)) & 0xFFu] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

inline QByteArray grandBoutiste(std::uint32_t v)
{
    QByteArray b(4, '\0');
    qToBigEndian(v, b.data());
    return b;
}

inline QByteArray bloc(const char* type, const QByteArray& donnees)
{
    const QByteArray corps = QByteArray(type, 4) + donnees;
    return grandBoutiste(static_cast<std::uint32_t>(donnees.size())) + corps + grandBoutiste(crc32(corps));
}

// A black PNG of largeur x hauteur pixels: in colour (8-bit RGB, which the
// image library decodes into 4 bytes a pixel) or in one bit a pixel.
inline bool ecrirePngNoir(const QString& chemin, int largeur, int hauteur, bool couleur)
{
    const qsizetype ligne = 1 + (couleur ? 3 * static_cast<qsizetype>(largeur) : (largeur + 7) / 8);
    // Every row: filter byte 0, then black pixels (all zero bytes).
    const QByteArray brut(ligne * hauteur, '\0');
    QByteArray zlib = qCompress(brut, 1);
    zlib.remove(0, 4);  // qCompress's own length prefix; the rest is a zlib stream
    QByteArray ihdr = grandBoutiste(static_cast<std::uint32_t>(largeur)) +
                      grandBoutiste(static_cast<std::uint32_t>(hauteur));
    ihdr.append(static_cast<char>(couleur ? 8 : 1));  // bit depth
    ihdr.append(static_cast<char>(couleur ? 2 : 0));  // RGB or grey
    ihdr.append(3, '\0');                             // compression, filter, interlace
    QFile f(chemin);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(QByteArray("\x89PNG\r\n\x1a\n", 8));
    f.write(bloc("IHDR", ihdr));
    f.write(bloc("IDAT", zlib));
    f.write(bloc("IEND", QByteArray()));
    return f.error() == QFile::NoError;
}

} // namespace imagestest
