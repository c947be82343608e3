<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="es">
<context>
    <name>ApplicationFlow</name>
    <message>
        <source>Rotelia</source>
        <translation>Rotelia</translation>
    </message>
    <message>
        <source>Enlace de la lección copiado</source>
        <translation>Link da lição copiado</translation>
    </message>
    <message>
        <source>Lección copiada</source>
        <translation>Lição copiada</translation>
    </message>
</context>
<context>
    <name>DataTableModel</name>
    <message>
        <source>Tiempo</source>
        <extracomment>a column&apos;s header in the data window&apos;s table; each line break starts a line</extracomment>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Ángulo 1
(°)</source>
        <translation>Ângulo 1
(°)</translation>
    </message>
    <message>
        <source>Ángulo 2
(°)</source>
        <translation>Ângulo 2
(°)</translation>
    </message>
    <message>
        <source>Velocidad
angular 1
(°/u.t.)</source>
        <extracomment>u.t. is the time unit (unidad de tiempo), as the teachers&apos; guide writes it</extracomment>
        <translation>Velocidade
angular 1
(°/u.t.)</translation>
    </message>
    <message>
        <source>Velocidad
angular 2
(°/u.t.)</source>
        <translation>Velocidade
angular 2
(°/u.t.)</translation>
    </message>
</context>
<context>
    <name>DataWindow</name>
    <message>
        <source>Todavía no hay datos. Pulse «Iniciar Movimiento» en la ventana de simulación: la tabla y los gráficos seguirán la corrida.</source>
        <extracomment>«Iniciar Movimiento» is the simulation window&apos;s button, as that window names it</extracomment>
        <translation>Ainda não há dados. Pressione “Iniciar Movimento” na janela de simulação: a tabela e os gráficos acompanharão a execução.</translation>
    </message>
    <message>
        <source>Datos de la corrida</source>
        <extracomment>the window&apos;s title</extracomment>
        <translation>Dados da execução</translation>
    </message>
    <message>
        <source>Tabla y gráficos del ángulo y la velocidad angular de los dos cuerpos</source>
        <extracomment>what a screen reader says the window is</extracomment>
        <translation>Tabela e gráficos do ângulo e da velocidade angular dos dois corpos</translation>
    </message>
    <message>
        <source>Tabla de la corrida</source>
        <translation>Tabela da execução</translation>
    </message>
    <message>
        <source>Gráfico del ángulo</source>
        <translation>Gráfico do ângulo</translation>
    </message>
    <message>
        <source>Tiempo</source>
        <extracomment>the graphs&apos; horizontal axis</extracomment>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Ángulo (°)</source>
        <translation>Ângulo (°)</translation>
    </message>
    <message>
        <source>Gráfico de la velocidad angular</source>
        <translation>Gráfico da velocidade angular</translation>
    </message>
    <message>
        <source>Cuerpo 1</source>
        <translation>Corpo 1</translation>
    </message>
    <message>
        <source>Cuerpo 2</source>
        <translation>Corpo 2</translation>
    </message>
    <message>
        <source>Cursor de tiempo:</source>
        <translation>Cursor de tempo:</translation>
    </message>
    <message>
        <source>Cursor de tiempo</source>
        <extracomment>the slider&apos;s name for a screen reader, without the colon</extracomment>
        <translation>Cursor de tempo</translation>
    </message>
    <message>
        <source>Guardar datos...</source>
        <translation>Salvar dados...</translation>
    </message>
    <message>
        <source>Guardar gráficos...</source>
        <translation>Salvar gráficos...</translation>
    </message>
    <message>
        <source>La corrida está en marcha.</source>
        <translation>A execução está em andamento.</translation>
    </message>
    <message>
        <source>La última corrida. Mueva el cursor de tiempo para leer los valores en cada momento.</source>
        <translation>A última execução. Mova o cursor de tempo para ler os valores em cada momento.</translation>
    </message>
    <message>
        <source>Los dos cuerpos terminan igual.</source>
        <translation>Os dois corpos terminam iguais.</translation>
    </message>
    <message>
        <source>Crece más rápido el cuerpo 1.</source>
        <translation>O corpo 1 cresce mais rápido.</translation>
    </message>
    <message>
        <source>Crece más rápido el cuerpo 2.</source>
        <translation>O corpo 2 cresce mais rápido.</translation>
    </message>
    <message>
        <source>Guardar datos</source>
        <extracomment>the file dialog&apos;s title; then the file name it offers</extracomment>
        <translation>Salvar dados</translation>
    </message>
    <message>
        <source>corrida.csv</source>
        <translation>execução.csv</translation>
    </message>
    <message>
        <source>Valores separados por comas (*.csv)</source>
        <translation>Valores separados por vírgulas (*.csv)</translation>
    </message>
    <message>
        <source>No se guardaron los datos en «%1». %2</source>
        <extracomment>%1: the file&apos;s path; %2: why it could not be saved, a sentence</extracomment>
        <translation>Os dados não foram salvos em “%1”. %2</translation>
    </message>
    <message>
        <source>Guardar gráficos</source>
        <extracomment>the file dialog&apos;s title; then the file name it offers</extracomment>
        <translation>Salvar gráficos</translation>
    </message>
    <message>
        <source>gráficos.png</source>
        <translation>gráficos.png</translation>
    </message>
    <message>
        <source>Imagen PNG (*.png)</source>
        <translation>Imagem PNG (*.png)</translation>
    </message>
    <message>
        <source>No se guardaron los gráficos en «%1». %2</source>
        <extracomment>%1: the file&apos;s path; %2: why it could not be saved, a sentence</extracomment>
        <translation>Os gráficos não foram salvos em “%1”. %2</translation>
    </message>
    <message>
        <source>Velocidad angular (°/u.t.)</source>
        <extracomment>u.t. is the time unit (unidad de tiempo), as the teachers&apos; guide writes it</extracomment>
        <translation>Velocidade angular (°/u.t.)</translation>
    </message>
    <message>
        <source>Aceleración angular 1: %1 °/u.t.²; aceleración angular 2: %2 °/u.t.².</source>
        <extracomment>%1 and %2: each body&apos;s angular acceleration, as numbers; u.t. is the time unit (unidad de tiempo), as the teachers&apos; guide writes it</extracomment>
        <translation>Aceleração angular 1: %1 °/u.t.²; aceleração angular 2: %2 °/u.t.².</translation>
    </message>
    <message>
        <source>t = %1: ángulo 1 = %2°, velocidad angular 1 = %3 °/u.t.; ángulo 2 = %4°, velocidad angular 2 = %5 °/u.t.</source>
        <extracomment>%1: the time; %2 and %4: each body&apos;s angle; %3 and %5: each body&apos;s angular velocity; u.t. is the time unit (unidad de tiempo)</extracomment>
        <translation>t = %1: ângulo 1 = %2°, velocidade angular 1 = %3 °/u.t.; ângulo 2 = %4°, velocidade angular 2 = %5 °/u.t.</translation>
    </message>
    <message>
        <source>Ángulo 1 en grados</source>
        <extracomment>A column&apos;s header as a screen reader says it</extracomment>
        <translation>Ângulo 1 em graus</translation>
    </message>
    <message>
        <source>Velocidad angular 1 en grados por unidad de tiempo</source>
        <translation>Velocidade angular 1 em graus por unidade de tempo</translation>
    </message>
    <message>
        <source>Ángulo 2 en grados</source>
        <translation>Ângulo 2 em graus</translation>
    </message>
    <message>
        <source>Velocidad angular 2 en grados por unidad de tiempo</source>
        <translation>Velocidade angular 2 em graus por unidade de tempo</translation>
    </message>
    <message>
        <source>tiempo %1</source>
        <extracomment>A cell of the table as a screen reader says it, with its column&apos;s name first
