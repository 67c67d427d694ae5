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
        <translation>Pas à pas</translation>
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
        <translation>Activé, l’onde bouge seule ; désactivé, le bouton Pas à pas la fait avancer.</translation>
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
Ouvre « L’atome de Zelbrin » : l’électron d’un atome, onde stationnaire sur son orbite.
La fenêtre ne prend aucun argument ; zelbrin-render dessine l’image sans écran.
</translation>
    </message>
    <message>
        <source>no graphical display (DISPLAY is not set); zelbrin-render draws the picture without one</source>
        <translation>pas d’écran graphique (DISPLAY n’est pas défini) ; zelbrin-render dessine l’image sans écran</translation>
    </message>
    <message>
        <source>the graphical display cannot be used (see DISPLAY and QT_QPA_PLATFORM); zelbrin-render draws the picture without one</source>
        <translation>l’écran graphique est inutilisable (voir DISPLAY et QT_QPA_PLATFORM) ; zelbrin-render dessine l’image sans écran</translation>
    </message>
    <message>
        <source>out of memory: a thread cannot be created</source>
        <translation>mémoire insuffisante : impossible de créer un thread</translation>
    </message>
</context>
</TS>
