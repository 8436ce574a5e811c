<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
  <context>
    <name>Tovel</name>
    <message>
      <source> Generations up </source>
      <translation> Générations vers le haut </translation>
    </message>
    <message>
      <source> down </source>
      <translation> vers le bas </translation>
    </message>
    <message>
      <source>%1 (%2 individuals, %3 families)</source>
      <translation>%1 (%2 personnes, %3 familles)</translation>
    </message>
    <message>
      <source>%1 (%2 of %3) - Tovel</source>
      <translation>%1 (%2 sur %3) - Tovel</translation>
    </message>
    <message>
      <source>%1 (file not found)</source>
      <translation>%1 (fichier introuvable)</translation>
    </message>
    <message>
      <source>%1 at death</source>
      <translation>%1 au décès</translation>
    </message>
    <message>
      <source>%1 children (over %2)</source>
      <translation>%1 enfants (plus de %2)</translation>
    </message>
    <message>
      <source>%1 families as a partner (over %2)</source>
      <translation>%1 familles comme partenaire (plus de %2)</translation>
    </message>
    <message>
      <source>%1 findings</source>
      <translation>%1 constats</translation>
    </message>
    <message>
      <source>%1 holds no GEDCOM records: it is empty, or not a GEDCOM file.</source>
      <translation>%1 ne contient aucun enregistrement GEDCOM : le fichier est vide, ou ce n’est pas un fichier GEDCOM.</translation>
    </message>
    <message>
      <source>%1 if alive</source>
      <translation>%1 si vivant</translation>
    </message>
    <message>
      <source>%1 is a FIFO that nothing writes to, so it cannot be read.</source>
      <translation>%1 est un FIFO dans lequel rien n’écrit : il ne peut pas être lu.</translation>
    </message>
    <message>
      <source>%1 is not a file (it is a device or the like) and cannot be read.</source>
      <translation>%1 n’est pas un fichier (c’est un périphérique ou autre) et ne peut pas être lu.</translation>
    </message>
    <message>
      <source>%1 is not there any more.

Remove it from the list of recent files?</source>
      <translation>%1 n’existe plus.

Le retirer de la liste des fichiers récents ?</translation>
    </message>
    <message>
      <source>%1 more errors followed.</source>
      <translation>%1 autres erreurs ont suivi.</translation>
    </message>
    <message>
      <source>%1 now</source>
      <translation>%1 aujourd’hui</translation>
    </message>
    <message>
      <source>%1 people with no death, born more than %2 years ago</source>
      <translation>%1 personnes sans décès, nées il y a plus de %2 ans</translation>
    </message>
    <message>
      <source>&amp;Cancel</source>
      <translation>&amp;Annuler</translation>
    </message>
    <message>
      <source>&amp;File</source>
      <translation>&amp;Fichier</translation>
    </message>
    <message>
      <source>&amp;Find</source>
      <translation>&amp;Rechercher</translation>
    </message>
    <message>
      <source>&amp;Help</source>
      <translation>&amp;Aide</translation>
    </message>
    <message>
      <source>&amp;Individual</source>
      <translation>&amp;Personne</translation>
    </message>
    <message>
      <source>&amp;More &gt;&gt;&gt;</source>
      <translation>Pl&amp;us &gt;&gt;&gt;</translation>
    </message>
    <message>
      <source>&amp;Open</source>
      <translation>&amp;Ouvrir</translation>
    </message>
    <message>
      <source>&amp;Options</source>
      <translation>&amp;Options</translation>
    </message>
    <message>
      <source>&amp;View</source>
      <translation>Affic&amp;hage</translation>
    </message>
    <message>
      <source>(first and second names only)</source>
      <translation>(premiers et seconds prénoms seulement)</translation>
    </message>
    <message>
      <source>-------FAMILIES-------</source>
      <translation>-------FAMILLES-------</translation>
    </message>
    <message>
      <source>-------INDIVIDUALS-------</source>
      <translation>-------PERSONNES-------</translation>
    </message>
    <message>
      <source>-------NO RECORDS-------</source>
      <translation>-------AUCUN ENREGISTREMENT-------</translation>
    </message>
    <message>
      <source>-------NOTES-------</source>
      <translation>-------NOTES-------</translation>
    </message>
    <message>
      <source>-------SOURCES-------</source>
      <translation>-------SOURCES-------</translation>
    </message>
    <message>
      <source>... and %1 more.</source>
      <translation>… et %1 de plus.</translation>
    </message>
    <message>
      <source>/Lowercase/</source>
      <translation>/Minuscules/</translation>
    </message>
    <message>
      <source>/SLASH/</source>
      <translation>/BARRE/</translation>
    </message>
    <message>
      <source>/Slash/</source>
      <translation>/Barre/</translation>
    </message>
    <message>
      <source>1 finding</source>
      <translation>1 constat</translation>
    </message>
    <message>
      <source>1 more error followed.</source>
      <translation>1 autre erreur a suivi.</translation>
    </message>
    <message>
      <source>1 person with no death, born more than %1 years ago</source>
      <translation>1 personne sans décès, née il y a plus de %1 ans</translation>
    </message>
    <message>
      <source>&lt;&lt;&lt; &amp;Less</source>
      <translation>&lt;&lt;&lt; &amp;Moins</translation>
    </message>
    <message>
      <source>A question about the whole file; N is the number beside</source>
      <translation>Une question sur tout le fichier ; N est le nombre à côté</translation>
    </message>
    <message>
      <source>Abbreviation</source>
      <translation>Abréviation</translation>
    </message>
    <message>
      <source>About</source>
      <translation>À propos</translation>
    </message>
    <message>
      <source>Across %1 pages (%2 across, %3 down), at its own size</source>
      <translation>Sur %1 pages (%2 en largeur, %3 en hauteur), à sa taille</translation>
    </message>
    <message>
      <source>Address</source>
      <translation>Adresse</translation>
    </message>
    <message>
      <source>Address line 1</source>
      <translation>Ligne d’adresse 1</translation>
    </message>
    <message>
      <source>Address line 2</source>
      <translation>Ligne d’adresse 2</translation>
    </message>
    <message>
      <source>Address line 3</source>
      <translation>Ligne d’adresse 3</translation>
    </message>
    <message>
      <source>Adoption</source>
      <translation>Adoption</translation>
    </message>
    <message>
      <source>Adult christening</source>
      <translation>Baptême d’adulte</translation>
    </message>
    <message>
      <source>Age</source>
      <translation>Âge</translation>
    </message>
    <message>
      <source>Age </source>
      <translation>Âge </translation>
    </message>
    <message>
      <source>Age at death, most (years)</source>
      <translation>Âge au décès, au plus (ans)</translation>
    </message>
    <message>
      <source>Age at marriage, least (years)</source>
      <translation>Âge au mariage, au moins (ans)</translation>
    </message>
    <message>
      <source>Age at marriage, most (years)</source>
      <translation>Âge au mariage, au plus (ans)</translation>
    </message>
    <message>
      <source>Agency</source>
      <translation>Organisme</translation>
    </message>
    <message>
      <source>Ahnentafel numbers</source>
      <translation>Numéros Sosa</translation>
    </message>
    <message>
      <source>All births and places</source>
      <translation>Toutes les naissances et lieux</translation>
    </message>
    <message>
      <source>All deaths and places</source>
      <translation>Tous les décès et lieux</translation>
    </message>
    <message>
      <source>All events</source>
      <translation>Tous les événements</translation>
    </message>
    <message>
      <source>All families</source>
      <translation>Toutes les familles</translation>
    </message>
    <message>
      <source>All individuals</source>
      <translation>Toutes les personnes</translation>
    </message>
    <message>
      <source>All individuals or families</source>
      <translation>Toutes les personnes ou familles</translation>
    </message>
    <message>
      <source>All marriages and places</source>
      <translation>Tous les mariages et lieux</translation>
    </message>
    <message>
      <source>All media</source>
      <translation>Tous les médias</translation>
    </message>
    <message>
      <source>All notes</source>
      <translation>Toutes les notes</translation>
    </message>
    <message>
      <source>All occupations</source>
      <translation>Toutes les professions</translation>
    </message>
    <message>
      <source>All places</source>
      <translation>Tous les lieux</translation>
    </message>
    <message>
      <source>All repositories</source>
      <translation>Tous les dépôts</translation>
    </message>
    <message>
      <source>All sources</source>
      <translation>Toutes les sources</translation>
    </message>
    <message>
      <source>All surnames</source>
      <translation>Tous les noms de famille</translation>
    </message>
    <message>
      <source>Also known as</source>
      <translation>Également connu sous</translation>
    </message>
    <message>
      <source>Also written</source>
      <translation>Également écrit</translation>
    </message>
    <message>
      <source>Ancestor interest</source>
      <translation>Intérêt pour les ancêtres</translation>
    </message>
    <message>
      <source>Ancestors</source>
      <translation>Ascendants</translation>
    </message>
    <message>
      <source>Ancestors chart</source>
      <translation>Diagramme des ascendants</translation>
    </message>
    <message>
      <source>Ancestors chart: %1</source>
      <translation>Diagramme des ascendants : %1</translation>
    </message>
    <message>
      <source>Ancestral File number</source>
      <translation>Numéro Ancestral File</translation>
    </message>
    <message>
      <source>Annulment</source>
      <translation>Annulation</translation>
    </message>
    <message>
      <source>As spelled</source>
      <translation>Tel qu’écrit</translation>
    </message>
    <message>
      <source>Associate</source>
      <translation>Personne associée</translation>
    </message>
    <message>
      <source>At its own size (1 page)</source>
      <translation>À sa taille (1 page)</translation>
    </message>
    <message>
      <source>Author</source>
      <translation>Auteur</translation>
    </message>
    <message>
      <source>Autoload:</source>
      <translation>Charger au démarrage :</translation>
    </message>
    <message>
      <source>Back</source>
      <translation>Précédent</translation>
    </message>
    <message>
      <source>Background colour</source>
      <translation>Couleur de fond</translation>
    </message>
    <message>
      <source>Baptism</source>
      <translation>Baptême</translation>
    </message>
    <message>
      <source>Bar mitzvah</source>
      <translation>Bar-mitsva</translation>
    </message>
    <message>
      <source>Basic Statistics</source>
      <translation>Statistiques de base</translation>
    </message>
    <message>
      <source>Bat mitzvah</source>
      <translation>Bat-mitsva</translation>
    </message>
    <message>
      <source>Birth</source>
      <translation>Naissance</translation>
    </message>
    <message>
      <source>Birth after the father's death, most (days)</source>
      <translation>Naissance après le décès du père, au plus (jours)</translation>
    </message>
    <message>
      <source>Birth and place</source>
      <translation>Naissance et lieu</translation>
    </message>
    <message>
      <source>Birth date</source>
      <translation>Date de naissance</translation>
    </message>
    <message>
      <source>Birth place</source>
      <translation>Lieu de naissance</translation>
    </message>
    <message>
      <source>Blessing</source>
      <translation>Bénédiction</translation>
    </message>
    <message>
      <source>Born</source>
      <translation>Naissance</translation>
    </message>
    <message>
      <source>Browse</source>
      <translation>Parcourir</translation>
    </message>
    <message>
      <source>Burial</source>
      <translation>Inhumation</translation>
    </message>
    <message>
      <source>CAPITALS</source>
      <translation>MAJUSCULES</translation>
    </message>
    <message>
      <source>Call number</source>
      <translation>Cote</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Annuler</translation>
    </message>
    <message>
      <source>Cancel reading</source>
      <translation>Arrêter la lecture</translation>
    </message>
    <message>
      <source>Cannot calculate</source>
      <translation>Impossible à calculer</translation>
    </message>
    <message>
      <source>Cannot find autoload file!</source>
      <translation>Fichier de démarrage introuvable !</translation>
    </message>
    <message>
      <source>Cannot open %1