----------
The header of a row of the table as a screen reader says it: the row&apos;s time</extracomment>
        <translation>tempo %1</translation>
    </message>
    <message>
        <source>ángulo 1 %1</source>
        <translation>ângulo 1 %1</translation>
    </message>
    <message>
        <source>velocidad 1 %1</source>
        <translation>velocidade 1 %1</translation>
    </message>
    <message>
        <source>ángulo 2 %1</source>
        <translation>ângulo 2 %1</translation>
    </message>
    <message>
        <source>velocidad 2 %1</source>
        <translation>velocidade 2 %1</translation>
    </message>
    <message>
        <source>Tiempo %1, ángulos %2 y %3 grados, velocidades %4 y %5</source>
        <extracomment>The time cursor&apos;s value as a screen reader says it: the time, the angles of bodies 1 and 2 in degrees, then their angular velocities</extracomment>
        <translation>Tempo %1, ângulos %2 e %3 graus, velocidades %4 e %5</translation>
    </message>
    <message>
        <source>Aceleración angular 1 %1 y aceleración angular 2 %2, en grados por unidad de tiempo al cuadrado</source>
        <extracomment>The line with the bodies&apos; angular accelerations as a screen reader says it</extracomment>
        <translation>Aceleração angular 1 %1 e aceleração angular 2 %2, em graus por unidade de tempo ao quadrado</translation>
    </message>
    <message>
        <source>Ángulo de los dos cuerpos frente al tiempo, hasta el tiempo %1. Al final, cuerpo 1 %2 grados, cuerpo 2 %3 grados. %4</source>
        <extracomment>What a screen reader is told of the graph of the angles: %1 the last time, %2 and %3 the angles of bodies 1 and 2 there, %4 which body grows faster</extracomment>
        <translation>Ângulo dos dois corpos em função do tempo, até o tempo %1. No final, corpo 1 %2 graus, corpo 2 %3 graus. %4</translation>
    </message>
    <message>
        <source>Velocidad angular de los dos cuerpos frente al tiempo, hasta el tiempo %1. Al final, cuerpo 1 %2, cuerpo 2 %3, en grados por unidad de tiempo. %4</source>
        <extracomment>What a screen reader is told of the graph of the angular velocities: %1 the last time, %2 and %3 the velocities of bodies 1 and 2 there, %4 which body grows faster</extracomment>
        <translation>Velocidade angular dos dois corpos em função do tempo, até o tempo %1. No final, corpo 1 %2, corpo 2 %3, em graus por unidade de tempo. %4</translation>
    </message>
    <message>
        <source>Todavía no hay datos. Pulse Iniciar Movimiento en la ventana de simulación, y la tabla y los gráficos seguirán la corrida.</source>
        <translation>Ainda não há dados. Pressione Iniciar Movimento na janela de simulação, e a tabela e os gráficos acompanharão a execução.</translation>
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
        <translation>Já existe um arquivo chamado “%1” em “%2”. Deseja substituí-lo?</translation>
    </message>
    <message>
        <source>Reemplazar</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>No reemplazar</source>
        <translation>Não substituir</translation>
    </message>
    <message>
        <source>El nombre del archivo es demasiado largo: escriba uno más corto.</source>
        <translation>O nome do arquivo é longo demais: digite um mais curto.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Proyecto Rotelia
