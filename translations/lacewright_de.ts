<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>millimeters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kilograms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kilograms per millimeter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>meter-kilograms per degree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculated %1 in %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the %1 in %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free text about the wheel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center to flange:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flange diameter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locknut to flange:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Over-locknut width:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the spoke&apos;s diameter and gauge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the number of spokes in the wheel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose how the left side&apos;s spokes cross</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose how the right side&apos;s spokes cross</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculation status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wheel measurements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Straight-gauge and double-butted spokes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture marking the spoke length and the spoke diameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hub: front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hub: rear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press to switch to a rear hub</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press to switch to a front hub</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rim measured by circumference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rim measured by two diameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press to measure the rim by two diameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press to measure the rim by its circumference</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BuildFigures</name>
    <message>
        <source>Order %1 mm (2-mm series: %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bracing angle %1°.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommonDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ErrorLog</name>
    <message>
        <source>Could not create &apos;error.log&apos;, please make a note of this problem.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileAccess</name>
    <message>
        <source>Replace contents of %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace File?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filename is illegal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t open your file for that type of access.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That file is already open : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file has a nonstandard end-of-file marker,or an attempt was made to read beyond the end-of-file marker.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device appears to be unavailable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk is not ready.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path doesn&apos;t exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database already exists!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>Open File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save File As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lacewright Files (*.lwd)|*.lwd|All Files (*.*)|*.*|</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information for this wheel has changed. Do you wish to save the changes?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Lacewright Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; cannot be found. Please re-install Lacewright.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainLayout</name>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spoke length:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spoke stretch:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Torsional elasticity:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Torsional stiffness:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spoke tension:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All measurements are in millimeters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kg/mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mkg/deg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2.00 mm 14 gauge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2.00 mm Blades 14 gauge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.80 mm DB 14/15/14 gauge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.80 mm 15 gauge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.80 mm Blades 15 gauge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.60 mm DB 14/16/14 gauge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.60 mm DB 15/16/15 gauge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.60 mm 16 gauge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.40 mm DB 15/17/15 gauge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>24 spokes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>28 spokes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>32 spokes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>36 spokes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>40 spokes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 cross</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 cross</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 cross</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spoke diameter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spoke count:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lacing pattern:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rim diameter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spoke Information|Hub Dimensions|Rim Measurements</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainMenus</name>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Increase Decimals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Decrease Decimals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModesAndDecimals</name>
    <message>
        <source>1st measurement:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2nd measurement:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Depth to nipple:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circumference:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MsgBox</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OldComponent</name>
    <message>
        <source>%1, currently loaded is an earlier version than that specified during the design of this program. Please re-install %2 (this will not affect you currrent settings), Reboot Windows, and Try Again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportLayout</name>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spoke Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spoke diameter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spoke count:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lacing pattern:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spoke tension:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hub Dimensions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rim Measurements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rim diameter: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spoke length:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spoke stretch:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Torsional elasticity:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Torsional stiffness:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VersionInformation</name>
    <message>
        <source>Support: Help &gt; Support, or support@bramblecog.example</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lacewright works out the spoke lengths of a laced bicycle wheel from the hub, rim and spoke measurements, with the stretch under tension, the spoke&apos;s spring rate and the torsional stiffness of each side, and prints a one-page build sheet for the bench.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For %1-bit %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WheelFileReader</name>
    <message>
        <source>Sorry, this is not a Lacewright File, or the data maybe corrupted.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>clsLacewright</name>
    <message>
        <source>No Errors in calculations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Divide by Zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rim smaller than Flange Diameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center to Flange less than Zero</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmPRINTFORM</name>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position on the page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report page as it will be printed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>std</name>
    <message>
        <source>mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kg/mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mkg/deg</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
