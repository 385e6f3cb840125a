<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>United Kingdom</source>
        <translation>Vereinigtes Königreich</translation>
    </message>
    <message>
        <source>Telephone: +44 1632 960000</source>
        <translation>Telefon: +44 1632 960000</translation>
    </message>
    <message>
        <source>Fax: +44 1632 960001</source>
        <translation>Fax: +44 1632 960001</translation>
    </message>
    <message>
        <source>About ZQTesselThemeDesigner</source>
        <translation type="vanished">Über ZQTesselThemeDesigner</translation>
    </message>
    <message>
        <source>ZQ Tessel Theme Designer Version x.x.x.x</source>
        <translation>ZQ Tessel Theme Designer Version x.x.x.x</translation>
    </message>
    <message>
        <source>ZQ Home Page</source>
        <translation>ZQ-Homepage</translation>
    </message>
    <message>
        <source>ZQ E Mail</source>
        <translation>ZQ-E-Mail</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>ZQ Tessel Theme Designer %1</source>
        <translation>ZQ Tessel Theme Designer %1</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
</context>
<context>
    <name>CBannerPicture</name>
    <message>
        <source>DESIGN YOUR THEME</source>
        <translation>DESIGN GESTALTEN</translation>
    </message>
    <message>
        <source>GENERATE UPLOAD FILE</source>
        <translation>UPLOAD-DATEI ERZEUGEN</translation>
    </message>
    <message>
        <source>UPLOAD USING ZQ UPLINKER</source>
        <translation>MIT ZQ UPLINKER HOCHLADEN</translation>
    </message>
    <message>
        <source>1 Design your theme, 2 Generate upload file, 3 Upload using ZQ Uplinker</source>
        <translation>1 Design gestalten, 2 Upload-Datei erzeugen, 3 mit ZQ Uplinker hochladen</translation>
    </message>
</context>
<context>
    <name>CBrowseCtrl</name>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Please select a folder from the list:</source>
        <translation>Bitte wählen Sie einen Ordner aus der Liste:</translation>
    </message>
    <message>
        <source>All Files (*.*)|*.*||</source>
        <translation>Alle Dateien (*.*)|*.*||</translation>
    </message>
</context>
<context>
    <name>CColourBar</name>
    <message>
        <source>Colours</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>More Colours...</source>
        <translation>Weitere Farben...</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Dark Grey</source>
        <translation>Dunkelgrau</translation>
    </message>
    <message>
        <source>Grey 60</source>
        <translation>Grau 60</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Grey 160</source>
        <translation>Grau 160</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <source>Light Grey</source>
        <translation>Hellgrau</translation>
    </message>
    <message>
        <source>Pale Grey</source>
        <translation>Blassgrau</translation>
    </message>
    <message>
        <source>White Smoke</source>
        <translation>Rauchweiß</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Limette</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Sky Blue</source>
        <translation>Himmelblau</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Light Red</source>
        <translation>Hellrot</translation>
    </message>
    <message>
        <source>Light Orange</source>
        <translation>Hellorange</translation>
    </message>
    <message>
        <source>Light Yellow</source>
        <translation>Hellgelb</translation>
    </message>
    <message>
        <source>Light Lime</source>
        <translation>Helllimette</translation>
    </message>
    <message>
        <source>Light Green</source>
        <translation>Hellgrün</translation>
    </message>
    <message>
        <source>Light Cyan</source>
        <translation>Hellcyan</translation>
    </message>
    <message>
        <source>Light Sky Blue</source>
        <translation>Hellhimmelblau</translation>
    </message>
    <message>
        <source>Light Blue</source>
        <translation>Hellblau</translation>
    </message>
    <message>
        <source>Light Violet</source>
        <translation>Hellviolett</translation>
    </message>
    <message>
        <source>Light Magenta</source>
        <translation>Hellmagenta</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Kastanienbraun</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Braun</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliv</translation>
    </message>
    <message>
        <source>Dark Lime</source>
        <translation>Dunkellimette</translation>
    </message>
    <message>
        <source>Dark Green</source>
        <translation>Dunkelgrün</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Blaugrün</translation>
    </message>
    <message>
        <source>Dark Sky Blue</source>
        <translation>Dunkelhimmelblau</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Marineblau</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>Indigo</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Purpur</translation>
    </message>
</context>
<context>
    <name>CLeftView</name>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Theme Name</source>
        <translation>Designname</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Themes</source>
        <translation>Designs</translation>
    </message>
</context>
<context>
    <name>CMFCSortListCtrl</name>
    <message>
        <source>Internal</source>
        <translation>Intern</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Select the theme directory</source>
        <translation>Wählen Sie das Designverzeichnis</translation>
    </message>
    <message>
        <source>Caps Lock off</source>
        <translation>Feststelltaste aus</translation>
    </message>
    <message>
        <source>Caps Lock on</source>
        <translation>Feststelltaste ein</translation>
    </message>
    <message>
        <source>Num Lock off</source>
        <translation>Num-Taste aus</translation>
    </message>
    <message>
        <source>Num Lock on</source>
        <translation>Num-Taste ein</translation>
    </message>
    <message>
        <source>Scroll Lock off</source>
        <translation>Rollen-Taste aus</translation>
    </message>
    <message>
        <source>Scroll Lock on</source>
        <translation>Rollen-Taste ein</translation>
    </message>
