<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eu" sourcelanguage="es">
<context>
    <name>DataTableModel</name>
    <message>
        <source>Tiempo</source>
        <extracomment>a column&apos;s header in the data window&apos;s table; each line break starts a line</extracomment>
        <translation>Denbora</translation>
    </message>
    <message>
        <source>Ángulo 1
(°)</source>
        <translation>Angelua 1
(°)</translation>
    </message>
    <message>
        <source>Velocidad
angular 1
(°/unidad)</source>
        <translation>Abiadura
angeluarra 1
(°/unitate)</translation>
    </message>
    <message>
        <source>Ángulo 2
(°)</source>
        <translation>Angelua 2
(°)</translation>
    </message>
    <message>
        <source>Velocidad
angular 2
(°/unidad)</source>
        <translation>Abiadura
angeluarra 2
(°/unitate)</translation>
    </message>
</context>
<context>
    <name>DataWindow</name>
    <message>
        <source>Todavía no hay datos. Pulse «Iniciar Movimiento» en la ventana de simulación: la tabla y los gráficos seguirán la corrida.</source>
        <extracomment>«Iniciar Movimiento» is the simulation window&apos;s button, as that window names it</extracomment>
        <translation>Oraindik ez dago daturik. Sakatu «Mugimendua Hasi» simulazio-leihoan: taulak eta grafikoek exekuzioari jarraituko diote.</translation>
    </message>
    <message>
        <source>Datos de la corrida</source>
        <extracomment>the window&apos;s title</extracomment>
        <translation>Exekuzioaren datuak</translation>
    </message>
    <message>
        <source>Tabla y gráficos del ángulo y la velocidad angular de los dos cuerpos</source>
        <extracomment>what a screen reader says the window is</extracomment>
        <translation>Bi gorputzen angeluaren eta abiadura angeluarraren taula eta grafikoak</translation>
    </message>
    <message>
        <source>Tabla de la corrida</source>
        <translation>Exekuzioaren taula</translation>
    </message>
    <message>
        <source>Gráfico del ángulo</source>
        <translation>Angeluaren grafikoa</translation>
    </message>
    <message>
        <source>Tiempo</source>
        <extracomment>the graphs&apos; horizontal axis</extracomment>
        <translation>Denbora</translation>
    </message>
    <message>
        <source>Ángulo (°)</source>
        <translation>Angelua (°)</translation>
    </message>
    <message>
        <source>Gráfico de la velocidad angular</source>
        <translation>Abiadura angeluarraren grafikoa</translation>
    </message>
    <message>
        <source>Velocidad angular (°/unidad)</source>
        <translation>Abiadura angeluarra (°/unitate)</translation>
    </message>
    <message>
        <source>Cuerpo 1</source>
        <translation>1. gorputza</translation>
    </message>
    <message>
        <source>Cuerpo 2</source>
        <translation>2. gorputza</translation>
    </message>
    <message>
        <source>Cursor de tiempo:</source>
        <translation>Denbora-kurtsorea:</translation>
    </message>
    <message>
        <source>Cursor de tiempo</source>
        <extracomment>the slider&apos;s name for a screen reader, without the colon</extracomment>
        <translation>Denbora-kurtsorea</translation>
    </message>
    <message>
        <source>Guardar datos...</source>
        <translation>Gorde datuak...</translation>
    </message>
    <message>
        <source>Guardar gráficos...</source>
        <translation>Gorde grafikoak...</translation>
    </message>
    <message>
        <source>La corrida está en marcha.</source>
        <translation>Exekuzioa martxan dago.</translation>
    </message>
    <message>
        <source>Aceleración angular 1: %1 °/unidad²; aceleración angular 2: %2 °/unidad².</source>
        <extracomment>%1 and %2: each body&apos;s angular acceleration, as numbers</extracomment>
        <translation>Azelerazio angeluarra 1: %1 °/unitate²; azelerazio angeluarra 2: %2 °/unitate².</translation>
    </message>
    <message>
        <source>La última corrida. Mueva el cursor de tiempo para leer los valores en cada momento.</source>
        <translation>Azken exekuzioa. Mugitu denbora-kurtsorea une bakoitzeko balioak irakurtzeko.</translation>
    </message>
    <message>
        <source>t = %1: ángulo 1 = %2°, velocidad angular 1 = %3 °/u; ángulo 2 = %4°, velocidad angular 2 = %5 °/u</source>
        <extracomment>%1: the time; %2 and %4: each body&apos;s angle; %3 and %5: each body&apos;s angular velocity</extracomment>
        <translation>t = %1: angelua 1 = %2°, abiadura angeluarra 1 = %3 °/u; angelua 2 = %4°, abiadura angeluarra 2 = %5 °/u</translation>
    </message>
    <message>
        <source>Los dos cuerpos terminan igual.</source>
        <translation>Bi gorputzak berdin amaitzen dira.</translation>
    </message>
    <message>
        <source>Crece más rápido el cuerpo 1.</source>
        <translation>1. gorputza azkarrago hazten da.</translation>
    </message>
    <message>
        <source>Crece más rápido el cuerpo 2.</source>
        <translation>2. gorputza azkarrago hazten da.</translation>
    </message>
    <message>
        <source>Ángulo de los dos cuerpos frente al tiempo, hasta t = %1. Al final, cuerpo 1: %2°, cuerpo 2: %3°. %4</source>
        <extracomment>%1: the run&apos;s last time; %2 and %3: each body&apos;s last angle; %4: which grows faster</extracomment>
        <translation>Bi gorputzen angelua denboraren arabera, t = %1 arte. Amaieran, 1. gorputza: %2°, 2. gorputza: %3°. %4</translation>
    </message>
    <message>
        <source>Velocidad angular de los dos cuerpos frente al tiempo, hasta t = %1. Al final, cuerpo 1: %2 °/u, cuerpo 2: %3 °/u. %4</source>
        <extracomment>%1: the run&apos;s last time; %2 and %3: each body&apos;s last angular velocity; %4: which grows faster</extracomment>
        <translation>Bi gorputzen abiadura angeluarra denboraren arabera, t = %1 arte. Amaieran, 1. gorputza: %2 °/u, 2. gorputza: %3 °/u. %4</translation>
    </message>
    <message>
        <source>Guardar datos</source>
        <extracomment>the file dialog&apos;s title; then the file name it offers</extracomment>
        <translation>Gorde datuak</translation>
    </message>
    <message>
        <source>corrida.csv</source>
        <translation>exekuzioa.csv</translation>
    </message>
    <message>
        <source>Valores separados por comas (*.csv)</source>
        <translation>Komaz bereizitako balioak (*.csv)</translation>
    </message>
    <message>
        <source>No se guardaron los datos en «%1». %2</source>
        <extracomment>%1: the file&apos;s path; %2: why it could not be saved, a sentence</extracomment>
        <translation>Datuak ez dira «%1» fitxategian gorde. %2</translation>
    </message>
    <message>
        <source>Guardar gráficos</source>
        <extracomment>the file dialog&apos;s title; then the file name it offers</extracomment>
        <translation>Gorde grafikoak</translation>
    </message>
    <message>
        <source>gráficos.png</source>
        <translation>grafikoak.png</translation>
    </message>
    <message>
        <source>Imagen PNG (*.png)</source>
        <translation>PNG irudia (*.png)</translation>
    </message>
    <message>
        <source>No se guardaron los gráficos en «%1». %2</source>
        <extracomment>%1: the file&apos;s path; %2: why it could not be saved, a sentence</extracomment>
        <translation>Grafikoak ez dira «%1» fitxategian gorde. %2</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Proyecto Rotelia
