#pragma once
// The print settings that the four print-options dialogs share: the answer
// page (Services::ImpressionReponses, all four) and black and white
// (Services::ImpressionNB, crossword and mystery word).
//
// A box always shows what will print: each dialog sets its boxes from these
// settings every time it is shown, and stores its boxes into them only when
// its "Imprimer" is pressed, just before printing; ticking a box and pressing
// "Annuler" changes nothing.
namespace ReglagesImpression {

// True while no print-options dialog but the one being created exists: the
// first of the run starts the shared settings at their defaults (answer
// page on, colour); a later one shows the settings as they stand.
bool premierDialogue();

}
