<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca" sourcelanguage="es">
<context>
    <name>ApplicationFlow</name>
    <message>
        <source>Rotelia</source>
        <translation>Rotelia</translation>
    </message>
    <message>
        <source>Enlace de la lección copiado</source>
        <translation>Enllaç de la lliçó copiat</translation>
    </message>
    <message>
        <source>Lección copiada</source>
        <translation>Lliçó copiada</translation>
    </message>
</context>
<context>
    <name>DataTableModel</name>
    <message>
        <source>Tiempo</source>
        <extracomment>a column&apos;s header in the data window&apos;s table; each line break starts a line</extracomment>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Ángulo 1
(°)</source>
        <translation>Angle 1
(°)</translation>
    </message>
    <message>
        <source>Ángulo 2
(°)</source>
        <translation>Angle 2
(°)</translation>
    </message>
    <message>
        <source>Velocidad
angular 1
(°/u.t.)</source>
        <extracomment>u.t. is the time unit (unidad de tiempo), as the teachers&apos; guide writes it</extracomment>
        <translation>Velocitat
angular 1
(°/u.t.)</translation>
    </message>
    <message>
        <source>Velocidad
angular 2
(°/u.t.)</source>
        <translation>Velocitat
angular 2
(°/u.t.)</translation>
    </message>
</context>
<context>
    <name>DataWindow</name>
    <message>
        <source>Todavía no hay datos. Pulse «Iniciar Movimiento» en la ventana de simulación: la tabla y los gráficos seguirán la corrida.</source>
        <extracomment>«Iniciar Movimiento» is the simulation window&apos;s button, as that window names it</extracomment>
        <translation>Encara no hi ha dades. Premeu «Iniciar Moviment» a la finestra de simulació: la taula i els gràfics seguiran l&apos;execució.</translation>
    </message>
    <message>
        <source>Datos de la corrida</source>
        <extracomment>the window&apos;s title</extracomment>
        <translation>Dades de l&apos;execució</translation>
    </message>
    <message>
        <source>Tabla y gráficos del ángulo y la velocidad angular de los dos cuerpos</source>
        <extracomment>what a screen reader says the window is</extracomment>
        <translation>Taula i gràfics de l&apos;angle i la velocitat angular dels dos cossos</translation>
    </message>
    <message>
        <source>Tabla de la corrida</source>
        <translation>Taula de l&apos;execució</translation>
    </message>
    <message>
        <source>Gráfico del ángulo</source>
        <translation>Gràfic de l&apos;angle</translation>
    </message>
    <message>
        <source>Tiempo</source>
        <extracomment>the graphs&apos; horizontal axis</extracomment>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Ángulo (°)</source>
        <translation>Angle (°)</translation>
    </message>
    <message>
        <source>Gráfico de la velocidad angular</source>
        <translation>Gràfic de la velocitat angular</translation>
    </message>
    <message>
        <source>Cuerpo 1</source>
        <translation>Cos 1</translation>
    </message>
    <message>
        <source>Cuerpo 2</source>
        <translation>Cos 2</translation>
    </message>
    <message>
        <source>Cursor de tiempo:</source>
        <translation>Cursor de temps:</translation>
    </message>
    <message>
        <source>Cursor de tiempo</source>
        <extracomment>the slider&apos;s name for a screen reader, without the colon</extracomment>
        <translation>Cursor de temps</translation>
    </message>
    <message>
        <source>Guardar datos...</source>
        <translation>Desa les dades...</translation>
    </message>
    <message>
        <source>Guardar gráficos...</source>
        <translation>Desa els gràfics...</translation>
    </message>
    <message>
        <source>La corrida está en marcha.</source>
        <translation>L&apos;execució està en marxa.</translation>
    </message>
    <message>
        <source>La última corrida. Mueva el cursor de tiempo para leer los valores en cada momento.</source>
        <translation>L&apos;última execució. Moveu el cursor de temps per llegir els valors a cada moment.</translation>
    </message>
    <message>
        <source>Los dos cuerpos terminan igual.</source>
        <translation>Els dos cossos acaben igual.</translation>
    </message>
    <message>
        <source>Crece más rápido el cuerpo 1.</source>
        <translation>Creix més de pressa el cos 1.</translation>
    </message>
    <message>
        <source>Crece más rápido el cuerpo 2.</source>
        <translation>Creix més de pressa el cos 2.</translation>
    </message>
    <message>
        <source>Guardar datos</source>
        <extracomment>the file dialog&apos;s title; then the file name it offers</extracomment>
        <translation>Desa les dades</translation>
    </message>
    <message>
        <source>corrida.csv</source>
        <translation>execució.csv</translation>
    </message>
    <message>
        <source>Valores separados por comas (*.csv)</source>
        <translation>Valors separats per comes (*.csv)</translation>
    </message>
    <message>
        <source>No se guardaron los datos en «%1». %2</source>
        <extracomment>%1: the file&apos;s path; %2: why it could not be saved, a sentence</extracomment>
        <translation>No s&apos;han desat les dades a «%1». %2</translation>
    </message>
    <message>
        <source>Guardar gráficos</source>
        <extracomment>the file dialog&apos;s title; then the file name it offers</extracomment>
        <translation>Desa els gràfics</translation>
    </message>
    <message>
        <source>gráficos.png</source>
        <translation>gràfics.png</translation>
    </message>
    <message>
        <source>Imagen PNG (*.png)</source>
        <translation>Imatge PNG (*.png)</translation>
    </message>
    <message>
        <source>No se guardaron los gráficos en «%1». %2</source>
        <extracomment>%1: the file&apos;s path; %2: why it could not be saved, a sentence</extracomment>
        <translation>No s&apos;han desat els gràfics a «%1». %2</translation>
    </message>
    <message>
        <source>Velocidad angular (°/u.t.)</source>
        <extracomment>u.t. is the time unit (unidad de tiempo), as the teachers&apos; guide writes it</extracomment>
        <translation>Velocitat angular (°/u.t.)</translation>
    </message>
    <message>
        <source>Aceleración angular 1: %1 °/u.t.²; aceleración angular 2: %2 °/u.t.².</source>
        <extracomment>%1 and %2: each body&apos;s angular acceleration, as numbers; u.t. is the time unit (unidad de tiempo), as the teachers&apos; guide writes it</extracomment>
        <translation>Acceleració angular 1: %1 °/u.t.²; acceleració angular 2: %2 °/u.t.².</translation>
    </message>
    <message>
        <source>t = %1: ángulo 1 = %2°, velocidad angular 1 = %3 °/u.t.; ángulo 2 = %4°, velocidad angular 2 = %5 °/u.t.</source>
        <extracomment>%1: the time; %2 and %4: each body&apos;s angle; %3 and %5: each body&apos;s angular velocity; u.t. is the time unit (unidad de tiempo)</extracomment>
        <translation>t = %1: angle 1 = %2°, velocitat angular 1 = %3 °/u.t.; angle 2 = %4°, velocitat angular 2 = %5 °/u.t.</translation>
    </message>
    <message>
        <source>Ángulo 1 en grados</source>
        <extracomment>A column&apos;s header as a screen reader says it</extracomment>
        <translation>Angle 1 en graus</translation>
    </message>
    <message>
        <source>Velocidad angular 1 en grados por unidad de tiempo</source>
        <translation>Velocitat angular 1 en graus per unitat de temps</translation>
    </message>
    <message>
        <source>Ángulo 2 en grados</source>
        <translation>Angle 2 en graus</translation>
    </message>
    <message>
        <source>Velocidad angular 2 en grados por unidad de tiempo</source>
        <translation>Velocitat angular 2 en graus per unitat de temps</translation>
    </message>
    <message>
        <source>tiempo %1</source>
        <extracomment>A cell of the table as a screen reader says it, with its column&apos;s name first