Software libre para la física</source>
        <extracomment>the project&apos;s credit on the title window, two centred lines (457 x 113 pixels)</extracomment>
        <translation>Rotelia proiektua
Fisikarako software librea</translation>
    </message>
    <message>
        <source>Equipo de Rotelia</source>
        <extracomment>the project&apos;s credit on the title window, one centred line (321 x 41 pixels)</extracomment>
        <translation>Rotelia taldea</translation>
    </message>
    <message>
        <source>Ventana de título</source>
        <extracomment>what a screen reader says the window is</extracomment>
        <translation>Izenburu-leihoa</translation>
    </message>
    <message>
        <source>Logotipo</source>
        <extracomment>what a screen reader calls the school&apos;s logo</extracomment>
        <translation>Logotipoa</translation>
    </message>
    <message>
        <source>Salir</source>
        <extracomment>ends the program; a button of one line (193 x 57 pixels)</extracomment>
        <translation>Irten</translation>
    </message>
    <message>
        <source>Continuar</source>
        <extracomment>goes on to the simulation window; a button of one line (193 x 57 pixels)</extracomment>
        <translation>Jarraitu</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Ventana de simulación</source>
        <extracomment>what a screen reader says the window is</extracomment>
        <translation>Simulazio-leihoa</translation>
    </message>
    <message>
        <source>Datos de la corrida</source>
        <extracomment>the entry that opens the window of the run&apos;s table and graphs</extracomment>
        <translation>Exekuzioaren datuak</translation>
    </message>
    <message>
        <source>Desplazamiento Angular Inicial 1</source>
        <extracomment>a caption of two centred lines, beside its slider (185 x 33 pixels at 100 %)</extracomment>
        <translation>Hasierako Desplazamendu Angeluarra 1</translation>
    </message>
    <message>
        <source>Velocidad Angular Inicial 1</source>
        <extracomment>a caption beside its slider, one or two lines (177 x 25 pixels)</extracomment>
        <translation>Hasiera-abiadura Angeluarra 1</translation>
    </message>
    <message>
        <source>Aceleración Angular 1</source>
        <extracomment>a caption of one line beside its slider (177 x 17 pixels)</extracomment>
        <translation>Azelerazio Angeluarra 1</translation>
    </message>
    <message>
        <source>Desplazamiento Angular Inicial 2</source>
        <extracomment>a caption of two centred lines, beside its slider (177 x 33 pixels)</extracomment>
        <translation>Hasierako Desplazamendu Angeluarra 2</translation>
    </message>
    <message>
        <source>Velocidad Angular Inicial 2</source>
        <extracomment>a caption of one line beside its slider (177 x 17 pixels)</extracomment>
        <translation>Hasiera-abiadura Angeluarra 2</translation>
    </message>
    <message>
        <source>Aceleración Angular 2</source>
        <extracomment>a caption of one line beside its slider (177 x 17 pixels)</extracomment>
        <translation>Azelerazio Angeluarra 2</translation>
    </message>
    <message>
        <source>Tiempo Final</source>
        <extracomment>the time the run ends at, a caption of one line (161 x 17 pixels)</extracomment>
        <translation>Amaierako Denbora</translation>
    </message>
    <message>
        <source>Tiempo de Simulación</source>
        <extracomment>the time the run has reached, a caption of one line (169 x 17 pixels)</extracomment>
        <translation>Simulazio-denbora</translation>
    </message>
    <message>
        <source>Desplazamiento Angular Final 1</source>
        <extracomment>the angle a body has reached, a caption of one line (209 x 17 pixels)</extracomment>
        <translation>Azken Desplazamendu Angeluarra 1</translation>
    </message>
    <message>
        <source>Desplazamiento Angular Final 2</source>
        <extracomment>the angle a body has reached, a caption of one line (209 x 17 pixels)</extracomment>
        <translation>Azken Desplazamendu Angeluarra 2</translation>
    </message>
    <message>
        <source>Iniciar Movimiento</source>
        <extracomment>a button of one line (153 x 33 pixels)</extracomment>
        <translation>Mugimendua Hasi</translation>
    </message>
    <message>
        <source>Detener Movimiento</source>
        <extracomment>a button of one line (153 x 33 pixels)</extracomment>
        <translation>Mugimendua Gelditu</translation>
    </message>
    <message>
        <source>Regresar</source>
        <extracomment>goes back to the title window; a button of one line (121 x 33 pixels)</extracomment>
        <translation>Itzuli</translation>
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
        <translation>ordu batean</translation>
    </message>
    <message>
        <source>a las 2</source>
        <translation>ordu bietan</translation>
    </message>
    <message>
        <source>a las 3</source>
        <translation>hiruretan</translation>
    </message>
    <message>
        <source>a las 4</source>
        <translation>lauretan</translation>
    </message>
    <message>
        <source>a las 5</source>
        <translation>bostetan</translation>
    </message>
    <message>
        <source>a las 6</source>
        <translation>seietan</translation>
    </message>
    <message>
        <source>a las 7</source>
        <translation>zazpietan</translation>
    </message>
    <message>
        <source>a las 8</source>
        <translation>zortzietan</translation>
    </message>
    <message>
        <source>a las 9</source>
        <translation>bederatzietan</translation>
    </message>
    <message>
        <source>a las 10</source>
        <translation>hamarretan</translation>
    </message>
    <message>
        <source>a las 11</source>
        <translation>hamaiketan</translation>
    </message>
    <message>
        <source>a las 12</source>
        <translation>hamabietan</translation>
    </message>
    <message>
        <source>entre la 1 y las 2</source>
        <extracomment>where a ball is, as a clock&apos;s hand would point at it: between two hours</extracomment>
        <translation>ordu bata eta ordu biak artean</translation>
    </message>
    <message>
        <source>entre las 2 y las 3</source>
        <translation>ordu biak eta hirurak artean</translation>
    </message>
    <message>
        <source>entre las 3 y las 4</source>
        <translation>hirurak eta laurak artean</translation>
    </message>
    <message>
        <source>entre las 4 y las 5</source>
        <translation>laurak eta bostak artean</translation>
    </message>
    <message>
        <source>entre las 5 y las 6</source>
        <translation>bostak eta seiak artean</translation>
    </message>
    <message>
        <source>entre las 6 y las 7</source>
        <translation>seiak eta zazpiak artean</translation>
    </message>
    <message>
        <source>entre las 7 y las 8</source>
        <translation>zazpiak eta zortziak artean</translation>
    </message>
    <message>
        <source>entre las 8 y las 9</source>
        <translation>zortziak eta bederatziak artean</translation>
    </message>
    <message>
        <source>entre las 9 y las 10</source>
        <translation>bederatziak eta hamarrak artean</translation>
    </message>
    <message>
        <source>entre las 10 y las 11</source>
        <translation>hamarrak eta hamaikak artean</translation>
    </message>
    <message>
        <source>entre las 11 y las 12</source>
        <translation>hamaikak eta hamabiak artean</translation>
    </message>
    <message>
        <source>entre las 12 y la 1</source>
        <translation>hamabiak eta ordu bata artean</translation>
    </message>
    <message>
        <source>%1 grado</source>
        <extracomment>%1: the angle within the turn, a whole number</extracomment>
        <translation>%1 gradu</translation>
    </message>
    <message>
        <source>%1 grados</source>
        <translation>%1 gradu</translation>
    </message>
    <message>
        <source>%1 vuelta</source>
        <extracomment>%1: the turns completed since the run began, a whole number</extracomment>
        <translation>%1 bira</translation>
    </message>
    <message>
        <source>%1 vueltas</source>
        <translation>%1 bira</translation>
    </message>
    <message>
        <source>quieta</source>
        <extracomment>how a ball moves: it does not</extracomment>
        <translation>geldi</translation>
    </message>
    <message>
        <source>gira en sentido antihorario a velocidad constante</source>
        <translation>erlojuaren orratzen aurka biratzen du, abiadura konstantean</translation>
    </message>
    <message>
        <source>gira en sentido antihorario, cada vez más rápido</source>
        <translation>erlojuaren orratzen aurka biratzen du, gero eta azkarrago</translation>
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
        <translation>Erabilera: rotelia [--help | --version]

