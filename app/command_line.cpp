#include "app/command_line.h"

#include "version.h"

#include <QCoreApplication>

#include <string_view>

namespace {

std::string translated(const char *text)
{
    return QCoreApplication::translate("command_line", text).toStdString();
}

std::string helpText()
{
    //: rotelia --help, in a terminal of 80 columns: keep every line within 79 and the keys'
    //: column as it is; LECCIÓN names the lesson file given as an argument
    return translated(QT_TRANSLATE_NOOP("command_line",
        "Uso: rotelia [--help | --version] [LECCIÓN]\n"
        "\n"
        "Rotelia muestra, para clases de física, el movimiento circular uniformemente\n"
        "acelerado de dos cuerpos. Para cada uno se eligen el desplazamiento angular\n"
        "inicial, la velocidad angular inicial y la aceleración angular, y para los dos\n"
        "un tiempo final; «Iniciar Movimiento» pone en marcha dos pelotas, y la ventana\n"
        "muestra el tiempo de simulación y el ángulo de cada cuerpo, en grados, contado\n"
        "desde el eje de 0°.\n"
        "\n"
        "Una LECCIÓN, un archivo .rotelia que prepara un docente, abre la ventana de\n"
        "simulación con las barras como las pone la lección, y su título en la barra\n"
        "de título de la ventana.\n"
        "\n"
        "Opciones:\n"
        "  --help       muestra esta ayuda y termina\n"
        "  --version    muestra la versión y termina\n"
        "Cualquier otro argumento se ignora.\n"
        "\n"
        "Teclas:\n"
        "  Tab, Mayús+Tab               pasan al control siguiente o al anterior\n"
        "  Flecha izquierda o arriba    baja la barra un paso\n"
        "  Flecha derecha o abajo       sube la barra un paso\n"
        "  Re Pág, Av Pág               bajan o suben la barra un paso grande\n"
        "  Inicio, Fin                  llevan la barra a su mínimo o a su máximo\n"
        "  Espacio, Intro               pulsan el botón; en una pelota, dicen a un\n"
        "                               lector de pantalla dónde está\n"
        "  Ctrl++, Ctrl+-, Ctrl+0       agrandan, achican o devuelven al 100 % las dos\n"
        "                               ventanas (también Ctrl+= y el + y el - del\n"
        "                               teclado numérico)\n"
        "  Ctrl+D, Menú, Mayús+F10      abren «Datos de la corrida», al lado de la\n"
        "                               ventana de simulación: la tabla y los gráficos\n"
        "                               del ángulo y de la velocidad angular\n"
        "  Ctrl+M                       activa o desactiva el sonido del movimiento: un\n"
        "                               tic por cada hora del reloj que pasa una pelota,\n"
        "                               más agudo el de la pelota 1\n"
        "  Ctrl+L                       copia el enlace de la lección: las barras como\n"
        "                               están, para abrirlas en otro ordenador\n"
        "  Ctrl+S                       guarda la lección en un archivo .rotelia\n"
        "En «Datos de la corrida»:\n"
        "  Ctrl+C                       copia la tabla (las filas elegidas, o todas)\n"
        "  Ctrl+S                       guarda la tabla en un archivo CSV\n"
        "  Esc, Ctrl+W                  cierran la ventana de datos\n"
        "\n"
        "La guía para docentes, la hoja de trabajo y sus soluciones, y el manual\n"
        "(man rotelia), dicen más.\n"));
}

std::string versionText()
{
    //: rotelia --version after its first line, in a terminal of 80 columns
    return std::string("rotelia (Rotelia) ") + programVersion + "\n"
        + translated(QT_TRANSLATE_NOOP("command_line",
            "Copyright (C) 2026 Colaboradores de Rotelia\n"
            "Licencia GPLv3+: GNU GPL versión 3 o posterior,\n"
            "<https://gnu.org/licenses/gpl.html>.\n"
            "Esto es software libre: se puede cambiar y redistribuir.\n"
            "No hay NINGUNA GARANTÍA, en la medida en que lo permita la ley.\n"));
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