</context>
<context>
    <name>CUploadGenerate</name>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Upload File Directory</source>
        <translation>Verzeichnis der Upload-Datei</translation>
    </message>
    <message>
        <source>Custom 1</source>
        <translation>Benutzer 1</translation>
    </message>
    <message>
        <source>Custom 2</source>
        <translation>Benutzer 2</translation>
    </message>
    <message>
        <source>Generate Upload File</source>
        <translation>Upload-Datei erzeugen</translation>
    </message>
</context>
<context>
    <name>CZQTesselThemeDesignerApp</name>
    <message>
        <source>its first line has %1 fields; a theme needs %2</source>
        <translation>ihre erste Zeile hat %1 Felder; ein Design braucht %2</translation>
    </message>
    <message>
        <source>cannot open &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Unsaved changes to %1 were kept from %2. Restore them?</source>
        <translation>Ungespeicherte Änderungen an %1 wurden am %2 aufbewahrt. Wiederherstellen?</translation>
    </message>
    <message>
        <source>Unsaved changes are kept again.</source>
        <translation>Ungespeicherte Änderungen werden wieder aufbewahrt.</translation>
    </message>
    <message>
        <source>Unsaved changes cannot be kept: %1</source>
        <translation>Ungespeicherte Änderungen können nicht aufbewahrt werden: %1</translation>
    </message>
</context>
<context>
    <name>CZQTesselThemeDesignerDoc</name>
    <message>
        <source>Unable to save invalid theme.</source>
        <translation>Ein ungültiges Design kann nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source>the theme</source>
        <translation>dem Design</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existiert bereits.
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>ZQ Tessel Theme files (*.thm);;All Files (*.*)</source>
        <translation>ZQ-Tessel-Designdateien (*.thm);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Open Upload File</source>
        <translation>Upload-Datei öffnen</translation>
    </message>
    <message>
        <source>%1 carries two themes. Which one do you want to open?</source>
        <translation>%1 enthält zwei Designs. Welches möchten Sie öffnen?</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Unable to open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>its first line has %1 fields; a theme needs %2</source>
        <translation>ihre erste Zeile hat %1 Felder; ein Design braucht %2</translation>
    </message>
</context>
<context>
    <name>CZQTesselThemeDesignerView</name>
    <message>
        <source>Invalid Theme !!!</source>
        <translation>Ungültiges Design !!!</translation>
    </message>
    <message>
        <source>Due to some of your chosen colours being too similar, you will not be able to save your theme.

Please refer to the current colours highlighted on the left for information on the colour combinations that have been rejected and make adjustments to complete your theme.</source>
        <translation>Da einige der gewählten Farben einander zu ähnlich sind, können Sie Ihr Design nicht speichern.

Die links hervorgehobenen Farben zeigen, welche Farbkombinationen abgelehnt wurden; passen Sie sie an, um Ihr Design fertigzustellen.</translation>
    </message>
    <message>
        <source>Every pair is readable.</source>
        <translation type="vanished">Jedes Paar ist lesbar.</translation>
    </message>
    <message>
        <source>%1 colour</source>
        <translation>Farbe %1</translation>
    </message>
    <message>
        <source>Selected colour role</source>
        <translation>Gewählte Farbrolle</translation>
    </message>
    <message>
        <source>Suggest</source>
        <translation>Vorschlagen</translation>
    </message>
    <message>
        <source>Preview as</source>
        <translation>Vorschau als</translation>
    </message>
    <message>
        <source>Readability</source>
        <translation>Lesbarkeit</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>&amp;Ausschneiden	Strg+X</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Kopieren	Strg+C</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>E&amp;infügen	Strg+V</translation>
    </message>
    <message>
        <source>Display...</source>
        <translation>Anzeige...</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>The display&apos;s white and reflectance, which the daylight figures and views assume</source>
        <translation>Weiß und Reflexionsgrad der Anzeige, von denen die Tageslicht-Werte und -Ansichten ausgehen</translation>
    </message>
    <message>
        <source>Use %1, the nearest colour the handset shows with which %2 keeps its meaning and every pair of it passes and is readable (CIEDE2000 %3)</source>
        <translation>%1 verwenden, die nächste Farbe, die das Handset zeigt, mit der %2 seine Bedeutung behält und jedes seiner Paare besteht und lesbar ist (CIEDE2000 %3)</translation>
    </message>
    <message>
        <source>Use the nearest colour the handset shows with which %1 keeps its meaning and every pair of it passes and is readable</source>
        <translation>Die nächste Farbe verwenden, die das Handset zeigt, mit der %1 seine Bedeutung behält und jedes seiner Paare besteht und lesbar ist</translation>
    </message>
    <message>
        <source>&amp;New from Colours...</source>
        <translation>&amp;Neu aus Farben...</translation>
    </message>
    <message>
        <source>New from Colours</source>
        <translation>Neu aus Farben</translation>
    </message>
    <message>
        <source>Makes a new theme from an accent colour on a dark or light background</source>
        <translation>Erstellt ein neues Design aus einer Akzentfarbe auf dunklem oder hellem Hintergrund</translation>
    </message>
    <message>
        <source>Fix &amp;All</source>
        <translation>&amp;Alle beheben</translation>
    </message>
    <message>
        <source>Fix All</source>
        <translation>Alle beheben</translation>
    </message>
    <message>
        <source>Replace the colours of the rejected and hard-to-read pairs by their fixes, as one change that Undo takes back</source>
        <translation>Die Farben der abgelehnten und schwer lesbaren Paare durch ihre Korrekturen ersetzen, als eine Änderung, die Rückgängig zurücknimmt</translation>
    </message>
    <message>
        <source>No fix leaves fewer rejected or hard-to-read pairs</source>
        <translation>Keine Korrektur lässt weniger abgelehnte oder schwer lesbare Paare übrig</translation>
    </message>
    <message>
        <source>Every pair passes and is readable: there is nothing to fix</source>
        <translation>Jedes Paar besteht und ist lesbar: Es gibt nichts zu beheben</translation>
    </message>
    <message>
        <source>New Theme</source>
        <translation>Neues Design</translation>
    </message>
