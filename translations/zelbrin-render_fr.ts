<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>zelbrin-render</name>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>impossible d’écrire sur la sortie standard : %1</translation>
    </message>
    <message>
        <source>%1 (try &apos;zelbrin-render --help&apos;)</source>
        <translation>%1 (voir &apos;zelbrin-render --help&apos;)</translation>
    </message>
    <message>
        <source>Usage: zelbrin-render COMMAND [OPTIONS]
Draws the standing electron wave of The Zelbrin Atom without a display.

Commands:
  points              print the 121 wave points as CSV lines i,x,y
  png -o FILE         write the picture as a PNG image
  gif -o FILE         write one period (20 steps from phase 0) as a looping GIF
  strip -o FILE --frames K
                      write K equally spaced phases of one period side by side
                      as one PNG image

Options:
  --quantum N         quantum number from 0.5 to %1, like 4 or 2.5 (default 4);
                      only whole numbers close the wave
  --steps S           points, png, explore, unrolled, waves: animation steps
                      from phase 0, 0 to %2 (default 0)
  --size WxH          picture (or strip frame) size in pixels, 1 to %3 a side
                      (default 294x281)
  --background COLOUR picture background (default #000000)
  --wave COLOUR       wave colour where it lies on the background
                      (default #FF0000)
  --circle COLOUR     orbit circle colour (default #FFFF00)
  --period MS         gif: time each frame shows, %4 to %5 in steps of %6
                      (default %7)
  --frames K          strip: number of frames, %8 to %9
  -o, --output FILE   where a picture command writes
  --help              show this help and exit
  --version           show the version and exit

A COLOUR is #RRGGBB in hex digits (like #FF8000) or a name like white or navy.
A value may also follow its option after &apos;=&apos; (like --size=400x300).
After -- no argument is an option.
</source>
        <translation>Usage : zelbrin-render COMMANDE [OPTIONS]
Dessine l’onde stationnaire de l’électron de « L’atome de Zelbrin » sans écran.

Commandes :
  points              affiche les 121 points de l’onde en lignes CSV i,x,y
  png -o FICHIER      écrit l’image en PNG
  gif -o FICHIER      écrit une période (20 pas depuis la phase 0)
                      en GIF bouclé
  strip -o FICHIER --frames K
                      écrit K phases régulières d’une période côte à côte
                      dans une seule image PNG

Options :
  --quantum N         nombre quantique de 0.5 à %1, comme 4 ou 2.5 (défaut 4) ;
                      seuls les entiers referment l’onde
  --steps S           points, png, explore, unrolled, waves: pas d’animation
                      depuis la phase 0, 0 à %2 (défaut 0)
  --size LxH          taille de l’image (ou d’une vue de la bande) en pixels,
                      1 à %3 par côté (défaut 294x281)
  --background COULEUR
                      fond de l’image (défaut #000000)
  --wave COULEUR      couleur de l’onde sur le fond (défaut #FF0000)
  --circle COULEUR    couleur du cercle de l’orbite (défaut #FFFF00)
  --period MS         gif : durée de chaque vue, %4 à %5 par pas de %6
                      (défaut %7)
  --frames K          strip : nombre de vues, %8 à %9
  -o, --output FICHIER
                      où écrit une commande d’image
  --help              affiche cette aide et quitte
  --version           affiche la version et quitte

Une COULEUR s’écrit #RRGGBB en hexadécimal (comme #FF8000) ou par un nom
comme white ou navy.
Une valeur peut aussi suivre son option après &apos;=&apos; (comme --size=400x300).
Après --, aucun argument n’est une option.
</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <translation>l’option %1 demande une valeur</translation>
    </message>
    <message>
        <source>--quantum must be a decimal number from 0.5 to %4 (like 4 or 2.5), not %1</source>
        <translation>--quantum doit être un nombre décimal de 0.5 à %4 (comme 4 ou 2.5), pas %1</translation>
    </message>
    <message>
        <source>--steps must be a whole number from 0 to %4, not %1</source>
        <translation>--steps doit être un entier de 0 à %4, pas %1</translation>
    </message>
    <message>
        <source>--size must be WxH with each side from 1 to %4, not %1</source>
        <translation>--size doit être LxH avec chaque côté de 1 à %4, pas %1</translation>
    </message>
    <message>
        <source>%2 must be a colour #RRGGBB of hex digits (like #FF0000) or a colour name (like white), not %1</source>
        <translation>%2 doit être une couleur #RRGGBB en chiffres hexadécimaux (comme #FF0000) ou un nom de couleur (comme white), pas %1</translation>
    </message>
    <message>
        <source>--period must be %4 to %5 milliseconds in steps of %6, not %1</source>
        <translation>--period doit valoir %4 à %5 millisecondes par pas de %6, pas %1</translation>
    </message>
    <message>
        <source>--frames must be a whole number from %4 to %5, not %1</source>
        <translation>--frames doit être un entier de %4 à %5, pas %1</translation>
    </message>
    <message>
        <source>option %3 needs a file name</source>
        <translation>l’option %3 demande un nom de fichier</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>argument inattendu %1</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>commande inconnue %1</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>aucune commande donnée</translation>
    </message>
    <message>
        <source>%1 needs an output file: -o FILE</source>
        <translation>%1 demande un fichier de sortie : -o FICHIER</translation>
    </message>
    <message>
        <source>points writes to standard output and takes no -o</source>
        <translation>points écrit sur la sortie standard et ne prend pas -o</translation>
    </message>
    <message>
        <source>strip needs --frames K, a whole number from %2 to %3</source>
        <translation>strip demande --frames K, un entier de %2 à %3</translation>
    </message>
    <message>
        <source>--size width must be from 1 to %1 for a strip of %2 frames (at most %3 pixels in all), not %4</source>
        <translation>la largeur de --size doit aller de 1 à %1 pour une bande de %2 vues (au plus %3 pixels en tout), pas %4</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d’écrire %1 : %2</translation>
    </message>
    <message>
        <source>not a regular file, a character device or a FIFO</source>
        <translation>ni un fichier ordinaire, ni un périphérique caractère, ni une FIFO</translation>
    </message>
    <message>
        <source>changed while being opened</source>
        <translation>modifié pendant l’ouverture</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>mémoire insuffisante</translation>
    </message>
    <message>
        <source>%1 does not apply to %2</source>
        <translation>%1 ne s’applique pas à %2</translation>
    </message>
    <message>
        <source>--view must be ring, unrolled or waves, not %1</source>
        <translation>--view doit valoir ring, unrolled ou waves, pas %1</translation>
    </message>
    <message>
        <source>--seconds must be a decimal number from 0.1 to 60, not %1</source>
        <translation>--seconds doit être un nombre décimal de 0.1 à 60, pas %1</translation>
    </message>
    <message>
        <source>option %1 takes no value</source>
        <translation>l’option %1 ne prend pas de valeur</translation>
    </message>
    <message>
        <source>cannot write %1: %2 (a link in a shared sticky directory, owned by another user)</source>
        <translation>impossible d’écrire %1 : %2 (un lien dans un répertoire partagé à sticky bit, appartenant à un autre utilisateur)</translation>
    </message>
    <message>
        <source>a socket, which takes no picture; use -o - to write to standard output</source>
        <translation>un socket, qui ne reçoit pas d’image ; -o - écrit sur la sortie standard</translation>
    </message>
    <message>
        <source>an open file of another process, which is not written into</source>
        <translation>un fichier ouvert par un autre processus, dans lequel rien n’est écrit</translation>
    </message>
    <message>
        <source>%1 written, but the directory could not be synced: %2</source>
        <translation>%1 a été écrit, mais le répertoire n’a pas pu être synchronisé : %2</translation>
    </message>
    <message>
        <source>not enough memory for a %1×%2 picture</source>
        <translation>mémoire insuffisante pour une image de %1×%2</translation>
    </message>
    <message>
        <source>step %1 of %2 (%3%)</source>
        <translation>pas %1 sur %2 (%3 %)</translation>
    </message>
    <message>
        <source>option %1 may be given only once</source>
        <translation>l’option %1 ne peut être donnée qu’une fois</translation>
    </message>
    <message>
        <source>an animation needs at least one frame</source>
        <translation>une animation demande au moins une vue</translation>
    </message>
    <message>
        <source>the frames differ in size</source>
        <translation>les vues n’ont pas toutes la même taille</translation>
    </message>
    <message>
        <source>the frames hold more than 256 colours, too many for one GIF palette</source>
        <translation>les vues comptent plus de 256 couleurs, trop pour une seule palette GIF</translation>
    </message>
    <message>
        <source>the frames changed between two passes</source>
        <translation>les vues ont changé entre deux passes</translation>
    </message>
    <message>
        <source>give the atom by --gas or by --z, not both</source>
        <translation>donnez l’atome par --gas ou par --z, pas les deux</translation>
    </message>
    <message>
        <source>--lower applies to --mode absorption only</source>
        <translation>--lower ne s’applique qu’à --mode absorption</translation>
    </message>
    <message>
        <source>--paper must be a4 or letter, not %1</source>
        <translation>--paper doit valoir a4 ou letter, pas %1</translation>
    </message>
    <message>
        <source>not enough memory for the tone</source>
        <translation>mémoire insuffisante pour le son</translation>
    </message>
    <message>
        <source>not enough memory for the text</source>
        <translation>mémoire insuffisante pour le texte</translation>
    </message>
    <message>
        <source>not enough memory for the worksheet</source>
        <translation>mémoire insuffisante pour la fiche d’exercices</translation>
    </message>
    <message>
        <source>no installed font has your language&apos;s letters, so the words are missing from the picture</source>
        <translation>aucune police installée n’a les lettres de votre langue : les mots manquent dans l’image</translation>
    </message>
    <message>
        <source>cannot write %1: the directory %2 takes no new file: %3</source>
        <translation>impossible d’écrire %1 : le dossier %2 n’accepte aucun nouveau fichier : %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>%2 must be a decimal number from %3 to %4, not %1</source>
        <translation>%2 doit être un nombre décimal de %3 à %4, pas %1</translation>
    </message>
    <message>
        <source>%2 must be a whole number from %3 to %4, not %1</source>
        <translation>%2 doit être un nombre entier de %3 à %4, pas %1</translation>
    </message>
    <message>
        <source>%2 must list %3, each at most once, with commas (like %4), not %1</source>
        <translation>%2 doit énumérer %3, chacun au plus une fois, séparés par des virgules (comme %4), pas %1</translation>
    </message>
    <message>
        <source>%2 must be %3, not %1</source>
        <translation>%2 doit être %3, pas %1</translation>
    </message>
    <message>
        <source>%1 applies to %2 only</source>
        <translation>%1 ne s’applique qu’à %2</translation>
    </message>
    <message>
        <source>%1 applies to %3 only; %2 always starts at phase 0</source>
        <translation>%1 ne s’applique qu’à %3 ; %2 commence toujours à la phase 0</translation>
    </message>
    <message>
        <source>--lesson must be %4, not %1</source>
        <translation>--lesson doit être %4, pas %1</translation>
    </message>
    <message>
        <source>%1 needs --lesson: %2</source>
        <translation>%1 a besoin de --lesson : %2</translation>
    </message>
    <message>
        <source>%1 does not apply to %2, which takes only %3</source>
        <translation>%1 ne s’applique pas à %2, qui ne prend que %3</translation>
    </message>
    <message>
        <source>%1, %2 to %3</source>
        <translation>%1, de %2 à %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1 (default %2)</source>
        <translation>%1 (défaut %2)</translation>
    </message>
    <message>
        <source>  explore -o FILE     write the explorer&apos;s ring as a PNG image: the wave from
                      the cut once round, the bar where it fails to join,
                      the orbit dashed unless n is whole
  unrolled -o FILE    write the orbit cut and laid straight as a PNG image,
                      with its wavelengths, nodes and both ends
  points --view unrolled
                      print the unrolled wave as CSV lines i,s,offset
  listen -o FILE      write one lap of the wave as a tone of 110 laps a second,
                      a 16-bit mono WAV at 44100 Hz
</source>
        <translation>  explore -o FICHIER  écrit l’anneau de l’explorateur en PNG : l’onde depuis
                      la coupure sur un tour, la barre là où elle ne se
                      referme pas, l’orbite en pointillés sauf si n est entier
  unrolled -o FICHIER écrit l’orbite coupée et mise à plat en PNG,
                      avec ses longueurs d’onde, ses nœuds et ses deux bouts
  points --view unrolled
                      affiche l’onde déroulée en lignes CSV i,s,offset
  listen -o FICHIER   écrit un tour de l’onde comme un son de 110 tours par
                      seconde, en WAV mono 16 bits à 44100 Hz
</translation>
    </message>
    <message>
        <source>  --view VIEW         points: ring (default) or unrolled
  --seconds S         listen: length, 0.1 to 60 (default 2)
</source>
        <translation>  --view VUE          points : ring (défaut) ou unrolled
  --seconds S         listen : durée, 0.1 à 60 (défaut 2)
</translation>
    </message>
    <message>
        <source>  ladder -o FILE      the energy levels 1 to 10 of --z on a true scale, the
                      crowded top magnified; with --from and --to, a jump
                      and its light: photon energy, wavelength, series, colour
  scale -o FILE       the orbits 1 to n at their true relative size, with a
                      scale bar in nm and n wavelengths round orbit n
</source>
        <translation>  ladder -o FICHIER   les niveaux d’énergie 1 à 10 de --z à l’échelle, le haut
                      serré agrandi ; avec --from et --to, un saut et sa
                      lumière : énergie du photon, longueur d’onde, série,
                      couleur
  scale -o FICHIER    les orbites 1 à n à leur vraie taille relative, avec une
                      barre d’échelle en nm et n longueurs d’onde autour de
                      l’orbite n
</translation>
    </message>
    <message>
        <source>  --size WxH          ladder: default 800x500; scale: default 400x400
</source>
        <translation>  --size WxH          ladder : défaut 800x500 ; scale : défaut 400x400
</translation>
    </message>
    <message>
        <source>  waves -o FILE       write the standing wave as two waves running round the
                      orbit, each half its height, and their sum, as a PNG
                      image, with its nodes, a marker and the marker&apos;s height
                      over one period
  points --view waves print both waves and their sum at every degree as CSV
                      lines i,angle_deg,clockwise,anticlockwise,sum,mean_square
</source>
        <translation>  waves -o FICHIER    écrit l’onde stationnaire comme deux ondes qui tournent
                      sur l’orbite, chacune de demi-hauteur, et leur somme, en
                      image PNG, avec ses nœuds, un repère et la hauteur du
                      repère sur une période
  points --view waves affiche les deux ondes et leur somme à chaque degré en
                      lignes CSV i,angle_deg,clockwise,anticlockwise,sum,
                      mean_square
</translation>
    </message>
    <message>
        <source>  --size WxH          waves: default 640x640
</source>
        <translation>  --size LxH          waves : 640x640 par défaut
</translation>
    </message>
    <message>
        <source>  spectrum -o FILE    write the light of a gas as a strip linear in wavelength,
                      every line between levels 1 to 10 with the nucleus&apos;s
                      recoil, the visible band in its colours
  transitions --gas G the jumps of a gas given by name, its series named
</source>
        <translation>  spectrum -o FICHIER écrit la lumière d’un gaz en bande linéaire en
                      longueur d’onde : chaque raie entre les niveaux 1 à 10
                      avec le recul du noyau, la bande visible dans ses
                      couleurs
  transitions --gas G les sauts d’un gaz donné par son nom, ses séries nommées
</translation>
    </message>
    <message>
        <source>  --size WxH          spectrum: default 900x300
</source>
        <translation>  --size LxH          spectrum : 900x300 par défaut
</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1 :</translation>
    </message>
    <message>
        <source>The atom&apos;s numbers, as CSV on standard output (10 significant digits):
  numbers [--z Z]     levels n = 1 to 10: radius, speed, wavelength,
                      angular momentum and energy
  transitions [--z Z] every jump between two of the levels: photon energy,
                      wavelength in vacuum and in air, series, visible or not
</source>
        <translation>Les nombres de l’atome, en CSV sur la sortie standard
(10 chiffres significatifs) :
  numbers [--z Z]     niveaux n = 1 à 10 : rayon, vitesse, longueur d’onde,
                      moment cinétique et énergie
  transitions [--z Z] chaque saut entre deux des niveaux : énergie du photon,
                      longueur d’onde dans le vide et dans l’air, série,
                      visible ou non
</translation>
    </message>
    <message>
        <source>
For the teacher:
  worksheet -o FILE --lesson LESSON
                      write a lesson&apos;s worksheet as a PDF in your language:
                      its pictures as vectors, its questions to predict and
                      check, with room to write

  --lesson LESSON     worksheet: %1
  --answers           worksheet: the worked answers in place of the room
  --paper PAPER       worksheet: a4 (the default) or letter
</source>
        <translation>
Pour l’enseignant :
  worksheet -o FICHIER --lesson LEÇON
                      écrit la fiche d’une leçon en PDF dans votre langue :
                      ses images en vectoriel, ses questions à prédire puis
                      vérifier, avec de la place pour écrire

  --lesson LEÇON      worksheet : %1
  --answers           worksheet : les réponses détaillées au lieu de l’espace
  --paper PAPIER      worksheet : a4 (par défaut) ou letter
</translation>
    </message>
    <message>
        <source>
For a class:
  --projector         explore, unrolled, ladder, scale: lines twice as thick,
                      texts half as large again, and unless colours are
                      given a white background, black wave, dark blue orbit
</source>
        <translation>
Pour la classe :
  --projector         explore, unrolled, ladder, scale : traits deux fois plus
                      épais, textes une fois et demie plus grands et, sauf
                      couleurs données, fond blanc, onde noire, orbite bleu
                      foncé
</translation>
    </message>
    <message>
        <source>no installed font has your language&apos;s letters, so the words are missing from the worksheet</source>
        <translation>aucune police installée n’a les lettres de votre langue : les mots manquent dans la fiche d’exercices</translation>
    </message>
</context>
</TS>
