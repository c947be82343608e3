<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eu" sourcelanguage="es">
<context>
    <name>ApplicationFlow</name>
    <message>
        <source>Rotelia</source>
        <translation>Rotelia</translation>
    </message>
    <message>
        <source>Enlace de la lección copiado</source>
        <translation>Ikasgaiaren esteka kopiatuta</translation>
    </message>
    <message>
        <source>Lección copiada</source>
        <translation>Ikasgaia kopiatuta</translation>
    </message>
</context>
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
        <source>Ángulo 2
(°)</source>
        <translation>Angelua 2
(°)</translation>
    </message>
    <message>
        <source>Velocidad
angular 1
(°/u.t.)</source>
        <extracomment>u.t. is the time unit (unidad de tiempo), as the teachers&apos; guide writes it</extracomment>
        <translation>Abiadura
angeluarra 1
(°/d.u.)</translation>
    </message>
    <message>
        <source>Velocidad
angular 2
(°/u.t.)</source>
        <translation>Abiadura
angeluarra 2
(°/d.u.)</translation>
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
        <source>La última corrida. Mueva el cursor de tiempo para leer los valores en cada momento.</source>
        <translation>Azken exekuzioa. Mugitu denbora-kurtsorea une bakoitzeko balioak irakurtzeko.</translation>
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
    <message>
        <source>Velocidad angular (°/u.t.)</source>
        <extracomment>u.t. is the time unit (unidad de tiempo), as the teachers&apos; guide writes it</extracomment>
        <translation>Abiadura angeluarra (°/d.u.)</translation>
    </message>
    <message>
        <source>Aceleración angular 1: %1 °/u.t.²; aceleración angular 2: %2 °/u.t.².</source>
        <extracomment>%1 and %2: each body&apos;s angular acceleration, as numbers; u.t. is the time unit (unidad de tiempo), as the teachers&apos; guide writes it</extracomment>
        <translation>Azelerazio angeluarra 1: %1 °/d.u.²; azelerazio angeluarra 2: %2 °/d.u.².</translation>
    </message>
    <message>
        <source>t = %1: ángulo 1 = %2°, velocidad angular 1 = %3 °/u.t.; ángulo 2 = %4°, velocidad angular 2 = %5 °/u.t.</source>
        <extracomment>%1: the time; %2 and %4: each body&apos;s angle; %3 and %5: each body&apos;s angular velocity; u.t. is the time unit (unidad de tiempo)</extracomment>
        <translation>t = %1: angelua 1 = %2°, abiadura angeluarra 1 = %3 °/d.u.; angelua 2 = %4°, abiadura angeluarra 2 = %5 °/d.u.</translation>
    </message>
    <message>
        <source>Ángulo 1 en grados</source>
        <extracomment>A column&apos;s header as a screen reader says it</extracomment>
        <translation>Angelua 1 gradutan</translation>
    </message>
    <message>
        <source>Velocidad angular 1 en grados por unidad de tiempo</source>
        <translation>Abiadura angeluarra 1 gradutan denbora-unitateko</translation>
    </message>
    <message>
        <source>Ángulo 2 en grados</source>
        <translation>Angelua 2 gradutan</translation>
    </message>
    <message>
        <source>Velocidad angular 2 en grados por unidad de tiempo</source>
        <translation>Abiadura angeluarra 2 gradutan denbora-unitateko</translation>
    </message>
    <message>
        <source>tiempo %1</source>
        <extracomment>A cell of the table as a screen reader says it, with its column&apos;s name first
