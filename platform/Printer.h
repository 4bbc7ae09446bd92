#pragma once

class QPrinter;

// The program's one printer: the settings chosen in the printer setup stay with it for the run.
QPrinter& ThePrinter();
