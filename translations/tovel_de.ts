<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
  <context>
    <name>Tovel</name>
    <message>
      <source> Generations up </source>
      <translation> Generationen hinauf </translation>
    </message>
    <message>
      <source> down </source>
      <translation> hinab </translation>
    </message>
    <message>
      <source>%1 (%2 individuals, %3 families)</source>
      <translation>%1 (%2 Personen, %3 Familien)</translation>
    </message>
    <message>
      <source>%1 (%2 of %3) - Tovel</source>
      <translation>%1 (%2 von %3) - Tovel</translation>
    </message>
    <message>
      <source>%1 (file not found)</source>
      <translation>%1 (Datei nicht gefunden)</translation>
    </message>
    <message>
      <source>%1 at death</source>
      <translation>%1 beim Tod</translation>
    </message>
    <message>
      <source>%1 children (over %2)</source>
      <translation>%1 Kinder (mehr als %2)</translation>
    </message>
    <message>
      <source>%1 families as a partner (over %2)</source>
      <translation>%1 Familien als Partner (mehr als %2)</translation>
    </message>
    <message>
      <source>%1 findings</source>
      <translation>%1 Befunde</translation>
    </message>
    <message>
      <source>%1 holds no GEDCOM records: it is empty, or not a GEDCOM file.</source>
      <translation>%1 enthält keine GEDCOM-Datensätze: Die Datei ist leer oder keine GEDCOM-Datei.</translation>
    </message>
    <message>
      <source>%1 if alive</source>
      <translation>%1 falls lebend</translation>
    </message>
    <message>
      <source>%1 is a FIFO that nothing writes to, so it cannot be read.</source>
      <translation>%1 ist ein FIFO, in das nichts schreibt, und kann daher nicht gelesen werden.</translation>
    </message>
    <message>
      <source>%1 is not a file (it is a device or the like) and cannot be read.</source>
      <translation>%1 ist keine Datei (sondern ein Gerät oder Ähnliches) und kann nicht gelesen werden.</translation>
    </message>
    <message>
      <source>%1 is not there any more.

Remove it from the list of recent files?</source>
      <translation>%1 ist nicht mehr vorhanden.

Aus der Liste der zuletzt geöffneten Dateien entfernen?</translation>
    </message>
    <message>
      <source>%1 more errors followed.</source>
      <translation>%1 weitere Fehler folgten.</translation>
    </message>
    <message>
      <source>%1 now</source>
      <translation>%1 heute</translation>
    </message>
    <message>
      <source>%1 people with no death, born more than %2 years ago</source>
      <translation>%1 Personen ohne Tod, vor mehr als %2 Jahren geboren</translation>
    </message>
    <message>
      <source>&amp;Cancel</source>
      <translation>&amp;Abbrechen</translation>
    </message>
    <message>
      <source>&amp;File</source>
      <translation>&amp;Datei</translation>
    </message>
    <message>
      <source>&amp;Find</source>
      <translation>&amp;Suchen</translation>
    </message>
    <message>
      <source>&amp;Help</source>
      <translation>&amp;Hilfe</translation>
    </message>
    <message>
      <source>&amp;Individual</source>
      <translation>&amp;Person</translation>
    </message>
    <message>
      <source>&amp;More &gt;&gt;&gt;</source>
      <translation>&amp;Mehr &gt;&gt;&gt;</translation>
    </message>
    <message>
      <source>&amp;Open</source>
      <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
      <source>&amp;Options</source>
      <translation>&amp;Einstellungen</translation>
    </message>
    <message>
      <source>&amp;View</source>
      <translation>&amp;Ansicht</translation>
    </message>
    <message>
      <source>(first and second names only)</source>
      <translation>(nur erste und zweite Vornamen)</translation>
    </message>
    <message>
      <source>-------FAMILIES-------</source>
      <translation>-------FAMILIEN-------</translation>
    </message>
    <message>
      <source>-------INDIVIDUALS-------</source>
      <translation>-------PERSONEN-------</translation>
    </message>
    <message>
      <source>-------NO RECORDS-------</source>
      <translation>-------KEINE DATENSÄTZE-------</translation>
    </message>
    <message>
      <source>-------NOTES-------</source>
      <translation>-------NOTIZEN-------</translation>
    </message>
    <message>
      <source>-------SOURCES-------</source>
      <translation>-------QUELLEN-------</translation>
    </message>
    <message>
      <source>... and %1 more.</source>
      <translation>… und %1 weitere.</translation>
    </message>
    <message>
      <source>/Lowercase/</source>
      <translation>/Kleinbuchstaben/</translation>
    </message>
    <message>
      <source>/SLASH/</source>
      <translation>/SCHRÄGSTRICH/</translation>
    </message>
    <message>
      <source>/Slash/</source>
      <translation>/Schrägstrich/</translation>
    </message>
    <message>
      <source>1 finding</source>
      <translation>1 Befund</translation>
    </message>
    <message>
      <source>1 more error followed.</source>
      <translation>1 weiterer Fehler folgte.</translation>
    </message>
    <message>
      <source>1 person with no death, born more than %1 years ago</source>
      <translation>1 Person ohne Tod, vor mehr als %1 Jahren geboren</translation>
    </message>
    <message>
      <source>&lt;&lt;&lt; &amp;Less</source>
      <translation>&lt;&lt;&lt; &amp;Weniger</translation>
    </message>
    <message>
      <source>A question about the whole file; N is the number beside</source>
      <translation>Eine Frage zur ganzen Datei; N ist die Zahl daneben</translation>
    </message>
    <message>
      <source>Abbreviation</source>
      <translation>Abkürzung</translation>
    </message>
    <message>
      <source>About</source>
      <translation>Über</translation>
    </message>
    <message>
      <source>Across %1 pages (%2 across, %3 down), at its own size</source>
      <translation>Auf %1 Seiten (%2 nebeneinander, %3 untereinander), in eigener Größe</translation>
    </message>
    <message>
      <source>Address</source>
      <translation>Adresse</translation>
    </message>
    <message>
      <source>Address line 1</source>
      <translation>Adresszeile 1</translation>
    </message>
    <message>
      <source>Address line 2</source>
      <translation>Adresszeile 2</translation>
    </message>
    <message>
      <source>Address line 3</source>
      <translation>Adresszeile 3</translation>
    </message>
    <message>
      <source>Adoption</source>
      <translation>Adoption</translation>
    </message>
    <message>
      <source>Adult christening</source>
      <translation>Erwachsenentaufe</translation>
    </message>
    <message>
      <source>Age</source>
      <translation>Alter</translation>
    </message>
    <message>
      <source>Age </source>
      <translation>Alter </translation>
    </message>
    <message>
      <source>Age at death, most (years)</source>
      <translation>Alter beim Tod, höchstens (Jahre)</translation>
    </message>
    <message>
      <source>Age at marriage, least (years)</source>
      <translation>Alter bei der Heirat, mindestens (Jahre)</translation>
    </message>
    <message>
      <source>Age at marriage, most (years)</source>
      <translation>Alter bei der Heirat, höchstens (Jahre)</translation>
    </message>
    <message>
      <source>Agency</source>
      <translation>Behörde</translation>
    </message>
    <message>
      <source>Ahnentafel numbers</source>
      <translation>Ahnentafel-Nummern</translation>
    </message>
    <message>
      <source>All births and places</source>
      <translation>Alle Geburten und Orte</translation>
    </message>
    <message>
      <source>All deaths and places</source>
      <translation>Alle Sterbefälle und Orte</translation>
    </message>
    <message>
      <source>All events</source>
      <translation>Alle Ereignisse</translation>
    </message>
    <message>
      <source>All families</source>
      <translation>Alle Familien</translation>
    </message>
    <message>
      <source>All individuals</source>
      <translation>Alle Personen</translation>
    </message>
    <message>
      <source>All individuals or families</source>
      <translation>Alle Personen oder Familien</translation>
    </message>
    <message>
      <source>All marriages and places</source>
      <translation>Alle Heiraten und Orte</translation>
    </message>
    <message>
      <source>All media</source>
      <translation>Alle Medien</translation>
    </message>
    <message>
      <source>All notes</source>
      <translation>Alle Notizen</translation>
    </message>
    <message>
      <source>All occupations</source>
      <translation>Alle Berufe</translation>
    </message>
    <message>
      <source>All places</source>
      <translation>Alle Orte</translation>
    </message>
    <message>
      <source>All repositories</source>
      <translation>Alle Archive</translation>
    </message>
    <message>
      <source>All sources</source>
      <translation>Alle Quellen</translation>
    </message>
    <message>
      <source>All surnames</source>
      <translation>Alle Nachnamen</translation>
    </message>
    <message>
      <source>Also known as</source>
      <translation>Auch bekannt als</translation>
    </message>
    <message>
      <source>Also written</source>
      <translation>Auch geschrieben</translation>
    </message>
    <message>
      <source>Ancestor interest</source>
      <translation>Interesse an Vorfahren</translation>
    </message>
    <message>
      <source>Ancestors</source>
      <translation>Vorfahren</translation>
    </message>
    <message>
      <source>Ancestors chart</source>
      <translation>Vorfahrendiagramm</translation>
    </message>
    <message>
      <source>Ancestors chart: %1</source>
      <translation>Vorfahrendiagramm: %1</translation>
    </message>
    <message>
      <source>Ancestral File number</source>
      <translation>Ancestral-File-Nummer</translation>
    </message>
    <message>
      <source>Annulment</source>
      <translation>Annullierung</translation>
    </message>
    <message>
      <source>As spelled</source>
      <translation>Wie geschrieben</translation>
    </message>
    <message>
      <source>Associate</source>
      <translation>Verbundene Person</translation>
    </message>
    <message>
      <source>At its own size (1 page)</source>
      <translation>In eigener Größe (1 Seite)</translation>
    </message>
    <message>
      <source>Author</source>
      <translation>Autor</translation>
    </message>
    <message>
      <source>Autoload:</source>
      <translation>Beim Start laden:</translation>
    </message>
    <message>
      <source>Back</source>
      <translation>Zurück</translation>
    </message>
    <message>
      <source>Background colour</source>
      <translation>Hintergrundfarbe</translation>
    </message>
    <message>
      <source>Baptism</source>
      <translation>Taufe</translation>
    </message>
    <message>
      <source>Bar mitzvah</source>
      <translation>Bar Mizwa</translation>
    </message>
    <message>
      <source>Basic Statistics</source>
      <translation>Grundstatistik</translation>
    </message>
    <message>
      <source>Bat mitzvah</source>
      <translation>Bat Mizwa</translation>
    </message>
    <message>
      <source>Birth</source>
      <translation>Geburt</translation>
    </message>
    <message>
      <source>Birth after the father's death, most (days)</source>
      <translation>Geburt nach dem Tod des Vaters, höchstens (Tage)</translation>
    </message>
    <message>
      <source>Birth and place</source>
      <translation>Geburt und Ort</translation>
    </message>
    <message>
      <source>Birth date</source>
      <translation>Geburtsdatum</translation>
    </message>
    <message>
      <source>Birth place</source>
      <translation>Geburtsort</translation>
    </message>
    <message>
      <source>Blessing</source>
      <translation>Segnung</translation>
    </message>
    <message>
      <source>Born</source>
      <translation>Geboren</translation>
    </message>
    <message>
      <source>Browse</source>
      <translation>Durchsuchen</translation>
    </message>
    <message>
      <source>Burial</source>
      <translation>Bestattung</translation>
    </message>
    <message>
      <source>CAPITALS</source>
      <translation>GROSSBUCHSTABEN</translation>
    </message>
    <message>
      <source>Call number</source>
      <translation>Signatur</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Abbrechen</translation>
    </message>
    <message>
      <source>Cancel reading</source>
      <translation>Lesen abbrechen</translation>
    </message>
    <message>
      <source>Cannot calculate</source>
      <translation>Nicht berechenbar</translation>
    </message>
    <message>
      <source>Cannot find autoload file!</source>
      <translation>Die Startdatei wurde nicht gefunden!</translation>
    </message>
    <message>
      <source>Cannot open %1

