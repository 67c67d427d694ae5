<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>zelbrin-web</name>
    <message>
        <source>Period (ms)</source>
        <translation>Période (ms)</translation>
    </message>
    <message>
        <source>Enter, Space or Control+C copies the picture to the clipboard; P or a double click shows or hides the period.</source>
        <translation>Entrée, Espace ou Ctrl+C copie l’image dans le presse-papiers ; P ou un double clic affiche ou masque la période.</translation>
    </message>
    <message>
        <source>Your system asks for less motion, so the wave stands still: tick Animate to start it.</source>
        <translation>Votre système demande moins de mouvement, l’onde est donc immobile : cochez « Animer » pour la lancer.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Save PNG</source>
        <translation>Enregistrer en PNG</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>Quitter le plein écran</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>On the picture, Enter or Space copies it to the clipboard; Control+C does so anywhere.</source>
        <translation>Sur l’image, Entrée ou Espace la copie dans le presse-papiers ; Ctrl+C le fait partout.</translation>
    </message>
    <message>
        <source>On the picture, P or a double click shows or hides the period; Escape hides it.</source>
        <translation>Sur l’image, P ou un double clic affiche ou masque la période ; Échap la masque.</translation>
    </message>
    <message>
        <source>In the quantum number and the period, the Up and Down arrows go one step, Page Up and Page Down ten, Home and End to the smallest and largest value.</source>
        <translation>Dans le nombre quantique et la période, les flèches haut et bas avancent d’un pas, Page préc. et Page suiv. de dix, Début et Fin vont à la plus petite et à la plus grande valeur.</translation>
    </message>
    <message>
        <source>Space on Animate starts or stops the wave; on Step, any character moves it one step.</source>
        <translation>Espace sur « Animer » lance ou arrête l’onde ; sur « Pas », tout caractère la fait avancer d’un pas.</translation>
    </message>
    <message>
        <source>Tab and Shift+Tab go from control to control.</source>
        <translation>Tab et Maj+Tab passent d’une commande à l’autre.</translation>
    </message>
    <message>
        <source>black</source>
        <translation>noir</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanc</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>marron</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>rose</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>jaune</translation>
    </message>
    <message>
        <source>green</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>cyan</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>violet</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>%1, %2; %3. %4</source>
        <translation>%1, %2 ; %3. %4</translation>
    </message>
    <message numerus="yes">
        <source>n = %n: %n wavelength(s) round the orbit</source>
        <translation>
            <numerusform>n = %n : %n longueur d’onde sur l’orbite</numerusform>
            <numerusform>n = %n : %n longueurs d’onde sur l’orbite</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n node(s)</source>
        <translation>
            <numerusform>%n nœud</numerusform>
            <numerusform>%n nœuds</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: the wave, %2: the orbit, %3: the background</source>
        <translation>onde : %1, orbite : %2, fond : %3</translation>
    </message>
    <message>
        <source>Animating.</source>
        <translation>En mouvement.</translation>
    </message>
    <message>
        <source>Stopped: Step moves the wave on.</source>
        <translation>Arrêtée : « Pas » fait avancer l’onde.</translation>
    </message>
    <message>
        <source>The picture could not be drawn: %1</source>
        <translation>L’image n’a pas pu être dessinée : %1</translation>
    </message>
    <message>
        <source>the picture could not be made into a PNG</source>
        <translation>l’image n’a pas pu être convertie en PNG</translation>
    </message>
    <message>
        <source>the browser did not allow it</source>
        <translation>le navigateur ne l’a pas permis</translation>
    </message>
    <message>
        <source>Could not copy the picture: %1. Save PNG keeps it as a file instead.</source>
        <translation>Impossible de copier l’image : %1. « Enregistrer en PNG » la conserve plutôt dans un fichier.</translation>
    </message>
    <message>
        <source>this browser offers no clipboard for pictures here.</source>
        <translation>ce navigateur n’offre pas ici de presse-papiers pour les images.</translation>
    </message>
    <message>
        <source>The picture is on the clipboard.</source>
        <translation>L’image est dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Downloading %1…</source>
        <translation>Téléchargement de %1…</translation>
    </message>
    <message>
        <source>Could not save the picture: %1</source>
        <translation>Impossible d’enregistrer l’image : %1</translation>
    </message>
    <message>
        <source>Full screen is not available: %1</source>
        <translation>Le plein écran n’est pas disponible : %1</translation>
    </message>
    <message>
        <source>The Zelbrin Atom cannot start: this browser has no WebAssembly (it is too old, or WebAssembly is turned off).</source>
        <translation>L’atome de Zelbrin ne peut pas démarrer : ce navigateur n’a pas WebAssembly (il est trop ancien, ou WebAssembly est désactivé).</translation>
    </message>
    <message>
        <source>The Zelbrin Atom cannot start: this site's content security policy forbids WebAssembly (it must allow 'wasm-unsafe-eval').</source>
        <translation>L’atome de Zelbrin ne peut pas démarrer : la politique de sécurité du contenu (CSP) de ce site interdit WebAssembly (elle doit autoriser 'wasm-unsafe-eval').</translation>
    </message>
    <message>
        <source>The Zelbrin Atom cannot start: the browser could not load its WebAssembly (%1).</source>
        <translation>L’atome de Zelbrin ne peut pas démarrer : le navigateur n’a pas pu charger son WebAssembly (%1).</translation>
    </message>
    <message>
        <source>Explore: why n must be whole</source>
        <translation>Explorer : pourquoi n doit être entier</translation>
    </message>
    <message>
        <source>Drag on the ring, or press the arrow keys, to move the cut; Home puts it back at 3 o'clock.</source>
        <translation>Faites glisser sur l’anneau ou appuyez sur les flèches pour déplacer la coupure ; Début la remet à 3 heures.</translation>
    </message>
    <message>
        <source>Back to the atom</source>
        <translation>Retour à l’atome</translation>
    </message>
    <message>
        <source>Quantum number n</source>
        <translation>Nombre quantique n</translation>
    </message>
    <message>
        <source>Cut (degrees)</source>
        <translation>Coupure (degrés)</translation>
    </message>
    <message>
        <source>Laps</source>
        <translation>Tours</translation>
    </message>
    <message>
        <source>Add the laps</source>
        <translation>Additionner les tours</translation>
    </message>
    <message>
        <source>Unroll</source>
        <translation>Dérouler</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Écouter</translation>
    </message>
    <message>
        <source>Projector</source>
        <translation>Projecteur</translation>
    </message>
    <message>
        <source>n = %1: %2, %3, the wave joins itself: an allowed orbit</source>
        <translation>n = %1 : %2, %3, l’onde se referme : une orbite permise</translation>
    </message>
    <message>
        <source>n = %1: the wave comes back half a wavelength out of step and breaks at the cut: not an allowed orbit</source>
        <translation>n = %1 : l’onde revient décalée d’une demi-longueur d’onde et se rompt à la coupure : ce n’est pas une orbite permise</translation>
    </message>
    <message>
        <source>n = %1: the wave comes back %2 of a wavelength out of step and breaks at the cut: not an allowed orbit</source>
        <translation>n = %1 : l’onde revient décalée de %2 longueur d’onde et se rompt à la coupure : ce n’est pas une orbite permise</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1 ; %2</translation>
    </message>
    <message>
        <source>The wave round the orbit: %1</source>
        <translation>L’onde sur l’orbite : %1</translation>
    </message>
    <message>
        <source>The orbit unrolled: %1</source>
        <translation>L’orbite déroulée : %1</translation>
    </message>
    <message>
        <source>Type a number from %1 to %2.</source>
        <translation>Saisissez un nombre de %1 à %2.</translation>
    </message>
    <message>
        <source>The cut is at %1°; the break goes with it.</source>
        <translation>La coupure est à %1° ; la rupture la suit.</translation>
    </message>
    <message>
        <source>%1 per cent unrolled</source>
        <translation>déroulée à %1 pour cent</translation>
    </message>
    <message>
        <source>Playing the wave: %1 Hz, one pure tone.</source>
        <translation>On entend l’onde : %1 Hz, un son pur.</translation>
    </message>
    <message>
        <source>Playing the wave: it buzzes, with a jump at the join on every lap.</source>
        <translation>On entend l’onde : elle grésille, avec un saut à la jonction à chaque tour.</translation>
    </message>
    <message>
        <source>This browser cannot play sound here.</source>
        <translation>Ce navigateur ne peut pas jouer de son ici.</translation>
    </message>
    <message>
        <source>Sound off.</source>
        <translation>Son coupé.</translation>
    </message>
    <message>
        <source>Projector: white background, black wave, dark blue orbit, lines twice as thick, texts half as large again.</source>
        <translation>Projecteur : fond blanc, onde noire, orbite bleu foncé, traits deux fois plus épais, textes une fois et demie plus grands.</translation>
    </message>
    <message>
        <source>The colours of the atom&apos;s picture again, at desk size.</source>
        <translation>De nouveau les couleurs de l’image de l’atome, à la taille du poste.</translation>
    </message>
    <message numerus="yes">
        <source>%n wavelength(s)</source>
        <translation>
            <numerusform>%n longueur d’onde</numerusform>
            <numerusform>%n longueurs d’onde</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lap(s) round the orbit</source>
        <translation>
            <numerusform>%n tour de l’orbite</numerusform>
            <numerusform>%n tours de l’orbite</numerusform>
        </translation>
    </message>
    <message>
        <source>In Explore, on the quantum number&apos;s slider and field the arrows go 0.05 and Page Up and Page Down one; on the ring or the cut the arrows turn the cut 5°, Page Up and Page Down 45°, and Home puts it back at 0°; Escape goes back to the atom.</source>
        <translation>Dans « Explorer », sur le curseur et le champ du nombre quantique n, les flèches changent n de 0,05, Page préc. et Page suiv. de un ; sur l’anneau ou la coupure, les flèches tournent la coupure de 5°, Page préc. et Page suiv. de 45°, Début la remet à 0° ; Échap ramène à l’atome.</translation>
    </message>
    <message>
        <source>The atom&apos;s numbers</source>
        <translation>Les nombres de l’atome</translation>
    </message>
    <message>
        <source>Atom</source>
        <translation>Atome</translation>
    </message>
    <message>
        <source>Show the energy ladder</source>
        <translation>Afficher le diagramme des niveaux d’énergie</translation>
    </message>
    <message>
        <source>Up and Down choose a level, Enter or Space picks it: pick two levels for a jump; Escape clears it.</source>
        <translation>Haut et Bas choisissent un niveau, Entrée ou Espace le sélectionne : deux niveaux font un saut ; Échap l’annule.</translation>
    </message>
    <message>
        <source>n = %1 is not a whole number: the wave does not join itself round the orbit, so there is no such orbit and no energy level.</source>
        <translation>n = %1 n’est pas entier : l’onde ne se referme pas sur l’orbite, une telle orbite n’existe donc pas, ni le niveau d’énergie correspondant.</translation>
    </message>
    <message>
        <source>r = %1 nm = n²/Z × a₀ = %2 × a₀</source>
        <translation>r = %1 nm = n²/Z × a₀ = %2 × a₀</translation>
    </message>
    <message>
        <source>v = %1 km/s = %2 % of c</source>
        <translation>v = %1 km/s = %2 % de c</translation>
    </message>
    <message>
        <source>λ = %1 nm; n·λ = %2 nm = 2πr = %3 nm</source>
        <translation>λ = %1 nm ; n·λ = %2 nm = 2πr = %3 nm</translation>
    </message>
    <message>
        <source>L = nħ = %1 ħ</source>
        <translation>L = nħ = %1 ħ</translation>
    </message>
    <message>
        <source>E = %1 eV</source>
        <translation>E = %1 eV</translation>
    </message>
    <message>
        <source>Level %1: %2 eV</source>
        <translation>Niveau %1 : %2 eV</translation>
    </message>
    <message>
        <source>From level %1: pick a second level.</source>
        <translation>Depuis le niveau %1 : choisissez un second niveau.</translation>
    </message>
    <message>
        <source>The atom to scale: %1</source>
        <translation>L’atome à l’échelle : %1</translation>
    </message>
    <message>
        <source>The energy ladder: %1</source>
        <translation>Le diagramme des niveaux d’énergie : %1</translation>
    </message>
    <message>
        <source>The cut on the ring</source>
        <translation>La coupure sur l’anneau</translation>
    </message>
    <message>
        <source>The energy ladder&apos;s levels</source>
        <translation>Les niveaux du diagramme des niveaux d’énergie</translation>
    </message>
    <message>
        <source>Try this:</source>
        <translation>Essayez :</translation>
    </message>
    <message>
        <source>n = 4</source>
        <translation>n = 4</translation>
    </message>
    <message>
        <source>n = 4.5, 5 laps added</source>
        <translation>n = 4,5, 5 tours additionnés</translation>
    </message>
    <message>
        <source>n = 4.25</source>
        <translation>n = 4,25</translation>
    </message>
    <message>
        <source>n = 4.1</source>
        <translation>n = 4,1</translation>
    </message>
    <message>
        <source>The electron goes round again and again: laps that come back out of step cancel, so only a whole n lasts.</source>
        <translation>L’électron fait le tour encore et encore : les tours qui reviennent décalés s’annulent, seul un n entier subsiste.</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Copier le lien</translation>
    </message>
    <message>
        <source>Ring to scale (r grows as n²)</source>
        <translation>Anneau à l’échelle (r croît comme n²)</translation>
    </message>
    <message>
        <source>In every lesson, the address holds what the view shows: Copy link copies it, to share the view as it is; Escape goes back to the atom, but not from a field you type in.</source>
        <translation>Dans chaque leçon, l’adresse garde ce que montre la vue : « Copier le lien » la copie, pour partager la vue telle quelle ; Échap ramène à l’atome, sauf depuis un champ où l’on écrit.</translation>
    </message>
    <message>
        <source>r = %1 nm, E = %2 eV</source>
        <translation>r = %1 nm, E = %2 eV</translation>
    </message>
    <message>
        <source>%1 degrees</source>
        <translation>%1 degrés</translation>
    </message>
    <message>
        <source>The ring to scale: its radius grows as n², so λ grows with n.</source>
        <translation>L’anneau à l’échelle : son rayon croît comme n², donc λ croît avec n.</translation>
    </message>
    <message>
        <source>The ring at one size again.</source>
        <translation>L’anneau de nouveau à une seule taille.</translation>
    </message>
    <message>
        <source>%1 is more than %2: n = %3</source>
        <translation>%1 dépasse %2 : n = %3</translation>
    </message>
    <message>
        <source>%1 is less than %2: n = %3</source>
        <translation>%1 est inférieur à %2 : n = %3</translation>
    </message>
    <message>
        <source>Could not copy the link: %1</source>
        <translation>Impossible de copier le lien : %1</translation>
    </message>
    <message>
        <source>this browser offers no clipboard here</source>
        <translation>ce navigateur n’offre pas de presse-papiers ici</translation>
    </message>
    <message>
        <source>The link to this view is on the clipboard.</source>
        <translation>Le lien vers cette vue est dans le presse-papiers.</translation>
    </message>
    <message>
        <source>The address&apos;s %1 was left out: it is not a value this view takes.</source>
        <translation>%1 de l’adresse a été ignoré : cette vue ne prend pas cette valeur.</translation>
    </message>
    <message>
        <source>Two waves make one</source>
        <translation>Deux ondes en font une</translation>
    </message>
    <message>
        <source>The marker on the ring</source>
        <translation>Le repère sur l’anneau</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>the wave running clockwise</source>
        <translation>l’onde qui tourne dans le sens horaire</translation>
    </message>
    <message>
        <source>the wave running anticlockwise</source>
        <translation>l’onde qui tourne dans le sens antihoraire</translation>
    </message>
    <message>
        <source>their sum</source>
        <translation>leur somme</translation>
    </message>
    <message>
        <source>One direction only</source>
        <translation>Un seul sens</translation>
    </message>
    <message>
        <source>Drawn as</source>
        <translation>Tracé en</translation>
    </message>
    <message>
        <source>displacement</source>
        <translation>déplacement</translation>
    </message>
    <message>
        <source>signed brightness</source>
        <translation>luminosité signée</translation>
    </message>
    <message>
        <source>time-averaged brightness</source>
        <translation>luminosité moyennée dans le temps</translation>
    </message>
    <message>
        <source>Marker (degrees)</source>
        <translation>Repère (degrés)</translation>
    </message>
    <message>
        <source>Drag on the ring, or press the arrow keys, to move the marker; the box beside the ring traces its height over one period.</source>
        <translation>Faites glisser sur l’anneau, ou appuyez sur les flèches, pour déplacer le repère ; le cadre à côté de l’anneau trace sa hauteur sur une période.</translation>
    </message>
    <message>
        <source>Is the red curve the electron&apos;s path?</source>
        <translation>La courbe rouge est-elle le chemin de l’électron ?</translation>
    </message>
    <message>
        <source>No. The curve is the height of a wave, drawn out from the orbit so that the eye can see it: nothing travels along it. The standing wave only breathes in place, and where a measurement finds the electron is given by the mean of its square (the third drawing): often where the wave is large, never at a node.</source>
        <translation>Non. La courbe est la hauteur d’une onde, tracée depuis l’orbite pour que l’œil la voie : rien ne se déplace le long d’elle. L’onde stationnaire ne fait que respirer sur place, et l’endroit où une mesure trouve l’électron est donné par la moyenne de son carré (le troisième tracé) : souvent là où l’onde est grande, jamais en un nœud.</translation>
    </message>
    <message>
        <source>Angular momentum</source>
        <translation>Moment cinétique</translation>
    </message>
    <message>
        <source>The two waves round the orbit: %1</source>
        <translation>Les deux ondes autour de l’orbite : %1</translation>
    </message>
    <message>
        <source>The two waves along the unrolled orbit: %1</source>
        <translation>Les deux ondes le long de l’orbite déroulée : %1</translation>
    </message>
    <message>
        <source>n = %1: the two waves add up to a standing wave that stays in place</source>
        <translation>n = %1 : les deux ondes s’additionnent en une onde stationnaire qui reste sur place</translation>
    </message>
    <message>
        <source>n = %1: each wave breaks at the cut, so their sum cannot stand</source>
        <translation>n = %1 : chaque onde se rompt à la coupure, donc leur somme ne peut pas tenir</translation>
    </message>
    <message>
        <source>The crests of each wave shown run round the orbit: the clockwise one clockwise, the anticlockwise one the other way.</source>
        <translation>Les crêtes de chaque onde affichée font le tour de l’orbite : l’une dans le sens horaire, l’autre dans l’autre sens.</translation>
    </message>
    <message>
        <source>Their sum does not run: it only grows and shrinks in place, and its nodes never move.</source>
        <translation>Leur somme ne tourne pas : elle ne fait que croître et décroître sur place, et ses nœuds ne bougent jamais.</translation>
    </message>
    <message>
        <source>One direction only: at the marker the height goes up and down, but the crest it shows moves on.</source>
        <translation>Un seul sens : au repère, la hauteur monte et descend, mais la crête qu’il montre avance.</translation>
    </message>
    <message>
        <source>n = %1 is not whole: neither wave joins itself round the orbit, so neither is an orbit of the atom.</source>
        <translation>n = %1 n’est pas entier : aucune des ondes ne se referme autour de l’orbite, donc aucune n’est une orbite de l’atome.</translation>
    </message>
    <message>
        <source>Running clockwise: L = +%1ħ</source>
        <translation>Dans le sens horaire : L = +%1ħ</translation>
    </message>
    <message>
        <source>Running anticlockwise: L = %1ħ</source>
        <translation>Dans le sens antihoraire : L = %1ħ</translation>
    </message>
    <message>
        <source>Their sum, the standing wave: an equal mix, so a measurement finds +%1ħ or %2ħ, each half the time; Bohr&apos;s L = nħ is its size.</source>
        <translation>Leur somme, l’onde stationnaire : un mélange à parts égales, donc une mesure trouve +%1ħ ou %2ħ, chacun la moitié du temps ; le L = nħ de Bohr en est la grandeur.</translation>
    </message>
    <message>
        <source>Displacement: each wave&apos;s height drawn out from the orbit.</source>
        <translation>Déplacement : la hauteur de chaque onde, tracée depuis l’orbite.</translation>
    </message>
    <message>
        <source>Signed brightness: the wave&apos;s colour where it points outwards, blue where inwards, none at zero.</source>
        <translation>Luminosité signée : la couleur de l’onde là où elle pointe vers l’extérieur, du bleu là où elle pointe vers l’intérieur, rien à zéro.</translation>
    </message>
    <message>
        <source>Time-averaged brightness: bright where a measurement often finds the electron, dark at the nodes; one wave alone gives an even ring, not a path.</source>
        <translation>Luminosité moyennée dans le temps : clair là où une mesure trouve souvent l’électron, sombre aux nœuds ; une onde seule donne un anneau uniforme, pas un chemin.</translation>
    </message>
    <message>
        <source>The marker is at %1°.</source>
        <translation>Le repère est à %1°.</translation>
    </message>
    <message>
        <source>One of them at least stays shown.</source>
        <translation>Au moins l’un d’eux reste affiché.</translation>
    </message>
    <message>
        <source>The crests of the clockwise wave run round the orbit clockwise.</source>
        <translation>Les crêtes de l’onde horaire font le tour de l’orbite dans le sens horaire.</translation>
    </message>
    <message>
        <source>The crests of the anticlockwise wave run round the orbit the other way.</source>
        <translation>Les crêtes de l’onde antihoraire font le tour de l’orbite dans l’autre sens.</translation>
    </message>
    <message>
        <source>The spectrum bench</source>
        <translation>Le banc de spectres</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gaz</translation>
    </message>
    <message>
        <source>Light from</source>
        <translation>Lumière venant de</translation>
    </message>
    <message>
        <source>a hot gas (emission)</source>
        <translation>un gaz chaud (émission)</translation>
    </message>
    <message>
        <source>white light through a cool gas (absorption)</source>
        <translation>lumière blanche à travers un gaz froid (absorption)</translation>
    </message>
    <message>
        <source>a hot solid</source>
        <translation>un solide chaud</translation>
    </message>
    <message>
        <source>The cool gas&apos;s atoms in</source>
        <translation>Les atomes du gaz froid en</translation>
    </message>
    <message>
        <source>n = 1 (all in the ground level)</source>
        <translation>n = 1 (tous au niveau fondamental)</translation>
    </message>
    <message>
        <source>n = 2 (as in a hot star&apos;s atmosphere)</source>
        <translation>n = 2 (comme dans l’atmosphère d’une étoile chaude)</translation>
    </message>
    <message>
        <source>Wavelengths in air (from 200 nm)</source>
        <translation>Longueurs d’onde dans l’air (dès 200 nm)</translation>
    </message>
    <message>
        <source>Range (nm)</source>
        <translation>Intervalle (nm)</translation>
    </message>
    <message>
        <source>from</source>
        <translation>de</translation>
    </message>
    <message>
        <source>to</source>
        <translation>à</translation>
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
        <source>Visible only</source>
        <translation>Visible seulement</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Drag across the strip to zoom to that range; click a line, or choose it in the list, to see its jump.</source>
        <translation>Faites glisser sur la bande pour zoomer sur cet intervalle ; cliquez sur une raie, ou choisissez-la dans la liste, pour voir son saut.</translation>
    </message>
    <message>
        <source>Lines (Up and Down choose, + and − zoom)</source>
        <translation>Raies (Haut et Bas choisissent, + et − zooment)</translation>
    </message>
    <message>
        <source>Unknown sample</source>
        <translation>Échantillon inconnu</translation>
    </message>
    <message>
        <source>It is</source>
        <translation>C’est</translation>
    </message>
    <message>
        <source>choose a gas</source>
        <translation>choisissez un gaz</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>The spectrum: %1</source>
        <translation>Le spectre : %1</translation>
    </message>
    <message>
        <source>Fowler series</source>
        <translation>série de Fowler</translation>
    </message>
    <message>
        <source>Pickering series</source>
        <translation>série de Pickering</translation>
    </message>
    <message>
        <source>%1 nm: n = %2 → %3</source>
        <translation>%1 nm : n = %2 → %3</translation>
    </message>
    <message>
        <source>photon of %1 eV</source>
        <translation>photon de %1 eV</translation>
    </message>
    <message>
        <source>A hot gas: bright lines on dark, drawn alike (this model gives no intensities).</source>
        <translation>Un gaz chaud : des raies brillantes sur fond sombre, tracées pareilles (ce modèle ne donne pas d’intensités).</translation>
    </message>
    <message>
        <source>White light through a cool gas with its atoms in n = %1: dark lines where it takes light out.</source>
        <translation>Lumière blanche à travers un gaz froid dont les atomes sont en n = %1 : des raies sombres là où il prend de la lumière.</translation>
    </message>
    <message>
        <source>A hot solid: every colour, no lines.</source>
        <translation>Un solide chaud : toutes les couleurs, pas de raies.</translation>
    </message>
    <message>
        <source>From %1 to %2 nm.</source>
        <translation>De %1 à %2 nm.</translation>
    </message>
    <message>
        <source>An unknown sample: compare its lines with the gases&apos; and name it.</source>
        <translation>Un échantillon inconnu : comparez ses raies à celles des gaz et nommez-le.</translation>
    </message>
    <message>
        <source>Wavelengths in air, from 200 nm up.</source>
        <translation>Longueurs d’onde dans l’air, dès 200 nm.</translation>
    </message>
    <message>
        <source>Wavelengths in vacuum.</source>
        <translation>Longueurs d’onde dans le vide.</translation>
    </message>
    <message>
        <source>No line in this range.</source>
        <translation>Aucune raie dans cet intervalle.</translation>
    </message>
    <message>
        <source>Right: the sample is %1.</source>
        <translation>Juste : l’échantillon est %1.</translation>
    </message>
    <message>
        <source>Not %1: compare the sample&apos;s lines with the gases&apos; again; zoom in where two lie close.</source>
        <translation>Pas %1 : comparez encore les raies de l’échantillon à celles des gaz ; zoomez là où deux sont proches.</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) in view.</source>
        <translation>
            <numerusform>%n raie en vue.</numerusform>
            <numerusform>%n raies en vue.</numerusform>
        </translation>
    </message>
    <message>
        <source>For teachers</source>
        <translation>Pour les enseignants</translation>
    </message>
    <message>
        <source>Predict, then check</source>
        <translation>Prédire, puis vérifier</translation>
    </message>
    <message>
        <source>Print worksheet</source>
        <translation>Imprimer la fiche</translation>
    </message>
    <message>
        <source>Controls that are not obvious</source>
        <translation>Commandes peu évidentes</translation>
    </message>
    <message>
        <source>A double click on the picture, or P, shows the animation&apos;s period; Escape hides it.</source>
        <translation>Un double clic sur l’image, ou P, montre la période de l’animation ; Échap la masque.</translation>
    </message>
    <message>
        <source>In Explore, drag on the ring to move the cut; the Try this buttons set n and the laps in one click.</source>
        <translation>Dans Explore, faites glisser sur l’anneau pour déplacer la coupure ; les boutons « Essayez » règlent n et les tours d’un clic.</translation>
    </message>
    <message>
        <source>Every lesson keeps its settings in the address: share the link, and the class opens the same view.</source>
        <translation>Chaque leçon garde ses réglages dans l’adresse : partagez le lien, et la classe ouvre la même vue.</translation>
    </message>
    <message>
        <source>What the model leaves out</source>
        <translation>Ce que le modèle laisse de côté</translation>
    </message>
    <message>
        <source>The ring is not to scale: the wave&apos;s height and the orbit&apos;s radius are drawn for the eye; the orbits to scale and the ladder are true to scale.</source>
        <translation>L’anneau n’est pas à l’échelle : la hauteur de l’onde et le rayon de l’orbite sont dessinés pour l’œil ; les orbites à l’échelle et l’échelle d’énergie le sont.</translation>
    </message>
    <message>
        <source>No fine structure: hydrogen&apos;s Hα is 656.28 nm measured, 656.29 nm here.</source>
        <translation>Pas de structure fine : la raie Hα de l’hydrogène mesure 656,28 nm, ici 656,29 nm.</translation>
    </message>
    <message>
        <source>No line intensities: every line is drawn alike.</source>
        <translation>Pas d’intensités de raies : chaque raie est tracée pareille.</translation>
    </message>
    <message>
        <source>The orbit is Bohr&apos;s, not today&apos;s atom: the electron has no path, only places where it is more or less likely to be found.</source>
        <translation>L’orbite est celle de Bohr, pas l’atome d’aujourd’hui : l’électron n’a pas de trajectoire, seulement des lieux où on le trouve plus ou moins souvent.</translation>
    </message>
    <message>
        <source>The standing wave is an equal mix of L = +nħ and −nħ; Bohr&apos;s L = nħ is its size.</source>
        <translation>L’onde stationnaire est un mélange à parts égales de L = +nħ et −nħ ; le L = nħ de Bohr en est la grandeur.</translation>
    </message>
    <message>
        <source>What students think, and where the views answer it</source>
        <translation>Ce que pensent les élèves, et où les vues y répondent</translation>
    </message>
    <message>
        <source>The wave is the electron&apos;s path (University of Maryland Physics Education Research Group; Institute of Physics, IOP Spark): Two waves make one, with the mean of the square.</source>
        <translation>L’onde serait la trajectoire de l’électron (University of Maryland Physics Education Research Group ; Institute of Physics, IOP Spark) : Deux ondes en font une, avec la moyenne du carré.</translation>
    </message>
    <message>
        <source>A bigger orbit has a shorter wavelength: Explore&apos;s ring to scale and the atom&apos;s numbers, where λ = 2πa₀n/Z grows with n.</source>
        <translation>Une orbite plus grande aurait une longueur d’onde plus courte : l’anneau à l’échelle d’Explore et les nombres de l’atome, où λ = 2πa₀n/Z croît avec n.</translation>
    </message>
    <message>
        <source>The slit or the grating decides whether lines appear (Ivanjek, Shaffer, Planinic and McDermott): the spectrum bench, where only the source changes.</source>
        <translation>La fente ou le réseau déciderait si des raies apparaissent (Ivanjek, Shaffer, Planinic et McDermott) : le banc de spectres, où seule la source change.</translation>
    </message>
    <message>
        <source>A sequence for one or two lessons</source>
        <translation>Une progression pour une ou deux séances</translation>
    </message>
    <message>
        <source>The atom: the standing wave breathes in place.</source>
        <translation>L’atome : l’onde stationnaire respire sur place.</translation>
    </message>
    <message>
        <source>Why n must be whole: n = 4, then 4.5 with 5 laps added.</source>
        <translation>Pourquoi n doit être entier : n = 4, puis 4,5 avec 5 tours additionnés.</translation>
    </message>
    <message>
        <source>Two waves make one: the two travelling waves and their sum.</source>
        <translation>Deux ondes en font une : les deux ondes progressives et leur somme.</translation>
    </message>
    <message>
        <source>The numbers: radius, speed and energy, and the ladder.</source>
        <translation>Les nombres : rayon, vitesse et énergie, et l’échelle d’énergie.</translation>
    </message>
    <message>
        <source>The spectrum bench: hydrogen&apos;s light, emitted and absorbed.</source>
        <translation>Le banc de spectres : la lumière de l’hydrogène, émise et absorbée.</translation>
    </message>
    <message>
        <source>Each lesson has questions to predict and check, and prints a worksheet; zelbrin-render worksheet writes the same sheets as PDF files.</source>
        <translation>Chaque leçon a des questions à prédire puis vérifier, et imprime une fiche ; zelbrin-render worksheet écrit les mêmes fiches en PDF.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>choose</source>
        <translation>choisir</translation>
    </message>
    <message>
        <source>Show me</source>
        <translation>Montre-moi</translation>
    </message>
    <message>
        <source>Here it is: %1</source>
        <translation>La voici : %1</translation>
    </message>
    <message>
        <source>Right: %1</source>
        <translation>Juste : %1</translation>
    </message>
    <message>
        <source>Not quite: %1</source>
        <translation>Pas tout à fait : %1</translation>
    </message>
    <message>
        <source>The lessons cannot start: %1.</source>
        <translation>Les leçons ne peuvent pas démarrer : %1.</translation>
    </message>
    <message>
        <source>Lessons</source>
        <translation>Leçons</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>The link to this view is on the clipboard; as the page is a file here, it opens only on this computer.</source>
        <translation>Le lien vers cette vue est dans le presse-papiers ; comme la page est ici un fichier, il ne s’ouvre que sur cet ordinateur.</translation>
    </message>
</context>
</TS>