</context>
<context>
    <name>ColourDistance</name>
    <message>
        <source>Main background</source>
        <translation>Haupthintergrund</translation>
    </message>
    <message>
        <source>Normal foreground</source>
        <translation>Normaler Vordergrund</translation>
    </message>
    <message>
        <source>Icon frame</source>
        <translation>Symbolrahmen</translation>
    </message>
    <message>
        <source>Battery master</source>
        <translation>Batterie-Hauptrahmen</translation>
    </message>
    <message>
        <source>Battery normal block</source>
        <translation>Batterieblock normal</translation>
    </message>
    <message>
        <source>Battery conditional block</source>
        <translation>Batterieblock bedingt</translation>
    </message>
    <message>
        <source>Scrubber normal block</source>
        <translation>Scrubberblock normal</translation>
    </message>
    <message>
        <source>Scrubber conditional block</source>
        <translation>Scrubberblock bedingt</translation>
    </message>
    <message>
        <source>Deco NST foreground</source>
        <translation>Deko-NST-Vordergrund</translation>
    </message>
    <message>
        <source>Deco TTS foreground</source>
        <translation>Deko-TTS-Vordergrund</translation>
    </message>
    <message>
        <source>Menu parameter foreground</source>
        <translation>Menüparameter-Vordergrund</translation>
    </message>
    <message>
        <source>Menu annunciator foreground</source>
        <translation>Menüanzeige-Vordergrund</translation>
    </message>
    <message>
        <source>Error background</source>
        <translation>Fehlerhintergrund</translation>
    </message>
    <message>
        <source>Error foreground</source>
        <translation>Fehlervordergrund</translation>
    </message>
    <message>
        <source>Annunciator background</source>
        <translation>Anzeigehintergrund</translation>
    </message>
    <message>
        <source>Annunciator foreground</source>
        <translation>Anzeigevordergrund</translation>
    </message>
    <message>
        <source>Cell error background</source>
        <translation>Zellfehler-Hintergrund</translation>
    </message>
    <message>
        <source>Cell error foreground</source>
        <translation>Zellfehler-Vordergrund</translation>
    </message>
</context>
<context>
    <name>ColourMeaning</name>
    <message>
        <source>%1 %2 is a %3 but shows a low state</source>
        <translation>%1 %2 ist eine %3, zeigt aber einen niedrigen Stand</translation>
    </message>
    <message>
        <source>%1 %2 is a %3 but shows a decompression obligation</source>
        <translation>%1 %2 ist eine %3, zeigt aber eine Dekompressionspflicht</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rot</translation>
    </message>
    <message>
        <source>amber/yellow</source>
        <translation>bernstein/gelb</translation>
    </message>
    <message>
        <source>%1 %2 is a %3 but shows a normal state</source>
        <translation>%1 %2 ist eine %3, zeigt aber einen normalen Zustand</translation>
    </message>
    <message>
        <source>%1 %2 is a %3 but is the warning banner</source>
        <translation>%1 %2 ist eine %3, ist aber das Warnbanner</translation>
    </message>
    <message>
        <source>%1 %2 shares the warning banner&apos;s colour family (%3)</source>
        <translation>%1 %2 teilt die Farbfamilie des Warnbanners (%3)</translation>
    </message>
    <message>
        <source>warning colour (red)</source>
        <translation>Warnfarbe (rot)</translation>
    </message>
    <message>
        <source>caution colour (amber/yellow)</source>
        <translation>Vorsichtsfarbe (bernstein/gelb)</translation>
    </message>
    <message>
        <source>green colour</source>
        <translation>grüne Farbe</translation>
    </message>
    <message>
        <source>calm colour (cyan/blue/violet)</source>
        <translation>ruhige Farbe (cyan/blau/violett)</translation>
    </message>
    <message>
        <source>neutral colour</source>
        <translation>neutrale Farbe</translation>
    </message>
    <message>
        <source>every colour keeps its meaning</source>
        <translation>jede Farbe behält ihre Bedeutung</translation>
    </message>
    <message>
        <source>1 finding</source>
        <translation>1 Befund</translation>
    </message>
    <message>
        <source>%1 findings</source>
        <translation>%1 Befunde</translation>
    </message>
</context>
<context>
    <name>ColourSuggestion</name>
    <message>
        <source>no device colour for %1 passes all %2 of its checked pairs: the other colours leave no room between them</source>
        <translation>keine Gerätefarbe für %1 besteht alle %2 geprüften Paare: die anderen Farben lassen keinen Raum dazwischen</translation>
    </message>
    <message>
        <source>no device colour for %1 keeps its meaning while every pair of it stays readable</source>
        <translation>keine Gerätefarbe für %1 behält ihre Bedeutung und hält dabei jedes ihrer Paare lesbar</translation>
    </message>