%2</source>
      <translation>%1 kann nicht geöffnet werden

%2</translation>
    </message>
    <message>
      <source>Caste</source>
      <translation>Kaste</translation>
    </message>
    <message>
      <source>Cause</source>
      <translation>Ursache</translation>
    </message>
    <message>
      <source>Census</source>
      <translation>Volkszählung</translation>
    </message>
    <message>
      <source>Centre the chart here</source>
      <translation>Diagramm hier zentrieren</translation>
    </message>
    <message>
      <source>Certainty</source>
      <translation>Sicherheit</translation>
    </message>
    <message>
      <source>Changed</source>
      <translation>Geändert</translation>
    </message>
    <message>
      <source>Chart</source>
      <translation>Diagramm</translation>
    </message>
    <message>
      <source>Charts</source>
      <translation>Diagramme</translation>
    </message>
    <message>
      <source>Child</source>
      <translation>Kind</translation>
    </message>
    <message>
      <source>Child Naming</source>
      <translation>Kindernamen</translation>
    </message>
    <message>
      <source>Children /family Chart</source>
      <translation>Kinder je Familie</translation>
    </message>
    <message>
      <source>Children apart, most (years)</source>
      <translation>Abstand zwischen Kindern, höchstens (Jahre)</translation>
    </message>
    <message>
      <source>Children of a family, most</source>
      <translation>Kinder einer Familie, höchstens</translation>
    </message>
    <message>
      <source>Choose the file opened at start</source>
      <translation>Die beim Start geöffnete Datei wählen</translation>
    </message>
    <message>
      <source>Christening</source>
      <translation>Taufe (kirchlich)</translation>
    </message>
    <message>
      <source>Chronology</source>
      <translation>Chronologie</translation>
    </message>
    <message>
      <source>City</source>
      <translation>Stadt</translation>
    </message>
    <message>
      <source>Close</source>
      <translation>Schließen</translation>
    </message>
    <message>
      <source>Close this window</source>
      <translation>Dieses Fenster schließen</translation>
    </message>
    <message>
      <source>Confirmation</source>
      <translation>Konfirmation</translation>
    </message>
    <message>
      <source>Copy the selected text to the clipboard</source>
      <translation>Den markierten Text in die Zwischenablage kopieren</translation>
    </message>
    <message>
      <source>Copy to clipboard</source>
      <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
      <source>Count descendents</source>
      <translation>Nachkommen zählen</translation>
    </message>
    <message>
      <source>Country</source>
      <translation>Land</translation>
    </message>
    <message>
      <source>Create HTML</source>
      <translation>HTML erstellen</translation>
    </message>
    <message>
      <source>Create HTML (tovel.htm)</source>
      <translation>HTML erstellen (tovel.htm)</translation>
    </message>
    <message>
      <source>Created</source>
      <translation>Erstellt</translation>
    </message>
    <message>
      <source>Crop</source>
      <translation>Ausschnitt</translation>
    </message>
    <message>
      <source>Current</source>
      <translation>Aktuell</translation>
    </message>
    <message>
      <source>Cycle between all individuals and all families</source>
      <translation>Zwischen allen Personen und allen Familien wechseln</translation>
    </message>
    <message>
      <source>Data</source>
      <translation>Daten</translation>
    </message>
    <message>
      <source>Date</source>
      <translation>Datum</translation>
    </message>
    <message>
      <source>Dates</source>
      <translation>Daten</translation>
    </message>
    <message>
      <source>Daughter takes mother's name</source>
      <translation>Tochter trägt den Namen der Mutter</translation>
    </message>
    <message>
      <source>Death</source>
      <translation>Tod</translation>
    </message>
    <message>
      <source>Death date</source>
      <translation>Sterbedatum</translation>
    </message>
    <message>
      <source>Death place</source>
      <translation>Sterbeort</translation>
    </message>
    <message>
      <source>Deaths</source>
      <translation>Sterbefälle</translation>
    </message>
    <message>
      <source>Descendant interest</source>
      <translation>Interesse an Nachkommen</translation>
    </message>
    <message>
      <source>Descendent mark (+)</source>
      <translation>Nachkommenzeichen (+)</translation>
    </message>
    <message>
      <source>Description</source>
      <translation>Beschreibung</translation>
    </message>
    <message>
      <source>Details</source>
      <translation>Angaben</translation>
    </message>
    <message>
      <source>Did not happen</source>
      <translation>Fand nicht statt</translation>
    </message>
    <message>
      <source>Died</source>
      <translation>Gestorben</translation>
    </message>
    <message>
      <source>Display the family tree for individual</source>
      <translation>Den Stammbaum der Person zeigen</translation>
    </message>
    <message>
      <source>Divorce</source>
      <translation>Scheidung</translation>
    </message>
    <message>
      <source>Divorce filed</source>
      <translation>Scheidung eingereicht</translation>
    </message>
    <message>
      <source>Divorce?</source>
      <translation>Geschieden?</translation>
    </message>
    <message>
      <source>Down</source>
      <translation>Abwärts</translation>
    </message>
    <message>
      <source>Draw charts of the individual</source>
      <translation>Diagramme dieser Person zeichnen</translation>
    </message>
    <message>
      <source>Draw charts of the top person</source>
      <translation>Diagramme der obersten Person zeichnen</translation>
    </message>
    <message>
      <source>E&amp;xit</source>
      <translation>&amp;Beenden</translation>
    </message>
    <message>
      <source>E-mail</source>
      <translation>E-Mail</translation>
    </message>
    <message>
      <source>Earliest born</source>
      <translation>Früheste Geburt</translation>
    </message>
    <message>
      <source>Edit</source>
      <translation>Bearbeiten</translation>
    </message>
    <message>
      <source>Education</source>
      <translation>Ausbildung</translation>
    </message>
    <message>
      <source>Emigration</source>
      <translation>Auswanderung</translation>
    </message>
    <message>
      <source>Engagement</source>
      <translation>Verlobung</translation>
    </message>
    <message>
      <source>Errors</source>
      <translation>Fehler</translation>
    </message>
    <message>
      <source>Event</source>
      <translation>Ereignis</translation>
    </message>
    <message>
      <source>Events</source>
      <translation>Ereignisse</translation>
    </message>
    <message>
      <source>Events at </source>
      <translation>Ereignisse in </translation>
    </message>
    <message>
      <source>Exit</source>
      <translation>Beenden</translation>
    </message>
    <message>
      <source>Export picture</source>
      <translation>Bild exportieren</translation>
    </message>
    <message>
      <source>Export picture...</source>
      <translation>Bild exportieren …</translation>
    </message>
    <message>
      <source>External ID</source>
      <translation>Externe Kennung</translation>
    </message>
    <message>
      <source>Fact</source>
      <translation>Tatsache</translation>
    </message>
    <message>
      <source>Famil&amp;y</source>
      <translation>Famil&amp;ie</translation>
    </message>
    <message>
      <source>Families with children born before marriage</source>
      <translation>Familien mit vor der Heirat geborenen Kindern</translation>
    </message>
    <message>
      <source>Families with less than N children</source>
      <translation>Familien mit weniger als N Kindern</translation>
    </message>
    <message>
      <source>Families with more than N children</source>
      <translation>Familien mit mehr als N Kindern</translation>
    </message>
    <message>
      <source>Families with twins</source>
      <translation>Familien mit Zwillingen</translation>
    </message>
    <message>
      <source>Family</source>
      <translation>Familie</translation>
    </message>
    <message>
      <source>Family Tree</source>
      <translation>Stammbaum</translation>
    </message>
    <message>
      <source>Family surname</source>
      <translation>Familienname</translation>
    </message>
    <message>
      <source>Family surnames</source>
      <translation>Familiennamen</translation>
    </message>
    <message>
      <source>Family tree</source>
      <translation>Stammbaum</translation>
    </message>
    <message>
      <source>FamilySearch ID</source>
      <translation>FamilySearch-Kennung</translation>
    </message>
    <message>
      <source>Fan</source>
      <translation>Fächer</translation>
    </message>
    <message>
      <source>Fan chart</source>
      <translation>Fächerdiagramm</translation>
    </message>
    <message>
      <source>Fan chart: %1</source>
      <translation>Fächerdiagramm: %1</translation>
    </message>
    <message>
      <source>Fan: colours by grandparent</source>
      <translation>Fächer: Farben nach Großeltern</translation>
    </message>
    <message>
      <source>Fan: full circle</source>
      <translation>Fächer: voller Kreis</translation>
    </message>
    <message>
      <source>Father's age at a birth, least (years)</source>
      <translation>Alter des Vaters bei einer Geburt, mindestens (Jahre)</translation>
    </message>
    <message>
      <source>Father's age at a birth, most (years)</source>
      <translation>Alter des Vaters bei einer Geburt, höchstens (Jahre)</translation>
    </message>
    <message>
      <source>Fax</source>
      <translation>Fax</translation>
    </message>
    <message>
      <source>File</source>
      <translation>Datei</translation>
    </message>
    <message>
      <source>File check</source>
      <translation>Dateiprüfung</translation>
    </message>
    <message>
      <source>File not open!</source>
      <translation>Keine Datei geöffnet!</translation>
    </message>
    <message>
      <source>Filter</source>
      <translation>Filtern</translation>
    </message>
    <message>
      <source>Find</source>
      <translation>Suchen</translation>
    </message>
    <message>
      <source>Find an individual or family</source>
      <translation>Eine Person oder Familie suchen</translation>
    </message>
    <message>
      <source>Find in</source>
      <translation>Suchen in</translation>
    </message>
    <message>
      <source>Find relationship</source>
      <translation>Verwandtschaft finden</translation>
    </message>
    <message>
      <source>Find relationship (%1)</source>
      <translation>Verwandtschaft finden (%1)</translation>
    </message>
    <message>
      <source>Find the words</source>
      <translation>Die Wörter suchen</translation>
    </message>
    <message>
      <source>Find what (max 4 words)</source>
      <translation>Suchen nach (höchstens 4 Wörter)</translation>
    </message>
    <message>
      <source>Finding</source>
      <translation>Befund</translation>
    </message>
    <message>
      <source>First Names</source>
      <translation>Erste Vornamen</translation>
    </message>
    <message>
      <source>First child to last, most (years)</source>
      <translation>Erstes bis letztes Kind, höchstens (Jahre)</translation>
    </message>
    <message>
      <source>First communion</source>
      <translation>Erstkommunion</translation>
    </message>
    <message>
      <source>Fit</source>
      <translation>Einpassen</translation>
    </message>
    <message>
      <source>Fit to one page</source>
      <translation>Auf eine Seite einpassen</translation>
    </message>
    <message>
      <source>Font size</source>
      <translation>Schriftgröße</translation>
    </message>
    <message>
      <source>Fonts</source>
      <translation>Schriften</translation>
    </message>
    <message>
      <source>Fonts:</source>
      <translation>Schriften:</translation>
    </message>
    <message>
      <source>Format</source>
      <translation>Format</translation>
    </message>
    <message>
      <source>Forward</source>
      <translation>Vorwärts</translation>
    </message>
    <message>
      <source>GEDCOM %1, character set %2, %3 lines</source>
      <translation>GEDCOM %1, Zeichensatz %2, %3 Zeilen</translation>
    </message>
    <message>
      <source>GEDCOM %1, character set not declared, %2 lines</source>
      <translation>GEDCOM %1, Zeichensatz nicht angegeben, %2 Zeilen</translation>
    </message>
    <message>
      <source>Gedcom Integrity</source>
      <translation>GEDCOM-Stimmigkeit</translation>
    </message>
    <message>
      <source>Gedcom version</source>
      <translation>GEDCOM-Version</translation>
    </message>
    <message>
      <source>General</source>
      <translation>Allgemein</translation>
    </message>
    <message>
      <source>Given Names</source>
      <translation>Vornamen</translation>
    </message>
    <message>
      <source>Given name</source>
      <translation>Vorname</translation>
    </message>
    <message>
      <source>Go</source>
      <translation>Los</translation>
    </message>
    <message>
      <source>Go &gt;&gt;</source>
      <translation>Los &gt;&gt;</translation>
    </message>
    <message>
      <source>Go back to the previous view</source>
      <translation>Zur vorigen Ansicht zurück</translation>
    </message>
    <message>
      <source>Go to the number</source>
      <translation>Zur Nummer gehen</translation>
    </message>
    <message>
      <source>Graduation</source>
      <translation>Abschluss</translation>
    </message>
    <message>
      <source>Grandaughter takes grandmother's name</source>
      <translation>Enkelin trägt den Namen der Großmutter</translation>
    </message>
    <message>
      <source>Grandson takes grandfather's name</source>
      <translation>Enkel trägt den Namen des Großvaters</translation>
    </message>
    <message>
      <source>Grey</source>
      <translation>Grau</translation>
    </message>
    <message>
      <source>Height</source>
      <translation>Höhe</translation>
    </message>
    <message>
      <source>Hourglass</source>
      <translation>Sanduhr</translation>
    </message>
    <message>
      <source>Hourglass chart</source>
      <translation>Sanduhrdiagramm</translation>
    </message>
    <message>
      <source>Hourglass chart: %1</source>
      <translation>Sanduhrdiagramm: %1</translation>
    </message>
    <message>
      <source>How is the picture to be printed?</source>
      <translation>Wie soll das Bild gedruckt werden?</translation>
    </message>
    <message>
      <source>How surnames are written in the lists and the tree</source>
      <translation>Wie Nachnamen in den Listen und im Baum geschrieben werden</translation>
    </message>
    <message>
      <source>Husband</source>
      <translation>Ehemann</translation>
    </message>
    <message>
      <source>Identity number</source>
      <translation>Ausweisnummer</translation>
    </message>
    <message>
      <source>Ignore &amp;accents</source>
      <translation>A&amp;kzente ignorieren</translation>
    </message>
    <message>
      <source>Immigration</source>
      <translation>Einwanderung</translation>
    </message>
    <message>
      <source>Individual</source>
      <translation>Person</translation>
    </message>
    <message>
      <source>Individuals named </source>
      <translation>Personen namens </translation>
    </message>
    <message>
      <source>Item</source>
      <translation>Eintrag</translation>
    </message>
    <message>
      <source>John Smith</source>
      <translation>Hans Müller</translation>
    </message>
    <message>
      <source>Keep on top</source>
      <translation>Im Vordergrund halten</translation>
    </message>
    <message>
      <source>Keep this screen on the top all the time</source>
      <translation>Dieses Fenster immer im Vordergrund halten</translation>
    </message>
    <message>
      <source>Keep this screen on top all the time</source>
      <translation>Dieses Fenster immer im Vordergrund halten</translation>
    </message>
    <message>
      <source>Keeps this screen on top all the time</source>
      <translation>Hält dieses Fenster immer im Vordergrund</translation>
    </message>
    <message>
      <source>LDS baptism</source>
      <translation>HLT-Taufe</translation>
    </message>
    <message>
      <source>LDS confirmation</source>
      <translation>HLT-Konfirmierung</translation>
    </message>
    <message>
      <source>LDS endowment</source>
      <translation>HLT-Begabung</translation>
    </message>
    <message>
      <source>LDS initiatory</source>
      <translation>HLT-Initiatorische Verordnung</translation>
    </message>
    <message>
      <source>LDS sealing to parents</source>
      <translation>HLT-Siegelung an die Eltern</translation>
    </message>
    <message>
      <source>LDS sealing to spouse</source>
      <translation>HLT-Siegelung an den Ehepartner</translation>
    </message>
    <message>
      <source>Landscape</source>
      <translation>Querformat</translation>
    </message>
    <message>
      <source>Language</source>
      <translation>Sprache</translation>
    </message>
    <message>
      <source>Language:</source>
      <translation>Sprache:</translation>
    </message>
    <message>
      <source>Large</source>
      <translation>Groß</translation>
    </message>
    <message>
      <source>Large files</source>
      <translation>Große Dateien</translation>
    </message>
    <message>
      <source>Largest</source>
      <translation>Am größten</translation>
    </message>
    <message>
      <source>Largest age gap at marriage</source>
      <translation>Größter Altersunterschied bei der Heirat</translation>
    </message>
    <message>
      <source>Largest age gap btw 1st and last child</source>
      <translation>Größter Abstand zwischen erstem und letztem Kind</translation>
    </message>
    <message>
      <source>Latest born</source>
      <translation>Späteste Geburt</translation>
    </message>
    <message>
      <source>Latitude</source>
      <translation>Breite</translation>
    </message>
    <message>
      <source>Left</source>
      <translation>Links</translation>
    </message>
    <message>
      <source>Line</source>
      <translation>Zeile</translation>
    </message>
    <message>
      <source>Links</source>
      <translation>Verknüpfungen</translation>
    </message>
    <message>
      <source>List</source>
      <translation>Liste</translation>
    </message>
    <message>
      <source>List all media records</source>
      <translation>Alle Mediendatensätze auflisten</translation>
    </message>
    <message>
      <source>List all repositories</source>
      <translation>Alle Archive auflisten</translation>
    </message>
    <message>
      <source>Listing details of individuals and families</source>
      <translation>Einzelheiten zu Personen und Familien auflisten</translation>
    </message>
    <message>
      <source>Listing information</source>
      <translation>Angaben auflisten</translation>
    </message>
    <message>
      <source>Longitude</source>
      <translation>Länge</translation>
    </message>
    <message>
      <source>Lowercase</source>
      <translation>Kleinbuchstaben</translation>
    </message>
    <message>
      <source>Main line</source>
      <translation>Hauptlinie</translation>
    </message>
    <message>
      <source>Map</source>
      <translation>Karte</translation>
    </message>
    <message>
      <source>Mark checked</source>
      <translation>Geprüfte markieren</translation>
    </message>
    <message>
      <source>Marr. date</source>
      <translation>Heiratsdatum</translation>
    </message>
    <message>
      <source>Marr. place</source>
      <translation>Heiratsort</translation>
    </message>
    <message>
      <source>Marriage</source>
      <translation>Heirat</translation>
    </message>
    <message>
      <source>Marriage and place</source>
      <translation>Heirat und Ort</translation>
    </message>
    <message>
      <source>Marriage banns</source>
      <translation>Aufgebot</translation>
    </message>
    <message>
      <source>Marriage contract</source>
      <translation>Ehevertrag</translation>
    </message>
    <message>
      <source>Marriage licence</source>
      <translation>Heiratserlaubnis</translation>
    </message>
    <message>
      <source>Marriage settlement</source>
      <translation>Ehevereinbarung</translation>
    </message>
    <message>
      <source>Married</source>
      <translation>Verheiratet</translation>
    </message>
    <message>
      <source>Married name</source>
      <translation>Ehename</translation>
    </message>
    <message>
      <source>Match &amp;case</source>
      <translation>&amp;Groß/klein beachten</translation>
    </message>
    <message>
      <source>Maximum no. of families (%1) has been exceeded. Truncating...</source>
      <translation>Die Höchstzahl an Familien (%1) ist überschritten. Der Rest wird abgeschnitten …</translation>
    </message>
    <message>
      <source>Maximum no. of individuals (%1) has been exceeded. Truncating...</source>
      <translation>Die Höchstzahl an Personen (%1) ist überschritten. Der Rest wird abgeschnitten …</translation>
    </message>
    <message>
      <source>Maximum no. of notes (%1) has been exceeded. Truncating...</source>
      <translation>Die Höchstzahl an Notizen (%1) ist überschritten. Der Rest wird abgeschnitten …</translation>
    </message>
    <message>
      <source>Maximum no. of sources (%1) has been exceeded. Truncating...</source>
      <translation>Die Höchstzahl an Quellen (%1) ist überschritten. Der Rest wird abgeschnitten …</translation>
    </message>
    <message>
      <source>Media</source>
      <translation>Medien</translation>
    </message>
    <message>
      <source>Media type</source>
      <translation>Medienart</translation>
    </message>
    <message>
      <source>Medium</source>
      <translation>Mittel</translation>
    </message>
    <message>
      <source>More</source>
      <translation>Mehr</translation>
    </message>
    <message>
      <source>More Statistics</source>
      <translation>Weitere Statistiken</translation>
    </message>
    <message>
      <source>Mother's age at a birth, least (years)</source>
      <translation>Alter der Mutter bei einer Geburt, mindestens (Jahre)</translation>
    </message>
    <message>
      <source>Mother's age at a birth, most (years)</source>
      <translation>Alter der Mutter bei einer Geburt, höchstens (Jahre)</translation>
    </message>
    <message>
      <source>Move back one view</source>
      <translation>Eine Ansicht zurück</translation>
    </message>
    <message>
      <source>Move back through list</source>
      <translation>In der Liste zurück</translation>
    </message>
    <message>
      <source>Move forward one view</source>
      <translation>Eine Ansicht vorwärts</translation>
    </message>
    <message>
      <source>Move forward through list</source>
      <translation>In der Liste vorwärts</translation>
    </message>
    <message>
      <source>Move one generation down</source>
      <translation>Eine Generation abwärts</translation>
    </message>
    <message>
      <source>Name</source>
      <translation>Name</translation>
    </message>
    <message>
      <source>Name prefix</source>
      <translation>Namenspräfix</translation>
    </message>
    <message>
      <source>Name suffix</source>
      <translation>Namenssuffix</translation>
    </message>
    <message>
      <source>Names</source>
      <translation>Namen</translation>
    </message>
    <message>
      <source>Names as spelled, or also the surnames that sound like a word (Daitch-Mokotoff or Soundex)</source>
      <translation>Namen wie geschrieben, oder auch die Nachnamen, die wie ein Wort klingen (Daitch-Mokotoff oder Soundex)</translation>
    </message>
    <message>
      <source>Nationality</source>
      <translation>Staatsangehörigkeit</translation>
    </message>
    <message>
      <source>Naturalisation</source>
      <translation>Einbürgerung</translation>
    </message>
    <message>
      <source>Next</source>
      <translation>Nächstes</translation>
    </message>
    <message>
      <source>Next font size</source>
      <translation>Nächste Schriftgröße</translation>
    </message>
    <message>
      <source>Next spouse</source>
      <translation>Nächster Ehepartner</translation>
    </message>
    <message>
      <source>Nickname</source>
      <translation>Spitzname</translation>
    </message>
    <message>
      <source>No death yet, age most (years)</source>
      <translation>Ohne Tod, Alter höchstens (Jahre)</translation>
    </message>
    <message>
      <source>No printer: Print saves a PDF file instead</source>
      <translation>Kein Drucker: Drucken speichert stattdessen eine PDF-Datei</translation>
    </message>
    <message>
      <source>No spouse</source>
      <translation>Ohne Ehepartner</translation>
    </message>
    <message>
      <source>No.</source>
      <translation>Nr.</translation>
    </message>
    <message>
      <source>No. families</source>
      <translation>Anzahl Familien</translation>
    </message>
    <message>
      <source>No. individuals</source>
      <translation>Anzahl Personen</translation>
    </message>
    <message>
      <source>No. of different first names</source>
      <translation>Anzahl verschiedener erster Vornamen</translation>
    </message>
    <message>
      <source>No. of different second names</source>
      <translation>Anzahl verschiedener zweiter Vornamen</translation>
    </message>
    <message>
      <source>No. of different surnames</source>
      <translation>Anzahl verschiedener Nachnamen</translation>
    </message>
    <message>
      <source>Normal</source>
      <translation>Normal</translation>
    </message>
    <message>
      <source>Note</source>
      <translation>Notiz</translation>
    </message>
    <message>
      <source>Notes</source>
      <translation>Notizen</translation>
    </message>
    <message>
      <source>Number</source>
      <translation>Nummer</translation>
    </message>
    <message>
      <source>Number of children</source>
      <translation>Anzahl Kinder</translation>
    </message>
    <message>
      <source>Number of marriages</source>
      <translation>Anzahl Ehen</translation>
    </message>
    <message>
      <source>OK</source>
      <translation>OK</translation>
    </message>
    <message>
      <source>Occ</source>
      <translation>Beruf</translation>
    </message>
    <message>
      <source>Occupation</source>
      <translation>Beruf</translation>
    </message>
    <message>
      <source>Oldest person at death</source>
      <translation>Älteste Person beim Tod</translation>
    </message>
    <message>
      <source>Oldest person at marriage</source>
      <translation>Älteste Person bei der Heirat</translation>
    </message>
    <message>
      <source>Open</source>
      <translation>Öffnen</translation>
    </message>
    <message>
      <source>Open a GEDCOM file (Ctrl+O) or drop one here</source>
      <translation>Eine GEDCOM-Datei öffnen (Strg+O) oder hier ablegen</translation>
    </message>
    <message>
      <source>Open a gedcom file</source>
      <translation>Eine GEDCOM-Datei öffnen</translation>
    </message>
    <message>
      <source>Open the saved view</source>
      <translation>Die gespeicherte Ansicht öffnen</translation>
    </message>
    <message>
      <source>Open view</source>
      <translation>Ansicht öffnen</translation>
    </message>
    <message>
      <source>Options</source>
      <translation>Einstellungen</translation>
    </message>
    <message>
      <source>Ordinance</source>
      <translation>Verordnung</translation>
    </message>
    <message>
      <source>Ordination</source>
      <translation>Ordination</translation>
    </message>
    <message>
      <source>Other data in the file</source>
      <translation>Weitere Angaben der Datei</translation>
    </message>
    <message>
      <source>Own family</source>
      <translation>Eigene Familie</translation>
    </message>
    <message>
      <source>PDF files (*.pdf)</source>
      <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
      <source>PNG image (*.png);;SVG drawing (*.svg);;PDF document (*.pdf)</source>
      <translation>PNG-Bild (*.png);;SVG-Zeichnung (*.svg);;PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
      <source>Page</source>
      <translation>Seite</translation>
    </message>
    <message>
      <source>Parents</source>
      <translation>Eltern</translation>
    </message>
    <message>
      <source>Parents' family</source>
      <translation>Elternfamilie</translation>
    </message>
    <message>
      <source>People</source>
      <translation>Personen</translation>
    </message>
    <message>
      <source>People who married more than N times</source>
      <translation>Personen, die mehr als N-mal heirateten</translation>
    </message>
    <message>
      <source>People with more than N descendents</source>
      <translation>Personen mit mehr als N Nachkommen</translation>
    </message>
    <message>
      <source>Person with most descendents</source>
      <translation>Person mit den meisten Nachkommen</translation>
    </message>
    <message>
      <source>Phone</source>
      <translation>Telefon</translation>
    </message>
    <message>
      <source>Phonetic</source>
      <translation>Lautschrift</translation>
    </message>
    <message>
      <source>Photo</source>
      <translation>Foto</translation>
    </message>
    <message>
      <source>Phrase</source>
      <translation>Wortlaut</translation>
    </message>
    <message>
      <source>Picture</source>
      <translation>Bild</translation>
    </message>
    <message>
      <source>Pictures</source>
      <translation>Bilder</translation>
    </message>
    <message>
      <source>Pictures are exported as .png, .svg or .pdf files.</source>
      <translation>Bilder werden als .png-, .svg- oder .pdf-Dateien exportiert.</translation>
    </message>
    <message>
      <source>Pictures are exported as .svg or .pdf files.</source>
      <translation>Bilder werden als .svg- oder .pdf-Dateien exportiert.</translation>
    </message>
    <message>
      <source>Place</source>
      <translation>Ort</translation>
    </message>
    <message>
      <source>Popup</source>
      <translation>Kontextmenü</translation>
    </message>
    <message>
      <source>Portrait</source>
      <translation>Hochformat</translation>
    </message>
    <message>
      <source>Postal code</source>
      <translation>Postleitzahl</translation>
    </message>
    <message>
      <source>Previous</source>
      <translation>Voriges</translation>
    </message>
    <message>
      <source>Primary</source>
      <translation>Hauptbild</translation>
    </message>
    <message>
      <source>Print</source>
      <translation>Drucken</translation>
    </message>
    <message>
      <source>Probate</source>
      <translation>Testamentseröffnung</translation>
    </message>
    <message>
      <source>Property</source>
      <translation>Besitz</translation>
    </message>
    <message>
      <source>Publ</source>
      <translation>Verlag</translation>
    </message>
    <message>
      <source>Publication</source>
      <translation>Veröffentlichung</translation>
    </message>
    <message>
      <source>Question</source>
      <translation>Frage</translation>
    </message>
    <message>
      <source>Quick Start</source>
      <translation>Schnellstart</translation>
    </message>
    <message>
      <source>Quick start</source>
      <translation>Schnellstart</translation>
    </message>
    <message>
      <source>Quit Tovel?</source>
      <translation>Tovel beenden?</translation>
    </message>
    <message>
      <source>Read the whole file</source>
      <translation>Die ganze Datei lesen</translation>
    </message>
    <message>
      <source>Record</source>
      <translation>Datensatz</translation>
    </message>
    <message>
      <source>Record ID</source>
      <translation>Datensatzkennung</translation>
    </message>
    <message>
      <source>Record file number</source>
      <translation>Datensatznummer</translation>
    </message>
    <message>
      <source>Reference number</source>
      <translation>Referenznummer</translation>
    </message>
    <message>
      <source>Relationship</source>
      <translation>Beziehung</translation>
    </message>
    <message>
      <source>Relationship chart</source>
      <translation>Verwandtschaftsdiagramm</translation>
    </message>
    <message>
      <source>Relationship chart: %1</source>
      <translation>Verwandtschaftsdiagramm: %1</translation>
    </message>
    <message>
      <source>Religion</source>
      <translation>Religion</translation>
    </message>
    <message>
      <source>Repositories</source>
      <translation>Archive</translation>
    </message>
    <message>
      <source>Repository</source>
      <translation>Archiv</translation>
    </message>
    <message>
      <source>Residence</source>
      <translation>Wohnort</translation>
    </message>
    <message>
      <source>Restriction</source>
      <translation>Einschränkung</translation>
    </message>
    <message>
      <source>Results</source>
      <translation>Ergebnisse</translation>
    </message>
    <message>
      <source>Results (%1 items found)</source>
      <translation>Ergebnisse (%1 Einträge gefunden)</translation>
    </message>
    <message>
      <source>Results (1 item found)</source>
      <translation>Ergebnisse (1 Eintrag gefunden)</translation>
    </message>
    <message>
      <source>Results (no items found)</source>
      <translation>Ergebnisse (keine Einträge gefunden)</translation>
    </message>
    <message>
      <source>Results (the first %1 of %2 items found)</source>
      <translation>Ergebnisse (die ersten %1 von %2 gefundenen Einträgen)</translation>
    </message>
    <message>
      <source>Retirement</source>
      <translation>Ruhestand</translation>
    </message>
    <message>
      <source>Role</source>
      <translation>Rolle</translation>
    </message>
    <message>
      <source>Romanised</source>
      <translation>Umschrift</translation>
    </message>
    <message>
      <source>SVG drawing (*.svg);;PDF document (*.pdf)</source>
      <translation>SVG-Zeichnung (*.svg);;PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
      <source>Save this view</source>
      <translation>Diese Ansicht speichern</translation>
    </message>
    <message>
      <source>Save view</source>
      <translation>Ansicht speichern</translation>
    </message>
    <message>
      <source>Second Names</source>
      <translation>Zweite Vornamen</translation>
    </message>
    <message>
      <source>Select All</source>
      <translation>Alles auswählen</translation>
    </message>
    <message>
      <source>Select all</source>
      <translation>Alles auswählen</translation>
    </message>
    <message>
      <source>Set as root of the tree</source>
      <translation>Als Wurzel des Baums setzen</translation>
    </message>
    <message>
      <source>Set top</source>
      <translation>Oben festlegen</translation>
    </message>
    <message>
      <source>Setting options</source>
      <translation>Einstellungen vornehmen</translation>
    </message>
    <message>
      <source>Severity</source>
      <translation>Schwere</translation>
    </message>
    <message>
      <source>Sex</source>
      <translation>Geschlecht</translation>
    </message>
    <message>
      <source>Shared note</source>
      <translation>Gemeinsame Notiz</translation>
    </message>
    <message>
      <source>Show</source>
      <translation>Zeigen</translation>
    </message>
    <message>
      <source>Show descendants (eldest)</source>
      <translation>Nachkommen zeigen (älteste)</translation>
    </message>
    <message>
      <source>Show descendants (most)</source>
      <translation>Nachkommen zeigen (meiste)</translation>
    </message>
    <message>
      <source>Show parents</source>
      <translation>Eltern zeigen</translation>
    </message>
    <message>
      <source>Show the family tree</source>
      <translation>Den Stammbaum zeigen</translation>
    </message>
    <message>
      <source>Show the family tree chosen beside</source>
      <translation>Den daneben gewählten Stammbaum zeigen</translation>
    </message>
    <message>
      <source>Show the list</source>
      <translation>Die Liste zeigen</translation>
    </message>
    <message>
      <source>Show the list chosen beside</source>
      <translation>Die daneben gewählte Liste zeigen</translation>
    </message>
    <message>
      <source>Show the parents of the top person</source>
      <translation>Die Eltern der obersten Person zeigen</translation>
    </message>
    <message>
      <source>Show the record of the number beside</source>
      <translation>Den Eintrag der Nummer daneben zeigen</translation>
    </message>
    <message>
      <source>Showing the family tree</source>
      <translation>Den Stammbaum zeigen</translation>
    </message>
    <message>
      <source>Small</source>
      <translation>Klein</translation>
    </message>
    <message>
      <source>Smith, John</source>
      <translation>Müller, Hans</translation>
    </message>
    <message>
      <source>Social security number</source>
      <translation>Sozialversicherungsnummer</translation>
    </message>
    <message>
      <source>Son takes father's name</source>
      <translation>Sohn trägt den Namen des Vaters</translation>
    </message>
    <message>
      <source>Sort date</source>
      <translation>Sortierdatum</translation>
    </message>
    <message>
      <source>Sort names by their letters' codes, as older versions did</source>
      <translation>Namen nach den Codes ihrer Buchstaben sortieren, wie ältere Versionen</translation>
    </message>
    <message>
      <source>Sounds like</source>
      <translation>Klingt wie</translation>
    </message>
    <message>
      <source>Source</source>
      <translation>Quelle</translation>
    </message>
    <message>
      <source>Sources</source>
      <translation>Quellen</translation>
    </message>
    <message>
      <source>Spouses apart in age, most (years)</source>
      <translation>Altersabstand der Ehepartner, höchstens (Jahre)</translation>
    </message>
    <message>
      <source>Spouses, most</source>
      <translation>Ehepartner, höchstens</translation>
    </message>
    <message>
      <source>State</source>
      <translation>Bundesland</translation>
    </message>
    <message>
      <source>Statistics</source>
      <translation>Statistik</translation>
    </message>
    <message>
      <source>Status</source>
      <translation>Status</translation>
    </message>
    <message>
      <source>Stop at the limits of older versions</source>
      <translation>An den Grenzen älterer Versionen anhalten</translation>
    </message>
    <message>
      <source>Stop reading this file and keep the one that is open</source>
      <translation>Das Lesen dieser Datei beenden und die geöffnete behalten</translation>
    </message>
    <message>
      <source>Structure</source>
      <translation>Aufbau</translation>
    </message>
    <message>
      <source>Submitter</source>
      <translation>Einsender</translation>
    </message>
    <message>
      <source>Surname</source>
      <translation>Nachname</translation>
    </message>
    <message>
      <source>Surname appearance</source>
      <translation>Darstellung des Nachnamens</translation>
    </message>
    <message>
      <source>Surname prefix</source>
      <translation>Nachnamenspräfix</translation>
    </message>
    <message>
      <source>Surnames</source>
      <translation>Nachnamen</translation>
    </message>
    <message>
      <source>System</source>
      <translation>System</translation>
    </message>
    <message>
      <source>Temple</source>
      <translation>Tempel</translation>
    </message>
    <message>
      <source>Text</source>
      <translation>Text</translation>
    </message>
    <message>
      <source>The character set %1 is not known: its texts are read as Windows-1252.</source>
      <translation>Der Zeichensatz %1 ist unbekannt: Seine Texte werden als Windows-1252 gelesen.</translation>
    </message>
    <message>
      <source>The family tree to show</source>
      <translation>Der zu zeigende Stammbaum</translation>
    </message>
    <message>
      <source>The file %1 cannot be read as a picture.</source>
      <translation>Die Datei %1 kann nicht als Bild gelesen werden.</translation>
    </message>
    <message>
      <source>The file %1 cannot be read.</source>
      <translation>Die Datei %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
      <source>The file %1 was not found.</source>
      <translation>Die Datei %1 wurde nicht gefunden.</translation>
    </message>
    <message>
      <source>The file does not end with a TRLR line, so it may be incomplete. The records that were read are shown.</source>
      <translation>Die Datei endet nicht mit einer TRLR-Zeile und ist daher vielleicht unvollständig. Die gelesenen Datensätze werden gezeigt.</translation>
    </message>
    <message>
      <source>The kind of chart drawn</source>
      <translation>Die Art des gezeichneten Diagramms</translation>
    </message>
    <message>
      <source>The language of the windows, used from the next start</source>
      <translation>Die Sprache der Fenster, ab dem nächsten Start</translation>
    </message>
    <message>
      <source>The list to show</source>
      <translation>Die zu zeigende Liste</translation>
    </message>
    <message>
      <source>The load stopped at line %1, which is too long to read; the rest of the file was not read. The records read are shown.</source>
      <translation>Das Lesen hielt in Zeile %1 an, die zu lang zum Lesen ist; der Rest der Datei wurde nicht gelesen. Die gelesenen Datensätze werden gezeigt.</translation>
    </message>
    <message>
      <source>The number of the current individual</source>
      <translation>Die Nummer der aktuellen Person</translation>
    </message>
    <message>
      <source>The picture could not be saved in %1: %2.</source>
      <translation>Das Bild konnte nicht in %1 gespeichert werden: %2.</translation>
    </message>
    <message>
      <source>The records found; Enter or a click shows one</source>
      <translation>Die gefundenen Datensätze; Eingabe oder ein Klick zeigt einen</translation>
    </message>
    <message>
      <source>The settings file %1 could not be read. The default settings are used, and the file is left as it is.</source>
      <translation>Die Einstellungsdatei %1 konnte nicht gelesen werden. Die Standardeinstellungen werden verwendet, und die Datei bleibt unverändert.</translation>
    </message>
    <message>
      <source>The settings file %1 could not be written, so the settings of this run are not kept.</source>
      <translation>Die Einstellungsdatei %1 konnte nicht geschrieben werden, daher werden die Einstellungen dieser Sitzung nicht behalten.</translation>
    </message>
    <message>
      <source>The size of the family tree's text</source>
      <translation>Die Schriftgröße des Stammbaums</translation>
    </message>
    <message>
      <source>There is not enough memory to read the whole file: the load stopped after %1 of %2 bytes, with %3 individuals, %4 families, %5 sources and %6 notes read. The records read are shown.</source>
      <translation>Der Speicher reicht nicht, um die ganze Datei zu lesen: Das Lesen hielt nach %1 von %2 Bytes an, mit %3 Personen, %4 Familien, %5 Quellen und %6 Notizen. Die gelesenen Datensätze werden gezeigt.</translation>
    </message>
    <message>
      <source>Time</source>
      <translation>Zeit</translation>
    </message>
    <message>
      <source>Title</source>
      <translation>Titel</translation>
    </message>
    <message>
      <source>Top</source>
      <translation>Vorne</translation>
    </message>
    <message>
      <source>Tree</source>
      <translation>Baum</translation>
    </message>
    <message>
      <source>Type</source>
      <translation>Art</translation>
    </message>
    <message>
      <source>Unique ID</source>
      <translation>Eindeutige Kennung</translation>
    </message>
    <message>
      <source>Using find</source>
      <translation>Die Suche benutzen</translation>
    </message>
    <message>
      <source>View</source>
      <translation>Ansicht</translation>
    </message>
    <message>
      <source>Warnings</source>
      <translation>Warnungen</translation>
    </message>
    <message>
      <source>Warnings for families</source>
      <translation>Warnungen zu Familien</translation>
    </message>
    <message>
      <source>Warnings for individuals</source>
      <translation>Warnungen zu Personen</translation>
    </message>
    <message>
      <source>Web page</source>
      <translation>Webseite</translation>
    </message>
    <message>
      <source>Web page (*.htm *.html)</source>
      <translation>Webseite (*.htm *.html)</translation>
    </message>
    <message>
      <source>White paper on screen</source>
      <translation>Weißes Papier am Bildschirm</translation>
    </message>
    <message>
      <source>Widowed, unmarried again, most (years)</source>
      <translation>Verwitwet, nicht wieder verheiratet, höchstens (Jahre)</translation>
    </message>
    <message>
      <source>Width</source>
      <translation>Breite</translation>
    </message>
    <message>
      <source>Wife</source>
      <translation>Ehefrau</translation>
    </message>
    <message>
      <source>Will</source>
      <translation>Testament</translation>
    </message>
    <message>
      <source>Youngest person at death</source>
      <translation>Jüngste Person beim Tod</translation>
    </message>
    <message>
      <source>Youngest person at marriage</source>
      <translation>Jüngste Person bei der Heirat</translation>
    </message>
    <message>
      <source>Zoom in</source>
      <translation>Vergrößern</translation>
    </message>
    <message>
      <source>Zoom out</source>
      <translation>Verkleinern</translation>
    </message>
    <message>
      <source>a DATE without a date</source>
      <translation>ein DATE ohne Datum</translation>
    </message>
    <message>
      <source>a SEX other than M, F, U or X: %1</source>
      <translation>ein SEX außer M, F, U oder X: %1</translation>
    </message>
    <message>
      <source>a UTF-8 character split over this line and the CONC line after it</source>
      <translation>ein UTF-8-Zeichen, geteilt auf diese Zeile und die CONC-Zeile danach</translation>
    </message>
    <message>
      <source>a byte outside ASCII, which the header declares</source>
      <translation>ein Byte außerhalb von ASCII, das der Kopf angibt</translation>
    </message>
    <message>
      <source>a family with neither partner nor child</source>
      <translation>eine Familie ohne Partner und ohne Kind</translation>
    </message>
    <message>
      <source>a person in no family</source>
      <translation>eine Person in keiner Familie</translation>
    </message>
    <message>
      <source>a record after the TRLR line that ends the file</source>
      <translation>ein Datensatz nach der TRLR-Zeile, die die Datei beendet</translation>
    </message>
    <message>
      <source>about %1</source>
      <translation>etwa %1</translation>
    </message>
    <message>
      <source>all birthdates and places</source>
      <translation>alle Geburtsdaten und -orte</translation>
    </message>
    <message>
      <source>all death dates and places</source>
      <translation>alle Sterbedaten und -orte</translation>
    </message>
    <message>
      <source>all events</source>
      <translation>alle Ereignisse</translation>
    </message>
    <message>
      <source>all families</source>
      <translation>alle Familien</translation>
    </message>
    <message>
      <source>all individuals</source>
      <translation>alle Personen</translation>
    </message>
    <message>
      <source>all marriage dates and places</source>
      <translation>alle Heiratsdaten und -orte</translation>
    </message>
    <message>
      <source>all notes</source>
      <translation>alle Notizen</translation>
    </message>
    <message>
      <source>all occupations</source>
      <translation>alle Berufe</translation>
    </message>
    <message>
      <source>all places</source>
      <translation>alle Orte</translation>
    </message>
    <message>
      <source>all sources</source>
      <translation>alle Quellen</translation>
    </message>
    <message>
      <source>all surnames</source>
      <translation>alle Nachnamen</translation>
    </message>
    <message>
      <source>appearance</source>
      <translation>Darstellung</translation>
    </message>
    <message>
      <source>ave. children /fam</source>
      <translation>Kinder je Familie im Mittel</translation>
    </message>
    <message>
      <source>baptism or christening before birth</source>
      <translation>Taufe vor der Geburt</translation>
    </message>
    <message>
      <source>between %1 and %2</source>
      <translation>zwischen %1 und %2</translation>
    </message>
    <message>
      <source>born %1 years or more after the child before (over %2)</source>
      <translation>%1 Jahre oder mehr nach dem vorigen Kind geboren (mehr als %2)</translation>
    </message>
    <message>
      <source>born 1 year or more after the child before (over %1)</source>
      <translation>1 Jahr oder mehr nach dem vorigen Kind geboren (mehr als %1)</translation>
    </message>
    <message>
      <source>born after the father's death</source>
      <translation>nach dem Tod des Vaters geboren</translation>
    </message>
    <message>
      <source>born after the mother's death</source>
      <translation>nach dem Tod der Mutter geboren</translation>
    </message>
    <message>
      <source>born before the father</source>
      <translation>vor dem Vater geboren</translation>
    </message>
    <message>
      <source>born before the mother</source>
      <translation>vor der Mutter geboren</translation>
    </message>
    <message>
      <source>born on the day of a marriage</source>
      <translation>am Tag einer Heirat geboren</translation>
    </message>
    <message>
      <source>burial before birth</source>
      <translation>Bestattung vor der Geburt</translation>
    </message>
    <message>
      <source>burial before death</source>
      <translation>Bestattung vor dem Tod</translation>
    </message>
    <message>
      <source>bytes that are not UTF-8, which the header declares</source>
      <translation>Bytes, die kein UTF-8 sind, das der Kopf angibt</translation>
    </message>
    <message>
      <source>current family</source>
      <translation>aktuelle Familie</translation>
    </message>
    <message>
      <source>current individual</source>
      <translation>aktuelle Person</translation>
    </message>
    <message>
      <source>death before birth</source>
      <translation>Tod vor der Geburt</translation>
    </message>
    <message>
      <source>deceased</source>
      <translation>verstorben</translation>
    </message>
    <message>
      <source>died at %1 years or more (over %2)</source>
      <translation>mit %1 Jahren oder mehr gestorben (mehr als %2)</translation>
    </message>
    <message>
      <source>died on the day of a marriage</source>
      <translation>am Tag einer Heirat gestorben</translation>
    </message>
    <message>
      <source>divorces</source>
      <translation>Scheidungen</translation>
    </message>
    <message>
      <source>error</source>
      <translation>Fehler</translation>
    </message>
    <message>
      <source>family tree from current</source>
      <translation>Stammbaum ab aktueller Person</translation>
    </message>
    <message>
      <source>family tree from top</source>
      <translation>Stammbaum von oben</translation>
    </message>
    <message>
      <source>females</source>
      <translation>Frauen</translation>
    </message>
    <message>
      <source>generation %1: %2 of %3 distinct</source>
      <translation>Gen. %1: %2 von %3 verschieden</translation>
    </message>
    <message>
      <source>individual %1</source>
      <translation>Person %1</translation>
    </message>
    <message>
      <source>lived on more than %1 years after the last partner's death</source>
      <translation>lebte mehr als %1 Jahre nach dem Tod des letzten Partners</translation>
    </message>
    <message>
      <source>lived on more than 1 year after the last partner's death</source>
      <translation>lebte mehr als 1 Jahr nach dem Tod des letzten Partners</translation>
    </message>
    <message>
      <source>males</source>
      <translation>Männer</translation>
    </message>
    <message>
      <source>married after death</source>
      <translation>nach dem Tod verheiratet</translation>
    </message>
    <message>
      <source>married at %1 years or less (under %2)</source>
      <translation>mit %1 Jahren oder weniger verheiratet (unter %2)</translation>
    </message>
    <message>
      <source>married at %1 years or more (over %2)</source>
      <translation>mit %1 Jahren oder mehr verheiratet (mehr als %2)</translation>
    </message>
    <message>
      <source>married at 1 year or less (under %1)</source>
      <translation>mit 1 Jahr oder weniger verheiratet (unter %1)</translation>
    </message>
    <message>
      <source>married before birth</source>
      <translation>vor der Geburt verheiratet</translation>
    </message>
    <message>
      <source>not a GEDCOM line: it does not begin with a level</source>
      <translation>keine GEDCOM-Zeile: Sie beginnt nicht mit einer Stufe</translation>
    </message>
    <message>
      <source>not a GEDCOM line: it has no tag</source>
      <translation>keine GEDCOM-Zeile: Sie hat kein Tag</translation>
    </message>
    <message>
      <source>not a date: %1</source>
      <translation>kein Datum: %1</translation>
    </message>
    <message>
      <source>not an age: %1</source>
      <translation>kein Alter: %1</translation>
    </message>
    <message>
      <source>note</source>
      <translation>Hinweis</translation>
    </message>
    <message>
      <source>over %1</source>
      <translation>über %1</translation>
    </message>
    <message>
      <source>position</source>
      <translation>Stellung</translation>
    </message>
    <message>
      <source>the child %1 does not name this family as its parents' (FAMC)</source>
      <translation>das Kind %1 nennt diese Familie nicht als die seiner Eltern (FAMC)</translation>
    </message>
    <message>
      <source>the children were born over %1 years or more (over %2)</source>
      <translation>die Kinder wurden über %1 Jahre oder mehr geboren (mehr als %2)</translation>
    </message>
    <message>
      <source>the cross-reference %1 is also that of the record at line %2</source>
      <translation>der Querverweis %1 ist auch der des Datensatzes in Zeile %2</translation>
    </message>
    <message>
      <source>the event %1 says nothing: no date, place or other line</source>
      <translation>das Ereignis %1 sagt nichts: kein Datum, Ort oder andere Zeile</translation>
    </message>
    <message>
      <source>the extension tag %1, on %2 lines</source>
      <translation>das Erweiterungs-Tag %1, in %2 Zeilen</translation>
    </message>
    <message>
      <source>the extension tag %1, on 1 line</source>
      <translation>das Erweiterungs-Tag %1, in 1 Zeile</translation>
    </message>
    <message>
      <source>the family %1 does not name this person as a child (CHIL)</source>
      <translation>die Familie %1 nennt diese Person nicht als Kind (CHIL)</translation>
    </message>
    <message>
      <source>the family %1 does not name this person as a partner (HUSB or WIFE)</source>
      <translation>die Familie %1 nennt diese Person nicht als Partner (HUSB oder WIFE)</translation>
    </message>
    <message>
      <source>the father was %1 years or less at this birth (under %2)</source>
      <translation>der Vater war bei dieser Geburt %1 Jahre oder jünger (unter %2)</translation>
    </message>
    <message>
      <source>the father was %1 years or more at this birth (over %2)</source>
      <translation>der Vater war bei dieser Geburt %1 Jahre oder älter (mehr als %2)</translation>
    </message>
    <message>
      <source>the father was 1 year or less at this birth (under %1)</source>
      <translation>der Vater war bei dieser Geburt 1 Jahr oder jünger (unter %1)</translation>
    </message>
    <message>
      <source>the file does not begin with a HEAD record</source>
      <translation>die Datei beginnt nicht mit einem HEAD-Datensatz</translation>
    </message>
    <message>
      <source>the file does not end with a TRLR line</source>
      <translation>die Datei endet nicht mit einer TRLR-Zeile</translation>
    </message>
    <message>
      <source>the file holds %1 separate trees (people linked to one another); their sizes: %2</source>
      <translation>die Datei enthält %1 getrennte Bäume (miteinander verbundene Personen); ihre Größen: %2</translation>
    </message>
    <message>
      <source>the file holds no GEDCOM line</source>
      <translation>die Datei enthält keine GEDCOM-Zeile</translation>
    </message>
    <message>
      <source>the level jumps from %1 to %2</source>
      <translation>die Stufe springt von %1 auf %2</translation>
    </message>
    <message>
      <source>the mother was %1 years or less at this birth (under %2)</source>
      <translation>die Mutter war bei dieser Geburt %1 Jahre oder jünger (unter %2)</translation>
    </message>
    <message>
      <source>the mother was %1 years or more at this birth (over %2)</source>
      <translation>die Mutter war bei dieser Geburt %1 Jahre oder älter (mehr als %2)</translation>
    </message>
    <message>
      <source>the mother was 1 year or less at this birth (under %1)</source>
      <translation>die Mutter war bei dieser Geburt 1 Jahr oder jünger (unter %1)</translation>
    </message>
    <message>
      <source>the partner %1 does not name this family as a spouse's (FAMS)</source>
      <translation>der Partner %1 nennt diese Familie nicht als die eines Ehepartners (FAMS)</translation>
    </message>
    <message>
      <source>the partners were born %1 years or more apart (over %2)</source>
      <translation>die Partner wurden %1 Jahre oder mehr auseinander geboren (mehr als %2)</translation>
    </message>
    <message>
      <source>the partners were born 1 year or more apart (over %1)</source>
      <translation>die Partner wurden 1 Jahr oder mehr auseinander geboren (mehr als %1)</translation>
    </message>
    <message>
      <source>the picture cannot be drawn</source>
      <translation>das Bild kann nicht gezeichnet werden</translation>
    </message>
    <message>
      <source>the pointer %1 names a %2 record, not a %3</source>
      <translation>der Verweis %1 nennt einen %2-Datensatz, keinen %3</translation>
    </message>
    <message>
      <source>the pointer %1 names no record</source>
      <translation>der Verweis %1 nennt keinen Datensatz</translation>
    </message>
    <message>
      <source>the tag %1 does not belong to GEDCOM %2</source>
      <translation>das Tag %1 gehört nicht zu GEDCOM %2</translation>
    </message>
    <message>
      <source>the tag %1 has no place in a family</source>
      <translation>das Tag %1 hat in einer Familie keinen Platz</translation>
    </message>
    <message>
      <source>the tag %1 has no place in an individual</source>
      <translation>das Tag %1 hat in einer Person keinen Platz</translation>
    </message>
    <message>
      <source>the tag %1 is not a GEDCOM %2 tag</source>
      <translation>das Tag %1 ist kein GEDCOM-%2-Tag</translation>
    </message>
    <message>
      <source>triangle</source>
      <translation>Dreieck</translation>
    </message>
    <message>
      <source>under %1</source>
      <translation>unter %1</translation>
    </message>
    <message>
      <source>unknown sex</source>
      <translation>Geschlecht unbekannt</translation>
    </message>
    <message>
      <source>warning</source>
      <translation>Warnung</translation>
    </message>
    <message>
      <source>without birth date</source>
      <translation>ohne Geburtsdatum</translation>
    </message>
    <message>
      <source>without death date</source>
      <translation>ohne Sterbedatum</translation>
    </message>
    <message>
      <source>without given name</source>
      <translation>ohne Vornamen</translation>
    </message>
    <message>
      <source>without name</source>
      <translation>ohne Namen</translation>
    </message>
    <message>
      <source>without surname</source>
      <translation>ohne Nachnamen</translation>
    </message>
    <message>
      <source>é finds e, ü finds u and ue, ß finds ss, ø finds o</source>
      <translation>é findet e, ü findet u und ue, ß findet ss, ø findet o</translation>
    </message>
  </context>
</TS>
