<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>zelbrin::TForm1</name>
    <message>
        <source>Quantum Number =</source>
        <translation>Nombre quantique =</translation>
    </message>
    <message>
        <source>Animate</source>
        <translation>Animer</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Pas</translation>
    </message>
    <message>
        <source>Quantum number</source>
        <translation>Nombre quantique</translation>
    </message>
    <message>
        <source>Animation period in milliseconds</source>
        <translation>Période d’animation en millisecondes</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Copier l’image</translation>
    </message>
    <message>
        <source>Enter or Space copies the picture to the clipboard.</source>
        <translation>Entrée ou Espace copie l’image dans le presse-papiers.</translation>
    </message>
    <message>
        <source>When on, the wave moves on its own; when off, Step moves it.</source>
        <translation>Activé, l’onde bouge seule ; désactivé, Pas la fait avancer.</translation>
    </message>
    <message>
        <source>Moves the wave one step; any typed character does the same.</source>
        <translation>Avance l’onde d’un pas ; tout caractère tapé fait de même.</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>animating</source>
        <translation>en mouvement</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>arrêtée</translation>
    </message>
    <message numerus="yes">
        <source>Standing wave, quantum number %1: %n wavelength(s) and %2 nodes round the orbit, %3.</source>
        <translation>
            <numerusform>Onde stationnaire, nombre quantique %1 : %n longueur d’onde et %2 nœuds sur l’orbite, %3.</numerusform>
            <numerusform>Onde stationnaire, nombre quantique %1 : %n longueurs d’onde et %2 nœuds sur l’orbite, %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <translation>&amp;Fond</translation>
    </message>
    <message>
        <source>Wavefunction</source>
        <translation>Fonction d’onde</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Cercle</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Zelbrin Atom</source>
        <translation>Atome de Zelbrin</translation>
    </message>
    <message>
        <source>The Zelbrin Atom</source>
        <translation>L’atome de Zelbrin</translation>
    </message>
    <message>
        <source>The Zelbrin Atom, 2026, by the Zelbrin Atom project team.</source>
        <translation>L’atome de Zelbrin, 2026, par l’équipe du projet Zelbrin Atom.</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Animation period</source>
        <translation>Période d’animation</translation>
    </message>
    <message>
        <source>Escape, P or the context-menu key hides it.</source>
        <translation>Échap, P ou la touche de menu contextuel la masque.</translation>
    </message>
    <message>
        <source>stopped, %1 of %2 steps into the period</source>
        <translation>arrêtée, %1 pas sur %2 dans la période</translation>
    </message>
    <message numerus="yes">
        <source>Standing wave, n = %1: %n wavelength(s), %2 nodes, %3.</source>
        <translation>
            <numerusform>Onde stationnaire, n = %1 : %n longueur d’onde, %2 nœuds, %3.</numerusform>
            <numerusform>Onde stationnaire, n = %1 : %n longueurs d’onde, %2 nœuds, %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>P or the context-menu key shows or hides the animation period.</source>
        <translation>P ou la touche de menu contextuel affiche ou masque la période d’animation.</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Couleur du fond</translation>
    </message>
    <message>
        <source>Wavefunction colour</source>
        <translation>Couleur de la fonction d’onde</translation>
    </message>
    <message>
        <source>Circle colour</source>
        <translation>Couleur du cercle</translation>
    </message>
