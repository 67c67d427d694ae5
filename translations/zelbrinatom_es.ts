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
</context>
<context>
    <name>zelbrinatom</name>
    <message>
        <source>Usage: zelbrinatom [--help | --version]
Opens The Zelbrin Atom: the electron of an atom as a standing wave round its orbit.
The window takes no arguments; zelbrin-render draws the picture without a display.
</source>
        <translation>Uso: zelbrinatom [--help | --version]
Abre «El átomo de Zelbrin»: el electrón de un átomo como onda estacionaria en su órbita.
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
</context>
</TS>