----------
The header of a row of the table as a screen reader says it: the row&apos;s time</extracomment>
        <translation>temps %1</translation>
    </message>
    <message>
        <source>ángulo 1 %1</source>
        <translation>angle 1 %1</translation>
    </message>
    <message>
        <source>velocidad 1 %1</source>
        <translation>velocitat 1 %1</translation>
    </message>
    <message>
        <source>ángulo 2 %1</source>
        <translation>angle 2 %1</translation>
    </message>
    <message>
        <source>velocidad 2 %1</source>
        <translation>velocitat 2 %1</translation>
    </message>
    <message>
        <source>Tiempo %1, ángulos %2 y %3 grados, velocidades %4 y %5</source>
        <extracomment>The time cursor&apos;s value as a screen reader says it: the time, the angles of bodies 1 and 2 in degrees, then their angular velocities</extracomment>
        <translation>Temps %1, angles %2 i %3 graus, velocitats %4 i %5</translation>
    </message>
    <message>
        <source>Aceleración angular 1 %1 y aceleración angular 2 %2, en grados por unidad de tiempo al cuadrado</source>
        <extracomment>The line with the bodies&apos; angular accelerations as a screen reader says it</extracomment>
        <translation>Acceleració angular 1 %1 i acceleració angular 2 %2, en graus per unitat de temps al quadrat</translation>
    </message>
    <message>
        <source>Ángulo de los dos cuerpos frente al tiempo, hasta el tiempo %1. Al final, cuerpo 1 %2 grados, cuerpo 2 %3 grados. %4</source>
        <extracomment>What a screen reader is told of the graph of the angles: %1 the last time, %2 and %3 the angles of bodies 1 and 2 there, %4 which body grows faster</extracomment>
        <translation>Angle dels dos cossos en funció del temps, fins al temps %1. Al final, cos 1 %2 graus, cos 2 %3 graus. %4</translation>
    </message>
    <message>
        <source>Velocidad angular de los dos cuerpos frente al tiempo, hasta el tiempo %1. Al final, cuerpo 1 %2, cuerpo 2 %3, en grados por unidad de tiempo. %4</source>
        <extracomment>What a screen reader is told of the graph of the angular velocities: %1 the last time, %2 and %3 the velocities of bodies 1 and 2 there, %4 which body grows faster</extracomment>
        <translation>Velocitat angular dels dos cossos en funció del temps, fins al temps %1. Al final, cos 1 %2, cos 2 %3, en graus per unitat de temps. %4</translation>
    </message>
    <message>
        <source>Todavía no hay datos. Pulse Iniciar Movimiento en la ventana de simulación, y la tabla y los gráficos seguirán la corrida.</source>
        <translation>Encara no hi ha dades. Premeu Iniciar Moviment a la finestra de simulació, i la taula i els gràfics seguiran l&apos;execució.</translation>
    </message>
    <message>
        <source>%1 %2.</source>
        <extracomment>What the data window tells a screen reader when it opens: its first line, then the bodies&apos; accelerations</extracomment>
        <translation>%1 %2.</translation>
    </message>