----------
The header of a row of the table as a screen reader says it: the row&apos;s time</extracomment>
        <translation>denbora %1</translation>
    </message>
    <message>
        <source>ángulo 1 %1</source>
        <translation>angelua 1 %1</translation>
    </message>
    <message>
        <source>velocidad 1 %1</source>
        <translation>abiadura 1 %1</translation>
    </message>
    <message>
        <source>ángulo 2 %1</source>
        <translation>angelua 2 %1</translation>
    </message>
    <message>
        <source>velocidad 2 %1</source>
        <translation>abiadura 2 %1</translation>
    </message>
    <message>
        <source>Tiempo %1, ángulos %2 y %3 grados, velocidades %4 y %5</source>
        <extracomment>The time cursor&apos;s value as a screen reader says it: the time, the angles of bodies 1 and 2 in degrees, then their angular velocities</extracomment>
        <translation>Denbora %1, angeluak %2 eta %3 gradu, abiadurak %4 eta %5</translation>
    </message>
    <message>
        <source>Aceleración angular 1 %1 y aceleración angular 2 %2, en grados por unidad de tiempo al cuadrado</source>
        <extracomment>The line with the bodies&apos; angular accelerations as a screen reader says it</extracomment>
        <translation>Azelerazio angeluarra 1 %1 eta azelerazio angeluarra 2 %2, gradutan denbora-unitate karratuko</translation>
    </message>
    <message>
        <source>Ángulo de los dos cuerpos frente al tiempo, hasta el tiempo %1. Al final, cuerpo 1 %2 grados, cuerpo 2 %3 grados. %4</source>
        <extracomment>What a screen reader is told of the graph of the angles: %1 the last time, %2 and %3 the angles of bodies 1 and 2 there, %4 which body grows faster</extracomment>
        <translation>Bi gorputzen angelua denboraren arabera, %1 denbora arte. Amaieran, 1. gorputza %2 gradu, 2. gorputza %3 gradu. %4</translation>
    </message>
    <message>
        <source>Velocidad angular de los dos cuerpos frente al tiempo, hasta el tiempo %1. Al final, cuerpo 1 %2, cuerpo 2 %3, en grados por unidad de tiempo. %4</source>
        <extracomment>What a screen reader is told of the graph of the angular velocities: %1 the last time, %2 and %3 the velocities of bodies 1 and 2 there, %4 which body grows faster</extracomment>
        <translation>Bi gorputzen abiadura angeluarra denboraren arabera, %1 denbora arte. Amaieran, 1. gorputza %2, 2. gorputza %3, gradutan denbora-unitateko. %4</translation>
    </message>
    <message>
        <source>Todavía no hay datos. Pulse Iniciar Movimiento en la ventana de simulación, y la tabla y los gráficos seguirán la corrida.</source>
        <translation>Oraindik ez dago daturik. Sakatu Mugimendua Hasi simulazio-leihoan, eta taulak eta grafikoek exekuzioari jarraituko diote.</translation>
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
        <translation>Badago «%1» izeneko fitxategi bat «%2» karpetan. Ordeztu nahi duzu?</translation>
    </message>
    <message>
        <source>Reemplazar</source>
        <translation>Ordeztu</translation>
    </message>
    <message>
        <source>No reemplazar</source>
        <translation>Ez ordeztu</translation>
    </message>
    <message>
        <source>El nombre del archivo es demasiado largo: escriba uno más corto.</source>
        <translation>Fitxategiaren izena luzeegia da: idatzi laburrago bat.</translation>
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
    <message>
        <source>Rotelia</source>
        <extracomment>The program&apos;s title on the title window, as a screen reader says it</extracomment>
        <translation>Rotelia</translation>
    </message>
    <message>
        <source>Ventana de título. %1.</source>
        <extracomment>What a screen reader is told of the title window when it comes: %1 is its texts, the institution, the title and the author</extracomment>
        <translation>Izenburu-leihoa. %1.</translation>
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
    <message>
        <source>Tiempo %1</source>
        <extracomment>What a screen reader says of the run&apos;s time when the run ends; %1 is the time</extracomment>
        <translation>Denbora %1</translation>
    </message>
    <message>
        <source>Ángulo 1, %1 grados</source>
        <extracomment>What a screen reader says of body 1&apos;s angle when the run ends; %1 is in degrees</extracomment>
        <translation>Angelua 1, %1 gradu</translation>
    </message>
    <message>
        <source>Ángulo 2, %1 grados</source>
        <extracomment>What a screen reader says of body 2&apos;s angle when the run ends; %1 is in degrees</extracomment>
        <translation>Angelua 2, %1 gradu</translation>
    </message>
    <message>
        <source>Copiar enlace de la lección</source>
        <translation>Kopiatu ikasgaiaren esteka</translation>
    </message>
    <message>
        <source>Guardar lección...</source>
        <translation>Gorde ikasgaia...</translation>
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
        <translation>%1 fitxategiko</translation>
    </message>
    <message>
        <source>No existe.</source>
        <translation>Ez dago.</translation>
    </message>
    <message>
        <source>Es una carpeta.</source>
        <translation>Karpeta bat da.</translation>
    </message>
    <message>
        <source>No tiene permiso para leerlo.</source>
        <translation>Ez duzu hura irakurtzeko baimenik.</translation>
    </message>
    <message>
        <source>del enlace</source>
        <extracomment>Where a lesson that could not be opened came from: the web page&apos;s address</extracomment>
        <translation>estekako</translation>
    </message>
