// Start-up: the application object, every form in its fixed order, the loop.
#pragma once

class TApplication;

// Creates the 33 forms, main window first, each filling its instance.
void CreateForms(TApplication& application);

// Runs the program; returns its exit code.
int RunProgram(int& argc, char** argv);
