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