Software libre para la física</source>
        <extracomment>the project&apos;s credit on the title window, two centred lines (457 x 113 pixels)</extracomment>
        <translation>Projeto Rotelia
Software livre para a física</translation>
    </message>
    <message>
        <source>Equipo de Rotelia</source>
        <extracomment>the project&apos;s credit on the title window, one centred line (321 x 41 pixels)</extracomment>
        <translation>Equipe do Rotelia</translation>
    </message>
    <message>
        <source>Logotipo</source>
        <extracomment>what a screen reader calls the school&apos;s logo</extracomment>
        <translation>Logotipo</translation>
    </message>
    <message>
        <source>Salir</source>
        <extracomment>ends the program; a button of one line (193 x 57 pixels)</extracomment>
        <translation>Sair</translation>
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
        <translation>Janela de título. %1.</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Ventana de simulación</source>
        <extracomment>what a screen reader says the window is</extracomment>
        <translation>Janela de simulação</translation>
    </message>
    <message>
        <source>Datos de la corrida</source>
        <extracomment>the entry that opens the window of the run&apos;s table and graphs</extracomment>
        <translation>Dados da execução</translation>
    </message>
    <message>
        <source>Desplazamiento Angular Inicial 1</source>
        <extracomment>a caption of two centred lines, beside its slider (185 x 33 pixels at 100 %)</extracomment>
        <translation>Deslocamento Angular Inicial 1</translation>
    </message>
    <message>
        <source>Velocidad Angular Inicial 1</source>
        <extracomment>a caption beside its slider, one or two lines (177 x 25 pixels)</extracomment>
        <translation>Velocidade Angular Inicial 1</translation>
    </message>
    <message>
        <source>Aceleración Angular 1</source>
        <extracomment>a caption of one line beside its slider (177 x 17 pixels)</extracomment>
        <translation>Aceleração Angular 1</translation>
    </message>
    <message>
        <source>Desplazamiento Angular Inicial 2</source>
        <extracomment>a caption of two centred lines, beside its slider (177 x 33 pixels)</extracomment>
        <translation>Deslocamento Angular Inicial 2</translation>
    </message>
    <message>
        <source>Velocidad Angular Inicial 2</source>
        <extracomment>a caption of one line beside its slider (177 x 17 pixels)</extracomment>
        <translation>Velocidade Angular Inicial 2</translation>
    </message>
    <message>
        <source>Aceleración Angular 2</source>
        <extracomment>a caption of one line beside its slider (177 x 17 pixels)</extracomment>
        <translation>Aceleração Angular 2</translation>
    </message>
    <message>
        <source>Tiempo Final</source>
        <extracomment>the time the run ends at, a caption of one line (161 x 17 pixels)</extracomment>
        <translation>Tempo Final</translation>
    </message>
    <message>
        <source>Tiempo de Simulación</source>
        <extracomment>the time the run has reached, a caption of one line (169 x 17 pixels)</extracomment>
        <translation>Tempo de Simulação</translation>
    </message>
    <message>
        <source>Desplazamiento Angular Final 1</source>
        <extracomment>the angle a body has reached, a caption of one line (209 x 17 pixels)</extracomment>
        <translation>Deslocamento Angular Final 1</translation>
    </message>
    <message>
        <source>Desplazamiento Angular Final 2</source>
        <extracomment>the angle a body has reached, a caption of one line (209 x 17 pixels)</extracomment>
        <translation>Deslocamento Angular Final 2</translation>
    </message>
    <message>
        <source>Iniciar Movimiento</source>
        <extracomment>a button of one line (153 x 33 pixels)</extracomment>
        <translation>Iniciar Movimento</translation>
    </message>
    <message>
        <source>Detener Movimiento</source>
        <extracomment>a button of one line (153 x 33 pixels)</extracomment>
        <translation>Parar Movimento</translation>
    </message>
    <message>
        <source>Regresar</source>
        <extracomment>goes back to the title window; a button of one line (121 x 33 pixels)</extracomment>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Pelota 1</source>
        <extracomment>what a screen reader calls the ball of body 1</extracomment>
        <translation>Bola 1</translation>
    </message>
    <message>
        <source>Pelota 2</source>
        <extracomment>what a screen reader calls the ball of body 2</extracomment>
        <translation>Bola 2</translation>
    </message>
    <message>
        <source>Tiempo %1</source>
        <extracomment>What a screen reader says of the run&apos;s time when the run ends; %1 is the time</extracomment>
        <translation>Tempo %1</translation>
    </message>
    <message>
        <source>Ángulo 1, %1 grados</source>
        <extracomment>What a screen reader says of body 1&apos;s angle when the run ends; %1 is in degrees</extracomment>
        <translation>Ângulo 1, %1 graus</translation>
    </message>
    <message>
        <source>Ángulo 2, %1 grados</source>
        <extracomment>What a screen reader says of body 2&apos;s angle when the run ends; %1 is in degrees</extracomment>
        <translation>Ângulo 2, %1 graus</translation>
    </message>
    <message>
        <source>Copiar enlace de la lección</source>
        <translation>Copiar link da lição</translation>
    </message>
    <message>
        <source>Guardar lección...</source>
        <translation>Salvar lição...</translation>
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
        <translation>do arquivo %1</translation>
    </message>
    <message>
        <source>No existe.</source>
        <translation>Não existe.</translation>
    </message>
    <message>
        <source>Es una carpeta.</source>
        <translation>É uma pasta.</translation>
    </message>
    <message>
        <source>No tiene permiso para leerlo.</source>
        <translation>Você não tem permissão para lê-lo.</translation>
    </message>
    <message>
        <source>del enlace</source>
        <extracomment>Where a lesson that could not be opened came from: the web page&apos;s address</extracomment>
        <translation>do link</translation>
    </message>