Rotelia-k, fisika-eskoletarako, bi gorputzen higidura zirkular uniformeki
azeleratua erakusten du. Gorputz bakoitzarentzat hasierako desplazamendu
angeluarra, hasierako abiadura angeluarra eta azelerazio angeluarra
aukeratzen dira, eta bientzat amaierako denbora bat; «Mugimendua Hasi»
botoiak bi pilota abiarazten ditu, eta leihoak simulazio-denbora eta gorputz
bakoitzaren angelua erakusten ditu, gradutan, 0°-ko ardatzetik zenbatuta.

Aukerak:
  --help       laguntza hau erakutsi eta amaitu
  --version    bertsioa erakutsi eta amaitu
Beste edozein argumentu ez da kontuan hartzen.

Teklak:
  Tab, Maius+Tab               hurrengo edo aurreko kontrolera
  Ezkerrera edo gora gezia     barra urrats bat jaitsi
  Eskuinera edo behera gezia   barra urrats bat igo
  Orri gora, Orri behera       barra urrats handi bat jaitsi edo igo
  Hasiera, Amaiera             barra bere minimora edo maximora eraman
  Zuriunea, Sartu              botoia sakatu; pilota batean, pantaila-
                               irakurgailu bati non dagoen esan
  Ctrl++, Ctrl+-, Ctrl+0       bi leihoak handitu, txikitu edo % 100era
                               itzuli (baita Ctrl+= eta zenbakizko
                               teklatuaren + eta - ere)
  Ctrl+D, Menua, Maius+F10     «Exekuzioaren datuak» ireki, simulazio-
                               leihoaren ondoan: angeluaren eta abiadura
                               angeluarraren taula eta grafikoak
  Ctrl+M                       mugimenduaren soinua aktibatu edo desaktibatu:
                               tic bat pilota batek erlojuaren ordu bat
                               pasatzen duen bakoitzean, zorrotzagoa 1.
                               pilotarena
