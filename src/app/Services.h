#pragma once
// The shared state of the program: the data model on which every window and
// routine works, created once before the first event with zero values.
#include <QColor>
#include <QImage>
#include <QString>
#include "platform/CheckedArray.h"
#include "platform/PageSetup.h"
#include "platform/Random.h"
#include "platform/TextTableModel.h"

namespace Services {
inline CheckedArray2<int> ContenuCase{31, 31, 0};
inline int NbCasesHoriz{0};
inline int NbCasesVert{0};
inline int MenuQuViH{0};
inline int MenuQuViV{0};
inline int MenuMoCrH{0};
inline int MenuMoCrV{0};
inline int NbCasesLibres{0};
inline int NbCasesReservees{0};
inline CheckedArray<int> NumCaseHorizDep{5, 0};
inline CheckedArray<int> NumCaseHorizArr{5, 0};
inline CheckedArray<int> NumCaseVertDep{5, 0};
inline CheckedArray<int> NumCaseVertArr{5, 0};
inline CheckedArray2<bool> CouleurCasesMoCr{31, 31, false};
inline CheckedArray2<int> NumCasesMoCr{31, 31, 0};
inline int NumColMotMyst{0};
inline int LargeurCase{0};
inline int HauteurCase{0};
inline int LargeurCadre{0};
inline int HauteurCadre{0};
inline int OffsetGa{0};
inline int OffsetHa{0};
inline int TaillePoliceGrille{0};
inline int HauteurImprimee{0};
inline int OmbreDroite{0};
inline int OmbreBas{0};
inline int NbMotsEntree{0};
inline int NbLettresEntree{0};
inline CheckedArray<QString> MotRetenu{300};
inline CheckedArray<int> MotRetenuIndex{300, 0};
inline CheckedArray<QString> MotRetenuPourVerif{300};
inline CheckedArray2<int> CoordMot{300, 3, 0};
inline int NbMotsRetenus{0};
inline int NbMotsHoriz{0};
inline int NbMotsVert{0};
inline CheckedArray<QString> MotRejete{300};
inline int NbMotsRejetes{0};
inline CheckedArray<int> MotRetenuHasHori{150, 0};
inline CheckedArray<int> MotRetenuHasVert{150, 0};
inline CheckedArray<int> MotRetenuHasard{300, 0};
inline CheckedArray2<int> CoordQuelvine{30, 2, 0};
inline CheckedArray2<int> CoordMotsEntiers{5, 2, 0};
inline CheckedArray<int> Direction{8, 0};
inline QString Quelvine;
inline QString QuelvineMaj;
inline bool QuelvineAlea{false};
inline QString MotACacher;
inline QString MotACacherMaj;
inline int BoutonCompleterChoisi{0};
inline QString LettresPourCompleter;
inline QString QuelvineMoCr;
inline QString MotMystere;
inline QString MotMystereMaj;
inline QString MotMystereSansAccents;
inline QString MotMystereAvecAccents;
inline QString TitreQuvi;
inline QString AnnonceQuVi;
inline QString TitreMoCr;
inline QString TitreColMcrH;
inline QString TitreColMcrV;
inline QString TitreMoMy;
inline QString TitreAnag;
inline QImage ImageQuVi;
inline QString CheminFichierImage;
inline QString NomImage;
inline bool ImageAvecFichier{false};
inline int TypeDirection{0};
inline int NbTentatives{0};
inline bool CroisementsPlus{false};
inline int TypeAccents{0};
inline int NumColonne{0};
inline bool LettresAccentuees{false};
inline int ColonneDefinitions{0};
inline bool OmbrePortee{false};
inline bool SansNumerosMoCr{false};
inline bool SansNumerosMoMy{false};
inline int TaillePoliceTexte{0};
inline QString PoliceGrille;
inline QString PoliceTexte;
inline QString PoliceGrillePrefs;
inline QString PoliceTextePrefs;
inline QColor CouleurCases{0, 0, 0};
inline QColor CouleurNumHoriz{0, 0, 0};
inline QColor CouleurNumVert{0, 0, 0};
inline QColor CouleurMotMyst{0, 0, 0};
inline QColor CoulCasesPrefs{0, 0, 0};
inline QColor CoulNumHPrefs{0, 0, 0};
inline QColor CoulNumVPrefs{0, 0, 0};
inline QColor CoulMoMyPrefs{0, 0, 0};
inline int TaillePoliceListe{0};
inline bool Voir10Etapes{false};
inline int NumerationMCr{0};
inline bool TronquerLigne{false};
inline int FntrDemarrage{0};
inline QString PrefsFolder;
inline bool PremierDemarrage{false};
inline PageSetup FormatDePage;
inline QString ParametresImprimante;
inline bool ImpressionReponses{false};
inline bool ImpressionNB{false};
inline bool Impression1ereLettre{false};
inline bool ImpressionListeMajuscules{false};
inline bool ImpressionLettresCroisements{false};
inline bool ImpressionMotsEntiers{false};
inline int NbColonnesAImprimer{0};
inline bool ImpressionEnCours{false};
// Mode key: the localised name of the window a shared routine works for,
// compared without regard to letter case.
inline QString FenetreParent;
inline QString NomFichierOuvert;
inline QString CheminFichierOuvert;
// The file that holds the puzzle of each puzzle window: the document it was
// read from, or last saved to, since its window started a new puzzle; empty
// for a new puzzle (documents/FichierPuzzle.h).
inline QString FichierPuzzleQuelvine;
inline QString FichierPuzzleMotCroise;
inline QString FichierPuzzleMotMystere;
inline QString DossierFichierOuvert;
inline QString TypeFichier;
inline int VersionFichier{0};
inline QString Createur;
inline bool Dirty{false};
// Unsaved changes of the word list, kept aside when the word-entry window
// hands the list to a puzzle window: from then on Dirty tells only whether
// that puzzle changed (what the questions between windows ask about), while
// quitting still asks about the list. Cleared by a save, by a loaded
// document and by a new word list.
inline bool ListeNonEnregistree{false};
// Anything the user would lose by quitting now.
inline bool ModificationsNonEnregistrees() { return Dirty || ListeNonEnregistree; }
inline bool NePasQuitter{false};
inline bool OuvrirMemeType{false};
inline int LargeurFenetre{0};
inline int HauteurFenetre{0};
inline int GaucheFenetre{0};
inline int SommetFenetre{0};
inline bool PremiereOuvertureFenetre{false};
inline bool BoutonFermeturePresse{false};
inline bool DemarrageApplication{false};
inline bool OuvertureFichier{false};
inline bool OuvertureFichierQuVi{false};
inline bool OuvertureFichierMoCr{false};
inline bool OuvertureFichierMoMy{false};
inline bool Jouer{false};
inline bool RetourJeuPossible{false};
inline QString NomVersion;
inline int NumeroVersion{0};
inline Random NombreAuHasard;

// The word table: nine text columns per row (word, length key, letters A-Z,
// clue, capitals with accents, lower case with accents, random key, random
// anagram, alphabetical anagram). Shown by the word-entry window's list.
TextTableModel& ListeMots();
inline constexpr int kColonnesListeMots = 9;

// Capacities of the shared arrays, as documents store them.
inline constexpr int kMaxMotsRetenus = 300;
inline constexpr int kMaxMotsRejetes = 300;
inline constexpr int kMaxMotsHorizVert = 150;
inline constexpr int kMaxLettresQuelvine = 30;
inline constexpr int kMaxCasesGrille = 30;

// Puts every global back to its zero value and empties the word table.
void reinitialiserEtat();
// The start-up values that the application's open event gives the shared
// state before it reads the preference files (window rectangle excepted).
void ValeursDeDemarrage();

// The four start-up colours.
inline const QColor kCouleurCasesDefaut{255, 236, 141};
inline const QColor kCouleurNumHorizDefaut{255, 0, 0};
inline const QColor kCouleurNumVertDefaut{0, 0, 255};
inline const QColor kCouleurMotMystDefaut{166, 238, 164};
}
