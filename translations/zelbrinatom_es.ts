<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>zelbrin::TForm1</name>
    <message>
        <source>Quantum Number =</source>
        <translation>Número cuántico =</translation>
    </message>
    <message>
        <source>Animate</source>
        <translation>Animar</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Paso</translation>
    </message>
    <message>
        <source>Quantum number</source>
        <translation>Número cuántico</translation>
    </message>
    <message>
        <source>Animation period in milliseconds</source>
        <translation>Periodo de animación en milisegundos</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Copiar imagen</translation>
    </message>
    <message>
        <source>Enter or Space copies the picture to the clipboard.</source>
        <translation>Intro o Espacio copia la imagen al portapapeles.</translation>
    </message>
    <message>
        <source>When on, the wave moves on its own; when off, Step moves it.</source>
        <translation>Activado, la onda se mueve sola; desactivado, Paso la mueve.</translation>
    </message>
    <message>
        <source>Moves the wave one step; any typed character does the same.</source>
        <translation>Mueve la onda un paso; cualquier carácter tecleado hace lo mismo.</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>animating</source>
        <translation>en movimiento</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>detenida</translation>
    </message>
    <message numerus="yes">
        <source>Standing wave, quantum number %1: %n wavelength(s) and %2 nodes round the orbit, %3.</source>
        <translation>
            <numerusform>Onda estacionaria, número cuántico %1: %n longitud de onda y %2 nodos en la órbita, %3.</numerusform>
            <numerusform>Onda estacionaria, número cuántico %1: %n longitudes de onda y %2 nodos en la órbita, %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <translation>&amp;Fondo</translation>
    </message>
    <message>
        <source>Wavefunction</source>
        <translation>Función de onda</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Zelbrin Atom</source>
        <translation>Átomo de Zelbrin</translation>
    </message>
    <message>
        <source>The Zelbrin Atom</source>
        <translation>El átomo de Zelbrin</translation>
    </message>
    <message>
        <source>The Zelbrin Atom, 2026, by the Zelbrin Atom project team.</source>
        <translation>El átomo de Zelbrin, 2026, por el equipo del proyecto Zelbrin Atom.</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Animation period</source>
        <translation>Periodo de animación</translation>
    </message>
    <message>
        <source>Escape, P or the context-menu key hides it.</source>
        <translation>Esc, P o la tecla de menú contextual lo oculta.</translation>
    </message>
    <message>
        <source>stopped, %1 of %2 steps into the period</source>
        <translation>detenida, %1 de %2 pasos en el periodo</translation>
    </message>
    <message numerus="yes">
        <source>Standing wave, n = %1: %n wavelength(s), %2 nodes, %3.</source>
        <translation>
            <numerusform>Onda estacionaria, n = %1: %n longitud de onda, %2 nodos, %3.</numerusform>
            <numerusform>Onda estacionaria, n = %1: %n longitudes de onda, %2 nodos, %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>P or the context-menu key shows or hides the animation period.</source>
        <translation>P o la tecla de menú contextual muestra u oculta el periodo de animación.</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Color del fondo</translation>
    </message>
    <message>
        <source>Wavefunction colour</source>
        <translation>Color de la función de onda</translation>
    </message>
    <message>
        <source>Circle colour</source>
        <translation>Color del círculo</translation>
    </message>
</context>
<context>
    <name>zelbrin::platform::TApplication</name>
    <message>
        <source>Not enough timers available</source>
        <translation>No hay suficientes temporizadores disponibles</translation>
    </message>
    <message>
        <source>Out of system resources</source>
        <translation>Recursos del sistema insuficientes</translation>
    </message>
    <message>
        <source>Canvas does not allow drawing</source>
        <translation>El lienzo no permite dibujar</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