</context>
<context>
    <name>FileSaving</name>
    <message>
        <source>Ya existe un archivo llamado «%1» en «%2». ¿Quiere reemplazarlo?</source>
        <translation>Ja existeix un fitxer anomenat «%1» a «%2». El voleu substituir?</translation>
    </message>
    <message>
        <source>Reemplazar</source>
        <translation>Substitueix</translation>
    </message>
    <message>
        <source>No reemplazar</source>
        <translation>No substitueixis</translation>
    </message>
    <message>
        <source>El nombre del archivo es demasiado largo: escriba uno más corto.</source>
        <translation>El nom del fitxer és massa llarg: escriviu-ne un de més curt.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Proyecto Rotelia
Software libre para la física</source>
        <extracomment>the project&apos;s credit on the title window, two centred lines (457 x 113 pixels)</extracomment>
        <translation>Projecte Rotelia
Programari lliure per a la física</translation>
    </message>
    <message>
        <source>Equipo de Rotelia</source>
        <extracomment>the project&apos;s credit on the title window, one centred line (321 x 41 pixels)</extracomment>
        <translation>Equip de Rotelia</translation>
    </message>
    <message>
        <source>Logotipo</source>
        <extracomment>what a screen reader calls the school&apos;s logo</extracomment>
        <translation>Logotip</translation>
    </message>
    <message>
        <source>Salir</source>
        <extracomment>ends the program; a button of one line (193 x 57 pixels)</extracomment>
        <translation>Sortir</translation>
    </message>
    <message>
        <source>Continuar</source>
        <extracomment>goes on to the simulation window; a button of one line (193 x 57 pixels)</extracomment>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Rotelia</source>
        <extracomment>The program&apos;s title on the title window, as a screen reader says it</extracomment>
        <translation>Rotelia</translation>
    </message>
    <message>
        <source>Ventana de título. %1.</source>
        <extracomment>What a screen reader is told of the title window when it comes: %1 is its texts, the institution, the title and the author</extracomment>
        <translation>Finestra de títol. %1.</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Ventana de simulación</source>
        <extracomment>what a screen reader says the window is</extracomment>
        <translation>Finestra de simulació</translation>
    </message>
    <message>
        <source>Datos de la corrida</source>
        <extracomment>the entry that opens the window of the run&apos;s table and graphs</extracomment>
        <translation>Dades de l&apos;execució</translation>
    </message>
    <message>
        <source>Desplazamiento Angular Inicial 1</source>
        <extracomment>a caption of two centred lines, beside its slider (185 x 33 pixels at 100 %)</extracomment>
        <translation>Desplaçament Angular Inicial 1</translation>
    </message>
    <message>
        <source>Velocidad Angular Inicial 1</source>
        <extracomment>a caption beside its slider, one or two lines (177 x 25 pixels)</extracomment>
        <translation>Velocitat Angular Inicial 1</translation>
    </message>
    <message>
        <source>Aceleración Angular 1</source>
        <extracomment>a caption of one line beside its slider (177 x 17 pixels)</extracomment>
        <translation>Acceleració Angular 1</translation>
    </message>
    <message>
        <source>Desplazamiento Angular Inicial 2</source>
        <extracomment>a caption of two centred lines, beside its slider (177 x 33 pixels)</extracomment>
        <translation>Desplaçament Angular Inicial 2</translation>
    </message>
    <message>
        <source>Velocidad Angular Inicial 2</source>
        <extracomment>a caption of one line beside its slider (177 x 17 pixels)</extracomment>
        <translation>Velocitat Angular Inicial 2</translation>
    </message>
    <message>
        <source>Aceleración Angular 2</source>
        <extracomment>a caption of one line beside its slider (177 x 17 pixels)</extracomment>
        <translation>Acceleració Angular 2</translation>
    </message>
    <message>
        <source>Tiempo Final</source>
        <extracomment>the time the run ends at, a caption of one line (161 x 17 pixels)</extracomment>
        <translation>Temps Final</translation>
    </message>
    <message>
        <source>Tiempo de Simulación</source>
        <extracomment>the time the run has reached, a caption of one line (169 x 17 pixels)</extracomment>
        <translation>Temps de Simulació</translation>
    </message>
    <message>
        <source>Desplazamiento Angular Final 1</source>
        <extracomment>the angle a body has reached, a caption of one line (209 x 17 pixels)</extracomment>
        <translation>Desplaçament Angular Final 1</translation>
    </message>
    <message>
        <source>Desplazamiento Angular Final 2</source>
        <extracomment>the angle a body has reached, a caption of one line (209 x 17 pixels)</extracomment>
        <translation>Desplaçament Angular Final 2</translation>
    </message>
    <message>
        <source>Iniciar Movimiento</source>
        <extracomment>a button of one line (153 x 33 pixels)</extracomment>
        <translation>Iniciar Moviment</translation>
    </message>
    <message>
        <source>Detener Movimiento</source>
        <extracomment>a button of one line (153 x 33 pixels)</extracomment>
        <translation>Aturar Moviment</translation>
    </message>
    <message>
        <source>Regresar</source>
        <extracomment>goes back to the title window; a button of one line (121 x 33 pixels)</extracomment>
        <translation>Tornar</translation>
    </message>
    <message>
        <source>Pelota 1</source>
        <extracomment>what a screen reader calls the ball of body 1</extracomment>
        <translation>Pilota 1</translation>
    </message>
    <message>
        <source>Pelota 2</source>
        <extracomment>what a screen reader calls the ball of body 2</extracomment>
        <translation>Pilota 2</translation>
    </message>
    <message>
        <source>Tiempo %1</source>
        <extracomment>What a screen reader says of the run&apos;s time when the run ends; %1 is the time</extracomment>
        <translation>Temps %1</translation>
    </message>
    <message>
        <source>Ángulo 1, %1 grados</source>
        <extracomment>What a screen reader says of body 1&apos;s angle when the run ends; %1 is in degrees</extracomment>
        <translation>Angle 1, %1 graus</translation>
    </message>
    <message>
        <source>Ángulo 2, %1 grados</source>
        <extracomment>What a screen reader says of body 2&apos;s angle when the run ends; %1 is in degrees</extracomment>
        <translation>Angle 2, %1 graus</translation>
    </message>
    <message>
        <source>Copiar enlace de la lección</source>
        <translation>Copia l&apos;enllaç de la lliçó</translation>
    </message>
    <message>
        <source>Guardar lección...</source>
        <translation>Desa la lliçó...</translation>
    </message>
    <message>
        <source>Rotelia. %1</source>
        <extracomment>The caption bar of the simulation window opened on a lesson: the lesson&apos;s title, or its instructions, after the program&apos;s name</extracomment>
        <translation>Rotelia. %1</translation>
    </message>
    <message>
        <source>Rotelia. %1 — %2</source>
        <extracomment>The caption bar of the simulation window opened on a lesson: its title and instructions</extracomment>
        <translation>Rotelia. %1 — %2</translation>
    </message>
    <message>
        <source>Rotelia. %1. %2</source>
        <extracomment>The same caption as a screen reader hears it, without the dash</extracomment>
        <translation>Rotelia. %1. %2</translation>
    </message>