</context>
<context>
    <name>LessonProblem</name>
    <message>
        <source>Desplazamiento Angular Inicial 1</source>
        <translation>Hasierako Desplazamendu Angeluarra 1</translation>
    </message>
    <message>
        <source>en grados</source>
        <translation>gradutan</translation>
    </message>
    <message>
        <source>Velocidad Angular Inicial 1</source>
        <translation>Hasiera-abiadura Angeluarra 1</translation>
    </message>
    <message>
        <source>en décimas</source>
        <translation>hamarrenetan</translation>
    </message>
    <message>
        <source>Aceleración Angular 1</source>
        <translation>Azelerazio Angeluarra 1</translation>
    </message>
    <message>
        <source>en centésimas</source>
        <translation>ehunenetan</translation>
    </message>
    <message>
        <source>Desplazamiento Angular Inicial 2</source>
        <translation>Hasierako Desplazamendu Angeluarra 2</translation>
    </message>
    <message>
        <source>Velocidad Angular Inicial 2</source>
        <translation>Hasiera-abiadura Angeluarra 2</translation>
    </message>
    <message>
        <source>Aceleración Angular 2</source>
        <translation>Azelerazio Angeluarra 2</translation>
    </message>
    <message>
        <source>Tiempo Final</source>
        <translation>Amaierako Denbora</translation>
    </message>
    <message>
        <source>en unidades de tiempo</source>
        <translation>denbora-unitatetan</translation>
    </message>
    <message>
        <source>%1 es la barra %2, %3, con un número entero de %4 a %5.</source>
        <extracomment>A slider&apos;s key in a lesson, its caption, what its position counts and its range</extracomment>
        <translation>%1 %2 barra da, %3, %4 eta %5 arteko zenbaki oso batekin.</translation>
    </message>
    <message>
        <source>Tiene más de %1 bytes, y una lección cabe en mucho menos.</source>
        <translation>%1 byte baino gehiago ditu, eta ikasgai batek askoz gutxiago behar ditu.</translation>
    </message>
    <message>
        <source>No es texto, o tiene caracteres de control.</source>
        <translation>Ez da testua, edo kontrol-karaktereak ditu.</translation>
    </message>
    <message>
        <source>Está vacía.</source>
        <translation>Hutsik dago.</translation>
    </message>
    <message>
        <source>No es una lección de Rotelia. Le falta la clave rotelia, con la versión.</source>
        <translation>Ez da Roteliaren ikasgai bat. rotelia gakoa falta zaio, bertsioarekin.</translation>
    </message>
    <message>
        <source>La parte %1 no tiene un signo igual entre la clave y el valor.</source>
        <extracomment>A part of a lesson&apos;s text, such as &quot;d1&quot; where &quot;d1=30&quot; was meant</extracomment>
        <translation>%1 zatiak ez du berdin ikurrik gakoaren eta balioaren artean.</translation>
    </message>
    <message>
        <source>Es una lección de la versión %1, más nueva que la %2, que este programa lee.</source>
        <translation>%1 bertsioko ikasgaia da, programa honek irakurtzen duen %2 bertsioa baino berriagoa.</translation>
    </message>
    <message>
        <source>Su versión, %1, no es un número de versión.</source>
        <translation>Haren bertsioa, %1, ez da bertsio-zenbaki bat.</translation>
    </message>
    <message>
        <source>Tiene una clave que no es de una lección, %1.</source>
        <translation>Ikasgai batena ez den gako bat du, %1.</translation>
    </message>
    <message>
        <source>La clave %1 aparece dos veces.</source>
        <translation>%1 gakoa bi aldiz agertzen da.</translation>
    </message>
    <message>
        <source>Le falta la clave %1, la de la barra %2.</source>
        <translation>%1 gakoa falta zaio, %2 barrarena.</translation>
    </message>
    <message>
        <source>El valor de %1 no es un número entero.</source>
        <translation>%1 gakoaren balioa ez da zenbaki osoa.</translation>
    </message>
    <message>
        <source>El valor de %1 es %2, fuera de su rango.</source>
        <translation>%1 gakoaren balioa %2 da, bere tartetik kanpo.</translation>
    </message>
    <message>
        <source>En el texto de %1 hay un signo de porcentaje sin dos cifras hexadecimales detrás.</source>
        <translation>%1 gakoaren testuan ehuneko ikur bat dago, atzetik bi zifra hamaseitar gabe.</translation>
    </message>
    <message>
        <source>El texto de %1 tiene caracteres que no son texto.</source>
        <translation>%1 gakoaren testuak testua ez diren karaktereak ditu.</translation>
    </message>
    <message>
        <source>El texto de %1 tiene más de %2 caracteres.</source>
        <translation>%1 gakoaren testuak %2 karaktere baino gehiago ditu.</translation>
    </message>
    <message>
        <source>No se pudo abrir la lección %1.</source>
        <extracomment>A lesson that could not be opened, and where it came from: &quot;del archivo leccion.rotelia&quot;, &quot;del enlace&quot;</extracomment>
        <translation>Ezin izan da %1 ikasgaia ireki.</translation>
    </message>
    <message>
        <source>%1 Las barras quedan en 0.</source>
        <extracomment>What was wrong with a lesson that could not be opened, and what the window does instead</extracomment>
        <translation>%1 Barrak 0an geratzen dira.</translation>
    </message>
