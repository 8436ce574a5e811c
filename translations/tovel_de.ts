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
      <source>Abbreviation</source>
      <translation>Abkürzung</translation>
    </message>
    <message>
      <source>About</source>
      <translation>Über</translation>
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
      <source>All marriages and places</source>
      <translation>Alle Heiraten und Orte</translation>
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
      <source>Ancestral File number</source>
      <translation>Ancestral-File-Nummer</translation>
    </message>
    <message>
      <source>Annulment</source>
      <translation>Annullierung</translation>
    </message>
    <message>
      <source>Associate</source>
      <translation>Verbundene Person</translation>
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
      <source>Cannot find autoload file!</source>
      <translation>Die Startdatei wurde nicht gefunden!</translation>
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
      <source>FamilySearch ID</source>
      <translation>FamilySearch-Kennung</translation>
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
      <source>Find the words</source>
      <translation>Die Wörter suchen</translation>
    </message>
    <message>
      <source>Find what (max 4 words)</source>
      <translation>Suchen nach (höchstens 4 Wörter)</translation>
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
      <source>Fit to one page</source>
      <translation>Auf eine Seite einpassen</translation>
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
      <source>How is the picture to be printed?</source>
      <translation>Wie soll das Bild gedruckt werden?</translation>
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
      <source>List</source>
      <translation>Liste</translation>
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
      <source>Nationality</source>
      <translation>Staatsangehörigkeit</translation>
    </message>
    <message>
      <source>Naturalisation</source>
      <translation>Einbürgerung</translation>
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
      <source>PNG image (*.png);;SVG drawing (*.svg);;PDF document (*.pdf)</source>
      <translation>PNG-Bild (*.png);;SVG-Zeichnung (*.svg);;PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
      <source>Page</source>
      <translation>Seite</translation>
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
      <source>Pictures</source>
      <translation>Bilder</translation>
    </message>
    <message>
      <source>Place</source>
      <translation>Ort</translation>
    </message>
    <message>
      <source>Postal code</source>
      <translation>Postleitzahl</translation>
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
      <source>Religion</source>
      <translation>Religion</translation>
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
      <source>Source</source>
      <translation>Quelle</translation>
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
      <source>Submitter</source>
      <translation>Einsender</translation>
    </message>
    <message>
      <source>Surname</source>
      <translation>Nachname</translation>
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
      <source>The number of the current individual</source>
      <translation>Die Nummer der aktuellen Person</translation>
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
      <source>current family</source>
      <translation>aktuelle Familie</translation>
    </message>
    <message>
      <source>current individual</source>
      <translation>aktuelle Person</translation>
    </message>
    <message>
      <source>divorces</source>
      <translation>Scheidungen</translation>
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
      <source>males</source>
      <translation>Männer</translation>
    </message>
    <message>
      <source>position</source>
      <translation>Stellung</translation>
    </message>
    <message>
      <source>triangle</source>
      <translation>Dreieck</translation>
    </message>
    <message>
      <source>unknown sex</source>
      <translation>Geschlecht unbekannt</translation>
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
  </context>
</TS>