</context>
<context>
    <name>LessonOpening</name>
    <message>
        <source>del archivo %1</source>
        <extracomment>Where a lesson that could not be opened came from: the file, by its name</extracomment>
        <translation>del fitxer %1</translation>
    </message>
    <message>
        <source>No existe.</source>
        <translation>No existeix.</translation>
    </message>
    <message>
        <source>Es una carpeta.</source>
        <translation>És una carpeta.</translation>
    </message>
    <message>
        <source>No tiene permiso para leerlo.</source>
        <translation>No teniu permís per llegir-lo.</translation>
    </message>
    <message>
        <source>del enlace</source>
        <extracomment>Where a lesson that could not be opened came from: the web page&apos;s address</extracomment>
        <translation>de l&apos;enllaç</translation>
    </message>
</context>
<context>
    <name>LessonProblem</name>
    <message>
        <source>Desplazamiento Angular Inicial 1</source>
        <translation>Desplaçament Angular Inicial 1</translation>
    </message>
    <message>
        <source>en grados</source>
        <translation>en graus</translation>
    </message>
    <message>
        <source>Velocidad Angular Inicial 1</source>
        <translation>Velocitat Angular Inicial 1</translation>
    </message>
    <message>
        <source>en décimas</source>
        <translation>en dècimes</translation>
    </message>
    <message>
        <source>Aceleración Angular 1</source>
        <translation>Acceleració Angular 1</translation>
    </message>
    <message>
        <source>en centésimas</source>
        <translation>en centèsimes</translation>
    </message>
    <message>
        <source>Desplazamiento Angular Inicial 2</source>
        <translation>Desplaçament Angular Inicial 2</translation>
    </message>
    <message>
        <source>Velocidad Angular Inicial 2</source>
        <translation>Velocitat Angular Inicial 2</translation>
    </message>
    <message>
        <source>Aceleración Angular 2</source>
        <translation>Acceleració Angular 2</translation>
    </message>
    <message>
        <source>Tiempo Final</source>
        <translation>Temps Final</translation>
    </message>
    <message>
        <source>en unidades de tiempo</source>
        <translation>en unitats de temps</translation>
    </message>
    <message>
        <source>%1 es la barra %2, %3, con un número entero de %4 a %5.</source>
        <extracomment>A slider&apos;s key in a lesson, its caption, what its position counts and its range</extracomment>
        <translation>%1 és la barra %2, %3, amb un nombre enter de %4 a %5.</translation>
    </message>
    <message>
        <source>Tiene más de %1 bytes, y una lección cabe en mucho menos.</source>
        <translation>Té més de %1 bytes, i una lliçó n&apos;ocupa molts menys.</translation>
    </message>
    <message>
        <source>No es texto, o tiene caracteres de control.</source>
        <translation>No és text, o té caràcters de control.</translation>
    </message>
    <message>
        <source>Está vacía.</source>
        <translation>És buida.</translation>
    </message>
    <message>
        <source>No es una lección de Rotelia. Le falta la clave rotelia, con la versión.</source>
        <translation>No és una lliçó de Rotelia. Li falta la clau rotelia, amb la versió.</translation>
    </message>
    <message>
        <source>La parte %1 no tiene un signo igual entre la clave y el valor.</source>
        <extracomment>A part of a lesson&apos;s text, such as &quot;d1&quot; where &quot;d1=30&quot; was meant</extracomment>
        <translation>La part %1 no té cap signe d&apos;igual entre la clau i el valor.</translation>
    </message>
    <message>
        <source>Es una lección de la versión %1, más nueva que la %2, que este programa lee.</source>
        <translation>És una lliçó de la versió %1, més nova que la %2, que és la que llegeix aquest programa.</translation>
    </message>
    <message>
        <source>Su versión, %1, no es un número de versión.</source>
        <translation>La seva versió, %1, no és un número de versió.</translation>
    </message>
    <message>
        <source>Tiene una clave que no es de una lección, %1.</source>
        <translation>Té una clau que no és d&apos;una lliçó, %1.</translation>
    </message>
    <message>
        <source>La clave %1 aparece dos veces.</source>
        <translation>La clau %1 apareix dues vegades.</translation>
    </message>
    <message>
        <source>Le falta la clave %1, la de la barra %2.</source>
        <translation>Li falta la clau %1, la de la barra %2.</translation>
    </message>
    <message>
        <source>El valor de %1 no es un número entero.</source>
        <translation>El valor de %1 no és un nombre enter.</translation>
    </message>
    <message>
        <source>El valor de %1 es %2, fuera de su rango.</source>
        <translation>El valor de %1 és %2, fora del seu interval.</translation>
    </message>
    <message>
        <source>En el texto de %1 hay un signo de porcentaje sin dos cifras hexadecimales detrás.</source>
        <translation>En el text de %1 hi ha un signe de percentatge sense dues xifres hexadecimals al darrere.</translation>
    </message>
    <message>
        <source>El texto de %1 tiene caracteres que no son texto.</source>
        <translation>El text de %1 té caràcters que no són text.</translation>
    </message>
    <message>
        <source>El texto de %1 tiene más de %2 caracteres.</source>
        <translation>El text de %1 té més de %2 caràcters.</translation>
    </message>
    <message>
        <source>No se pudo abrir la lección %1.</source>
        <extracomment>A lesson that could not be opened, and where it came from: &quot;del archivo leccion.rotelia&quot;, &quot;del enlace&quot;</extracomment>
        <translation>No s&apos;ha pogut obrir la lliçó %1.</translation>
    </message>
    <message>
        <source>%1 Las barras quedan en 0.</source>
        <extracomment>What was wrong with a lesson that could not be opened, and what the window does instead</extracomment>
        <translation>%1 Les barres queden a 0.</translation>
    </message>
