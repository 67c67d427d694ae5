<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>zelbrin::TForm1</name>
    <message numerus="yes">
        <source>Standing wave, quantum number %1: %n wavelength(s) and %2 nodes round the orbit, %3.</source>
        <translation>
            <numerusform>Standing wave, quantum number %1: %n wavelength and %2 nodes round the orbit, %3.</numerusform>
            <numerusform>Standing wave, quantum number %1: %n wavelengths and %2 nodes round the orbit, %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Standing wave, n = %1: %n wavelength(s), %2 nodes, %3.</source>
        <translation>
            <numerusform>Standing wave, n = %1: %n wavelength, %2 nodes, %3.</numerusform>
            <numerusform>Standing wave, n = %1: %n wavelengths, %2 nodes, %3.</numerusform>
        </translation>
    </message>
</context>
</TS>