</context>
<context>
    <name>LessonProblem</name>
    <message>
        <source>Desplazamiento Angular Inicial 1</source>
        <translation>Deslocamento Angular Inicial 1</translation>
    </message>
    <message>
        <source>en grados</source>
        <translation>em graus</translation>
    </message>
    <message>
        <source>Velocidad Angular Inicial 1</source>
        <translation>Velocidade Angular Inicial 1</translation>
    </message>
    <message>
        <source>en décimas</source>
        <translation>em décimos</translation>
    </message>
    <message>
        <source>Aceleración Angular 1</source>
        <translation>Aceleração Angular 1</translation>
    </message>
    <message>
        <source>en centésimas</source>
        <translation>em centésimos</translation>
    </message>
    <message>
        <source>Desplazamiento Angular Inicial 2</source>
        <translation>Deslocamento Angular Inicial 2</translation>
    </message>
    <message>
        <source>Velocidad Angular Inicial 2</source>
        <translation>Velocidade Angular Inicial 2</translation>
    </message>
    <message>
        <source>Aceleración Angular 2</source>
        <translation>Aceleração Angular 2</translation>
    </message>
    <message>
        <source>Tiempo Final</source>
        <translation>Tempo Final</translation>
    </message>
    <message>
        <source>en unidades de tiempo</source>
        <translation>em unidades de tempo</translation>
    </message>
    <message>
        <source>%1 es la barra %2, %3, con un número entero de %4 a %5.</source>
        <extracomment>A slider&apos;s key in a lesson, its caption, what its position counts and its range</extracomment>
        <translation>%1 é a barra %2, %3, com um número inteiro de %4 a %5.</translation>
    </message>
    <message>
        <source>Tiene más de %1 bytes, y una lección cabe en mucho menos.</source>
        <translation>Tem mais de %1 bytes, e uma lição cabe em muito menos.</translation>
    </message>
    <message>
        <source>No es texto, o tiene caracteres de control.</source>
        <translation>Não é texto, ou tem caracteres de controle.</translation>
    </message>
    <message>
        <source>Está vacía.</source>
        <translation>Está vazia.</translation>
    </message>
    <message>
        <source>No es una lección de Rotelia. Le falta la clave rotelia, con la versión.</source>
        <translation>Não é uma lição do Rotelia. Falta a chave rotelia, com a versão.</translation>
    </message>
    <message>
        <source>La parte %1 no tiene un signo igual entre la clave y el valor.</source>
        <extracomment>A part of a lesson&apos;s text, such as &quot;d1&quot; where &quot;d1=30&quot; was meant</extracomment>
        <translation>A parte %1 não tem um sinal de igual entre a chave e o valor.</translation>
    </message>
    <message>
        <source>Es una lección de la versión %1, más nueva que la %2, que este programa lee.</source>
        <translation>É uma lição da versão %1, mais nova que a %2, que este programa lê.</translation>
    </message>
    <message>
        <source>Su versión, %1, no es un número de versión.</source>
        <translation>Sua versão, %1, não é um número de versão.</translation>
    </message>
    <message>
        <source>Tiene una clave que no es de una lección, %1.</source>
        <translation>Tem uma chave que não é de uma lição, %1.</translation>
    </message>
    <message>
        <source>La clave %1 aparece dos veces.</source>
        <translation>A chave %1 aparece duas vezes.</translation>
    </message>
    <message>
        <source>Le falta la clave %1, la de la barra %2.</source>
        <translation>Falta a chave %1, a da barra %2.</translation>
    </message>
    <message>
        <source>El valor de %1 no es un número entero.</source>
        <translation>O valor de %1 não é um número inteiro.</translation>
    </message>
    <message>
        <source>El valor de %1 es %2, fuera de su rango.</source>
        <translation>O valor de %1 é %2, fora do seu intervalo.</translation>
    </message>
    <message>
        <source>En el texto de %1 hay un signo de porcentaje sin dos cifras hexadecimales detrás.</source>
        <translation>No texto de %1 há um sinal de porcentagem sem dois algarismos hexadecimais depois.</translation>
    </message>
    <message>
        <source>El texto de %1 tiene caracteres que no son texto.</source>
        <translation>O texto de %1 tem caracteres que não são texto.</translation>
    </message>
    <message>
        <source>El texto de %1 tiene más de %2 caracteres.</source>
        <translation>O texto de %1 tem mais de %2 caracteres.</translation>
    </message>
    <message>
        <source>No se pudo abrir la lección %1.</source>
        <extracomment>A lesson that could not be opened, and where it came from: &quot;del archivo leccion.rotelia&quot;, &quot;del enlace&quot;</extracomment>
        <translation>Não foi possível abrir a lição %1.</translation>
    </message>
    <message>
        <source>%1 Las barras quedan en 0.</source>
        <extracomment>What was wrong with a lesson that could not be opened, and what the window does instead</extracomment>
        <translation>%1 As barras ficam em 0.</translation>
    </message>
