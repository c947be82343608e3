<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca" sourcelanguage="es">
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
        <source>Velocidad
angular 1
(°/unidad)</source>
        <translation>Velocitat
angular 1
(°/unitat)</translation>
    </message>
    <message>
        <source>Ángulo 2
(°)</source>
        <translation>Angle 2
(°)</translation>
    </message>
    <message>
        <source>Velocidad
angular 2
(°/unidad)</source>
        <translation>Velocitat
angular 2
(°/unitat)</translation>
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
        <source>Velocidad angular (°/unidad)</source>
        <translation>Velocitat angular (°/unitat)</translation>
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
        <source>Aceleración angular 1: %1 °/unidad²; aceleración angular 2: %2 °/unidad².</source>
        <extracomment>%1 and %2: each body&apos;s angular acceleration, as numbers</extracomment>
        <translation>Acceleració angular 1: %1 °/unitat²; acceleració angular 2: %2 °/unitat².</translation>
    </message>
    <message>
        <source>La última corrida. Mueva el cursor de tiempo para leer los valores en cada momento.</source>
        <translation>L&apos;última execució. Moveu el cursor de temps per llegir els valors a cada moment.</translation>
    </message>
    <message>
        <source>t = %1: ángulo 1 = %2°, velocidad angular 1 = %3 °/u; ángulo 2 = %4°, velocidad angular 2 = %5 °/u</source>
        <extracomment>%1: the time; %2 and %4: each body&apos;s angle; %3 and %5: each body&apos;s angular velocity</extracomment>
        <translation>t = %1: angle 1 = %2°, velocitat angular 1 = %3 °/u; angle 2 = %4°, velocitat angular 2 = %5 °/u</translation>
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
        <source>Ángulo de los dos cuerpos frente al tiempo, hasta t = %1. Al final, cuerpo 1: %2°, cuerpo 2: %3°. %4</source>
        <extracomment>%1: the run&apos;s last time; %2 and %3: each body&apos;s last angle; %4: which grows faster</extracomment>
        <translation>Angle dels dos cossos en funció del temps, fins a t = %1. Al final, cos 1: %2°, cos 2: %3°. %4</translation>
    </message>
    <message>
        <source>Velocidad angular de los dos cuerpos frente al tiempo, hasta t = %1. Al final, cuerpo 1: %2 °/u, cuerpo 2: %3 °/u. %4</source>
        <extracomment>%1: the run&apos;s last time; %2 and %3: each body&apos;s last angular velocity; %4: which grows faster</extracomment>
        <translation>Velocitat angular dels dos cossos en funció del temps, fins a t = %1. Al final, cos 1: %2 °/u, cos 2: %3 °/u. %4</translation>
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
        <source>Ventana de título</source>
        <extracomment>what a screen reader says the window is</extracomment>
        <translation>Finestra de títol</translation>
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
        <extracomment>%1: the turns completed since the run began, a whole number</extracomment>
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
        <extracomment>a ball&apos;s place heard again during a run: %1 the clock&apos;s hour, %2 the turns</extracomment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>command_line</name>
    <message>
        <source>Uso: rotelia [--help | --version]

Rotelia muestra, para clases de física, el movimiento circular uniformemente
acelerado de dos cuerpos. Para cada uno se eligen el desplazamiento angular
inicial, la velocidad angular inicial y la aceleración angular, y para los dos
un tiempo final; «Iniciar Movimiento» pone en marcha dos pelotas, y la ventana
muestra el tiempo de simulación y el ángulo de cada cuerpo, en grados, contado
desde el eje de 0°.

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
En «Datos de la corrida»:
  Ctrl+C                       copia la tabla (las filas elegidas, o todas)
  Ctrl+S                       guarda la tabla en un archivo CSV
  Esc, Ctrl+W                  cierran la ventana de datos

La guía para docentes, la hoja de trabajo y sus soluciones, y el manual
(man rotelia), dicen más.
</source>
        <extracomment>rotelia --help, in a terminal of 80 columns: keep every line within 79 and the keys&apos; column as it is</extracomment>
        <translation>Ús: rotelia [--help | --version]

Rotelia mostra, per a classes de física, el moviment circular uniformement
accelerat de dos cossos. Per a cadascun es trien el desplaçament angular
inicial, la velocitat angular inicial i l&apos;acceleració angular, i per als dos
un temps final; «Iniciar Moviment» posa en marxa dues pilotes, i la finestra
mostra el temps de simulació i l&apos;angle de cada cos, en graus, comptat des de
l&apos;eix de 0°.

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
A «Dades de l&apos;execució»:
  Ctrl+C                       copia la taula (les files triades, o totes)
  Ctrl+S                       desa la taula en un fitxer CSV
  Esc, Ctrl+W                  tanquen la finestra de dades

La guia per als docents, el full de treball i les seves solucions, i el
manual (man rotelia), en diuen més.
</translation>
    </message>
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
</context>
<context>
    <name>page</name>
    <message>
        <source>Rotelia se dibuja en esta página como una imagen, y un lector de pantalla no puede leer sus controles. Con un lector de pantalla, use Rotelia en el escritorio: %1 o %2.</source>
        <extracomment>what the page says first to a screen reader&apos;s user; %1 and %2 are the links to the Linux package and to the Windows installer</extracomment>
        <translation>Rotelia es dibuixa en aquesta pàgina com una imatge, i un lector de pantalla no en pot llegir els controls. Amb un lector de pantalla, feu servir Rotelia a l&apos;escriptori: %1 o %2.</translation>
    </message>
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
        <source>Velocidad angular 1 (°/unidad)</source>
        <translation>Velocitat angular 1 (°/unitat)</translation>
    </message>
    <message>
        <source>Ángulo 2 (°)</source>
        <translation>Angle 2 (°)</translation>
    </message>
    <message>
        <source>Velocidad angular 2 (°/unidad)</source>
        <translation>Velocitat angular 2 (°/unitat)</translation>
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
</context>
</TS>