</context>
<context>
    <name>ColourVision</name>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Device colours</source>
        <translation>Gerätefarben</translation>
    </message>
    <message>
        <source>Protanopia</source>
        <translation>Protanopie</translation>
    </message>
    <message>
        <source>Deuteranopia</source>
        <translation>Deuteranopie</translation>
    </message>
    <message>
        <source>Tritanopia</source>
        <translation>Tritanopie</translation>
    </message>
    <message>
        <source>Achromatopsia</source>
        <translation>Achromatopsie</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Designs the colour themes of the ZQ Tessel handset&apos;s display.</source>
        <translation>Gestaltet die Farbdesigns der Anzeige des ZQ-Tessel-Handsets.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Diese Hilfe anzeigen.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Die Version anzeigen.</translation>
    </message>
    <message>
        <source>Start without the splash picture.</source>
        <translation>Ohne Startbild starten.</translation>
    </message>
    <message>
        <source>Theme file (.thm) or upload file (.ccr) to open instead of a new theme.</source>
        <translation>Designdatei (.thm) oder Upload-Datei (.ccr), die statt eines neuen Designs geöffnet wird.</translation>
    </message>
    <message>
        <source>Only one theme file can be opened; got %1: &quot;%2&quot;.</source>
        <translation>Nur eine Designdatei kann geöffnet werden; angegeben wurden %1: &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Say in a message box when the file cannot be opened (for the desktop entry).</source>
        <translation>In einem Meldungsfenster sagen, wenn sich die Datei nicht öffnen lässt (für den Desktop-Eintrag).</translation>
    </message>
</context>
<context>
    <name>CommandTables</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;Neu	Strg+N</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>Ö&amp;ffnen...	Strg+O</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;Speichern	Strg+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Zuletzt geöffnete Datei</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Rückgängig	Strg+Z</translation>
    </message>
    <message>
        <source>&amp;Redo	Ctrl+Y</source>
        <translation>&amp;Wiederholen	Strg+Y</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>&amp;Select Theme Directory</source>
        <translation>Design&amp;verzeichnis wählen</translation>
    </message>
    <message>
        <source>&amp;Generate Upload File</source>
        <translation>Upload-Datei &amp;erzeugen</translation>
    </message>
    <message>
        <source>&amp;Upload Using ZQ Uplinker</source>
        <translation>Mit ZQ Uplinker &amp;hochladen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;User Manual</source>
        <translation>&amp;Benutzerhandbuch</translation>
    </message>
    <message>
        <source>&amp;About ZQ Tessel Theme Designer...</source>
        <translation>&amp;Über ZQ Tessel Theme Designer...</translation>
    </message>
</context>
<context>
    <name>CustomizeDialog</name>
    <message>
        <source>Show text &amp;labels</source>
        <translation>&amp;Beschriftungen anzeigen</translation>
    </message>
    <message>
        <source>&amp;Menu animations</source>
        <translation>&amp;Menüanimationen</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Anpassen</translation>
    </message>
    <message>
        <source>Toolbar buttons</source>
        <translation>Schaltflächen der Symbolleiste</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
</context>
<context>
    <name>DesktopMetadata</name>
    <message>
        <source>ZQ Tessel Theme Designer</source>
        <translation>ZQ Tessel Theme Designer</translation>
    </message>
    <message>
        <source>Handset Theme Designer</source>
        <translation>Handset-Design-Editor</translation>
    </message>
    <message>
        <source>Design the colour themes of the ZQ Tessel handset&apos;s display</source>
        <translation>Farbdesigns für die Anzeige des ZQ-Tessel-Handsets gestalten</translation>
    </message>
    <message>
        <source>rebreather;handset;theme;colour;color;</source>
        <translation>Kreislauftauchgerät;Rebreather;Handset;Design;Farbe;</translation>
    </message>
    <message>
        <source>The ZQ Tessel Theme Designer lets divers design the colour themes of the ZQ Tessel rebreather handset&apos;s display.</source>
        <translation>Mit dem ZQ Tessel Theme Designer gestalten Taucher die Farbdesigns für die Anzeige des Handsets des Kreislauftauchgeräts ZQ Tessel.</translation>
    </message>
    <message>
        <source>Pick a colour for each of the 18 named colour roles</source>
        <translation>Für jede der 18 benannten Farbrollen eine Farbe wählen</translation>
    </message>
    <message>
        <source>See five handset screens drawn in the theme at once</source>
        <translation>Fünf Handset-Bildschirme auf einmal im Design sehen</translation>
    </message>
    <message>
        <source>Check that every pair of colours drawn on top of each other stays readable, also as the handset shows them and as seen with a colour-vision deficiency</source>
        <translation>Prüfen, dass jedes Paar übereinander gezeichneter Farben lesbar bleibt, auch so, wie das Handset sie zeigt, und wie man sie mit einer Farbsehschwäche sieht</translation>
    </message>
    <message>
        <source>Save and browse theme files</source>
        <translation>Designdateien speichern und durchsuchen</translation>
    </message>
    <message>
        <source>Write the upload file that carries two themes to the handset</source>
        <translation>Die Upload-Datei schreiben, die zwei Designs auf das Handset bringt</translation>
    </message>
    <message>
        <source>Open theme files and upload files from the file manager, which shows the first screen of each as its thumbnail</source>
        <translation>Designdateien und Upload-Dateien aus der Dateiverwaltung öffnen, die den ersten Bildschirm jeder Datei als Vorschaubild zeigt</translation>
    </message>
    <message>
        <source>The zqtheme command gives the same checks, upload writer and preview renderer to scripts and theme repositories.</source>
        <translation>Der Befehl zqtheme bietet Skripten und Design-Sammlungen dieselben Prüfungen, dasselbe Schreiben von Upload-Dateien und dieselbe Vorschau.</translation>
    </message>
    <message>
        <source>rebreather</source>
        <translation>Kreislauftauchgerät</translation>
    </message>
    <message>
        <source>handset</source>
        <translation>Handset</translation>
    </message>
    <message>
        <source>theme</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>A theme in the designer, with its five handset screens</source>
        <translation>Ein Design im Designer, mit seinen fünf Handset-Bildschirmen</translation>
    </message>
    <message>
        <source>Readability advice, device colours and colour-vision previews; the zqtheme command.</source>
        <translation>Lesbarkeitshinweise, Gerätefarben und Vorschauen für Farbsehschwächen; der Befehl zqtheme.</translation>
    </message>
    <message>
        <source>ZQ Tessel theme</source>
        <translation>ZQ-Tessel-Design</translation>
    </message>
    <message>
        <source>ZQ Tessel upload file</source>
        <translation>ZQ-Tessel-Upload-Datei</translation>
    </message>