</context>
<context>
    <name>LessonSaving</name>
    <message>
        <source>Guardar lección</source>
        <extracomment>The title of the file dialog that saves a lesson, and of its messages</extracomment>
        <translation>Salvar lição</translation>
    </message>
    <message>
        <source>Lecciones de Rotelia (*.rotelia)</source>
        <extracomment>The file dialog&apos;s filter: what kind of file a lesson is, and its pattern</extracomment>
        <translation>Lições do Rotelia (*.rotelia)</translation>
    </message>
    <message>
        <source>No se guardó la lección en %1. %2</source>
        <extracomment>A lesson could not be saved: the file&apos;s name, then the reason</extracomment>
        <translation>A lição não foi salva em %1. %2</translation>
    </message>
    <message>
        <source>leccion.rotelia</source>
        <extracomment>The file name offered for a lesson</extracomment>
        <translation>lição.rotelia</translation>
    </message>
</context>
<context>
    <name>accessibility</name>
    <message>
        <source>botón</source>
        <extracomment>What a screen reader calls a button, after its name: &quot;Iniciar Movimiento botón&quot;</extracomment>
        <translation>botão</translation>
    </message>
    <message>
        <source>control deslizante</source>
        <extracomment>What a screen reader calls a slider, after its name and before its value</extracomment>
        <translation>controle deslizante</translation>
    </message>
    <message>
        <source>imagen</source>
        <extracomment>What a screen reader calls a picture, such as a ball, after its name</extracomment>
        <translation>imagem</translation>
    </message>
    <message>
        <source>tabla</source>
        <extracomment>What a screen reader calls a table, after its name</extracomment>
        <translation>tabela</translation>
    </message>
    <message>
        <source>no disponible</source>
        <extracomment>Said of a control that cannot be used now, after its name and kind</extracomment>
        <translation>indisponível</translation>
    </message>
    <message numerus="yes">
        <source>con %n filas</source>
        <extracomment>A table&apos;s size, said after its name and kind: &quot;con 21 filas 5 columnas&quot;</extracomment>
        <translation>
            <numerusform>com %n linha</numerusform>
            <numerusform>com %n linhas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n columnas</source>
        <translation>
            <numerusform>%n coluna</numerusform>
            <numerusform>%n colunas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ball_place</name>
    <message>
        <source>a la 1</source>
        <extracomment>where a ball is, as a clock&apos;s hand would point at it: on the hour</extracomment>
        <translation>à uma</translation>
    </message>
    <message>
        <source>a las 2</source>
        <translation>às duas</translation>
    </message>
    <message>
        <source>a las 3</source>
        <translation>às três</translation>
    </message>
    <message>
        <source>a las 4</source>
        <translation>às quatro</translation>
    </message>
    <message>
        <source>a las 5</source>
        <translation>às cinco</translation>
    </message>
    <message>
        <source>a las 6</source>
        <translation>às seis</translation>
    </message>
    <message>
        <source>a las 7</source>
        <translation>às sete</translation>
    </message>
    <message>
        <source>a las 8</source>
        <translation>às oito</translation>
    </message>
    <message>
        <source>a las 9</source>
        <translation>às nove</translation>
    </message>
    <message>
        <source>a las 10</source>
        <translation>às dez</translation>
    </message>
    <message>
        <source>a las 11</source>
        <translation>às onze</translation>
    </message>
    <message>
        <source>a las 12</source>
        <translation>às doze</translation>
    </message>
    <message>
        <source>entre la 1 y las 2</source>
        <extracomment>where a ball is, as a clock&apos;s hand would point at it: between two hours</extracomment>
        <translation>entre a uma e as duas</translation>
    </message>
    <message>
        <source>entre las 2 y las 3</source>
        <translation>entre as duas e as três</translation>
    </message>
    <message>
        <source>entre las 3 y las 4</source>
        <translation>entre as três e as quatro</translation>
    </message>
    <message>
        <source>entre las 4 y las 5</source>
        <translation>entre as quatro e as cinco</translation>
    </message>
    <message>
        <source>entre las 5 y las 6</source>
        <translation>entre as cinco e as seis</translation>
    </message>
    <message>
        <source>entre las 6 y las 7</source>
        <translation>entre as seis e as sete</translation>
    </message>
    <message>
        <source>entre las 7 y las 8</source>
        <translation>entre as sete e as oito</translation>
    </message>
    <message>
        <source>entre las 8 y las 9</source>
        <translation>entre as oito e as nove</translation>
    </message>
    <message>
        <source>entre las 9 y las 10</source>
        <translation>entre as nove e as dez</translation>
    </message>
    <message>
        <source>entre las 10 y las 11</source>
        <translation>entre as dez e as onze</translation>
    </message>
    <message>
        <source>entre las 11 y las 12</source>
        <translation>entre as onze e as doze</translation>
    </message>
    <message>
        <source>entre las 12 y la 1</source>
        <translation>entre as doze e a uma</translation>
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
        <translation>%1 voltas</translation>
    </message>
    <message>
        <source>quieta</source>
        <extracomment>how a ball moves: it does not</extracomment>
        <translation>parada</translation>
    </message>
    <message>
        <source>gira en sentido antihorario a velocidad constante</source>
        <translation>gira no sentido anti-horário com velocidade constante</translation>
    </message>
    <message>
        <source>gira en sentido antihorario, cada vez más rápido</source>
        <translation>gira no sentido anti-horário, cada vez mais rápido</translation>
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
        <translation>dá uma volta a cada %1 unidades de tempo</translation>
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
        <translation>Copyright (C) 2026 Colaboradores do Rotelia