%2</source>
      <translation>Impossible d’ouvrir %1

%2</translation>
    </message>
    <message>
      <source>Caste</source>
      <translation>Caste</translation>
    </message>
    <message>
      <source>Cause</source>
      <translation>Cause</translation>
    </message>
    <message>
      <source>Census</source>
      <translation>Recensement</translation>
    </message>
    <message>
      <source>Centre the chart here</source>
      <translation>Centrer le diagramme ici</translation>
    </message>
    <message>
      <source>Certainty</source>
      <translation>Certitude</translation>
    </message>
    <message>
      <source>Changed</source>
      <translation>Modifié</translation>
    </message>
    <message>
      <source>Chart</source>
      <translation>Diagramme</translation>
    </message>
    <message>
      <source>Charts</source>
      <translation>Diagrammes</translation>
    </message>
    <message>
      <source>Child</source>
      <translation>Enfant</translation>
    </message>
    <message>
      <source>Child Naming</source>
      <translation>Prénoms des enfants</translation>
    </message>
    <message>
      <source>Children /family Chart</source>
      <translation>Enfants par famille</translation>
    </message>
    <message>
      <source>Children apart, most (years)</source>
      <translation>Écart entre enfants, au plus (ans)</translation>
    </message>
    <message>
      <source>Children of a family, most</source>
      <translation>Enfants d'une famille, au plus</translation>
    </message>
    <message>
      <source>Choose the file opened at start</source>
      <translation>Choisir le fichier ouvert au démarrage</translation>
    </message>
    <message>
      <source>Christening</source>
      <translation>Baptême religieux</translation>
    </message>
    <message>
      <source>Chronology</source>
      <translation>Chronologie</translation>
    </message>
    <message>
      <source>City</source>
      <translation>Ville</translation>
    </message>
    <message>
      <source>Close</source>
      <translation>Fermer</translation>
    </message>
    <message>
      <source>Close this window</source>
      <translation>Fermer cette fenêtre</translation>
    </message>
    <message>
      <source>Confirmation</source>
      <translation>Confirmation</translation>
    </message>
    <message>
      <source>Copy the selected text to the clipboard</source>
      <translation>Copier le texte sélectionné dans le presse-papiers</translation>
    </message>
    <message>
      <source>Copy to clipboard</source>
      <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
      <source>Count descendents</source>
      <translation>Compter les descendants</translation>
    </message>
    <message>
      <source>Country</source>
      <translation>Pays</translation>
    </message>
    <message>
      <source>Create HTML</source>
      <translation>Créer le HTML</translation>
    </message>
    <message>
      <source>Create HTML (tovel.htm)</source>
      <translation>Créer le HTML (tovel.htm)</translation>
    </message>
    <message>
      <source>Created</source>
      <translation>Créé</translation>
    </message>
    <message>
      <source>Crop</source>
      <translation>Recadrage</translation>
    </message>
    <message>
      <source>Current</source>
      <translation>Actuel</translation>
    </message>
    <message>
      <source>Cycle between all individuals and all families</source>
      <translation>Alterner entre toutes les personnes et toutes les familles</translation>
    </message>
    <message>
      <source>Data</source>
      <translation>Données</translation>
    </message>
    <message>
      <source>Date</source>
      <translation>Date</translation>
    </message>
    <message>
      <source>Dates</source>
      <translation>Dates</translation>
    </message>
    <message>
      <source>Daughter takes mother's name</source>
      <translation>Fille portant le prénom de la mère</translation>
    </message>
    <message>
      <source>Death</source>
      <translation>Décès</translation>
    </message>
    <message>
      <source>Death date</source>
      <translation>Date de décès</translation>
    </message>
    <message>
      <source>Death place</source>
      <translation>Lieu de décès</translation>
    </message>
    <message>
      <source>Deaths</source>
      <translation>Décès</translation>
    </message>
    <message>
      <source>Descendant interest</source>
      <translation>Intérêt pour les descendants</translation>
    </message>
    <message>
      <source>Descendent mark (+)</source>
      <translation>Marque de descendance (+)</translation>
    </message>
    <message>
      <source>Description</source>
      <translation>Description</translation>
    </message>
    <message>
      <source>Details</source>
      <translation>Détails</translation>
    </message>
    <message>
      <source>Did not happen</source>
      <translation>N’a pas eu lieu</translation>
    </message>
    <message>
      <source>Died</source>
      <translation>Décès</translation>
    </message>
    <message>
      <source>Display the family tree for individual</source>
      <translation>Afficher l’arbre généalogique de la personne</translation>
    </message>
    <message>
      <source>Divorce</source>
      <translation>Divorce</translation>
    </message>
    <message>
      <source>Divorce filed</source>
      <translation>Demande de divorce</translation>
    </message>
    <message>
      <source>Divorce?</source>
      <translation>Divorce ?</translation>
    </message>
    <message>
      <source>Down</source>
      <translation>Descendre</translation>
    </message>
    <message>
      <source>Draw charts of the individual</source>
      <translation>Dessiner les diagrammes de la personne</translation>
    </message>
    <message>
      <source>Draw charts of the top person</source>
      <translation>Dessiner les diagrammes de la personne du haut</translation>
    </message>
    <message>
      <source>E&amp;xit</source>
      <translation>&amp;Quitter</translation>
    </message>
    <message>
      <source>E-mail</source>
      <translation>Courriel</translation>
    </message>
    <message>
      <source>Earliest born</source>
      <translation>Naissance la plus ancienne</translation>
    </message>
    <message>
      <source>Edit</source>
      <translation>Édition</translation>
    </message>
    <message>
      <source>Education</source>
      <translation>Études</translation>
    </message>
    <message>
      <source>Emigration</source>
      <translation>Émigration</translation>
    </message>
    <message>
      <source>Engagement</source>
      <translation>Fiançailles</translation>
    </message>
    <message>
      <source>Errors</source>
      <translation>Erreurs</translation>
    </message>
    <message>
      <source>Event</source>
      <translation>Événement</translation>
    </message>
    <message>
      <source>Events</source>
      <translation>Événements</translation>
    </message>
    <message>
      <source>Events at </source>
      <translation>Événements à </translation>
    </message>
    <message>
      <source>Exit</source>
      <translation>Quitter</translation>
    </message>
    <message>
      <source>Export picture</source>
      <translation>Exporter l’image</translation>
    </message>
    <message>
      <source>Export picture...</source>
      <translation>Exporter l’image…</translation>
    </message>
    <message>
      <source>External ID</source>
      <translation>Identifiant externe</translation>
    </message>
    <message>
      <source>Fact</source>
      <translation>Fait</translation>
    </message>
    <message>
      <source>Famil&amp;y</source>
      <translation>Famill&amp;e</translation>
    </message>
    <message>
      <source>Families with children born before marriage</source>
      <translation>Familles avec enfants nés avant le mariage</translation>
    </message>
    <message>
      <source>Families with less than N children</source>
      <translation>Familles de moins de N enfants</translation>
    </message>
    <message>
      <source>Families with more than N children</source>
      <translation>Familles de plus de N enfants</translation>
    </message>
    <message>
      <source>Families with twins</source>
      <translation>Familles avec jumeaux</translation>
    </message>
    <message>
      <source>Family</source>
      <translation>Famille</translation>
    </message>
    <message>
      <source>Family Tree</source>
      <translation>Arbre généalogique</translation>
    </message>
    <message>
      <source>Family surname</source>
      <translation>Nom de famille</translation>
    </message>
    <message>
      <source>Family surnames</source>
      <translation>Noms de famille</translation>
    </message>
    <message>
      <source>Family tree</source>
      <translation>Arbre généalogique</translation>
    </message>
    <message>
      <source>FamilySearch ID</source>
      <translation>Identifiant FamilySearch</translation>
    </message>
    <message>
      <source>Fan</source>
      <translation>Éventail</translation>
    </message>
    <message>
      <source>Fan chart</source>
      <translation>Diagramme en éventail</translation>
    </message>
    <message>
      <source>Fan chart: %1</source>
      <translation>Diagramme en éventail : %1</translation>
    </message>
    <message>
      <source>Fan: colours by grandparent</source>
      <translation>Éventail : couleurs par grand-parent</translation>
    </message>
    <message>
      <source>Fan: full circle</source>
      <translation>Éventail : cercle complet</translation>
    </message>
    <message>
      <source>Father's age at a birth, least (years)</source>
      <translation>Âge du père à une naissance, au moins (ans)</translation>
    </message>
    <message>
      <source>Father's age at a birth, most (years)</source>
      <translation>Âge du père à une naissance, au plus (ans)</translation>
    </message>
    <message>
      <source>Fax</source>
      <translation>Télécopie</translation>
    </message>
    <message>
      <source>File</source>
      <translation>Fichier</translation>
    </message>
    <message>
      <source>File check</source>
      <translation>Vérification du fichier</translation>
    </message>
    <message>
      <source>File not open!</source>
      <translation>Aucun fichier ouvert !</translation>
    </message>
    <message>
      <source>Filter</source>
      <translation>Filtrer</translation>
    </message>
    <message>
      <source>Find</source>
      <translation>Rechercher</translation>
    </message>
    <message>
      <source>Find an individual or family</source>
      <translation>Rechercher une personne ou une famille</translation>
    </message>
    <message>
      <source>Find in</source>
      <translation>Rechercher dans</translation>
    </message>
    <message>
      <source>Find relationship</source>
      <translation>Trouver la parenté</translation>
    </message>
    <message>
      <source>Find relationship (%1)</source>
      <translation>Trouver la parenté (%1)</translation>
    </message>
    <message>
      <source>Find the words</source>
      <translation>Rechercher les mots</translation>
    </message>
    <message>
      <source>Find what (max 4 words)</source>
      <translation>Rechercher (4 mots au plus)</translation>
    </message>
    <message>
      <source>Finding</source>
      <translation>Constat</translation>
    </message>
    <message>
      <source>First Names</source>
      <translation>Premiers prénoms</translation>
    </message>
    <message>
      <source>First child to last, most (years)</source>
      <translation>Du premier enfant au dernier, au plus (ans)</translation>
    </message>
    <message>
      <source>First communion</source>
      <translation>Première communion</translation>
    </message>
    <message>
      <source>Fit</source>
      <translation>Ajuster</translation>
    </message>
    <message>
      <source>Fit to one page</source>
      <translation>Ajuster à une page</translation>
    </message>
    <message>
      <source>Font size</source>
      <translation>Taille du texte</translation>
    </message>
    <message>
      <source>Fonts</source>
      <translation>Polices</translation>
    </message>
    <message>
      <source>Fonts:</source>
      <translation>Polices :</translation>
    </message>
    <message>
      <source>Format</source>
      <translation>Format</translation>
    </message>
    <message>
      <source>Forward</source>
      <translation>Suivant</translation>
    </message>
    <message>
      <source>GEDCOM %1, character set %2, %3 lines</source>
      <translation>GEDCOM %1, jeu de caractères %2, %3 lignes</translation>
    </message>
    <message>
      <source>GEDCOM %1, character set not declared, %2 lines</source>
      <translation>GEDCOM %1, jeu de caractères non déclaré, %2 lignes</translation>
    </message>
    <message>
      <source>Gedcom Integrity</source>
      <translation>Intégrité GEDCOM</translation>
    </message>
    <message>
      <source>Gedcom version</source>
      <translation>Version GEDCOM</translation>
    </message>
    <message>
      <source>General</source>
      <translation>Général</translation>
    </message>
    <message>
      <source>Given Names</source>
      <translation>Prénoms</translation>
    </message>
    <message>
      <source>Given name</source>
      <translation>Prénom</translation>
    </message>
    <message>
      <source>Go</source>
      <translation>Aller</translation>
    </message>
    <message>
      <source>Go &gt;&gt;</source>
      <translation>Aller &gt;&gt;</translation>
    </message>
    <message>
      <source>Go back to the previous view</source>
      <translation>Revenir à la vue précédente</translation>
    </message>
    <message>
      <source>Go to the number</source>
      <translation>Aller au numéro</translation>
    </message>
    <message>
      <source>Graduation</source>
      <translation>Diplôme</translation>
    </message>
    <message>
      <source>Grandaughter takes grandmother's name</source>
      <translation>Petite-fille portant le prénom de la grand-mère</translation>
    </message>
    <message>
      <source>Grandson takes grandfather's name</source>
      <translation>Petit-fils portant le prénom du grand-père</translation>
    </message>
    <message>
      <source>Grey</source>
      <translation>Gris</translation>
    </message>
    <message>
      <source>Height</source>
      <translation>Hauteur</translation>
    </message>
    <message>
      <source>Hourglass</source>
      <translation>Sablier</translation>
    </message>
    <message>
      <source>Hourglass chart</source>
      <translation>Diagramme en sablier</translation>
    </message>
    <message>
      <source>Hourglass chart: %1</source>
      <translation>Diagramme en sablier : %1</translation>
    </message>
    <message>
      <source>How is the picture to be printed?</source>
      <translation>Comment imprimer l’image ?</translation>
    </message>
    <message>
      <source>How surnames are written in the lists and the tree</source>
      <translation>Comment les noms s’écrivent dans les listes et l’arbre</translation>
    </message>
    <message>
      <source>Husband</source>
      <translation>Mari</translation>
    </message>
    <message>
      <source>Identity number</source>
      <translation>Numéro d’identité</translation>
    </message>
    <message>
      <source>Ignore &amp;accents</source>
      <translation>Ignorer les acc&amp;ents</translation>
    </message>
    <message>
      <source>Immigration</source>
      <translation>Immigration</translation>
    </message>
    <message>
      <source>Individual</source>
      <translation>Personne</translation>
    </message>
    <message>
      <source>Individuals named </source>
      <translation>Personnes nommées </translation>
    </message>
    <message>
      <source>Item</source>
      <translation>Élément</translation>
    </message>
    <message>
      <source>John Smith</source>
      <translation>Jean Dupont</translation>
    </message>
    <message>
      <source>Keep on top</source>
      <translation>Garder au premier plan</translation>
    </message>
    <message>
      <source>Keep this screen on the top all the time</source>
      <translation>Garder cette fenêtre toujours au premier plan</translation>
    </message>
    <message>
      <source>Keep this screen on top all the time</source>
      <translation>Garder cette fenêtre toujours au premier plan</translation>
    </message>
    <message>
      <source>Keeps this screen on top all the time</source>
      <translation>Garde cette fenêtre toujours au premier plan</translation>
    </message>
    <message>
      <source>LDS baptism</source>
      <translation>Baptême SDJ</translation>
    </message>
    <message>
      <source>LDS confirmation</source>
      <translation>Confirmation SDJ</translation>
    </message>
    <message>
      <source>LDS endowment</source>
      <translation>Dotation SDJ</translation>
    </message>
    <message>
      <source>LDS initiatory</source>
      <translation>Ordonnance initiatoire SDJ</translation>
    </message>
    <message>
      <source>LDS sealing to parents</source>
      <translation>Scellement SDJ aux parents</translation>
    </message>
    <message>
      <source>LDS sealing to spouse</source>
      <translation>Scellement SDJ au conjoint</translation>
    </message>
    <message>
      <source>Landscape</source>
      <translation>Paysage</translation>
    </message>
    <message>
      <source>Language</source>
      <translation>Langue</translation>
    </message>
    <message>
      <source>Language:</source>
      <translation>Langue :</translation>
    </message>
    <message>
      <source>Large</source>
      <translation>Grande</translation>
    </message>
    <message>
      <source>Large files</source>
      <translation>Gros fichiers</translation>
    </message>
    <message>
      <source>Largest</source>
      <translation>La plus grande</translation>
    </message>
    <message>
      <source>Largest age gap at marriage</source>
      <translation>Plus grand écart d’âge au mariage</translation>
    </message>
    <message>
      <source>Largest age gap btw 1st and last child</source>
      <translation>Plus grand écart entre premier et dernier enfant</translation>
    </message>
    <message>
      <source>Latest born</source>
      <translation>Naissance la plus récente</translation>
    </message>
    <message>
      <source>Latitude</source>
      <translation>Latitude</translation>
    </message>
    <message>
      <source>Left</source>
      <translation>Gauche</translation>
    </message>
    <message>
      <source>Line</source>
      <translation>Ligne</translation>
    </message>
    <message>
      <source>Links</source>
      <translation>Liens</translation>
    </message>
    <message>
      <source>List</source>
      <translation>Liste</translation>
    </message>
    <message>
      <source>List all media records</source>
      <translation>Lister tous les enregistrements de médias</translation>
    </message>
    <message>
      <source>List all repositories</source>
      <translation>Lister tous les dépôts</translation>
    </message>
    <message>
      <source>Listing details of individuals and families</source>
      <translation>Lister le détail des personnes et des familles</translation>
    </message>
    <message>
      <source>Listing information</source>
      <translation>Lister les informations</translation>
    </message>
    <message>
      <source>Longitude</source>
      <translation>Longitude</translation>
    </message>
    <message>
      <source>Lowercase</source>
      <translation>Minuscules</translation>
    </message>
    <message>
      <source>Main line</source>
      <translation>Lignée principale</translation>
    </message>
    <message>
      <source>Map</source>
      <translation>Carte</translation>
    </message>
    <message>
      <source>Mark checked</source>
      <translation>Marquer les cochés</translation>
    </message>
    <message>
      <source>Marr. date</source>
      <translation>Date du mariage</translation>
    </message>
    <message>
      <source>Marr. place</source>
      <translation>Lieu du mariage</translation>
    </message>
    <message>
      <source>Marriage</source>
      <translation>Mariage</translation>
    </message>
    <message>
      <source>Marriage and place</source>
      <translation>Mariage et lieu</translation>
    </message>
    <message>
      <source>Marriage banns</source>
      <translation>Bans de mariage</translation>
    </message>
    <message>
      <source>Marriage contract</source>
      <translation>Contrat de mariage</translation>
    </message>
    <message>
      <source>Marriage licence</source>
      <translation>Autorisation de mariage</translation>
    </message>
    <message>
      <source>Marriage settlement</source>
      <translation>Convention matrimoniale</translation>
    </message>
    <message>
      <source>Married</source>
      <translation>Mariage</translation>
    </message>
    <message>
      <source>Married name</source>
      <translation>Nom d’épouse</translation>
    </message>
    <message>
      <source>Match &amp;case</source>
      <translation>Respecter la &amp;casse</translation>
    </message>
    <message>
      <source>Maximum no. of families (%1) has been exceeded. Truncating...</source>
      <translation>Le nombre maximal de familles (%1) est dépassé. La suite est coupée…</translation>
    </message>
    <message>
      <source>Maximum no. of individuals (%1) has been exceeded. Truncating...</source>
      <translation>Le nombre maximal de personnes (%1) est dépassé. La suite est coupée…</translation>
    </message>
    <message>
      <source>Maximum no. of notes (%1) has been exceeded. Truncating...</source>
      <translation>Le nombre maximal de notes (%1) est dépassé. La suite est coupée…</translation>
    </message>
    <message>
      <source>Maximum no. of sources (%1) has been exceeded. Truncating...</source>
      <translation>Le nombre maximal de sources (%1) est dépassé. La suite est coupée…</translation>
    </message>
    <message>
      <source>Media</source>
      <translation>Médias</translation>
    </message>
    <message>
      <source>Media type</source>
      <translation>Type de média</translation>
    </message>
    <message>
      <source>Medium</source>
      <translation>Moyenne</translation>
    </message>
    <message>
      <source>More</source>
      <translation>Plus</translation>
    </message>
    <message>
      <source>More Statistics</source>
      <translation>Autres statistiques</translation>
    </message>
    <message>
      <source>Mother's age at a birth, least (years)</source>
      <translation>Âge de la mère à une naissance, au moins (ans)</translation>
    </message>
    <message>
      <source>Mother's age at a birth, most (years)</source>
      <translation>Âge de la mère à une naissance, au plus (ans)</translation>
    </message>
    <message>
      <source>Move back one view</source>
      <translation>Revenir d’une vue</translation>
    </message>
    <message>
      <source>Move back through list</source>
      <translation>Reculer dans la liste</translation>
    </message>
    <message>
      <source>Move forward one view</source>
      <translation>Avancer d’une vue</translation>
    </message>
    <message>
      <source>Move forward through list</source>
      <translation>Avancer dans la liste</translation>
    </message>
    <message>
      <source>Move one generation down</source>
      <translation>Descendre d’une génération</translation>
    </message>
    <message>
      <source>Name</source>
      <translation>Nom</translation>
    </message>
    <message>
      <source>Name prefix</source>
      <translation>Préfixe du nom</translation>
    </message>
    <message>
      <source>Name suffix</source>
      <translation>Suffixe du nom</translation>
    </message>
    <message>
      <source>Names</source>
      <translation>Noms</translation>
    </message>
    <message>
      <source>Names as spelled, or also the surnames that sound like a word (Daitch-Mokotoff or Soundex)</source>
      <translation>Les noms tels qu’écrits, ou aussi les noms qui sonnent comme un mot (Daitch-Mokotoff ou Soundex)</translation>
    </message>
    <message>
      <source>Nationality</source>
      <translation>Nationalité</translation>
    </message>
    <message>
      <source>Naturalisation</source>
      <translation>Naturalisation</translation>
    </message>
    <message>
      <source>Next</source>
      <translation>Suivant</translation>
    </message>
    <message>
      <source>Next font size</source>
      <translation>Taille de texte suivante</translation>
    </message>
    <message>
      <source>Next spouse</source>
      <translation>Conjoint suivant</translation>
    </message>
    <message>
      <source>Nickname</source>
      <translation>Surnom</translation>
    </message>
    <message>
      <source>No death yet, age most (years)</source>
      <translation>Sans décès, âge au plus (ans)</translation>
    </message>
    <message>
      <source>No printer: Print saves a PDF file instead</source>
      <translation>Pas d’imprimante : Imprimer enregistre un fichier PDF à la place</translation>
    </message>
    <message>
      <source>No spouse</source>
      <translation>Sans conjoint</translation>
    </message>
    <message>
      <source>No.</source>
      <translation>N°</translation>
    </message>
    <message>
      <source>No. families</source>
      <translation>Nombre de familles</translation>
    </message>
    <message>
      <source>No. individuals</source>
      <translation>Nombre de personnes</translation>
    </message>
    <message>
      <source>No. of different first names</source>
      <translation>Nombre de premiers prénoms différents</translation>
    </message>
    <message>
      <source>No. of different second names</source>
      <translation>Nombre de seconds prénoms différents</translation>
    </message>
    <message>
      <source>No. of different surnames</source>
      <translation>Nombre de noms différents</translation>
    </message>
    <message>
      <source>Normal</source>
      <translation>Normal</translation>
    </message>
    <message>
      <source>Note</source>
      <translation>Note</translation>
    </message>
    <message>
      <source>Notes</source>
      <translation>Notes</translation>
    </message>
    <message>
      <source>Number</source>
      <translation>Numéro</translation>
    </message>
    <message>
      <source>Number of children</source>
      <translation>Nombre d’enfants</translation>
    </message>
    <message>
      <source>Number of marriages</source>
      <translation>Nombre de mariages</translation>
    </message>
    <message>
      <source>OK</source>
      <translation>OK</translation>
    </message>
    <message>
      <source>Occ</source>
      <translation>Prof.</translation>
    </message>
    <message>
      <source>Occupation</source>
      <translation>Profession</translation>
    </message>
    <message>
      <source>Oldest person at death</source>
      <translation>Personne la plus âgée au décès</translation>
    </message>
    <message>
      <source>Oldest person at marriage</source>
      <translation>Personne la plus âgée au mariage</translation>
    </message>
    <message>
      <source>Open</source>
      <translation>Ouvrir</translation>
    </message>
    <message>
      <source>Open a GEDCOM file (Ctrl+O) or drop one here</source>
      <translation>Ouvrez un fichier GEDCOM (Ctrl+O) ou déposez-le ici</translation>
    </message>
    <message>
      <source>Open a gedcom file</source>
      <translation>Ouvrir un fichier GEDCOM</translation>
    </message>
    <message>
      <source>Open the saved view</source>
      <translation>Ouvrir la vue enregistrée</translation>
    </message>
    <message>
      <source>Open view</source>
      <translation>Ouvrir la vue</translation>
    </message>
    <message>
      <source>Options</source>
      <translation>Options</translation>
    </message>
    <message>
      <source>Ordinance</source>
      <translation>Ordonnance</translation>
    </message>
    <message>
      <source>Ordination</source>
      <translation>Ordination</translation>
    </message>
    <message>
      <source>Other data in the file</source>
      <translation>Autres données du fichier</translation>
    </message>
    <message>
      <source>Own family</source>
      <translation>Propre famille</translation>
    </message>
    <message>
      <source>PDF files (*.pdf)</source>
      <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
      <source>PNG image (*.png);;SVG drawing (*.svg);;PDF document (*.pdf)</source>
      <translation>Image PNG (*.png);;Dessin SVG (*.svg);;Document PDF (*.pdf)</translation>
    </message>
    <message>
      <source>Page</source>
      <translation>Page</translation>
    </message>
    <message>
      <source>Parents</source>
      <translation>Parents</translation>
    </message>
    <message>
      <source>Parents' family</source>
      <translation>Famille des parents</translation>
    </message>
    <message>
      <source>People</source>
      <translation>Personnes</translation>
    </message>
    <message>
      <source>People who married more than N times</source>
      <translation>Personnes mariées plus de N fois</translation>
    </message>
    <message>
      <source>People with more than N descendents</source>
      <translation>Personnes de plus de N descendants</translation>
    </message>
    <message>
      <source>Person with most descendents</source>
      <translation>Personne ayant le plus de descendants</translation>
    </message>
    <message>
      <source>Phone</source>
      <translation>Téléphone</translation>
    </message>
    <message>
      <source>Phonetic</source>
      <translation>Phonétique</translation>
    </message>
    <message>
      <source>Photo</source>
      <translation>Photo</translation>
    </message>
    <message>
      <source>Phrase</source>
      <translation>Formulation</translation>
    </message>
    <message>
      <source>Picture</source>
      <translation>Image</translation>
    </message>
    <message>
      <source>Pictures</source>
      <translation>Images</translation>
    </message>
    <message>
      <source>Pictures are exported as .png, .svg or .pdf files.</source>
      <translation>Les images s’exportent en fichiers .png, .svg ou .pdf.</translation>
    </message>
    <message>
      <source>Pictures are exported as .svg or .pdf files.</source>
      <translation>Les images s’exportent en fichiers .svg ou .pdf.</translation>
    </message>
    <message>
      <source>Place</source>
      <translation>Lieu</translation>
    </message>
    <message>
      <source>Popup</source>
      <translation>Menu contextuel</translation>
    </message>
    <message>
      <source>Portrait</source>
      <translation>Portrait</translation>
    </message>
    <message>
      <source>Postal code</source>
      <translation>Code postal</translation>
    </message>
    <message>
      <source>Previous</source>
      <translation>Précédent</translation>
    </message>
    <message>
      <source>Primary</source>
      <translation>Principal</translation>
    </message>
    <message>
      <source>Print</source>
      <translation>Imprimer</translation>
    </message>
    <message>
      <source>Probate</source>
      <translation>Homologation</translation>
    </message>
    <message>
      <source>Property</source>
      <translation>Biens</translation>
    </message>
    <message>
      <source>Publ</source>
      <translation>Éd.</translation>
    </message>
    <message>
      <source>Publication</source>
      <translation>Publication</translation>
    </message>
    <message>
      <source>Question</source>
      <translation>Question</translation>
    </message>
    <message>
      <source>Quick Start</source>
      <translation>Démarrage rapide</translation>
    </message>
    <message>
      <source>Quick start</source>
      <translation>Démarrage rapide</translation>
    </message>
    <message>
      <source>Quit Tovel?</source>
      <translation>Quitter Tovel ?</translation>
    </message>
    <message>
      <source>Read the whole file</source>
      <translation>Lire tout le fichier</translation>
    </message>
    <message>
      <source>Record</source>
      <translation>Enregistrement</translation>
    </message>
    <message>
      <source>Record ID</source>
      <translation>Identifiant de fiche</translation>
    </message>
    <message>
      <source>Record file number</source>
      <translation>Numéro de fiche</translation>
    </message>
    <message>
      <source>Reference number</source>
      <translation>Numéro de référence</translation>
    </message>
    <message>
      <source>Relationship</source>
      <translation>Relation</translation>
    </message>
    <message>
      <source>Relationship chart</source>
      <translation>Diagramme de parenté</translation>
    </message>
    <message>
      <source>Relationship chart: %1</source>
      <translation>Diagramme de parenté : %1</translation>
    </message>
    <message>
      <source>Religion</source>
      <translation>Religion</translation>
    </message>
    <message>
      <source>Repositories</source>
      <translation>Dépôts</translation>
    </message>
    <message>
      <source>Repository</source>
      <translation>Dépôt</translation>
    </message>
    <message>
      <source>Residence</source>
      <translation>Résidence</translation>
    </message>
    <message>
      <source>Restriction</source>
      <translation>Restriction</translation>
    </message>
    <message>
      <source>Results</source>
      <translation>Résultats</translation>
    </message>
    <message>
      <source>Results (%1 items found)</source>
      <translation>Résultats (%1 éléments trouvés)</translation>
    </message>
    <message>
      <source>Results (1 item found)</source>
      <translation>Résultats (1 élément trouvé)</translation>
    </message>
    <message>
      <source>Results (no items found)</source>
      <translation>Résultats (aucun élément trouvé)</translation>
    </message>
    <message>
      <source>Results (the first %1 of %2 items found)</source>
      <translation>Résultats (les %1 premiers des %2 éléments trouvés)</translation>
    </message>
    <message>
      <source>Retirement</source>
      <translation>Retraite</translation>
    </message>
    <message>
      <source>Role</source>
      <translation>Rôle</translation>
    </message>
    <message>
      <source>Romanised</source>
      <translation>Romanisé</translation>
    </message>
    <message>
      <source>SVG drawing (*.svg);;PDF document (*.pdf)</source>
      <translation>Dessin SVG (*.svg);;Document PDF (*.pdf)</translation>
    </message>
    <message>
      <source>Save this view</source>
      <translation>Enregistrer cette vue</translation>
    </message>
    <message>
      <source>Save view</source>
      <translation>Enregistrer la vue</translation>
    </message>
    <message>
      <source>Second Names</source>
      <translation>Seconds prénoms</translation>
    </message>
    <message>
      <source>Select All</source>
      <translation>Tout sélectionner</translation>
    </message>
    <message>
      <source>Select all</source>
      <translation>Tout sélectionner</translation>
    </message>
    <message>
      <source>Set as root of the tree</source>
      <translation>Mettre à la racine de l’arbre</translation>
    </message>
    <message>
      <source>Set top</source>
      <translation>Définir le haut</translation>
    </message>
    <message>
      <source>Setting options</source>
      <translation>Régler les options</translation>
    </message>
    <message>
      <source>Severity</source>
      <translation>Gravité</translation>
    </message>
    <message>
      <source>Sex</source>
      <translation>Sexe</translation>
    </message>
    <message>
      <source>Shared note</source>
      <translation>Note partagée</translation>
    </message>
    <message>
      <source>Show</source>
      <translation>Afficher</translation>
    </message>
    <message>
      <source>Show descendants (eldest)</source>
      <translation>Afficher les descendants (aînés)</translation>
    </message>
    <message>
      <source>Show descendants (most)</source>
      <translation>Afficher les descendants (les plus nombreux)</translation>
    </message>
    <message>
      <source>Show parents</source>
      <translation>Afficher les parents</translation>
    </message>
    <message>
      <source>Show the family tree</source>
      <translation>Afficher l’arbre généalogique</translation>
    </message>
    <message>
      <source>Show the family tree chosen beside</source>
      <translation>Afficher l’arbre choisi à côté</translation>
    </message>
    <message>
      <source>Show the list</source>
      <translation>Afficher la liste</translation>
    </message>
    <message>
      <source>Show the list chosen beside</source>
      <translation>Afficher la liste choisie à côté</translation>
    </message>
    <message>
      <source>Show the parents of the top person</source>
      <translation>Afficher les parents de la personne du haut</translation>
    </message>
    <message>
      <source>Show the record of the number beside</source>
      <translation>Afficher la fiche du numéro à côté</translation>
    </message>
    <message>
      <source>Showing the family tree</source>
      <translation>Afficher l’arbre généalogique</translation>
    </message>
    <message>
      <source>Small</source>
      <translation>Petite</translation>
    </message>
    <message>
      <source>Smith, John</source>
      <translation>Dupont, Jean</translation>
    </message>
    <message>
      <source>Social security number</source>
      <translation>Numéro de sécurité sociale</translation>
    </message>
    <message>
      <source>Son takes father's name</source>
      <translation>Fils portant le prénom du père</translation>
    </message>
    <message>
      <source>Sort date</source>
      <translation>Date de tri</translation>
    </message>
    <message>
      <source>Sort names by their letters' codes, as older versions did</source>
      <translation>Trier les noms selon les codes de leurs lettres, comme les anciennes versions</translation>
    </message>
    <message>
      <source>Sounds like</source>
      <translation>Sonne comme</translation>
    </message>
    <message>
      <source>Source</source>
      <translation>Source</translation>
    </message>
    <message>
      <source>Sources</source>
      <translation>Sources</translation>
    </message>
    <message>
      <source>Spouses apart in age, most (years)</source>
      <translation>Écart d'âge des conjoints, au plus (ans)</translation>
    </message>
    <message>
      <source>Spouses, most</source>
      <translation>Conjoints, au plus</translation>
    </message>
    <message>
      <source>State</source>
      <translation>État</translation>
    </message>
    <message>
      <source>Statistics</source>
      <translation>Statistiques</translation>
    </message>
    <message>
      <source>Status</source>
      <translation>Statut</translation>
    </message>
    <message>
      <source>Stop at the limits of older versions</source>
      <translation>S’arrêter aux limites des anciennes versions</translation>
    </message>
    <message>
      <source>Stop reading this file and keep the one that is open</source>
      <translation>Arrêter la lecture de ce fichier et garder celui qui est ouvert</translation>
    </message>
    <message>
      <source>Structure</source>
      <translation>Structure</translation>
    </message>
    <message>
      <source>Submitter</source>
      <translation>Auteur de l’envoi</translation>
    </message>
    <message>
      <source>Surname</source>
      <translation>Nom</translation>
    </message>
    <message>
      <source>Surname appearance</source>
      <translation>Apparence du nom</translation>
    </message>
    <message>
      <source>Surname prefix</source>
      <translation>Particule du nom</translation>
    </message>
    <message>
      <source>Surnames</source>
      <translation>Noms de famille</translation>
    </message>
    <message>
      <source>System</source>
      <translation>Système</translation>
    </message>
    <message>
      <source>Temple</source>
      <translation>Temple</translation>
    </message>
    <message>
      <source>Text</source>
      <translation>Texte</translation>
    </message>
    <message>
      <source>The character set %1 is not known: its texts are read as Windows-1252.</source>
      <translation>Le jeu de caractères %1 est inconnu : ses textes sont lus comme du Windows-1252.</translation>
    </message>
    <message>
      <source>The family tree to show</source>
      <translation>L’arbre généalogique à afficher</translation>
    </message>
    <message>
      <source>The file %1 cannot be read as a picture.</source>
      <translation>Le fichier %1 ne peut pas être lu comme une image.</translation>
    </message>
    <message>
      <source>The file %1 cannot be read.</source>
      <translation>Le fichier %1 ne peut pas être lu.</translation>
    </message>
    <message>
      <source>The file %1 was not found.</source>
      <translation>Le fichier %1 est introuvable.</translation>
    </message>
    <message>
      <source>The file does not end with a TRLR line, so it may be incomplete. The records that were read are shown.</source>
      <translation>Le fichier ne se termine pas par une ligne TRLR : il est peut-être incomplet. Les enregistrements lus sont affichés.</translation>
    </message>
    <message>
      <source>The kind of chart drawn</source>
      <translation>Le type de diagramme dessiné</translation>
    </message>
    <message>
      <source>The language of the windows, used from the next start</source>
      <translation>La langue des fenêtres, dès le prochain démarrage</translation>
    </message>
    <message>
      <source>The list to show</source>
      <translation>La liste à afficher</translation>
    </message>
    <message>
      <source>The load stopped at line %1, which is too long to read; the rest of the file was not read. The records read are shown.</source>
      <translation>La lecture s’est arrêtée à la ligne %1, trop longue pour être lue ; le reste du fichier n’a pas été lu. Les enregistrements lus sont affichés.</translation>
    </message>
    <message>
      <source>The number of the current individual</source>
      <translation>Le numéro de la personne actuelle</translation>
    </message>
    <message>
      <source>The picture could not be saved in %1: %2.</source>
      <translation>L’image n’a pas pu être enregistrée dans %1 : %2.</translation>
    </message>
    <message>
      <source>The records found; Enter or a click shows one</source>
      <translation>Les enregistrements trouvés ; Entrée ou un clic en affiche un</translation>
    </message>
    <message>
      <source>The settings file %1 could not be read. The default settings are used, and the file is left as it is.</source>
      <translation>Le fichier de réglages %1 n’a pas pu être lu. Les réglages par défaut sont utilisés, et le fichier reste tel quel.</translation>
    </message>
    <message>
      <source>The settings file %1 could not be written, so the settings of this run are not kept.</source>
      <translation>Le fichier de réglages %1 n’a pas pu être écrit : les réglages de cette session ne sont pas conservés.</translation>
    </message>
    <message>
      <source>The size of the family tree's text</source>
      <translation>La taille du texte de l’arbre généalogique</translation>
    </message>
    <message>
      <source>There is not enough memory to read the whole file: the load stopped after %1 of %2 bytes, with %3 individuals, %4 families, %5 sources and %6 notes read. The records read are shown.</source>
      <translation>La mémoire ne suffit pas pour lire tout le fichier : la lecture s’est arrêtée après %1 octets sur %2, avec %3 personnes, %4 familles, %5 sources et %6 notes lues. Les enregistrements lus sont affichés.</translation>
    </message>
    <message>
      <source>Time</source>
      <translation>Heure</translation>
    </message>
    <message>
      <source>Title</source>
      <translation>Titre</translation>
    </message>
    <message>
      <source>Top</source>
      <translation>Devant</translation>
    </message>
    <message>
      <source>Tree</source>
      <translation>Arbre</translation>
    </message>
    <message>
      <source>Type</source>
      <translation>Type</translation>
    </message>
    <message>
      <source>Unique ID</source>
      <translation>Identifiant unique</translation>
    </message>
    <message>
      <source>Using find</source>
      <translation>Utiliser la recherche</translation>
    </message>
    <message>
      <source>View</source>
      <translation>Affichage</translation>
    </message>
    <message>
      <source>Warnings</source>
      <translation>Avertissements</translation>
    </message>
    <message>
      <source>Warnings for families</source>
      <translation>Avertissements sur les familles</translation>
    </message>
    <message>
      <source>Warnings for individuals</source>
      <translation>Avertissements sur les personnes</translation>
    </message>
    <message>
      <source>Web page</source>
      <translation>Page web</translation>
    </message>
    <message>
      <source>Web page (*.htm *.html)</source>
      <translation>Page web (*.htm *.html)</translation>
    </message>
    <message>
      <source>White paper on screen</source>
      <translation>Papier blanc à l’écran</translation>
    </message>
    <message>
      <source>Widowed, unmarried again, most (years)</source>
      <translation>Veuvage sans remariage, au plus (ans)</translation>
    </message>
    <message>
      <source>Width</source>
      <translation>Largeur</translation>
    </message>
    <message>
      <source>Wife</source>
      <translation>Épouse</translation>
    </message>
    <message>
      <source>Will</source>
      <translation>Testament</translation>
    </message>
    <message>
      <source>Youngest person at death</source>
      <translation>Personne la plus jeune au décès</translation>
    </message>
    <message>
      <source>Youngest person at marriage</source>
      <translation>Personne la plus jeune au mariage</translation>
    </message>
    <message>
      <source>Zoom in</source>
      <translation>Agrandir</translation>
    </message>
    <message>
      <source>Zoom out</source>
      <translation>Réduire</translation>
    </message>
    <message>
      <source>a DATE without a date</source>
      <translation>un DATE sans date</translation>
    </message>
    <message>
      <source>a SEX other than M, F, U or X: %1</source>
      <translation>un SEX autre que M, F, U ou X : %1</translation>
    </message>
    <message>
      <source>a UTF-8 character split over this line and the CONC line after it</source>
      <translation>un caractère UTF-8 coupé entre cette ligne et la ligne CONC qui suit</translation>
    </message>
    <message>
      <source>a byte outside ASCII, which the header declares</source>
      <translation>un octet hors ASCII, que l’en-tête déclare</translation>
    </message>
    <message>
      <source>a family with neither partner nor child</source>
      <translation>une famille sans partenaire ni enfant</translation>
    </message>
    <message>
      <source>a person in no family</source>
      <translation>une personne dans aucune famille</translation>
    </message>
    <message>
      <source>a record after the TRLR line that ends the file</source>
      <translation>un enregistrement après la ligne TRLR qui termine le fichier</translation>
    </message>
    <message>
      <source>about %1</source>
      <translation>environ %1</translation>
    </message>
    <message>
      <source>all birthdates and places</source>
      <translation>toutes les dates et lieux de naissance</translation>
    </message>
    <message>
      <source>all death dates and places</source>
      <translation>toutes les dates et lieux de décès</translation>
    </message>
    <message>
      <source>all events</source>
      <translation>tous les événements</translation>
    </message>
    <message>
      <source>all families</source>
      <translation>toutes les familles</translation>
    </message>
    <message>
      <source>all individuals</source>
      <translation>toutes les personnes</translation>
    </message>
    <message>
      <source>all marriage dates and places</source>
      <translation>toutes les dates et lieux de mariage</translation>
    </message>
    <message>
      <source>all notes</source>
      <translation>toutes les notes</translation>
    </message>
    <message>
      <source>all occupations</source>
      <translation>toutes les professions</translation>
    </message>
    <message>
      <source>all places</source>
      <translation>tous les lieux</translation>
    </message>
    <message>
      <source>all sources</source>
      <translation>toutes les sources</translation>
    </message>
    <message>
      <source>all surnames</source>
      <translation>tous les noms de famille</translation>
    </message>
    <message>
      <source>appearance</source>
      <translation>apparence</translation>
    </message>
    <message>
      <source>ave. children /fam</source>
      <translation>enfants par famille en moyenne</translation>
    </message>
    <message>
      <source>baptism or christening before birth</source>
      <translation>baptême avant la naissance</translation>
    </message>
    <message>
      <source>between %1 and %2</source>
      <translation>entre %1 et %2</translation>
    </message>
    <message>
      <source>born %1 years or more after the child before (over %2)</source>
      <translation>né %1 ans ou plus après l’enfant précédent (plus de %2)</translation>
    </message>
    <message>
      <source>born 1 year or more after the child before (over %1)</source>
      <translation>né 1 an ou plus après l’enfant précédent (plus de %1)</translation>
    </message>
    <message>
      <source>born after the father's death</source>
      <translation>né après la mort du père</translation>
    </message>
    <message>
      <source>born after the mother's death</source>
      <translation>né après la mort de la mère</translation>
    </message>
    <message>
      <source>born before the father</source>
      <translation>né avant le père</translation>
    </message>
    <message>
      <source>born before the mother</source>
      <translation>né avant la mère</translation>
    </message>
    <message>
      <source>born on the day of a marriage</source>
      <translation>né le jour d’un mariage</translation>
    </message>
    <message>
      <source>burial before birth</source>
      <translation>inhumation avant la naissance</translation>
    </message>
    <message>
      <source>burial before death</source>
      <translation>inhumation avant le décès</translation>
    </message>
    <message>
      <source>bytes that are not UTF-8, which the header declares</source>
      <translation>des octets qui ne sont pas de l’UTF-8, que l’en-tête déclare</translation>
    </message>
    <message>
      <source>current family</source>
      <translation>famille actuelle</translation>
    </message>
    <message>
      <source>current individual</source>
      <translation>personne actuelle</translation>
    </message>
    <message>
      <source>death before birth</source>
      <translation>décès avant la naissance</translation>
    </message>
    <message>
      <source>deceased</source>
      <translation>décédé</translation>
    </message>
    <message>
      <source>died at %1 years or more (over %2)</source>
      <translation>mort à %1 ans ou plus (plus de %2)</translation>
    </message>
    <message>
      <source>died on the day of a marriage</source>
      <translation>mort le jour d’un mariage</translation>
    </message>
    <message>
      <source>divorces</source>
      <translation>divorces</translation>
    </message>
    <message>
      <source>error</source>
      <translation>erreur</translation>
    </message>
    <message>
      <source>family tree from current</source>
      <translation>arbre depuis la personne actuelle</translation>
    </message>
    <message>
      <source>family tree from top</source>
      <translation>arbre depuis le haut</translation>
    </message>
    <message>
      <source>females</source>
      <translation>femmes</translation>
    </message>
    <message>
      <source>generation %1: %2 of %3 distinct</source>
      <translation>gén. %1 : %2 distincts sur %3</translation>
    </message>
    <message>
      <source>individual %1</source>
      <translation>personne %1</translation>
    </message>
    <message>
      <source>lived on more than %1 years after the last partner's death</source>
      <translation>a vécu plus de %1 ans après la mort du dernier partenaire</translation>
    </message>
    <message>
      <source>lived on more than 1 year after the last partner's death</source>
      <translation>a vécu plus d’1 an après la mort du dernier partenaire</translation>
    </message>
    <message>
      <source>males</source>
      <translation>hommes</translation>
    </message>
    <message>
      <source>married after death</source>
      <translation>marié après le décès</translation>
    </message>
    <message>
      <source>married at %1 years or less (under %2)</source>
      <translation>marié à %1 ans ou moins (moins de %2)</translation>
    </message>
    <message>
      <source>married at %1 years or more (over %2)</source>
      <translation>marié à %1 ans ou plus (plus de %2)</translation>
    </message>
    <message>
      <source>married at 1 year or less (under %1)</source>
      <translation>marié à 1 an ou moins (moins de %1)</translation>
    </message>
    <message>
      <source>married before birth</source>
      <translation>marié avant la naissance</translation>
    </message>
    <message>
      <source>not a GEDCOM line: it does not begin with a level</source>
      <translation>pas une ligne GEDCOM : elle ne commence pas par un niveau</translation>
    </message>
    <message>
      <source>not a GEDCOM line: it has no tag</source>
      <translation>pas une ligne GEDCOM : elle n’a pas de balise</translation>
    </message>
    <message>
      <source>not a date: %1</source>
      <translation>pas une date : %1</translation>
    </message>
    <message>
      <source>not an age: %1</source>
      <translation>pas un âge : %1</translation>
    </message>
    <message>
      <source>note</source>
      <translation>remarque</translation>
    </message>
    <message>
      <source>over %1</source>
      <translation>plus de %1</translation>
    </message>
    <message>
      <source>position</source>
      <translation>position</translation>
    </message>
    <message>
      <source>the child %1 does not name this family as its parents' (FAMC)</source>
      <translation>l’enfant %1 ne désigne pas cette famille comme celle de ses parents (FAMC)</translation>
    </message>
    <message>
      <source>the children were born over %1 years or more (over %2)</source>
      <translation>les enfants sont nés sur %1 ans ou plus (plus de %2)</translation>
    </message>
    <message>
      <source>the cross-reference %1 is also that of the record at line %2</source>
      <translation>la référence %1 est aussi celle de l’enregistrement de la ligne %2</translation>
    </message>
    <message>
      <source>the event %1 says nothing: no date, place or other line</source>
      <translation>l’événement %1 ne dit rien : ni date, ni lieu, ni autre ligne</translation>
    </message>
    <message>
      <source>the extension tag %1, on %2 lines</source>
      <translation>la balise d’extension %1, sur %2 lignes</translation>
    </message>
    <message>
      <source>the extension tag %1, on 1 line</source>
      <translation>la balise d’extension %1, sur 1 ligne</translation>
    </message>
    <message>
      <source>the family %1 does not name this person as a child (CHIL)</source>
      <translation>la famille %1 ne désigne pas cette personne comme enfant (CHIL)</translation>
    </message>
    <message>
      <source>the family %1 does not name this person as a partner (HUSB or WIFE)</source>
      <translation>la famille %1 ne désigne pas cette personne comme partenaire (HUSB ou WIFE)</translation>
    </message>
    <message>
      <source>the father was %1 years or less at this birth (under %2)</source>
      <translation>le père avait %1 ans ou moins à cette naissance (moins de %2)</translation>
    </message>
    <message>
      <source>the father was %1 years or more at this birth (over %2)</source>
      <translation>le père avait %1 ans ou plus à cette naissance (plus de %2)</translation>
    </message>
    <message>
      <source>the father was 1 year or less at this birth (under %1)</source>
      <translation>le père avait 1 an ou moins à cette naissance (moins de %1)</translation>
    </message>
    <message>
      <source>the file does not begin with a HEAD record</source>
      <translation>le fichier ne commence pas par un enregistrement HEAD</translation>
    </message>
    <message>
      <source>the file does not end with a TRLR line</source>
      <translation>le fichier ne se termine pas par une ligne TRLR</translation>
    </message>
    <message>
      <source>the file holds %1 separate trees (people linked to one another); their sizes: %2</source>
      <translation>le fichier contient %1 arbres séparés (personnes liées entre elles) ; leurs tailles : %2</translation>
    </message>
    <message>
      <source>the file holds no GEDCOM line</source>
      <translation>le fichier ne contient aucune ligne GEDCOM</translation>
    </message>
    <message>
      <source>the level jumps from %1 to %2</source>
      <translation>le niveau saute de %1 à %2</translation>
    </message>
    <message>
      <source>the mother was %1 years or less at this birth (under %2)</source>
      <translation>la mère avait %1 ans ou moins à cette naissance (moins de %2)</translation>
    </message>
    <message>
      <source>the mother was %1 years or more at this birth (over %2)</source>
      <translation>la mère avait %1 ans ou plus à cette naissance (plus de %2)</translation>
    </message>
    <message>
      <source>the mother was 1 year or less at this birth (under %1)</source>
      <translation>la mère avait 1 an ou moins à cette naissance (moins de %1)</translation>
    </message>
    <message>
      <source>the partner %1 does not name this family as a spouse's (FAMS)</source>
      <translation>le partenaire %1 ne désigne pas cette famille comme celle d’un conjoint (FAMS)</translation>
    </message>
    <message>
      <source>the partners were born %1 years or more apart (over %2)</source>
      <translation>les partenaires sont nés à %1 ans ou plus d’écart (plus de %2)</translation>
    </message>
    <message>
      <source>the partners were born 1 year or more apart (over %1)</source>
      <translation>les partenaires sont nés à 1 an ou plus d’écart (plus de %1)</translation>
    </message>
    <message>
      <source>the picture cannot be drawn</source>
      <translation>l’image ne peut pas être dessinée</translation>
    </message>
    <message>
      <source>the pointer %1 names a %2 record, not a %3</source>
      <translation>le pointeur %1 désigne un enregistrement %2, pas %3</translation>
    </message>
    <message>
      <source>the pointer %1 names no record</source>
      <translation>le pointeur %1 ne désigne aucun enregistrement</translation>
    </message>
    <message>
      <source>the tag %1 does not belong to GEDCOM %2</source>
      <translation>la balise %1 n’appartient pas à GEDCOM %2</translation>
    </message>
    <message>
      <source>the tag %1 has no place in a family</source>
      <translation>la balise %1 n’a pas sa place dans une famille</translation>
    </message>
    <message>
      <source>the tag %1 has no place in an individual</source>
      <translation>la balise %1 n’a pas sa place dans une personne</translation>
    </message>
    <message>
      <source>the tag %1 is not a GEDCOM %2 tag</source>
      <translation>la balise %1 n’est pas une balise GEDCOM %2</translation>
    </message>
    <message>
      <source>triangle</source>
      <translation>triangle</translation>
    </message>
    <message>
      <source>under %1</source>
      <translation>moins de %1</translation>
    </message>
    <message>
      <source>unknown sex</source>
      <translation>sexe inconnu</translation>
    </message>
    <message>
      <source>warning</source>
      <translation>avertissement</translation>
    </message>
    <message>
      <source>without birth date</source>
      <translation>sans date de naissance</translation>
    </message>
    <message>
      <source>without death date</source>
      <translation>sans date de décès</translation>
    </message>
    <message>
      <source>without given name</source>
      <translation>sans prénom</translation>
    </message>
    <message>
      <source>without name</source>
      <translation>sans nom</translation>
    </message>
    <message>
      <source>without surname</source>
      <translation>sans nom de famille</translation>
    </message>
    <message>
      <source>é finds e, ü finds u and ue, ß finds ss, ø finds o</source>
      <translation>é trouve e, ü trouve u et ue, ß trouve ss, ø trouve o</translation>
    </message>
  </context>
</TS>