</context>
<context>
    <name>DisplayDialog</name>
    <message>
        <source>Display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>The daylight figures and the daylight views assume a display this bright that reflects this much of the light around it.</source>
        <translation>Die Tageslicht-Werte und die Tageslicht-Ansichten gehen von einer Anzeige aus, die so hell ist und so viel des umgebenden Lichts zurückwirft.</translation>
    </message>
    <message>
        <source> cd/m²</source>
        <translation> cd/m²</translation>
    </message>
    <message>
        <source>Display white</source>
        <translation>Weiß der Anzeige</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>Display reflectance</source>
        <translation>Reflexionsgrad der Anzeige</translation>
    </message>
    <message>
        <source>&amp;White:</source>
        <translation>&amp;Weiß:</translation>
    </message>
    <message>
        <source>&amp;Reflectance:</source>
        <translation>&amp;Reflexionsgrad:</translation>
    </message>
</context>
<context>
    <name>HandsetPreview</name>
    <message>
        <source>Large preview of screen %1</source>
        <translation type="vanished">Große Vorschau von Bildschirm %1</translation>
    </message>
    <message>
        <source>Thumbnail of screen %1</source>
        <translation type="vanished">Miniatur von Bildschirm %1</translation>
    </message>
    <message>
        <source>Large preview: %1</source>
        <translation>Große Vorschau: %1</translation>
    </message>
    <message>
        <source>Thumbnail %1: %2</source>
        <translation>Miniatur %1: %2</translation>
    </message>
</context>
<context>
    <name>LinkPrompts</name>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation>Das Betriebssystem hat keinen Speicher
oder keine Ressourcen mehr.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>Die angegebene Datei wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>Der angegebene Pfad wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation>Das Betriebssystem hat den Zugriff
auf die angegebene Datei verweigert.</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>Es war nicht genug Speicher vorhanden, um den Vorgang abzuschließen.</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>Die .EXE-Datei ist ungültig
(keine Win32-.EXE oder Fehler im .EXE-Abbild).</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation>Eine Freigabeverletzung ist aufgetreten. </translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>Die Dateinamenzuordnung ist
unvollständig oder ungültig.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>Die DDE-Transaktion konnte nicht
abgeschlossen werden, weil die Anfrage zu lange dauerte.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>Die DDE-Transaktion ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>Die DDE-Transaktion konnte nicht
abgeschlossen werden, weil andere DDE-Transaktionen
bearbeitet wurden.</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>Der angegebenen Dateinamenerweiterung
ist keine Anwendung zugeordnet.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>Die angegebene dynamische Bibliothek wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation>Ein unbekannter Fehler (%1) ist aufgetreten.</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:</source>
        <translation>Der Link kann nicht geöffnet werden:</translation>
    </message>
</context>
<context>
    <name>NewFromColoursDialog</name>
    <message>
        <source>Accent</source>
        <translation>Akzent</translation>
    </message>
    <message>
        <source>New from Colours</source>
        <translation>Neu aus Farben</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Dunkel</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>&amp;Hell</translation>
    </message>
    <message>
        <source>&amp;Accent:</source>
        <translation>&amp;Akzent:</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Hintergrund:</translation>
    </message>
    <message>
        <source>No theme meets every check with this accent on this background. Choose another accent or background.</source>
        <translation>Kein Design besteht mit diesem Akzent auf diesem Hintergrund jede Prüfung. Wählen Sie einen anderen Akzent oder Hintergrund.</translation>
    </message>