Licença GPLv3+: GNU GPL versão 3 ou posterior,
&lt;https://gnu.org/licenses/gpl.html&gt;.
Isto é software livre: pode ser alterado e redistribuído.
NÃO HÁ GARANTIA, na medida em que a lei o permita.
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
        <translation>Uso: rotelia [--help | --version] [LIÇÃO]

O Rotelia mostra, para aulas de física, o movimento circular uniformemente
variado de dois corpos. Para cada um escolhem-se o deslocamento angular
inicial, a velocidade angular inicial e a aceleração angular, e para os dois
um tempo final; “Iniciar Movimento” põe duas bolas em movimento, e a janela
mostra o tempo de simulação e o ângulo de cada corpo, em graus, contado a
partir do eixo de 0°.

Uma LIÇÃO, um arquivo .rotelia que um professor prepara, abre a janela de
simulação com as barras como a lição as coloca, e o seu título na barra de
título da janela.

Opções:
  --help       mostra esta ajuda e termina
  --version    mostra a versão e termina
Qualquer outro argumento é ignorado.

Teclas:
  Tab, Shift+Tab               passam ao controle seguinte ou ao anterior
  Seta para a esquerda ou para cima
                               desce a barra um passo
  Seta para a direita ou para baixo
                               sobe a barra um passo
  Page Up, Page Down           descem ou sobem a barra um passo grande
  Home, End                    levam a barra ao seu mínimo ou ao seu máximo
  Espaço, Enter                pressionam o botão; numa bola, dizem a um
                               leitor de tela onde ela está
  Ctrl++, Ctrl+-, Ctrl+0       ampliam, reduzem ou voltam a 100 % as duas
                               janelas (também Ctrl+= e o + e o - do
                               teclado numérico)
  Ctrl+D, Menu, Shift+F10      abrem “Dados da execução”, ao lado da
                               janela de simulação: a tabela e os gráficos
                               do ângulo e da velocidade angular
  Ctrl+M                       liga ou desliga o som do movimento: um
                               tique a cada hora do relógio que uma bola
                               passa, mais agudo o da bola 1
  Ctrl+L                       copia o link da lição: as barras como estão,
                               para abri-las em outro computador
  Ctrl+S                       salva a lição num arquivo .rotelia
