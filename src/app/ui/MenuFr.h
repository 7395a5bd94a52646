#pragma once
#include <QKeySequence>
#include <QString>
#include <QVector>

class QMenuBar;
class QWidget;

// The one menu bar definition "Menu_Fr": three menus and their items, with
// names, texts, shortcuts and the auto-enable and visible flags. Every main
// window builds its own QMenuBar from it and dispatches items by name.
namespace Menu_Fr {
struct Item {
    enum class Kind { Menu, Plain, Separator, Quit, Preferences, About };
    QString name;          // lookup key, e.g. "FichierNouveau"
    Kind kind;
    QString menu;          // name of the menu holding the item (empty for a menu)
    QString text;          // text as looked up when the bar was first built
    QKeySequence shortcut; // Ctrl stands for Command
    bool autoEnable;
    bool visible;
};
// Items in order: each menu followed by its items. Texts are looked up once.
const QVector<Item>& items();
const Item* find(const QString& name);
}

// Menu texts of the application class.
namespace Quelvine3 {
QString Fich();
QString Nouv();
QString Enre();
QString Enresous();
QString Ouvr();
QString Form();
QString Impr();
QString Quit();
QString Edit();
QString Annu();
QString Coup();
QString Copi();
QString Effa();
QString Coll();
QString Quelv();
QString Motaca();
QString Cogri();
QString Cotex();
QString Pref();
QString Aprop();
QString Listes();
QString Exporter();
QString Jouer();
QString Aide();
}