</context>
<context>
    <name>PairAdvice</name>
    <message>
        <source>Against %1: contrast %2:1, CIEDE2000 %3, %4 on the device</source>
        <translation>Gegen %1: Kontrast %2:1, CIEDE2000 %3, %4 auf dem Gerät</translation>
    </message>
    <message>
        <source>passes</source>
        <translation>besteht</translation>
    </message>
    <message>
        <source>fails</source>
        <translation>besteht nicht</translation>
    </message>
    <message>
        <source>, hard to read</source>
        <translation>, schwer lesbar</translation>
    </message>
    <message>
        <source>Use %1, the nearest colour the handset shows with which every pair of %2 passes and is readable (CIEDE2000 %3)</source>
        <translation>%1 verwenden, die nächste Farbe, die das Handset zeigt, mit der jedes Paar von %2 besteht und lesbar ist (CIEDE2000 %3)</translation>
    </message>
    <message>
        <source>%1 can pass but not be readable: at best contrast %2:1 against %3%4</source>
        <translation>%1 kann bestehen, aber nicht lesbar sein: bestenfalls Kontrast %2:1 gegen %3%4</translation>
    </message>
    <message>
        <source>. Use %1, the nearest colour the handset shows with which every pair of %2 passes (CIEDE2000 %3)</source>
        <translation>. %1 verwenden, die nächste Farbe, die das Handset zeigt, mit der jedes Paar von %2 besteht (CIEDE2000 %3)</translation>
    </message>
    <message>
        <source>No colour can fix %1: %2</source>
        <translation>Keine Farbe kann %1 beheben: %2</translation>
    </message>
</context>
<context>
    <name>PreviewAsChoice</name>
    <message>
        <source>Preview as</source>
        <translation>Vorschau als</translation>
    </message>
    <message>
        <source>Daylight (%1)</source>
        <translation>Tageslicht (%1)</translation>
    </message>
    <message>
        <source>Sunlight (%1)</source>
        <translation>Sonnenlicht (%1)</translation>
    </message>
</context>
<context>
    <name>Readability</name>
    <message>
        <source>text, %1 px</source>
        <translation>Text, %1 px</translation>
    </message>
    <message>
        <source>large text, %1 px</source>
        <translation>großer Text, %1 px</translation>
    </message>
    <message>
        <source>graphics</source>
        <translation>Grafik</translation>
    </message>
    <message>
        <source>Hard to read: %1 - %2 - contrast %3:1 - needs %4:1 (%5)</source>
        <translation>Schwer lesbar: %1 - %2 - Kontrast %3:1 - braucht %4:1 (%5)</translation>
    </message>
    <message>
        <source>Hard to tell apart for %1: %2 - %3 - CIEDE2000 %4 - needs %5</source>
        <translation>Schwer zu unterscheiden bei %1: %2 - %3 - CIEDE2000 %4 - braucht %5</translation>
    </message>
    <message>
        <source>Readable: %1 of %2 pairs, %3 of %4 status pairs</source>
        <translation>Lesbar: %1 von %2 Paaren, %3 von %4 Statuspaaren</translation>
    </message>
    <message>
        <source>protanopia</source>
        <translation>Protanopie</translation>
    </message>
    <message>
        <source>deuteranopia</source>
        <translation>Deuteranopie</translation>
    </message>
    <message>
        <source>tritanopia</source>
        <translation>Tritanopie</translation>
    </message>
</context>
<context>
    <name>ReadabilityEntries</name>
    <message>
        <source>en_US</source>
        <extracomment>The locale of this translation&apos;s language, as language_TERRITORY: numbers for people are written in its form.</extracomment>
        <translation type="vanished">de_DE</translation>
    </message>
    <message>
        <source>%1 lx</source>
        <translation>%1 lx</translation>
    </message>
    <message>
        <source>an office</source>
        <translation>ein Büro</translation>
    </message>
    <message>
        <source>overcast daylight</source>
        <translation>bedecktes Tageslicht</translation>
    </message>
    <message>
        <source>shade on a sunny day</source>
        <translation>Schatten an einem sonnigen Tag</translation>
    </message>
    <message>
        <source>sunlight</source>
        <translation>Sonnenlicht</translation>
    </message>
    <message>
        <source>Not legible in daylight: no pair is legible even in the dark</source>
        <translation>Bei Tageslicht nicht lesbar: kein Paar ist selbst im Dunkeln lesbar</translation>
    </message>
    <message>
        <source>Legible in daylight up to %1 (%2): %3 - %4</source>
        <translation>Bei Tageslicht lesbar bis %1 (%2): %3 - %4</translation>
    </message>
    <message>
        <source>Every pair is readable and every colour keeps its meaning.</source>
        <translation>Jedes Paar ist lesbar und jede Farbe behält ihre Bedeutung.</translation>
    </message>
</context>
<context>
    <name>ScreenNames</name>
    <message>
        <source>Dive, no-stop time</source>
        <translation>Tauchgang, Nullzeit</translation>
    </message>
    <message>
        <source>Dive, time to surface</source>
        <translation>Tauchgang, Auftauchzeit</translation>
    </message>
    <message>
        <source>Cell warning</source>
        <translation>Zellwarnung</translation>
    </message>
    <message>
        <source>Set point switch menu</source>
        <translation>Menü Sollwertumschaltung</translation>
    </message>
    <message>
        <source>Cell check menu</source>
        <translation>Menü Zellprüfung</translation>
    </message>
    <message>
        <source>%1 marker</source>
        <translation>Markierung %1</translation>
    </message>
</context>
<context>
    <name>SplashArtwork</name>
    <message>
        <source>Colour themes for the handset&apos;s display</source>
        <translation>Farbdesigns für die Anzeige des Handsets</translation>
    </message>
    <message>
        <source>Copyright © ZQ. All rights reserved.</source>
        <translation>Copyright © ZQ. Alle Rechte vorbehalten.</translation>
    </message>