«Exekuzioaren datuak» leihoan:
  Ctrl+C                       taula kopiatu (aukeratutako errenkadak, edo
                               guztiak)
  Ctrl+S                       taula CSV fitxategi batean gorde
  Esc, Ctrl+W                  datuen leihoa itxi

Irakasleentzako gidak, lan-orriak eta haren soluzioek, eta eskuliburuak
(man rotelia) gehiago esaten dute.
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
        <translation>Copyright (C) 2026 Rotelia-ren laguntzaileak
GPLv3+ lizentzia: GNU GPL 3. bertsioa edo ondorengoa,
&lt;https://gnu.org/licenses/gpl.html&gt;.
Hau software librea da: aldatu eta birbanatu daiteke.
Ez dago INOLAKO BERMERIK, legeak onartzen duen neurrian.
</translation>
    </message>
</context>
<context>
    <name>page</name>
    <message>
        <source>Rotelia se dibuja en esta página como una imagen, y un lector de pantalla no puede leer sus controles. Con un lector de pantalla, use Rotelia en el escritorio: %1 o %2.</source>
        <extracomment>what the page says first to a screen reader&apos;s user; %1 and %2 are the links to the Linux package and to the Windows installer</extracomment>
        <translation>Rotelia irudi gisa marrazten da orri honetan, eta pantaila-irakurgailu batek ezin ditu haren kontrolak irakurri. Pantaila-irakurgailuarekin, erabili Rotelia mahaigainean: %1 edo %2.</translation>
    </message>
    <message>
        <source>el paquete para Linux</source>
        <translation>Linuxerako paketea</translation>
    </message>
    <message>
        <source>el instalador para Windows</source>
        <translation>Windowserako instalatzailea</translation>
    </message>
    <message>
        <source>Cargando Rotelia…</source>
        <translation>Rotelia kargatzen…</translation>
    </message>
    <message>
        <source>Cargando Rotelia… %1 %</source>
        <extracomment>%1: how much of the program has arrived, in percent</extracomment>
        <translation>Rotelia kargatzen… % %1</translation>
    </message>
    <message>
        <source>Preparando Rotelia…</source>
        <translation>Rotelia prestatzen…</translation>
    </message>
    <message>
        <source>Este navegador no puede ejecutar Rotelia: no tiene WebAssembly. Ábrala en una versión reciente de Chrome, Edge, Firefox o Safari.</source>
        <translation>Nabigatzaile honek ezin du Rotelia exekutatu: ez du WebAssembly-rik. Ireki Chrome, Edge, Firefox edo Safariren bertsio berri batean.</translation>
    </message>
    <message>
        <source>Rotelia no pudo cargarse en este navegador.</source>
        <translation>Ezin izan da Rotelia nabigatzaile honetan kargatu.</translation>
    </message>
    <message>
        <source>Rotelia se detuvo por un error. Vuelva a cargar la página para empezar de nuevo.</source>
        <translation>Rotelia errore baten ondorioz gelditu da. Kargatu berriro orria berriz hasteko.</translation>
    </message>
    <message>
        <source>Rotelia ha terminado.</source>
        <translation>Rotelia amaitu da.</translation>
    </message>
    <message>
        <source>Volver a empezar</source>
        <extracomment>a link that starts the program again</extracomment>
        <translation>Hasi berriro</translation>
    </message>
