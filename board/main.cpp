#include "Form1.h"

#include "toolkit/Application.h"

int main(int argc, char *argv[])
{
    toolkit::Application app(argc, argv);
    Form1 form;
    return app.run(form);
}