</context>
<context>
    <name>LessonSaving</name>
    <message>
        <source>Guardar lección</source>
        <extracomment>The title of the file dialog that saves a lesson, and of its messages</extracomment>
        <translation>Desa la lliçó</translation>
    </message>
    <message>
        <source>Lecciones de Rotelia (*.rotelia)</source>
        <extracomment>The file dialog&apos;s filter: what kind of file a lesson is, and its pattern</extracomment>
        <translation>Lliçons de Rotelia (*.rotelia)</translation>
    </message>
    <message>
        <source>No se guardó la lección en %1. %2</source>
        <extracomment>A lesson could not be saved: the file&apos;s name, then the reason</extracomment>
        <translation>No s&apos;ha desat la lliçó a %1. %2</translation>
    </message>
    <message>
        <source>leccion.rotelia</source>
        <extracomment>The file name offered for a lesson</extracomment>
        <translation>lliçó.rotelia</translation>
    </message>
</context>
<context>
    <name>accessibility</name>
    <message>
        <source>botón</source>
        <extracomment>What a screen reader calls a button, after its name: &quot;Iniciar Movimiento botón&quot;</extracomment>
        <translation>botó</translation>
    </message>
    <message>
        <source>control deslizante</source>
        <extracomment>What a screen reader calls a slider, after its name and before its value</extracomment>
        <translation>control lliscant</translation>
    </message>
    <message>
        <source>imagen</source>
        <extracomment>What a screen reader calls a picture, such as a ball, after its name</extracomment>
        <translation>imatge</translation>
    </message>
    <message>
        <source>tabla</source>
        <extracomment>What a screen reader calls a table, after its name</extracomment>
        <translation>taula</translation>
    </message>
    <message>
        <source>no disponible</source>
        <extracomment>Said of a control that cannot be used now, after its name and kind</extracomment>
        <translation>no disponible</translation>
    </message>
    <message numerus="yes">
        <source>con %n filas</source>
        <extracomment>A table&apos;s size, said after its name and kind: &quot;con 21 filas 5 columnas&quot;</extracomment>
        <translation>
            <numerusform>amb %n fila</numerusform>
            <numerusform>amb %n files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n columnas</source>
        <translation>
            <numerusform>%n columna</numerusform>
            <numerusform>%n columnes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ball_place</name>
    <message>
        <source>a la 1</source>
        <extracomment>where a ball is, as a clock&apos;s hand would point at it: on the hour</extracomment>
        <translation>a la una</translation>
    </message>
    <message>
        <source>a las 2</source>
        <translation>a les dues</translation>
    </message>
    <message>
        <source>a las 3</source>
        <translation>a les tres</translation>
    </message>
    <message>
        <source>a las 4</source>
        <translation>a les quatre</translation>
    </message>
    <message>
        <source>a las 5</source>
        <translation>a les cinc</translation>
    </message>
    <message>
        <source>a las 6</source>
        <translation>a les sis</translation>
    </message>
    <message>
        <source>a las 7</source>
        <translation>a les set</translation>
    </message>
    <message>
        <source>a las 8</source>
        <translation>a les vuit</translation>
    </message>
    <message>
        <source>a las 9</source>
        <translation>a les nou</translation>
    </message>
    <message>
        <source>a las 10</source>
        <translation>a les deu</translation>
    </message>
    <message>
        <source>a las 11</source>
        <translation>a les onze</translation>
    </message>
    <message>
        <source>a las 12</source>
        <translation>a les dotze</translation>
    </message>
    <message>
        <source>entre la 1 y las 2</source>
        <extracomment>where a ball is, as a clock&apos;s hand would point at it: between two hours</extracomment>
        <translation>entre la una i les dues</translation>
    </message>
    <message>
        <source>entre las 2 y las 3</source>
        <translation>entre les dues i les tres</translation>
    </message>
    <message>
        <source>entre las 3 y las 4</source>
        <translation>entre les tres i les quatre</translation>
    </message>
    <message>
        <source>entre las 4 y las 5</source>
        <translation>entre les quatre i les cinc</translation>
    </message>
    <message>
        <source>entre las 5 y las 6</source>
        <translation>entre les cinc i les sis</translation>
    </message>
    <message>
        <source>entre las 6 y las 7</source>
        <translation>entre les sis i les set</translation>
    </message>
    <message>
        <source>entre las 7 y las 8</source>
        <translation>entre les set i les vuit</translation>
    </message>
    <message>
        <source>entre las 8 y las 9</source>
        <translation>entre les vuit i les nou</translation>
    </message>
    <message>
        <source>entre las 9 y las 10</source>
        <translation>entre les nou i les deu</translation>
    </message>
    <message>
        <source>entre las 10 y las 11</source>
        <translation>entre les deu i les onze</translation>
    </message>
    <message>
        <source>entre las 11 y las 12</source>
        <translation>entre les onze i les dotze</translation>
    </message>
    <message>
        <source>entre las 12 y la 1</source>
        <translation>entre les dotze i la una</translation>
    </message>
    <message>
        <source>%1 grado</source>
        <extracomment>%1: the angle within the turn, a whole number</extracomment>
        <translation>%1 grau</translation>
    </message>
    <message>
        <source>%1 grados</source>
        <translation>%1 graus</translation>
    </message>
    <message>
        <source>%1 vuelta</source>
        <extracomment>%1: the whole turns the readout&apos;s angle holds, a whole number</extracomment>
        <translation>%1 volta</translation>
    </message>
    <message>
        <source>%1 vueltas</source>
        <translation>%1 voltes</translation>
    </message>
    <message>
        <source>quieta</source>
        <extracomment>how a ball moves: it does not</extracomment>
        <translation>quieta</translation>
    </message>
    <message>
        <source>gira en sentido antihorario a velocidad constante</source>
        <translation>gira en sentit antihorari a velocitat constant</translation>
    </message>
    <message>
        <source>gira en sentido antihorario, cada vez más rápido</source>
        <translation>gira en sentit antihorari, cada cop més de pressa</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>a ball&apos;s place: %1 the clock&apos;s hour, %2 the degrees, %3 the turns</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4</source>
        <extracomment>a ball&apos;s place during a run: %1 the clock&apos;s hour, %2 the degrees, %3 the turns, %4 how it moves</extracomment>
        <translation>%1, %2, %3, %4</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>two parts of a ball&apos;s place, as a list: where it is (the clock&apos;s hour, or how often it turns) and how it moves; or, heard again during a run, the clock&apos;s hour and the turns</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>da una vuelta cada %1 unidades de tiempo</source>
        <extracomment>how a ball turns where it turns too fast to tell its place: %1 a number of time units</extracomment>
        <translation>fa una volta cada %1 unitats de temps</translation>
    </message>