</context>
<context>
    <name>zelbrin::platform::TApplication</name>
    <message>
        <source>Not enough timers available</source>
        <translation>Pas assez de minuteries disponibles</translation>
    </message>
    <message>
        <source>Out of system resources</source>
        <translation>Ressources système insuffisantes</translation>
    </message>
    <message>
        <source>Canvas does not allow drawing</source>
        <translation>Le canevas ne permet pas de dessiner</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>zelbrin::platform::TColorChooser</name>
    <message>
        <source>Colour</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>&amp;Basic colours:</source>
        <translation>Couleurs de &amp;base :</translation>
    </message>
    <message>
        <source>&amp;Custom colours:</source>
        <translation>Couleurs &amp;personnalisées :</translation>
    </message>
    <message>
        <source>&amp;Define Custom Colours &gt;&gt;</source>
        <translation>&amp;Définir des couleurs &gt;&gt;</translation>
    </message>
    <message>
        <source>Basic colours</source>
        <translation>Couleurs de base</translation>
    </message>
    <message>
        <source>Custom colours</source>
        <translation>Couleurs personnalisées</translation>
    </message>
    <message>
        <source>empty slot</source>
        <translation>emplacement vide</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A colour swatch for a screen reader: its plain name, then its hex value.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>light red</source>
        <translation>rouge clair</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>jaune clair</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>vert clair</translation>
    </message>
    <message>
        <source>spring green</source>
        <translation>vert printemps</translation>
    </message>
    <message>
        <source>light cyan</source>
        <translation>cyan clair</translation>
    </message>
    <message>
        <source>sky blue</source>
        <translation>bleu ciel</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>rose</translation>
    </message>
    <message>
        <source>light magenta</source>
        <translation>magenta clair</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>jaune</translation>
    </message>
    <message>
        <source>lime green</source>
        <translation>vert citron</translation>
    </message>
    <message>
        <source>bright green</source>
        <translation>vert vif</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>cyan</translation>
    </message>
    <message>
        <source>ocean blue</source>
        <translation>bleu océan</translation>
    </message>
    <message>
        <source>greyish blue</source>
        <translation>bleu grisé</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>brownish red</source>
        <translation>rouge brun</translation>
    </message>
    <message>
        <source>light orange</source>
        <translation>orange clair</translation>
    </message>
    <message>
        <source>green</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>bleu canard</translation>
    </message>
    <message>
        <source>dark sky blue</source>
        <translation>bleu ciel foncé</translation>
    </message>
    <message>
        <source>lavender blue</source>
        <translation>bleu lavande</translation>
    </message>
    <message>
        <source>wine red</source>
        <translation>bordeaux</translation>
    </message>
    <message>
        <source>deep pink</source>
        <translation>rose vif</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>rouge foncé</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>vert foncé</translation>
    </message>
    <message>
        <source>sea green</source>
        <translation>vert mer</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>deep blue</source>
        <translation>bleu profond</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>pourpre</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>violet</translation>
    </message>
    <message>
        <source>very dark red</source>
        <translation>rouge très foncé</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>brun</translation>
    </message>
    <message>
        <source>very dark green</source>
        <translation>vert très foncé</translation>
    </message>
    <message>
        <source>dark teal</source>
        <translation>bleu canard foncé</translation>
    </message>
    <message>
        <source>navy blue</source>
        <translation>bleu marine</translation>
    </message>
    <message>
        <source>very dark blue</source>
        <translation>bleu très foncé</translation>
    </message>
    <message>
        <source>very dark purple</source>
        <translation>pourpre très foncé</translation>
    </message>
    <message>
        <source>indigo</source>
        <translation>indigo</translation>
    </message>
    <message>
        <source>black</source>
        <translation>noir</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>olive</translation>
    </message>
    <message>
        <source>greyish olive</source>
        <translation>olive grisé</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>greyish teal</source>
        <translation>bleu canard grisé</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>gris clair</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanc</translation>
    </message>
</context>
<context>
    <name>zelbrinatom</name>
    <message>
        <source>Usage: zelbrinatom [--help | --version]
Opens The Zelbrin Atom: the electron of an atom as a standing wave round its orbit.
The window takes no arguments; zelbrin-render draws the picture without a display.
</source>
        <translation>Usage : zelbrinatom [--help | --version]
Ouvre The Zelbrin Atom : l&apos;électron d&apos;un atome, onde stationnaire sur son orbite.
La fenêtre ne prend aucun argument ; zelbrin-render dessine l&apos;image sans écran.
</translation>
    </message>
    <message>
        <source>no graphical display (DISPLAY is not set); zelbrin-render draws the picture without one</source>
        <translation>pas d&apos;écran graphique (DISPLAY n&apos;est pas défini) ; zelbrin-render dessine l&apos;image sans écran</translation>
    </message>
    <message>
        <source>the graphical display cannot be used (see DISPLAY and QT_QPA_PLATFORM); zelbrin-render draws the picture without one</source>
        <translation>l&apos;écran graphique est inutilisable (voir DISPLAY et QT_QPA_PLATFORM) ; zelbrin-render dessine l&apos;image sans écran</translation>
    </message>
    <message>
        <source>out of memory: a thread cannot be created</source>
        <translation>mémoire insuffisante : impossible de créer un thread</translation>
    </message>
    <message>
        <source>QT_SCALE_FACTOR must be a number from 0.5 to 4</source>
        <translation>QT_SCALE_FACTOR doit être un nombre de 0.5 à 4</translation>
    </message>
    <message>
        <source>QT_SCALE_FACTOR below 1 is taken as 1: the window cannot be drawn smaller than 100 %</source>
        <translation>QT_SCALE_FACTOR inférieur à 1 est pris comme 1 : la fenêtre ne peut pas être dessinée à moins de 100 %</translation>
    </message>
    <message>
        <source>the display&apos;s colour depth is not supported: the window needs 15 bits per pixel or more</source>
        <translation>la profondeur de couleur de l&apos;écran n&apos;est pas prise en charge : la fenêtre a besoin de 15 bits par pixel ou plus</translation>
    </message>
</context>
</TS>