</context>
<context>
    <name>zelbrin::platform::TColorChooser</name>
    <message>
        <source>Colour</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>&amp;Basic colours:</source>
        <translation>Colores &amp;básicos:</translation>
    </message>
    <message>
        <source>&amp;Custom colours:</source>
        <translation>Colores &amp;personalizados:</translation>
    </message>
    <message>
        <source>&amp;Define Custom Colours &gt;&gt;</source>
        <translation>&amp;Definir colores &gt;&gt;</translation>
    </message>
    <message>
        <source>Basic colours</source>
        <translation>Colores básicos</translation>
    </message>
    <message>
        <source>Custom colours</source>
        <translation>Colores personalizados</translation>
    </message>
    <message>
        <source>empty slot</source>
        <translation>casilla vacía</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A colour swatch for a screen reader: its plain name, then its hex value.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>light red</source>
        <translation>rojo claro</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>amarillo claro</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>verde claro</translation>
    </message>
    <message>
        <source>spring green</source>
        <translation>verde primavera</translation>
    </message>
    <message>
        <source>light cyan</source>
        <translation>cian claro</translation>
    </message>
    <message>
        <source>sky blue</source>
        <translation>azul cielo</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>rosa</translation>
    </message>
    <message>
        <source>light magenta</source>
        <translation>magenta claro</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rojo</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarillo</translation>
    </message>
    <message>
        <source>lime green</source>
        <translation>verde lima</translation>
    </message>
    <message>
        <source>bright green</source>
        <translation>verde intenso</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>cian</translation>
    </message>
    <message>
        <source>ocean blue</source>
        <translation>azul océano</translation>
    </message>
    <message>
        <source>greyish blue</source>
        <translation>azul grisáceo</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>brownish red</source>
        <translation>rojo pardo</translation>
    </message>
    <message>
        <source>light orange</source>
        <translation>naranja claro</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>verde azulado</translation>
    </message>
    <message>
        <source>dark sky blue</source>
        <translation>azul cielo oscuro</translation>
    </message>
    <message>
        <source>lavender blue</source>
        <translation>azul lavanda</translation>
    </message>
    <message>
        <source>wine red</source>
        <translation>burdeos</translation>
    </message>
    <message>
        <source>deep pink</source>
        <translation>rosa intenso</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>rojo oscuro</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>naranja</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>verde oscuro</translation>
    </message>
    <message>
        <source>sea green</source>
        <translation>verde mar</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>deep blue</source>
        <translation>azul profundo</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>púrpura</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>violeta</translation>
    </message>
    <message>
        <source>very dark red</source>
        <translation>rojo muy oscuro</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>marrón</translation>
    </message>
    <message>
        <source>very dark green</source>
        <translation>verde muy oscuro</translation>
    </message>
    <message>
        <source>dark teal</source>
        <translation>verde azulado oscuro</translation>
    </message>
    <message>
        <source>navy blue</source>
        <translation>azul marino</translation>
    </message>
    <message>
        <source>very dark blue</source>
        <translation>azul muy oscuro</translation>
    </message>
    <message>
        <source>very dark purple</source>
        <translation>púrpura muy oscuro</translation>
    </message>
    <message>
        <source>indigo</source>
        <translation>índigo</translation>
    </message>
    <message>
        <source>black</source>
        <translation>negro</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>oliva</translation>
    </message>
    <message>
        <source>greyish olive</source>
        <translation>oliva grisáceo</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>greyish teal</source>
        <translation>verde azulado grisáceo</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>gris claro</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanco</translation>
    </message>
</context>
<context>
    <name>zelbrinatom</name>
    <message>
        <source>Usage: zelbrinatom [--help | --version]
Opens The Zelbrin Atom: the electron of an atom as a standing wave round its orbit.
The window takes no arguments; zelbrin-render draws the picture without a display.
</source>
        <translation>Uso: zelbrinatom [--help | --version]
Abre The Zelbrin Atom: el electrón de un átomo como onda estacionaria en su órbita.
La ventana no admite argumentos; zelbrin-render dibuja la imagen sin pantalla.
</translation>
    </message>
    <message>
        <source>no graphical display (DISPLAY is not set); zelbrin-render draws the picture without one</source>
        <translation>no hay pantalla gráfica (DISPLAY no está definida); zelbrin-render dibuja la imagen sin ella</translation>
    </message>
    <message>
        <source>the graphical display cannot be used (see DISPLAY and QT_QPA_PLATFORM); zelbrin-render draws the picture without one</source>
        <translation>no se puede usar la pantalla gráfica (vea DISPLAY y QT_QPA_PLATFORM); zelbrin-render dibuja la imagen sin ella</translation>
    </message>
    <message>
        <source>out of memory: a thread cannot be created</source>
        <translation>memoria insuficiente: no se puede crear un hilo</translation>
    </message>
    <message>
        <source>QT_SCALE_FACTOR must be a number from 0.5 to 4</source>
        <translation>QT_SCALE_FACTOR debe ser un número de 0.5 a 4</translation>
    </message>
    <message>
        <source>QT_SCALE_FACTOR below 1 is taken as 1: the window cannot be drawn smaller than 100 %</source>
        <translation>QT_SCALE_FACTOR menor que 1 se toma como 1: la ventana no se puede dibujar a menos del 100 %</translation>
    </message>
    <message>
        <source>the display&apos;s colour depth is not supported: the window needs 15 bits per pixel or more</source>
        <translation>la profundidad de color de la pantalla no es compatible: la ventana necesita 15 bits por píxel o más</translation>
    </message>
</context>
</TS>
