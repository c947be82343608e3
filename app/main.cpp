#include "app/application_flow.h"
#include "app/application_identity.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    describeApplication();
    ApplicationFlow flow;
    flow.start();
    return app.exec();
}
