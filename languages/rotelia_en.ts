<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="es">
<context>
    <name>ApplicationFlow</name>
    <message>
        <source>Rotelia</source>
        <translation>Rotelia</translation>
    </message>
    <message>
        <source>Enlace de la lección copiado</source>
        <translation>Lesson link copied</translation>
    </message>
    <message>
        <source>Lección copiada</source>
        <translation>Lesson copied</translation>
    </message>
</context>
<context>
    <name>DataTableModel</name>
    <message>
        <source>Tiempo</source>
        <extracomment>a column&apos;s header in the data window&apos;s table; each line break starts a line</extracomment>
        <translation>Time</translation>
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
        <translation>Angular
velocity 1
(°/t.u.)</translation>
    </message>
    <message>
        <source>Velocidad
angular 2
(°/u.t.)</source>
        <translation>Angular
velocity 2
(°/t.u.)</translation>
    </message>
</context>
<context>
    <name>DataWindow</name>
    <message>
        <source>Todavía no hay datos. Pulse «Iniciar Movimiento» en la ventana de simulación: la tabla y los gráficos seguirán la corrida.</source>
        <extracomment>«Iniciar Movimiento» is the simulation window&apos;s button, as that window names it</extracomment>
        <translation>No data yet. Press “Start Motion” in the simulation window: the table and the graphs will follow the run.</translation>
    </message>
    <message>
        <source>Datos de la corrida</source>
        <extracomment>the window&apos;s title</extracomment>
        <translation>Run data</translation>
    </message>
    <message>
        <source>Tabla y gráficos del ángulo y la velocidad angular de los dos cuerpos</source>
        <extracomment>what a screen reader says the window is</extracomment>
        <translation>Table and graphs of the angle and the angular velocity of the two bodies</translation>
    </message>
    <message>
        <source>Tabla de la corrida</source>
        <translation>Run table</translation>
    </message>
    <message>
        <source>Gráfico del ángulo</source>
        <translation>Angle graph</translation>
    </message>
    <message>
        <source>Tiempo</source>
        <extracomment>the graphs&apos; horizontal axis</extracomment>
        <translation>Time</translation>
    </message>
    <message>
        <source>Ángulo (°)</source>
        <translation>Angle (°)</translation>
    </message>
    <message>
        <source>Gráfico de la velocidad angular</source>
        <translation>Angular velocity graph</translation>
    </message>
    <message>
        <source>Cuerpo 1</source>
        <translation>Body 1</translation>
    </message>
    <message>
        <source>Cuerpo 2</source>
        <translation>Body 2</translation>
    </message>
    <message>
        <source>Cursor de tiempo:</source>
        <translation>Time cursor:</translation>
    </message>
    <message>
        <source>Cursor de tiempo</source>
        <extracomment>the slider&apos;s name for a screen reader, without the colon</extracomment>
        <translation>Time cursor</translation>
    </message>
    <message>
        <source>Guardar datos...</source>
        <translation>Save data...</translation>
    </message>
    <message>
        <source>Guardar gráficos...</source>
        <translation>Save graphs...</translation>
    </message>
    <message>
        <source>La corrida está en marcha.</source>
        <translation>The run is under way.</translation>
    </message>
    <message>
        <source>La última corrida. Mueva el cursor de tiempo para leer los valores en cada momento.</source>
        <translation>The last run. Move the time cursor to read the values at each moment.</translation>
    </message>
    <message>
        <source>Los dos cuerpos terminan igual.</source>
        <translation>Both bodies end the same.</translation>
    </message>
    <message>
        <source>Crece más rápido el cuerpo 1.</source>
        <translation>Body 1 grows faster.</translation>
    </message>
    <message>
        <source>Crece más rápido el cuerpo 2.</source>
        <translation>Body 2 grows faster.</translation>
    </message>
    <message>
        <source>Guardar datos</source>
        <extracomment>the file dialog&apos;s title; then the file name it offers</extracomment>
        <translation>Save data</translation>
    </message>
    <message>
        <source>corrida.csv</source>
        <translation>run.csv</translation>
    </message>
    <message>
        <source>Valores separados por comas (*.csv)</source>
        <translation>Comma-separated values (*.csv)</translation>
    </message>
    <message>
        <source>No se guardaron los datos en «%1». %2</source>
        <extracomment>%1: the file&apos;s path; %2: why it could not be saved, a sentence</extracomment>
        <translation>The data were not saved in “%1”. %2</translation>
    </message>
    <message>
        <source>Guardar gráficos</source>
        <extracomment>the file dialog&apos;s title; then the file name it offers</extracomment>
        <translation>Save graphs</translation>
    </message>
    <message>
        <source>gráficos.png</source>
        <translation>graphs.png</translation>
    </message>
    <message>
        <source>Imagen PNG (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>No se guardaron los gráficos en «%1». %2</source>
        <extracomment>%1: the file&apos;s path; %2: why it could not be saved, a sentence</extracomment>
        <translation>The graphs were not saved in “%1”. %2</translation>
    </message>
    <message>
        <source>Velocidad angular (°/u.t.)</source>
        <extracomment>u.t. is the time unit (unidad de tiempo), as the teachers&apos; guide writes it</extracomment>
        <translation>Angular velocity (°/t.u.)</translation>
    </message>
    <message>
        <source>Aceleración angular 1: %1 °/u.t.²; aceleración angular 2: %2 °/u.t.².</source>
        <extracomment>%1 and %2: each body&apos;s angular acceleration, as numbers; u.t. is the time unit (unidad de tiempo), as the teachers&apos; guide writes it</extracomment>
        <translation>Angular acceleration 1: %1 °/t.u.²; angular acceleration 2: %2 °/t.u.².</translation>
    </message>
    <message>
        <source>t = %1: ángulo 1 = %2°, velocidad angular 1 = %3 °/u.t.; ángulo 2 = %4°, velocidad angular 2 = %5 °/u.t.</source>
        <extracomment>%1: the time; %2 and %4: each body&apos;s angle; %3 and %5: each body&apos;s angular velocity; u.t. is the time unit (unidad de tiempo)</extracomment>
        <translation>t = %1: angle 1 = %2°, angular velocity 1 = %3 °/t.u.; angle 2 = %4°, angular velocity 2 = %5 °/t.u.</translation>
    </message>
    <message>
        <source>Ángulo 1 en grados</source>
        <extracomment>A column&apos;s header as a screen reader says it</extracomment>
        <translation>Angle 1 in degrees</translation>
    </message>
    <message>
        <source>Velocidad angular 1 en grados por unidad de tiempo</source>
        <translation>Angular velocity 1 in degrees per time unit</translation>
    </message>
    <message>
        <source>Ángulo 2 en grados</source>
        <translation>Angle 2 in degrees</translation>
    </message>
    <message>
        <source>Velocidad angular 2 en grados por unidad de tiempo</source>
        <translation>Angular velocity 2 in degrees per time unit</translation>
    </message>
    <message>
        <source>tiempo %1</source>
        <extracomment>A cell of the table as a screen reader says it, with its column&apos;s name first
----------
The header of a row of the table as a screen reader says it: the row&apos;s time</extracomment>
        <translation>time %1</translation>
    </message>
    <message>
        <source>ángulo 1 %1</source>
        <translation>angle 1 %1</translation>
    </message>
    <message>
        <source>velocidad 1 %1</source>
        <translation>velocity 1 %1</translation>
    </message>
    <message>
        <source>ángulo 2 %1</source>
        <translation>angle 2 %1</translation>
    </message>
    <message>
        <source>velocidad 2 %1</source>
        <translation>velocity 2 %1</translation>
    </message>
    <message>
        <source>Tiempo %1, ángulos %2 y %3 grados, velocidades %4 y %5</source>
        <extracomment>The time cursor&apos;s value as a screen reader says it: the time, the angles of bodies 1 and 2 in degrees, then their angular velocities</extracomment>
        <translation>Time %1, angles %2 and %3 degrees, velocities %4 and %5</translation>
    </message>
    <message>
        <source>Aceleración angular 1 %1 y aceleración angular 2 %2, en grados por unidad de tiempo al cuadrado</source>
        <extracomment>The line with the bodies&apos; angular accelerations as a screen reader says it</extracomment>
        <translation>Angular acceleration 1 %1 and angular acceleration 2 %2, in degrees per time unit squared</translation>
    </message>
    <message>
        <source>Ángulo de los dos cuerpos frente al tiempo, hasta el tiempo %1. Al final, cuerpo 1 %2 grados, cuerpo 2 %3 grados. %4</source>
        <extracomment>What a screen reader is told of the graph of the angles: %1 the last time, %2 and %3 the angles of bodies 1 and 2 there, %4 which body grows faster</extracomment>
        <translation>Angle of the two bodies against time, up to time %1. At the end, body 1 %2 degrees, body 2 %3 degrees. %4</translation>
    </message>
    <message>
        <source>Velocidad angular de los dos cuerpos frente al tiempo, hasta el tiempo %1. Al final, cuerpo 1 %2, cuerpo 2 %3, en grados por unidad de tiempo. %4</source>
        <extracomment>What a screen reader is told of the graph of the angular velocities: %1 the last time, %2 and %3 the velocities of bodies 1 and 2 there, %4 which body grows faster</extracomment>
        <translation>Angular velocity of the two bodies against time, up to time %1. At the end, body 1 %2, body 2 %3, in degrees per time unit. %4</translation>
    </message>
    <message>
        <source>Todavía no hay datos. Pulse Iniciar Movimiento en la ventana de simulación, y la tabla y los gráficos seguirán la corrida.</source>
        <translation>No data yet. Press Start Motion in the simulation window, and the table and the graphs will follow the run.</translation>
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
        <translation>A file named “%1” already exists in “%2”. Do you want to replace it?</translation>
    </message>
    <message>
        <source>Reemplazar</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>No reemplazar</source>
        <translation>Do not replace</translation>
    </message>
    <message>
        <source>El nombre del archivo es demasiado largo: escriba uno más corto.</source>
        <translation>The file&apos;s name is too long: type a shorter one.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Proyecto Rotelia
Software libre para la física</source>
        <extracomment>the project&apos;s credit on the title window, two centred lines (457 x 113 pixels)</extracomment>
        <translation>The Rotelia Project
Free software for physics</translation>
    </message>
    <message>
        <source>Equipo de Rotelia</source>
        <extracomment>the project&apos;s credit on the title window, one centred line (321 x 41 pixels)</extracomment>
        <translation>The Rotelia team</translation>
    </message>
    <message>
        <source>Logotipo</source>
        <extracomment>what a screen reader calls the school&apos;s logo</extracomment>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Salir</source>
        <extracomment>ends the program; a button of one line (193 x 57 pixels)</extracomment>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Continuar</source>
        <extracomment>goes on to the simulation window; a button of one line (193 x 57 pixels)</extracomment>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Rotelia</source>
        <extracomment>The program&apos;s title on the title window, as a screen reader says it</extracomment>
        <translation>Rotelia</translation>
    </message>
    <message>
        <source>Ventana de título. %1.</source>
        <extracomment>What a screen reader is told of the title window when it comes: %1 is its texts, the institution, the title and the author</extracomment>
        <translation>Title window. %1.</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Ventana de simulación</source>
        <extracomment>what a screen reader says the window is</extracomment>
        <translation>Simulation window</translation>
    </message>
    <message>
        <source>Datos de la corrida</source>
        <extracomment>the entry that opens the window of the run&apos;s table and graphs</extracomment>
        <translation>Run data</translation>
    </message>
    <message>
        <source>Desplazamiento Angular Inicial 1</source>
        <extracomment>a caption of two centred lines, beside its slider (185 x 33 pixels at 100 %)</extracomment>
        <translation>Initial Angular Displacement 1</translation>
    </message>
    <message>
        <source>Velocidad Angular Inicial 1</source>
        <extracomment>a caption beside its slider, one or two lines (177 x 25 pixels)</extracomment>
        <translation>Initial Angular Velocity 1</translation>
    </message>
    <message>
        <source>Aceleración Angular 1</source>
        <extracomment>a caption of one line beside its slider (177 x 17 pixels)</extracomment>
        <translation>Angular Acceleration 1</translation>
    </message>
    <message>
        <source>Desplazamiento Angular Inicial 2</source>
        <extracomment>a caption of two centred lines, beside its slider (177 x 33 pixels)</extracomment>
        <translation>Initial Angular Displacement 2</translation>
    </message>
    <message>
        <source>Velocidad Angular Inicial 2</source>
        <extracomment>a caption of one line beside its slider (177 x 17 pixels)</extracomment>
        <translation>Initial Angular Velocity 2</translation>
    </message>
    <message>
        <source>Aceleración Angular 2</source>
        <extracomment>a caption of one line beside its slider (177 x 17 pixels)</extracomment>
        <translation>Angular Acceleration 2</translation>
    </message>
    <message>
        <source>Tiempo Final</source>
        <extracomment>the time the run ends at, a caption of one line (161 x 17 pixels)</extracomment>
        <translation>Final Time</translation>
    </message>
    <message>
        <source>Tiempo de Simulación</source>
        <extracomment>the time the run has reached, a caption of one line (169 x 17 pixels)</extracomment>
        <translation>Simulation Time</translation>
    </message>
    <message>
        <source>Desplazamiento Angular Final 1</source>
        <extracomment>the angle a body has reached, a caption of one line (209 x 17 pixels)</extracomment>
        <translation>Final Angular Displacement 1</translation>
    </message>
    <message>
        <source>Desplazamiento Angular Final 2</source>
        <extracomment>the angle a body has reached, a caption of one line (209 x 17 pixels)</extracomment>
        <translation>Final Angular Displacement 2</translation>
    </message>
    <message>
        <source>Iniciar Movimiento</source>
        <extracomment>a button of one line (153 x 33 pixels)</extracomment>
        <translation>Start Motion</translation>
    </message>
    <message>
        <source>Detener Movimiento</source>
        <extracomment>a button of one line (153 x 33 pixels)</extracomment>
        <translation>Stop Motion</translation>
    </message>
    <message>
        <source>Regresar</source>
        <extracomment>goes back to the title window; a button of one line (121 x 33 pixels)</extracomment>
        <translation>Back</translation>
    </message>
    <message>
        <source>Pelota 1</source>
        <extracomment>what a screen reader calls the ball of body 1</extracomment>
        <translation>Ball 1</translation>
    </message>
    <message>
        <source>Pelota 2</source>
        <extracomment>what a screen reader calls the ball of body 2</extracomment>
        <translation>Ball 2</translation>
    </message>
    <message>
        <source>Tiempo %1</source>
        <extracomment>What a screen reader says of the run&apos;s time when the run ends; %1 is the time</extracomment>
        <translation>Time %1</translation>
    </message>
    <message>
        <source>Ángulo 1, %1 grados</source>
        <extracomment>What a screen reader says of body 1&apos;s angle when the run ends; %1 is in degrees</extracomment>
        <translation>Angle 1, %1 degrees</translation>
    </message>
    <message>
        <source>Ángulo 2, %1 grados</source>
        <extracomment>What a screen reader says of body 2&apos;s angle when the run ends; %1 is in degrees</extracomment>
        <translation>Angle 2, %1 degrees</translation>
    </message>
    <message>
        <source>Copiar enlace de la lección</source>
        <translation>Copy lesson link</translation>
    </message>
    <message>
        <source>Guardar lección...</source>
        <translation>Save lesson...</translation>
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
        <translation>from the file %1</translation>
    </message>
    <message>
        <source>No existe.</source>
        <translation>It does not exist.</translation>
    </message>
    <message>
        <source>Es una carpeta.</source>
        <translation>It is a folder.</translation>
    </message>
    <message>
        <source>No tiene permiso para leerlo.</source>
        <translation>You do not have permission to read it.</translation>
    </message>
    <message>
        <source>del enlace</source>
        <extracomment>Where a lesson that could not be opened came from: the web page&apos;s address</extracomment>
        <translation>from the link</translation>
    </message>
</context>
<context>
    <name>LessonProblem</name>
    <message>
        <source>Desplazamiento Angular Inicial 1</source>
        <translation>Initial Angular Displacement 1</translation>
    </message>
    <message>
        <source>en grados</source>
        <translation>in degrees</translation>
    </message>
    <message>
        <source>Velocidad Angular Inicial 1</source>
        <translation>Initial Angular Velocity 1</translation>
    </message>
    <message>
        <source>en décimas</source>
        <translation>in tenths</translation>
    </message>
    <message>
        <source>Aceleración Angular 1</source>
        <translation>Angular Acceleration 1</translation>
    </message>
    <message>
        <source>en centésimas</source>
        <translation>in hundredths</translation>
    </message>
    <message>
        <source>Desplazamiento Angular Inicial 2</source>
        <translation>Initial Angular Displacement 2</translation>
    </message>
    <message>
        <source>Velocidad Angular Inicial 2</source>
        <translation>Initial Angular Velocity 2</translation>
    </message>
    <message>
        <source>Aceleración Angular 2</source>
        <translation>Angular Acceleration 2</translation>
    </message>
    <message>
        <source>Tiempo Final</source>
        <translation>Final Time</translation>
    </message>
    <message>
        <source>en unidades de tiempo</source>
        <translation>in time units</translation>
    </message>
    <message>
        <source>%1 es la barra %2, %3, con un número entero de %4 a %5.</source>
        <extracomment>A slider&apos;s key in a lesson, its caption, what its position counts and its range</extracomment>
        <translation>%1 is the slider %2, %3, with a whole number from %4 to %5.</translation>
    </message>
    <message>
        <source>Tiene más de %1 bytes, y una lección cabe en mucho menos.</source>
        <translation>It has more than %1 bytes, and a lesson fits in far fewer.</translation>
    </message>
    <message>
        <source>No es texto, o tiene caracteres de control.</source>
        <translation>It is not text, or it has control characters.</translation>
    </message>
    <message>
        <source>Está vacía.</source>
        <translation>It is empty.</translation>
    </message>
    <message>
        <source>No es una lección de Rotelia. Le falta la clave rotelia, con la versión.</source>
        <translation>It is not a Rotelia lesson. It lacks the key rotelia, with the version.</translation>
    </message>
    <message>
        <source>La parte %1 no tiene un signo igual entre la clave y el valor.</source>
        <extracomment>A part of a lesson&apos;s text, such as &quot;d1&quot; where &quot;d1=30&quot; was meant</extracomment>
        <translation>The part %1 has no equals sign between the key and the value.</translation>
    </message>
    <message>
        <source>Es una lección de la versión %1, más nueva que la %2, que este programa lee.</source>
        <translation>It is a lesson of version %1, newer than %2, which this program reads.</translation>
    </message>
    <message>
        <source>Su versión, %1, no es un número de versión.</source>
        <translation>Its version, %1, is not a version number.</translation>
    </message>
    <message>
        <source>Tiene una clave que no es de una lección, %1.</source>
        <translation>It has a key that is not a lesson&apos;s, %1.</translation>
    </message>
    <message>
        <source>La clave %1 aparece dos veces.</source>
        <translation>The key %1 appears twice.</translation>
    </message>
    <message>
        <source>Le falta la clave %1, la de la barra %2.</source>
        <translation>It lacks the key %1, that of the slider %2.</translation>
    </message>
    <message>
        <source>El valor de %1 no es un número entero.</source>
        <translation>The value of %1 is not a whole number.</translation>
    </message>
    <message>
        <source>El valor de %1 es %2, fuera de su rango.</source>
        <translation>The value of %1 is %2, outside its range.</translation>
    </message>
    <message>
        <source>En el texto de %1 hay un signo de porcentaje sin dos cifras hexadecimales detrás.</source>
        <translation>The text of %1 has a percent sign without two hexadecimal digits after it.</translation>
    </message>
    <message>
        <source>El texto de %1 tiene caracteres que no son texto.</source>
        <translation>The text of %1 has characters that are not text.</translation>
    </message>
    <message>
        <source>El texto de %1 tiene más de %2 caracteres.</source>
        <translation>The text of %1 has more than %2 characters.</translation>
    </message>
    <message>
        <source>No se pudo abrir la lección %1.</source>
        <extracomment>A lesson that could not be opened, and where it came from: &quot;del archivo leccion.rotelia&quot;, &quot;del enlace&quot;</extracomment>
        <translation>The lesson %1 could not be opened.</translation>
    </message>
    <message>
        <source>%1 Las barras quedan en 0.</source>
        <extracomment>What was wrong with a lesson that could not be opened, and what the window does instead</extracomment>
        <translation>%1 The sliders stay at 0.</translation>
    </message>
</context>
<context>
    <name>LessonSaving</name>
    <message>
        <source>Guardar lección</source>
        <extracomment>The title of the file dialog that saves a lesson, and of its messages</extracomment>
        <translation>Save lesson</translation>
    </message>
    <message>
        <source>Lecciones de Rotelia (*.rotelia)</source>
        <extracomment>The file dialog&apos;s filter: what kind of file a lesson is, and its pattern</extracomment>
        <translation>Rotelia lessons (*.rotelia)</translation>
    </message>
    <message>
        <source>No se guardó la lección en %1. %2</source>
        <extracomment>A lesson could not be saved: the file&apos;s name, then the reason</extracomment>
        <translation>The lesson was not saved in %1. %2</translation>
    </message>
    <message>
        <source>leccion.rotelia</source>
        <extracomment>The file name offered for a lesson</extracomment>
        <translation>lesson.rotelia</translation>
    </message>
</context>
<context>
    <name>accessibility</name>
    <message>
        <source>botón</source>
        <extracomment>What a screen reader calls a button, after its name: &quot;Iniciar Movimiento botón&quot;</extracomment>
        <translation>button</translation>
    </message>
    <message>
        <source>control deslizante</source>
        <extracomment>What a screen reader calls a slider, after its name and before its value</extracomment>
        <translation>slider</translation>
    </message>
    <message>
        <source>imagen</source>
        <extracomment>What a screen reader calls a picture, such as a ball, after its name</extracomment>
        <translation>image</translation>
    </message>
    <message>
        <source>tabla</source>
        <extracomment>What a screen reader calls a table, after its name</extracomment>
        <translation>table</translation>
    </message>
    <message>
        <source>no disponible</source>
        <extracomment>Said of a control that cannot be used now, after its name and kind</extracomment>
        <translation>unavailable</translation>
    </message>
    <message numerus="yes">
        <source>con %n filas</source>
        <extracomment>A table&apos;s size, said after its name and kind: &quot;con 21 filas 5 columnas&quot;</extracomment>
        <translation>
            <numerusform>with %n row</numerusform>
            <numerusform>with %n rows</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n columnas</source>
        <translation>
            <numerusform>%n column</numerusform>
            <numerusform>%n columns</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ball_place</name>
    <message>
        <source>a la 1</source>
        <extracomment>where a ball is, as a clock&apos;s hand would point at it: on the hour</extracomment>
        <translation>at one o&apos;clock</translation>
    </message>
    <message>
        <source>a las 2</source>
        <translation>at two o&apos;clock</translation>
    </message>
    <message>
        <source>a las 3</source>
        <translation>at three o&apos;clock</translation>
    </message>
    <message>
        <source>a las 4</source>
        <translation>at four o&apos;clock</translation>
    </message>
    <message>
        <source>a las 5</source>
        <translation>at five o&apos;clock</translation>
    </message>
    <message>
        <source>a las 6</source>
        <translation>at six o&apos;clock</translation>
    </message>
    <message>
        <source>a las 7</source>
        <translation>at seven o&apos;clock</translation>
    </message>
    <message>
        <source>a las 8</source>
        <translation>at eight o&apos;clock</translation>
    </message>
    <message>
        <source>a las 9</source>
        <translation>at nine o&apos;clock</translation>
    </message>
    <message>
        <source>a las 10</source>
        <translation>at ten o&apos;clock</translation>
    </message>
    <message>
        <source>a las 11</source>
        <translation>at eleven o&apos;clock</translation>
    </message>
    <message>
        <source>a las 12</source>
        <translation>at twelve o&apos;clock</translation>
    </message>
    <message>
        <source>entre la 1 y las 2</source>
        <extracomment>where a ball is, as a clock&apos;s hand would point at it: between two hours</extracomment>
        <translation>between one and two o&apos;clock</translation>
    </message>
    <message>
        <source>entre las 2 y las 3</source>
        <translation>between two and three o&apos;clock</translation>
    </message>
    <message>
        <source>entre las 3 y las 4</source>
        <translation>between three and four o&apos;clock</translation>
    </message>
    <message>
        <source>entre las 4 y las 5</source>
        <translation>between four and five o&apos;clock</translation>
    </message>
    <message>
        <source>entre las 5 y las 6</source>
        <translation>between five and six o&apos;clock</translation>
    </message>
    <message>
        <source>entre las 6 y las 7</source>
        <translation>between six and seven o&apos;clock</translation>
    </message>
    <message>
        <source>entre las 7 y las 8</source>
        <translation>between seven and eight o&apos;clock</translation>
    </message>
    <message>
        <source>entre las 8 y las 9</source>
        <translation>between eight and nine o&apos;clock</translation>
    </message>
    <message>
        <source>entre las 9 y las 10</source>
        <translation>between nine and ten o&apos;clock</translation>
    </message>
    <message>
        <source>entre las 10 y las 11</source>
        <translation>between ten and eleven o&apos;clock</translation>
    </message>
    <message>
        <source>entre las 11 y las 12</source>
        <translation>between eleven and twelve o&apos;clock</translation>
    </message>
    <message>
        <source>entre las 12 y la 1</source>
        <translation>between twelve and one o&apos;clock</translation>
    </message>
    <message>
        <source>%1 grado</source>
        <extracomment>%1: the angle within the turn, a whole number</extracomment>
        <translation>%1 degree</translation>
    </message>
    <message>
        <source>%1 grados</source>
        <translation>%1 degrees</translation>
    </message>
    <message>
        <source>%1 vuelta</source>
        <extracomment>%1: the whole turns the readout&apos;s angle holds, a whole number</extracomment>
        <translation>%1 turn</translation>
    </message>
    <message>
        <source>%1 vueltas</source>
        <translation>%1 turns</translation>
    </message>
    <message>
        <source>quieta</source>
        <extracomment>how a ball moves: it does not</extracomment>
        <translation>still</translation>
    </message>
    <message>
        <source>gira en sentido antihorario a velocidad constante</source>
        <translation>turns counterclockwise at a steady speed</translation>
    </message>
    <message>
        <source>gira en sentido antihorario, cada vez más rápido</source>
        <translation>turns counterclockwise, faster and faster</translation>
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
        <translation>turns once every %1 time units</translation>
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
        <translation>Copyright (C) 2026 Rotelia contributors
License GPLv3+: GNU GPL version 3 or later,
&lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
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
        <translation>Usage: rotelia [--help | --version] [LESSON]

Rotelia shows, for physics classes, the uniformly accelerated circular motion
of two bodies. For each one the initial angular displacement, the initial
angular velocity and the angular acceleration are chosen, and for both a
final time; &quot;Start Motion&quot; sets two balls going, and the window shows the
simulation time and the angle of each body, in degrees, counted from the 0°
axis.

A LESSON, a .rotelia file a teacher prepares, opens the simulation window
with the sliders as the lesson sets them, and its title on the window&apos;s
caption bar.

Options:
  --help       shows this help and ends
  --version    shows the version and ends
Any other argument is ignored.

Keys:
  Tab, Shift+Tab               move to the next or the previous control
  Left or Up arrow             moves the slider down one step
  Right or Down arrow          moves the slider up one step
  Page Up, Page Down           move the slider down or up one large step
  Home, End                    take the slider to its minimum or its maximum
  Space, Enter                 press the button; on a ball, tell a screen
                               reader where it is
  Ctrl++, Ctrl+-, Ctrl+0       enlarge, shrink or return to 100 % both
                               windows (also Ctrl+= and the keypad&apos;s + and -)
  Ctrl+D, Menu, Shift+F10      open &quot;Run data&quot;, beside the simulation window:
                               the table and the graphs of the angle and of
                               the angular velocity
  Ctrl+M                       turns the motion&apos;s sound on or off: a tick
                               for each clock hour a ball passes, higher for
                               ball 1
  Ctrl+L                       copies the lesson&apos;s link: the sliders as they
                               are, to open them on another computer
  Ctrl+S                       saves the lesson in a .rotelia file
In &quot;Run data&quot;:
  Ctrl+C                       copies the table (the rows chosen, or all)
  Ctrl+S                       saves the table in a CSV file
  Esc, Ctrl+W                  close the data window

The teachers&apos; guide, the worksheet and its key, and the manual page
(man rotelia), say more.
</translation>
    </message>
</context>
<context>
    <name>page</name>
    <message>
        <source>el paquete para Linux</source>
        <translation>the Linux package</translation>
    </message>
    <message>
        <source>el instalador para Windows</source>
        <translation>the Windows installer</translation>
    </message>
    <message>
        <source>Cargando Rotelia…</source>
        <translation>Loading Rotelia…</translation>
    </message>
    <message>
        <source>Cargando Rotelia… %1 %</source>
        <extracomment>%1: how much of the program has arrived, in percent</extracomment>
        <translation>Loading Rotelia… %1%</translation>
    </message>
    <message>
        <source>Preparando Rotelia…</source>
        <translation>Preparing Rotelia…</translation>
    </message>
    <message>
        <source>Este navegador no puede ejecutar Rotelia: no tiene WebAssembly. Ábrala en una versión reciente de Chrome, Edge, Firefox o Safari.</source>
        <translation>This browser cannot run Rotelia: it has no WebAssembly. Open it in a recent version of Chrome, Edge, Firefox or Safari.</translation>
    </message>
    <message>
        <source>Rotelia no pudo cargarse en este navegador.</source>
        <translation>Rotelia could not be loaded in this browser.</translation>
    </message>
    <message>
        <source>Rotelia se detuvo por un error. Vuelva a cargar la página para empezar de nuevo.</source>
        <translation>Rotelia stopped because of an error. Load the page again to start afresh.</translation>
    </message>
    <message>
        <source>Rotelia ha terminado.</source>
        <translation>Rotelia has ended.</translation>
    </message>
    <message>
        <source>Volver a empezar</source>
        <extracomment>a link that starts the program again</extracomment>
        <translation>Start again</translation>
    </message>
    <message>
        <source>Rotelia se dibuja en esta página como una imagen, y la página le dice a un lector de pantalla lo que Rotelia muestra. Dice el nombre, la clase y el valor del control que recibe el foco, cada cambio de valor, los resultados de cada corrida y dónde está una pelota. Use Tab, las flechas, Espacio e Intro como en el escritorio. Con Orca, pulse antes la tecla de Orca y la A, para pasar al modo foco. Para revisar la pantalla entera, use Rotelia en el escritorio, con %1 o %2</source>
        <extracomment>what the page says first to a screen reader&apos;s user, written for the ear; %1 and %2 are the links to the Linux package and to the Windows installer; &quot;la tecla de Orca y la A&quot; is the key Orca&apos;s own language names, which turns Orca&apos;s focus mode on</extracomment>
        <translation>Rotelia is drawn on this page as a picture, and the page tells a screen reader what Rotelia shows. It says the name, the kind and the value of the control that gets the focus, each change of value, the results of each run and where a ball is. Use Tab, the arrows, Space and Enter as on the desktop. With Orca, first press the Orca key and A, to switch to focus mode. To review the whole screen, use Rotelia on the desktop, with %1 or %2</translation>
    </message>
</context>
<context>
    <name>run_data</name>
    <message>
        <source>La carpeta no existe.</source>
        <extracomment>why a file could not be saved, a sentence of its own</extracomment>
        <translation>The folder does not exist.</translation>
    </message>
    <message>
        <source>No tiene permiso para escribir en esa carpeta.</source>
        <translation>You do not have permission to write in that folder.</translation>
    </message>
    <message>
        <source>No se pudo crear el archivo.</source>
        <translation>The file could not be created.</translation>
    </message>
    <message>
        <source>No se pudo escribir el archivo entero: quizá el disco está lleno.</source>
        <translation>The whole file could not be written: perhaps the disk is full.</translation>
    </message>
    <message>
        <source>No tiene permiso para reemplazar ese archivo.</source>
        <translation>You do not have permission to replace that file.</translation>
    </message>
    <message>
        <source>No se pudo guardar el archivo.</source>
        <translation>The file could not be saved.</translation>
    </message>
    <message>
        <source>Tiempo</source>
        <extracomment>a column&apos;s header in the run&apos;s table, as a spreadsheet gets it</extracomment>
        <translation>Time</translation>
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
        <translation>The file&apos;s name is too long: type a shorter one.</translation>
    </message>
    <message>
        <source>Ya hay una carpeta con ese nombre.</source>
        <translation>There is already a folder of that name.</translation>
    </message>
    <message>
        <source>El archivo es de solo lectura: no se puede reemplazar.</source>
        <translation>The file is read-only: it cannot be replaced.</translation>
    </message>
    <message>
        <source>Velocidad angular 1 (°/u.t.)</source>
        <extracomment>u.t. is the time unit (unidad de tiempo), as the teachers&apos; guide writes it</extracomment>
        <translation>Angular velocity 1 (°/t.u.)</translation>
    </message>
    <message>
        <source>Velocidad angular 2 (°/u.t.)</source>
        <translation>Angular velocity 2 (°/t.u.)</translation>
    </message>
</context>
<context>
    <name>sound</name>
    <message>
        <source>Sonido activado</source>
        <extracomment>told to a screen reader when Ctrl+M turns the sound on</extracomment>
        <translation>Sound on</translation>
    </message>
    <message>
        <source>Sonido desactivado</source>
        <translation>Sound off</translation>
    </message>
    <message>
        <source>No hay ningún dispositivo de sonido: el movimiento no se oirá.</source>
        <translation>There is no sound device: the motion will not be heard.</translation>
    </message>
    <message>
        <source>Sonido activado. No hay ningún dispositivo de sonido, el movimiento no se oirá</source>
        <extracomment>What a screen reader says when sound is turned on where there is no sound device</extracomment>
        <translation>Sound on. There is no sound device, the motion will not be heard</translation>
    </message>
    <message>
        <source>Sin sonido: el dispositivo de sonido dejó de funcionar.</source>
        <extracomment>written on the terminal when the sound device or the sound server stops during a session</extracomment>
        <translation>No sound: the sound device stopped working.</translation>
    </message>
    <message>
        <source>Sin sonido. El dispositivo de sonido dejó de funcionar. Control M lo vuelve a intentar</source>
        <extracomment>What a screen reader says when the sound device or the sound server stops during a session; Control M is the key that turns the sound on again</extracomment>
        <translation>No sound. The sound device stopped working. Control M tries again</translation>
    </message>
</context>
</TS>
