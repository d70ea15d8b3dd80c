#include "Application.h"
#include "PelmoraMain.h"

int main(int argc, char *argv[])
{
    if (!TApplication::CheckDisplay("pelmora"))
        return 1;
    TApplication app(argc, argv);
    Application->Initialize();
    Application->CreateForm(fPelmoraMain);
    return Application->Run();
}
