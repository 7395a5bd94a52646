#pragma once

// Shows the single instance of a window class (creating it on first use) in
// front of the others.
template <class T>
T* montrerFenetre()
{
    T* w = T::instance();
    w->show();
    w->raise();
    w->activateWindow();
    return w;
}