</context>
<context>
    <name>LessonSaving</name>
    <message>
        <source>Guardar lección</source>
        <extracomment>The title of the file dialog that saves a lesson, and of its messages</extracomment>
        <translation>Gorde ikasgaia</translation>
    </message>
    <message>
        <source>Lecciones de Rotelia (*.rotelia)</source>
        <extracomment>The file dialog&apos;s filter: what kind of file a lesson is, and its pattern</extracomment>
        <translation>Roteliaren ikasgaiak (*.rotelia)</translation>
    </message>
    <message>
        <source>No se guardó la lección en %1. %2</source>
        <extracomment>A lesson could not be saved: the file&apos;s name, then the reason</extracomment>
        <translation>Ikasgaia ez da %1 fitxategian gorde. %2</translation>
    </message>
    <message>
        <source>leccion.rotelia</source>
        <extracomment>The file name offered for a lesson</extracomment>
        <translation>ikasgaia.rotelia</translation>
    </message>
</context>
<context>
    <name>accessibility</name>
    <message>
        <source>botón</source>
        <extracomment>What a screen reader calls a button, after its name: &quot;Iniciar Movimiento botón&quot;</extracomment>
        <translation>botoia</translation>
    </message>
    <message>
        <source>control deslizante</source>
        <extracomment>What a screen reader calls a slider, after its name and before its value</extracomment>
        <translation>graduatzailea</translation>
    </message>
    <message>
        <source>imagen</source>
        <extracomment>What a screen reader calls a picture, such as a ball, after its name</extracomment>
        <translation>irudia</translation>
    </message>
    <message>
        <source>tabla</source>
        <extracomment>What a screen reader calls a table, after its name</extracomment>
        <translation>taula</translation>
    </message>
    <message>
        <source>no disponible</source>
        <extracomment>Said of a control that cannot be used now, after its name and kind</extracomment>
        <translation>ez dago erabilgarri</translation>
    </message>
    <message numerus="yes">
        <source>con %n filas</source>
        <extracomment>A table&apos;s size, said after its name and kind: &quot;con 21 filas 5 columnas&quot;</extracomment>
        <translation>
            <numerusform>%n errenkadarekin</numerusform>
            <numerusform>%n errenkadarekin</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n columnas</source>
        <translation>
            <numerusform>%n zutabe</numerusform>
            <numerusform>%n zutabe</numerusform>
        </translation>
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
        <extracomment>%1: the whole turns the readout&apos;s angle holds, a whole number</extracomment>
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
        <extracomment>two parts of a ball&apos;s place, as a list: where it is (the clock&apos;s hour, or how often it turns) and how it moves; or, heard again during a run, the clock&apos;s hour and the turns</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>da una vuelta cada %1 unidades de tiempo</source>
        <extracomment>how a ball turns where it turns too fast to tell its place: %1 a number of time units</extracomment>
        <translation>bira bat ematen du %1 denbora-unitatean behin</translation>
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
        <translation>Copyright (C) 2026 Roteliaren laguntzaileak
GPLv3+ lizentzia: GNU GPL 3. bertsioa edo ondorengoa,
&lt;https://gnu.org/licenses/gpl.html&gt;.
Hau software librea da: aldatu eta birbanatu daiteke.
Ez dago INOLAKO BERMERIK, legeak onartzen duen neurrian.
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
        <translation>Erabilera: rotelia [--help | --version] [IKASGAIA]

Roteliak, fisika-eskoletarako, bi gorputzen higidura zirkular uniformeki
azeleratua erakusten du. Gorputz bakoitzarentzat hasierako desplazamendu
angeluarra, hasierako abiadura angeluarra eta azelerazio angeluarra
aukeratzen dira, eta bientzat amaierako denbora bat; «Mugimendua Hasi»
botoiak bi pilota abiarazten ditu, eta leihoak simulazio-denbora eta gorputz
bakoitzaren angelua erakusten ditu, gradutan, 0°-ko ardatzetik zenbatuta.

