#pragma once
#include <QImage>
#include <QSize>
#include <QString>

// The reserve of the Quelvine grid: one rectangle of cells set aside for a
// picture, defined by two clicks on the grid canvas. The bounds live at index
// 1 of Services' reserve arrays (counted from 1, both ends included).
namespace FenetreReserve {

struct Etat {
    int CompteurReserves = 0;       // reserves begun: 0 or 1
    bool Coin1Pose = false;         // the first corner is placed
    bool ReservesDefendues = false; // the reserve can no longer be changed
    bool DessinerCoinReserve = false;
};

enum class Resultat {
    Ignore,        // outside the grid, or the reserve is locked
    Refuse,        // a reserve exists already: the refusal message is due
    PremierCoin,   // first corner placed: redraw with the corner mark
    ReserveFaite   // the cells are reserved
};

// The release of a click at (x, y) on the canvas, with the cell side and
// frame size of the last drawing (Services). Reserves the cells on the
// second click and updates Services::NbCasesReservees and NbCasesLibres.
Resultat Clic(Etat& etat, int x, int y);

// True while the grid has its reserve: the bounds of reserve 1 (Services'
// arrays at index 1) name a rectangle of at least one cell inside the grid.
// A picture belongs only there: without a reserve, none is taken, drawn,
// printed or kept with the grid.
bool ReserveDefinie();

// The refusal message.
inline const char* kMessageRefus = "Désolé, pas plus d'une seule réserve!";

// The reserve's picture is read from its file by one rule, whether the user
// chooses it with the "Image" button or a grid document opens it again from
// its path: a picture that the button takes always opens with its document.
//   - only a regular file is read, and only when its header gives a size;
//   - a picture of more than kPixelsMaxImage pixels is refused from that
//     size, before any decoding (a huge picture would block the window for
//     seconds and take hundreds of megabytes);
//   - a file larger than kTailleMaxFichierImage is not read;
//   - a picture wider or higher than kCoteMaxImage is decoded scaled down to
//     fit kCoteMaxImage (it only ever fills a few cells of the grid), which
//     also keeps the decoding within the image library's allocation limit.
inline constexpr qint64 kTailleMaxFichierImage = 32 * 1024 * 1024;
inline constexpr qint64 kPixelsMaxImage = 64'000'000;
inline constexpr int kCoteMaxImage = 4096;

enum class LectureImage {
    Lue,        // the picture is in `image`
    Illisible,  // no such regular file, no picture in it, or a file too large
    TropGrande  // more than kPixelsMaxImage pixels: refused unread
};
struct ImageLue {
    LectureImage statut = LectureImage::Illisible;
    QImage image;  // the decoded picture (Lue only)
    QSize taille;  // the size that the file's header gives, when it gives one
};
ImageLue LireImage(const QString& chemin);

// The French message of a picture refused for its size: its file name and
// its size in pixels, and the limit.
QString MessageImageTropGrande(const QString& nom, QSize taille);
// The French message of a picture file that holds no readable picture
// (damaged, not a picture, too large a file): its file name.
QString MessageImageIllisible(const QString& nom);
}
