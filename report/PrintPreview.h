#pragma once

class frmLacewright;

// File > Print: the print preview of the main window's wheel, modal and maximized, created
// afresh each time and discarded when closed.
void ShowPrintPreview(frmLacewright& window);