</context>
<context>
    <name>command_line</name>
    <message>
        <source>Copyright (C) 2026 Colaboradores de Rotelia
Licencia GPLv3+: GNU GPL versión 3 o posterior,
&lt;https://gnu.org/licenses/gpl.html&gt;.
Esto es software libre: se puede cambiar y redistribuir.
No hay NINGUNA GARANTÍA, en la medida en que lo permita la ley.
</source>
        <extracomment>rotelia --version after its first line, in a terminal of 80 columns</extracomment>
        <translation>Copyright (C) 2026 Col·laboradors de Rotelia
Llicència GPLv3+: GNU GPL versió 3 o posterior,
&lt;https://gnu.org/licenses/gpl.html&gt;.
Això és programari lliure: es pot canviar i redistribuir.
No hi ha CAP GARANTIA, en la mesura que ho permeti la llei.
</translation>
    </message>
    <message>
        <source>Uso: rotelia [--help | --version] [LECCIÓN]

Rotelia muestra, para clases de física, el movimiento circular uniformemente
acelerado de dos cuerpos. Para cada uno se eligen el desplazamiento angular
inicial, la velocidad angular inicial y la aceleración angular, y para los dos
un tiempo final; «Iniciar Movimiento» pone en marcha dos pelotas, y la ventana
muestra el tiempo de simulación y el ángulo de cada cuerpo, en grados, contado
desde el eje de 0°.

Una LECCIÓN, un archivo .rotelia que prepara un docente, abre la ventana de
simulación con las barras como las pone la lección, y su título en la barra
de título de la ventana.

Opciones:
  --help       muestra esta ayuda y termina
  --version    muestra la versión y termina
Cualquier otro argumento se ignora.