</context>
<context>
    <name>SpokenLocale</name>
    <message>
        <source>en_US</source>
        <extracomment>The locale of this translation&apos;s language, as language_TERRITORY: numbers and dates for people are written in its form.</extracomment>
        <translation>de_DE</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>General Foreground Text</source>
        <translation>Allgemeiner Vordergrundtext</translation>
    </message>
    <message>
        <source>Warning Background</source>
        <translation>Warnungshintergrund</translation>
    </message>
    <message>
        <source>Warning Text</source>
        <translation>Warnungstext</translation>
    </message>
    <message>
        <source>Setpoint, Icons &amp;&amp; Frames</source>
        <translation>Sollwert, Symbole &amp;&amp; Rahmen</translation>
    </message>
    <message>
        <source>Battery Master Frame</source>
        <translation>Batterie-Hauptrahmen</translation>
    </message>
    <message>
        <source>Battery Block Normal</source>
        <translation>Batterieblock normal</translation>
    </message>
    <message>
        <source>Battery Block Low</source>
        <translation>Batterieblock niedrig</translation>
    </message>
    <message>
        <source>Scrubber Normal</source>
        <translation>Scrubber normal</translation>
    </message>
    <message>
        <source>Scrubber Low</source>
        <translation>Scrubber niedrig</translation>
    </message>
    <message>
        <source>Information &amp;&amp; Icons Background</source>
        <translation>Informationen &amp;&amp; Symbole Hintergrund</translation>
    </message>
    <message>
        <source>Information &amp;&amp; Icons Foreground</source>
        <translation>Informationen &amp;&amp; Symbole Vordergrund</translation>
    </message>
    <message>
        <source>Cell Error Background</source>
        <translation>Zellfehler Hintergrund</translation>
    </message>
    <message>
        <source>Cell Error Text</source>
        <translation>Zellfehler Text</translation>
    </message>
    <message>
        <source>Deco NST Text</source>
        <translation>Deko-NST-Text</translation>
    </message>
    <message>
        <source>Deco TTS Text</source>
        <translation>Deko-TTS-Text</translation>
    </message>
    <message>
        <source>Menu Item Text</source>
        <translation>Menüeintragstext</translation>
    </message>
    <message>
        <source>Diluent Label</source>
        <translation>Diluent-Beschriftung</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Customize...</source>
        <translation>Anpassen...</translation>
    </message>
    <message>
        <source>Explorer</source>
        <translation>Explorer</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>UF</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>RF</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>Neues Dokument erstellen
Neu</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Vorhandenes Dokument öffnen
Öffnen</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Aktives Dokument speichern
Speichern</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Aktives Dokument unter neuem Namen speichern
Speichern unter</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Anwendung beenden; fragt, ob Dokumente gespeichert werden sollen
Beenden</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>Letzte Aktion rückgängig machen
Rückgängig</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation>Zuletzt rückgängig gemachte Aktion wiederholen
Wiederholen</translation>
    </message>
    <message>
        <source>Generates a file ready for upload
Generate Upload File</source>
        <translation>Erzeugt eine Datei zum Hochladen
Upload-Datei erzeugen</translation>
    </message>
    <message>
        <source>Open the User Manual
User Manual</source>
        <translation>Benutzerhandbuch öffnen
Benutzerhandbuch</translation>
    </message>
    <message>
        <source>Upload Using ZQ Uplinker
ZQ Uplinker</source>
        <translation>Mit ZQ Uplinker hochladen
ZQ Uplinker</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Dieses Dokument öffnen</translation>
    </message>
</context>
<context>
    <name>ThemeFile</name>
    <message>
        <source>the first line is longer than %1 bytes</source>
        <translation>die erste Zeile ist länger als %1 Bytes</translation>
    </message>
    <message>
        <source>The theme name &quot;%1&quot; holds a comma, which a theme file cannot store.</source>
        <translation>Der Designname „%1“ enthält ein Komma, das eine Designdatei nicht speichern kann.</translation>
    </message>
    <message>
        <source>The theme name &quot;%1&quot; holds a line break, which a theme file cannot store.</source>
        <translation>Der Designname „%1“ enthält einen Zeilenumbruch, den eine Designdatei nicht speichern kann.</translation>
    </message>
    <message>
        <source>The theme name &quot;%1&quot; holds the character &quot;%2&quot;, which a theme file cannot store.</source>
        <translation>Der Designname „%1“ enthält das Zeichen „%2“, das eine Designdatei nicht speichern kann.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as a theme file name.</source>
        <translation>„%1“ kann nicht als Name einer Designdatei verwendet werden.</translation>
    </message>
    <message>
        <source>Unable to write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>UploadCommands</name>
    <message>
        <source>Unable to start ZQ Uplinker: %1 was not found or cannot be run.</source>
        <translation>ZQ Uplinker kann nicht gestartet werden: %1 wurde nicht gefunden oder kann nicht ausgeführt werden.</translation>
    </message>
    <message>
        <source>User manual not found: looked for &quot;%1&quot; in %2.</source>
        <translation>Benutzerhandbuch nicht gefunden: „%1“ wurde in %2 gesucht.</translation>
    </message>
    <message>
        <source>No viewer opened the user manual %1; its folder was opened instead.</source>
        <translation>Kein Anzeigeprogramm hat das Benutzerhandbuch %1 geöffnet; stattdessen wurde sein Ordner geöffnet.</translation>
    </message>
    <message>
        <source>No viewer opened the user manual %1.</source>
        <translation>Kein Anzeigeprogramm hat das Benutzerhandbuch %1 geöffnet.</translation>
    </message>
