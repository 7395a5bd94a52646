#pragma once
// The question asked before a document is saved with characters that its
// character set cannot hold in any form.
#include <QString>

class QWidget;

namespace Documents {

// The characters to name in the question: each once, whatever its letter
// case, in the order given. The letter forms of a word in Greek or Cyrillic
// hold its letters in capitals as well; the user typed one case of them.
QString CaracteresAMontrer(const QString& caracteres);

// The question's text for the characters concerned (as
// Documents::CaracteresSansEquivalent gives them), each named once whatever
// its letter case.
QString QuestionCaracteresPerdus(const QString& caracteres);

// Before a document of the kind is saved: when some text of it would be
// written as "?" (letters of other alphabets, emoji), the user is told which
// characters and chooses "Enregistrer" or "Annuler". True to go on with the
// save: nothing would be lost, or the user accepts it.
bool accepterCaracteresPerdus(const QString& typeFichier, QWidget* parent);

} // namespace Documents