</context>
<context>
    <name>run_data</name>
    <message>
        <source>La carpeta no existe.</source>
        <extracomment>why a file could not be saved, a sentence of its own</extracomment>
        <translation>Karpeta ez dago.</translation>
    </message>
    <message>
        <source>No tiene permiso para escribir en esa carpeta.</source>
        <translation>Ez duzu karpeta horretan idazteko baimenik.</translation>
    </message>
    <message>
        <source>No se pudo crear el archivo.</source>
        <translation>Ezin izan da fitxategia sortu.</translation>
    </message>
    <message>
        <source>No se pudo escribir el archivo entero: quizá el disco está lleno.</source>
        <translation>Ezin izan da fitxategi osoa idatzi: agian diskoa beteta dago.</translation>
    </message>
    <message>
        <source>No tiene permiso para reemplazar ese archivo.</source>
        <translation>Ez duzu fitxategi hori ordezteko baimenik.</translation>
    </message>
    <message>
        <source>No se pudo guardar el archivo.</source>
        <translation>Ezin izan da fitxategia gorde.</translation>
    </message>
    <message>
        <source>Tiempo</source>
        <extracomment>a column&apos;s header in the run&apos;s table, as a spreadsheet gets it</extracomment>
        <translation>Denbora</translation>
    </message>
    <message>
        <source>Ángulo 1 (°)</source>
        <translation>Angelua 1 (°)</translation>
    </message>
    <message>
        <source>Velocidad angular 1 (°/unidad)</source>
        <translation>Abiadura angeluarra 1 (°/unitate)</translation>
    </message>
    <message>
        <source>Ángulo 2 (°)</source>
        <translation>Angelua 2 (°)</translation>
    </message>
    <message>
        <source>Velocidad angular 2 (°/unidad)</source>
        <translation>Abiadura angeluarra 2 (°/unitate)</translation>
    </message>
</context>
<context>
    <name>sound</name>
    <message>
        <source>Sonido activado</source>
        <extracomment>told to a screen reader when Ctrl+M turns the sound on</extracomment>
        <translation>Soinua aktibatuta</translation>
    </message>
    <message>
        <source>Sonido desactivado</source>
        <translation>Soinua desaktibatuta</translation>
    </message>
    <message>
        <source>No hay ningún dispositivo de sonido: el movimiento no se oirá.</source>
        <translation>Ez dago soinu-gailurik: mugimendua ez da entzungo.</translation>
    </message>
</context>
</TS>