Em “Dados da execução”:
  Ctrl+C                       copia a tabela (as linhas escolhidas, ou todas)
  Ctrl+S                       salva a tabela num arquivo CSV
  Esc, Ctrl+W                  fecham a janela de dados

O guia para professores, a folha de trabalho e as suas soluções, e o manual
(man rotelia), dizem mais.
</translation>
    </message>
</context>
<context>
    <name>page</name>
    <message>
        <source>el paquete para Linux</source>
        <translation>o pacote para Linux</translation>
    </message>
    <message>
        <source>el instalador para Windows</source>
        <translation>o instalador para Windows</translation>
    </message>
    <message>
        <source>Cargando Rotelia…</source>
        <translation>Carregando o Rotelia…</translation>
    </message>
    <message>
        <source>Cargando Rotelia… %1 %</source>
        <extracomment>%1: how much of the program has arrived, in percent</extracomment>
        <translation>Carregando o Rotelia… %1%</translation>
    </message>
    <message>
        <source>Preparando Rotelia…</source>
        <translation>Preparando o Rotelia…</translation>
    </message>
    <message>
        <source>Este navegador no puede ejecutar Rotelia: no tiene WebAssembly. Ábrala en una versión reciente de Chrome, Edge, Firefox o Safari.</source>
        <translation>Este navegador não pode executar o Rotelia: não tem WebAssembly. Abra-o numa versão recente do Chrome, Edge, Firefox ou Safari.</translation>
    </message>
    <message>
        <source>Rotelia no pudo cargarse en este navegador.</source>
        <translation>Não foi possível carregar o Rotelia neste navegador.</translation>
    </message>
    <message>
        <source>Rotelia se detuvo por un error. Vuelva a cargar la página para empezar de nuevo.</source>
        <translation>O Rotelia parou por causa de um erro. Recarregue a página para começar de novo.</translation>
    </message>
    <message>
        <source>Rotelia ha terminado.</source>
        <translation>O Rotelia terminou.</translation>
    </message>
    <message>
        <source>Volver a empezar</source>
        <extracomment>a link that starts the program again</extracomment>
        <translation>Começar de novo</translation>
    </message>
    <message>
        <source>Rotelia se dibuja en esta página como una imagen, y la página le dice a un lector de pantalla lo que Rotelia muestra. Dice el nombre, la clase y el valor del control que recibe el foco, cada cambio de valor, los resultados de cada corrida y dónde está una pelota. Use Tab, las flechas, Espacio e Intro como en el escritorio. Con Orca, pulse antes la tecla de Orca y la A, para pasar al modo foco. Para revisar la pantalla entera, use Rotelia en el escritorio, con %1 o %2</source>
        <extracomment>what the page says first to a screen reader&apos;s user, written for the ear; %1 and %2 are the links to the Linux package and to the Windows installer; &quot;la tecla de Orca y la A&quot; is the key Orca&apos;s own language names, which turns Orca&apos;s focus mode on</extracomment>
        <translation>O Rotelia é desenhado nesta página como uma imagem, e a página diz a um leitor de tela o que o Rotelia mostra. Diz o nome, o tipo e o valor do controle que recebe o foco, cada mudança de valor, os resultados de cada execução e onde está uma bola. Use Tab, as setas, Espaço e Enter como no computador. Com o Orca, pressione antes a tecla do Orca e o A, para passar ao modo de foco. Para rever a tela inteira, use o Rotelia no computador, com %1 ou %2</translation>
    </message>
