#include "app/command_line.h"

#include "version.h"

#include <string_view>

namespace {

std::string helpText()
{
    return R"(Uso: rotelia [--help | --version] [LECCIÓN]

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
)";
}

std::string versionText()
{
    return std::string("rotelia (Rotelia) ") + programVersion + R"(
Copyright (C) 2026 Colaboradores de Rotelia
Licencia GPLv3+: GNU GPL versión 3 o posterior,
<https://gnu.org/licenses/gpl.html>.
Esto es software libre: se puede cambiar y redistribuir.
No hay NINGUNA GARANTÍA, en la medida en que lo permita la ley.
)";
}

} // namespace

std::optional<std::string> commandLineAnswer(int argc, const char *const argv[])
{
    for (int i = 1; i < argc && argv[i]; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--")
            break;
        if (argument == "--help")
            return helpText();
        if (argument == "--version")
            return versionText();
    }
    return std::nullopt;
}

namespace {

// Qt's own options that take the next argument as their value. The program hands Qt none of
// them, but their values are no lessons: "rotelia -style windows tarea.rotelia" opens the
// lesson, as it would have with Qt.
bool takesAValue(std::string_view option)
{
    if (option.starts_with("--"))
        option.remove_prefix(1);
    for (const std::string_view qtOption : {"-platform", "-platformpluginpath", "-platformtheme",
             "-plugin", "-qwindowgeometry", "-qwindowicon", "-qwindowtitle", "-session", "-style",
             "-stylesheet", "-display", "-geometry", "-title", "-name", "-graphicssystem"}) {
        if (option == qtOption)
            return true;
    }
    return false;
}

} // namespace

std::optional<int> lessonArgumentIndex(int argc, const char *const argv[])
{
    for (int i = 1; i < argc && argv[i]; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--")
            return i + 1 < argc && argv[i + 1] ? std::optional<int>(i + 1) : std::nullopt;
        if (!argument.starts_with('-'))
            return i;
        if (takesAValue(argument))
            ++i;
    }
    return std::nullopt;
}