Teclas:
  Tab, Mayús+Tab               pasan al control siguiente o al anterior
  Flecha izquierda o arriba    baja la barra un paso
  Flecha derecha o abajo       sube la barra un paso
  Re Pág, Av Pág               bajan o suben la barra un paso grande
  Inicio, Fin                  llevan la barra a su mínimo o a su máximo
  Espacio, Intro               pulsan el botón; en una pelota, dicen a un
                               lector de pantalla dónde está
  Ctrl++, Ctrl+-, Ctrl+0       agrandan, achican o devuelven al 100 % las dos
                               ventanas (también Ctrl+= y el + y el - del
                               teclado numérico)
  Ctrl+D, Menú, Mayús+F10      abren «Datos de la corrida», al lado de la
                               ventana de simulación: la tabla y los gráficos
                               del ángulo y de la velocidad angular
  Ctrl+M                       activa o desactiva el sonido del movimiento: un
                               tic por cada hora del reloj que pasa una pelota,
                               más agudo el de la pelota 1
  Ctrl+L                       copia el enlace de la lección: las barras como
                               están, para abrirlas en otro ordenador
  Ctrl+S                       guarda la lección en un archivo .rotelia
En «Datos de la corrida»:
  Ctrl+C                       copia la tabla (las filas elegidas, o todas)
  Ctrl+S                       guarda la tabla en un archivo CSV
  Esc, Ctrl+W                  cierran la ventana de datos

La guía para docentes, la hoja de trabajo y sus soluciones, y el manual
(man rotelia), dicen más.
</source>
        <extracomment>rotelia --help, in a terminal of 80 columns: keep every line within 79 and the keys&apos; column as it is; LECCIÓN names the lesson file given as an argument</extracomment>
        <translation>Ús: rotelia [--help | --version] [LLIÇÓ]

Rotelia mostra, per a classes de física, el moviment circular uniformement
accelerat de dos cossos. Per a cadascun es trien el desplaçament angular
inicial, la velocitat angular inicial i l&apos;acceleració angular, i per als dos
un temps final; «Iniciar Moviment» posa en marxa dues pilotes, i la finestra
mostra el temps de simulació i l&apos;angle de cada cos, en graus, comptat des de
l&apos;eix de 0°.

Una LLIÇÓ, un fitxer .rotelia que prepara un docent, obre la finestra de
simulació amb les barres com les posa la lliçó, i el seu títol a la barra de
títol de la finestra.

Opcions:
  --help       mostra aquesta ajuda i acaba
  --version    mostra la versió i acaba
Qualsevol altre argument s&apos;ignora.

Tecles:
  Tab, Maj+Tab                 passen al control següent o a l&apos;anterior
  Fletxa esquerra o amunt      baixa la barra un pas
  Fletxa dreta o avall         puja la barra un pas
  Re Pàg, Av Pàg               baixen o pugen la barra un pas gran
  Inici, Fi                    porten la barra al seu mínim o al seu màxim
  Espai, Retorn                premen el botó; en una pilota, diuen a un
                               lector de pantalla on és
  Ctrl++, Ctrl+-, Ctrl+0       amplien, redueixen o tornen al 100 % les dues
                               finestres (també Ctrl+= i el + i el - del
                               teclat numèric)
  Ctrl+D, Menú, Maj+F10        obren «Dades de l&apos;execució», al costat de la
                               finestra de simulació: la taula i els gràfics
                               de l&apos;angle i de la velocitat angular
  Ctrl+M                       activa o desactiva el so del moviment: un
                               tic per cada hora del rellotge que passa una
                               pilota, més agut el de la pilota 1
  Ctrl+L                       copia l&apos;enllaç de la lliçó: les barres com
                               estan, per obrir-les en un altre ordinador
  Ctrl+S                       desa la lliçó en un fitxer .rotelia
A «Dades de l&apos;execució»:
  Ctrl+C                       copia la taula (les files triades, o totes)
  Ctrl+S                       desa la taula en un fitxer CSV
  Esc, Ctrl+W                  tanquen la finestra de dades

La guia per als docents, el full de treball i les seves solucions, i el
manual (man rotelia), en diuen més.
</translation>
    </message>
</context>
<context>
    <name>page</name>
    <message>
        <source>el paquete para Linux</source>
        <translation>el paquet per a Linux</translation>
    </message>
    <message>
        <source>el instalador para Windows</source>
        <translation>l&apos;instal·lador per a Windows</translation>
    </message>
    <message>
        <source>Cargando Rotelia…</source>
        <translation>Carregant Rotelia…</translation>
    </message>
    <message>
        <source>Cargando Rotelia… %1 %</source>
        <extracomment>%1: how much of the program has arrived, in percent</extracomment>
        <translation>Carregant Rotelia… %1 %</translation>
    </message>
    <message>
        <source>Preparando Rotelia…</source>
        <translation>Preparant Rotelia…</translation>
    </message>
    <message>
        <source>Este navegador no puede ejecutar Rotelia: no tiene WebAssembly. Ábrala en una versión reciente de Chrome, Edge, Firefox o Safari.</source>
        <translation>Aquest navegador no pot executar Rotelia: no té WebAssembly. Obriu-la en una versió recent de Chrome, Edge, Firefox o Safari.</translation>
    </message>
    <message>
        <source>Rotelia no pudo cargarse en este navegador.</source>
        <translation>Rotelia no s&apos;ha pogut carregar en aquest navegador.</translation>
    </message>
    <message>
        <source>Rotelia se detuvo por un error. Vuelva a cargar la página para empezar de nuevo.</source>
        <translation>Rotelia s&apos;ha aturat per un error. Torneu a carregar la pàgina per començar de nou.</translation>
    </message>
    <message>
        <source>Rotelia ha terminado.</source>
        <translation>Rotelia ha acabat.</translation>
    </message>
    <message>
        <source>Volver a empezar</source>
        <extracomment>a link that starts the program again</extracomment>
        <translation>Tornar a començar</translation>
    </message>
    <message>
        <source>Rotelia se dibuja en esta página como una imagen, y la página le dice a un lector de pantalla lo que Rotelia muestra. Dice el nombre, la clase y el valor del control que recibe el foco, cada cambio de valor, los resultados de cada corrida y dónde está una pelota. Use Tab, las flechas, Espacio e Intro como en el escritorio. Con Orca, pulse antes la tecla de Orca y la A, para pasar al modo foco. Para revisar la pantalla entera, use Rotelia en el escritorio, con %1 o %2</source>
        <extracomment>what the page says first to a screen reader&apos;s user, written for the ear; %1 and %2 are the links to the Linux package and to the Windows installer; &quot;la tecla de Orca y la A&quot; is the key Orca&apos;s own language names, which turns Orca&apos;s focus mode on</extracomment>
        <translation>Rotelia es dibuixa en aquesta pàgina com una imatge, i la pàgina diu a un lector de pantalla el que mostra Rotelia. Diu el nom, la classe i el valor del control que rep el focus, cada canvi de valor, els resultats de cada execució i on és una pilota. Feu servir Tab, les fletxes, Espai i Retorn com a l&apos;escriptori. Amb Orca, premeu abans la tecla d&apos;Orca i la A, per passar al mode de focus. Per revisar la pantalla sencera, feu servir Rotelia a l&apos;escriptori, amb %1 o %2</translation>
    </message>
