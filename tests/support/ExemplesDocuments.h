#pragma once
// Shared states of the four document kinds for the document tests, and a
// byte builder for fixtures written field by field as the format lays them
// out (independent of the document codec).
#include <QByteArray>
#include <QString>
#include <QStringList>
#include "documents/DonneesDocument.h"
#include "platform/BinaryStream.h"

namespace exemples {

// A word table of the given words, each "mot --> definition" or a word alone.
void remplirListe(const QStringList& lignes);
// The shared state of a small finished puzzle of each kind (the shared state
// is reset first). The word table holds five rows.
void etatListe();
void etatQuelvine();
void etatMotCroise();
void etatMotMystere();
// A placed 6 x 6 Quelvine grid whose three words start on one C at (1, 1):
// CHAT across to (4, 1), CHEVAL down to (1, 6), CRAYON diagonally to (6, 6);
// the free cells spell the quelvine. ordre gives the order in which the grid
// records the three words (indexes into chat, cheval, crayon).
void etatQuelvineTroisMotsDUnC(const QList<int>& ordre = {0, 1, 2});
// The state for a kind tag ("Type1" ... "Type4").
void etatDuType(const QString& type);
Documents::PageEntree pageExemple();

// The bytes of the current state as a document of the kind.
QByteArray octetsDuType(const QString& type);

// The bytes of etatQuelvine()'s grid as a document of the creator tag
// ("Mac", "Win", three letters), its picture path and name stored as the
// given bytes (documents of earlier systems hold them in 8-bit encodings).
// Leaves the shared state of etatQuelvine() without a picture.
QByteArray quelvineAvecImage(const QByteArray& createur, const QByteArray& chemin, const QByteArray& nom);

// Big-endian fields, as the format lays them out.
struct Octets {
    BinaryWriter w;
    Octets& raw(const QByteArray& b) { w.writeRaw(b); return *this; }
    Octets& i16(int v) { w.writeInt16(v); return *this; }
    Octets& i32(int v) { w.writeInt32(v); return *this; }
    Octets& b(bool v) { w.writeBool(v); return *this; }
    Octets& p(const QByteArray& s) { w.writePString(s); return *this; }
    Octets& ps(int n, const QByteArray& s = QByteArray()) { for (int i = 0; i < n; ++i) w.writePString(s); return *this; }
    Octets& i16s(int n, int v = 0) { for (int i = 0; i < n; ++i) w.writeInt16(v); return *this; }
    Octets& i32s(int n, int v = 0) { for (int i = 0; i < n; ++i) w.writeInt32(v); return *this; }
    Octets& bs(int n, bool v = false) { for (int i = 0; i < n; ++i) w.writeBool(v); return *this; }
    QByteArray data() const { return w.data(); }
};

// Header, entry text, rows and options of an earlier document ("Hasard"
// selected, accented letters, lower case with accents).
Octets enteteAncien(int version, const QByteArray& type, const QList<QByteArray>& lignes = {},
                    const QByteArray& texte = QByteArray(), const QByteArray& createur = "Mac",
                    const QByteArray& magie = "***Quvi***");
// A small complete earlier document of the kind ("Type1" ... "Type4").
QByteArray ancienDocument(const QByteArray& type, int version);

// Mac OS Roman bytes of a text (tests write their fixtures with it).
QByteArray mac(const QString& s);
QString S(const char16_t* s);

} // namespace exemples
