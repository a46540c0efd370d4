// Doll Makeover: the program.
#include "app/App.h"
#include "scenes/Scenes.h"

int main(int argc, char** argv) { return app::run(argc, argv, scenes::game()); }
