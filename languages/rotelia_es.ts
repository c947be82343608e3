<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="es">
<context>
    <name>accessibility</name>
    <message numerus="yes">
        <source>con %n filas</source>
        <extracomment>A table&apos;s size, said after its name and kind: &quot;con 21 filas 5 columnas&quot;</extracomment>
        <translation>
            <numerusform>con %n fila</numerusform>
            <numerusform>con %n filas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n columnas</source>
        <translation>
            <numerusform>%n columna</numerusform>
            <numerusform>%n columnas</numerusform>
        </translation>
    </message>
</context>
</TS>