</context>
<context>
    <name>run_data</name>
    <message>
        <source>La carpeta no existe.</source>
        <extracomment>why a file could not be saved, a sentence of its own</extracomment>
        <translation>A pasta não existe.</translation>
    </message>
    <message>
        <source>No tiene permiso para escribir en esa carpeta.</source>
        <translation>Você não tem permissão para gravar nessa pasta.</translation>
    </message>
    <message>
        <source>No se pudo crear el archivo.</source>
        <translation>Não foi possível criar o arquivo.</translation>
    </message>
    <message>
        <source>No se pudo escribir el archivo entero: quizá el disco está lleno.</source>
        <translation>Não foi possível gravar o arquivo inteiro: talvez o disco esteja cheio.</translation>
    </message>
    <message>
        <source>No tiene permiso para reemplazar ese archivo.</source>
        <translation>Você não tem permissão para substituir esse arquivo.</translation>
    </message>
    <message>
        <source>No se pudo guardar el archivo.</source>
        <translation>Não foi possível salvar o arquivo.</translation>
    </message>
    <message>
        <source>Tiempo</source>
        <extracomment>a column&apos;s header in the run&apos;s table, as a spreadsheet gets it</extracomment>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Ángulo 1 (°)</source>
        <translation>Ângulo 1 (°)</translation>
    </message>
    <message>
        <source>Ángulo 2 (°)</source>
        <translation>Ângulo 2 (°)</translation>
    </message>
    <message>
        <source>El nombre del archivo es demasiado largo: escriba uno más corto.</source>
        <translation>O nome do arquivo é longo demais: digite um mais curto.</translation>
    </message>
    <message>
        <source>Ya hay una carpeta con ese nombre.</source>
        <translation>Já existe uma pasta com esse nome.</translation>
    </message>
    <message>
        <source>El archivo es de solo lectura: no se puede reemplazar.</source>
        <translation>O arquivo é somente leitura: não pode ser substituído.</translation>
    </message>
    <message>
        <source>Velocidad angular 1 (°/u.t.)</source>
        <extracomment>u.t. is the time unit (unidad de tiempo), as the teachers&apos; guide writes it</extracomment>
        <translation>Velocidade angular 1 (°/u.t.)</translation>
    </message>
    <message>
        <source>Velocidad angular 2 (°/u.t.)</source>
        <translation>Velocidade angular 2 (°/u.t.)</translation>
    </message>
</context>
<context>
    <name>sound</name>
    <message>
        <source>Sonido activado</source>
        <extracomment>told to a screen reader when Ctrl+M turns the sound on</extracomment>
        <translation>Som ativado</translation>
    </message>
    <message>
        <source>Sonido desactivado</source>
        <translation>Som desativado</translation>
    </message>
    <message>
        <source>No hay ningún dispositivo de sonido: el movimiento no se oirá.</source>
        <translation>Não há nenhum dispositivo de som: o movimento não será ouvido.</translation>
    </message>
    <message>
        <source>Sonido activado. No hay ningún dispositivo de sonido, el movimiento no se oirá</source>
        <extracomment>What a screen reader says when sound is turned on where there is no sound device</extracomment>
        <translation>Som ativado. Não há nenhum dispositivo de som, o movimento não será ouvido</translation>
    </message>
    <message>
        <source>Sin sonido: el dispositivo de sonido dejó de funcionar.</source>
        <extracomment>written on the terminal when the sound device or the sound server stops during a session</extracomment>
        <translation>Sem som: o dispositivo de som parou de funcionar.</translation>
    </message>
    <message>
        <source>Sin sonido. El dispositivo de sonido dejó de funcionar. Control M lo vuelve a intentar</source>
        <extracomment>What a screen reader says when the sound device or the sound server stops during a session; Control M is the key that turns the sound on again</extracomment>
        <translation>Sem som. O dispositivo de som parou de funcionar. Control M tenta de novo</translation>
    </message>
</context>
</TS>
