#include "Form1.h"

#include "toolkit/Application.h"
#include "toolkit/Platform.h"

int main(int argc, char *argv[])
{
    // The application object connects to the display as it is made.
    if (!toolkit::Platform::ofThisSession().apply())
        return 1;
    toolkit::Application app(argc, argv);
    Form1 form;
    return app.run(form);
}
