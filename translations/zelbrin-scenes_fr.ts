<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>zelbrin-scenes</name>
    <message>
        <source>allowed orbit</source>
        <translation>orbite permise</translation>
    </message>
    <message>
        <source>not an allowed orbit</source>
        <translation>orbite non permise</translation>
    </message>
    <message>
        <source>comes back in step: the wave joins itself</source>
        <translation>revient en phase&#xa0;: l’onde se referme</translation>
    </message>
    <message>
        <source>comes back half a wavelength out of step</source>
        <translation>revient décalée d’une demi-longueur d’onde</translation>
    </message>
    <message>
        <source>comes back %1 of a wavelength out of step</source>
        <translation>revient décalée de %1 longueur d’onde</translation>
    </message>
    <message>
        <source>radius and height of the wave not to scale</source>
        <translation>rayon et hauteur de l’onde pas à l’échelle</translation>
    </message>
    <message>
        <source>model</source>
        <translation>modèle</translation>
    </message>
    <message numerus="yes">
        <source>mean of %n lap(s): %2 × one lap</source>
        <translation>
            <numerusform>moyenne de %n tour&#xa0;: %2 × un tour</numerusform>
            <numerusform>moyenne de %n tours&#xa0;: %2 × un tour</numerusform>
        </translation>
    </message>
    <message>
        <source>2πr = n·λ: %1 nm = %2 × %3 nm</source>
        <translation>2πr = n·λ&#xa0;: %1&#xa0;nm = %2 × %3&#xa0;nm</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1 λ</source>
        <translation>%1 λ</translation>
    </message>
    <message>
        <source>start</source>
        <translation>début</translation>
    </message>
    <message>
        <source>end</source>
        <translation>fin</translation>
    </message>
    <message>
        <source>hydrogen H (Z = 1)</source>
        <translation>hydrogène H (Z = 1)</translation>
    </message>
    <message>
        <source>helium ion He⁺ (Z = 2)</source>
        <translation>ion hélium He⁺ (Z = 2)</translation>
    </message>
    <message>
        <source>lithium ion Li²⁺ (Z = 3)</source>
        <translation>ion lithium Li²⁺ (Z = 3)</translation>
    </message>
    <message>
        <source>n = %1</source>
        <translation>n = %1</translation>
    </message>
    <message>
        <source>n = ∞</source>
        <translation>n = ∞</translation>
    </message>
    <message>
        <source>%1 eV</source>
        <translation>%1&#xa0;eV</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>the top, magnified %1×</source>
        <translation>le haut, agrandi %1×</translation>
    </message>
    <message>
        <source>n = %1 → %2: gives off a photon of %3 eV</source>
        <translation>n = %1 → %2&#xa0;: émet un photon de %3&#xa0;eV</translation>
    </message>
    <message>
        <source>n = %1 → %2: takes in a photon of %3 eV</source>
        <translation>n = %1 → %2&#xa0;: absorbe un photon de %3&#xa0;eV</translation>
    </message>
    <message>
        <source>λ = %1 nm in vacuum</source>
        <translation>λ = %1&#xa0;nm dans le vide</translation>
    </message>
    <message>
        <source>λ = %1 nm in air</source>
        <translation>λ = %1&#xa0;nm dans l’air</translation>
    </message>
    <message>
        <source>Lyman series</source>
        <translation>série de Lyman</translation>
    </message>
    <message>
        <source>Balmer series</source>
        <translation>série de Balmer</translation>
    </message>
    <message>
        <source>Paschen series</source>
        <translation>série de Paschen</translation>
    </message>
    <message>
        <source>Brackett series</source>
        <translation>série de Brackett</translation>
    </message>
    <message>
        <source>Pfund series</source>
        <translation>série de Pfund</translation>
    </message>
    <message>
        <source>Humphreys series</source>
        <translation>série de Humphreys</translation>
    </message>
    <message>
        <source>ultraviolet</source>
        <translation>ultraviolet</translation>
    </message>
    <message>
        <source>visible</source>
        <translation>visible</translation>
    </message>
    <message>
        <source>infrared</source>
        <translation>infrarouge</translation>
    </message>
    <message>
        <source>%1 nm</source>
        <translation>%1&#xa0;nm</translation>
    </message>
    <message>
        <source>pick two levels to see the light of a jump</source>
        <translation>choisissez deux niveaux pour voir la lumière d’un saut</translation>
    </message>
    <message>
        <source>the ring is not to scale; this is</source>
        <translation>l’anneau n’est pas à l’échelle&#xa0;; ceci l’est</translation>
    </message>
    <message>
        <source>n = %1: r = %2 nm, λ = 2πr/n = %3 nm</source>
        <translation>n = %1&#xa0;: r = %2&#xa0;nm, λ = 2πr/n = %3&#xa0;nm</translation>
    </message>
    <message>
        <source>the break</source>
        <translation>la rupture</translation>
    </message>
    <message>
        <source>joins here — wherever you cut</source>
        <translation>se referme ici — où que l’on coupe</translation>
    </message>
    <message>
        <source>λ = %1 µm in vacuum</source>
        <translation>λ = %1&#xa0;µm dans le vide</translation>
    </message>
    <message>
        <source>λ = %1 µm in air</source>
        <translation>λ = %1&#xa0;µm dans l’air</translation>
    </message>
    <message>
        <source>the wave</source>
        <translation>l’onde</translation>
    </message>
    <message>
        <source>the orbit</source>
        <translation>l’orbite</translation>
    </message>
    <message>
        <source>the orbit, dashed: not allowed</source>
        <translation>l’orbite, en pointillé&#xa0;: non permise</translation>
    </message>
    <message>
        <source>further laps, fading</source>
        <translation>tours suivants, de plus en plus pâles</translation>
    </message>
    <message>
        <source>their mean</source>
        <translation>leur moyenne</translation>
    </message>
    <message>
        <source>where the start would go on</source>
        <translation>là où le début se poursuivrait</translation>
    </message>
    <message>
        <source>nodes</source>
        <translation>nœuds</translation>
    </message>
    <message>
        <source>start and end</source>
        <translation>début et fin</translation>
    </message>
    <message>
        <source>one wavelength λ</source>
        <translation>une longueur d’onde λ</translation>
    </message>
    <message>
        <source>the break at the cut</source>
        <translation>la rupture à la coupure</translation>
    </message>
    <message>
        <source>the cut</source>
        <translation>la coupure</translation>
    </message>
    <message>
        <source>the level n</source>
        <translation>le niveau n</translation>
    </message>
    <message>
        <source>the keys&apos; level</source>
        <translation>le niveau des flèches</translation>
    </message>
    <message>
        <source>the photon&apos;s jump</source>
        <translation>le saut du photon</translation>
    </message>
    <message>
        <source>the waves&apos; height out from the orbit</source>
        <translation>la hauteur des ondes, tracée depuis l’orbite</translation>
    </message>
    <message>
        <source>the wave&apos;s sign and size as a colour</source>
        <translation>le signe et la taille de l’onde en couleur</translation>
    </message>
    <message>
        <source>the square&apos;s mean over a period</source>
        <translation>la moyenne du carré sur une période</translation>
    </message>
    <message>
        <source>their sum stands still: its nodes never move</source>
        <translation>leur somme reste sur place : ses nœuds ne bougent jamais</translation>
    </message>
    <message>
        <source>each wave breaks at the cut: their sum cannot stand</source>
        <translation>chaque onde se rompt à la coupure : leur somme ne peut pas tenir</translation>
    </message>
    <message>
        <source>one wave alone runs round: its crests move on</source>
        <translation>une onde seule fait le tour : ses crêtes avancent</translation>
    </message>
    <message>
        <source>running clockwise, half the height</source>
        <translation>tournant dans le sens horaire, demi-hauteur</translation>
    </message>
    <message>
        <source>running anticlockwise, half the height</source>
        <translation>tournant dans le sens antihoraire, demi-hauteur</translation>
    </message>
    <message>
        <source>their sum: the standing wave</source>
        <translation>leur somme : l’onde stationnaire</translation>
    </message>
    <message>
        <source>the marker</source>
        <translation>le repère</translation>
    </message>
    <message>
        <source>outwards</source>
        <translation>vers l’extérieur</translation>
    </message>
    <message>
        <source>inwards</source>
        <translation>vers l’intérieur</translation>
    </message>
    <message>
        <source>outer ring: clockwise</source>
        <translation>anneau extérieur : sens horaire</translation>
    </message>
    <message>
        <source>on the orbit: their sum</source>
        <translation>sur l’orbite : leur somme</translation>
    </message>
    <message>
        <source>inner ring: anticlockwise</source>
        <translation>anneau intérieur : sens antihoraire</translation>
    </message>
    <message>
        <source>bright: found often; dark: never</source>
        <translation>clair : trouvé souvent ; sombre : jamais</translation>
    </message>
    <message>
        <source>the marker over one period</source>
        <translation>le repère sur une période</translation>
    </message>
    <message>
        <source>deuterium D (Z = 1)</source>
        <translation>deutérium D (Z = 1)</translation>
    </message>
    <message>
        <source>unknown sample</source>
        <translation>échantillon inconnu</translation>
    </message>
    <message>
        <source>a hot gas: bright lines on dark</source>
        <translation>un gaz chaud : des raies brillantes sur fond sombre</translation>
    </message>
    <message>
        <source>white light through a cool gas, its atoms in n = %1: dark lines</source>
        <translation>lumière blanche à travers un gaz froid, ses atomes en n = %1 : des raies sombres</translation>
    </message>
    <message>
        <source>a hot solid: a continuous spectrum, no lines</source>
        <translation>un solide chaud : un spectre continu, sans raies</translation>
    </message>
    <message>
        <source>wavelength in vacuum, in nm</source>
        <translation>longueur d’onde dans le vide, en nm</translation>
    </message>
    <message>
        <source>wavelength in air (in vacuum below 200 nm), in nm</source>
        <translation>longueur d’onde dans l’air (dans le vide sous 200 nm), en nm</translation>
    </message>
    <message>
        <source>all lines drawn alike: this model gives no intensities</source>
        <translation>toutes les raies tracées pareilles : ce modèle ne donne pas d’intensités</translation>
    </message>
    <message>
        <source>How many nodes does the wave have at n = %1?</source>
        <translation>Combien de nœuds l’onde a-t-elle pour n = %1 ?</translation>
    </message>
    <message>
        <source>%1 nodes: two for each wavelength, 2n.</source>
        <translation>%1 nœuds : deux par longueur d’onde, 2n.</translation>
    </message>
    <message>
        <source>What is the mean of %1 laps at n = %2, as a share of one lap?</source>
        <translation>Que vaut la moyenne de %1 tours pour n = %2, en part d’un tour ?</translation>
    </message>
    <message>
        <source>|sin(πnK) / (K·sin πn)| = %1 of one lap.</source>
        <translation>|sin(πnK) / (K·sin πn)| = %1 d’un tour.</translation>
    </message>
    <message>
        <source>How far out of step, in wavelengths, does the wave come back at n = %1?</source>
        <translation>De combien de longueurs d’onde l’onde revient-elle décalée pour n = %1 ?</translation>
    </message>
    <message>
        <source>%1 of a wavelength: n less the nearest whole number.</source>
        <translation>%1 de longueur d’onde : n moins l’entier le plus proche.</translation>
    </message>
    <message>
        <source>Which n makes the mean of %1 laps vanish?</source>
        <translation>Quel n annule la moyenne de %1 tours ?</translation>
    </message>
    <message>
        <source>n = %1: n·K is whole while n is not, so the laps cancel.</source>
        <translation>n = %1 : n·K est entier alors que n ne l’est pas, donc les tours s’annulent.</translation>
    </message>
    <message>
        <source>By what factor does hydrogen&apos;s real wavelength grow from n = %1 to n = %2?</source>
        <translation>De quel facteur croît la vraie longueur d’onde de l’hydrogène de n = %1 à n = %2 ?</translation>
    </message>
    <message>
        <source>×%1: λ = 2πa₀n/Z grows as n, while the drawn one shrinks.</source>
        <translation>×%1 : λ = 2πa₀n/Z croît comme n, tandis que celle du dessin diminue.</translation>
    </message>
    <message>
        <source>What is the radius of hydrogen&apos;s orbit n = %1, in nm?</source>
        <translation>Quel est le rayon de l’orbite n = %1 de l’hydrogène, en nm ?</translation>
    </message>
    <message>
        <source>r = n²a₀/Z = %1 nm.</source>
        <translation>r = n²a₀/Z = %1 nm.</translation>
    </message>
    <message>
        <source>What is the energy of level %1 of the helium ion He⁺, in eV?</source>
        <translation>Quelle est l’énergie du niveau %1 de l’ion hélium He⁺, en eV ?</translation>
    </message>
    <message>
        <source>E = −13.606 eV × Z²/n² = %1 eV: the same as hydrogen&apos;s ground level.</source>
        <translation>E = −13,606 eV × Z²/n² = %1 eV : la même que le niveau fondamental de l’hydrogène.</translation>
    </message>
    <message>
        <source>At n = %1, at what angle from the cut, in degrees, is the first node?</source>
        <translation>Pour n = %1, à quel angle de la coupure, en degrés, est le premier nœud ?</translation>
    </message>
    <message>
        <source>%1°: the nodes lie at (2k + 1)·180°/2n.</source>
        <translation>%1° : les nœuds sont en (2k + 1)·180°/2n.</translation>
    </message>
    <message>
        <source>What is the mean square of one travelling wave over a period, in units of A²?</source>
        <translation>Que vaut le carré moyen d’une onde progressive sur une période, en unités de A² ?</translation>
    </message>
    <message>
        <source>(½)²·½ = %1, the same all round: an even ring, not a path.</source>
        <translation>(½)²·½ = %1, le même partout : un anneau uniforme, pas un chemin.</translation>
    </message>
    <message>
        <source>What angular momentum, in ħ, does the clockwise wave carry at n = %1?</source>
        <translation>Quel moment cinétique, en ħ, porte l’onde qui tourne dans le sens horaire pour n = %1 ?</translation>
    </message>
    <message>
        <source>L = +%1ħ; the anticlockwise wave carries the opposite.</source>
        <translation>L = +%1ħ ; l’onde antihoraire porte l’opposé.</translation>
    </message>
    <message>
        <source>Which jump of hydrogen gives light of %1 nm in air?</source>
        <translation>Quel saut de l’hydrogène donne une lumière de %1 nm dans l’air ?</translation>
    </message>
    <message>
        <source>n = %1 → %2: %3 nm in air.</source>
        <translation>n = %1 → %2 : %3 nm dans l’air.</translation>
    </message>
    <message>
        <source>How many visible lines does a cool hydrogen gas with its atoms in n = 1 take out of white light?</source>
        <translation>Combien de raies visibles un gaz d’hydrogène froid, ses atomes en n = 1, retire-t-il de la lumière blanche ?</translation>
    </message>
    <message>
        <source>%1: its lines are Lyman&apos;s, all in the ultraviolet.</source>
        <translation>%1 : ses raies sont celles de Lyman, toutes dans l’ultraviolet.</translation>
    </message>
    <message>
        <source>By how many nm is deuterium&apos;s Hα shorter than hydrogen&apos;s, in air?</source>
        <translation>De combien de nm la raie Hα du deutérium est-elle plus courte que celle de l’hydrogène, dans l’air ?</translation>
    </message>
    <message>
        <source>%1 nm: the heavier deuteron recoils less.</source>
        <translation>%1 nm : le deutéron, plus lourd, recule moins.</translation>
    </message>
    <message>
        <source>Which line of the helium ion He⁺ lies within 0.3 nm of hydrogen&apos;s Hα?</source>
        <translation>Quelle raie de l’ion hélium He⁺ se trouve à moins de 0,3 nm de la raie Hα de l’hydrogène ?</translation>
    </message>
    <message>
        <source>n = %1 → %2 of He⁺, at %3 nm in air.</source>
        <translation>n = %1 → %2 de He⁺, à %3 nm dans l’air.</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>Worksheet: why n must be whole</source>
        <translation>Fiche : pourquoi n doit être entier</translation>
    </message>
    <message>
        <source>Worksheet: two waves make one</source>
        <translation>Fiche : deux ondes en font une</translation>
    </message>
    <message>
        <source>Worksheet: the spectrum bench</source>
        <translation>Fiche : le banc de spectres</translation>
    </message>
    <message>
        <source>Worksheet: the atom&apos;s numbers</source>
        <translation>Fiche : les nombres de l’atome</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Predict first, then check in the program.</source>
        <translation>Prédisez d’abord, puis vérifiez dans le programme.</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Réponses</translation>
    </message>
    <message>
        <source>Why n must be whole</source>
        <translation>Pourquoi n doit être entier</translation>
    </message>
    <message>
        <source>The atom&apos;s numbers</source>
        <translation>Les nombres de l’atome</translation>
    </message>
    <message>
        <source>Two waves make one</source>
        <translation>Deux ondes n’en font qu’une</translation>
    </message>
    <message>
        <source>The spectrum bench</source>
        <translation>Le banc de spectroscopie</translation>
    </message>
    <message>
        <source>Quantum number n</source>
        <translation>Nombre quantique n</translation>
    </message>
    <message>
        <source>the wavelengths that fit round the orbit</source>
        <translation>les longueurs d’onde qui tiennent sur l’orbite</translation>
    </message>
    <message>
        <source>Cut θ₀</source>
        <translation>Coupure θ₀</translation>
    </message>
    <message>
        <source>where the wave starts, in degrees clockwise from the right of the centre</source>
        <translation>là où l’onde commence, en degrés dans le sens horaire depuis la droite du centre</translation>
    </message>
    <message>
        <source>Laps</source>
        <translation>Tours</translation>
    </message>
    <message>
        <source>the laps drawn round the orbit</source>
        <translation>les tours dessinés autour de l’orbite</translation>
    </message>
    <message>
        <source>Mean of the laps</source>
        <translation>Moyenne des tours</translation>
    </message>
    <message>
        <source>also draw the mean of the laps</source>
        <translation>dessiner aussi la moyenne des tours</translation>
    </message>
    <message>
        <source>Unroll</source>
        <translation>Dérouler</translation>
    </message>
    <message>
        <source>how far the orbit is laid straight, 0 the ring and 1 a straight line</source>
        <translation>à quel point l’orbite est redressée, 0 l’anneau et 1 une droite</translation>
    </message>
    <message>
        <source>Nuclear charge Z</source>
        <translation>Charge nucléaire Z</translation>
    </message>
    <message>
        <source>the atom: 1 hydrogen, 2 the helium ion He⁺, 3 the lithium ion Li²⁺</source>
        <translation>l’atome : 1 l’hydrogène, 2 l’ion hélium He⁺, 3 l’ion lithium Li²⁺</translation>
    </message>
    <message>
        <source>Ring to scale</source>
        <translation>Anneau à l’échelle</translation>
    </message>
    <message>
        <source>the ring&apos;s radius follows n², as the orbit&apos;s does</source>
        <translation>le rayon de l’anneau suit n², comme celui de l’orbite</translation>
    </message>
    <message>
        <source>Energy ladder</source>
        <translation>Échelle d’énergie</translation>
    </message>
    <message>
        <source>show the energy levels with the light of a jump</source>
        <translation>montrer les niveaux d’énergie avec la lumière d’un saut</translation>
    </message>
    <message>
        <source>Jump from level</source>
        <translation>Saut depuis le niveau</translation>
    </message>
    <message>
        <source>the level the electron jumps from</source>
        <translation>le niveau d’où l’électron saute</translation>
    </message>
    <message>
        <source>Jump to level</source>
        <translation>Saut vers le niveau</translation>
    </message>
    <message>
        <source>the level the electron jumps to</source>
        <translation>le niveau où l’électron arrive</translation>
    </message>
    <message>
        <source>Level n</source>
        <translation>Niveau n</translation>
    </message>
    <message>
        <source>the level and the orbit shown in the wave&apos;s colour</source>
        <translation>le niveau et l’orbite montrés dans la couleur de l’onde</translation>
    </message>
    <message>
        <source>Level under the keys</source>
        <translation>Niveau sous les touches</translation>
    </message>
    <message>
        <source>the level the arrow keys are on</source>
        <translation>le niveau où sont les flèches du clavier</translation>
    </message>
    <message>
        <source>Waves shown</source>
        <translation>Ondes montrées</translation>
    </message>
    <message>
        <source>the waves drawn, listed with commas</source>
        <translation>les ondes dessinées, séparées par des virgules</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Représentation</translation>
    </message>
    <message>
        <source>how the waves are drawn</source>
        <translation>comment les ondes sont dessinées</translation>
    </message>
    <message>
        <source>Marker</source>
        <translation>Repère</translation>
    </message>
    <message>
        <source>the marker&apos;s angle, in degrees clockwise from the cut</source>
        <translation>l’angle du repère, en degrés dans le sens horaire depuis la coupure</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gaz</translation>
    </message>
    <message>
        <source>the gas whose light is shown</source>
        <translation>le gaz dont la lumière est montrée</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>where the light comes from</source>
        <translation>d’où vient la lumière</translation>
    </message>
    <message>
        <source>Atoms in level</source>
        <translation>Atomes au niveau</translation>
    </message>
    <message>
        <source>the level a cool gas&apos;s atoms are in</source>
        <translation>le niveau où sont les atomes d’un gaz froid</translation>
    </message>
    <message>
        <source>Wavelengths in air</source>
        <translation>Longueurs d’onde dans l’air</translation>
    </message>
    <message>
        <source>wavelengths in air from 200 nm up, in vacuum below</source>
        <translation>longueurs d’onde dans l’air à partir de 200 nm, dans le vide en dessous</translation>
    </message>
    <message>
        <source>From (nm)</source>
        <translation>De (nm)</translation>
    </message>
    <message>
        <source>the shortest wavelength shown, in nm</source>
        <translation>la plus courte longueur d’onde montrée, en nm</translation>
    </message>
    <message>
        <source>To (nm)</source>
        <translation>À (nm)</translation>
    </message>
    <message>
        <source>the longest wavelength shown, in nm</source>
        <translation>la plus longue longueur d’onde montrée, en nm</translation>
    </message>
    <message>
        <source>Picked line&apos;s upper level</source>
        <translation>Niveau supérieur de la raie choisie</translation>
    </message>
    <message>
        <source>the upper level of the line picked on the strip</source>
        <translation>le niveau supérieur de la raie choisie sur la bande</translation>
    </message>
    <message>
        <source>Picked line&apos;s lower level</source>
        <translation>Niveau inférieur de la raie choisie</translation>
    </message>
    <message>
        <source>the lower level of the line picked on the strip</source>
        <translation>le niveau inférieur de la raie choisie sur la bande</translation>
    </message>
    <message>
        <source>Gas named</source>
        <translation>Gaz nommé</translation>
    </message>
    <message>
        <source>name the gas on the strip; an unknown sample is not named</source>
        <translation>nommer le gaz sur la bande ; un échantillon inconnu n’est pas nommé</translation>
    </message>
    <message>
        <source>emission: a hot gas</source>
        <translation>émission : un gaz chaud</translation>
    </message>
    <message>
        <source>absorption: white light through a cool gas</source>
        <translation>absorption : de la lumière blanche à travers un gaz froid</translation>
    </message>
    <message>
        <source>continuous: a hot solid</source>
        <translation>continu : un solide chaud</translation>
    </message>
    <message>
        <source>%1 and %2 go together: give both or neither</source>
        <translation>%1 et %2 vont ensemble : donnez les deux ou aucun</translation>
    </message>
    <message>
        <source>%1 and %2 must be two different levels, not both %3</source>
        <translation>%1 et %2 doivent être deux niveaux différents, pas tous deux %3</translation>
    </message>
    <message>
        <source>%2 must be at least %3 nm above %1, not %4 and %5</source>
        <translation>%2 doit dépasser %1 d’au moins %3 nm, pas %4 et %5</translation>
    </message>
    <message>
        <source>%1s</source>
        <translation>%1s</translation>
    </message>
    <message>
        <source>%1p</source>
        <translation>%1p</translation>
    </message>
    <message>
        <source>%1d</source>
        <translation>%1d</translation>
    </message>
    <message>
        <source>%1f</source>
        <translation>%1f</translation>
    </message>
    <message>
        <source>%1g</source>
        <translation>%1g</translation>
    </message>
    <message>
        <source>%1h</source>
        <translation>%1h</translation>
    </message>
    <message>
        <source>%1i</source>
        <translation>%1i</translation>
    </message>
    <message>
        <source>%1k</source>
        <translation>%1k</translation>
    </message>
    <message>
        <source>%1l</source>
        <translation>%1l</translation>
    </message>
    <message>
        <source>%1m</source>
        <translation>%1m</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>p</source>
        <translation>p</translation>
    </message>
    <message>
        <source>d</source>
        <translation>d</translation>
    </message>
    <message>
        <source>f</source>
        <translation>f</translation>
    </message>
    <message>
        <source>g</source>
        <translation>g</translation>
    </message>
    <message>
        <source>h</source>
        <translation>h</translation>
    </message>
    <message>
        <source>i</source>
        <translation>i</translation>
    </message>
    <message>
        <source>k</source>
        <translation>k</translation>
    </message>
    <message>
        <source>l</source>
        <translation>l</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>free</source>
        <translation>libre</translation>
    </message>
    <message numerus="yes">
        <source>n = %n: %n whole wavelength(s) round the orbit</source>
        <translation>
            <numerusform>n = %n : %n longueur d’onde entière autour de l’orbite</numerusform>
            <numerusform>n = %n : %n longueurs d’onde entières autour de l’orbite</numerusform>
        </translation>
    </message>
    <message>
        <source>lives %1 ns on average</source>
        <translation>durée de vie moyenne : %1 ns</translation>
    </message>
    <message>
        <source>lives %1 µs on average</source>
        <translation>durée de vie moyenne : %1 µs</translation>
    </message>
    <message>
        <source>lives %1 ms on average</source>
        <translation>durée de vie moyenne : %1 ms</translation>
    </message>
    <message>
        <source>lives %1 s on average</source>
        <translation>durée de vie moyenne : %1 s</translation>
    </message>
    <message>
        <source>the ground state: it stays until something strikes it</source>
        <translation>l’état fondamental : l’atome y reste jusqu’à ce que quelque chose le frappe</translation>
    </message>
    <message>
        <source>no single photon can take it to 1s: it waits, then gives off two</source>
        <translation>aucun photon seul ne peut l’amener en 1s : il attend, puis en émet deux</translation>
    </message>
    <message>
        <source>ionised: the electron has left the atom</source>
        <translation>ionisé : l’électron a quitté l’atome</translation>
    </message>
    <message>
        <source>shown slowed down; the times are the real ones</source>
        <translation>montré au ralenti ; les durées sont les vraies</translation>
    </message>
    <message>
        <source>an electron of %1 eV lifts it by %2 eV and keeps %3 eV</source>
        <translation>un électron de %1 eV l’élève de %2 eV et garde %3 eV</translation>
    </message>
    <message>
        <source>gives off two photons, %1 eV and %2 eV: a continuum, not a line</source>
        <translation>émet deux photons, %1 eV et %2 eV : un continuum, pas une raie</translation>
    </message>
    <message>
        <source>a photon of %1 eV frees the electron: it leaves with %2 eV</source>
        <translation>un photon de %1 eV libère l’électron : il part avec %2 eV</translation>
    </message>
    <message>
        <source>an electron of %1 eV frees the atom&apos;s electron and keeps %2 eV</source>
        <translation>un électron de %1 eV libère l’électron de l’atome et garde %2 eV</translation>
    </message>
    <message>
        <source>catches an electron of %1 eV and gives off %2 eV</source>
        <translation>capture un électron de %1 eV et émet %2 eV</translation>
    </message>
    <message>
        <source>the atom&apos;s state</source>
        <translation>l’état de l’atome</translation>
    </message>
    <message>
        <source>a photon taken in</source>
        <translation>un photon absorbé</translation>
    </message>
    <message>
        <source>lifted by an electron</source>
        <translation>élevé par un électron</translation>
    </message>
    <message>
        <source>a photon given off</source>
        <translation>un photon émis</translation>
    </message>
    <message>
        <source>two photons at once</source>
        <translation>deux photons à la fois</translation>
    </message>
    <message>
        <source>freed: the electron leaves</source>
        <translation>libéré : l’électron part</translation>
    </message>
    <message>
        <source>caught again: a photon given off</source>
        <translation>recapturé : un photon émis</translation>
    </message>
    <message>
        <source>photons, λ = %1 nm in vacuum</source>
        <translation>photons, λ = %1 nm dans le vide</translation>
    </message>
    <message>
        <source>photons, λ = %1 nm in air</source>
        <translation>photons, λ = %1 nm dans l’air</translation>
    </message>
    <message>
        <source>white light, %1 to %2 nm</source>
        <translation>lumière blanche, de %1 à %2 nm</translation>
    </message>
    <message>
        <source>electrons of %1 eV</source>
        <translation>électrons de %1 eV</translation>
    </message>
    <message numerus="yes">
        <source>straight through: %n particle(s)</source>
        <translation>
            <numerusform>tout droit : %n particule</numerusform>
            <numerusform>tout droit : %n particules</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>to the side: %n photon(s)</source>
        <translation>
            <numerusform>sur le côté : %n photon</numerusform>
            <numerusform>sur le côté : %n photons</numerusform>
        </translation>
    </message>
    <message>
        <source>a photon, in its colour</source>
        <translation>un photon, dans sa couleur</translation>
    </message>
    <message>
        <source>a photon the eye cannot see</source>
        <translation>un photon que l’œil ne voit pas</translation>
    </message>
    <message>
        <source>an electron</source>
        <translation>un électron</translation>
    </message>
    <message numerus="yes">
        <source>what the atom gives off, counted: %n photon(s)</source>
        <translation>
            <numerusform>ce que l’atome émet, compté : %n photon</numerusform>
            <numerusform>ce que l’atome émet, compté : %n photons</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>what passes straight through, counted: %n photon(s)</source>
        <translation>
            <numerusform>ce qui passe tout droit, compté : %n photon</numerusform>
            <numerusform>ce qui passe tout droit, compté : %n photons</numerusform>
        </translation>
    </message>
    <message>
        <source>line heights are counts: %1 at the top of the strip</source>
        <translation>hauteur des raies = nombre de photons : %1 en haut de la bande</translation>
    </message>
    <message>
        <source>the detector&apos;s resolution: %1 nm</source>
        <translation>résolution du détecteur : %1 nm</translation>
    </message>
    <message>
        <source>1/n₁² − 1/n₂²</source>
        <translation>1/n₁² − 1/n₂²</translation>
    </message>
    <message>
        <source>1/λ in µm⁻¹</source>
        <translation>1/λ en µm⁻¹</translation>
    </message>
    <message numerus="yes">
        <source>from %n line(s): R = %2 ± %3 m⁻¹</source>
        <translation>
            <numerusform>d’après %n raie : R = %2 ± %3 m⁻¹</numerusform>
            <numerusform>d’après %n raies : R = %2 ± %3 m⁻¹</numerusform>
        </translation>
    </message>
    <message>
        <source>the model&apos;s R for this gas, R∞·μ/mₑ: %1 m⁻¹</source>
        <translation>le R du modèle pour ce gaz, R∞·μ/mₑ : %1 m⁻¹</translation>
    </message>
    <message>
        <source>air makes the wavelengths shorter by about 0.03 %, so R comes out that much too high</source>
        <translation>l’air raccourcit les longueurs d’onde d’environ 0,03 % : R en ressort d’autant trop élevé</translation>
    </message>
    <message>
        <source>count the lines of two jumps or more to test the straight line</source>
        <translation>comptez les raies d’au moins deux sauts pour éprouver la droite</translation>
    </message>
</context>
</TS>
