#pragma once

// Creates the application object, runs its event loop and returns its exit code.
int runQuelvine(int argc, char** argv);