IKASGAIA, irakasle batek prestatzen duen .rotelia fitxategi bat, simulazio-
leihoa irekitzen du barrak ikasgaiak jartzen dituen bezala, eta haren
izenburua leihoaren izenburu-barran.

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
  Ctrl+L                       ikasgaiaren esteka kopiatu: barrak dauden
                               bezala, beste ordenagailu batean irekitzeko
  Ctrl+S                       ikasgaia .rotelia fitxategi batean gorde
«Exekuzioaren datuak» leihoan:
  Ctrl+C                       taula kopiatu (aukeratutako errenkadak, edo
                               guztiak)
  Ctrl+S                       taula CSV fitxategi batean gorde
  Esc, Ctrl+W                  datuen leihoa itxi

Irakasleentzako gidak, lan-orriak eta haren soluzioek, eta eskuliburuak
(man rotelia) gehiago esaten dute.
</translation>
    </message>
</context>
<context>
    <name>page</name>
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
        <translation>Nabigatzaile honek ezin du Rotelia exekutatu: ez du WebAssemblyrik. Ireki Chrome, Edge, Firefox edo Safariren bertsio berri batean.</translation>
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
    <message>
        <source>Rotelia se dibuja en esta página como una imagen, y la página le dice a un lector de pantalla lo que Rotelia muestra. Dice el nombre, la clase y el valor del control que recibe el foco, cada cambio de valor, los resultados de cada corrida y dónde está una pelota. Use Tab, las flechas, Espacio e Intro como en el escritorio. Con Orca, pulse antes la tecla de Orca y la A, para pasar al modo foco. Para revisar la pantalla entera, use Rotelia en el escritorio, con %1 o %2</source>
        <extracomment>what the page says first to a screen reader&apos;s user, written for the ear; %1 and %2 are the links to the Linux package and to the Windows installer; &quot;la tecla de Orca y la A&quot; is the key Orca&apos;s own language names, which turns Orca&apos;s focus mode on</extracomment>
        <translation>Rotelia irudi gisa marrazten da orri honetan, eta orriak pantaila-irakurgailu bati esaten dio Roteliak erakusten duena. Fokua jasotzen duen kontrolaren izena, mota eta balioa esaten ditu, balio-aldaketa bakoitza, exekuzio bakoitzaren emaitzak eta pilota bat non dagoen. Erabili Tab, geziak, Zuriunea eta Sartu mahaigainean bezala. Orcarekin, sakatu lehenago Orca tekla eta A, foku modura pasatzeko. Pantaila osoa berrikusteko, erabili Rotelia mahaigainean, %1 edo %2 erabiliz</translation>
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
        <source>Ángulo 2 (°)</source>
        <translation>Angelua 2 (°)</translation>
    </message>
    <message>
        <source>El nombre del archivo es demasiado largo: escriba uno más corto.</source>
        <translation>Fitxategiaren izena luzeegia da: idatzi laburrago bat.</translation>
    </message>
    <message>
        <source>Ya hay una carpeta con ese nombre.</source>
        <translation>Badago izen hori duen karpeta bat.</translation>
    </message>
    <message>
        <source>El archivo es de solo lectura: no se puede reemplazar.</source>
        <translation>Fitxategia irakurtzeko soilik da: ezin da ordeztu.</translation>
    </message>
    <message>
        <source>Velocidad angular 1 (°/u.t.)</source>
        <extracomment>u.t. is the time unit (unidad de tiempo), as the teachers&apos; guide writes it</extracomment>
        <translation>Abiadura angeluarra 1 (°/d.u.)</translation>
    </message>
    <message>
        <source>Velocidad angular 2 (°/u.t.)</source>
        <translation>Abiadura angeluarra 2 (°/d.u.)</translation>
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
    <message>
        <source>Sonido activado. No hay ningún dispositivo de sonido, el movimiento no se oirá</source>
        <extracomment>What a screen reader says when sound is turned on where there is no sound device</extracomment>
        <translation>Soinua aktibatuta. Ez dago soinu-gailurik, mugimendua ez da entzungo</translation>
    </message>
    <message>
        <source>Sin sonido: el dispositivo de sonido dejó de funcionar.</source>
        <extracomment>written on the terminal when the sound device or the sound server stops during a session</extracomment>
        <translation>Soinurik gabe: soinu-gailuak funtzionatzeari utzi dio.</translation>
    </message>
    <message>
        <source>Sin sonido. El dispositivo de sonido dejó de funcionar. Control M lo vuelve a intentar</source>
        <extracomment>What a screen reader says when the sound device or the sound server stops during a session; Control M is the key that turns the sound on again</extracomment>
        <translation>Soinurik gabe. Soinu-gailuak funtzionatzeari utzi dio. Kontrol M sakatuta berriro saiatzen da</translation>
    </message>
</context>
</TS>
