#pragma once

// Registers, once at start-up, what the windows offer each other before any of
// them exists: which window the lists and the preferences refresh for each
// puzzle kind, so that a document read before its window is built still ends
// with that window's print button enabled.
void inscrireFenetres();