</context>
<context>
    <name>UploadFile</name>
    <message>
        <source>Created file %1 for upload.</source>
        <translation>Datei %1 zum Hochladen erstellt.</translation>
    </message>
    <message>
        <source>The upload file %1 did not read back as written and was removed.</source>
        <translation>Die Upload-Datei %1 ließ sich nicht so zurücklesen, wie sie geschrieben wurde, und wurde entfernt.</translation>
    </message>
    <message>
        <source>The upload file %1 did not read back as written and could not be removed (%2). Do not upload it.</source>
        <translation>Die Upload-Datei %1 ließ sich nicht so zurücklesen, wie sie geschrieben wurde, und konnte nicht entfernt werden (%2). Laden Sie sie nicht hoch.</translation>
    </message>
    <message>
        <source>Unable to create target file.</source>
        <translation>Die Zieldatei kann nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Upload File Creation</source>
        <translation>Erstellung der Upload-Datei</translation>
    </message>
    <message>
        <source>No target directory is set. Choose the directory for upload files first.</source>
        <translation>Es ist kein Zielverzeichnis festgelegt. Wählen Sie zuerst das Verzeichnis für Upload-Dateien.</translation>
    </message>
    <message>
        <source>it is no longer under its name</source>
        <translation>sie liegt nicht mehr unter ihrem Namen</translation>
    </message>
    <message>
        <source>The upload file %1 was replaced, or its folder was, before it could be read back. The file written was removed; what the name leads to now was not written by this upload and was left as it is. Do not upload it.</source>
        <translation>Die Upload-Datei %1 oder ihr Ordner wurde ersetzt, bevor sie zurückgelesen werden konnte. Die geschriebene Datei wurde entfernt; worauf der Name jetzt führt, wurde nicht von diesem Upload geschrieben und blieb unverändert. Laden Sie es nicht hoch.</translation>
    </message>
    <message>
        <source>The upload file %1 was replaced, or its folder was, before it could be read back. The file written could not be removed (%2); what the name leads to now was not written by this upload and was left as it is. Do not upload it.</source>
        <translation>Die Upload-Datei %1 oder ihr Ordner wurde ersetzt, bevor sie zurückgelesen werden konnte. Die geschriebene Datei konnte nicht entfernt werden (%2); worauf der Name jetzt führt, wurde nicht von diesem Upload geschrieben und blieb unverändert. Laden Sie es nicht hoch.</translation>
    </message>
</context>
<context>
    <name>UploadFileThemes</name>
    <message>
        <source>Unable to open the upload file %1: %2.</source>
        <translation>Die Upload-Datei %1 kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>%1 is not an upload file: %2.</source>
        <translation>%1 ist keine Upload-Datei: %2.</translation>
    </message>
    <message>
        <source>Custom %1: %2</source>
        <translation>Benutzer %1: %2</translation>
    </message>
</context>
<context>
    <name>UploadFormat</name>
    <message>
        <source>The theme %1 &quot;%2&quot; holds a comma, which an upload file cannot store.</source>
        <translation>Das Design mit %1 „%2“ enthält ein Komma, das eine Upload-Datei nicht speichern kann.</translation>
    </message>
    <message>
        <source>The theme %1 &quot;%2&quot; holds the character &quot;%3&quot;, which an upload file cannot store.</source>
        <translation>Das Design mit %1 „%2“ enthält das Zeichen „%3“, das eine Upload-Datei nicht speichern kann.</translation>
    </message>
    <message>
        <source>tag</source>
        <translation>Kennung</translation>
    </message>
    <message>
        <source>name</source>
        <translation>Namen</translation>
    </message>
    <message>
        <source>the file is larger than %1 bytes</source>
        <translation>die Datei ist größer als %1 Byte</translation>
    </message>
    <message>
        <source>the file does not end with CR LF</source>
        <translation>die Datei endet nicht mit CR LF</translation>
    </message>
    <message>
        <source>a line ends with a line feed without CR</source>
        <translation>eine Zeile endet mit einem Zeilenvorschub ohne CR</translation>
    </message>
    <message>
        <source>the file has %1 lines; an upload file has 3</source>
        <translation>die Datei hat %1 Zeilen; eine Upload-Datei hat 3</translation>
    </message>
    <message>
        <source>line 1 is not the upload file header</source>
        <translation>Zeile 1 ist nicht der Kopf einer Upload-Datei</translation>
    </message>
    <message>
        <source>line 2 has %1 fields; it needs %2</source>
        <translation>Zeile 2 hat %1 Felder; nötig sind %2</translation>
    </message>
    <message>
        <source>line 2 does not start with &quot;%1&quot; and end with &quot;%2&quot;</source>
        <translation>Zeile 2 beginnt nicht mit &quot;%1&quot; und endet nicht mit &quot;%2&quot;</translation>
    </message>
    <message>
        <source>line 3 is %1 characters long; it needs %2</source>
        <translation>Zeile 3 ist %1 Zeichen lang; nötig sind %2</translation>
    </message>
    <message>
        <source>colour %1 of Custom %2 is not of the form HH,HH,17,</source>
        <translation>Farbe %1 von Custom %2 hat nicht die Form HH,HH,17,</translation>
    </message>
    <message>
        <source>the colours of Custom %1 are not followed by &quot;%2&quot;</source>
        <translation>auf die Farben von Custom %1 folgt nicht &quot;%2&quot;</translation>
    </message>
</context>
</TS>