</context>
<context>
    <name>run_data</name>
    <message>
        <source>La carpeta no existe.</source>
        <extracomment>why a file could not be saved, a sentence of its own</extracomment>
        <translation>La carpeta no existeix.</translation>
    </message>
    <message>
        <source>No tiene permiso para escribir en esa carpeta.</source>
        <translation>No teniu permís per escriure en aquesta carpeta.</translation>
    </message>
    <message>
        <source>No se pudo crear el archivo.</source>
        <translation>No s&apos;ha pogut crear el fitxer.</translation>
    </message>
    <message>
        <source>No se pudo escribir el archivo entero: quizá el disco está lleno.</source>
        <translation>No s&apos;ha pogut escriure el fitxer sencer: potser el disc és ple.</translation>
    </message>
    <message>
        <source>No tiene permiso para reemplazar ese archivo.</source>
        <translation>No teniu permís per substituir aquest fitxer.</translation>
    </message>
    <message>
        <source>No se pudo guardar el archivo.</source>
        <translation>No s&apos;ha pogut desar el fitxer.</translation>
    </message>
    <message>
        <source>Tiempo</source>
        <extracomment>a column&apos;s header in the run&apos;s table, as a spreadsheet gets it</extracomment>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Ángulo 1 (°)</source>
        <translation>Angle 1 (°)</translation>
    </message>
    <message>
        <source>Ángulo 2 (°)</source>
        <translation>Angle 2 (°)</translation>
    </message>
    <message>
        <source>El nombre del archivo es demasiado largo: escriba uno más corto.</source>
        <translation>El nom del fitxer és massa llarg: escriviu-ne un de més curt.</translation>
    </message>
    <message>
        <source>Ya hay una carpeta con ese nombre.</source>
        <translation>Ja hi ha una carpeta amb aquest nom.</translation>
    </message>
    <message>
        <source>El archivo es de solo lectura: no se puede reemplazar.</source>
        <translation>El fitxer és només de lectura: no es pot substituir.</translation>
    </message>
    <message>
        <source>Velocidad angular 1 (°/u.t.)</source>
        <extracomment>u.t. is the time unit (unidad de tiempo), as the teachers&apos; guide writes it</extracomment>
        <translation>Velocitat angular 1 (°/u.t.)</translation>
    </message>
    <message>
        <source>Velocidad angular 2 (°/u.t.)</source>
        <translation>Velocitat angular 2 (°/u.t.)</translation>
    </message>
</context>
<context>
    <name>sound</name>
    <message>
        <source>Sonido activado</source>
        <extracomment>told to a screen reader when Ctrl+M turns the sound on</extracomment>
        <translation>So activat</translation>
    </message>
    <message>
        <source>Sonido desactivado</source>
        <translation>So desactivat</translation>
    </message>
    <message>
        <source>No hay ningún dispositivo de sonido: el movimiento no se oirá.</source>
        <translation>No hi ha cap dispositiu de so: el moviment no se sentirà.</translation>
    </message>
    <message>
        <source>Sonido activado. No hay ningún dispositivo de sonido, el movimiento no se oirá</source>
        <extracomment>What a screen reader says when sound is turned on where there is no sound device</extracomment>
        <translation>So activat. No hi ha cap dispositiu de so, el moviment no se sentirà</translation>
    </message>
    <message>
        <source>Sin sonido: el dispositivo de sonido dejó de funcionar.</source>
        <extracomment>written on the terminal when the sound device or the sound server stops during a session</extracomment>
        <translation>Sense so: el dispositiu de so ha deixat de funcionar.</translation>
    </message>
    <message>
        <source>Sin sonido. El dispositivo de sonido dejó de funcionar. Control M lo vuelve a intentar</source>
        <extracomment>What a screen reader says when the sound device or the sound server stops during a session; Control M is the key that turns the sound on again</extracomment>
        <translation>Sense so. El dispositiu de so ha deixat de funcionar. Control M ho torna a provar</translation>
    </message>
</context>
</TS>
